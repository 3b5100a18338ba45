/*
 * Tries two handshakes on a program, one after the other, and emits one verdict. check() chooses
 * the order and keeps it in m_isXboardFirst; when a handshake refuses, that flag tells whether it
 * was the first, which leads to trySecond(), or the second, which leads to refuseBoth().
 */
#include "QtEngineProbe.h"

#include <QFileInfo>

QtEngineProbe::QtEngineProbe(QObject* pParent) : QObject(pParent)
{
    connect(&m_uci, &QtUciHandshake::accepted, this,
            [this](const QString& program, const QString& name) {
                // Stored before the signal, so a slot of accepted() can already read options().
                m_options = m_uci.optionLines();
                emit accepted(program, name, QLatin1String(uci));
            });
    connect(&m_xboard, &QtXboardHandshake::accepted, this,
            [this](const QString& program, const QString& name) {
                m_options = m_xboard.optionFeatures();
                emit accepted(program, name, QLatin1String(xboard));
            });
    connect(&m_uci, &QtUciHandshake::refused, this, [this](const QString& program, const QString& reason) {
        if (m_isXboardFirst)
            refuseBoth(program, reason);
        else
            trySecond(program, reason);
    });
    connect(&m_xboard, &QtXboardHandshake::refused, this, [this](const QString& program, const QString& reason) {
        if (m_isXboardFirst)
            trySecond(program, reason);
        else
            refuseBoth(program, reason);
    });
}

void QtEngineProbe::setTimeout(int milliseconds)
{
    m_uci.setTimeout(milliseconds);
    m_xboard.setTimeout(milliseconds);
}

void QtEngineProbe::check(const QString& program, bool isXboardFirst)
{
    // Either handshake may still run from the check before, and its refusal would be judged by the
    // new order.
    m_uci.giveUp();
    m_xboard.giveUp();
    m_isXboardFirst = isXboardFirst;
    m_firstReason.clear();
    m_options.clear();
    if (isXboardFirst)
        tryXboard(program);
    else
        tryUci(program);
}

void QtEngineProbe::tryUci(const QString& program)
{
    // GNU Chess speaks UCI only when asked to, as the bridge asks it, and
    // holds its xboard answers back on a pipe.
    const bool isGnuChess = QFileInfo(program).fileName() == QLatin1String("gnuchess");
    // Only the exact file name counts: "/usr/games/gnuchess" gets the argument, "gnuchess-6" does
    // not.
    m_uci.check(program, isGnuChess ? QStringList{QStringLiteral("--uci")} : QStringList());
}

void QtEngineProbe::tryXboard(const QString& program)
{
    m_xboard.check(program);
}

void QtEngineProbe::trySecond(const QString& program, const QString& firstReason)
{
    // What cannot be started in one protocol cannot be in the other.
    const QFileInfo file(program);
    // QFileInfo does not search PATH, so a bare name is looked for in the current directory.
    if (!file.isFile() || !file.isExecutable()) {
        emit refused(program, firstReason);
        return;
    }
    m_firstReason = firstReason;
    if (m_isXboardFirst)
        tryUci(program);
    else
        tryXboard(program);
}

void QtEngineProbe::refuseBoth(const QString& program, const QString& secondReason)
{
    // The reasons stand in the order the handshakes ran.
    emit refused(program, tr("%1 Nor: %2").arg(m_firstReason, secondReason));
}

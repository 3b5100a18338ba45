#include "QtEngineProbe.h"

#include <QFileInfo>

QtEngineProbe::QtEngineProbe(QObject* pParent) : QObject(pParent)
{
    connect(&m_uci, &QtUciHandshake::accepted, this,
            [this](const QString& program, const QString& name) {
                m_options = m_uci.optionLines();
                emit accepted(program, name, QLatin1String(uci));
            });
    connect(&m_uci, &QtUciHandshake::refused, this, &QtEngineProbe::tryXboard);
    connect(&m_xboard, &QtXboardHandshake::accepted, this,
            [this](const QString& program, const QString& name) {
                m_options = m_xboard.optionFeatures();
                emit accepted(program, name, QLatin1String(xboard));
            });
    connect(&m_xboard, &QtXboardHandshake::refused, this, [this](const QString& program, const QString& reason) {
        emit refused(program, tr("%1 Nor: %2").arg(m_uciReason, reason));
    });
}

void QtEngineProbe::setTimeout(int milliseconds)
{
    m_uci.setTimeout(milliseconds);
    m_xboard.setTimeout(milliseconds);
}

void QtEngineProbe::check(const QString& program)
{
    m_xboard.giveUp();
    m_uciReason.clear();
    m_options.clear();
    // GNU Chess speaks UCI only when asked to, as the bridge asks it, and
    // holds its xboard answers back on a pipe.
    const bool isGnuChess = QFileInfo(program).fileName() == QLatin1String("gnuchess");
    m_uci.check(program, isGnuChess ? QStringList{QStringLiteral("--uci")} : QStringList());
}

void QtEngineProbe::tryXboard(const QString& program, const QString& uciReason)
{
    // What cannot be started as a UCI engine cannot be as an xboard one.
    const QFileInfo file(program);
    if (!file.isFile() || !file.isExecutable()) {
        emit refused(program, uciReason);
        return;
    }
    m_uciReason = uciReason;
    m_xboard.check(program);
}

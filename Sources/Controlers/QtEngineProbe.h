#pragma once

#include "Controlers/QtUciHandshake.h"
#include "Controlers/QtXboardHandshake.h"

#include <QObject>
#include <QString>

// Tells whether a program is a chess engine and which protocol it speaks:
// the UCI handshake first, then, on a fresh start of the program, the
// xboard one, or the other way round when the program is known to speak
// xboard (an xboard engine only fails the UCI handshake by the timer).
// The verdict comes by a signal; nothing waits.
class QtEngineProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* uci = "UCI";
    static constexpr const char* xboard = "xboard";

    explicit QtEngineProbe(QObject* pParent = nullptr);

    // For each of the two handshakes.
    void setTimeout(int milliseconds);
    bool isChecking() const { return m_uci.isChecking() || m_xboard.isChecking(); }
    // Starts checking the program; a check still running is given up.
    void check(const QString& program, bool isXboardFirst = false);
    // What the engine accepted last offers to set: UCI "option name ..."
    // lines, or the values of xboard "option" features.
    const QStringList& options() const { return m_options; }

signals:
    // protocol: uci or xboard; name: the one the engine gives.
    void accepted(const QString& program, const QString& name, const QString& protocol);
    // reason: why each handshake failed, in the person's words.
    void refused(const QString& program, const QString& reason);

private:
    void tryUci(const QString& program);
    void tryXboard(const QString& program);
    // After the first handshake failed: the second, unless the program
    // cannot be started at all.
    void trySecond(const QString& program, const QString& firstReason);
    void refuseBoth(const QString& program, const QString& secondReason);

    QtUciHandshake m_uci;
    QtXboardHandshake m_xboard;
    bool m_isXboardFirst = false;
    QString m_firstReason;
    QStringList m_options;
};

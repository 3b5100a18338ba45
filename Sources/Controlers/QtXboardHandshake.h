#pragma once

#include "Controlers/QtEngineConnection.h"
#include "Uci/XboardFeatures.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Tells whether a program is an xboard engine: it is started, told
// "xboard" and "protover 2", and must list its features in time, ending
// with "done=1" (an engine that says "done=0" is given longer, one that
// lists features without "done" is taken once the time is up); one whose
// variants leave out chess itself is refused. As with
// the UCI handshake, nothing waits: the verdict comes by a signal.
class QtXboardHandshake : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMilliseconds = 3000;
    // How many times the timeout an engine that said "done=0" is given.
    static constexpr int doneZeroFactor = 4;
    static constexpr qint64 maxAnswerBytes = 64 * 1024;

    explicit QtXboardHandshake(QObject* pParent = nullptr);
    ~QtXboardHandshake() override;

    void setTimeout(int milliseconds);
    bool isChecking() const { return m_connection != nullptr; }
    // Starts checking the program; a check still running is given up.
    void check(const QString& program);
    // The values of the "option" features of the last program checked.
    QStringList optionFeatures() const;
    // Gives up a check still running; nothing more is told of it.
    void giveUp() { retire(); }

signals:
    // name: what the engine calls itself ("myname"), else its file's name.
    void accepted(const QString& program, const QString& name);
    void refused(const QString& program, const QString& reason);

private:
    void hear(const QByteArray& line);
    void timedOut();
    void engineFailed(const QtEngineConnection::Failure& failure);
    void accept();
    void refuse(const QString& reason);
    void retire();

    QtEngineConnection* m_connection = nullptr;
    QTimer m_timer;
    int m_timeout = defaultTimeoutMilliseconds;
    QString m_program;
    XboardFeatures m_features;
    qint64 m_answerBytes = 0;
};

#pragma once

#include "Controlers/QtEngineConnection.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Tells whether a program is a UCI engine: it is started, told "uci" and
// must answer "uciok" in time. Nothing waits for it: the verdict comes by a
// signal, and the program is ended afterwards without anyone waiting.
class QtUciHandshake : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMilliseconds = 5000;
    // What an engine may write before "uciok": its name and options, never this much.
    static constexpr qint64 maxAnswerBytes = 64 * 1024;

    explicit QtUciHandshake(QObject* pParent = nullptr);
    ~QtUciHandshake() override;

    void setTimeout(int milliseconds);
    bool isChecking() const { return m_connection != nullptr; }
    // Starts checking the program, started with the arguments; a check
    // still running is given up.
    void check(const QString& program, const QStringList& arguments = QStringList());
    // Gives up a check still running; nothing more is told of it.
    void giveUp() { retire(); }
    // The "option name ..." lines of the last program checked.
    const QStringList& optionLines() const { return m_optionLines; }

signals:
    // name: what the engine calls itself ("id name"), else its file's name.
    void accepted(const QString& program, const QString& name);
    // reason: in the person's words.
    void refused(const QString& program, const QString& reason);

private:
    void hear(const QByteArray& line);
    void engineFailed(const QtEngineConnection::Failure& failure);
    void refuse(const QString& reason);
    // Sends the program away; nothing more is heard of it.
    void retire();

    // One for each program checked, as each has a factory of its own; a
    // Qt child, deleted later, since a verdict may be told while it reads.
    QtEngineConnection* m_connection = nullptr;
    QTimer m_timer;
    QString m_program;
    QString m_name;
    QStringList m_optionLines;
    qint64 m_answerBytes = 0;
};

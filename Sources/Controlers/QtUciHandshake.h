#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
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
    bool isChecking() const { return m_process != nullptr; }
    // Starts checking the program; a check still running is given up.
    void check(const QString& program);

signals:
    // name: what the engine calls itself ("id name"), else its file's name.
    void accepted(const QString& program, const QString& name);
    // reason: in the person's words.
    void refused(const QString& program, const QString& reason);

private:
    void readAnswer();
    void processEnded();
    void processFailed(QProcess::ProcessError error);
    void refuse(const QString& reason);
    // Says "quit" and leaves the program a moment to end before it is killed.
    void retire();

    QProcess* m_process = nullptr;
    QTimer m_timer;
    QString m_program;
    QString m_name;
    qint64 m_answerBytes = 0;
};

#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Controler.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

// A side played by GNU Chess, a child process spoken to in lines of text:
// "white" and "go" when it moves first, the other side's moves in
// coordinate notation, "quit" at the end; it answers "My move is: e7e5".
//
// Threads: the process belongs to the thread that created the controler
// (the GUI thread) and is only ever touched there. Its output is cut into
// lines on that thread and handed to getMove() on the game thread through
// a mutex and a condition variable; notify() on the game thread leaves its
// line in an outbox under the same mutex and wakes the GUI thread to write
// it. So the engine is only heard while the GUI thread's event loop runs;
// stop() wakes a waiting getMove() at once.
class QtGNUChessControler : public QObject, public Controler<ChessBoard>
{
    Q_OBJECT

public:
    static constexpr const char* enginePath = "./data/bin/win/gnuchess.exe";

    QtGNUChessControler();
    // Sends "quit"; an engine still running a second later is killed.
    ~QtGNUChessControler() override;

    // Whether a file exists at enginePath.
    static bool isEngineAvailable();
    // Must run before the controler joins a game.
    void startEngine();

    void setColor(int color) override;
    void notify(const GameMove& move) override;
    // Blocks until the engine has moved or the controler is stopped. After
    // a failure it reports once and then only waits for stop().
    GameMove getMove() override;
    void stop() override;

    // How long the engine may stay silent while it is asked for a move
    // before the person is told (it may still answer later).
    void setAnswerLimit(int milliseconds);

signals:
    // At most once: the engine cannot start, stopped, keeps answering
    // nothing usable, or offered a move the rules refuse.
    void engineFailed(const QString& reason);

private slots:
    void errorOccured(QProcess::ProcessError error);
    void readOutput();
    void processFinished(int exitCode, QProcess::ExitStatus status);
    // Writes the lines the game thread left in the outbox.
    void writeOutbox();

private:
    // From any thread: written at once on the process's thread, left in
    // the outbox for it otherwise.
    void sendCommand(const QByteArray& text);
    void writeLine(const QByteArray& line);
    void handOver(const QByteArray& line);
    // Emits engineFailed the first time only, and not once stopped; on the
    // GUI thread the signal is posted so that whoever assembles the game
    // can still connect to it.
    void report(const QString& reason);
    // The next line from the engine; false when the wait ended without one.
    bool takeLine(QByteArray& line, qint64 milliseconds);
    // The move a line of the engine's output carries, if any; a line that
    // tells of a failure fills `failure` instead.
    GameMove readMove(const QByteArray& line, QString& failure) const;
    // After a failure no move will come: waits for stop() only.
    GameMove giveUp();
    bool isEngineRunning();
    static QByteArray toText(const GameMove& move);

    QProcess m_process;
    bool m_isStarted = false;

    // Process thread only.
    QByteArray m_unfinishedLine;
    QByteArray m_engineError;
    bool m_isQuitting = false;

    // Game thread only: the engine's last move, until the game hands it
    // back through notify().
    bool m_isMoveOffered = false;
    GameMove m_offeredMove;

    // The hand-over between the two threads.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_lines;
    std::deque<QByteArray> m_outbox;
    bool m_isRunning = false;

    std::atomic<int> m_answerLimit{30000};
    std::atomic<int> m_state{QProcess::NotRunning};
    std::atomic<bool> m_hasReported{false};
};

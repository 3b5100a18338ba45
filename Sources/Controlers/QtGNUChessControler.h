#pragma once

#include "Controlers/QtEngineConnection.h"
#include "Controlers/QtEngineDeviceFactory.h"
#include "Controlers/QtEngineDialogue.h"
#include "Game/Boards/ChessBoard.h"
#include "Game/Controler.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// A side played by GNU Chess, spoken to in lines of text through a device
// (QtEngineDialogue says which lines and what they mean).
//
// Threads: the connection to the engine and the dialogue belong to the
// thread that created the controler (the GUI thread) and nothing there
// ever waits. The game's events, from whichever thread, join one queue
// that the GUI thread works through in order; what the engine answers
// goes back to getMove() on the game thread through one hand-over under
// the same mutex, which stop() also wakes at once, and so does its last
// evaluation to whoever asks. Nothing of the engine's output is kept
// beyond the line being read, and that line is bounded.
class QtGNUChessControler : public QObject, public Controler<ChessBoard>
{
    Q_OBJECT

public:
    static constexpr const char* enginePath = "./data/bin/win/gnuchess.exe";
    static constexpr qint64 maxLineBytes = QtEngineConnection::maxLineBytes;

    // GNU Chess, the program at enginePath.
    QtGNUChessControler();
    // The program at enginePath told these arguments of its own besides
    // "-x" (which engine, how strongly it plays); engineName is the engine's
    // in what the person is told.
    QtGNUChessControler(const QString& engineName, const QStringList& bridgeArguments);
    explicit QtGNUChessControler(std::unique_ptr<QtEngineDeviceFactory> pFactory,
                                 const QString& engineName = QStringLiteral("GNU Chess"));
    // Sends "quit" and hands the engine back to its factory, which ends it
    // without anyone waiting.
    ~QtGNUChessControler() override;

    // Whether a file exists at enginePath.
    static bool isEngineAvailable();
    // Must run before the controler joins a game; returns at once, a
    // failure to start is told later.
    void startEngine();
    // Read on the GUI thread: a side's time left.
    using ClockReader = std::function<std::chrono::milliseconds(int side)>;
    // A game on a clock: the engine hears the control now and both sides'
    // time before each of its turns. After startEngine(), before the game.
    void playOnClock(const TimeControl& control, ClockReader readClock);

    void setColor(int color) override;
    void notify(const GameMove& move) override;
    void notifyReplayed(const GameMove& move) override;
    void notifyStartPosition(const std::string& fen) override;
    // Blocks until the engine has moved or the controler is stopped. After
    // a failure it only waits for stop().
    GameMove getMove() override;
    void stop() override;
    // While paused, a move the engine gives waits and its time to answer does not run.
    void setPaused(bool isPaused);

    // How long the engine may take to move before the person is told (it
    // may still move later).
    void setAnswerLimit(int milliseconds);

    // The engine's output waiting to be read, never more than an
    // unfinished line of maxLineBytes. GUI thread.
    qint64 bufferedBytes() const;

    // What the engine last said of a move it played, from its own side,
    // if it says so at all. From any thread.
    std::optional<EngineEvaluation> getLastEvaluation() const;

signals:
    // At most once: the engine cannot start, stopped, has no move, wrote
    // what is no dialogue, played a move the rules refuse, or is slow.
    void engineFailed(const QString& reason);

private slots:
    void handleGameEvents();

private:
    // From any thread: queued for the GUI thread, in order.
    void post(std::function<void()> event);
    void send(const QByteArrayList& lines);
    // The lines that begin the engine's turn, after its clock's.
    void sendTurn(const QByteArrayList& lines);
    void receive(const QByteArray& line);
    void hear(const QtEngineDialogue::Answer& answer);
    // Gives up on the engine: the person is told, getMove() stops waiting
    // for a move and the engine is ended.
    void fail(const QString& reason);
    // Tells the person, the first time only and not once stopped; on the
    // GUI thread the signal is posted so that whoever assembles the game
    // can still connect to it.
    void report(const QString& reason);

    const QString m_engineName;
    bool m_isStarted = false;

    // GUI thread only.
    QtEngineConnection m_connection;
    QtEngineDialogue m_dialogue;
    ClockReader m_readClock;

    // Between the threads, under the mutex.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_gameEvents;
    std::optional<QtEngineDialogue::Answer> m_answer;
    std::optional<EngineEvaluation> m_lastEvaluation;
    bool m_hasFailed = false;
    bool m_isPaused = false;

    std::atomic<int> m_answerLimit{30000};
    std::atomic<bool> m_hasReported{false};
};

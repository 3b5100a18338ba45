// How promptly things stop: a person's player waiting for a move, the game
// thread, the engine player waiting for GNU Chess and its teardown, and the
// window tearing down a game that waits for a move. The tests check that
// each of these stops; the time it takes is measured here. Runs on the
// offscreen platform unless another one is asked for.

#include "BenchSupport.h"
#include "CurrentFolder.h"
#include "PipedProcess.h"
#include "RecordingRenderer.h"
#include "ScratchFolder.h"

#include "Controlers/QtControler.h"
#include "Controlers/QtGNUChessControler.h"
#include "Game/Game.h"
#include "Game/GameLauncher.h"
#include "Game/Rules/ChessRules.h"
#include "UI/GameWidget.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;
using ChessGame = Game<ChessBoard, ChessRules>;
using GameMove = Move<ChessBoard::Coords>;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the GUI thread's events for a while, as the window's event loop would.
void processEventsFor(std::chrono::milliseconds time)
{
    const Clock::time_point end = Clock::now() + time;
    while (Clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Waits, running events, until the condition holds; false after 5 s.
template <typename Condition>
bool processEventsUntil(Condition isMet)
{
    const Clock::time_point end = Clock::now() + std::chrono::seconds(5);
    while (!isMet()) {
        if (Clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Times stop() on a player whose getMove() waits on a thread of its own,
// once `settle` has let it start waiting. False, the run reported failed,
// unless getMove() returned, with no move, within the guard.
bool timeStopOfWaitingMove(benchmark::State& state, Controler<ChessBoard>& player,
                           const std::function<void()>& settle)
{
    std::future<GameMove> waiting = std::async(std::launch::async, [&] { return player.getMove(); });
    settle();
    const Clock::time_point start = Clock::now();
    player.stop();
    const bool hasReturned = waiting.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    state.SetIterationTime(secondsSince(start));
    return expect(state, hasReturned && !waiting.get().m_isValid, "getMove returned no move once stopped");
}

// From stop() to the end of a getMove() that waits for a person's move.
void BM_PersonStop(benchmark::State& state)
{
    for (auto _ : state) {
        QtControler controler;
        controler.setColor(White);
        if (!timeStopOfWaitingMove(state, controler, [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }))
            return;
    }
}
BENCHMARK(BM_PersonStop)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From the game's stop() to the end of its thread, which waits for Black.
void BM_GameThreadStop(benchmark::State& state)
{
    for (auto _ : state) {
        ChessGame game;
        auto* pWhite = new QtControler();
        game.addControler(pWhite);
        game.addControler(new QtControler());
        RecordingRenderer renderer;
        game.addRenderer(&renderer);
        GameLauncher launcher(&game);
        launcher.start();
        pWhite->moveReceiver(GameMove(White, Board2D::Coords{4, 1}, Board2D::Coords{4, 3}));
        // The set-up and White's move have been shown.
        if (!expect(state, processEventsUntil([&] { return renderer.count() == 2; }), "White's move was played"))
            return;
        const Clock::time_point start = Clock::now();
        game.stop();
        const bool hasEnded = launcher.wait(5000);
        state.SetIterationTime(secondsSince(start));
        if (!expect(state, hasEnded, "the game thread ended"))
            return;
    }
}
BENCHMARK(BM_GameThreadStop)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A folder holding tests/engine's fake GNU Chess where the engine player
// looks for it, playing the script given.
class FakeEngineFolder
{
public:
    explicit FakeEngineFolder(const std::string& script) : m_current(m_folder.path())
    {
        const QString engine = QString::fromLatin1(QtGNUChessControler::enginePath);
        QDir().mkpath(QFileInfo(engine).path());
        QFile::link(QStringLiteral(FAKE_ENGINE_PATH), engine);
        writeFile(m_folder.path("fake-script.txt"), script);
    }
    pid_t enginePid() const { return static_cast<pid_t>(std::atoi(readFile(m_folder.path("fake-pid.txt")).c_str())); }

private:
    ScratchFolder m_folder;
    CurrentFolder m_current;
};

// From stop() to the end of a getMove() that waits for an engine that
// never answers.
void BM_EnginePlayerStop(benchmark::State& state)
{
    const FakeEngineFolder folder("");
    for (auto _ : state) {
        QtGNUChessControler controler;
        controler.startEngine();
        controler.setColor(White);
        if (!timeStopOfWaitingMove(state, controler, [] { processEventsFor(std::chrono::milliseconds(20)); }))
            return;
    }
}
BENCHMARK(BM_EnginePlayerStop)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From deleting the engine player to the end of its engine: it sends
// "quit", and kills an engine that ignores it. Argument 1: the engine
// ignores "quit".
void BM_EnginePlayerTeardown(benchmark::State& state)
{
    const bool isIgnoringQuit = state.range(0) == 1;
    const FakeEngineFolder folder(isIgnoringQuit ? "hang\n" : "");
    for (auto _ : state) {
        auto controler = std::make_unique<QtGNUChessControler>();
        controler->startEngine();
        controler->setColor(Black);
        if (!expect(state, processEventsUntil([&] { return folder.enginePid() > 0; }), "the engine started"))
            return;
        const pid_t engine = folder.enginePid();
        const Clock::time_point start = Clock::now();
        controler.reset();
        const bool hasEnded = processEventsUntil([&] { return !processExists(engine); });
        state.SetIterationTime(secondsSince(start));
        if (!expect(state, hasEnded, "no engine process outlived its player"))
            return;
        std::remove("fake-pid.txt");
    }
}
BENCHMARK(BM_EnginePlayerTeardown)->ArgName("ignoresQuit")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The window's teardown of a two-person game waiting for White's move, as
// New Game, Quit and closing the window do it.
void BM_WindowTeardown(benchmark::State& state)
{
    // No engine here, so the new game dialog's defaults are two people.
    ScratchFolder folder;
    CurrentFolder current(folder.path());
    GameWidget window;
    window.show();
    QTimer acceptDialog;
    QObject::connect(&acceptDialog, &QTimer::timeout, [] {
        if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            pDialog->accept();
    });
    acceptDialog.start(1);
    for (auto _ : state) {
        window.newGame();
        if (!expect(state, window.centralWidget() != nullptr, "a game was set up"))
            return;
        processEventsFor(std::chrono::milliseconds(20));
        const Clock::time_point start = Clock::now();
        window.clearGame();
        state.SetIterationTime(secondsSince(start));
        if (!expect(state, window.centralWidget() == nullptr, "the game was torn down"))
            return;
    }
}
BENCHMARK(BM_WindowTeardown)->UseManualTime()->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}

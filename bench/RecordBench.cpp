// Speed of the game record's long replays: Take Back in the window, and Load
// of a .chess and a PGN file, each of a long game, from the call until the
// move list shows every move. Runs on the offscreen platform unless another
// one is asked for.

#include "BenchSupport.h"
#include "CurrentFolder.h"
#include "LegalMoves.h"
#include "ScratchFolder.h"

#include "Controlers/QtControler.h"
#include "Game/History.h"
#include "Game/HistorySaver.h"
#include "Game/Pgn.h"
#include "Game/Rules/ChessRules.h"
#include "Renderers/Qt2DDisplay.h"
#include "UI/GameFileReader.h"
#include "UI/GameWidget.h"
#include "UI/MoveListModel.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <memory>
#include <random>

namespace
{
using ChessMove = Move<Board2D::Coords>;
using ChessGame = Game<ChessBoard, ChessRules>;

// A game of that many half moves that has not ended, from random legal
// moves; a pawn move or a capture is chosen whenever the fifty-move rule
// draws near, and no move is chosen that ends the game.
std::vector<ChessMove> longGame(int halfMoves)
{
    for (std::uint32_t seed = 1;; ++seed) {
        std::mt19937 random(seed);
        ChessBoard board;
        ChessRules rules;
        History history;
        rules.initBoard(board);
        std::vector<ChessMove> played;
        while (static_cast<int>(played.size()) < halfMoves) {
            const int side = static_cast<int>(played.size() % 2);
            std::vector<ChessMove> candidates;
            for (const ChessMove& move : legalMovesOf(board, side)) {
                const bool resets = board.getPiece(move.m_start).m_type == Pawn || board.getPiece(move.m_end).isPiece();
                if (rules.getMoveCounter() < 40 || resets)
                    candidates.push_back(move);
            }
            std::shuffle(candidates.begin(), candidates.end(), random);
            bool hasMoved = false;
            for (ChessMove move : candidates) {
                ChessBoard next = board;
                ChessRules nextRules = rules;
                History nextHistory = history;
                nextRules.playMove(next, move);
                nextHistory.add(move);
                if (nextRules.getState(next, nextHistory, side).isOver())
                    continue;
                board = next;
                rules = nextRules;
                history = nextHistory;
                played.push_back(move);
                hasMoved = true;
                break;
            }
            if (!hasMoved)
                break;
        }
        if (static_cast<int>(played.size()) == halfMoves)
            return played;
    }
}

template <class Predicate>
bool processEventsUntil(Predicate isDone)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The moves a move list shows, under the start position's row.
int listedMoveCount(const QAbstractItemModel* pModel)
{
    const int rows = pModel->rowCount() - 1;
    if (rows <= 0)
        return 0;
    return 2 * rows - (pModel->index(rows, 1).data().toString().isEmpty() ? 1 : 0);
}

// A game of two people with its view and its move list, as the window
// assembles one before it replays a loaded file into it.
struct Assembly
{
    Assembly()
    {
        game.addControler(new QtControler());
        game.addControler(new QtControler());
        display.setBoard(&game.m_board);
        record = new MoveListModel(&display);
        QObject::connect(&display, &Qt2DDisplay::moveAccepted, record, &MoveListModel::addMove);
        game.addRenderer(&display);
    }

    ChessGame game;
    Qt2DDisplay display;
    MoveListModel* record;
};

void loadFile(benchmark::State& state, GameFileType type)
{
    const int halfMoves = static_cast<int>(state.range(0));
    const std::vector<ChessMove> moves = longGame(halfMoves);
    ScratchFolder folder;
    std::string error;
    std::string path;
    if (type == GameFileType::Pgn) {
        PgnGame game;
        game.m_moves = moves;
        path = folder.path("long.pgn");
        HistorySaver::saveText(path, writePgn(game), error);
    } else {
        History history;
        for (const ChessMove& move : moves)
            history.add(move);
        path = folder.path("long.chess");
        HistorySaver().save(path, history, error);
    }
    if (!expect(state, error.empty(), error))
        return;
    const auto load = [&] {
        GameFileReader file;
        QString reason;
        Assembly loaded;
        const bool isLoaded = file.read(QString::fromStdString(path), type, nullptr, reason)
                           && file.replayInto(loaded.game, reason);
        if (!expect(state, isLoaded, reason.toStdString()))
            return false;
        const bool isListed = processEventsUntil([&] { return listedMoveCount(loaded.record) == halfMoves; });
        return expect(state, isListed, "every move listed");
    };
    // The first view drawn in the program loads the pieces' pictures: not
    // part of any load.
    if (!load())
        return;
    for (auto _ : state) {
        if (!load())
            return;
    }
}

void BM_LoadChessFile(benchmark::State& state)
{
    loadFile(state, GameFileType::Chess);
}
BENCHMARK(BM_LoadChessFile)->ArgName("halfMoves")->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_LoadPgnFile(benchmark::State& state)
{
    loadFile(state, GameFileType::Pgn);
}
BENCHMARK(BM_LoadPgnFile)->ArgName("halfMoves")->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

// Take Back in a two-person game in the window: the game thread stopped, a
// new game replaying all moves but the last, its view and list shown.
void BM_WindowTakeBack(benchmark::State& state)
{
    const int halfMoves = static_cast<int>(state.range(0));
    ScratchFolder folder;
    CurrentFolder current(folder.path());
    History history;
    for (const ChessMove& move : longGame(halfMoves))
        history.add(move);
    const std::string path = folder.path("long.chess");
    std::string error;
    HistorySaver().save(path, history, error);
    if (!expect(state, error.empty(), error))
        return;

    // No engine here, so Load asks nothing but the file.
    GameWidget window;
    window.show();
    QTimer chooseFile;
    QObject::connect(&chooseFile, &QTimer::timeout, [&path] {
        if (auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            pDialog->selectFile(QString::fromStdString(path));
            static_cast<QDialog*>(pDialog)->accept();
        }
    });
    chooseFile.start(1);
    auto* list = window.findChild<QTableView*>(QStringLiteral("moveList"));
    for (auto _ : state) {
        state.PauseTiming();
        window.loadGame();
        const bool isLoaded = processEventsUntil([&] { return listedMoveCount(list->model()) == halfMoves; });
        state.ResumeTiming();
        if (!expect(state, isLoaded, "the game loaded"))
            return;
        window.takeBack();
        const bool isTakenBack = processEventsUntil([&] { return listedMoveCount(list->model()) == halfMoves - 1; });
        if (!expect(state, isTakenBack, "the last move taken back"))
            return;
    }
}
BENCHMARK(BM_WindowTakeBack)->ArgName("halfMoves")->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}

// Speed of the board view: the right-button hints of one piece, a full
// redraw of the pieces and a resize. Runs on the offscreen platform unless
// another one is asked for.

#include "BenchSupport.h"

#include "Game/Rules/ChessRules.h"
#include "Renderers/Qt2DDisplay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{
using ChessMove = Move<Board2D::Coords>;

// A view on a position, inside a shown parent so that a resize reaches it at
// once, as it does in the game window.
class ViewFixture
{
public:
    explicit ViewFixture(const char* fen) : m_position(positionOf(fen))
    {
        m_view = new Qt2DDisplay(&m_window);
        m_view->setBoard(&m_position.m_board);
        m_window.resize(m_view->size());
        m_window.show();
    }

    Qt2DDisplay& view() { return *m_view; }
    const ChessBoard& board() const { return m_position.m_board; }
    const ChessRules& rules() const { return m_rules; }
    qsizetype itemCount() const { return m_view->scene()->items().size(); }

    int pieceCount() const
    {
        int count = 0;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                count += m_view->getPieceOn(Coords2D(x, y)) != nullptr;
        return count;
    }

private:
    FenPosition m_position;
    ChessRules m_rules;
    QWidget m_window;
    Qt2DDisplay* m_view = nullptr; // owned by m_window
};

// The scene's update requests are handled by the event loop between two
// clicks in the game; left to pile up they would slow every later iteration.
// Handling them is not part of the figure.
void settle(benchmark::State& state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

struct HintCase
{
    const char* m_label;
    const char* m_fen;
    Coords2D m_square;
};

const HintCase hintCases[] = {
    {"start, pawn e2", Positions::start, {4, 1}},
    {"start, knight g1", Positions::start, {6, 0}},
    {"kiwipete, queen f3", Positions::kiwipete, {5, 2}},
    {"kiwipete, king e1", Positions::kiwipete, {4, 0}},
    {"kiwipete, knight e5", Positions::kiwipete, {4, 4}},
    {"kiwipete, pawn e4 (attacked)", Positions::kiwipete, {4, 3}},
    {"kiwipete, black queen e7", Positions::kiwipete, {4, 6}},
};

// The squares a hint should mark, worked out from the rules directly: the
// legal targets of the piece and the opposing pieces that could take it,
// once for a square that is both.
qsizetype expectedMarks(const ChessBoard& board, const ChessRules& rules, const Coords2D& square)
{
    const std::vector<Coords2D> targets = rules.getLegalTargets(board, square);
    qsizetype marks = static_cast<qsizetype>(targets.size());
    for (const Coords2D& attacker : rules.getAttackers(board, square, board.getPiece(square).m_color))
        marks += std::find(targets.cbegin(), targets.cend(), attacker) == targets.cend();
    return marks;
}

void BM_Hints(benchmark::State& state)
{
    const HintCase& testCase = hintCases[state.range(0)];
    state.SetLabel(testCase.m_label);
    ViewFixture fixture(testCase.m_fen);
    Qt2DDisplay& view = fixture.view();
    const QPointF point = view.getSquareCenter(testCase.m_square);

    const qsizetype before = fixture.itemCount();
    view.displayHelper(point);
    const qsizetype marks = fixture.itemCount() - before;
    view.stopHelper();
    if (!expect(state, marks == expectedMarks(fixture.board(), fixture.rules(), testCase.m_square),
                "hint marks " + std::to_string(marks)))
        return;
    for (auto _ : state) {
        view.displayHelper(point);
        view.stopHelper();
        settle(state);
    }
}
BENCHMARK(BM_Hints)->DenseRange(0, std::size(hintCases) - 1)->Unit(benchmark::kMicrosecond);

// The view throws its piece items away and draws the position again, as it
// does after every move.
void BM_Redraw(benchmark::State& state)
{
    ViewFixture fixture(Positions::start);
    for (auto _ : state) {
        fixture.view().updateGame();
        settle(state);
    }
    expect(state, fixture.pieceCount() == 32, "pieces drawn " + std::to_string(fixture.pieceCount()));
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMicrosecond);

// The same, with the board and its 32 pieces painted into pixels.
void BM_RedrawAndPaint(benchmark::State& state)
{
    ViewFixture fixture(Positions::start);
    for (auto _ : state) {
        fixture.view().updateGame();
        benchmark::DoNotOptimize(fixture.view().viewport()->grab());
        settle(state);
    }
    expect(state, fixture.pieceCount() == 32, "pieces drawn " + std::to_string(fixture.pieceCount()));
}
BENCHMARK(BM_RedrawAndPaint)->Unit(benchmark::kMillisecond);

// A resize lays the squares out again and draws everything anew; painted too.
void BM_ResizeAndPaint(benchmark::State& state)
{
    ViewFixture fixture(Positions::start);
    const QSize sizes[] = {QSize(800, 600), QSize(600, 400)};
    int next = 0;
    for (auto _ : state) {
        fixture.view().resize(sizes[next]);
        benchmark::DoNotOptimize(fixture.view().viewport()->grab());
        settle(state);
        next = 1 - next;
    }
    fixture.view().resize(sizes[0]);
    expect(state, fixture.view().getSquareWidth() == 100 && fixture.pieceCount() == 32,
           "square width " + std::to_string(fixture.view().getSquareWidth()));
}
BENCHMARK(BM_ResizeAndPaint)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}

// The board view driven as a person drives it: mouse and keys on the
// viewport, in each orientation, moves reported by a game thread with the
// position after them, the promotion dialog answered on screen.

#include "Game/Boards/ChessBoard.h"
#include "Game/Fen.h"
#include "Game/History.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"
#include "BoardSupport.h"
#include "QtTestRunner.h"
#include "Renderers/Qt2DDisplay.h"
#include "Renderers/Qt2DPiece.h"
#include "UI/PromotionDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <thread>

// Lets BoardOrientation be a column type for addColumn and QFETCH. The macro has to stand outside
// any namespace and before the first use of the type in a QVariant.
Q_DECLARE_METATYPE(BoardOrientation)

namespace
{
const char* const startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// After 1. f3 e5 2. g4 Qh4#.
const char* const foolsMateFen = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";

// The list behind the rows that repeat a test in each orientation. An orientation added to the
// enum is tried by those tests once it is entered here and in nameOf.
const QList<BoardOrientation> orientations{BoardOrientation::AsSetUp, BoardOrientation::WhiteAtBottom,
                                           BoardOrientation::BlackAtBottom};

// Names for test rows. There is no default case, so a compiler can warn about an enum value left
// out; "?" is what such a value would give. The squares' overload of the same name comes from
// board.
const char* nameOf(BoardOrientation orientation)
{
    switch (orientation) {
    case BoardOrientation::AsSetUp: return "as set up";
    case BoardOrientation::WhiteAtBottom: return "White at the bottom";
    case BoardOrientation::BlackAtBottom: return "Black at the bottom";
    }
    return "?";
}

using board::nameOf;
using board::square;

// The cast gives null for squares, marks and labels, which leaves the pieces. Their order is the
// scene's stacking order, so callers count or search the list and do not rely on positions in it.
QList<Qt2DPiece*> pieceItems(const QGraphicsScene* pScene)
{
    QList<Qt2DPiece*> pieces;
    for (QGraphicsItem* pItem : pScene->items())
        if (auto* pPiece = qgraphicsitem_cast<Qt2DPiece*>(pItem))
            pieces.append(pPiece);
    return pieces;
}

// Turns the kind into the word used in the expected lists. A square that is both a capture and an
// attacker has a kind of its own and appears once, as "capture+attacker", not as two entries.
QString kindName(int kind)
{
    switch (kind) {
    case Qt2DMarks::Played: return "played";
    case Qt2DMarks::KingInCheck: return "check";
    case Qt2DMarks::Chosen: return "chosen";
    case Qt2DMarks::WaitingMove: return "waiting";
    case Qt2DMarks::Target: return "target";
    case Qt2DMarks::Capture: return "capture";
    case Qt2DMarks::Attacker: return "attacker";
    case Qt2DMarks::CaptureOfAttacker: return "capture+attacker";
    }
    return "?";
}

// A chess position, its rules and history, and the view on it; both sides
// are played by people unless a test says otherwise.
class Table
{
public:
    // An empty text leaves the board empty.
    explicit Table(const char* fen = startFen, BoardOrientation orientation = BoardOrientation::AsSetUp)
    {
        FenPosition position;
        std::string error;
        // An empty text skips the reading, and the board stays as a new FenPosition has it. A text
        // that cannot be read stops the whole run, because a constructor has no way to tell the
        // test that it failed.
        if (*fen && !readFen(fen, position, error))
            qFatal("bad position in the test: %s", error.c_str());
        board = position.m_board;
        state.m_sideToMove = position.m_sideToMove;
        // The rules are not asked about check on an empty board, which has no king to look for.
        state.m_isCheck = *fen && rules.isInCheck(board, state.m_sideToMove);
        view.setBoard(&board);
        view.setOrientation(orientation);
        // The empty move says that nothing was played yet, so no squares are marked as the last
        // move; lastMoveAndCheckAreMarked relies on that.
        view.setPosition(board, state, CMove());
        view.setPlayable(White, true);
        view.setPlayable(Black, true);
        // Quick, so that a test waits little for each move; the slide
        // itself is tried at its full length.
        setSlide(Qt2DBoardStyle::quickSlide);
    }

    // The style is read, changed in one field and set as a whole, which keeps its other settings
    // as they were.
    void setSlide(int milliseconds)
    {
        Qt2DBoardStyle style = view.getStyle();
        style.slideMilliseconds = milliseconds;
        view.setStyle(style);
    }

    // Needed before mouse or keyboard events are sent. Tests that look at nothing but the scene's
    // items leave it out.
    bool show()
    {
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    // Goes from the square to the scene and from there to a pixel of the viewport. The tests can
    // therefore name squares and stay the same in all orientations and sizes.
    QPoint pointOf(const Coords2D& at) const { return view.mapFromScene(view.getSquareCenter(at)); }
    QPoint pointOf(const char* name) const { return pointOf(square(name)); }

    // The end is a pixel here, not a square, so that a test can let go off the board or away from
    // a square's centre.
    void drag(const Coords2D& from, const QPoint& to) { board::drag(&view, from, to); }
    void drag(const char* from, const char* to) { board::drag(&view, from, to); }
    void click(const char* at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view.viewport(), button, Qt::NoModifier, pointOf(at));
    }

    // What the game loop does with a move on its own thread: judges it,
    // applies it and reports it to the view with the position and state after it.
    void play(CMove move)
    {
        // The report comes from another thread, as in a real game, and join() waits until judge
        // has finished with board, history and state. The view draws the result when this thread
        // handles its events, so a test has to wait or call processEvents before it looks.
        std::thread game([this, &move] { judge(move); });
        game.join();
    }
    // The text is read for the side whose turn it is in state, and judge moves state on. Calls in
    // a row therefore alternate: "f2f3" is White's, the "e7e5" after it Black's.
    void play(const char* text) { play(parseMove(text, state.m_sideToMove)); }

    // Empty when every piece of the board, and nothing else, is drawn in place.
    QString mismatch() const
    {
        // Walks the 64 squares and compares the board with the item the view keeps for each, then
        // compares the totals. The text names the first difference, so a test can wait for it to
        // become empty and print it if it never does.
        int pieceCount = 0;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                const Coords2D here(x, y);
                const Piece& piece = board.getPiece(here);
                const Qt2DPiece* pItem = view.getPieceOn(here);
                if (!piece.isPiece()) {
                    if (pItem)
                        return "a piece is drawn on the empty square " + nameOf(here);
                    continue;
                }
                ++pieceCount;
                if (!pItem || pItem->getColor() != piece.m_color || pItem->getType() != piece.m_type)
                    return "the wrong piece or none is drawn on " + nameOf(here);
                // The square's rectangle is rebuilt from its centre and size, so the check holds
                // in each orientation and after a resize.
                const QRectF squareRect(view.getSquareCenter(here) - QPointF(view.getSquareWidth() / 2,
                                                                             view.getSquareHeight() / 2),
                                        QSizeF(view.getSquareWidth(), view.getSquareHeight()));
                // Two conditions: the item lies where this square puts it, and the item itself
                // takes that spot for its home. A piece still sliding or left where it was dropped
                // fails here.
                if (pItem->pos() != pItem->getPositionIn(squareRect) || !pItem->isAtHome())
                    return "the piece of " + nameOf(here) + " is not in place";
                if (pItem->opacity() != 1.0)
                    return "the piece of " + nameOf(here) + " is faded";
            }
        }
        // getPieceOn gives one item for a square. An item left over from an earlier drawing would
        // not show up there, but it makes the count too high.
        const int itemCount = pieceItems(view.scene()).size();
        if (itemCount != pieceCount)
            return QString("%1 items for %2 pieces").arg(itemCount).arg(pieceCount);
        return QString();
    }

    // The marks of one layer as "e2 played" and the like, sorted.
    QStringList marks(Qt2DMarks::Layer layer) const
    {
        // Sorted by text, since the order in which the view lists its marks is of no interest.
        // Expected lists must be in the same order: "d5 waiting" comes before "d7 waiting".
        QStringList shown;
        for (const Qt2DMarks::Mark& mark : view.getMarks().get(layer))
            shown.append(nameOf(mark.m_square) + " " + kindName(mark.m_kind));
        shown.sort();
        return shown;
    }

    // Declared before the view, which is given its address. Members are destroyed in reverse
    // order, so the view goes first.
    ChessBoard board;
    ChessRules rules;
    History history;
    GameState state;
    Qt2DDisplay view;

private:
    // Plays the part of the game loop. An accepted move changes board, history and state; a
    // refused one changes nothing but its own m_isValid. The view is told in both cases, because a
    // piece waiting at its drop point needs an answer either way.
    void judge(CMove& move)
    {
        // A piece dropped off the board arrives as a move already not valid. That is tested first,
        // so the rules are not asked about a move without a target square.
        const bool isAccepted = move.m_isValid && rules.isValidMove(board, move);
        if (isAccepted) {
            // countMove gets the board from before the move, so it has to run before applyMove.
            // getState comes last, as it works from the new board and the history with this move
            // in it; it is passed the colour that has just moved.
            rules.countMove(board, move);
            board.applyMove(move);
            history.add(move);
            state = rules.getState(board, history, move.m_color);
        } else {
            move.m_isValid = false;
        }
        view.notifyPosition(move, board, state);
    }
};

// The promotion dialog the view has open, or none; the view asks without
// waiting for the answer.
PromotionDialog* openPromotion(const Qt2DDisplay& view)
{
    // The search can also return a dialog that was closed but still exists as a child of the view,
    // so only a visible one counts as open.
    for (PromotionDialog* pDialog : view.findChildren<PromotionDialog*>()) {
        if (pDialog->isVisible())
            return pDialog;
    }
    return nullptr;
}

// Answers the dialog with the given piece: 'q' by pressing "Ok" at once,
// another by choosing it and closing the window.
void answerPromotion(PromotionDialog* pDialog, char answer)
{
    // From the letter of the promotion to the object name of its radio button. The queen is
    // answered without touching hers: Ok at once must mean a queen.
    const QMap<char, const char*> buttons{
        {'b', "bishopButton"}, {'n', "knightButton"}, {'r', "rookButton"}, {'q', "queenButton"}};
    if (answer == 'q') {
        QTest::mouseClick(pDialog->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    } else {
        QTest::mouseClick(pDialog->findChild<QRadioButton*>(buttons.value(answer)), Qt::LeftButton);
        // Closing the window keeps the chosen piece and counts as an answer. Escape, by contrast,
        // takes the move back, as promotionEscapeTakesTheMoveBack shows.
        pDialog->close();
    }
}

// Calls addRow once for each orientation. The caller must have added its columns before, since
// newRow fills columns that already exist.
void addOrientationRows(const std::function<void(const QByteArray&, BoardOrientation)>& addRow)
{
    for (BoardOrientation orientation : orientations)
        addRow(nameOf(orientation), orientation);
}
}

// There is no init or cleanup: the tests that need a board build a Table of their own, which ends
// with the test, so nothing carries over from one to the next. A slot whose name ends in _data
// supplies the rows for the slot of the same name without it.
class TestBoardView : public QObject
{
    Q_OBJECT

private slots:
    void pieceImagesAre45Square();
    void startPositionLayout();
    void realBoardLayout_data();
    void realBoardLayout();
    void coordinates_data();
    void coordinates();
    void imagesAreParsedOncePerFile();
    void drop_data();
    void drop();
    void dropInEachOrientation_data();
    void dropInEachOrientation();
    void clickMoves_data();
    void clickMoves();
    void hints_data();
    void hints();
    void promotion_data();
    void promotion();
    void promotionEscapeTakesTheMoveBack();
    void promotionSurvivesARedrawBehindTheDialog();
    void refusedMovePutsThePieceBackAndSaysWhy();
    void refusalOfAnotherMoveLeavesTheBoardAlone();
    void aDroppedPieceMovesOnFromWhereItWasDropped();
    void waitingMoveIsMarkedUntilAnswered_data();
    void waitingMoveIsMarkedUntilAnswered();
    void waitingMovesAreCancelled_data();
    void waitingMovesAreCancelled();
    void nothingMovesAfterTheEnd_data();
    void nothingMovesAfterTheEnd();
    void lastMoveAndCheckAreMarked();
    void aChosenPieceThatIsTakenIsChosenNoMore();
    void acceptedMove_data();
    void acceptedMove();
    void aNewMoveFinishesTheRunningSlide();
    void setUpPositionIsDrawn();
    void keepsUpWithAFastGameThread();
    void redrawWaitsForThePieceInHand();
    void resize_data();
    void resize();
    void paintsTheBoard();
};

void TestBoardView::pieceImagesAre45Square()
{
    for (const char* side : {"w", "b"}) {
        for (const char* kind : {"pawn", "rook", "knight", "bishop", "queen", "king"}) {
            const QString path = QString(":/pieces/%1%2.svg").arg(side, kind);
            QSvgRenderer renderer(path);
            QVERIFY2(renderer.isValid(), qPrintable(path));
            // The layout counts on this size: a piece on a 50 pixel square is scaled by 50/45, as
            // startPositionLayout checks.
            QCOMPARE(renderer.defaultSize(), QSize(45, 45));
        }
    }
}

void TestBoardView::startPositionLayout()
{
    Table table;
    QCOMPARE(table.view.size(), QSize(600, 400));
    QCOMPARE(table.view.getSquareWidth(), 75);
    QCOMPARE(table.view.getSquareHeight(), 50);
    QVERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));

    int squareCount = 0;
    for (QGraphicsItem* pItem : table.view.scene()->items()) {
        auto* pRect = qgraphicsitem_cast<QGraphicsRectItem*>(pItem);
        // Marks are rectangles too, but half transparent. Full opacity is what tells the squares
        // of the board from them.
        if (!pRect || pRect->brush().color().alpha() != 255)
            continue;
        ++squareCount;
        // Works back from the rectangle to its column and row. The division cuts off fractions, so
        // the next line compares the whole rectangle, and a shifted square cannot pass.
        const int x = static_cast<int>(pRect->rect().x()) / 75;
        const int y = static_cast<int>(pRect->rect().y()) / 50;
        QCOMPARE(pRect->rect(), QRectF(x * 75, y * 50, 75, 50));
        // As set up, a1 is at the top left, column 0 and row 0, and it is light. The orientations
        // with a side at the bottom have a1 dark, as on a real board; realBoardLayout checks that.
        QCOMPARE(pRect->brush().color(), (x + y) % 2 == 0 ? QColor(255, 206, 158) : QColor(209, 139, 71));
    }
    QCOMPARE(squareCount, 64);

    // White at the top: rows 0 and 1 of the scene.
    const Qt2DPiece* pKing = table.view.getPieceOn(square("e1"));
    QVERIFY(pKing);
    QCOMPARE(pKing->getColor(), int(White));
    // The scale is a single-precision 50/45, so the image overhangs its square by a hair.
    QVERIFY(QLineF(pKing->pos(), QPointF(4 * 75 + 12.5, 0)).length() < 1e-4);
    // The image becomes 50 pixels wide in a 75 pixel column, which leaves 12.5 on either side;
    // that is the offset in the positions compared here.
    QCOMPARE(pKing->scale(), qreal(static_cast<float>(50 / 45.0)));
    QCOMPARE(table.view.getPieceOn(square("e8"))->getColor(), int(Black));
    QVERIFY(QLineF(table.view.getPieceOn(square("e8"))->pos(), QPointF(4 * 75 + 12.5, 7 * 50)).length() < 1e-4);
}

void TestBoardView::realBoardLayout_data()
{
    QTest::addColumn<BoardOrientation>("orientation");
    QTest::addColumn<QString>("bottomLeft");
    QTest::addColumn<QString>("topRight");
    QTest::newRow("White at the bottom") << BoardOrientation::WhiteAtBottom << "a1" << "h8";
    QTest::newRow("Black at the bottom") << BoardOrientation::BlackAtBottom << "h8" << "a1";
}

void TestBoardView::realBoardLayout()
{
    QFETCH(BoardOrientation, orientation);
    QFETCH(QString, bottomLeft);
    QFETCH(QString, topRight);

    Table table(startFen, orientation);
    QVERIFY(table.show());
    // The squares are true squares here, unlike the 75 x 50 of the set-up view. With a view 400
    // high a square can be 50 at most, so 40 or more still leaves room for the frame.
    const int side = table.view.getSquareWidth();
    QCOMPARE(table.view.getSquareHeight(), side);
    QVERIFY2(side >= 40, "the board fills most of the shorter side");

    // Centred: the board's left and right margins match, and so do top and bottom.
    const QPointF first = table.view.getSquareCenter(square(bottomLeft));
    const QPointF last = table.view.getSquareCenter(square(topRight));
    // Scene coordinates grow downwards, so the bottom left square has the smaller x but the larger
    // y.
    QVERIFY(first.x() < last.x() && first.y() > last.y());
    // Half a square takes the centre to the board's edge. The halves are whole-number divisions,
    // which is one reason why the margins may differ by 1.
    const qreal left = first.x() - side / 2;
    const qreal right = 600 - (last.x() + side / 2);
    const qreal top = last.y() - side / 2;
    const qreal bottom = 400 - (first.y() + side / 2);
    QVERIFY2(qAbs(left - right) <= 1 && qAbs(top - bottom) <= 1, "the board is centred");
    QVERIFY2(top >= 12, "a frame for the coordinates");

    // h1 is a light square on White's right; the queens stand on their own colour.
    const auto colorUnder = [&table](const char* name) {
        // The items under the square's centre include the piece, so the search goes on to the
        // first opaque rectangle, the square itself. If none is found, the invalid colour returned
        // matches no expected one.
        for (QGraphicsItem* pItem : table.view.scene()->items(table.view.getSquareCenter(square(name))))
            if (auto* pRect = qgraphicsitem_cast<QGraphicsRectItem*>(pItem))
                if (pRect->brush().color().alpha() == 255)
                    return pRect->brush().color();
        return QColor();
    };
    QCOMPARE(colorUnder("h1"), QColor(255, 206, 158));
    QCOMPARE(colorUnder("a1"), QColor(209, 139, 71));
    QCOMPARE(colorUnder("d1"), QColor(255, 206, 158));
    QCOMPARE(colorUnder("d8"), QColor(209, 139, 71));
    QVERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
    QCOMPARE(table.view.getPieceOn(square("d1"))->getType(), int(Queen));
}

void TestBoardView::coordinates_data()
{
    QTest::addColumn<BoardOrientation>("orientation");
    addOrientationRows([](const QByteArray& name, BoardOrientation orientation) {
        QTest::newRow(name.constData()) << orientation;
    });
}

void TestBoardView::coordinates()
{
    QFETCH(BoardOrientation, orientation);
    Table table(startFen, orientation);
    QVERIFY(table.show());
    // A list for each text, because the same letter or digit may be drawn on both sides of the
    // board, and then all of them must be in line.
    QMap<QString, QList<QPointF>> labels;
    for (QGraphicsItem* pItem : table.view.scene()->items())
        if (auto* pText = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(pItem))
            labels[pText->text()].append(pText->sceneBoundingRect().center());
    // Each file letter lies in its file's column, each rank digit in its rank's row.
    for (int i = 0; i < 8; ++i) {
        const QString file(QChar('a' + i));
        const QString rank(QChar('1' + i));
        QVERIFY2(!labels.value(file).isEmpty(), qPrintable(file));
        QVERIFY2(!labels.value(rank).isEmpty(), qPrintable(rank));
        // One axis is tested for each kind of label: x for a file letter, y for a rank digit. On
        // the other axis the labels may lie in the frame, off the squares.
        const QPointF fileCenter = table.view.getSquareCenter(Coords2D(i, 0));
        const QPointF rankCenter = table.view.getSquareCenter(Coords2D(0, i));
        for (const QPointF& at : labels.value(file))
            QVERIFY2(qAbs(at.x() - fileCenter.x()) < table.view.getSquareWidth() / 2, qPrintable(file));
        for (const QPointF& at : labels.value(rank))
            QVERIFY2(qAbs(at.y() - rankCenter.y()) < table.view.getSquareHeight() / 2, qPrintable(rank));
    }
}

void TestBoardView::imagesAreParsedOncePerFile()
{
    Table table;
    // A set of pointers, so a renderer used by several pieces counts once. The 32 pieces need 12:
    // six kinds in two colours.
    std::set<const QSvgRenderer*> renderers;
    for (const Qt2DPiece* pPiece : pieceItems(table.view.scene()))
        renderers.insert(pPiece->renderer());
    QCOMPARE(renderers.size(), std::size_t(12));
    QCOMPARE(table.view.getPieceOn(square("a2"))->renderer(), table.view.getPieceOn(square("h2"))->renderer());
    QVERIFY(table.view.getPieceOn(square("a2"))->renderer() != table.view.getPieceOn(square("a7"))->renderer());

    table.play("e2e4");
    QTRY_VERIFY(table.view.getPieceOn(square("e4")));
    // The piece on e4 after the move must use a renderer known from the start, so a redraw does
    // not read the image again.
    QVERIFY(renderers.count(table.view.getPieceOn(square("e4"))->renderer()));
}

void TestBoardView::drop_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QPointF>("dropAt");       // scene point of the release
    QTest::addColumn<bool>("isPlayable");       // whether a person plays the dragged side
    QTest::addColumn<bool>("isEmitted");
    QTest::addColumn<QString>("emittedEnd");    // empty for a square off the board
    QTest::addColumn<bool>("staysDropped");

    // As set up, squares are 75 x 50; White to move.
    QTest::newRow("side to move") << "e2" << QPointF(337, 175) << true << true << "e4" << true;
    // White moves first, so e7 belongs to the side that waits. Its move is sent all the same, but
    // the pawn goes home, where e2 above stays at the drop point.
    QTest::newRow("side not to move: emitted, put back") << "e7" << QPointF(337, 225) << true << true << "e5" << false;
    QTest::newRow("side nobody plays: put back, nothing emitted")
        << "e2" << QPointF(337, 175) << false << false << "" << false;
    // The e2 square covers x 300 to 375 and y 50 to 100, so the release at 310, 95 is still inside
    // it, though far from the centre.
    QTest::newRow("released on its own square") << "e2" << QPointF(310, 95) << true << false << "" << false;
    QTest::newRow("off the board on the right: emitted not valid, put back")
        << "h1" << QPointF(640, 25) << true << true << "" << false;
    // x -37 is less than one square width beyond the edge and still counts as the a file. y 125 is
    // in row 2, so the move ends on a3.
    QTest::newRow("half a square left of the board counts as column 0")
        << "b1" << QPointF(-37, 125) << true << true << "a3" << true;
}

void TestBoardView::drop()
{
    QFETCH(QString, from);
    QFETCH(QPointF, dropAt);
    QFETCH(bool, isPlayable);
    QFETCH(bool, isEmitted);
    QFETCH(QString, emittedEnd);
    QFETCH(bool, staysDropped);

    Table table;
    QVERIFY(table.show());
    Qt2DPiece* pPiece = table.view.getPieceOn(square(from));
    QVERIFY(pPiece);
    // Applied to the side being dragged, which Table has made playable. With false the view must
    // send nothing and take the piece home.
    table.view.setPlayable(pPiece->getColor(), isPlayable);
    const QPointF home = pPiece->pos();
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);

    table.drag(square(from), table.view.mapFromScene(dropAt));

    // The signal comes while the mouse button is released, so there is no need to wait for it.
    QCOMPARE(played.size(), isEmitted ? 1 : 0);
    if (isEmitted) {
        const CMove move = qvariant_cast<CMove>(played.at(0).at(0));
        QCOMPARE(move.m_color, pPiece->getColor());
        QCOMPARE(nameOf(move.m_start), from);
        // A move off the board is sent with m_isValid false. Its end square means nothing then and
        // is not read below.
        QCOMPARE(move.m_isValid, !emittedEnd.isEmpty());
        if (move.m_isValid)
            QCOMPARE(nameOf(move.m_end), emittedEnd);
        QVERIFY(!move.hasProperty("promotion"));
    }
    QCOMPARE(pPiece->pos() != home, staysDropped);
    // The piece travels as far as the mouse did, from the centre of its square to the release
    // point. It is not pulled to the middle of the target square, and with no game answering here
    // it stays so.
    if (staysDropped)
        QCOMPARE(pPiece->pos(), home + (dropAt - table.view.getSquareCenter(square(from))));
}

void TestBoardView::dropInEachOrientation_data()
{
    QTest::addColumn<BoardOrientation>("orientation");
    addOrientationRows([](const QByteArray& name, BoardOrientation orientation) {
        QTest::newRow(name.constData()) << orientation;
    });
}

void TestBoardView::dropInEachOrientation()
{
    QFETCH(BoardOrientation, orientation);
    Table table(startFen, orientation);
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);

    table.drag("g1", "f3");
    QCOMPARE(played.size(), 1);
    const CMove move = qvariant_cast<CMove>(played.at(0).at(0));
    QCOMPARE(nameOf(move.m_start) + nameOf(move.m_end), QString("g1f3"));
    // The move that was sent goes to the game as it is. The wait then shows that squares, sent
    // move and drawing agree in this orientation.
    table.play(move);
    QTRY_VERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
    QCOMPARE(table.view.getPieceOn(square("f3"))->getType(), int(Knight));

    // The knight move was played, so it is Black's turn and this drop is for the side to move.
    table.drag("e7", "e5");
    QCOMPARE(played.size(), 2);
    QCOMPARE(nameOf(qvariant_cast<CMove>(played.at(1).at(0)).m_end), QString("e5"));
}

void TestBoardView::clickMoves_data()
{
    QTest::addColumn<BoardOrientation>("orientation");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("emitted"); // the move sent, empty for none
    QTest::addColumn<QString>("chosen");  // the square left marked, empty for none

    // Expected squares are the same in the three orientations, because the clicks are given by
    // name and turned into pixels by the table.
    for (BoardOrientation orientation : orientations) {
        const QByteArray name = nameOf(orientation);
        QTest::newRow((name + ": piece, then target").constData())
            << orientation << QStringList{"e2", "e4"} << "e2e4" << "";
        QTest::newRow((name + ": a piece is marked").constData()) << orientation << QStringList{"g1"} << "" << "g1";
        QTest::newRow((name + ": a second click unmarks").constData())
            << orientation << QStringList{"g1", "g1"} << "" << "";
        // A click on another piece of the same side changes the choice and is not taken as a move
        // onto an occupied square.
        QTest::newRow((name + ": another piece of the side is marked instead").constData())
            << orientation << QStringList{"g1", "b1"} << "" << "b1";
        QTest::newRow((name + ": a refused target is still sent, for the rules to judge").constData())
            << orientation << QStringList{"a1", "a4"} << "a1a4" << "";
    }
    QTest::newRow("an empty square marks nothing") << BoardOrientation::AsSetUp << QStringList{"e4"} << "" << "";
    QTest::newRow("the side not to move plays by clicks too")
        << BoardOrientation::AsSetUp << QStringList{"d7", "d5"} << "d7d5" << "";
}

void TestBoardView::clickMoves()
{
    QFETCH(BoardOrientation, orientation);
    QFETCH(QStringList, clicks);
    QFETCH(QString, emitted);
    QFETCH(QString, chosen);

    Table table(startFen, orientation);
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
    for (const QString& at : clicks)
        table.click(qPrintable(at));

    QCOMPARE(played.size(), emitted.isEmpty() ? 0 : 1);
    if (!emitted.isEmpty()) {
        const CMove move = qvariant_cast<CMove>(played.at(0).at(0));
        QCOMPARE(nameOf(move.m_start) + nameOf(move.m_end), emitted);
    }
    // The mark goes as soon as the move is sent, without waiting for the game's verdict: a1a4
    // cannot be played, and still nothing stays chosen.
    QCOMPARE(table.marks(Qt2DMarks::Selection), chosen.isEmpty() ? QStringList() : QStringList{chosen + " chosen"});
    // A click never carries a piece away.
    QVERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
}

void TestBoardView::hints_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("knight on its start square") << startFen << "b1" << QStringList{"a3 target", "c3 target"};
    QTest::newRow("black knight, not to move") << startFen << "g8" << QStringList{"f6 target", "h6 target"};
    // The d4 knight may take on e6 and is attacked by the f6 bishop and the c5 pawn.
    QTest::newRow("targets, a capture and attackers")
        << "k7/8/4pb2/2p5/3N4/8/8/7K w - - 0 1" << "d4"
        << QStringList{"b3 target", "b5 target", "c2 target", "c6 target", "e2 target", "e6 capture",
                       "f3 target", "f5 target", "c5 attacker", "f6 attacker"};
    // Each knight attacks the other: the square shows the capture and the attacker.
    QTest::newRow("a capture that is also an attacker")
        << "k7/8/4n3/8/3N4/8/8/7K w - - 0 1" << "d4"
        << QStringList{"b3 target", "b5 target", "c2 target", "c6 target", "e2 target", "e6 capture+attacker",
                       "f3 target", "f5 target"};
    // The pawn that would be taken is on d5, and d6 is empty. The square is therefore shown as a
    // plain target, not as a capture.
    QTest::newRow("pawn that may take en passant")
        << "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1" << "e5" << QStringList{"d6 target", "e6 target"};
    // Castling appears as the squares the king lands on, c1 and g1, beside his five single steps.
    QTest::newRow("king that may castle both ways")
        << "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1" << "e1"
        << QStringList{"c1 target", "d1 target", "d2 target", "e2 target", "f1 target", "f2 target", "g1 target"};
    QTest::newRow("pawn about to promote")
        << "2r4k/1P6/8/8/8/8/8/7K w - - 0 1" << "b7" << QStringList{"b8 target", "c8 capture"};
    // The pawn on b2 can take on c1 only by promoting. It must count as an attacker all the same.
    QTest::newRow("attacked by a pawn that would promote")
        << "7k/8/8/8/8/8/1p6/2N4K w - - 0 1" << "c1"
        << QStringList{"a2 target", "b3 target", "d3 target", "e2 target", "b2 attacker"};
    // The knight shields the king on a1 from the bishop on c3, so it has no legal move at all, and
    // the bishop is still shown as its attacker.
    QTest::newRow("pinned piece: attackers only")
        << "k7/8/8/8/8/2b5/1N6/K7 w - - 0 1" << "b2" << QStringList{"c3 attacker"};
}

void TestBoardView::hints()
{
    QFETCH(QString, fen);
    QFETCH(QString, picked);
    QFETCH(QStringList, expected);

    for (BoardOrientation orientation : orientations) {
        Table table(qPrintable(fen), orientation);
        QVERIFY(table.show());
        Qt2DPiece* pPiece = table.view.getPieceOn(square(picked));
        const QPointF home = pPiece->pos();
        QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);

        // The hints last as long as the right button is held, so the marks are checked between
        // this press and the release below.
        QTest::mousePress(table.view.viewport(), Qt::RightButton, Qt::NoModifier, table.pointOf(square(picked)));
        // marks() returns its texts sorted, while the rows list targets first and attackers last
        // for easier reading.
        expected.sort();
        QCOMPARE(table.marks(Qt2DMarks::Hints), expected);
        // Drawn on their squares, over the pieces.
        for (QGraphicsItem* pItem : table.view.scene()->items()) {
            // A mark's item holds its kind under data key 0. Squares without such data read as 0
            // and are skipped along with the other kinds below Target. This rests on the order of
            // the enum: the hint kinds come from Target on.
            auto* pRect = qgraphicsitem_cast<QGraphicsRectItem*>(pItem);
            if (!pRect || pRect->data(0).toInt() < Qt2DMarks::Target)
                continue;
            QVERIFY2(pRect->zValue() > pPiece->zValue(), "hints are drawn over the pieces");
        }
        // The list of marks and the scene are separate, so each listed mark must also have an item
        // of the same kind on its square.
        for (const Qt2DMarks::Mark& mark : table.view.getMarks().get(Qt2DMarks::Hints)) {
            bool isDrawn = false;
            for (QGraphicsItem* pItem : table.view.scene()->items(table.view.getSquareCenter(mark.m_square)))
                isDrawn = isDrawn || pItem->data(0).toInt() == mark.m_kind;
            QVERIFY2(isDrawn, qPrintable(nameOf(mark.m_square)));
        }

        QTest::mouseRelease(table.view.viewport(), Qt::RightButton, Qt::NoModifier, table.pointOf(square(picked)));
        QVERIFY(table.marks(Qt2DMarks::Hints).isEmpty());
        QCOMPARE(played.size(), 0);
        QCOMPARE(pPiece->pos(), home);
    }
}

void TestBoardView::promotion_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<char>("answer");
    QTest::addColumn<bool>("asks");

    QTest::newRow("white pawn, Ok at once") << "a7" << "a8" << 'q' << true;
    QTest::newRow("white pawn, knight chosen, window closed") << "a7" << "a8" << 'n' << true;
    QTest::newRow("white pawn taking onto the last row, rook") << "a7" << "b8" << 'r' << true;
    QTest::newRow("black pawn onto its last row, bishop") << "h2" << "h1" << 'b' << true;
    // The last row depends on the pawn's colour. e8 is where White would promote, so a black pawn
    // dropped there raises no question, and the move is simply sent for the rules to judge.
    QTest::newRow("black pawn onto White's back row: no question") << "e7" << "e8" << 'q' << false;
    QTest::newRow("white pawn short of the last row: no question") << "c6" << "c7" << 'q' << false;
}

void TestBoardView::promotion()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(char, answer);
    QFETCH(bool, asks);

    Table table("1n2k3/P3p3/2P5/8/8/8/7p/4K3 w - - 0 1");
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);

    table.drag(qPrintable(from), qPrintable(to));

    PromotionDialog* dialog = openPromotion(table.view);
    QCOMPARE(dialog != nullptr, asks);
    if (dialog) {
        // While the dialog is open the move is held back. It is sent once, with the piece chosen,
        // after the answer.
        QVERIFY(played.isEmpty());
        answerPromotion(dialog, answer);
        QVERIFY(!openPromotion(table.view));
    }
    QCOMPARE(played.size(), 1);
    const CMove move = qvariant_cast<CMove>(played.at(0).at(0));
    QCOMPARE(nameOf(move.m_end), to);
    // The property is absent, not zero, when nothing was asked. Otherwise it holds the letter's
    // character code, so a knight is int('n').
    QCOMPARE(move.hasProperty("promotion"), asks);
    if (asks)
        QCOMPARE(move.getProperty("promotion"), int(answer));
}

void TestBoardView::promotionEscapeTakesTheMoveBack()
{
    Table table("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);

    table.drag("a7", "a8");
    PromotionDialog* dialog = openPromotion(table.view);
    QVERIFY(dialog);
    // Escape drops the move: nothing is sent and the pawn returns to a7. A second drag must then
    // open the question again, which proves that no half-finished move was left behind.
    QTest::keyClick(dialog, Qt::Key_Escape);

    QVERIFY(!openPromotion(table.view));
    QVERIFY(played.isEmpty());
    QVERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
    QCOMPARE(table.view.getPieceOn(square("a7"))->getType(), int(Pawn));
    // The pawn can be played again.
    table.drag("a7", "a8");
    QVERIFY(openPromotion(table.view));
}

void TestBoardView::promotionSurvivesARedrawBehindTheDialog()
{
    Table table("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);

    table.drag("a7", "a8");
    PromotionDialog* dialog = openPromotion(table.view);
    QVERIFY(dialog);
    // A redraw asked for between the drop and the answer. The move that waits for its piece must
    // come through it and still be sent with the queen.
    table.view.updateGame();
    answerPromotion(dialog, 'q');

    QCOMPARE(played.size(), 1);
    QCOMPARE(qvariant_cast<CMove>(played.at(0).at(0)).getProperty("promotion"), int('q'));
    table.play(qvariant_cast<CMove>(played.at(0).at(0)));
    QTRY_VERIFY2_WITH_TIMEOUT(table.mismatch().isEmpty(), qPrintable(table.mismatch()), 2000);
    QCOMPARE(table.view.getPieceOn(square("a8"))->getType(), int(Queen));
}

void TestBoardView::refusedMovePutsThePieceBackAndSaysWhy()
{
    Table table;
    QVERIFY(table.show());
    Qt2DPiece* pRook = table.view.getPieceOn(square("a1"));
    const QPointF home = pRook->pos();
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
    QSignalSpy refused(&table.view, &Qt2DDisplay::moveRefused);

    table.drag("a1", "a4");
    QCOMPARE(played.size(), 1);
    // Before the game answers, the rook lies where it was dropped. Without this check the
    // comparison with home further down would prove nothing.
    QVERIFY2(pRook->pos() != home, "a drop for the side to move waits for the game's answer");

    table.play(qvariant_cast<CMove>(played.at(0).at(0)));
    QTRY_COMPARE_WITH_TIMEOUT(pRook->pos(), home, 2000);
    // The same item is back on a1: a refusal moves the piece home and does not replace it with a
    // new one.
    QCOMPARE(table.view.getPieceOn(square("a1")), pRook);
    QVERIFY(table.mismatch().isEmpty());
    QCOMPARE(refused.size(), 1);
    // The second argument of the signal is the reason in words. The pawn on a2 stands between a1
    // and a4.
    QCOMPARE(refused.at(0).at(1).toString(), QString("the path is blocked"));
}

void TestBoardView::refusalOfAnotherMoveLeavesTheBoardAlone()
{
    Table table;
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
    QSignalSpy refused(&table.view, &Qt2DDisplay::moveRefused);
    table.drag("e2", "e4");
    // The view still files the dropped pawn under e2, since the board has not changed; only its
    // place on screen is near e4.
    Qt2DPiece* pPawn = table.view.getPieceOn(square("e2"));
    const QPointF dropped = pPawn->pos();

    // An engine's move of that side, refused: the pawn still waits for its own answer.
    table.play(CMove(White, square("a1"), square("a5")));
    // Delivers the report that the game thread left for this thread. Without it the two checks
    // below would pass before the view had heard of the refusal.
    QCoreApplication::processEvents();
    QCOMPARE(pPawn->pos(), dropped);
    // A refusal is told to the person for a move of their own. The a1a5 played here was never sent
    // by the view, so it stays silent.
    QCOMPARE(refused.size(), 0);

    table.play(qvariant_cast<CMove>(played.at(0).at(0)));
    QTRY_VERIFY2_WITH_TIMEOUT(table.mismatch().isEmpty(), qPrintable(table.mismatch()), 1000);
    QCOMPARE(table.view.getPieceOn(square("e4"))->getType(), int(Pawn));
}

void TestBoardView::aDroppedPieceMovesOnFromWhereItWasDropped()
{
    Table table;
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
    table.drag("e2", "e4");
    // Dragged on again before the game answers: the next move starts on e4.
    table.drag("e4", "e5");
    // Both moves are sent though the game has answered neither. The second has to start on e4,
    // where the person sees the pawn, and not on e2, where the board still has it.
    QCOMPARE(played.size(), 2);
    const CMove next = qvariant_cast<CMove>(played.at(1).at(0));
    QCOMPARE(nameOf(next.m_start) + nameOf(next.m_end), QString("e4e5"));
}

void TestBoardView::waitingMoveIsMarkedUntilAnswered_data()
{
    QTest::addColumn<BoardOrientation>("orientation");
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<QString>("reason"); // empty when the move is played
    for (BoardOrientation orientation : orientations) {
        const QByteArray name = nameOf(orientation);
        QTest::newRow((name + ": played").constData()) << orientation << "d7d5" << "";
        // The queen's way out is still closed by her own pawn.
        QTest::newRow((name + ": refused").constData()) << orientation << "d8d6" << "the path is blocked";
    }
}

void TestBoardView::waitingMoveIsMarkedUntilAnswered()
{
    QFETCH(BoardOrientation, orientation);
    QFETCH(QString, waiting);
    QFETCH(QString, reason);

    Table table(startFen, orientation);
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
    QSignalSpy refused(&table.view, &Qt2DDisplay::moveRefused);
    // The move's text is cut into its two squares: "d7d5" gives d7 and d5.
    const QString from = waiting.left(2);
    const QString to = waiting.mid(2, 2);

    // Black's move dropped on White's turn: the piece goes home, both squares are marked.
    table.drag(qPrintable(from), qPrintable(to));
    QCOMPARE(played.size(), 1);
    QVERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
    QStringList marked{from + " waiting", to + " waiting"};
    // Sorted to match marks(): the target d5 comes before the start d7.
    marked.sort();
    QCOMPARE(table.marks(Qt2DMarks::Waiting), marked);

    // White's move is played: Black's still waits.
    table.play("g1f3");
    QTRY_VERIFY(table.marks(Qt2DMarks::LastMove).contains("f3 played"));
    // White's move changes the last-move marks and leaves the two waiting squares alone.
    QCOMPARE(table.marks(Qt2DMarks::Waiting).size(), 2);

    // The game takes the waiting move.
    table.play(qvariant_cast<CMove>(played.at(0).at(0)));
    QTRY_VERIFY(table.marks(Qt2DMarks::Waiting).isEmpty());
    // A refused waiting move is reported at the time the game takes it, not when it is dropped:
    // the queen's path is judged after White's reply.
    QCOMPARE(refused.size(), reason.isEmpty() ? 0 : 1);
    if (!reason.isEmpty())
        QCOMPARE(refused.at(0).at(1).toString(), reason);
    QTRY_VERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
}

void TestBoardView::waitingMovesAreCancelled_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("right-click on an empty square") << "right-click";
}

void TestBoardView::waitingMovesAreCancelled()
{
    QFETCH(QString, how);
    Table table;
    QVERIFY(table.show());
    QSignalSpy cancelled(&table.view, &Qt2DDisplay::waitingMovesCancelled);
    table.drag("d7", "d5");
    table.drag("g8", "f6");
    // Two moves wait, each marked by its start and its target.
    QCOMPARE(table.marks(Qt2DMarks::Waiting).size(), 4);

    // A right-click on a piece shows its hints and cancels nothing.
    table.click("b1", Qt::RightButton);
    QCOMPARE(table.marks(Qt2DMarks::Waiting).size(), 4);
    QCOMPARE(cancelled.size(), 0);

    if (how == "escape")
        QTest::keyClick(table.view.viewport(), Qt::Key_Escape);
    else
        table.click("e4", Qt::RightButton);
    QVERIFY(table.marks(Qt2DMarks::Waiting).isEmpty());
    // One signal stands for all the waiting moves together, though two were dropped.
    QCOMPARE(cancelled.size(), 1);

    // The game's later moves no longer touch the marks.
    table.play("e2e4");
    QTRY_VERIFY(table.marks(Qt2DMarks::LastMove).contains("e4 played"));
    QVERIFY(table.marks(Qt2DMarks::Waiting).isEmpty());
}

void TestBoardView::nothingMovesAfterTheEnd_data()
{
    QTest::addColumn<bool>("isLoaded");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("isClicked");
    // White is mated and would be to move: a legal-looking move, a rook
    // through its own pawns, a black move, by drag and by clicks.
    QTest::newRow("mated on the board: a pawn step") << false << "a2" << "a3" << false;
    QTest::newRow("mated on the board: a rook through its pawns") << false << "a1" << "a4" << false;
    QTest::newRow("mated on the board: the winner's piece") << false << "b8" << "c6" << false;
    QTest::newRow("mated on the board: by clicks") << false << "a2" << "a3" << true;
    QTest::newRow("loaded after the end: a pawn step") << true << "a2" << "a3" << false;
    QTest::newRow("loaded after the end: by clicks") << true << "b2" << "b3" << true;
}

void TestBoardView::nothingMovesAfterTheEnd()
{
    QFETCH(bool, isLoaded);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, isClicked);

    Table table(isLoaded ? foolsMateFen : startFen);
    QVERIFY(table.show());
    if (isLoaded) {
        // The constructor works out the side to move and check but no winner or end, so a finished
        // game has to be written into a copy of its state.
        GameState over = table.state;
        over.m_winner = Black;
        over.m_end = GameEnd::Checkmate;
        table.view.setPosition(table.board, over, parseMove("d8h4", Black));
    } else {
        // Fool's mate, played through the rules, so that the end comes from getState and reaches
        // the view with the last report.
        for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"})
            table.play(move);
        QTRY_VERIFY(table.view.getState().isOver());
    }
    QTRY_VERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);

    if (isClicked) {
        table.click(qPrintable(from));
        table.click(qPrintable(to));
        // Already the first click must choose nothing. A piece left chosen would suggest that it
        // can still move.
        QVERIFY(table.marks(Qt2DMarks::Selection).isEmpty());
    } else {
        table.drag(qPrintable(from), qPrintable(to));
    }
    QCOMPARE(played.size(), 0);
    QVERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
    QVERIFY(table.marks(Qt2DMarks::Waiting).isEmpty());
}

void TestBoardView::lastMoveAndCheckAreMarked()
{
    Table table;
    QVERIFY(table.show());
    QVERIFY(table.marks(Qt2DMarks::LastMove).isEmpty());
    table.play("e2e4");
    // The waiting comparison lets the report arrive; the squares of the move are listed in sorted
    // order, start and target alike.
    QTRY_COMPARE(table.marks(Qt2DMarks::LastMove), (QStringList{"e2 played", "e4 played"}));
    QVERIFY(table.marks(Qt2DMarks::Check).isEmpty());
    table.play("f7f6");
    table.play("d1h5");
    QTRY_COMPARE(table.marks(Qt2DMarks::LastMove), (QStringList{"d1 played", "h5 played"}));
    // With the f pawn gone from f7, the queen on h5 looks along the diagonal to e8. The king's
    // square is marked, not the queen's, and g7g6 closes the line again.
    QCOMPARE(table.marks(Qt2DMarks::Check), QStringList{"e8 check"});
    QVERIFY(table.view.getState().m_isCheck);
    table.play("g7g6");
    QTRY_VERIFY(table.marks(Qt2DMarks::Check).isEmpty());
}

void TestBoardView::aChosenPieceThatIsTakenIsChosenNoMore()
{
    Table table("rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
    // Black's pawn is chosen for a later move, then White takes it.
    table.click("d5");
    QCOMPARE(table.marks(Qt2DMarks::Selection), QStringList{"d5 chosen"});
    // The chosen pawn is taken on its own square, so d5 is occupied afterwards by a white pawn.
    // The choice must not pass to that piece.
    table.play("e4d5");
    QTRY_VERIFY(table.marks(Qt2DMarks::Selection).isEmpty());
    // A click on d4 now plays nothing for the pawn that is gone.
    table.click("d4");
    // d5d4 would have been the pawn's move. Had the choice outlived the pawn, this click would
    // have sent it.
    QCOMPARE(played.size(), 0);
}

void TestBoardView::acceptedMove_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("isDragged");
    QTest::addColumn<QString>("fading");     // the square of a piece taken, if any
    QTest::addColumn<QString>("alsoSliding"); // the square of a rook that castles along, if any

    const char* afterE4D5 = "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2";
    QTest::newRow("engine pawn double step")
        << "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1" << "e7e5" << false << "" << "";
    QTest::newRow("engine capture") << afterE4D5 << "e4d5" << false << "d5" << "";
    QTest::newRow("engine castling") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1" << "e1g1" << false << "" << "h1";
    QTest::newRow("engine castling long") << "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1" << "e8c8" << false << "" << "a8";
    // The piece that fades is on d5, not on the target d6. In the rows with a person's move the
    // column stays empty, since that test branch ends before any fading is looked at.
    QTest::newRow("engine en passant") << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1" << "e5d6" << false << "d5" << "";
    QTest::newRow("engine promotion") << "4k3/P7/8/8/8/8/8/4K3 w - - 0 1" << "a7a8q" << false << "" << "";
    QTest::newRow("person's move") << startFen << "e2e4" << true << "" << "";
    QTest::newRow("person's capture") << afterE4D5 << "e4d5" << true << "" << "";
    QTest::newRow("person's en passant") << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1" << "e5d6" << true << "" << "";
    QTest::newRow("person's castling") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1" << "e1c1" << true << "" << "";
}

void TestBoardView::acceptedMove()
{
    QFETCH(QString, fen);
    QFETCH(QString, move);
    QFETCH(bool, isDragged);
    QFETCH(QString, fading);
    QFETCH(QString, alsoSliding);

    Table table(qPrintable(fen));
    // The slow slide gives time to look at the board while the piece is on its way; Table's quick
    // one would be over too soon.
    table.setSlide(Qt2DBoardStyle::slowSlide);
    QVERIFY(table.show());
    const Coords2D from = square(move.left(2));
    const Coords2D to = square(move.mid(2, 2));
    Qt2DPiece* pMover = table.view.getPieceOn(from);
    QVERIFY(pMover);
    const int color = pMover->getColor();
    if (!isDragged)
        table.view.setPlayable(color, false);

    QElapsedTimer clock;
    // A person has already put the piece on its square, so the answer must not slide it again. One
    // round of events has to be enough to bring the whole board in order, with the taken piece
    // gone and the castling rook moved.
    if (isDragged) {
        QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
        table.drag(from, table.pointOf(to));
        QCOMPARE(played.size(), 1);
        table.play(qvariant_cast<CMove>(played.at(0).at(0)));
        // Placed, not slid: right after the answer the board is in order.
        QCoreApplication::processEvents();
        QVERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
        return;
    }

    const QPointF start = pMover->pos();
    // Where the mover will come to rest, worked out for squares of 75 x 50 as set up. For e7e5 the
    // target is column 4, row 4, so its rectangle starts at 300, 200.
    const QPointF end = pMover->getPositionIn(QRectF(to.x * 75, to.y * 50, 75, 50));
    Qt2DPiece* pTaken = fading.isEmpty() ? nullptr : table.view.getPieceOn(square(fading));
    QVERIFY(fading.isEmpty() || pTaken);
    Qt2DPiece* pRook = alsoSliding.isEmpty() ? nullptr : table.view.getPieceOn(square(alsoSliding));
    QVERIFY(alsoSliding.isEmpty() || pRook);
    const QPointF rookStart = pRook ? pRook->pos() : QPointF();

    // Started before the move is reported, so the time measured cannot be shorter than the time
    // the slide has had.
    clock.start();
    table.play(parseMove(move.toStdString(), color));
    // Halfway through, the piece is on its way, the one taken is fading, the rook moves along.
    QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > 700, 1000);
    // While it slides, the piece is still filed under its start square.
    QCOMPARE(table.view.getPieceOn(from), pMover);
    const QLineF path(start, end);
    // More than a quarter of the way done and more than an eighth still to go. The bounds are wide
    // because the time of the look varies with the load of the machine.
    QVERIFY2(QLineF(start, pMover->pos()).length() > path.length() / 4
                 && QLineF(pMover->pos(), end).length() > path.length() / 8,
             "the piece slides");
    if (pTaken)
        QVERIFY(pTaken->opacity() > 0.0 && pTaken->opacity() < 0.9);
    if (pRook)
        QVERIFY(pRook->pos() != rookStart);

    QTRY_VERIFY2_WITH_TIMEOUT(table.mismatch().isEmpty(), qPrintable(table.mismatch()), 5000);
}

void TestBoardView::aNewMoveFinishesTheRunningSlide()
{
    Table table;
    table.setSlide(Qt2DBoardStyle::slowSlide);
    QVERIFY(table.show());
    // With nobody playing either side, the moves count as an engine's, and those are slid.
    table.view.setPlayable(White, false);
    table.view.setPlayable(Black, false);
    Qt2DPiece* pKnight = table.view.getPieceOn(square("g1"));

    table.play("g1f3");
    // The slide has to be under way before the reply is sent, or there would be nothing to finish.
    QTRY_VERIFY(pKnight->pos() != pKnight->getHomePosition());

    // The reply comes while the knight is still on its way: the knight is
    // at once where it belongs, and only the reply slides.
    table.play("e7e5");
    QTRY_VERIFY(table.view.getPieceOn(square("f3")));
    // The item is asked for again by its new square and not reached through pKnight, since drawing
    // the new position may have put another item there.
    const Qt2DPiece* pPlaced = table.view.getPieceOn(square("f3"));
    QCOMPARE(pPlaced->pos(), pPlaced->getHomePosition());
    QCOMPARE(pPlaced->opacity(), 1.0);
    Qt2DPiece* pPawn = table.view.getPieceOn(square("e7"));
    QVERIFY2(pPawn, "the pawn slides from its square");
    QTRY_VERIFY(pPawn->pos() != pPawn->getHomePosition());
    // Counts the pieces away from their home. Just one may be, the pawn of the reply; a second
    // would mean that the knight's slide was not ended.
    int moving = 0;
    for (const Qt2DPiece* pPiece : pieceItems(table.view.scene()))
        moving += pPiece->pos() != pPiece->getHomePosition();
    QCOMPARE(moving, 1);
    QTRY_VERIFY2_WITH_TIMEOUT(table.mismatch().isEmpty(), qPrintable(table.mismatch()), 5000);
}

void TestBoardView::setUpPositionIsDrawn()
{
    Table table("");
    QVERIFY(table.show());
    QVERIFY(pieceItems(table.view.scene()).isEmpty());
    QSignalSpy states(&table.view, &Qt2DDisplay::stateChanged);

    // A position set up on the game thread is reported with an empty move. There is no piece to
    // slide, so the view has to draw the board from scratch.
    std::thread game([&table] {
        table.rules.initBoard(table.board);
        table.view.notifyPosition(CMove(), table.board, GameState());
    });
    game.join();
    QTRY_COMPARE_WITH_TIMEOUT(pieceItems(table.view.scene()).size(), 32, 2000);
    QVERIFY(table.mismatch().isEmpty());
    QCOMPARE(states.size(), 1);
    // A GameState made without arguments has White to move, and it reaches the signal's listener
    // unchanged.
    QCOMPARE(qvariant_cast<GameState>(states.at(0).at(0)).m_sideToMove, int(White));
}

void TestBoardView::keepsUpWithAFastGameThread()
{
    // En passant, captures and both castlings, played as fast as the game thread can.
    const QStringList moves{"e2e4", "c7c5", "e4e5", "d7d5", "e5d6", "e7d6", "g1f3", "g8f6",
                            "f1e2", "f8e7", "e1g1", "e8g8", "d2d4", "c5d4", "f3d4", "b8c6"};
    Table table;
    QVERIFY(table.show());
    // Written by the game thread and read by this one while it runs, hence atomic.
    std::atomic<bool> isOver{false};
    std::atomic<int> refused{0};
    // The thread plays on its own board, history and rules. The table's board is the one the view
    // was given, and it must not change under a redraw on this thread.
    ChessBoard board = table.board;
    History history;
    ChessRules rules;
    std::thread game([&] {
        for (int i = 0; i < moves.size(); ++i) {
            // The remainder serves as the colour: White moves at even indexes and Black at odd
            // ones, with White as 0 and Black as 1.
            CMove move = parseMove(moves[i].toStdString(), i % 2);
            const bool isAccepted = rules.isValidMove(board, move);
            if (isAccepted) {
                board.applyMove(move);
                history.add(move);
            }
            refused += isAccepted ? 0 : 1;
            move.m_isValid = isAccepted;
            table.view.notifyPosition(move, board, rules.getState(board, history, i % 2));
        }
        isOver = true;
    });
    // Meanwhile the person asks for hints and the view redraws.
    while (!isOver) {
        // Lets the reports in between the redraws. No check is made before join() below, because a
        // failed one would return while the thread is still running, and destroying a running
        // std::thread ends the program.
        QCoreApplication::processEvents();
        table.view.displayHelper(table.view.getSquareCenter(square("d1")));
        table.view.stopHelper();
        table.view.updateGame();
    }
    game.join();
    QCOMPARE(refused.load(), 0);
    // mismatch() compares with the table's board, so the final position is handed over once the
    // thread has ended.
    table.board = board;
    QTRY_VERIFY2_WITH_TIMEOUT(table.mismatch().isEmpty(), qPrintable(table.mismatch()), 5000);
    QCOMPARE(table.view.getPieceOn(square("g1"))->getType(), int(King));
    QCOMPARE(table.view.getPieceOn(square("f8"))->getType(), int(Rook));
    // The black pawn on d5 was taken in passing by e5d6, so its square must be empty although no
    // piece ever landed there.
    QVERIFY(!table.view.getPieceOn(square("d5")));
}

void TestBoardView::redrawWaitsForThePieceInHand()
{
    Table table;
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
    // A QPointer turns null when the item is deleted, so the check below can tell a removed piece
    // instead of reading freed memory.
    QPointer<Qt2DPiece> pHeld = table.view.getPieceOn(square("g1"));
    const QPoint start = table.pointOf("g1");
    const QPoint target = table.pointOf("f3");
    QTest::mousePress(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // Stops halfway with the button still down, which leaves the knight in hand, away from its
    // home.
    QTest::mouseMove(table.view.viewport(), (start + target) / 2);
    const QPointF carried = pHeld->pos();
    QVERIFY(carried != pHeld->getHomePosition());

    // A black move arrives while the knight is in the person's hand.
    table.play(CMove(Black, square("e7"), square("e5")));
    // Two reasons to redraw now wait: the black move reported and this direct request. Neither may
    // touch the knight being carried.
    table.view.updateGame();
    QCoreApplication::processEvents();
    QVERIFY2(pHeld, "the piece in the person's hand is not taken away");
    QCOMPARE(pHeld->pos(), carried);

    QTest::mouseMove(table.view.viewport(), target);
    QTest::mouseRelease(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, target);
    // The drop still counts as a move. The delayed drawing comes after it and shows the black pawn
    // on e5.
    QCOMPARE(played.size(), 1);
    // The redraw comes once the piece is let go, and shows the board as it is.
    QTRY_VERIFY(table.view.getPieceOn(square("e5")));
    QVERIFY(!table.view.getPieceOn(square("e7")));
}

void TestBoardView::resize_data()
{
    QTest::addColumn<BoardOrientation>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("squareWidth");
    QTest::addColumn<int>("squareHeight");

    // As set up, width and height are divided by 8 separately: 800 / 8 is 100 and 640 / 8 is 80.
    QTest::newRow("as set up, 800 x 640") << BoardOrientation::AsSetUp << QSize(800, 640) << 100 << 80;
    // Whole-number division: 803 / 8 gives 100 and 405 / 8 gives 50, leaving 3 and 5 pixels over.
    // In the next row 7 / 8 gives 0, a width the view has to bear.
    QTest::newRow("as set up, remainder left uncovered") << BoardOrientation::AsSetUp << QSize(803, 405) << 100 << 50;
    QTest::newRow("as set up, narrower than the board has columns")
        << BoardOrientation::AsSetUp << QSize(7, 300) << 0 << 37;
    // The shorter side decides: eight squares of 72 take 576 of the 640 pixels, and the rest is
    // left for the frame. In the tall row the width does, 360 of 400.
    QTest::newRow("White at the bottom, 800 x 640") << BoardOrientation::WhiteAtBottom << QSize(800, 640) << 72 << 72;
    QTest::newRow("Black at the bottom, tall") << BoardOrientation::BlackAtBottom << QSize(400, 900) << 45 << 45;
}

void TestBoardView::resize()
{
    QFETCH(BoardOrientation, orientation);
    QFETCH(QSize, size);
    QFETCH(int, squareWidth);
    QFETCH(int, squareHeight);

    Table table(startFen, orientation);
    QVERIFY(table.show());
    // A move is played first, so that there are last-move marks whose size can be checked after
    // the resize.
    table.play("e2e4");
    QTRY_VERIFY(table.view.getPieceOn(square("e4")));

    table.view.resize(size);
    QTRY_COMPARE(table.view.getSquareWidth(), squareWidth);
    QCOMPARE(table.view.getSquareHeight(), squareHeight);
    QTRY_VERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
    // The marks follow the squares.
    for (QGraphicsItem* pItem : table.view.scene()->items(table.view.getSquareCenter(square("e4"))))
        if (pItem->data(0).isValid() && pItem->data(0).toInt() == Qt2DMarks::Played)
            QCOMPARE(static_cast<QGraphicsRectItem*>(pItem)->rect().size(), QSizeF(squareWidth, squareHeight));
    // The scene covers whole squares and nothing of the remainder: for a view of 803 x 405 it is
    // 800 x 400.
    if (orientation == BoardOrientation::AsSetUp)
        QCOMPARE(table.view.scene()->sceneRect(), QRectF(0, 0, 8 * squareWidth, 8 * squareHeight));
}

void TestBoardView::paintsTheBoard()
{
    Table table;
    QVERIFY(table.show());
    const QImage start = table.view.grab().toImage();
    // Square corners, where no piece or coordinate covers them.
    QCOMPARE(start.pixelColor(72, 3), QColor(255, 206, 158));
    // The upper right corner of b1, column 1 and row 0, a dark square. The pixel after it is in
    // h8, where 7 + 7 is even and the square light.
    QCOMPARE(start.pixelColor(75 + 72, 3), QColor(209, 139, 71));
    QCOMPARE(start.pixelColor(7 * 75 + 2, 7 * 50 + 2), QColor(255, 206, 158));
    // The e2 pawn's image is drawn in the middle of its square: not the square's colour.
    QVERIFY(start.pixelColor(4 * 75 + 37, 50 + 40) != QColor(209, 139, 71));

    // The button stays down while the picture is taken, since the hints disappear when it is
    // released. The knight on b1 has a3 and c3 as targets.
    QTest::mousePress(table.view.viewport(), Qt::RightButton, Qt::NoModifier, table.pointOf("b1"));
    const QImage hints = table.view.grab().toImage();
    // a3, a light square, is seen through the half-transparent green; d3, a dark one, stays bare.
    const QColor a3 = hints.pixelColor(70, 2 * 50 + 2);
    // Mixes the hint's colour at opacity 128 of 255 with the square beneath. For red, (149 * 128 +
    // 255 * 127) / 255 is 201; the allowance of 2 covers differences in rounding.
    const auto blend = [](int hint, int base) { return (hint * 128 + base * 127) / 255; };
    QVERIFY2(qAbs(a3.red() - blend(149, 255)) <= 2 && qAbs(a3.green() - blend(200, 206)) <= 2
                 && qAbs(a3.blue() - blend(112, 158)) <= 2,
             qPrintable(a3.name()));
    // d3 is no target of this knight, so its corner must show the plain dark colour. That proves
    // the green is limited to the marked squares.
    QCOMPARE(hints.pixelColor(3 * 75 + 70, 2 * 50 + 2), QColor(209, 139, 71));
    QTest::mouseRelease(table.view.viewport(), Qt::RightButton, Qt::NoModifier, table.pointOf("b1"));
}

REGISTER_QT_TEST(tst_boardview, TestBoardView)
#include "tst_boardview.moc"

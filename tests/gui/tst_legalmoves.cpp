// The legal moves of the piece a person takes in hand, in the real window:
// a dot on each empty target and a ring on each capture, drawn on their
// squares in every orientation and plain to see on light squares, dark ones
// and the last move's; gone once the piece is played or put down, while the
// right button keeps its own hints.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Renderers/Qt2DMarks.h"

#include <QGraphicsItem>
#include <QImage>
#include <QTest>

#include <cmath>

namespace {

const QList<BoardOrientation> legalMoveOrientations{BoardOrientation::AsSetUp, BoardOrientation::WhiteAtBottom,
                                                    BoardOrientation::BlackAtBottom};

const char* orientationName(BoardOrientation orientation)
{
    switch (orientation) {
    case BoardOrientation::AsSetUp: return "as set up";
    case BoardOrientation::WhiteAtBottom: return "White at the bottom";
    case BoardOrientation::BlackAtBottom: return "Black at the bottom";
    }
    return "?";
}

QString markName(int kind)
{
    return kind == Qt2DMarks::LegalTarget ? QStringLiteral("dot")
         : kind == Qt2DMarks::LegalCapture ? QStringLiteral("ring")
                                           : QStringLiteral("?");
}

// The legal moves as the view holds them, "e4 dot", sorted.
QStringList legalMarks(const Qt2DDisplay* pView)
{
    QStringList marks;
    for (const Qt2DMarks::Mark& mark : pView->getMarks().get(Qt2DMarks::LegalMoves))
        marks.append(board::nameOf(mark.m_square) + QLatin1Char(' ') + markName(mark.m_kind));
    marks.sort();
    return marks;
}

// The legal moves as the scene draws them: each item of a dot or a ring,
// named by the square it is centred on, sorted.
QStringList drawnLegalMarks(const Qt2DDisplay* pView)
{
    QStringList drawn;
    for (const QGraphicsItem* pItem : pView->scene()->items()) {
        const int kind = pItem->data(0).toInt();
        if (!pItem->data(0).isValid() || (kind != Qt2DMarks::LegalTarget && kind != Qt2DMarks::LegalCapture))
            continue;
        QString at = QStringLiteral("off the squares");
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (QLineF(pItem->sceneBoundingRect().center(), pView->getSquareCenter(Coords2D(x, y))).length() < 1)
                    at = board::nameOf(Coords2D(x, y));
        drawn.append(at + QLatin1Char(' ') + markName(kind));
    }
    drawn.sort();
    return drawn;
}

double distance(const QColor& first, const QColor& second)
{
    return std::hypot(first.red() - second.red(), first.green() - second.green(), first.blue() - second.blue());
}

// Far enough apart to be told at a glance.
constexpr double plainDistance = 100;

void clickSquare(Qt2DDisplay* pView, const char* square)
{
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, board::viewportPoint(pView, square));
}

}

class LegalMovesTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void pickedPieceShowsItsMoves_data();
    void pickedPieceShowsItsMoves();
    void movesGoWhenThePieceIsPlayedOrPutDown_data();
    void movesGoWhenThePieceIsPlayedOrPutDown();
    void movesStandApartFromTheSquaresAndTheLastMove();
    void rightButtonKeepsItsHints();
    void movesCanBeTurnedOff();
    void refusalIsForgottenWithTheNextPick();

private:
    // A game between people after these moves, the board in that orientation.
    Qt2DDisplay* startAfter(const QList<PlayedMove>& moves,
                            BoardOrientation orientation = BoardOrientation::WhiteAtBottom);
};

Qt2DDisplay* LegalMovesTest::startAfter(const QList<PlayedMove>& moves, BoardOrientation orientation)
{
    Qt2DDisplay* view = startGame();
    if (!view)
        return nullptr;
    for (const PlayedMove& move : moves)
        if (!play(move))
            return nullptr;
    view->setOrientation(orientation);
    return view;
}

void LegalMovesTest::pickedPieceShowsItsMoves_data()
{
    QTest::addColumn<QList<PlayedMove>>("moves");
    QTest::addColumn<QString>("picked");
    // Lifted by a press and a move of the mouse, else clicked.
    QTest::addColumn<bool>("isLifted");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<BoardOrientation>("orientation");

    const QList<PlayedMove> none;
    const QList<PlayedMove> centre{{"e2", "e4", White, Pawn}, {"d7", "d5", Black, Pawn}};
    const QList<PlayedMove> passing{{"e2", "e4", White, Pawn},
                                    {"a7", "a6", Black, Pawn},
                                    {"e4", "e5", White, Pawn},
                                    {"d7", "d5", Black, Pawn}};
    for (BoardOrientation orientation : legalMoveOrientations) {
        const char* const view = orientationName(orientation);
        QTest::addRow("%s: knight clicked at the start", view)
            << none << "g1" << false << QStringList{"f3 dot", "h3 dot"} << orientation;
        QTest::addRow("%s: pawn lifted at the start", view)
            << none << "e2" << true << QStringList{"e3 dot", "e4 dot"} << orientation;
        QTest::addRow("%s: pawn that may take", view)
            << centre << "e4" << false << QStringList{"d5 ring", "e5 dot"} << orientation;
        QTest::addRow("%s: queen lifted, along its diagonal", view)
            << centre << "d1" << true << QStringList{"e2 dot", "f3 dot", "g4 dot", "h5 dot"} << orientation;
        QTest::addRow("%s: en passant, a ring where no piece stands", view)
            << passing << "e5" << true << QStringList{"d6 ring", "e6 dot"} << orientation;
        QTest::addRow("%s: the side not to move, for a later turn", view)
            << centre << "b8" << false << QStringList{"a6 dot", "c6 dot", "d7 dot"} << orientation;
    }
}

void LegalMovesTest::pickedPieceShowsItsMoves()
{
    QFETCH(QList<PlayedMove>, moves);
    QFETCH(QString, picked);
    QFETCH(bool, isLifted);
    QFETCH(QStringList, shown);
    QFETCH(BoardOrientation, orientation);
    Qt2DDisplay* view = startAfter(moves, orientation);
    QVERIFY(view);
    QVERIFY(legalMarks(view).isEmpty());

    const QPoint at = board::viewportPoint(view, picked);
    if (isLifted) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(view->viewport(), at + QPoint(view->getSquareWidth() / 3, view->getSquareHeight() / 3));
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QCOMPARE(legalMarks(view), shown);
    QCOMPARE(drawnLegalMarks(view), shown);
    if (isLifted)
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void LegalMovesTest::movesGoWhenThePieceIsPlayedOrPutDown_data()
{
    QTest::addColumn<QStringList>("clicks");
    // A drag that ends the picking, when there is one.
    QTest::addColumn<QString>("dragFrom");
    QTest::addColumn<QString>("dragTo");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("clicked, then its target") << QStringList{"g1", "f3"} << "" << "" << QStringList();
    QTest::newRow("clicked twice: put down") << QStringList{"g1", "g1"} << "" << "" << QStringList();
    QTest::newRow("dragged to its target") << QStringList() << "g1" << "f3" << QStringList();
    QTest::newRow("clicked, then dragged to a target") << QStringList{"g1"} << "g1" << "h3" << QStringList();
    QTest::newRow("another piece of the side is picked instead")
        << QStringList{"g1", "b1"} << "" << "" << QStringList{"a3 dot", "c3 dot"};
    QTest::newRow("clicked, then a square it cannot reach")
        << QStringList{"g1", "g4"} << "" << "" << QStringList();
}

void LegalMovesTest::movesGoWhenThePieceIsPlayedOrPutDown()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, dragFrom);
    QFETCH(QString, dragTo);
    QFETCH(QStringList, left);
    Qt2DDisplay* view = startAfter({});
    QVERIFY(view);
    for (const QString& square : clicks)
        clickSquare(view, qPrintable(square));
    if (!dragFrom.isEmpty())
        board::drag(view, dragFrom, dragTo);
    QCOMPARE(legalMarks(view), left);
    QCOMPARE(drawnLegalMarks(view), left);
}

void LegalMovesTest::movesStandApartFromTheSquaresAndTheLastMove()
{
    // After 1. d4 e5 the d4 pawn may go to d5, a light square, or take on
    // e5, a square of the last move; the h2 pawn may go to h3, a light
    // square, or h4, a dark one.
    Qt2DDisplay* view = startAfter({{"d2", "d4", White, Pawn}, {"e7", "e5", Black, Pawn}});
    QVERIFY(view);
    const auto pixelAt = [view](const QImage& image, const char* square, QPointF offset = QPointF()) {
        return image.pixelColor(view->mapFromScene(view->getSquareCenter(board::square(square)) + offset));
    };
    const QImage before = view->grab().toImage();
    clickSquare(view, "d4");
    QCOMPARE(legalMarks(view), (QStringList{"d5 dot", "e5 ring"}));
    const QImage centrePawn = view->grab().toImage();
    clickSquare(view, "h2");
    QCOMPARE(legalMarks(view), (QStringList{"h3 dot", "h4 dot"}));
    const QImage edgePawn = view->grab().toImage();

    const QColor light = pixelAt(before, "h3");
    const QColor dark = pixelAt(before, "h4");
    QVERIFY2(distance(dark, light) > 50, qPrintable(dark.name() + " " + light.name()));
    // The last move's colour, on e7, which the pawn left.
    const QColor lastMove = pixelAt(before, "e7");
    QVERIFY2(distance(lastMove, dark) > 20 && distance(lastMove, light) > 20, qPrintable(lastMove.name()));

    const struct
    {
        const QImage& image;
        const char* square;
    } dots[] = {{centrePawn, "d5"}, {edgePawn, "h3"}, {edgePawn, "h4"}};
    for (const auto& dot : dots) {
        const QColor drawn = pixelAt(dot.image, dot.square);
        QVERIFY2(distance(drawn, pixelAt(before, dot.square)) > plainDistance, dot.square);
        QVERIFY2(distance(drawn, lastMove) > plainDistance, dot.square);
    }
    // The ring round the pawn on e5 lies just inside its square's edge.
    bool isRingSeen = false;
    for (qreal inset = 1; inset < view->getSquareWidth() / 6.0; ++inset) {
        const QColor ring = pixelAt(centrePawn, "e5", QPointF(0, -(view->getSquareWidth() / 2.0 - inset)));
        isRingSeen = isRingSeen || distance(ring, lastMove) > plainDistance;
    }
    QVERIFY2(isRingSeen, "the ring stands apart from the last move's colour");
}

void LegalMovesTest::rightButtonKeepsItsHints()
{
    Qt2DDisplay* view = startAfter({{"e2", "e4", White, Pawn}, {"d7", "d5", Black, Pawn}});
    QVERIFY(view);
    QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, board::viewportPoint(view, "e4"));
    QStringList hints;
    for (const Qt2DMarks::Mark& mark : view->getMarks().get(Qt2DMarks::Hints))
        hints.append(board::nameOf(mark.m_square));
    hints.sort();
    // The d5 pawn may be taken, and would take the e4 pawn in turn.
    QCOMPARE(hints, (QStringList{"d5", "e5"}));
    QVERIFY(legalMarks(view).isEmpty());
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, board::viewportPoint(view, "e4"));
    QVERIFY(view->getMarks().get(Qt2DMarks::Hints).isEmpty());
}

void LegalMovesTest::movesCanBeTurnedOff()
{
    Qt2DDisplay* view = startAfter({});
    QVERIFY(view);
    clickSquare(view, "g1");
    QCOMPARE(legalMarks(view), (QStringList{"f3 dot", "h3 dot"}));
    view->setShowsLegalMoves(false);
    QVERIFY(legalMarks(view).isEmpty());
    QVERIFY(drawnLegalMarks(view).isEmpty());
    clickSquare(view, "b1");
    QVERIFY(legalMarks(view).isEmpty());
    view->setShowsLegalMoves(true);
    QCOMPARE(legalMarks(view), (QStringList{"a3 dot", "c3 dot"}));
}

void LegalMovesTest::refusalIsForgottenWithTheNextPick()
{
    Qt2DDisplay* view = startAfter(
        {{"e2", "e4", White, Pawn}, {"d7", "d5", Black, Pawn}, {"f1", "b5", White, Bishop}});
    QVERIFY(view);
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Check: Black to move"));
    board::drag(view, "a7", "a6");
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Refused: the king would be in check"));
    QTRY_VERIFY(board::hasPiece(view, "a7", Black, Pawn));

    // Only c6 answers the check.
    clickSquare(view, "c7");
    QCOMPARE(statusText(*m_window), QStringLiteral("Check: Black to move"));
    QCOMPARE(legalMarks(view), QStringList{"c6 dot"});
    QVERIFY(play({"c7", "c6", Black, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("White to move"));
}

REGISTER_QT_TEST(tst_legalmoves, LegalMovesTest)
#include "tst_legalmoves.moc"

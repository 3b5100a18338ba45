// The board view driven as a person drives it: mouse events on the viewport,
// moves reported by a game thread, the promotion dialog answered on screen.

#include "Game/Boards/ChessBoard.h"
#include "Game/Fen.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"
#include "Renderers/Qt2DDisplay.h"
#include "Renderers/Qt2DPiece.h"
#include "UI/PromotionDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace
{
const char* const startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

Coords2D square(const QString& name)
{
    return Coords2D(name.at(0).toLatin1() - 'a', name.at(1).toLatin1() - '1');
}

QString nameOf(const Coords2D& square)
{
    return QString("%1%2").arg(QChar('a' + square.x)).arg(square.y + 1);
}

QList<Qt2DPiece*> pieceItems(const QGraphicsScene* pScene)
{
    QList<Qt2DPiece*> pieces;
    for (QGraphicsItem* pItem : pScene->items())
        if (auto* pPiece = dynamic_cast<Qt2DPiece*>(pItem))
            pieces.append(pPiece);
    return pieces;
}

// The rectangles of the right-button hints: every rectangle that lets the board show through.
QList<QGraphicsRectItem*> hintRects(const QGraphicsScene* pScene)
{
    QList<QGraphicsRectItem*> hints;
    for (QGraphicsItem* pItem : pScene->items())
        if (auto* pRect = qgraphicsitem_cast<QGraphicsRectItem*>(pItem))
            if (pRect->brush().color().alpha() < 255)
                hints.append(pRect);
    return hints;
}

QString colorName(const QColor& color)
{
    if (color == QColor(149, 200, 112, 128))
        return "target";
    if (color == QColor(134, 113, 200, 128))
        return "capture";
    if (color == QColor(255, 89, 95, 128))
        return "attacker";
    return "unexpected " + color.name(QColor::HexArgb);
}

// Where a 45 x 45 image stands when it is scaled into its square and centred there.
QPointF homeOf(const Coords2D& square, int width, int height)
{
    const qreal scale = std::min(static_cast<float>(width / 45.0), static_cast<float>(height / 45.0));
    return QPointF(square.x * width + (width - scale * 45) / 2, square.y * height + (height - scale * 45) / 2);
}

// A chess position, its rules, the game's lock and the view on them; both
// sides are played by people unless a test says otherwise.
class Table
{
public:
    // An empty text leaves the board empty.
    explicit Table(const char* fen = startFen)
    {
        FenPosition position;
        std::string error;
        if (*fen && !readFen(fen, position, error))
            qFatal("bad position in the test: %s", error.c_str());
        board = position.m_board;
        view.setSideToMove(position.m_sideToMove);
        view.setBoard(&board);
        view.setRules(&rules);
        view.setMutex(&mutex);
        view.setPlayable(White, true);
        view.setPlayable(Black, true);
    }

    bool show()
    {
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    QPoint pointOf(const Coords2D& square) const { return view.mapFromScene(view.getSquareCenter(square)); }

    void drag(const Coords2D& from, const QPoint& to)
    {
        const QPoint start = pointOf(from);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(view.viewport(), (start + to) / 2);
        QTest::mouseMove(view.viewport(), to);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, to);
    }

    void drag(const Coords2D& from, const Coords2D& to) { drag(from, pointOf(to)); }

    // What the game loop does with a move on its own thread: judges it,
    // applies it under the lock and reports it to the view.
    void playOnGameThread(CMove move)
    {
        std::thread game([this, &move] {
            const bool isAccepted = move.m_isValid && rules.isValidMove(board, move);
            if (isAccepted) {
                const std::lock_guard<std::mutex> lock(mutex);
                rules.countMove(board, move);
                board.applyMove(move);
            } else {
                move.m_isValid = false;
            }
            view.notify(move);
        });
        game.join();
    }

    // Empty when every piece of the board, and nothing else, is drawn in place.
    QString mismatch()
    {
        const std::lock_guard<std::mutex> lock(mutex);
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
                if (pItem->pos() != homeOf(here, view.getSquareWidth(), view.getSquareHeight()))
                    return "the piece of " + nameOf(here) + " is not in place";
                if (pItem->opacity() != 1.0)
                    return "the piece of " + nameOf(here) + " is faded";
            }
        }
        const int itemCount = pieceItems(view.scene()).size();
        if (itemCount != pieceCount)
            return QString("%1 items for %2 pieces").arg(itemCount).arg(pieceCount);
        return QString();
    }

    ChessBoard board;
    ChessRules rules;
    std::mutex mutex;
    Qt2DDisplay view;
};

// Answers the next promotion dialog on screen with the given piece ('q'
// by pressing "Ok" at once, another by choosing it and closing the window).
class PromotionAnswerer
{
public:
    explicit PromotionAnswerer(char answer) : m_answer(answer)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { respond(); });
        m_timer.start();
    }

    int dialogsSeen() const { return m_dialogsSeen; }
    std::function<void()> whileOpen;

private:
    void respond()
    {
        auto* pDialog = qobject_cast<PromotionDialog*>(QApplication::activeModalWidget());
        if (!pDialog)
            return;
        ++m_dialogsSeen;
        if (whileOpen)
            whileOpen();
        const QMap<char, const char*> buttons{
            {'b', "bishopButton"}, {'n', "knightButton"}, {'r', "rookButton"}, {'q', "queenButton"}};
        if (m_answer == 'q') {
            QTest::mouseClick(pDialog->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        } else {
            QTest::mouseClick(pDialog->findChild<QRadioButton*>(buttons.value(m_answer)), Qt::LeftButton);
            pDialog->close();
        }
    }

    char m_answer;
    int m_dialogsSeen = 0;
    QTimer m_timer;
};
}

class TestBoardView : public QObject
{
    Q_OBJECT

private slots:
    void pieceImagesAre45Square();
    void startPositionLayout();
    void imagesAreParsedOncePerFile();
    void drop_data();
    void drop();
    void hints_data();
    void hints();
    void promotion_data();
    void promotion();
    void promotionSurvivesARedrawBehindTheDialog();
    void refusedMovePutsThePieceBack();
    void refusalOfAnotherMoveLeavesTheBoardAlone();
    void acceptedMove_data();
    void acceptedMove();
    void setUpPositionIsDrawn();
    void keepsUpWithAFastGameThread();
    void redrawWaitsForThePieceInHand_data();
    void redrawWaitsForThePieceInHand();
    void resize_data();
    void resize();
    void redrawIsFast();
    void screenshots();
};

void TestBoardView::pieceImagesAre45Square()
{
    for (const char* side : {"w", "b"}) {
        for (const char* kind : {"pawn", "rook", "knight", "bishop", "queen", "king"}) {
            const QString path = QString(":/pieces/%1%2.svg").arg(side, kind);
            QSvgRenderer renderer(path);
            QVERIFY2(renderer.isValid(), qPrintable(path));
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
        if (!pRect)
            continue;
        ++squareCount;
        const int x = static_cast<int>(pRect->rect().x()) / 75;
        const int y = static_cast<int>(pRect->rect().y()) / 50;
        QCOMPARE(pRect->rect(), QRectF(x * 75, y * 50, 75, 50));
        QCOMPARE(pRect->brush().style(), Qt::SolidPattern);
        QCOMPARE(pRect->brush().color(), (x + y) % 2 == 0 ? QColor(255, 206, 158) : QColor(209, 139, 71));
    }
    QCOMPARE(squareCount, 64);

    // White at the top: rows 0 and 1 of the scene.
    const Qt2DPiece* pKing = table.view.getPieceOn(square("e1"));
    QVERIFY(pKing);
    QCOMPARE(pKing->getColor(), int(White));
    // The scale is a single-precision 50/45, so the image overhangs its square by a hair.
    QVERIFY(QLineF(pKing->pos(), QPointF(4 * 75 + 12.5, 0)).length() < 1e-4);
    QCOMPARE(pKing->scale(), qreal(static_cast<float>(50 / 45.0)));
    QCOMPARE(table.view.getPieceOn(square("e8"))->getColor(), int(Black));
    QVERIFY(QLineF(table.view.getPieceOn(square("e8"))->pos(), QPointF(4 * 75 + 12.5, 7 * 50)).length() < 1e-4);
}

void TestBoardView::imagesAreParsedOncePerFile()
{
    Table table;
    std::set<const QSvgRenderer*> renderers;
    for (const Qt2DPiece* pPiece : pieceItems(table.view.scene()))
        renderers.insert(pPiece->renderer());
    QCOMPARE(renderers.size(), std::size_t(12));
    QCOMPARE(table.view.getPieceOn(square("a2"))->renderer(), table.view.getPieceOn(square("h2"))->renderer());
    QVERIFY(table.view.getPieceOn(square("a2"))->renderer() != table.view.getPieceOn(square("a7"))->renderer());

    table.view.updateGame();
    QVERIFY(renderers.count(table.view.getPieceOn(square("a2"))->renderer()));
}

void TestBoardView::drop_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QPointF>("dropAt");       // scene point of the release
    QTest::addColumn<bool>("isPlayable");       // whether a person plays the dragged side
    QTest::addColumn<bool>("isEmitted");
    QTest::addColumn<QString>("emittedEnd");    // empty for a square off the board
    QTest::addColumn<bool>("staysDropped");

    // Squares are 75 x 50; White to move.
    QTest::newRow("side to move") << "e2" << QPointF(337, 175) << true << true << "e4" << true;
    QTest::newRow("side not to move: emitted, put back") << "e7" << QPointF(337, 225) << true << true << "e5" << false;
    QTest::newRow("side nobody plays: put back, nothing emitted")
        << "e2" << QPointF(337, 175) << false << false << "" << false;
    QTest::newRow("released on its own square") << "e2" << QPointF(310, 95) << true << false << "" << false;
    QTest::newRow("off the board on the right: emitted not valid, put back")
        << "h1" << QPointF(640, 25) << true << true << "" << false;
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
    table.view.setPlayable(pPiece->getColor(), isPlayable);
    const QPointF home = pPiece->pos();
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);

    table.drag(square(from), table.view.mapFromScene(dropAt));

    QCOMPARE(played.size(), isEmitted ? 1 : 0);
    if (isEmitted) {
        const CMove move = qvariant_cast<CMove>(played.at(0).at(0));
        QCOMPARE(move.m_color, pPiece->getColor());
        QCOMPARE(nameOf(move.m_start), from);
        QCOMPARE(move.m_isValid, !emittedEnd.isEmpty());
        if (move.m_isValid)
            QCOMPARE(nameOf(move.m_end), emittedEnd);
        QVERIFY(!move.hasProperty("promotion"));
    }
    QCOMPARE(pPiece->pos() != home, staysDropped);
    if (staysDropped)
        QCOMPARE(pPiece->pos(), home + (dropAt - table.view.getSquareCenter(square(from))));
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
    QTest::newRow("pawn that may take en passant")
        << "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1" << "e5" << QStringList{"d6 target", "e6 target"};
    QTest::newRow("king that may castle both ways")
        << "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1" << "e1"
        << QStringList{"c1 target", "d1 target", "d2 target", "e2 target", "f1 target", "f2 target", "g1 target"};
    QTest::newRow("pawn about to promote")
        << "2r4k/1P6/8/8/8/8/8/7K w - - 0 1" << "b7" << QStringList{"b8 target", "c8 capture"};
    QTest::newRow("attacked by a pawn that would promote")
        << "7k/8/8/8/8/8/1p6/2N4K w - - 0 1" << "c1"
        << QStringList{"a2 target", "b3 target", "d3 target", "e2 target", "b2 attacker"};
    QTest::newRow("pinned piece: attackers only")
        << "k7/8/8/8/8/2b5/1N6/K7 w - - 0 1" << "b2" << QStringList{"c3 attacker"};
}

void TestBoardView::hints()
{
    QFETCH(QString, fen);
    QFETCH(QString, picked);
    QFETCH(QStringList, expected);

    Table table(qPrintable(fen));
    QVERIFY(table.show());
    Qt2DPiece* pPiece = table.view.getPieceOn(square(picked));
    const QPointF home = pPiece->pos();
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);

    QTest::mousePress(table.view.viewport(), Qt::RightButton, Qt::NoModifier, table.pointOf(square(picked)));
    QStringList shown;
    for (const QGraphicsRectItem* pRect : hintRects(table.view.scene())) {
        const Coords2D at(static_cast<int>(pRect->rect().x()) / 75, static_cast<int>(pRect->rect().y()) / 50);
        QCOMPARE(pRect->rect(), QRectF(at.x * 75, at.y * 50, 75, 50));
        QCOMPARE(pRect->brush().style(), Qt::SolidPattern);
        shown.append(nameOf(at) + " " + colorName(pRect->brush().color()));
        QVERIFY2(pRect->zValue() > pPiece->zValue(), "hints are drawn over the pieces");
    }
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);

    QTest::mouseRelease(table.view.viewport(), Qt::RightButton, Qt::NoModifier, table.pointOf(square(picked)));
    QVERIFY(hintRects(table.view.scene()).isEmpty());
    QCOMPARE(played.size(), 0);
    QCOMPARE(pPiece->pos(), home);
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
    PromotionAnswerer answerer(answer);

    table.drag(square(from), square(to));

    QCOMPARE(answerer.dialogsSeen(), asks ? 1 : 0);
    QCOMPARE(played.size(), 1);
    const CMove move = qvariant_cast<CMove>(played.at(0).at(0));
    QCOMPARE(nameOf(move.m_end), to);
    QCOMPARE(move.hasProperty("promotion"), asks);
    if (asks)
        QCOMPARE(move.getProperty("promotion"), int(answer));
}

void TestBoardView::promotionSurvivesARedrawBehindTheDialog()
{
    Table table("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
    PromotionAnswerer answerer('q');
    // A move of the other side reported while the person picks a piece.
    answerer.whileOpen = [&table] { table.view.updateGame(); };

    table.drag(square("a7"), square("a8"));

    QCOMPARE(answerer.dialogsSeen(), 1);
    QCOMPARE(played.size(), 1);
    QCOMPARE(qvariant_cast<CMove>(played.at(0).at(0)).getProperty("promotion"), int('q'));
    // The board has not taken the move yet, and the view shows the board.
    QTRY_VERIFY2_WITH_TIMEOUT(table.mismatch().isEmpty(), qPrintable(table.mismatch()), 2000);
}

void TestBoardView::refusedMovePutsThePieceBack()
{
    Table table;
    QVERIFY(table.show());
    Qt2DPiece* pRook = table.view.getPieceOn(square("a1"));
    const QPointF home = pRook->pos();
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);

    table.drag(square("a1"), square("a4"));
    QCOMPARE(played.size(), 1);
    QVERIFY2(pRook->pos() != home, "a drop for the side to move waits for the game's answer");

    table.playOnGameThread(qvariant_cast<CMove>(played.at(0).at(0)));
    QTRY_COMPARE_WITH_TIMEOUT(pRook->pos(), home, 2000);
    QCOMPARE(table.view.getPieceOn(square("a1")), pRook);
    QVERIFY(table.mismatch().isEmpty());
}

void TestBoardView::refusalOfAnotherMoveLeavesTheBoardAlone()
{
    Table table;
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
    table.drag(square("e2"), square("e4"));
    Qt2DPiece* pPawn = table.view.getPieceOn(square("e2"));
    const QPointF dropped = pPawn->pos();

    // Another move of that side, refused: the pawn still waits for its own answer.
    table.playOnGameThread(CMove(White, square("a1"), square("a5")));
    QCoreApplication::processEvents();
    QCOMPARE(pPawn->pos(), dropped);

    table.playOnGameThread(qvariant_cast<CMove>(played.at(0).at(0)));
    QTRY_VERIFY2_WITH_TIMEOUT(table.mismatch().isEmpty(), qPrintable(table.mismatch()), 1000);
    QCOMPARE(table.view.getPieceOn(square("e4"))->getType(), int(Pawn));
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
    QVERIFY(table.show());
    const Coords2D from = square(move.left(2));
    const Coords2D to = square(move.mid(2, 2));
    Qt2DPiece* pMover = table.view.getPieceOn(from);
    QVERIFY(pMover);
    const int color = pMover->getColor();
    if (!isDragged)
        table.view.setPlayable(color, false);

    QElapsedTimer clock;
    if (isDragged) {
        QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
        table.drag(from, to);
        QCOMPARE(played.size(), 1);
        clock.start();
        table.playOnGameThread(qvariant_cast<CMove>(played.at(0).at(0)));
        QTRY_VERIFY2_WITH_TIMEOUT(table.mismatch().isEmpty(), qPrintable(table.mismatch()), 1000);
        QVERIFY2(clock.elapsed() < 1000, "a dropped piece is placed, not slid");
        return;
    }

    const QPointF start = pMover->pos();
    const QPointF end = homeOf(to, 75, 50);
    Qt2DPiece* pTaken = fading.isEmpty() ? nullptr : table.view.getPieceOn(square(fading));
    QVERIFY(fading.isEmpty() || pTaken);
    Qt2DPiece* pRook = alsoSliding.isEmpty() ? nullptr : table.view.getPieceOn(square(alsoSliding));
    QVERIFY(alsoSliding.isEmpty() || pRook);
    const QPointF rookStart = pRook ? pRook->pos() : QPointF();

    clock.start();
    table.playOnGameThread(parseMove(move.toStdString(), color));
    // Halfway through, the piece is on its way, the one taken is fading, the rook moves along.
    QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > 700, 1000);
    QCOMPARE(table.view.getPieceOn(from), pMover);
    const QLineF path(start, end);
    QVERIFY2(QLineF(start, pMover->pos()).length() > path.length() / 4
                 && QLineF(pMover->pos(), end).length() > path.length() / 8,
             "the piece slides");
    if (pTaken)
        QVERIFY(pTaken->opacity() > 0.0 && pTaken->opacity() < 0.9);
    if (pRook)
        QVERIFY(pRook->pos() != rookStart);

    QTRY_VERIFY2_WITH_TIMEOUT(table.mismatch().isEmpty(), qPrintable(table.mismatch()), 5000);
    QVERIFY2(clock.elapsed() >= 1400, "the slide takes 1.5 s");
}

void TestBoardView::setUpPositionIsDrawn()
{
    Table table("");
    QVERIFY(table.show());
    QVERIFY(pieceItems(table.view.scene()).isEmpty());

    std::thread game([&table] {
        {
            const std::lock_guard<std::mutex> lock(table.mutex);
            table.rules.initBoard(table.board);
        }
        table.view.notify(CMove());
    });
    game.join();
    QTRY_COMPARE_WITH_TIMEOUT(pieceItems(table.view.scene()).size(), 32, 2000);
    QVERIFY(table.mismatch().isEmpty());
}

void TestBoardView::keepsUpWithAFastGameThread()
{
    // En passant, captures and both castlings, played as fast as the game thread can.
    const QStringList moves{"e2e4", "c7c5", "e4e5", "d7d5", "e5d6", "e7d6", "g1f3", "g8f6",
                            "f1e2", "f8e7", "e1g1", "e8g8", "d2d4", "c5d4", "f3d4", "b8c6"};
    Table table;
    QVERIFY(table.show());
    std::atomic<bool> isOver{false};
    std::atomic<int> refused{0};
    std::thread game([&] {
        for (int i = 0; i < moves.size(); ++i) {
            CMove move = parseMove(moves[i].toStdString(), i % 2);
            bool isAccepted = false;
            {
                const std::lock_guard<std::mutex> lock(table.mutex);
                isAccepted = table.rules.isValidMove(table.board, move);
                if (isAccepted)
                    table.board.applyMove(move);
            }
            refused += isAccepted ? 0 : 1;
            move.m_isValid = isAccepted;
            table.view.notify(move);
        }
        isOver = true;
    });
    // Meanwhile the person asks for hints and the view redraws: every read of
    // the board must wait for the move being applied.
    while (!isOver) {
        QCoreApplication::processEvents();
        table.view.displayHelper(table.view.getSquareCenter(square("d1")), White);
        table.view.stopHelper();
        table.view.updateGame();
    }
    game.join();
    QCOMPARE(refused.load(), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(table.mismatch().isEmpty(), qPrintable(table.mismatch()), 5000);
    QCOMPARE(table.view.getPieceOn(square("g1"))->getType(), int(King));
    QCOMPARE(table.view.getPieceOn(square("f8"))->getType(), int(Rook));
    QVERIFY(!table.view.getPieceOn(square("d5")));
}

void TestBoardView::redrawWaitsForThePieceInHand_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("releasedOn");
    QTest::addColumn<int>("movesPlayed");

    QTest::newRow("carried with the left button") << Qt::LeftButton << "f3" << 1;
    QTest::newRow("hints held with the right button") << Qt::RightButton << "g1" << 0;
}

void TestBoardView::redrawWaitsForThePieceInHand()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, releasedOn);
    QFETCH(int, movesPlayed);

    Table table;
    QVERIFY(table.show());
    QSignalSpy played(&table.view, &Qt2DDisplay::movePlayed);
    QPointer<Qt2DPiece> pHeld = table.view.getPieceOn(square("g1"));
    const QPoint start = table.pointOf(square("g1"));
    const QPoint target = table.pointOf(square(releasedOn));
    QTest::mousePress(table.view.viewport(), button, Qt::NoModifier, start);
    QTest::mouseMove(table.view.viewport(), (start + target) / 2);

    table.view.updateGame();
    QVERIFY2(pHeld, "the piece in the person's hand is not taken away");
    QCOMPARE(table.view.scene()->mouseGrabberItem(), pHeld.data());

    QTest::mouseMove(table.view.viewport(), target);
    QTest::mouseRelease(table.view.viewport(), button, Qt::NoModifier, target);
    QCOMPARE(played.size(), movesPlayed);
    // The redraw comes once the piece is let go, and shows the board as it is.
    QTRY_VERIFY_WITH_TIMEOUT(!pHeld, 1000);
    QVERIFY(table.mismatch().isEmpty());
    QVERIFY(hintRects(table.view.scene()).isEmpty());
}

void TestBoardView::resize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("squareWidth");
    QTest::addColumn<int>("squareHeight");

    QTest::newRow("800 x 640") << QSize(800, 640) << 100 << 80;
    QTest::newRow("remainder left uncovered") << QSize(803, 405) << 100 << 50;
    QTest::newRow("narrower than the board has columns") << QSize(7, 300) << 0 << 37;
}

void TestBoardView::resize()
{
    QFETCH(QSize, size);
    QFETCH(int, squareWidth);
    QFETCH(int, squareHeight);

    Table table;
    QVERIFY(table.show());
    QTest::mousePress(table.view.viewport(), Qt::RightButton, Qt::NoModifier, table.pointOf(square("b1")));
    QCOMPARE(hintRects(table.view.scene()).size(), 2);

    table.view.resize(size);
    QTRY_COMPARE(table.view.getSquareWidth(), squareWidth);
    QCOMPARE(table.view.getSquareHeight(), squareHeight);
    QVERIFY(hintRects(table.view.scene()).isEmpty());
    QVERIFY2(table.mismatch().isEmpty(), qPrintable(table.mismatch()));
    const qreal scale = std::min(static_cast<float>(squareWidth / 45.0), static_cast<float>(squareHeight / 45.0));
    QCOMPARE(table.view.getPieceOn(square("h8"))->scale(), scale);
    QCOMPARE(table.view.scene()->sceneRect(), QRectF(0, 0, 8 * squareWidth, 8 * squareHeight));
    QTest::mouseRelease(table.view.viewport(), Qt::RightButton, Qt::NoModifier, table.pointOf(square("b1")));
}

void TestBoardView::redrawIsFast()
{
    Table table;
    QVERIFY(table.show());
    constexpr int rounds = 50;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i)
        table.view.updateGame();
    const double perRedraw = double(clock.nsecsElapsed()) / rounds / 1e6;
    qInfo("full redraw of 32 pieces: %.3f ms", perRedraw);
    QVERIFY2(perRedraw < 16.0, qPrintable(QString("%1 ms per redraw").arg(perRedraw)));
    QCOMPARE(pieceItems(table.view.scene()).size(), 32);
}

void TestBoardView::screenshots()
{
    Table table;
    QVERIFY(table.show());
    const QImage start = table.view.grab().toImage();
    QVERIFY(start.save("/tmp/view-start.png"));
    // Square corners, where no piece covers them.
    QCOMPARE(start.pixelColor(2, 2), QColor(255, 206, 158));
    QCOMPARE(start.pixelColor(75 + 2, 2), QColor(209, 139, 71));
    QCOMPARE(start.pixelColor(7 * 75 + 2, 7 * 50 + 2), QColor(255, 206, 158));
    // The e2 pawn's image is drawn in the middle of its square: not the square's colour.
    QVERIFY(start.pixelColor(4 * 75 + 37, 50 + 40) != QColor(209, 139, 71));

    QTest::mousePress(table.view.viewport(), Qt::RightButton, Qt::NoModifier, table.pointOf(square("b1")));
    const QImage hints = table.view.grab().toImage();
    QVERIFY(hints.save("/tmp/view-hints.png"));
    // a3, a light square, is seen through the half-transparent green; d3, a dark one, stays bare.
    const QColor a3 = hints.pixelColor(2, 2 * 50 + 2);
    const auto blend = [](int hint, int base) { return (hint * 128 + base * 127) / 255; };
    QVERIFY2(qAbs(a3.red() - blend(149, 255)) <= 2 && qAbs(a3.green() - blend(200, 206)) <= 2
                 && qAbs(a3.blue() - blend(112, 158)) <= 2,
             qPrintable(a3.name()));
    QCOMPARE(hints.pixelColor(3 * 75 + 2, 2 * 50 + 2), QColor(209, 139, 71));
    QTest::mouseRelease(table.view.viewport(), Qt::RightButton, Qt::NoModifier, table.pointOf(square("b1")));
}

QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"

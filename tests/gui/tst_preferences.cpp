// Settings → Preferences in the real window: each preference changes what
// the board draws or the move list and status bar write, at once, and is
// kept for the next run.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Game/Fen.h"
#include "Renderers/Qt2DMarks.h"
#include "Renderers/Qt2DPiece.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsSimpleTextItem>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QTableView>

#include <cmath>

namespace {

using Choices = QList<QPair<QString, QVariant>>;

// Sets the preferences named by their object names (an entry's text for a
// list, true or false for a box) and accepts the dialog.
ModalAnswerer::Answer choose(const Choices& choices)
{
    return [choices](QWidget* pModal) {
        auto* dialog = qobject_cast<QDialog*>(pModal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("PreferencesDialog"));
        for (const auto& [name, value] : choices) {
            if (auto* list = dialog->findChild<QComboBox*>(name)) {
                const int index = list->findText(value.toString());
                QVERIFY2(index >= 0, qPrintable(value.toString()));
                list->setCurrentIndex(index);
            } else if (auto* box = dialog->findChild<QCheckBox*>(name)) {
                box->setChecked(value.toBool());
            } else {
                QFAIL(qPrintable(name));
            }
        }
        dialog->accept();
    };
}

// The colour drawn in the middle of a square, which no piece or mark covers.
QColor colorOf(Qt2DDisplay* pView, const QString& square)
{
    return pView->grab().toImage().pixelColor(board::viewportPoint(pView, square));
}

// The square as drawn, piece included.
QImage imageOf(Qt2DDisplay* pView, const QString& square)
{
    const QPoint center = board::viewportPoint(pView, square);
    const QSize size(pView->getSquareWidth(), pView->getSquareHeight());
    return pView->grab().toImage().copy(QRect(center - QPoint(size.width() / 2, size.height() / 2), size));
}

// The relative luminance of a colour, as accessibility guidelines weigh it.
double luminanceOf(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrastOf(const QColor& first, const QColor& second)
{
    const double a = luminanceOf(first);
    const double b = luminanceOf(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The share of the pixels with some colour that are neither quite clear nor
// quite covered: the blurred edge of an enlarged bitmap, a thin line for
// outlines drawn at their size.
double blurOf(const QImage& image)
{
    int drawn = 0;
    int partial = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = image.pixelColor(x, y).alpha();
            drawn += alpha > 0;
            partial += alpha > 0 && alpha < 255;
        }
    }
    return drawn == 0 ? 1.0 : double(partial) / drawn;
}

// The labels a-h and 1-8 drawn on the board.
int coordinateCount(const Qt2DDisplay* pView)
{
    int count = 0;
    for (QGraphicsItem* item : pView->scene()->items())
        if (const auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            count += text->text().size() == 1 && QStringLiteral("abcdefgh12345678").contains(text->text());
    return count;
}

// How many moves the list holds.
int movesListed(const QTableView* pList)
{
    int count = 0;
    const QAbstractItemModel* model = pList->model();
    // Under the start position's row.
    for (int row = 1; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            count += !model->index(row, column).data().toString().isEmpty();
    return count;
}

}

class PreferencesTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsMenuOpensPreferencesOnCtrlComma();
    void eachSchemeColoursTheSquaresAndIsKept();
    void symbolPiecesAreDrawnCrisplyAndKept();
    void notationOfTheListAndStatusBar_data();
    void notationOfTheListAndStatusBar();
    void slideOfAMove_data();
    void slideOfAMove();
    void coordinatesCanBeHidden();
    void legalMovesChoiceIsKept();
    void cancelChangesNothing();

private:
    void setPreferences(const Choices& choices);
    // Ctrl+, in the active window.
    void openPreferences();
    // Plays the moves one after the other, each once the game has taken it.
    bool playInTurn(const QList<PlayedMove>& moves);
    // Closes the window and opens another on the same settings.
    void restart();
};

void PreferencesTest::init()
{
    setUp();
}

void PreferencesTest::cleanup()
{
    tearDown();
}

void PreferencesTest::setPreferences(const Choices& choices)
{
    m_answerer->expect(choose(choices));
    openPreferences();
    QVERIFY(!m_answerer->hasPendingAnswers());
}

void PreferencesTest::openPreferences()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_Comma, Qt::ControlModifier);
}

bool PreferencesTest::playInTurn(const QList<PlayedMove>& moves)
{
    const QTableView* list = moveList(*m_window);
    for (int i = 0; i < moves.size(); ++i) {
        // Each move waits until the game has taken the one before.
        if (!play(moves[i]) || !QTest::qWaitFor([list, i] { return movesListed(list) == i + 1; }))
            return false;
    }
    return true;
}

void PreferencesTest::restart()
{
    m_window.reset();
    m_window = std::make_unique<GameWidget>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void PreferencesTest::settingsMenuOpensPreferencesOnCtrlComma()
{
    QStringList titles;
    QMenu* settings = nullptr;
    for (QAction* action : m_window->menuBar()->actions()) {
        titles.append(action->text());
        if (action->text() == QStringLiteral("&Settings"))
            settings = action->menu();
    }
    QVERIFY2(settings, qPrintable(titles.join(", ")));
    QCOMPARE(settings->actions().size(), 1);
    QAction* preferences = settings->actions().first();
    QCOMPARE(preferences->text(), QStringLiteral("&Preferences…"));
    QCOMPARE(preferences->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));

    QString opened;
    m_answerer->expect([&opened](QWidget* pModal) {
        opened = pModal->objectName();
        qobject_cast<QDialog*>(pModal)->reject();
    });
    QTest::keyClick(m_window.get(), Qt::Key_Comma, Qt::ControlModifier);
    QCOMPARE(opened, QStringLiteral("PreferencesDialog"));
}

void PreferencesTest::eachSchemeColoursTheSquaresAndIsKept()
{
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    // e4 is a light square, d4 a dark one.
    const QPair<QColor, QColor> browns{colorOf(view, "e4"), colorOf(view, "d4")};
    QCOMPARE(browns, (QPair<QColor, QColor>{QColor(255, 206, 158), QColor(209, 139, 71)}));

    QMap<QString, QPair<QColor, QColor>> schemes{{"Brown", browns}};
    for (const char* scheme : {"Green", "Blue", "Grey", "High contrast"}) {
        setPreferences({{"boardColors", scheme}});
        schemes.insert(scheme, {colorOf(view, "e4"), colorOf(view, "d4")});
    }
    QStringList pairs;
    for (const auto& [light, dark] : schemes)
        pairs.append(light.name() + dark.name());
    pairs.removeDuplicates();
    QCOMPARE(pairs.size(), 5);
    const auto hueOf = [&schemes](const char* scheme) { return schemes.value(scheme).second.hslHue(); };
    QVERIFY2(hueOf("Green") > 75 && hueOf("Green") < 150, qPrintable(QString::number(hueOf("Green"))));
    QVERIFY2(hueOf("Blue") > 180 && hueOf("Blue") < 250, qPrintable(QString::number(hueOf("Blue"))));
    QCOMPARE(schemes.value("Grey").first.hslSaturation(), 0);
    QCOMPARE(schemes.value("Grey").second.hslSaturation(), 0);
    // High contrast tells the squares apart best, by far.
    const double highContrast = contrastOf(schemes.value("High contrast").first, schemes.value("High contrast").second);
    QVERIFY2(highContrast >= 4.5, qPrintable(QString::number(highContrast)));
    for (const char* scheme : {"Brown", "Green", "Blue", "Grey"})
        QVERIFY(contrastOf(schemes.value(scheme).first, schemes.value(scheme).second) < highContrast);

    restart();
    view = startGame();
    QVERIFY(view);
    QCOMPARE(colorOf(view, "e4"), schemes.value("High contrast").first);
    QCOMPARE(colorOf(view, "d4"), schemes.value("High contrast").second);
}

void PreferencesTest::symbolPiecesAreDrawnCrisplyAndKept()
{
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    const QImage drawnKing = imageOf(view, "e1");
    setPreferences({{"pieceSet", "Font symbols"}});
    const QImage symbolKing = imageOf(view, "e1");
    QVERIFY(symbolKing != drawnKing);
    QVERIFY(board::hasPiece(view, "e1", White, King));
    QVERIFY(board::hasPiece(view, "e8", Black, King));

    // Each piece keeps its own image, of the drawings' size.
    const QSvgRenderer* whiteKing = board::pieceOn(view, "e1")->renderer();
    QVERIFY(whiteKing->isValid());
    QCOMPARE(whiteKing->defaultSize(), QSize(45, 45));
    QVERIFY(whiteKing != board::pieceOn(view, "e8")->renderer());
    QVERIFY(whiteKing != board::pieceOn(view, "d1")->renderer());

    // White pieces are white with black lines, black ones mostly black.
    const auto shares = [](QSvgRenderer* pRenderer) {
        QImage image(90, 90, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        pRenderer->render(&painter);
        painter.end();
        int light = 0;
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor color = image.pixelColor(x, y);
                if (color.alpha() == 255) {
                    light += color.lightness() > 200;
                    dark += color.lightness() < 55;
                }
            }
        }
        return QPair<int, int>{light, dark};
    };
    const QPair<int, int> white = shares(board::pieceOn(view, "e1")->renderer());
    const QPair<int, int> black = shares(board::pieceOn(view, "e8")->renderer());
    QVERIFY2(white.first > white.second && white.second > 0, qPrintable(QStringLiteral("%1 %2").arg(white.first).arg(white.second)));
    QVERIFY2(black.second > black.first && black.first > 0, qPrintable(QStringLiteral("%1 %2").arg(black.first).arg(black.second)));

    // Outlines, not a picture enlarged: at ten times the size the edge stays a thin line.
    QImage large(450, 450, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter painter(&large);
    board::pieceOn(view, "d1")->renderer()->render(&painter);
    painter.end();
    QVERIFY2(blurOf(large) < 0.05, qPrintable(QString::number(blurOf(large))));

    restart();
    view = startGame();
    QVERIFY(view);
    QCOMPARE(imageOf(view, "e1"), symbolKing);
}

void PreferencesTest::notationOfTheListAndStatusBar_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("reviewed");
    QTest::newRow("standard") << "Standard (Nf3)"
                              << "1. e4 Nf6 2. Nc3 Nxe4 3. Nxe4"
                              << "2... Nxe4";
    QTest::newRow("figurine") << "Figurine (\u2658f3)"
                              << "1. e4 \u265Ef6 2. \u2658c3 \u265Exe4 3. \u2658xe4"
                              << "2... \u265Exe4";
    QTest::newRow("long") << "Long (Ng1-f3)"
                          << "1. e2-e4 Ng8-f6 2. Nb1-c3 Nf6xe4 3. Nc3xe4"
                          << "2... Nf6xe4";
}

void PreferencesTest::notationOfTheListAndStatusBar()
{
    QFETCH(QString, notation);
    QFETCH(QString, listed);
    QFETCH(QString, reviewed);
    const QList<PlayedMove> moves = {{"e2", "e4", White, Pawn},
                                     {"g8", "f6", Black, Knight},
                                     {"b1", "c3", White, Knight},
                                     {"f6", "e4", Black, Knight},
                                     {"c3", "e4", White, Knight}};
    QTableView* list = moveList(*m_window);
    QVERIFY(startGame());
    QVERIFY(playInTurn(moves));

    // The list shown is written anew.
    setPreferences({{"notation", notation}});
    QCOMPARE(listedMoves(list), listed);
    // Under the start position's row.
    const QModelIndex fourth = list->model()->index(2, 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(fourth).center());
    QCOMPARE(statusText(*m_window), QStringLiteral("Reviewing after %1 — End returns to the game").arg(reviewed));
    // Files stay in standard notation.
    menuAction(*m_window, QStringLiteral("Copy &PGN"))->trigger();
    QVERIFY2(clipboardText().contains(QStringLiteral("1. e4 Nf6 2. Nc3 Nxe4 3. Nxe4 *")), qPrintable(clipboardText()));

    restart();
    list = moveList(*m_window);
    QVERIFY(startGame());
    QVERIFY(playInTurn(moves));
    QCOMPARE(listedMoves(list), listed);
}

void PreferencesTest::slideOfAMove_data()
{
    QTest::addColumn<QString>("slide");
    QTest::addColumn<bool>("slides");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("off") << "Off" << false << 0;
    QTest::newRow("quick") << "Quick" << true << 200;
    QTest::newRow("slow") << "Slow" << true << 1500;
}

void PreferencesTest::slideOfAMove()
{
    QFETCH(QString, slide);
    QFETCH(bool, slides);
    QFETCH(int, milliseconds);
    // By default a move slides for a second and a half.
    GameSettings().remove(QStringLiteral("preferences/slide"));
    restart();
    QVERIFY(startGame());
    QCOMPARE(boardView(*m_window)->getStyle().slideMilliseconds, 1500);
    setPreferences({{"slide", slide}});
    restart();
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    QCOMPARE(view->getStyle().slideMilliseconds, milliseconds);

    // A move the game reports, such as an engine's, slides on a board of that style.
    FenPosition start;
    FenPosition after;
    std::string error;
    QVERIFY(readFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", start, error));
    QVERIFY(readFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", after, error));
    Qt2DDisplay board;
    board.setBoard(&start.m_board);
    board.setStyle(view->getStyle());
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    GameState state;
    state.m_sideToMove = Black;
    board.notifyPosition(CMove(White, board::square("e2"), board::square("e4")), after.m_board, state);
    QCOMPARE(board.isSliding(), slides);
    const Qt2DPiece* pawn = board.getPieceOn(board::square("e4"));
    QCOMPARE(pawn && pawn->getType() == Pawn && pawn->isAtHome(), !slides);
    QTRY_VERIFY(board::hasPiece(&board, "e4", White, Pawn) && !board.isSliding());
}

void PreferencesTest::coordinatesCanBeHidden()
{
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    const int shown = coordinateCount(view);
    QVERIFY(shown >= 16);
    setPreferences({{"coordinates", false}});
    QCOMPARE(coordinateCount(view), 0);
    // A board drawn again at another size has none either.
    const int width = view->getSquareWidth();
    m_window->resize(1000, 700);
    QTRY_VERIFY(view->getSquareWidth() != width);
    QCOMPARE(coordinateCount(view), 0);

    restart();
    view = startGame();
    QVERIFY(view);
    QCOMPARE(coordinateCount(view), 0);
    setPreferences({{"coordinates", true}});
    QCOMPARE(coordinateCount(view), shown);
}

void PreferencesTest::legalMovesChoiceIsKept()
{
    bool wasChecked = false;
    const auto readBox = [&wasChecked](QWidget* pModal) {
        wasChecked = pModal->findChild<QCheckBox*>(QStringLiteral("legalMoveDots"))->isChecked();
        qobject_cast<QDialog*>(pModal)->reject();
    };
    m_answerer->expect(readBox);
    openPreferences();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY(wasChecked);
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    const auto pickKnight = [&view] {
        const QPoint at = board::viewportPoint(view, "g1");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        const bool isShown = !view->getMarks().get(Qt2DMarks::LegalMoves).empty();
        // Put down again.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return isShown;
    };
    QVERIFY(pickKnight());
    setPreferences({{"legalMoveDots", false}});
    QVERIFY(!pickKnight());

    restart();
    m_answerer->expect(readBox);
    openPreferences();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY(!wasChecked);
    view = startGame();
    QVERIFY(view);
    QVERIFY(!pickKnight());
}

void PreferencesTest::cancelChangesNothing()
{
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    const QColor light = colorOf(view, "e4");
    m_answerer->expect([](QWidget* pModal) {
        pModal->findChild<QComboBox*>(QStringLiteral("boardColors"))->setCurrentIndex(1);
        qobject_cast<QDialog*>(pModal)->reject();
    });
    openPreferences();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QCOMPARE(colorOf(view, "e4"), light);
    restart();
    view = startGame();
    QVERIFY(view);
    QCOMPARE(colorOf(view, "e4"), light);
}

REGISTER_QT_TEST(tst_preferences, PreferencesTest)
#include "tst_preferences.moc"

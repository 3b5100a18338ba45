// The window at any size: View → Full Screen (F11) and back, and a board
// turned as a real one keeping its squares square however wide or tall the
// window is made.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include <QTest>

class FullScreenTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void f11FillsTheScreenAndReturns();
    void checkFollowsTheWindow();
    void squaresStaySquare_data();
    void squaresStaySquare();

private:
    void activate();
};

void FullScreenTest::activate()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void FullScreenTest::f11FillsTheScreenAndReturns()
{
    QAction* fullScreen = menuAction(*m_window, QStringLiteral("&Full Screen"));
    QVERIFY(fullScreen && fullScreen->isCheckable() && !fullScreen->isChecked());
    QVERIFY(fullScreen->shortcuts().contains(QKeySequence(Qt::Key_F11)));
    QVERIFY(startGame());
    activate();
    QTest::keyClick(m_window.get(), Qt::Key_F11);
    QTRY_VERIFY(m_window->isFullScreen());
    QVERIFY(fullScreen->isChecked());
    // The game is still there to play.
    QVERIFY(play({"e2", "e4", White, Pawn}));
    activate();
    QTest::keyClick(m_window.get(), Qt::Key_F11);
    QTRY_VERIFY(!m_window->isFullScreen());
    QVERIFY(!fullScreen->isChecked());
}

void FullScreenTest::checkFollowsTheWindow()
{
    QAction* fullScreen = menuAction(*m_window, QStringLiteral("&Full Screen"));
    QVERIFY(fullScreen);
    m_window->showFullScreen();
    QTRY_VERIFY(fullScreen->isChecked());
    m_window->showNormal();
    QTRY_VERIFY(!fullScreen->isChecked());
    QVERIFY(!m_window->isFullScreen());
}

void FullScreenTest::squaresStaySquare_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QSize>("windowSize");
    for (const char* orientation : {"My side at the bottom", "White at the bottom", "Black at the bottom"}) {
        QTest::addRow("%s, wide", orientation) << orientation << QSize(1500, 520);
        QTest::addRow("%s, tall", orientation) << orientation << QSize(640, 1100);
    }
}

void FullScreenTest::squaresStaySquare()
{
    QFETCH(QString, orientation);
    QFETCH(QSize, windowSize);
    menuAction(*m_window, orientation)->trigger();
    QVERIFY(startGame());
    m_window->resize(windowSize);
    Qt2DDisplay* view = boardView(*m_window);
    const bool isWide = windowSize.width() > windowSize.height();
    // The view takes the window's shape: what is checked is a board in a view of that shape.
    QTRY_VERIFY(isWide ? view->width() > 1.5 * view->height() : view->height() > 1.5 * view->width());
    QTRY_COMPARE(view->getSquareWidth(), view->getSquareHeight());
    const int side = view->getSquareWidth();
    const int shorter = qMin(view->width(), view->height());
    // The board fills the shorter side but for its frame, and fits.
    QVERIFY2(8 * side <= shorter && 8 * side >= shorter * 8 / 10,
             qPrintable(QStringLiteral("%1 for %2x%3").arg(side).arg(view->width()).arg(view->height())));
    // Drawn where the view says: a1 and h8 a whole board apart on both axes.
    const QPointF a1 = view->getSquareCenter(board::square(QStringLiteral("a1")));
    const QPointF h8 = view->getSquareCenter(board::square(QStringLiteral("h8")));
    QCOMPARE(qAbs(h8.x() - a1.x()), 7.0 * side);
    QCOMPARE(qAbs(h8.y() - a1.y()), 7.0 * side);
    // And a drag still lands where the person aims.
    QVERIFY(play({"g1", "f3", White, Knight}));
}

REGISTER_QT_TEST(tst_fullscreen, FullScreenTest)
#include "tst_fullscreen.moc"

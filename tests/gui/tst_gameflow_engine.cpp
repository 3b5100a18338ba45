// Games played by the engine in the real window: while the engines play, the
// window tears the game down promptly and leaves neither the game thread nor
// an engine process behind. Runs from the build folder, where the engine
// lives; skipped where it is not installed.

#include "PipedProcess.h"
#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"

#include <QTest>

#include <unistd.h>

namespace {

// The processes whose parent is this one, from the kernel's process list.
int childProcessCount()
{
    return static_cast<int>(childrenOf(getpid()).size());
}

// Every first move of either side ends on the four middle rows.
bool hasMoveBeenPlayed(const Qt2DDisplay* pView)
{
    for (char column = 'a'; column <= 'h'; ++column) {
        for (char row = '3'; row <= '6'; ++row) {
            const char name[] = {column, row, '\0'};
            if (board::pieceOn(pView, name))
                return true;
        }
    }
    return false;
}

}

class EngineFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void teardownDuringEngineGameIsPrompt_data();
    void teardownDuringEngineGameIsPrompt();

private:
    ScratchSettings m_settings;
};

void EngineFlowTest::initTestCase()
{
    if (!QtGNUChessControler::isEngineAvailable())
        QSKIP("no engine at ./data/bin/win/gnuchess.exe");
}

void EngineFlowTest::teardownDuringEngineGameIsPrompt_data()
{
    QTest::addColumn<bool>("isClosed");
    QTest::newRow("window closed") << true;
    QTest::newRow("New Game") << false;
}

void EngineFlowTest::teardownDuringEngineGameIsPrompt()
{
    QFETCH(bool, isClosed);
    ModalAnswerer answerer;
    GameWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(childProcessCount(), 0);

    answerer.expect(answers::choosePlayers({engine, engine}));
    window.newGame();
    QPointer<Qt2DDisplay> view = boardView(window);
    QVERIFY(view);
    QCOMPARE(childProcessCount(), 2);
    // The engines have set the game going; they are at work on the next move.
    QTRY_VERIFY_WITH_TIMEOUT(hasMoveBeenPlayed(view) || !answerer.messages().isEmpty(), 30000);
    if (!answerer.messages().isEmpty())
        QSKIP(qPrintable("the engine could not play: " + answerer.messages()[0].text));

    // The game in progress is given up when asked.
    answerer.replyToQuestions(QMessageBox::Discard);
    if (isClosed) {
        window.close();
    } else {
        answerer.expect(answers::choosePlayers({person, person}));
        window.newGame();
    }
    QVERIFY(!view);
    // The engines are told to quit, and killed a second later if they do not.
    QTRY_COMPARE_WITH_TIMEOUT(childProcessCount(), 0, 5000);
    QTRY_COMPARE(gameThreadCount(), isClosed ? 0 : 1);
    QCOMPARE(answerer.messageTexts(), QStringList{"Discard the game in progress?"});
    QVERIFY(answerer.unexpectedDialogs().isEmpty());
}

REGISTER_QT_TEST(tst_gameflow_engine, EngineFlowTest)
#include "tst_gameflow_engine.moc"

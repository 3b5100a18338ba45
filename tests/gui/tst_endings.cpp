// The endings a person chooses, through the window's Game menu: resigning,
// a draw offered to the other person or to the engine, pause, and a rematch.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "UI/GameWording.h"

#include <QTest>

// Drives games in a window through its menu actions and reads the result back from the status
// text, the outcome label, the message boxes and the board. Every test calls startGame() before it
// moves a piece or triggers an action. The reply to a question is set on m_answerer before the
// action that asks it is triggered. Tests against the engine call useScriptedEngine() before
// startGame(), so that script and program are in place by then. Effects that may come late are
// awaited with QTRY macros, while a plain QCOMPARE demands the result at once.
class EndingsTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void resignAsksFirst_data();
    void resignAsksFirst();
    void drawOfferAsksTheOtherPerson_data();
    void drawOfferAsksTheOtherPerson();
    void engineDeclinesADrawInTheOpening();
    void pauseCoversTheBoardUntilResumed();
    void rematchExchangesTheColours();

private:
    // GNU Chess as the scripted stand-in, answering with this script.
    void useScriptedEngine(const QByteArray& script);
    QString outcomeShown() const;
};

void EndingsTest::useScriptedEngine(const QByteArray& script)
{
    // QFile::link() makes no folders, so the one for the engine has to exist first. The path is
    // relative and thus lies in the current folder.
    QVERIFY(QDir().mkpath(QStringLiteral("data/bin/win")));
    QVERIFY(QFile::link(QStringLiteral(FAKE_ENGINE_PATH), QString::fromLatin1(QtGNUChessControler::enginePath)));
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script));
}

QString EndingsTest::outcomeShown() const
{
    // A missing label and a hidden one both give an empty string, so a test for "no outcome yet"
    // compares with QString().
    const QLabel* label = m_window->findChild<QLabel*>(QStringLiteral("gameOutcome"));
    return label && label->isVisible() ? label->text() : QString();
}

void EndingsTest::resignAsksFirst_data()
{
    QTest::addColumn<bool>("isConfirmed");
    QTest::newRow("confirmed") << true;
    QTest::newRow("not confirmed") << false;
}

void EndingsTest::resignAsksFirst()
{
    QFETCH(bool, isConfirmed);
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    // The resignation is for the side to move, so the turn must have passed to Black before the
    // action is triggered.
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    QAction* resign = menuAction(*m_window, QStringLiteral("&Resign"));
    QVERIFY(resign && resign->isEnabled());
    m_answerer->replyToQuestions(isConfirmed ? QMessageBox::Yes : QMessageBox::No);

    resign->trigger();

    // Waiting for a first message also keeps the index 0 below within the list.
    QTRY_VERIFY(!m_answerer->messages().isEmpty());
    QCOMPARE(m_answerer->messages()[0].text, QStringLiteral("Resign the game for Black?"));
    if (!isConfirmed) {
        // A second message could still come late. After 100 ms there must be just the question,
        // and Black's reply shows that the game goes on.
        QTest::qWait(100);
        QCOMPARE(m_answerer->messages().size(), 1);
        QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));
        QVERIFY(play({"e7", "e5", Black, Pawn}));
        return;
    }
    const QString outcome = QStringLiteral("Black resigns: White wins");
    // Comparing the whole list checks the order too: the question first, then the result.
    QTRY_COMPARE(m_answerer->messageTexts(), (QStringList{"Resign the game for Black?", outcome}));
    QCOMPARE(statusText(*m_window), outcome);
    // The label puts the score and two spaces before the sentence of the status bar: "1-0  Black
    // resigns: White wins".
    QCOMPARE(outcomeShown(), QStringLiteral("1-0  ") + outcome);
    QVERIFY(!resign->isEnabled());
    QVERIFY(!menuAction(*m_window, QStringLiteral("Offer a &Draw"))->isEnabled());
    // Nothing moves in a game that is over.
    board::drag(boardView(*m_window), "e7", "e5");
    // Checked at once, the pawn would still stand on e7 even if the drag were to take effect a
    // little later.
    QTest::qWait(100);
    QVERIFY(board::hasPiece(boardView(*m_window), "e7", Black, Pawn));
}

void EndingsTest::drawOfferAsksTheOtherPerson_data()
{
    QTest::addColumn<bool>("isAccepted");
    QTest::newRow("accepted") << true;
    QTest::newRow("declined") << false;
}

void EndingsTest::drawOfferAsksTheOtherPerson()
{
    QFETCH(bool, isAccepted);
    QVERIFY(startGame());
    m_answerer->replyToQuestions(isAccepted ? QMessageBox::Yes : QMessageBox::No);

    menuAction(*m_window, QStringLiteral("Offer a &Draw"))->trigger();

    QTRY_VERIFY(!m_answerer->messages().isEmpty());
    QCOMPARE(m_answerer->messages()[0].text, QStringLiteral("White offers a draw. Does Black accept?"));
    if (isAccepted) {
        QTRY_COMPARE(m_answerer->messages().size(), 2);
        QCOMPARE(m_answerer->messages()[1].text, QStringLiteral("Draw by agreement"));
        QCOMPARE(statusText(*m_window), QStringLiteral("Draw by agreement"));
        QCOMPARE(outcomeShown(), QStringLiteral("½-½  Draw by agreement"));
    } else {
        // An offer does not use up the turn: White, who made it, still plays e2 to e4, and no
        // outcome is shown.
        QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black declines the draw"));
        QVERIFY(play({"e2", "e4", White, Pawn}));
        QCOMPARE(outcomeShown(), QString());
    }
}

void EndingsTest::engineDeclinesADrawInTheOpening()
{
    // It is sure of a level game, but it is only move 2.
    useScriptedEngine("read\nsay Evaluation: depth 10 score cp 0 pv e7e5\nsay My move is: e7e5\n");
    QVERIFY(startGame({person, engine}));
    QVERIFY(play({"e2", "e4", White, Pawn}));
    // The pawn on e5 shows that the engine has replied and that White is to move again, which the
    // offer needs.
    QTRY_VERIFY(board::hasPiece(boardView(*m_window), "e5", Black, Pawn));

    menuAction(*m_window, QStringLiteral("Offer a &Draw"))->trigger();

    // Compared without waiting, so the refusal has to be shown by the time trigger() returns. No
    // message box takes part in it.
    QCOMPARE(statusText(*m_window), QStringLiteral("GNU Chess declines the draw"));
    QVERIFY(m_answerer->messages().isEmpty());
    QVERIFY(play({"g1", "f3", White, Knight}));
}

void EndingsTest::pauseCoversTheBoardUntilResumed()
{
    QVERIFY(startGame());
    Qt2DDisplay* view = boardView(*m_window);
    QAction* pause = menuAction(*m_window, QStringLiteral("&Pause"));
    QVERIFY(pause && pause->isEnabled() && pause->isCheckable());
    QCOMPARE(pause->shortcut(), QKeySequence(Qt::Key_P));
    // Qt matches a window's shortcuts only while that window is active, so the key P would be lost
    // without this wait.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    QTest::keyClick(m_window.get(), Qt::Key_P);
    QVERIFY(pause->isChecked());
    QVERIFY(view->isPaused());
    QCOMPARE(statusText(*m_window), QStringLiteral("Paused: Game → Pause (P) resumes the game"));
    QVERIFY(!menuAction(*m_window, QStringLiteral("&Resign"))->isEnabled());
    // The drag is a legal opening move, so only the pause can hold the pawn on e2. The same move
    // succeeds after the second P.
    board::drag(view, "e2", "e4");
    QTest::qWait(100);
    QVERIFY(board::hasPiece(view, "e2", White, Pawn));

    QTest::keyClick(m_window.get(), Qt::Key_P);
    QVERIFY(!pause->isChecked());
    QVERIFY(!view->isPaused());
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
    QVERIFY(play({"e2", "e4", White, Pawn}));
}

void EndingsTest::rematchExchangesTheColours()
{
    // Heard as White only: "white", "go", then its move.
    useScriptedEngine("read\nread\nsay My move is: e2e4\n");
    QVERIFY(startGame({person, engine}));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs GNU Chess"));

    menuAction(*m_window, QStringLiteral("Re&match"))->trigger();

    QCOMPARE(m_window->windowTitle(), QStringLiteral("GNU Chess vs Player"));
    // The view is looked up after the rematch, so the test does not depend on the earlier game's
    // view still being there.
    Qt2DDisplay* view = boardView(*m_window);
    QVERIFY(view);
    QTRY_VERIFY(board::hasPiece(view, "e4", White, Pawn));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    QVERIFY(play({"e7", "e5", Black, Pawn}));
    QVERIFY(m_answerer->messages().isEmpty());
}

REGISTER_QT_TEST(tst_endings, EndingsTest)
#include "tst_endings.moc"

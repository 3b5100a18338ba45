// Big PGN files through Load: the reading goes on beside the window, with a
// progress bar whose Cancel leaves the game as it was, and the chooser's
// rows come from the file's index, the game picked read from its place; a
// game after an analysed one, its graph gone, has the board's room again.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Game/PgnReader.h"

#include <QDockWidget>
#include <QProgressDialog>
#include <QTableView>
#include <QTest>

#include <cstring>
#include <filesystem>

class PgnLoadTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void cancelStopsTheReadingAndLeavesTheGame();
    void gamePickedFarDownIsReadFromItsPlace();
    void boardKeepsItsRoomAfterAnAnalysedGame();
};

void PgnLoadTest::cancelStopsTheReadingAndLeavesTheGame()
{
    // As large as a file may be, and no PGN: read to its end, it would be
    // refused with a message.
    const QString path = m_folder->filePath(QStringLiteral("savedGames/huge.pgn"));
    QVERIFY(m_folder->write(QStringLiteral("savedGames/huge.pgn"), QByteArray()));
    std::filesystem::resize_file(path.toStdString(), PgnReader::maxFileSize);
    QPointer<Qt2DDisplay> previous = startGame();
    QVERIFY(previous);
    QVERIFY(play({"e2", "e4", White, Pawn}));

    bool wasShown = false;
    m_answerer->expect(answers::chooseFile(path));
    m_answerer->expectProgress([this, &wasShown](QWidget* pModal) {
        auto* progress = qobject_cast<QProgressDialog*>(pModal);
        QVERIFY(progress);
        QCOMPARE(progress->objectName(), QStringLiteral("PgnFileProgress"));
        QCOMPARE(progress->windowModality(), Qt::WindowModal);
        QCOMPARE(progress->parentWidget(), m_window.get());
        QVERIFY2(progress->labelText().contains(QStringLiteral("huge.pgn")), qPrintable(progress->labelText()));
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        wasShown = true;
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    m_window->loadGame();
    QVERIFY(wasShown);
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY2(m_answerer->messages().isEmpty(), qPrintable(m_answerer->messageTexts().join('\n')));
    QCOMPARE(boardView(*m_window), previous.data());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player"));
    QVERIFY(play({"e7", "e5", Black, Pawn}));
}

void PgnLoadTest::gamePickedFarDownIsReadFromItsPlace()
{
    // Games of one to seven half moves, bare results between them, line
    // ends of every kind: a row read from another game's place shows other
    // moves or another player.
    const char* const plies[] = {"1. e4", "e5", "2. Nf3", "Nc6", "3. Bb5", "a6", "4. Ba4"};
    const char* const lineEnds[] = {"\n", "\r\n", "\r"};
    QByteArray text;
    constexpr int count = 3000;
    for (int i = 0; i < count; ++i) {
        const char* lineEnd = lineEnds[i % 3];
        text += QByteArray("[White \"White ") + QByteArray::number(i) + "\"]" + lineEnd + "[Black \"Black\"]" + lineEnd
              + "[Event \"{\"]" + lineEnd + lineEnd + "{a comment}";
        for (int ply = 0; ply <= i % 7; ++ply)
            text += QByteArray(" ") + plies[ply];
        text += QByteArray(" *") + lineEnd + "* *" + lineEnd;
    }
    QVERIFY(m_folder->write(QStringLiteral("savedGames/many.pgn"), text));

    constexpr int picked = 2909;
    int rows = 0;
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/many.pgn"))));
    m_answerer->expect([&rows](QWidget* pModal) {
        QCOMPARE(pModal->objectName(), QStringLiteral("PgnGameChooser"));
        auto* games = pModal->findChild<QTableView*>();
        QVERIFY(games);
        const QAbstractItemModel* model = games->model();
        rows = model->rowCount();
        const QModelIndex row = model->index(picked, 0);
        QCOMPARE(row.data().toString(), QStringLiteral("White %1").arg(picked));
        games->scrollTo(row);
        const QPoint place = games->visualRect(row).center();
        QTest::mouseClick(games->viewport(), Qt::LeftButton, Qt::NoModifier, place);
        QTest::mouseDClick(games->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    });
    m_window->loadGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY2(m_answerer->messages().isEmpty(), qPrintable(m_answerer->messageTexts().join('\n')));
    QCOMPARE(rows, count);
    menuAction(*m_window, QStringLiteral("Copy &PGN"))->trigger();
    const QString copied = clipboardText();
    QVERIFY2(copied.contains(QStringLiteral("[White \"White %1\"]").arg(picked)), qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("\n\n{a comment} 1. e4 e5 2. Nf3 Nc6 3. Bb5 *\n")), qPrintable(copied));
}

void PgnLoadTest::boardKeepsItsRoomAfterAnAnalysedGame()
{
    QVERIFY(m_folder->write(QStringLiteral("savedGames/analysed.pgn"),
                            "[White \"a\"]\n[Black \"b\"]\n[Result \"*\"]\n\n1. e4 { [%eval 0.3] } 1... e5 { [%eval 0.25] } "
                            "2. Nf3 { [%eval 0.3] } 2... Qg5 { [%eval 6.1] } *\n"));
    QVERIFY(m_folder->write(QStringLiteral("savedGames/plain.pgn"),
                            "[White \"a\"]\n[Black \"b\"]\n[Result \"*\"]\n\n1. d4 d5 *\n"));
    const auto* graph = m_window->findChild<QDockWidget*>(QStringLiteral("evaluationGraphDock"));
    QVERIFY(graph);
    for (const char* file : {"analysed.pgn", "plain.pgn"}) {
        m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/") + file)));
        m_window->loadGame();
        QVERIFY(!m_answerer->hasPendingAnswers());
        QTRY_COMPARE(graph->isVisible(), std::strcmp(file, "analysed.pgn") == 0);
        // The laid-out window, as the person sees it.
        QTest::qWait(0);
        const int boardWidth = boardView(*m_window)->width();
        QVERIFY2(boardWidth > m_window->width() / 2,
                 qPrintable(QStringLiteral("%1: board %2 of %3").arg(file).arg(boardWidth).arg(m_window->width())));
    }
}

REGISTER_QT_TEST(tst_pgnload, PgnLoadTest)
#include "tst_pgnload.moc"

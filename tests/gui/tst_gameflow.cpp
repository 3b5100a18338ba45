// Whole games as a person plays them: pieces dragged on the board view of
// the real window, the game on its own thread, the status bar and the title
// following it, the end announced, the game saved and loaded through the
// menu's file dialogs.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include <QDate>
#include <QTest>

#include <memory>

// Each test builds a window in a scratch folder and mostly checks twice: on the view, for what the
// person sees, and in a saved file, for what the game itself recorded. The game answers from
// another thread, so changes on the board, in the status bar or in announcements are awaited,
// while commands from the menu are checked as soon as they return. Answers to dialogs are queued
// before the command that opens them. Saving is also used as a probe, with a new file name each
// time so that no question about replacing a file gets in the way.
class GameFlowTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void draggedPawnIsPlayed();
    void statusFollowsTheGame();
    void waitingMoveCanBeTakenBack();
    void foolsMateIsAnnounced();
    void mateOnAShuffleIsAnnouncedOnce();
    void saveProposesTodayAndAddsTheExtension_data();
    void saveProposesTodayAndAddsTheExtension();
    void saveAsksBeforeReplacingAFile_data();
    void saveAsksBeforeReplacingAFile();
    void cancelledCommandStillMakesTheFolder_data();
    void cancelledCommandStillMakesTheFolder();
    void failedSaveIsReported();
    void brokenFileLeavesTheGamePlaying_data();
    void brokenFileLeavesTheGamePlaying();
    void loadedGameIsContinued();
    void gamePlayedPastAThirdRepetitionLoadsAndPlaysOn();
    void finishedGameIsShownNotPlayed_data();
    void finishedGameIsShownNotPlayed();

private:
    // The game as Save writes it, in the scratch folder's savedGames.
    QString save(const QString& name);
};

void GameFlowTest::init()
{
    setUp();
}

void GameFlowTest::cleanup()
{
    tearDown();
}

// Runs the real Save command and reads the file back, so the result is the game's own record and
// not the picture on the board. Moves of a pair are joined by " - " and pairs by a space, as in
// "e2e4 - d7d5 f1b5 - c7c6". The answer is queued first because saveGame returns only after its
// dialog is closed.
QString GameFlowTest::save(const QString& name)
{
    const QString path = m_folder->filePath(QStringLiteral("savedGames/") + name);
    m_answerer->expect(answers::chooseFile(path));
    m_window->saveGame();
    return savedMoves(m_folder->read(QStringLiteral("savedGames/") + name));
}

void GameFlowTest::draggedPawnIsPlayed()
{
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player"));
    QVERIFY(play({"e2", "e4", White, Pawn}));
    // The game itself took the move, not only the picture.
    QCOMPARE(save("e4.chess"), QStringLiteral("e2e4"));
    // Saving ties the game to the file, and the title then shows its name without the folder.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — e4.chess"));
    QVERIFY(m_answerer->messages().isEmpty());
}

void GameFlowTest::statusFollowsTheGame()
{
    QVERIFY(startGame());
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    QVERIFY(play({"d7", "d5", Black, Pawn}));
    // After e2e4 and d7d5 the line from f1 to b5 and on to e8 is open, so the bishop gives check.
    QVERIFY(play({"f1", "b5", White, Bishop}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Check: Black to move"));

    // A move that leaves the king in check is refused, and the person is
    // told why until the game moves on.
    board::drag(boardView(*m_window), "a7", "a6");
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Refused: the king would be in check"));
    // The view puts the pawn back by itself once the game has refused the move.
    QTRY_VERIFY(board::hasPiece(boardView(*m_window), "a7", Black, Pawn));
    // The pawn on c6 stands between b5 and e8, which ends the check.
    QVERIFY(play({"c7", "c6", Black, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("White to move"));
    // The refused a7a6 has left no trace in the record.
    QCOMPARE(save("check.chess"), QStringLiteral("e2e4 - d7d5 f1b5 - c7c6"));
    QVERIFY(m_answerer->messages().isEmpty());
}

void GameFlowTest::waitingMoveCanBeTakenBack()
{
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    // Black's move waits for White's; Escape takes it back.
    board::drag(view, "e7", "e5");
    // Sent to the view, where the waiting move was made, and before White moves; after that the
    // game would take the move as Black's reply.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    // qWaitFor returns false when the time runs out. For 300 ms after White's move no black pawn
    // may appear on e5, as it would if the move were still waiting.
    QVERIFY(!QTest::qWaitFor([view] { return board::hasPiece(view, "e5", Black, Pawn); }, 300));
    QCOMPARE(save("taken-back.chess"), QStringLiteral("e2e4"));

    // A different reply shows that Black can still move after the take-back.
    QVERIFY(play({"d7", "d5", Black, Pawn}));
    QCOMPARE(save("replied.chess"), QStringLiteral("e2e4 - d7d5"));
}

void GameFlowTest::foolsMateIsAnnounced()
{
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    QVERIFY(play({"f2", "f3", White, Pawn}));
    QVERIFY(play({"e7", "e5", Black, Pawn}));
    QVERIFY(play({"g2", "g4", White, Pawn}));
    QVERIFY(play({"d8", "h4", Black, Queen}));

    // The list holds the texts of all boxes shown so far, so this also proves that nothing else
    // was announced.
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
    QCOMPARE(m_answerer->messages()[0].title, QStringLiteral("Game over"));
    QCOMPARE(m_answerer->messages()[0].icon, QMessageBox::Information);
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black wins by checkmate"));
    // The final position stays and the game can still be saved.
    QCOMPARE(boardView(*m_window), view);
    QVERIFY(board::hasPiece(view, "h4", Black, Queen));
    QVERIFY(board::hasPiece(view, "e1", White, King));
    QVERIFY(menuAction(*m_window, "&Save")->isEnabled());
    // The game is over, yet its record is complete, mating move included.
    QCOMPARE(save("mate.chess"), QStringLiteral("f2f3 - e7e5 g2g4 - d8h4"));
    // Saving did not bring the announcement up again.
    QCOMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
}

void GameFlowTest::mateOnAShuffleIsAnnouncedOnce()
{
    QVERIFY(startGame());
    // The queen goes back and forth between e7 and h4 and mates on h4.
    const PlayedMove moves[] = {
        {"a2", "a3", White, Pawn},  {"e7", "e5", Black, Pawn},  {"a3", "a4", White, Pawn},
        {"d8", "e7", Black, Queen}, {"g2", "g4", White, Pawn},  {"e7", "h4", Black, Queen},
        {"b2", "b3", White, Pawn},  {"h4", "e7", Black, Queen}, {"f2", "f3", White, Pawn},
        {"e7", "h4", Black, Queen},
    };
    // The queen reaches h4 twice. The first time White's pawn on f2 still shields the king; after
    // f2f3 the line h4, g3, f2, e1 is open and, with the g-pawn gone to g4, the same queen move is
    // mate.
    for (const PlayedMove& move : moves) {
        QVERIFY2(play(move), qPrintable(QString::fromLatin1(move.from) + move.to));
        // Waits until the game has taken a move before playing the next. The last one is
        // recognised by its address and left out, since the status then tells the end and not
        // whose turn it is.
        if (&move != &moves[std::size(moves) - 1])
            QTRY_COMPARE(statusText(*m_window), move.color == White ? QStringLiteral("Black to move")
                                                                    : QStringLiteral("White to move"));
    }

    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
    // A late second box would appear on the event loop, so it is given 300 ms to do so.
    QVERIFY(!QTest::qWaitFor([this] { return m_answerer->messages().size() > 1; }, 300));
    QCOMPARE(statusText(*m_window), QStringLiteral("Black wins by checkmate"));
}

void GameFlowTest::saveProposesTodayAndAddsTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "plain" << "plain.chess";
    QTest::newRow("extension") << "kept.chess" << "kept.chess";
    // The extension is compared with its case, so ".CHESS" does not count and ".chess" is added
    // after it.
    QTest::newRow("extension in capitals") << "upper.CHESS" << "upper.CHESS.chess";
}

void GameFlowTest::saveProposesTodayAndAddsTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QVERIFY(play({"e7", "e5", Black, Pawn}));

    QString proposed;
    // The second argument receives the path the dialog proposes before the answer puts in its own.
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/") + typed), &proposed));
    m_window->saveGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QCOMPARE(proposed, m_folder->filePath(QStringLiteral("savedGames/") + QDate::currentDate().toString("yyyy-MM-dd")
                                          + ".chess"));
    QCOMPARE(savedMoves(m_folder->read(QStringLiteral("savedGames/") + written)), QStringLiteral("e2e4 - e7e5"));
    QStringList files = QDir(m_folder->filePath(QStringLiteral("savedGames"))).entryList(QDir::Files);
    // Exactly one file: nothing was written under the name as typed when an extension had to be
    // added.
    QCOMPARE(files, QStringList{written});
    QVERIFY(m_answerer->messages().isEmpty());
}

void GameFlowTest::saveAsksBeforeReplacingAFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("isReplaced");
    // The file dialog asks by itself about a name it completes; after a No
    // it stays open for another name.
    QTest::addColumn<bool>("isAskedByTheDialog");
    // The dialog completes "x" to "x.chess", finds that file and asks. After No it is still open,
    // so the test needs one more answer to close it.
    QTest::newRow("no extension, kept") << "x" << "x.chess" << false << true;
    QTest::newRow("no extension, replaced") << "x" << "x.chess" << true << true;
    QTest::newRow("extension, kept") << "x.chess" << "x.chess" << false << true;
    // The name already has an extension, so the dialog leaves it alone and finds no "x.CHESS". The
    // name written is "x.CHESS.chess", and the window has to ask about that one itself.
    QTest::newRow("extension in capitals, kept") << "x.CHESS" << "x.CHESS.chess" << false << false;
    QTest::newRow("extension in capitals, replaced") << "x.CHESS" << "x.CHESS.chess" << true << false;
    QTest::newRow("other extension, kept") << "x.txt" << "x.txt.chess" << false << false;
    QTest::newRow("other extension, replaced") << "x.txt" << "x.txt.chess" << true << false;
}

void GameFlowTest::saveAsksBeforeReplacingAFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, isReplaced);
    QFETCH(bool, isAskedByTheDialog);
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    // A different game from the one being played, so the content afterwards tells whether the file
    // was replaced.
    const QByteArray previous("d2d4 - d7d5\n");
    QVERIFY(m_folder->write(QStringLiteral("savedGames/") + written, previous));

    // The same reply serves whether the question comes from the file dialog or from the window.
    m_answerer->replyToQuestions(isReplaced ? QMessageBox::Yes : QMessageBox::No);
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/") + typed)));
    // Closes the file dialog that remains open after No. In the other rows this answer would stay
    // unused and fail the check for pending answers below.
    if (isAskedByTheDialog && !isReplaced)
        m_answerer->expect(answers::reject());
    m_window->saveGame();
    QVERIFY(!m_answerer->hasPendingAnswers());

    // One question, about the file that would be written.
    QCOMPARE(m_answerer->messages().size(), 1);
    const ModalAnswerer::Message question = m_answerer->messages()[0];
    QCOMPARE(question.title, QStringLiteral("Save game"));
    // The question has to name the completed file, not the name as typed, or the person would
    // agree to losing a file they were not told about.
    QVERIFY2(question.text.startsWith(written + QStringLiteral(" already exists")), qPrintable(question.text));
    const QByteArray content = m_folder->read(QStringLiteral("savedGames/") + written);
    if (isReplaced)
        QCOMPARE(savedMoves(content), QStringLiteral("e2e4"));
    else
        QCOMPARE(content, previous);
    // Rules out a second file beside the old one, for instance under the typed name.
    QCOMPARE(QDir(m_folder->filePath(QStringLiteral("savedGames"))).entryList(QDir::Files), QStringList{written});
}

void GameFlowTest::cancelledCommandStillMakesTheFolder_data()
{
    QTest::addColumn<bool>("isSave");
    QTest::newRow("Save") << true;
    QTest::newRow("Load") << false;
}

void GameFlowTest::cancelledCommandStillMakesTheFolder()
{
    QFETCH(bool, isSave);
    // The guarded pointer becomes null if the view is deleted, so the comparison below cannot
    // match a new view that happens to get the old address.
    QPointer<Qt2DDisplay> view = startGame();
    QVERIFY(view);
    // Removed after the game has started, so that a folder found at the end can only come from the
    // command.
    QVERIFY(QDir(m_folder->filePath("savedGames")).removeRecursively());

    m_answerer->expect(answers::reject());
    if (isSave)
        m_window->saveGame();
    else
        m_window->loadGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY(QFileInfo(m_folder->filePath("savedGames")).isDir());
    // The folder is made, but a cancelled command writes no file into it.
    QVERIFY(QDir(m_folder->filePath("savedGames")).entryList(QDir::Files).isEmpty());
    // A cancelled Load must not replace the game, so the view has to be the same object.
    QCOMPARE(boardView(*m_window), view.data());
    QVERIFY(menuAction(*m_window, "&Save")->isEnabled());
}

void GameFlowTest::failedSaveIsReported()
{
    QPointer<Qt2DDisplay> view = startGame();
    QVERIFY(view);
    QVERIFY(play({"e2", "e4", White, Pawn}));
    const QString path = QStringLiteral("/sixtyfour-no-such-folder/game.chess");
    // Makes sure of the condition the test rests on: the parent folder is missing, so the file
    // cannot be created.
    QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));

    m_answerer->expect(answers::chooseFile(path));
    m_window->saveGame();
    QCOMPARE(m_answerer->messages().size(), 1);
    // The message gives the full path, so the person can see where the save was attempted.
    QVERIFY2(m_answerer->messages()[0].text.contains(path), qPrintable(m_answerer->messages()[0].text));
    QVERIFY(!QFileInfo::exists(path));
    // The game goes on.
    QVERIFY(view);
    QCOMPARE(boardView(*m_window), view.data());
    // The turn has not been lost either: Black can answer the move made before the failed save.
    QVERIFY(play({"e7", "e5", Black, Pawn}));
    QCOMPARE(save("after.chess"), QStringLiteral("e2e4 - e7e5"));
}

void GameFlowTest::brokenFileLeavesTheGamePlaying_data()
{
    QTest::addColumn<QByteArray>("content");
    // The first line is good and only the second is not, so a file that is partly readable must
    // not be loaded up to the mistake.
    QTest::newRow("not a move") << QByteArray("e2e4 - e7e5\nzz99 - a7a6\n");
    // Well formed but impossible: a king cannot go from e1 to e3.
    QTest::newRow("illegal move") << QByteArray("e2e4 - e7e5\ne1e3\n");
    QTest::newRow("no saved game") << QByteArray("\x89PNG\r\n\x1a\n");
}

void GameFlowTest::brokenFileLeavesTheGamePlaying()
{
    QFETCH(QByteArray, content);
    QPointer<Qt2DDisplay> view = startGame();
    QVERIFY(view);
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QVERIFY(m_folder->write("savedGames/broken.chess", content));

    m_answerer->expect(answers::chooseFile(m_folder->filePath("savedGames/broken.chess")));
    // The game in progress has a move in it; the single message counted below is the one about the
    // file.
    m_window->loadGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QCOMPARE(m_answerer->messages().size(), 1);
    QVERIFY2(m_answerer->messages()[0].text.contains("broken.chess"), qPrintable(m_answerer->messages()[0].text));

    // Same game, same view, still waiting for Black.
    QVERIFY(view);
    QCOMPARE(boardView(*m_window), view.data());
    QVERIFY(board::hasPiece(view, "e4", White, Pawn));
    QVERIFY(menuAction(*m_window, "&Save")->isEnabled());
    // This very move stands in the first line of two of the files. It can still be played, which
    // shows that no part of the file reached the running game.
    QVERIFY(play({"e7", "e5", Black, Pawn}));
    QCOMPARE(save("after.chess"), QStringLiteral("e2e4 - e7e5"));
}

void GameFlowTest::loadedGameIsContinued()
{
    // Watches the old view, which has to be deleted once the loaded game takes over.
    QPointer<Qt2DDisplay> previous = startGame();
    QVERIFY(previous);
    // White's g1f3 waits for Black's reply.
    QVERIFY(m_folder->write("savedGames/opening.chess", "e2e4 - e7e5\ng1f3"));

    m_answerer->expect(answers::chooseFile(m_folder->filePath("savedGames/opening.chess")));
    m_window->loadGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    // The game just started has no moves, so it is replaced without a question, and a sound file
    // brings up no message.
    QVERIFY(m_answerer->messages().isEmpty());
    QVERIFY(!previous);
    // Has to be fetched again after loading, because the pointer to the old view is now null.
    Qt2DDisplay* view = boardView(*m_window);
    QVERIFY(view);
    QVERIFY(menuAction(*m_window, "&Save")->isEnabled());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — opening.chess"));
    // Three half moves were loaded, so the turn is worked out from the file and does not go back
    // to White.
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    // The pieces are set up on the view after the load returns, so they are waited for.
    QTRY_VERIFY(board::hasPiece(view, "f3", White, Knight) && board::hasPiece(view, "e5", Black, Pawn));

    // Black is to move: the dropped knight stays where it fell.
    board::drag(view, "b8", "c6");
    QVERIFY(!board::pieceOn(view, "b8"));
    QTRY_VERIFY(board::hasPiece(view, "c6", Black, Knight));
    QVERIFY(play({"f1", "c4", White, Bishop}));
    // The record joins the loaded moves and the new ones into one game.
    QCOMPARE(save("continued.chess"), QStringLiteral("e2e4 - e7e5 g1f3 - b8c6 f1c4"));
}

// Its players could have claimed the draw and played on: the game loads as
// they played it, a take-back keeps it going, and the next repetition
// played here ends it.
void GameFlowTest::gamePlayedPastAThirdRepetitionLoadsAndPlaysOn()
{
    // The starting position occurs before the first move and again after half moves 4 and 8, which
    // makes three times. e2e4 is the ninth half move, so the game went past the repetition.
    QVERIFY(m_folder->write("savedGames/repeated.chess",
                            "g1f3 - g8f6\nf3g1 - f6g8\ng1f3 - g8f6\nf3g1 - f6g8\ne2e4"));
    m_answerer->expect(answers::chooseFile(m_folder->filePath("savedGames/repeated.chess")));
    m_window->loadGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY2(m_answerer->messages().isEmpty(), qPrintable(m_answerer->messageTexts().join('\n')));
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));

    m_window->activateWindow();
    // A shortcut reaches its action only in an active window, so Ctrl+Z is sent after the window
    // has become active.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    // Taking back e2e4 returns to the third occurrence of the starting position, where no draw may
    // be declared.
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("White to move"));
    QVERIFY2(m_answerer->messages().isEmpty(), qPrintable(m_answerer->messageTexts().join('\n')));

    // With the knight on f3 and Black to move, the position stood after half moves 1 and 5. This
    // move is again the ninth, so it brings that position about for the third time and ends the
    // game.
    QVERIFY(play({"g1", "f3", White, Knight}));
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"Draw by repetition"});
    QCOMPARE(statusText(*m_window), QStringLiteral("Draw by repetition"));
}

void GameFlowTest::finishedGameIsShownNotPlayed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("mate") << QByteArray("f2f3 - e7e5\ng2g4 - d8h4\n") << "Black wins by checkmate";
    // Sixteen half moves bring the starting position up after 4, 8, 12 and 16, five times with the
    // start itself. At five the rules of chess end the game without a claim, unlike the three
    // times in the test above.
    QTest::newRow("draw") << QByteArray("g1f3 - g8f6\nf3g1 - f6g8\ng1f3 - g8f6\nf3g1 - f6g8\n"
                                        "g1f3 - g8f6\nf3g1 - f6g8\ng1f3 - g8f6\nf3g1 - f6g8\n")
                          << "Draw by repetition";
    // The game from mateOnAShuffleIsAnnouncedOnce, read from a file: the loaded game has to end
    // with the same outcome as the one played on the board.
    QTest::newRow("mate on a shuffle")
        << QByteArray("a2a3 - e7e5\na3a4 - d8e7\ng2g4 - e7h4\nb2b3 - h4e7\nf2f3 - e7h4\n")
        << "Black wins by checkmate";
}

void GameFlowTest::finishedGameIsShownNotPlayed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, outcome);
    QVERIFY(m_folder->write("savedGames/finished.chess", content));

    m_answerer->expect(answers::chooseFile(m_folder->filePath("savedGames/finished.chess")));
    m_window->loadGame();
    // The list must hold the outcome alone, so neither an error nor a question came with the load.
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{outcome});
    QCOMPARE(m_answerer->messages()[0].title, QStringLiteral("Game over"));
    QCOMPARE(statusText(*m_window), outcome);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — finished.chess"));
    Qt2DDisplay* view = boardView(*m_window);
    QVERIFY(view);
    QTRY_VERIFY(board::hasPiece(view, "e1", White, King));
    // The content goes through the same reduction as a saved file, so the comparison is about
    // moves and not about line breaks.
    const QString saved = savedMoves(content);
    QCOMPARE(save("again.chess"), saved);

    // Nobody plays on: a move White could make is not taken, and the end
    // is not announced twice.
    board::drag(view, "b1", "c3");
    QVERIFY(!QTest::qWaitFor([this] { return m_answerer->messages().size() > 1; }, 300));
    // Saved under another name than before, so that Save does not have to ask about replacing
    // "again.chess".
    QCOMPARE(save("after-drag.chess"), saved);
}

REGISTER_QT_TEST(tst_gameflow, GameFlowTest)
#include "tst_gameflow.moc"

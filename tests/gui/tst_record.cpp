// The game's record in the real window: the move list beside the board
// following the game, a past position shown from it through the mouse and the
// keys while the game (and an engine) goes on, PGN through Save and Load with
// the choice of a game and of the players, Copy PGN and Copy FEN, and Take
// Back.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "Renderers/Qt2DMarks.h"

#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// Handed to answers::chooseFile to pick PGN as the file type in the save dialog.
const QString pgnFilter = QStringLiteral("PGN (*.pgn)");
// Follows the name of the move in the status line for as long as a past position is shown.
const QString endHint = QStringLiteral(" — End returns to the game");

// The moves follow the start position's row.
QModelIndex cellOf(const QTableView* pList, int ply)
{
    return pList->model()->index(1 + ply / 2, ply % 2);
}

// The moves shown in bold.
QList<int> boldMoves(const QTableView* pList)
{
    QList<int> bold;
    // Goes over both cells of every row, the empty one after White's last move included. A cell
    // without a font gives a default QFont, which counts as not bold.
    for (int ply = 0; ply < 2 * pList->model()->rowCount(); ++ply)
        if (cellOf(pList, ply).data(Qt::FontRole).value<QFont>().bold())
            bold.append(ply);
    return bold;
}

void clickMove(QTableView* pList, int ply)
{
    const QModelIndex cell = cellOf(pList, ply);
    // visualRect() is in viewport coordinates, so a cell scrolled out of sight would put the click
    // outside the viewport.
    pList->scrollTo(cell);
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, pList->visualRect(cell).center());
}

QStringList markedSquares(const Qt2DDisplay* pView, Qt2DMarks::Layer layer)
{
    QStringList squares;
    // Squares count from 0 in both directions: x = 4 and y = 3 become 'a' + 4 and 3 + 1, "e4". The
    // order is that of the marks, so a last move reads from its start to its end.
    for (const Qt2DMarks::Mark& mark : pView->getMarks().get(layer))
        squares.append(QStringLiteral("%1%2").arg(QChar('a' + mark.m_square.x)).arg(mark.m_square.y + 1));
    return squares;
}

// The roster of a casual game saved today between two people, with how it
// ended when it is over.
QString casualTags(const QString& result, const QString& termination = QString())
{
    // A game still going on has no Termination line at all, not an empty one.
    const QString end = termination.isEmpty() ? QString() : QStringLiteral("[Termination \"%1\"]\n").arg(termination);
    // The seven tags stand in the fixed order PGN gives them. The text is compared whole with what
    // the window writes, so order and line ends count as much as the values.
    return QStringLiteral("[Event \"Casual game\"]\n"
                          "[Site \"Sixtyfour\"]\n"
                          "[Date \"%1\"]\n"
                          "[Round \"-\"]\n"
                          "[White \"Player\"]\n"
                          "[Black \"Player\"]\n"
                          "[Result \"%2\"]\n")
        .arg(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")), result)
        + end;
}

// The tags of the opening the game reached, which follow the others.
QString openingTags(const QString& eco, const QString& name)
{
    return QStringLiteral("[ECO \"%1\"]\n[Opening \"%2\"]\n").arg(eco, name);
}

}

class RecordTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listFollowsTheGameAndMarksTheLastMove();
    void loadedGameIsListedToItsEnd();
    void clickedMoveShowsItsPositionReadOnly();
    void keysStepThroughTheMoves();
    void startPositionIsTheFirstRow();
    void engineMoveDuringReviewIsShownOnReturn();
    void pgnSavedByUsLoadsBackIdentical_data();
    void pgnSavedByUsLoadsBackIdentical();
    void failedPgnSaveIsReported();
    void chosenGameOfAPgnFileIsLoaded();
    void loadedPgnKeepsWhatItsFileSays_data();
    void loadedPgnKeepsWhatItsFileSays();
    void gamePlayedOnKeepsTheTagsThatStillHold();
    void saveOffersTheLastFileType();
    void brokenPgnLeavesTheGamePlaying_data();
    void brokenPgnLeavesTheGamePlaying();
    void loadAsksWhoPlaysWhenTheEngineCanPlay_data();
    void loadAsksWhoPlaysWhenTheEngineCanPlay();
    void copiesTheGameAndTheShownPosition();
    void takeBackBetweenPeople();
    void takeBackAgainstTheEngine();
    void takeBackAfterTheEnginesMate();

private:
    bool playAll(const QList<PlayedMove>& moves);
    // Loads the file through the menu's dialog; no other dialog expected.
    void load(const QString& name);
    // Saves through the menu's dialog, as PGN when the filter is given; the
    // file written.
    QByteArray save(const QString& typed, const QString& written, const QString& nameFilter = QString());
    // GNU Chess as the scripted stand-in, in the scratch folder where the
    // window looks for it.
    void installFakeEngine(const QStringList& script);
    // What the engines started by the window have read, in order.
    QByteArray engineInput() const { return m_folder->read(QStringLiteral("fake-input.log")); }
    // Ctrl+Z, as a person presses it.
    void pressTakeBack();
};

void RecordTest::init()
{
    setUp();
    // Checked once here, so the tests can use the move list without asking whether it is there.
    QVERIFY(moveList(*m_window));
}

void RecordTest::cleanup()
{
    tearDown();
}

bool RecordTest::playAll(const QList<PlayedMove>& moves)
{
    for (const PlayedMove& move : moves) {
        // Stops at the first move refused. The moves after it assume its position, so going on
        // would only hide which one failed.
        if (!play(move)) {
            qWarning("%s%s was not played", move.from, move.to);
            return false;
        }
    }
    return true;
}

void RecordTest::load(const QString& name)
{
    // Queued first: loadGame() blocks on its dialog until this answer has been given.
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/") + name)));
    m_window->loadGame();
    // An answer left over means that the file dialog never opened. A failure here leaves only this
    // helper; the test is marked as failed but its next lines still run.
    QVERIFY(!m_answerer->hasPendingAnswers());
}

QByteArray RecordTest::save(const QString& typed, const QString& written, const QString& nameFilter)
{
    // The name typed and the file written may differ: "game" typed with the PGN filter is read
    // back from "game.pgn".
    m_answerer->expect(
        answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/") + typed), nullptr, nameFilter));
    m_window->saveGame();
    return m_folder->read(QStringLiteral("savedGames/") + written);
}

void RecordTest::installFakeEngine(const QStringList& script)
{
    // The paths are relative, so they land in the current directory, which has to be the scratch
    // folder by now.
    QVERIFY(QDir().mkpath(QStringLiteral("data/bin/win")));
    // QFile::link() does not replace an existing file, so this can be called once per test. For
    // another script, write fake-script.txt again.
    QVERIFY(QFile::link(QStringLiteral(FAKE_ENGINE_PATH), QString::fromLatin1(QtGNUChessControler::enginePath)));
    // One step per line: "read" takes one line from the window, "say" sends the rest of its line
    // back. The last newline ends the last step.
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script.join(QLatin1Char('\n')).toUtf8() + '\n'));
}

void RecordTest::pressTakeBack()
{
    m_window->activateWindow();
    // Qt gives a shortcut only to the active window, so the key must wait until the window has
    // become active.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
}

void RecordTest::listFollowsTheGameAndMarksTheLastMove()
{
    QTableView* list = moveList(*m_window);
    QVERIFY(startGame());
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("White"));
    QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Black"));

    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4"));
    QCOMPARE(boldMoves(list), QList<int>{0});
    QCOMPARE(list->currentIndex(), cellOf(list, 0));
    QVERIFY(play({"d7", "d5", Black, Pawn}));
    QVERIFY(play({"e4", "d5", White, Pawn}));
    QVERIFY(play({"d8", "d5", Black, Queen}));
    QVERIFY(play({"b1", "c3", White, Knight}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 d5 2. exd5 Qxd5 3. Nc3"));
    // Only the last move is marked, and it is the one chosen.
    QCOMPARE(boldMoves(list), QList<int>{4});
    QCOMPARE(list->currentIndex(), cellOf(list, 4));
    QVERIFY(!(list->model()->flags(cellOf(list, 5)) & Qt::ItemIsSelectable));
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));
}

void RecordTest::loadedGameIsListedToItsEnd()
{
    // Knights going out and back, never three times running, and a pawn
    // step of each side every third full move: 36 full moves that go on.
    const QStringList knights[] = {{"g1f3", "g8f6", "f3g1", "f6g8"}, {"b1c3", "b8c6", "c3b1", "c6b8"}};
    const QStringList pawns{"a2a3", "a7a6", "h2h3", "h7h6", "a3a4", "a6a5", "h3h4", "h6h5",
                            "b2b3", "b7b6", "g2g3", "g7g6", "b3b4", "b6b5", "g3g4", "g6g5",
                            "d2d3", "d7d6", "e2e3", "e7e6", "d3d4", "d6d5", "e3e4", "e6e5"};
    QStringList moves;
    for (int round = 0; round < pawns.size() / 2; ++round)
        moves << knights[round % 2] << pawns[2 * round] << pawns[2 * round + 1];
    QByteArray content;
    for (int i = 0; i < moves.size(); i += 2)
        content += (moves[i] + " - " + moves[i + 1] + "\n").toLatin1();
    const int plies = static_cast<int>(moves.size());
    QVERIFY(m_folder->write(QStringLiteral("savedGames/long.chess"), content));

    load(QStringLiteral("long.chess"));
    QVERIFY(m_answerer->messages().isEmpty());
    QTableView* list = moveList(*m_window);
    QCOMPARE(list->model()->rowCount(), 1 + plies / 2);
    QVERIFY(listedMoves(list).startsWith(QStringLiteral("1. Nf3 Nf6 2. Ng1 Ng8 3. a3 a6 4. Nc3 Nc6 5. Nb1 Nb8")));
    QVERIFY(listedMoves(list).endsWith(QStringLiteral("36. e4 e5")));
    const QModelIndex last = cellOf(list, plies - 1);
    QCOMPARE(list->currentIndex(), last);
    QCOMPARE(boldMoves(list), QList<int>{plies - 1});
    QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(last)));
    QVERIFY(!list->viewport()->rect().intersects(list->visualRect(cellOf(list, 0))));

    QVERIFY(play({"c2", "c4", White, Pawn}));
    QTRY_COMPARE(list->currentIndex(), cellOf(list, plies));
    QVERIFY(list->viewport()->rect().contains(list->visualRect(cellOf(list, plies))));
}

void RecordTest::clickedMoveShowsItsPositionReadOnly()
{
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    QVERIFY(playAll({{"e2", "e4", White, Pawn}, {"e7", "e5", Black, Pawn}, {"g1", "f3", White, Knight}}));
    QTableView* list = moveList(*m_window);
    QTRY_COMPARE(list->model()->rowCount(), 3);

    clickMove(list, 0);
    QCOMPARE(statusText(*m_window), QStringLiteral("Reviewing after 1. e4") + endHint);
    QVERIFY(board::hasPiece(view, "e4", White, Pawn));
    QVERIFY(board::hasPiece(view, "e7", Black, Pawn));
    QVERIFY(board::hasPiece(view, "g1", White, Knight));
    QVERIFY(!board::pieceOn(view, "e5") && !board::pieceOn(view, "f3"));
    QCOMPARE(markedSquares(view, Qt2DMarks::LastMove), (QStringList{"e2", "e4"}));

    // Nothing on the board moves anything: a drag, a click and a click, a
    // right-button hold.
    board::drag(view, "b8", "c6");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, board::viewportPoint(view, "g8"));
    QVERIFY(markedSquares(view, Qt2DMarks::Selection).isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, board::viewportPoint(view, "f6"));
    QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, board::viewportPoint(view, "b1"));
    QVERIFY(markedSquares(view, Qt2DMarks::Hints).isEmpty());
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, board::viewportPoint(view, "b1"));
    QVERIFY(board::hasPiece(view, "b8", Black, Knight) && board::hasPiece(view, "g8", Black, Knight));
    QVERIFY(!QTest::qWaitFor([list] { return list->model()->rowCount() > 3; }, 300));
    QCOMPARE(statusText(*m_window), QStringLiteral("Reviewing after 1. e4") + endHint);

    clickMove(list, 1);
    QCOMPARE(statusText(*m_window), QStringLiteral("Reviewing after 1... e5") + endHint);
    QVERIFY(board::hasPiece(view, "e5", Black, Pawn) && board::hasPiece(view, "g1", White, Knight));

    // The last move is the game itself again.
    clickMove(list, 2);
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    QVERIFY(board::hasPiece(view, "f3", White, Knight) && !board::pieceOn(view, "g1"));
    QCOMPARE(markedSquares(view, Qt2DMarks::LastMove), (QStringList{"g1", "f3"}));
    QVERIFY(board::hasPiece(view, "b8", Black, Knight) && !board::pieceOn(view, "c6"));
    QCOMPARE(savedMoves(save(QStringLiteral("review.chess"), QStringLiteral("review.chess"))),
             QStringLiteral("e2e4 - e7e5 g1f3"));
    QVERIFY(play({"b8", "c6", Black, Knight}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 e5 2. Nf3 Nc6"));
}

void RecordTest::keysStepThroughTheMoves()
{
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    QVERIFY(playAll({{"e2", "e4", White, Pawn},
                     {"e7", "e5", Black, Pawn},
                     {"g1", "f3", White, Knight},
                     {"b8", "c6", Black, Knight},
                     {"f1", "b5", White, Bishop}}));
    QTableView* list = moveList(*m_window);
    QTRY_COMPARE(list->model()->rowCount(), 4);
    // A click on the last move changes nothing but gives the list the keys.
    clickMove(list, 4);
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));

    // Home and a step back from the first move reach the start position.
    const QString start = QStringLiteral("Reviewing the start position") + endHint;
    const auto after = [](const char* move) { return QStringLiteral("Reviewing after ") + move + endHint; };
    const QString game = QStringLiteral("Black to move");
    const struct
    {
        Qt::Key key;
        QString shown;
    } steps[] = {
        {Qt::Key_Home, start},           {Qt::Key_Right, after("1. e4")}, {Qt::Key_Right, after("1... e5")},
        {Qt::Key_Right, after("2. Nf3")}, {Qt::Key_Down, game},           {Qt::Key_Up, after("2. Nf3")},
        {Qt::Key_Left, after("1... e5")}, {Qt::Key_Up, start},            {Qt::Key_Left, start},
        {Qt::Key_Down, after("1. e4")},   {Qt::Key_Right, after("1... e5")}, {Qt::Key_End, game},
    };
    for (const auto& step : steps) {
        QTest::keyClick(list, step.key);
        QCOMPARE(statusText(*m_window), step.shown);
        if (step.shown == after("1... e5"))
            QVERIFY(board::hasPiece(view, "e5", Black, Pawn) && board::hasPiece(view, "g1", White, Knight)
                    && board::hasPiece(view, "f1", White, Bishop));
        if (step.shown == start)
            QVERIFY(board::hasPiece(view, "e2", White, Pawn) && board::hasPiece(view, "e7", Black, Pawn)
                    && !board::pieceOn(view, "e4") && !board::pieceOn(view, "b5"));
    }
    QVERIFY(board::hasPiece(view, "b5", White, Bishop) && board::hasPiece(view, "c6", Black, Knight));
    QVERIFY(play({"a7", "a6", Black, Pawn}));
}

void RecordTest::startPositionIsTheFirstRow()
{
    Qt2DDisplay* view = startGame();
    QVERIFY(view);
    QTableView* list = moveList(*m_window);
    const QModelIndex start = list->model()->index(0, 0);
    QCOMPARE(start.data().toString(), QStringLiteral("Start position"));
    QCOMPARE(list->currentIndex(), start);
    QVERIFY(playAll({{"e2", "e4", White, Pawn}, {"e7", "e5", Black, Pawn}, {"g1", "f3", White, Knight}}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 e5 2. Nf3"));
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Start position"));

    // Clicked, it shows the board before the first move, nothing marked.
    list->scrollTo(start);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(start).center());
    QCOMPARE(statusText(*m_window), QStringLiteral("Reviewing the start position") + endHint);
    QVERIFY(board::hasPiece(view, "e2", White, Pawn) && board::hasPiece(view, "e7", Black, Pawn));
    QVERIFY(board::hasPiece(view, "g1", White, Knight) && !board::pieceOn(view, "f3"));
    QVERIFY(markedSquares(view, Qt2DMarks::LastMove).isEmpty());
    menuAction(*m_window, QStringLiteral("Copy &FEN"))->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    // The game is saved whole, and goes on behind the start.
    QCOMPARE(savedMoves(save(QStringLiteral("start.chess"), QStringLiteral("start.chess"))),
             QStringLiteral("e2e4 - e7e5 g1f3"));
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    QVERIFY(play({"b8", "c6", Black, Knight}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 e5 2. Nf3 Nc6"));
}

void RecordTest::engineMoveDuringReviewIsShownOnReturn()
{
    // GNU Chess plays Black: it answers each of White's moves.
    installFakeEngine({"read", "say My move is: e7e5", "read", "say My move is: b8c6"});
    Qt2DDisplay* view = startGame({person, engine});
    QVERIFY(view);
    QTableView* list = moveList(*m_window);
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_VERIFY(board::hasPiece(view, "e5", Black, Pawn));
    QTRY_COMPARE(list->model()->rowCount(), 2);

    // The knight is dropped and the first move picked at once: the game,
    // and the engine after it, hear of the knight only afterwards.
    board::drag(view, "g1", "f3");
    clickMove(list, 0);
    QCOMPARE(statusText(*m_window), QStringLiteral("Reviewing after 1. e4") + endHint);

    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 e5 2. Nf3 Nc6"));
    QCOMPARE(list->currentIndex(), cellOf(list, 0));
    QCOMPARE(boldMoves(list), QList<int>{3});
    QCOMPARE(statusText(*m_window), QStringLiteral("Reviewing after 1. e4") + endHint);
    QVERIFY(board::hasPiece(view, "e7", Black, Pawn) && board::hasPiece(view, "b8", Black, Knight));
    QVERIFY(board::hasPiece(view, "g1", White, Knight) && !board::pieceOn(view, "f3"));

    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
    QVERIFY(board::hasPiece(view, "f3", White, Knight) && board::hasPiece(view, "c6", Black, Knight));
    QVERIFY(board::hasPiece(view, "e5", Black, Pawn) && !board::pieceOn(view, "b8"));
    QCOMPARE(markedSquares(view, Qt2DMarks::LastMove), (QStringList{"b8", "c6"}));
    QVERIFY(m_answerer->messages().isEmpty());
}

void RecordTest::pgnSavedByUsLoadsBackIdentical_data()
{
    QTest::addColumn<QList<PlayedMove>>("moves");
    QTest::addColumn<QString>("movetext");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("termination");
    QTest::addColumn<QString>("opening");
    QTest::newRow("castled, going on")
        << QList<PlayedMove>{{"e2", "e4", White, Pawn},   {"e7", "e5", Black, Pawn},  {"g1", "f3", White, Knight},
                             {"b8", "c6", Black, Knight}, {"f1", "c4", White, Bishop}, {"g8", "f6", Black, Knight},
                             {"e1", "g1", White, King},   {"f8", "c5", Black, Bishop}}
        << "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. O-O Bc5 *" << "" << ""
        << openingTags("C55", "Italian Game: Two Knights Defence");
    QTest::newRow("mate") << QList<PlayedMove>{{"f2", "f3", White, Pawn},
                                               {"e7", "e5", Black, Pawn},
                                               {"g2", "g4", White, Pawn},
                                               {"d8", "h4", Black, Queen}}
                          << "1. f3 e5 2. g4 Qh4# 0-1" << "Black wins by checkmate" << "checkmate" << "";
}

void RecordTest::pgnSavedByUsLoadsBackIdentical()
{
    QFETCH(QList<PlayedMove>, moves);
    QFETCH(QString, movetext);
    QFETCH(QString, outcome);
    QFETCH(QString, termination);
    QFETCH(QString, opening);
    QVERIFY(startGame());
    QVERIFY(playAll(moves));
    QTableView* list = moveList(*m_window);
    QTRY_COMPARE(list->model()->rowCount(), 1 + (moves.size() + 1) / 2);
    QTRY_COMPARE(m_answerer->messages().size(), outcome.isEmpty() ? 0 : 1);

    // Typed without an extension: PGN chosen in the dialog gives it ".pgn".
    const QByteArray saved = save(QStringLiteral("game"), QStringLiteral("game.pgn"), pgnFilter);
    const QString result = movetext.section(QLatin1Char(' '), -1);
    QCOMPARE(QString::fromUtf8(saved), casualTags(result, termination) + opening + "\n" + movetext + "\n");
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — game.pgn"));

    QVERIFY(startGame());
    load(QStringLiteral("game.pgn"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — game.pgn"));
    QCOMPARE(listedMoves(moveList(*m_window)), movetext.section(QLatin1Char(' '), 0, -2));
    QTRY_COMPARE(m_answerer->otherMessageTexts().mid(outcome.isEmpty() ? 0 : 1),
                 outcome.isEmpty() ? QStringList() : QStringList{outcome});
    QCOMPARE(save(QStringLiteral("again.pgn"), QStringLiteral("again.pgn")), saved);
    if (outcome.isEmpty()) {
        QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
        QVERIFY(board::hasPiece(boardView(*m_window), "g1", White, King));
        QVERIFY(board::hasPiece(boardView(*m_window), "f1", White, Rook));
        QVERIFY(play({"d2", "d3", White, Pawn}));
    }
}

void RecordTest::failedPgnSaveIsReported()
{
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    const QString path = QStringLiteral("/sixtyfour-no-such-folder/game.pgn");
    // The case rests on this folder being absent, so that writing the file has to fail.
    QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));

    m_answerer->expect(answers::chooseFile(path, nullptr, pgnFilter));
    m_window->saveGame();
    QCOMPARE(m_answerer->messages().size(), 1);
    QCOMPARE(m_answerer->messages()[0].title, QStringLiteral("Save game"));
    // The message names the file, so the person knows which save failed.
    QVERIFY2(m_answerer->messages()[0].text.contains(path), qPrintable(m_answerer->messages()[0].text));
    QVERIFY(!QFileInfo::exists(path));
    // The title takes a file's name after a save that worked; here it stays without one.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player"));
    QVERIFY(play({"e7", "e5", Black, Pawn}));
}

void RecordTest::chosenGameOfAPgnFileIsLoaded()
{
    QVERIFY(m_folder->write(QStringLiteral("savedGames/games.pgn"),
                            "[Event \"First\"]\n[White \"Anderssen\"]\n[Black \"Kieseritzky\"]\n"
                            "[Result \"1-0\"]\n[Date \"1851.06.21\"]\n\n"
                            "1. e4 {the king's pawn} e5 2. f4 $1 exf4 (2... d5 3. exd5) 3. Bc4 ; to the end\n"
                            "Qh4+ 1-0\n\n"
                            "[Event \"Second\"]\n[White \"Morphy\"]\n[Black \"Duke\"]\n"
                            "[Result \"*\"]\n[Date \"1858.??.??\"]\n\n"
                            "1. e4 e5 2. Nf3 d6 $2 {a weak move} 3. d4 (3. Bc4 Bg4 (3... Be7)) Bg4 *\n"));
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));

    // Cancelled, the choice leaves the game as it was.
    QPointer<Qt2DDisplay> previous = boardView(*m_window);
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/games.pgn"))));
    m_answerer->expect(answers::reject());
    m_window->loadGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY(m_answerer->messages().isEmpty());
    QCOMPARE(boardView(*m_window), previous.data());

    QList<QStringList> listed;
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/games.pgn"))));
    m_answerer->expect([&listed](QWidget* pModal) {
        QCOMPARE(pModal->objectName(), QStringLiteral("PgnGameChooser"));
        auto* games = pModal->findChild<QTableView*>();
        QVERIFY(games);
        const QAbstractItemModel* model = games->model();
        QStringList headers;
        for (int column = 0; column < model->columnCount(); ++column)
            headers.append(model->headerData(column, Qt::Horizontal).toString());
        listed.append(headers);
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            listed.append(cells);
        }
        // A double click begins with a click, which chooses the row.
        const QPoint second = games->visualRect(model->index(1, 0)).center();
        QTest::mouseClick(games->viewport(), Qt::LeftButton, Qt::NoModifier, second);
        QTest::mouseDClick(games->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    });
    m_window->loadGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY2(m_answerer->otherMessageTexts().isEmpty(), qPrintable(m_answerer->messageTexts().join('\n')));
    QCOMPARE(listed, (QList<QStringList>{{"White", "Black", "Result", "Date"},
                                         {"Anderssen", "Kieseritzky", "1-0", "1851.06.21"},
                                         {"Morphy", "Duke", "*", "1858.??.??"}}));
    QVERIFY(!previous);
    // The file's glyph $2 marks the move a mistake.
    QCOMPARE(listedMoves(moveList(*m_window)), QStringLiteral("1. e4 e5 2. Nf3 d6? 3. d4 Bg4"));
    Qt2DDisplay* view = boardView(*m_window);
    QVERIFY(board::hasPiece(view, "g4", Black, Bishop) && board::hasPiece(view, "d4", White, Pawn));
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — games.pgn"));

    // The game keeps its own tags.
    menuAction(*m_window, QStringLiteral("Copy &PGN"))->trigger();
    QVERIFY2(clipboardText().startsWith(QStringLiteral("[Event \"Second\"]\n[Site \"?\"]\n[Date \"1858.??.??\"]\n"
                                                       "[Round \"?\"]\n[White \"Morphy\"]\n[Black \"Duke\"]\n")),
             qPrintable(clipboardText()));
    QVERIFY(play({"d4", "e5", White, Pawn}));
}

void RecordTest::loadedPgnKeepsWhatItsFileSays_data()
{
    QTest::addColumn<QString>("result");
    // The tags between the roster and the moves, as written again.
    QTest::addColumn<QString>("otherTags");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("resigned") << "1-0" << "[ECO \"C33\"]\n[Termination \"resignation\"]\n[Annotator \"Steinitz\"]\n"
                              << "Black resigns: White wins";
    QTest::newRow("drawn, no Termination") << "1/2-1/2" << "[ECO \"C33\"]\n" << "Draw by agreement";
    QTest::newRow("lost on time")
        << "0-1" << "[Termination \"time forfeit\"]\n[TimeControl \"300\"]\n" << "Black wins on time";
}

void RecordTest::loadedPgnKeepsWhatItsFileSays()
{
    QFETCH(QString, result);
    QFETCH(QString, otherTags);
    QFETCH(QString, outcome);
    // Written as the window writes PGN, so that what it keeps reads back the same.
    const QString content = QStringLiteral("[Event \"Casual game\"]\n[Site \"London\"]\n[Date \"1851.06.21\"]\n"
                                           "[Round \"3\"]\n[White \"Anderssen\"]\n[Black \"Kieseritzky\"]\n"
                                           "[Result \"%1\"]\n%2\n"
                                           "{Played at the Simpson's Divan} 1. e4 {the king's pawn} 1... e5 2. f4 exf4\n"
                                           "3. Bc4 Qh4+ 4. Kf1 b5 {a bold counter} %1\n")
                                .arg(result, otherTags);
    QVERIFY(m_folder->write(QStringLiteral("savedGames/immortal.pgn"), content.toUtf8()));

    load(QStringLiteral("immortal.pgn"));
    // Over as the file says, not a game going on: nobody is asked to play it.
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{outcome});
    QCOMPARE(statusText(*m_window), outcome);
    QTableView* list = moveList(*m_window);
    QCOMPARE(listedMoves(list), QStringLiteral("1. e4 e5 2. f4 exf4 3. Bc4 Qh4+ 4. Kf1 b5"));
    QCOMPARE(list->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Played at the Simpson's Divan"));
    QCOMPARE(cellOf(list, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("the king's pawn"));
    QVERIFY(cellOf(list, 0).data(Qt::FontRole).value<QFont>().italic());
    QVERIFY(!cellOf(list, 1).data(Qt::ToolTipRole).isValid());
    QVERIFY(!cellOf(list, 1).data(Qt::FontRole).value<QFont>().italic());
    QCOMPARE(cellOf(list, 7).data(Qt::ToolTipRole).toString(), QStringLiteral("a bold counter"));

    menuAction(*m_window, QStringLiteral("Copy &PGN"))->trigger();
    QCOMPARE(clipboardText(), content);
    QCOMPARE(QString::fromUtf8(save(QStringLiteral("kept"), QStringLiteral("kept.pgn"), pgnFilter)), content);
    QVERIFY(startGame());
    load(QStringLiteral("kept.pgn"));
    QCOMPARE(QString::fromUtf8(save(QStringLiteral("again.pgn"), QStringLiteral("again.pgn"))), content);
    // The board takes no move after the end.
    board::drag(boardView(*m_window), "g1", "f3");
    QVERIFY(!QTest::qWaitFor([this] { return board::hasPiece(boardView(*m_window), "f3", White, Knight); }, 300));
}

void RecordTest::gamePlayedOnKeepsTheTagsThatStillHold()
{
    QVERIFY(m_folder->write(QStringLiteral("savedGames/unfinished.pgn"),
                            "[Event \"Club night\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n[Date \"2020.02.02\"]\n"
                            "[Result \"*\"]\n[PlyCount \"3\"]\n[Termination \"unterminated\"]\n"
                            "[Opening \"Barnes\"]\n\n1. f3 e5 {the centre} 2. g4 *\n"));
    load(QStringLiteral("unfinished.pgn"));
    QVERIFY(m_answerer->messages().isEmpty());
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    QVERIFY(play({"d8", "h4", Black, Queen}));
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});

    // The game's own result and end; what told of the file's end and length goes.
    QCOMPARE(QString::fromUtf8(save(QStringLiteral("finished.pgn"), QStringLiteral("finished.pgn"))),
             QStringLiteral("[Event \"Club night\"]\n[Site \"?\"]\n[Date \"2020.02.02\"]\n[Round \"?\"]\n"
                            "[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"0-1\"]\n[Termination \"checkmate\"]\n"
                            "[Opening \"Barnes\"]\n\n1. f3 e5 {the centre} 2. g4 Qh4# 0-1\n"));
}

void RecordTest::saveOffersTheLastFileType()
{
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    const struct
    {
        const char* typed;
        const char* filter;
        const char* written;
        const char* proposedExtension;
    } saves[] = {
        {"first", "Chess games (*.chess)", "first.chess", ".chess"},
        {"second", "PGN (*.pgn)", "second.pgn", ".chess"},
        {"third", "", "third.pgn", ".pgn"},
        {"fourth.chess", "", "fourth.chess", ".pgn"},
        {"fifth", "", "fifth.chess", ".chess"},
    };
    for (const auto& each : saves) {
        QString proposed;
        m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/") + each.typed),
                                               &proposed, QString::fromLatin1(each.filter)));
        m_window->saveGame();
        QVERIFY(!m_answerer->hasPendingAnswers());
        QVERIFY2(proposed.endsWith(QLatin1String(each.proposedExtension)), qPrintable(proposed));
        QVERIFY2(QFileInfo::exists(m_folder->filePath(QStringLiteral("savedGames/") + each.written)), each.written);
    }
    // Remembered in the settings, for the next window too.
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/sixth")), nullptr, pgnFilter));
    m_window->saveGame();
    QVERIFY(QFileInfo::exists(m_folder->filePath(QStringLiteral("savedGames/sixth.pgn"))));
    m_window = std::make_unique<GameWidget>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QString proposed;
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/seventh")), &proposed));
    m_window->saveGame();
    QVERIFY2(proposed.endsWith(QLatin1String(".pgn")), qPrintable(proposed));
    QVERIFY(QFileInfo::exists(m_folder->filePath(QStringLiteral("savedGames/seventh.pgn"))));
}

void RecordTest::brokenPgnLeavesTheGamePlaying_data()
{
    // "told" lists the parts that the message must contain, each checked on its own, so the words
    // around them may change.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("illegal move") << QByteArray("[Event \"x\"]\n\n1. e4 e5 2. Ke3 *\n")
                                  << QStringList{"broken.pgn, line 3", "'Ke3'"};
    // The board has seven ranks where a FEN needs eight. The line named is that of the tag, not
    // that of the moves.
    QTest::newRow("bad FEN tag")
        << QByteArray("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3 w - - 0 1\"]\n\n1. e4 *\n")
        << QStringList{"broken.pgn, line 2", "FEN", "8 ranks"};
    // The FEN's 149 counts half moves without a capture or a pawn move. 60... Kd7 makes it 150, 75
    // moves by each side, which ends the game before 61. Kd1.
    QTest::newRow("after the end, from a set position")
        << QByteArray("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 149 60\"]\n\n60... Kd7 61. Kd1 *\n")
        << QStringList{"broken.pgn: White's move 61 'Kd1' comes after the end of the game"};
    // The starting position stands at the outset and again after moves 2, 4, 6 and 8. That is five
    // times, so the game ends with 8... Ng8 and 9. e4 comes too late. The third time, after move
    // 4, does not end it.
    QTest::newRow("after the end")
        << QByteArray("1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. Nf3 Nf6 6. Ng1 Ng8 7. Nf3 Nf6 8. Ng1 Ng8 9. e4 *\n")
        << QStringList{"broken.pgn: White's move 9 'e4' comes after the end of the game (Draw by repetition)"};
    // The line named is where the comment opens, not the end of the file where it was found to be
    // missing its brace.
    QTest::newRow("comment left open") << QByteArray("1. e4 e5\n2. Nf3 {never closed\n")
                                       << QStringList{"broken.pgn, line 2", "comment"};
    // Bytes without any game in them; the message need only name the file.
    QTest::newRow("no game") << QByteArray("\x89PNG\r\n\x1a\n") << QStringList{"broken.pgn"};
}

void RecordTest::brokenPgnLeavesTheGamePlaying()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, told);
    QPointer<Qt2DDisplay> view = startGame();
    QVERIFY(view);
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QVERIFY(m_folder->write(QStringLiteral("savedGames/broken.pgn"), content));

    load(QStringLiteral("broken.pgn"));
    // One message and no more, however much of the file was read before the fault.
    QCOMPARE(m_answerer->messages().size(), 1);
    const QString message = m_answerer->messages()[0].text;
    for (const QString& part : told)
        QVERIFY2(message.contains(part), qPrintable(message));

    // The view is still alive and still the window's own, so the game was never taken down, not
    // even for a moment.
    QVERIFY(view);
    QCOMPARE(boardView(*m_window), view.data());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player"));
    // The game on the board accepts the next move, as if nothing had been loaded.
    QVERIFY(play({"e7", "e5", Black, Pawn}));
    QTRY_COMPARE(listedMoves(moveList(*m_window)), QStringLiteral("1. e4 e5"));
}

void RecordTest::loadAsksWhoPlaysWhenTheEngineCanPlay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // Both rows hold the same three half moves in different formats, so a single expected engine
    // dialogue serves for both.
    QTest::newRow(".chess") << QStringLiteral("opening.chess") << QByteArray("e2e4 - e7e5\ng1f3");
    QTest::newRow("PGN") << QStringLiteral("opening.pgn")
                         << QByteArray("[White \"Morphy\"]\n[Black \"Anderssen\"]\n\n1. e4 e5 2. Nf3 *\n");
}

void RecordTest::loadAsksWhoPlaysWhenTheEngineCanPlay()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    // GNU Chess plays Black from a saved game where Black is to move: it
    // hears the game's moves, then its side, then answers.
    installFakeEngine({"read", "read", "read", "read", "read", "say My move is: b8c6"});
    QVERIFY(m_folder->write(QStringLiteral("savedGames/") + name, content));
    QPointer<Qt2DDisplay> previous = startGame();
    QVERIFY(previous);

    // Two people are offered; cancelling keeps the game on the board.
    const QString path = m_folder->filePath(QStringLiteral("savedGames/") + name);
    QStringList offered;
    // Notes the dialog's title and the player offered for each side, then cancels. Both player
    // boxes bear the same object name, so findChildren() returns the two of them.
    const ModalAnswerer::Answer readChoice = [&offered](QWidget* pModal) {
        QCOMPARE(pModal->objectName(), QStringLiteral("NewGameDialog"));
        offered.append(pModal->windowTitle());
        for (const QComboBox* combo : pModal->findChildren<QComboBox*>(QStringLiteral("comboBox_2")))
            offered.append(combo->currentText());
        static_cast<QDialog*>(pModal)->reject();
    };
    m_answerer->expect(answers::chooseFile(path));
    m_answerer->expect(readChoice);
    m_window->loadGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QCOMPARE(offered, (QStringList{"Load game", person, person}));
    // Still the same view: cancelling the choice of players costs nothing, though the file had
    // already been chosen.
    QCOMPARE(boardView(*m_window), previous.data());

    m_answerer->expect(answers::chooseFile(path));
    m_answerer->expect(answers::choosePlayers({person, engine}));
    m_window->loadGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY(!previous);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs GNU Chess — ") + name);
    Qt2DDisplay* view = boardView(*m_window);
    // The engine answers in its own time, so its move is waited for. Once it is on the board, the
    // list and the status are up to date as well.
    QTRY_VERIFY(board::hasPiece(view, "c6", Black, Knight));
    QCOMPARE(listedMoves(moveList(*m_window)), QStringLiteral("1. e4 e5 2. Nf3 Nc6"));
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
    // "force" lets the engine take the moves of both sides without answering. "go" then sets it to
    // play the side to move, Black. These five lines are what the five "read" steps of the script
    // wait for.
    QCOMPARE(engineInput(), QByteArray("force\ne2e4\ne7e5\ng1f3\ngo\n"));
    QVERIFY(m_answerer->messages().isEmpty());
}

void RecordTest::copiesTheGameAndTheShownPosition()
{
    QAction* copyPgn = menuAction(*m_window, QStringLiteral("Copy &PGN"));
    QAction* copyFen = menuAction(*m_window, QStringLiteral("Copy &FEN"));
    QVERIFY(copyPgn && copyFen);
    QVERIFY(!copyPgn->isEnabled() && !copyFen->isEnabled());
    QVERIFY(startGame());
    QVERIFY(copyPgn->isEnabled() && copyFen->isEnabled());
    copyFen->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));

    QVERIFY(playAll({{"e2", "e4", White, Pawn}, {"e7", "e5", Black, Pawn}, {"g1", "f3", White, Knight}}));
    QTableView* list = moveList(*m_window);
    QTRY_COMPARE(list->model()->rowCount(), 3);
    copyFen->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"));
    copyPgn->trigger();
    QCOMPARE(clipboardText(), casualTags(QStringLiteral("*")) + openingTags("C40", "King's Knight Opening")
                                  + QStringLiteral("\n1. e4 e5 2. Nf3 *\n"));

    // Under review, the position shown; the game is the whole game.
    clickMove(list, 0);
    copyFen->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
    copyPgn->trigger();
    QCOMPARE(clipboardText(), casualTags(QStringLiteral("*")) + openingTags("C40", "King's Knight Opening")
                                  + QStringLiteral("\n1. e4 e5 2. Nf3 *\n"));
}

REGISTER_QT_TEST(tst_record, RecordTest)
#include "tst_record.moc"

void RecordTest::takeBackBetweenPeople()
{
    QAction* takeBack = menuAction(*m_window, QStringLiteral("&Take Back"));
    QVERIFY(takeBack);
    QCOMPARE(takeBack->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Three states are checked in turn: without a game, with a game but no move, and after moves.
    // Only the last one enables it.
    QVERIFY(!takeBack->isEnabled());
    QVERIFY(startGame());
    QTableView* list = moveList(*m_window);
    QVERIFY(!takeBack->isEnabled());
    QVERIFY(playAll({{"e2", "e4", White, Pawn}, {"e7", "e5", Black, Pawn}, {"g1", "f3", White, Knight}}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 e5 2. Nf3"));
    QVERIFY(takeBack->isEnabled());

    // Between people a take-back removes one half move, whoever made it: first 2. Nf3, then 1...
    // e5.
    pressTakeBack();
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 e5"));
    // Asked for again after each take-back, so that the checks do not rely on the earlier view
    // still being the one shown.
    Qt2DDisplay* view = boardView(*m_window);
    QTRY_VERIFY(board::hasPiece(view, "g1", White, Knight) && !board::pieceOn(view, "f3"));
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));

    takeBack->trigger();
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4"));
    view = boardView(*m_window);
    QTRY_VERIFY(board::hasPiece(view, "e7", Black, Pawn) && !board::pieceOn(view, "e5"));
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));

    // The game goes on from there, at the board.
    QVERIFY(play({"d7", "d5", Black, Pawn}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 d5"));
    QVERIFY(play({"e4", "d5", White, Pawn}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 d5 2. exd5"));

    // Not after the end of a game between people.
    QVERIFY(startGame());
    QVERIFY(playAll({{"f2", "f3", White, Pawn}, {"e7", "e5", Black, Pawn}, {"g2", "g4", White, Pawn},
                     {"d8", "h4", Black, Queen}}));
    // The end of the game is announced first; only then is the state of the action worth checking.
    QTRY_COMPARE(m_answerer->otherMessageTexts().size(), 1);
    QVERIFY(!takeBack->isEnabled());
    // The keys must do no more than the disabled menu entry, so the list still ends with the mate.
    pressTakeBack();
    QCOMPARE(listedMoves(moveList(*m_window)), QStringLiteral("1. f3 e5 2. g4 Qh4#"));
}

void RecordTest::takeBackAgainstTheEngine()
{
    // GNU Chess plays Black. The engine of the game after the take-back
    // reads the moves kept, its side, then the person's next move.
    installFakeEngine({"read", "say My move is: e7e5", "read", "say My move is: b8c6"});
    QVERIFY(startGame({person, engine}));
    QTableView* list = moveList(*m_window);
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 e5"));
    QVERIFY(play({"g1", "f3", White, Knight}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 e5 2. Nf3 Nc6"));
    // Written before the take-back, because the next engine finds its script when it starts. Its
    // five reads take "force", e2e4, e7e5, "playother" and d2d4, and then it answers d7d5. The
    // first engine has already been through its own four steps.
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), "read\nread\nread\nread\nread\nsay My move is: d7d5\n"));

    // The engine's reply goes with the person's move.
    pressTakeBack();
    // Two half moves go at once, Nc6 and Nf3. Taking back only the engine's reply would leave the
    // engine to move again.
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 e5"));
    Qt2DDisplay* view = boardView(*m_window);
    QTRY_VERIFY(board::hasPiece(view, "g1", White, Knight) && board::hasPiece(view, "b8", Black, Knight));
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs GNU Chess"));

    QVERIFY(play({"d2", "d4", White, Pawn}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. e4 e5 2. d4 d5"));
    // Only the end is compared, since the log also holds what the first engine read. "playother"
    // gives the engine the side that is not to move: Black, while White is to play. After "go" it
    // would play White's move itself.
    QTRY_VERIFY(engineInput().endsWith("force\ne2e4\ne7e5\nplayother\nd2d4\n"));
    QVERIFY(m_answerer->messages().isEmpty());
}

void RecordTest::takeBackAfterTheEnginesMate()
{
    // GNU Chess, as Black, mates the person at once.
    installFakeEngine({"read", "say My move is: e7e5", "read", "say My move is: d8h4"});
    QVERIFY(startGame({person, engine}));
    QAction* takeBack = menuAction(*m_window, QStringLiteral("&Take Back"));
    QTableView* list = moveList(*m_window);
    QVERIFY(play({"f2", "f3", White, Pawn}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. f3 e5"));
    QVERIFY(play({"g2", "g4", White, Pawn}));
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. f3 e5 2. g4 Qh4#"));
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
    // Unlike a game between people, one lost to the engine can be taken back after its end.
    QVERIFY(takeBack->isEnabled());
    // An empty script: the next engine sends no move, so the position after the take-back stays as
    // it is for the checks below.
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), {}));

    pressTakeBack();
    // The mate and 2. g4, the move that allowed it, are both gone, and White is to move again.
    QTRY_COMPARE(listedMoves(list), QStringLiteral("1. f3 e5"));
    Qt2DDisplay* view = boardView(*m_window);
    QTRY_VERIFY(board::hasPiece(view, "g2", White, Pawn) && board::hasPiece(view, "d8", Black, Queen));
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
    QVERIFY(play({"b1", "c3", White, Knight}));
    // The new engine hears only the two moves kept, then its side, then the new move. Neither g2g4
    // nor the mate is passed on.
    QTRY_VERIFY(engineInput().endsWith("force\nf2f3\ne7e5\nplayother\nb1c3\n"));
    // The message about the mate is still the only one: the take-back and the silent engine have
    // added none.
    QCOMPARE(m_answerer->messages().size(), 1);
}

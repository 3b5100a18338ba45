// Games from a set position in the window: the move list numbered from the
// position's full move (Black's move first when Black is to move), the record
// and Take Back kept to that start.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "Game/Fen.h"
#include "Game/FenWriter.h"
#include "Game/Rules/ChessRules.h"
#include "Game/San.h"
#include "UI/MoveListModel.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

// The two knights' defence as a game in the middle, Black to move; what
// follows it in the tests' games and the position they reach.
const QString middlegame = QStringLiteral("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 12");
// Follows from middlegame by 12... Bc5 13. O-O d6. The half-move clock runs 3, 4, 5 and drops to 0
// on the pawn move, the full move goes from 12 to 14 because Black moves twice, and White's
// castling rights are gone.
const QString afterMiddlegame =
    QStringLiteral("r1bqk2r/ppp2ppp/2np1n2/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 w kq - 0 14");

// The dialog of New Game From Position and what it shows.
struct PositionDialog
{
    // The pointers are borrowed from the open dialog and serve only while it lives. A child that
    // is not found leaves its pointer null, which isComplete reports.
    explicit PositionDialog(QWidget* pModal)
        : dialog(qobject_cast<QDialog*>(pModal)), edit(pModal->findChild<QLineEdit*>(QStringLiteral("fenEdit"))),
          error(pModal->findChild<QLabel*>(QStringLiteral("fenError")))
    {
        if (auto* buttons = pModal->findChild<QDialogButtonBox*>())
            ok = buttons->button(QDialogButtonBox::Ok);
    }
    // To be checked before anything else: type() and the tests use the pointers without looking.
    bool isComplete() const { return dialog && edit && error && ok; }
    // Replaces the text as a person does: everything selected, then typed over.
    void type(const QString& text) const
    {
        // For an empty text keyClicks sends nothing, so the Delete alone must leave the field
        // empty. Otherwise the characters arrive one by one, and the dialog sees every unfinished
        // text before the whole one.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    QDialog* dialog = nullptr;
    QLineEdit* edit = nullptr;
    QLabel* error = nullptr;
    QPushButton* ok = nullptr;
};

// Types the position into the dialog and starts the game for these players.
ModalAnswerer::Answer choosePosition(const QString& fen, const QStringList& players)
{
    // Both arguments are captured by value, since the answer runs only when the dialog opens,
    // after this function has returned.
    return [fen, players](QWidget* pModal) {
        const PositionDialog dialog(pModal);
        QVERIFY(dialog.isComplete());
        dialog.type(fen);
        QVERIFY2(dialog.ok->isEnabled(), qPrintable(dialog.error->text()));
        // The players are picked in the same dialog as the position, so their answer is run on
        // this modal instead of being queued for a second one.
        answers::choosePlayers(players)(pModal);
    };
}

// The moves of the list as a person reads them, after the start position's
// row: "12. Bc5 13. O-O d6", the empty cell left out.
QString listedMoves(const QAbstractItemModel& model)
{
    QStringList words;
    // Row 0 holds the start position, so a list without moves gives an empty string.
    for (int row = 1; row < model.rowCount(); ++row) {
        words.append(model.headerData(row, Qt::Vertical).toString());
        for (int column = 0; column < model.columnCount(); ++column) {
            // With Black first, row 1 has nothing in White's column; skipping it gives "12. Bc5".
            // The result therefore doesn't tell which column a move is in, and
            // listStartsFromThePosition checks that separately.
            const QString text = model.index(row, column).data().toString();
            if (!text.isEmpty())
                words.append(text);
        }
    }
    return words.join(QLatin1Char(' '));
}

}

// Tests of a set position, from the list model alone up to the whole window with a scripted
// engine. QObject has to be the first base for moc. Qt Test runs the private slots, feeding a test
// from the slot of the same name ending in _data; the helpers stay out of the slots section so
// that they aren't run as tests.
class SetPositionTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row too, so rows don't share a fixture
    // set-up.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void listStartsFromThePosition_data();
    void listStartsFromThePosition();
    void loadedGameGoesOnFromItsPosition();
    void startRowShowsTheSetPosition();
    void engineIsToldTheLoadedPosition();
    void positionIsReadAsItIsTyped_data();
    void positionIsReadAsItIsTyped();
    void clipboardPositionIsOffered_data();
    void clipboardPositionIsOffered();
    void gameStartsFromTheTypedPosition();
    void finishedPositionEndsTheGameAtOnce_data();
    void finishedPositionEndsTheGameAtOnce();
    void suggestionIsAskedInThePosition();

private:
    // Loads the file of the scratch folder through the menu's dialog, for
    // these players when an engine is offered, else for two people.
    void load(const QString& name, const QStringList& players = {});
    // GNU Chess as the scripted stand-in, in the scratch folder where the
    // window looks for it.
    void installFakeEngine(const QStringList& script);
    // Holds what the engine has been sent up to the moment of the call, one command a line. A test
    // that may come before the last command has to poll it.
    QByteArray engineInput() const { return m_folder->read(QStringLiteral("fake-input.log")); }
    // The middlegame and its three moves as a PGN file of the scratch folder.
    void writeMiddlegame(const QString& name);
    // Game → New Game From Position, its dialog answered.
    void newGameFromPosition(const ModalAnswerer::Answer& answer);
};

void SetPositionTest::newGameFromPosition(const ModalAnswerer::Answer& answer)
{
    QAction* action = menuAction(*m_window, QStringLiteral("New Game From Pos&ition…"));
    QVERIFY(action);
    // Queued before the trigger, because the dialog is modal: the answer runs inside trigger(),
    // which returns once the dialog is closed. That is why answers may capture a test's locals by
    // reference.
    m_answerer->expect(answer);
    action->trigger();
    // An answer left over means that the dialog never opened.
    QVERIFY(!m_answerer->hasPendingAnswers());
}

void SetPositionTest::load(const QString& name, const QStringList& players)
{
    // The answers are queued in the order in which the dialogs come: the file first, then the
    // players.
    m_answerer->expect(answers::chooseFile(m_folder->filePath(name)));
    if (!players.isEmpty())
        m_answerer->expect(answers::choosePlayers(players));
    m_window->loadGame();
    // Also fails when players were given but no dialog asked for them, so pass players only with
    // an engine installed.
    QVERIFY(!m_answerer->hasPendingAnswers());
}

void SetPositionTest::installFakeEngine(const QStringList& script)
{
    // The path is relative to the current directory. The folder has to exist before the link can
    // be made in it.
    QVERIFY(QDir().mkpath(QStringLiteral("data/bin/win")));
    QVERIFY(QFile::link(QStringLiteral(FAKE_ENGINE_PATH), QString::fromLatin1(QtGNUChessControler::enginePath)));
    // One step a line, the last one ended too. In the scripts here each "read" stands for one line
    // the engine is sent before it answers with "say".
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script.join(QLatin1Char('\n')).toUtf8() + '\n'));
}

void SetPositionTest::writeMiddlegame(const QString& name)
{
    // SetUp and FEN go together in PGN, and a first move by Black is written with three dots.
    // Event is the only other tag, so that the copied record shows how the rest are filled in.
    QVERIFY(m_folder->write(name, "[Event \"Lesson\"]\n[SetUp \"1\"]\n[FEN \"" + middlegame.toLatin1()
                                      + "\"]\n\n12... Bc5 13. O-O d6 *\n"));
}

void SetPositionTest::listStartsFromThePosition_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QStringList>("described");
    QTest::addColumn<QString>("last");
    // Empty: the standard position, set by nobody.
    QTest::newRow("standard") << QString() << QStringList{"e4", "e5", "Nf3"} << "1. e4 e5 2. Nf3"
                              << QStringList{"1. e4", "1... e5", "2. Nf3"}
                              << "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2";
    // The same moves are numbered in two ways: the list shows "12. Bc5", as the column tells the
    // side, while a description standing alone needs "12... Bc5".
    QTest::newRow("Black first")
        << "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 12" << QStringList{"Bc5", "O-O", "d6"}
        << "12. Bc5 13. O-O d6" << QStringList{"12... Bc5", "13. O-O", "13... d6"}
        << "r1bqk2r/ppp2ppp/2np1n2/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 w kq - 0 14";
    // The shortest case: the only move row has an empty White cell. Black's move raises the full
    // move from 40 to 41.
    QTest::newRow("Black first, one move") << "4k3/8/8/8/8/8/4P3/4K3 b - - 0 40" << QStringList{"Kd7"} << "40. Kd7"
                                           << QStringList{"40... Kd7"} << "8/3k4/8/8/8/8/4P3/4K3 w - - 1 41";
    // Three king moves take the half-move clock from 10 to 13, and the full move rises once, after
    // Black's Ke6.
    QTest::newRow("White first, late") << "8/5k2/8/8/8/8/4K3/8 w - - 10 30" << QStringList{"Kd3", "Ke6", "Kc4"}
                                       << "30. Kd3 Ke6 31. Kc4" << QStringList{"30. Kd3", "30... Ke6", "31. Kc4"}
                                       << "8/8/4k3/8/2K5/8/8/8 b - - 13 31";
}

void SetPositionTest::listStartsFromThePosition()
{
    QFETCH(QString, start);
    QFETCH(QStringList, moves);
    QFETCH(QString, listed);
    QFETCH(QStringList, described);
    QFETCH(QString, last);
    MoveListModel model;
    // Every row the list shows is announced to the view as it comes.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Stays the standard position when start is empty. The model isn't told then, so the next
    // comparison also checks the start it has by itself.
    FenPosition position = standardPosition();
    std::string error;
    if (!start.isEmpty()) {
        QVERIFY2(readFen(start.toStdString(), position, error), error.c_str());
        model.setStartPosition(position);
    }
    // Plies count from 0 for the first move, so -1 asks for the position before it.
    QCOMPARE(QString::fromStdString(writeFen(model.getPosition(-1))), QString::fromStdString(writeFen(position)));

    const ChessRules rules;
    // The board and the side are carried along next to the model. Each SAN text is read against
    // the position before its move, so both must be brought up to date at the end of every round.
    ChessBoard board = position.m_board;
    int side = position.m_sideToMove;
    for (const QString& text : moves) {
        CMove move;
        QVERIFY2(readSan(text.toStdString(), board, side, move, error), qPrintable(text));
        QVERIFY(rules.isValidMove(board, move));
        // Applied to a copy, since addMove takes the board before the move as well as the one
        // after it.
        ChessBoard after = board;
        after.applyMove(move);
        GameState state;
        // The side that moves next, not the one that has just moved. Sides are 0 and 1, so 1 -
        // side swaps them.
        state.m_sideToMove = 1 - side;
        model.addMove(move, board, after, state);
        board = after;
        side = 1 - side;
    }

    QCOMPARE(listedMoves(model), listed);
    QStringList descriptions;
    for (int ply = 0; ply < model.getMoveCount(); ++ply)
        descriptions.append(model.describe(ply));
    QCOMPARE(descriptions, described);
    // The FEN also carries castling rights, half-move clock and full move, so this checks more
    // than where the pieces stand.
    QCOMPARE(QString::fromStdString(writeFen(model.getPosition(model.getMoveCount() - 1))), last);
    // A cell is a move, or the start, exactly when the list shows one
    // there; the start opens the first row, and the first move sits in the
    // next row on its side's column.
    QCOMPARE(model.indexOf(MoveListModel::startPly), model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Start position"));
    // The side to move serves as the column: 0 for White, 1 for Black. With Black to move the
    // first move is at (1, 1), and (1, 0) stays empty.
    QCOMPARE(model.indexOf(0), model.index(1, position.m_sideToMove));
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column);
            const int ply = model.plyAt(cell);
            // The start counts as listed, so it needs a ply value other than noMove, which is kept
            // for cells without text.
            const bool isListed = ply != MoveListModel::noMove;
            QCOMPARE(isListed, !cell.data().toString().isEmpty());
            QCOMPARE(model.flags(cell) != Qt::NoItemFlags, isListed);
            // plyAt and indexOf have to undo each other, for the start as well as for the moves.
            if (isListed)
                QCOMPARE(model.indexOf(ply), cell);
        }
    }
}

void SetPositionTest::loadedGameGoesOnFromItsPosition()
{
    writeMiddlegame(QStringLiteral("lesson.pgn"));
    // No engine is installed here, so no players are asked for and two people play.
    load(QStringLiteral("lesson.pgn"));
    QVERIFY2(m_answerer->messages().isEmpty(), qPrintable(m_answerer->messageTexts().join('\n')));
    QTableView* list = moveList(*m_window);
    QCOMPARE(listedMoves(*list->model()), QStringLiteral("12. Bc5 13. O-O d6"));
    Qt2DDisplay* view = boardView(*m_window);
    QTRY_VERIFY(board::hasPiece(view, "c5", Black, Bishop) && board::hasPiece(view, "g1", White, King));
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));

    // The record starts where the game did.
    QAction* copyFen = menuAction(*m_window, QStringLiteral("Copy &FEN"));
    copyFen->trigger();
    QCOMPARE(clipboardText(), afterMiddlegame);
    menuAction(*m_window, QStringLiteral("Copy &PGN"))->trigger();
    // The file had only the Event tag. The other six of PGN's standard seven are written with
    // their unknown values, and SetUp and FEN follow them.
    QCOMPARE(clipboardText(), QStringLiteral("[Event \"Lesson\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n"
                                             "[White \"?\"]\n[Black \"?\"]\n[Result \"*\"]\n[SetUp \"1\"]\n[FEN \"")
                                  + middlegame + QStringLiteral("\"]\n\n12... Bc5 13. O-O d6 *\n"));
    // Saved as PGN, as copied, which Save proposes: a name typed without
    // an extension becomes a PGN file. The ".chess" format holds moves only.
    const QString copied = clipboardText();
    QString proposed;
    // proposed is filled in while saveGame runs the dialog, so it is read only afterwards.
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/again")), &proposed));
    m_window->saveGame();
    QVERIFY2(proposed.endsWith(QStringLiteral(".pgn")), qPrintable(proposed));
    QCOMPARE(QString::fromUtf8(m_folder->read(QStringLiteral("savedGames/again.pgn"))), copied);
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/lesson.chess"))));
    m_window->saveGame();
    QCOMPARE(m_answerer->messages().size(), 1);
    // Only the end is compared, since the file's path stands in front of it.
    const QString refusal = m_answerer->messages()[0].text;
    QVERIFY2(refusal.endsWith(QStringLiteral("lesson.chess: a game from a set position is saved as PGN")),
             qPrintable(refusal));
    QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("savedGames/lesson.chess"))));

    // Take Back goes back to the start and no further.
    QAction* takeBack = menuAction(*m_window, QStringLiteral("&Take Back"));
    // What is left after each step, one move at a time. The last entry is empty because only the
    // start row remains.
    const QStringList kept{"12. Bc5 13. O-O", "12. Bc5", ""};
    for (const QString& moves : kept) {
        QVERIFY(takeBack->isEnabled());
        takeBack->trigger();
        QTRY_COMPARE(listedMoves(*moveList(*m_window)->model()), moves);
    }
    QVERIFY(!takeBack->isEnabled());
    // The board, like the list above, is looked up again instead of relying on the earlier pointer
    // still being the one shown.
    view = boardView(*m_window);
    QTRY_VERIFY(board::hasPiece(view, "f8", Black, Bishop) && board::hasPiece(view, "e1", White, King));
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    copyFen->trigger();
    // The whole FEN is back, counters included: the half-move clock is 3 again, though d6 had set
    // it to 0.
    QCOMPARE(clipboardText(), middlegame);

    // The game goes on from there, castling rights and all.
    QVERIFY(play({"f8", "e7", Black, Bishop}));
    // Castling is played as the king's two-square move; the rook has to follow by itself. Both
    // this and Black's castling below need the rights that Take Back restored.
    QVERIFY(play({"e1", "g1", White, King}));
    QVERIFY(board::hasPiece(view, "f1", White, Rook));
    QVERIFY(play({"e8", "g8", Black, King}));
    QTRY_COMPARE(listedMoves(*moveList(*m_window)->model()), QStringLiteral("12. Be7 13. O-O O-O"));
    // Still the one refusal from the save above: taking back and playing on brought no message.
    QCOMPARE(m_answerer->messages().size(), 1);
}

void SetPositionTest::startRowShowsTheSetPosition()
{
    writeMiddlegame(QStringLiteral("lesson.pgn"));
    load(QStringLiteral("lesson.pgn"));
    QTableView* list = moveList(*m_window);
    QCOMPARE(listedMoves(*list->model()), QStringLiteral("12. Bc5 13. O-O d6"));
    const QModelIndex start = list->model()->index(0, 0);
    QCOMPARE(start.data().toString(), QStringLiteral("Start position"));

    // The click below goes to the row's place in the viewport, so the row has to be scrolled into
    // view first.
    list->scrollTo(start);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(start).center());
    const QString endHint = QStringLiteral(" — End returns to the game");
    QCOMPARE(statusText(*m_window), QStringLiteral("Reviewing the start position") + endHint);
    Qt2DDisplay* view = boardView(*m_window);
    QVERIFY(board::hasPiece(view, "f8", Black, Bishop) && board::hasPiece(view, "e1", White, King));
    QVERIFY(board::hasPiece(view, "h1", White, Rook) && board::hasPiece(view, "d7", Black, Pawn));
    // The squares filled by Bc5 and O-O are empty, so the board really shows the start and not the
    // game's last position.
    QVERIFY(!board::pieceOn(view, "c5") && !board::pieceOn(view, "g1"));
    menuAction(*m_window, QStringLiteral("Copy &FEN"))->trigger();
    // While reviewing, Copy FEN gives the position on the board, not the one the game has reached.
    QCOMPARE(clipboardText(), middlegame);

    // The keys go to the list itself, unlike the click, which an item view takes on its viewport.
    // Right moves on by one ply, from the start to Black's first move.
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(statusText(*m_window), QStringLiteral("Reviewing after 12... Bc5") + endHint);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
    QVERIFY(board::hasPiece(view, "g1", White, King) && board::hasPiece(view, "c5", Black, Bishop));
}

void SetPositionTest::engineIsToldTheLoadedPosition()
{
    // GNU Chess plays White, whose turn it is after the file's moves: it
    // hears the position, the moves, then its side, and answers.
    installFakeEngine({"read", "read", "read", "read", "read", "read", "say My move is: d2d3"});
    writeMiddlegame(QStringLiteral("lesson.pgn"));
    load(QStringLiteral("lesson.pgn"), {engine, person});
    QTRY_COMPARE(listedMoves(*moveList(*m_window)->model()), QStringLiteral("12. Bc5 13. O-O d6 14. d3"));
    // The log ends with go: the engine's own move isn't sent back to it.
    QCOMPARE(engineInput(), "force\nsetboard " + middlegame.toLatin1() + "\nf8c5\ne1g1\nd7d6\ngo\n");
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    QVERIFY(m_answerer->messages().isEmpty());
}

void SetPositionTest::positionIsReadAsItIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    // The reader's reason; empty for a position it reads.
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing") << "" << "a FEN needs at least placement, side, castling and en passant fields";
    QTest::newRow("seven ranks") << "4k3/8/8/8/8/8/4P3 w - - 0 1"
                                 << "the piece placement does not describe 8 ranks of 8 squares";
    QTest::newRow("two white kings") << "4k3/8/8/8/8/8/4P3/3KK3 w - - 0 1" << "each side needs exactly one king";
    // The rook on e2 attacks the king on e8 along the open e-file, so Black would have been left
    // in check by its own move.
    QTest::newRow("Black in check, White to move") << "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1"
                                                   << "the side not to move is in check";
    QTest::newRow("castling without the rook") << "4k3/8/8/8/8/8/8/4K3 w K - 0 1"
                                               << "a castling right without its king and rook on their squares";
    QTest::newRow("middlegame") << middlegame << "";
    // Blanks around the FEN are ignored. Every row without an error holds the middlegame, which
    // the board checks at the end of the test rely on.
    QTest::newRow("pasted with blanks") << "  " + middlegame + " " << "";
}

void SetPositionTest::positionIsReadAsItIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, error);
    // The dialog offers a position found on the clipboard, and the field has to be empty when it
    // opens.
    QGuiApplication::clipboard()->clear();
    // A list, so that an answer that never got this far (no entry) differs from an empty error
    // text (one empty entry). isEnabled likewise starts with the value that a refused text must
    // change.
    QStringList shown;
    bool isEnabled = true;
    newGameFromPosition([&](QWidget* pModal) {
        const PositionDialog dialog(pModal);
        QVERIFY(dialog.isComplete());
        QCOMPARE(dialog.dialog->windowTitle(), QStringLiteral("New Game From Position"));
        // Nothing there yet: OK waits.
        QCOMPARE(dialog.edit->text(), QString());
        QVERIFY(!dialog.ok->isEnabled());
        dialog.type(typed);
        shown.append(dialog.error->text());
        isEnabled = dialog.ok->isEnabled();
        // OK starts the game only from a position.
        QTest::mouseClick(dialog.ok, Qt::LeftButton);
        if (dialog.dialog->isVisible())
            dialog.dialog->reject();
    });
    QCOMPARE(shown, QStringList{error});
    QCOMPARE(isEnabled, error.isEmpty());
    Qt2DDisplay* view = boardView(*m_window);
    // The window has a board only once a game has begun, so a refused text must leave none.
    QCOMPARE(view != nullptr, error.isEmpty());
    if (view) {
        QTRY_VERIFY(board::hasPiece(view, "c4", White, Bishop) && board::hasPiece(view, "f8", Black, Bishop));
        QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    }
}

void SetPositionTest::clipboardPositionIsOffered_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("offered");
    // The line end that comes with a copied line is dropped from the offered text.
    QTest::newRow("a position, with its line end") << middlegame + "\n" << middlegame;
    QTest::newRow("moves") << "1. e4 e5 2. Nf3" << "";
    QTest::newRow("a broken position") << "4k3/8/8/8/8/8/4P3 w - - 0 1" << "";
}

void SetPositionTest::clipboardPositionIsOffered()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, offered);
    // Set before the dialog is opened, since the text is expected in the field without any typing.
    QGuiApplication::clipboard()->setText(clipboard);
    QString shown;
    bool isEnabled = false;
    newGameFromPosition([&](QWidget* pModal) {
        const PositionDialog dialog(pModal);
        QVERIFY(dialog.isComplete());
        shown = dialog.edit->text();
        isEnabled = dialog.ok->isEnabled();
        dialog.dialog->reject();
    });
    QCOMPARE(shown, offered);
    // An offered position can be started at once, while an empty field keeps OK disabled.
    QCOMPARE(isEnabled, !offered.isEmpty());
}

void SetPositionTest::gameStartsFromTheTypedPosition()
{
    // Both sides may castle either way; White to move at move 9.
    const QString fen = QStringLiteral("r3k2r/pppq1ppp/2npbn2/2b1p3/2B1P3/2NPBN2/PPPQ1PPP/R3K2R w KQkq - 6 9");
    // GNU Chess plays Black: it hears the position, then the person's
    // move, and castles.
    installFakeEngine({"read", "read", "read", "read", "say My move is: e8g8"});
    newGameFromPosition(choosePosition(fen, {person, engine}));
    Qt2DDisplay* view = boardView(*m_window);
    QVERIFY(view);
    QTRY_VERIFY(board::hasPiece(view, "d7", Black, Queen) && board::hasPiece(view, "e3", White, Bishop));
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs GNU Chess"));
    menuAction(*m_window, QStringLiteral("Copy &FEN"))->trigger();
    QCOMPARE(clipboardText(), fen);

    QVERIFY(play({"e1", "c1", White, King}));
    // Castling long takes the rook from a1 to d1.
    QTRY_VERIFY(board::hasPiece(view, "d1", White, Rook));
    QTRY_COMPARE(listedMoves(*moveList(*m_window)->model()), QStringLiteral("9. O-O-O O-O"));
    QTRY_VERIFY(board::hasPiece(view, "g8", Black, King) && board::hasPiece(view, "f8", Black, Rook));
    QCOMPARE(engineInput(), "force\nsetboard " + fen.toLatin1() + "\nplayother\ne1c1\n");
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));

    // The players chosen there are those New Game offers next.
    QStringList offered;
    // The two player boxes share one object name; they are read in the order White, Black.
    // Rejecting the dialog leaves the running game alone.
    m_answerer->expect([&offered](QWidget* pModal) {
        for (const QComboBox* combo : pModal->findChildren<QComboBox*>(QStringLiteral("comboBox_2")))
            offered.append(combo->currentText());
        static_cast<QDialog*>(pModal)->reject();
    });
    m_window->newGame();
    QCOMPARE(offered, (QStringList{person, engine}));
    QVERIFY(m_answerer->otherMessageTexts().isEmpty());
}

void SetPositionTest::finishedPositionEndsTheGameAtOnce_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("outcome");
    // The queen on g7, guarded by her king, gives check and covers g8 and h7.
    QTest::newRow("mated") << "7k/6Q1/6K1/8/8/8/8/8 b - - 0 50" << "White wins by checkmate";
    // From f7 the queen covers g8, g7 and h7 but doesn't attack h8: no move and no check.
    QTest::newRow("stalemated") << "7k/5Q2/6K1/8/8/8/8/8 b - - 0 50" << "Draw by stalemate";
}

void SetPositionTest::finishedPositionEndsTheGameAtOnce()
{
    QFETCH(QString, fen);
    QFETCH(QString, outcome);
    newGameFromPosition(choosePosition(fen, {person, person}));
    Qt2DDisplay* view = boardView(*m_window);
    QVERIFY(view);
    // The outcome has to be announced although no move was made.
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{outcome});
    QVERIFY(board::hasPiece(view, "h8", Black, King) && board::hasPiece(view, "g6", White, King));
    QCOMPARE(statusText(*m_window), outcome);
    QVERIFY(!menuAction(*m_window, QStringLiteral("&Take Back"))->isEnabled());
    // Nothing moves in a game that is over.
    board::drag(view, "h8", "h7");
    // Waits the full 300 ms for a piece that must not come, so that a late move would be noticed
    // too.
    QVERIFY(!QTest::qWaitFor([view] { return board::pieceOn(view, "h7"); }, 300));
}

void SetPositionTest::suggestionIsAskedInThePosition()
{
    // GNU Chess is asked only for a suggestion: two people play.
    installFakeEngine({"read", "read", "read", "read", "read", "read", "say My move is: d2d3"});
    writeMiddlegame(QStringLiteral("lesson.pgn"));
    load(QStringLiteral("lesson.pgn"), {person, person});
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("White to move"));

    menuAction(*m_window, QStringLiteral("Suggest a &Move"))->trigger();
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Suggested: d3"));
    // The suggestion may show before quit is in the log, so the log is polled. quit ends an engine
    // started only for this question.
    QTRY_COMPARE(engineInput(), "force\nsetboard " + middlegame.toLatin1() + "\nf8c5\ne1g1\nd7d6\ngo\nquit\n");
    // A suggestion is only shown: d3 is not played.
    QCOMPARE(listedMoves(*moveList(*m_window)->model()), QStringLiteral("12. Bc5 13. O-O d6"));
}

// The class is defined in a .cpp file, so its moc output is included below, after the definition
// it needs.
REGISTER_QT_TEST(tst_setposition, SetPositionTest)
#include "tst_setposition.moc"

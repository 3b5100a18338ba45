// The window's words for a game: the title, the status bar and the box at
// the end, from who plays each side and the game's state.

#include "GameFactory.h"
#include "QtTestRunner.h"
#include "Renderers/CMove.h"
#include "UI/GameWording.h"

#include <QTest>

namespace {

// Players are listed by side, White first: {EnginePlayer, PersonPlayer} gives the title "GNU Chess
// vs Player".
const QList<int> twoPeople{PersonPlayer, PersonPlayer};
const QList<int> engineWhite{EnginePlayer, PersonPlayer};
const QList<int> engineBlack{PersonPlayer, EnginePlayer};
const QList<int> twoEngines{EnginePlayer, EnginePlayer};

// A state with the game going on: no winner (-1) and GameEnd::None. There is no board behind it,
// so check is whatever the caller passes, not something worked out.
GameState playing(int sideToMove, bool isCheck = false)
{
    return GameState{sideToMove, isCheck, -1, GameEnd::None};
}

// A finished state. Check is derived from the end, so just checkmate sets it. The side to move
// defaults to White and has to be passed when White mates: ended(Checkmate, White, Black) gives
// Black to move, in check, with White as winner.
GameState ended(GameEnd end, int winner = -1, int sideToMove = White)
{
    return GameState{sideToMove, end == GameEnd::Checkmate, winner, end};
}

}

// QTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name. GameWording is built from plain lists and hand-made states, so no window,
// board or engine is needed. Because Q_OBJECT stands in a .cpp file, the moc output has to be
// included at the end or the class does not link.
class WordingTest : public QObject
{
    Q_OBJECT

private slots:
    void titleNamesThePlayers_data();
    void titleNamesThePlayers();
    void statusSaysWhereTheGameStands_data();
    void statusSaysWhereTheGameStands();
    void namesTheChosenEngines_data();
    void namesTheChosenEngines();
    void refusalAndWelcome();
};

void WordingTest::titleNamesThePlayers_data()
{
    QTest::addColumn<QList<int>>("players");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    // An empty player list means that no game is open, and the title falls back to the program's
    // name.
    QTest::newRow("no game") << QList<int>{} << QString() << "Sixtyfour";
    QTest::newRow("two people") << twoPeople << QString() << "Player vs Player";
    QTest::newRow("engine plays White") << engineWhite << QString() << "GNU Chess vs Player";
    QTest::newRow("engine plays Black") << engineBlack << QString() << "Player vs GNU Chess";
    QTest::newRow("two engines") << twoEngines << QString() << "GNU Chess vs GNU Chess";
    // The file name follows the players after a dash. The rows without a file name expect no dash
    // either.
    QTest::newRow("saved or loaded") << twoPeople << "2026-12-16.chess" << "Player vs Player — 2026-12-16.chess";
}

void WordingTest::titleNamesThePlayers()
{
    QFETCH(QList<int>, players);
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    // No engine names are passed here, so an engine's side is expected under the default name, GNU
    // Chess.
    QCOMPARE(GameWording(players).getTitle(fileName), title);
}

void WordingTest::namesTheChosenEngines_data()
{
    QTest::addColumn<QList<int>>("players");
    QTest::addColumn<QStringList>("engineNames");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("blackToMove");
    // Engine names are listed by side like the players, so Black's name is the second entry.
    QTest::newRow("Stockfish plays Black") << engineBlack << QStringList{"", "Stockfish"} << "Player vs Stockfish"
                                           << "Stockfish (Black) is thinking";
    // Two different names show a mix-up of the sides: White's has to come first in the title and
    // Black's has to be the one thinking.
    QTest::newRow("two engines") << twoEngines << QStringList{"Stockfish", "GNU Chess"} << "Stockfish vs GNU Chess"
                                 << "GNU Chess (Black) is thinking";
    // The name list is shorter than the player list. Black's entry does not exist, so the wording
    // has to fall back to GNU Chess instead of reading past the end.
    QTest::newRow("an engine without a name") << twoEngines << QStringList{"Stockfish"} << "Stockfish vs GNU Chess"
                                              << "GNU Chess (Black) is thinking";
    // A name given for a side a person plays is no player's.
    QTest::newRow("a person") << engineWhite << QStringList{"Stockfish", "Stockfish"} << "Stockfish vs Player"
                              << "Black to move";
}

void WordingTest::namesTheChosenEngines()
{
    QFETCH(QList<int>, players);
    QFETCH(QStringList, engineNames);
    QFETCH(QString, title);
    QFETCH(QString, blackToMove);
    const GameWording wording(players, engineNames);
    QCOMPARE(wording.getTitle(), title);
    // Black is to move in each row, so the status depends on the second player and the second
    // name; White's name must not appear in it.
    QCOMPARE(wording.getStatus(playing(Black)), blackToMove);
}

void WordingTest::statusSaysWhereTheGameStands_data()
{
    QTest::addColumn<QList<int>>("players");
    QTest::addColumn<GameState>("state");
    QTest::addColumn<QString>("status");
    // The words of the end box; none while the game goes on.
    QTest::addColumn<QString>("outcome");

    QTest::newRow("White to move") << twoPeople << playing(White) << "White to move" << "";
    QTest::newRow("Black to move") << twoPeople << playing(Black) << "Black to move" << "";
    QTest::newRow("White in check") << twoPeople << playing(White, true) << "Check: White to move" << "";
    QTest::newRow("Black in check") << twoPeople << playing(Black, true) << "Check: Black to move" << "";
    QTest::newRow("engine to move") << engineBlack << playing(Black) << "GNU Chess (Black) is thinking" << "";
    // The check prefix goes before the engine's wording just as it goes before a person's.
    QTest::newRow("engine in check") << engineWhite << playing(White, true) << "Check: GNU Chess (White) is thinking"
                                     << "";
    // The engine plays White here, but the status follows the side to move, so a person's turn is
    // told by colour alone.
    QTest::newRow("person against the engine") << engineWhite << playing(Black) << "Black to move" << "";
    QTest::newRow("two engines") << twoEngines << playing(Black) << "GNU Chess (Black) is thinking" << "";

    // The mated side is the one to move, so Black is passed as side to move while White is the
    // winner.
    QTest::newRow("White mates") << twoPeople << ended(GameEnd::Checkmate, White, Black) << "White wins by checkmate"
                                 << "White wins by checkmate";
    // The default side to move, White, is already the mated side here.
    QTest::newRow("Black mates") << twoPeople << ended(GameEnd::Checkmate, Black) << "Black wins by checkmate"
                                 << "Black wins by checkmate";
    // The side named is the colour, also when the engine won.
    QTest::newRow("engine mates") << engineBlack << ended(GameEnd::Checkmate, Black) << "Black wins by checkmate"
                                  << "Black wins by checkmate";
    QTest::newRow("stalemate") << twoPeople << ended(GameEnd::Stalemate) << "Draw by stalemate" << "Draw by stalemate";
    // Black is passed as side to move to show that the turn leaves no trace in the words for a
    // draw.
    QTest::newRow("fifty moves") << engineWhite << ended(GameEnd::FiftyMoves, -1, Black)
                                 << "Draw by the fifty-move rule" << "Draw by the fifty-move rule";
    QTest::newRow("repetition") << twoEngines << ended(GameEnd::Repetition) << "Draw by repetition"
                                << "Draw by repetition";
    QTest::newRow("insufficient material") << twoPeople << ended(GameEnd::InsufficientMaterial, -1, Black)
                                           << "Draw by insufficient material" << "Draw by insufficient material";
    QTest::newRow("agreement") << engineBlack << ended(GameEnd::Agreement) << "Draw by agreement"
                               << "Draw by agreement";
    // The side that resigns need not be the side to move.
    QTest::newRow("White resigns") << twoPeople << ended(GameEnd::Resignation, Black, Black)
                                   << "White resigns: Black wins" << "White resigns: Black wins";
    // The side that resigned is the one that did not win. Both resignation rows have Black to
    // move, so wording taken from the turn would get the row where White resigns wrong.
    QTest::newRow("Black resigns") << engineBlack << ended(GameEnd::Resignation, White, Black)
                                   << "Black resigns: White wins" << "Black resigns: White wins";
}

void WordingTest::statusSaysWhereTheGameStands()
{
    QFETCH(QList<int>, players);
    QFETCH(GameState, state);
    QFETCH(QString, status);
    QFETCH(QString, outcome);
    // The status needs the players, since it may name an engine.
    QCOMPARE(GameWording(players).getStatus(state), status);
    // The outcome is static and sees just the state, so it can name colours but no engine. It is
    // empty as long as the end is None, and equals the status once the game is over.
    QCOMPARE(GameWording::getOutcome(state), outcome);
}

void WordingTest::refusalAndWelcome()
{
    // The reason is put after the prefix unchanged, with no full stop added.
    QCOMPARE(GameWording::getRefusal(QStringLiteral("the path is blocked")),
             QStringLiteral("Refused: the path is blocked"));
    QCOMPARE(GameWording::getWelcome(), QStringLiteral("Game → New Game (Ctrl+N) starts a game"));
}

REGISTER_QT_TEST(tst_shell_wording, WordingTest)
#include "tst_shell_wording.moc"

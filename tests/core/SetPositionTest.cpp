// A game started from a position given as FEN: its side to move plays
// first, and the castling rights, en passant square and draw counter of the
// FEN are the rules' own from the first move.

#include "Game/FenWriter.h"
#include "Game/MoveText.h"
#include "Game/Pgn.h"
#include "Game/PgnReader.h"
#include "ScratchFolder.h"
#include "ScriptedControler.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>

namespace
{
// Coordinate texts let a whole game be compared with a table row at once, and make a failure
// readable.
std::vector<std::string> writeMoves(const std::vector<ChessMove>& moves)
{
    std::vector<std::string> texts;
    for (const ChessMove& move : moves)
        texts.push_back(writeMove(move));
    return texts;
}

// A game played from a FEN, and what must remain of it. The accepted list is shorter than the
// moves when the rules refuse one.
struct PlayCase
{
    // Also becomes part of the test's name, so two rows must still differ once their spaces and
    // punctuation are replaced.
    const char* name;
    const char* fen;
    // In the order played, from the FEN's side to move; a refused move
    // stops its player.
    std::vector<std::string> moves;
    std::vector<std::string> accepted;
    // The position once they are played.
    const char* placement;
    // Side to move, check, end and winner together. A game broken off by a refusal keeps the state
    // of the position where it stopped.
    GameState state;
};

// GoogleTest finds this by the type's namespace, so it must stay beside PlayCase. It prints the
// row's name in place of the raw contents of the struct.
void PrintTo(const PlayCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}
}

// Holds nothing of its own: it only ties the tests to PlayCase, and each test builds its own game.
class SetPositionPlayTest : public ::testing::TestWithParam<PlayCase>
{
};

// The game runs until it ends, a move is refused or a player has none left. The moves kept, the
// board and the state then show which rights the game took from the FEN.
TEST_P(SetPositionPlayTest, PlaysByTheRulesOfTheFen)
{
    const PlayCase& c = GetParam();
    const FenPosition start = positionOf(c.fen);
    ChessGame game;
    // The moves are dealt out in turn from the FEN's side to move: with Black first, e8d7 goes to
    // Black and e2e4 to White. Starting from White would hand each player the other's moves.
    addScriptedSides(game, c.moves, start.m_sideToMove);
    game.setStartPosition(start);
    // The result is not checked, as most rows break off when a player runs out of moves.
    game.run();

    EXPECT_EQ(writeMoves(game.getMoves()), c.accepted);
    EXPECT_EQ(placementOf(game.m_board), c.placement);
    EXPECT_EQ(game.getState(), c.state);
}

// The clock counts half moves and draws at 100: from 99 one king move is enough, from 98 it takes
// two, and e2e4 sets it back to zero so the game goes on. The rows for castling and en passant
// come in pairs with the same pieces, where only the field of the FEN differs: with Qkq in place
// of Kkq, White's e1g1 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetPositionPlayTest,
    ::testing::Values(
        PlayCase{"Black moves first", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", {"e8d7", "e2e4"}, {"e8d7", "e2e4"},
                 "8/3k4/8/8/4P3/8/8/4K3", stateOf(Black, false)},
        PlayCase{"White may not move for Black", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", {"e2e4"}, {},
                 "4k3/8/8/8/8/8/4P3/4K3", stateOf(Black, false)},
        PlayCase{"the half move clock at 99 draws on a quiet move", "4k3/8/8/8/8/8/4P3/4K3 w - - 99 60", {"e1d1"},
                 {"e1d1"}, "4k3/8/8/8/8/8/4P3/3K4", stateOf(Black, false, GameEnd::FiftyMoves)},
        PlayCase{"the half move clock at 98 leaves one move", "4k3/8/8/8/8/8/4P3/4K3 w - - 98 60", {"e1d1", "e8d8"},
                 {"e1d1", "e8d8"}, "3k4/8/8/8/8/8/4P3/3K4", stateOf(White, false, GameEnd::FiftyMoves)},
        PlayCase{"a pawn move resets the clock of the FEN", "4k3/8/8/8/8/8/4P3/4K3 w - - 99 60", {"e2e4"}, {"e2e4"},
                 "4k3/8/8/8/4P3/8/8/4K3", stateOf(Black, false)},
        PlayCase{"a castling right kept", "r3k2r/8/8/8/8/8/8/R3K2R w Kkq - 0 1", {"e1g1", "e8c8"}, {"e1g1", "e8c8"},
                 "2kr3r/8/8/8/8/8/8/R4RK1", stateOf(White, false)},
        PlayCase{"a castling right lost", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", {"e1g1"}, {},
                 "r3k2r/8/8/8/8/8/8/R3K2R", stateOf(White, false)},
        PlayCase{"the en passant square of the FEN", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", {"e5d6"}, {"e5d6"},
                 "4k3/8/3P4/8/8/8/8/4K3", stateOf(Black, false)},
        PlayCase{"no en passant square", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 2", {"e5d6"}, {},
                 "4k3/8/8/3pP3/8/8/8/4K3", stateOf(White, false)},
        PlayCase{"a position already mated asks no move", "k7/1Q6/1K6/8/8/8/8/8 b - - 0 1", {}, {},
                 "k7/1Q6/1K6/8/8/8/8/8", stateOf(Black, true, GameEnd::Checkmate, White)},
        PlayCase{"a side in check must answer it", "4k3/8/8/8/8/8/P3r3/4K3 w - - 0 1", {"a2a3"}, {},
                 "4k3/8/8/8/8/8/P3r3/4K3", stateOf(White, true)}),
    [](const ::testing::TestParamInfo<PlayCase>& info) {
        // Test names take letters, digits and underscores, so "no en passant square" becomes
        // no_en_passant_square. The cast matters because isalnum is undefined for a negative char.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Both scripts are empty, so the end has to be found from the start position alone, before the
// side to move is asked.
TEST(SetPositionTest, AMatedStartEndsTheLoopWithoutAskingAMove)
{
    ChessGame game;
    const ScriptedSides sides = addScriptedSides(game, {});
    game.setStartPosition(positionOf("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1"));
    // A player asked for a move here would stop, and run() report a game
    // broken off.
    EXPECT_TRUE(game.run());
    // Black is the side to move, hence the one who would have been asked and stopped.
    EXPECT_FALSE(sides.m_pBlack->isStopped());
}

// Tells what it hears, in order: the start position and the moves.
class HearingControler : public ScriptedControler
{
public:
    void notify(const GameMove& move) override { m_told.push_back(writeMove(move)); }
    // The prefix tells a replayed move from one played live, which notify records bare.
    void notifyReplayed(const GameMove& move) override { m_told.push_back("replayed " + writeMove(move)); }
    void notifyStartPosition(const std::string& fen) override { m_told.push_back("start " + fen); }

    // Kept in the order of the calls, so one comparison checks what was told, how often and in
    // what order.
    std::vector<std::string> m_told;
};

// Both players must hear the same list, starting with the FEN, since the moves make no sense on
// any other board.
TEST(SetPositionTest, PlayersHearTheStartPositionBeforeAnyMove)
{
    const char* const fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30";
    const std::vector<std::string> expected = {std::string("start ") + fen, "replayed e8d8", "replayed e2e4"};
    ChessGame game;
    auto* pWhite = new HearingControler;
    auto* pBlack = new HearingControler;
    game.addControler(pWhite);
    game.addControler(pBlack);
    // Set before the replay, whose first move is Black's and would be refused from the standard
    // position.
    game.setStartPosition(positionOf(fen));
    ASSERT_FALSE(game.replay({parseMove("e8d8", Black), parseMove("e2e4", White)}).has_value());
    EXPECT_EQ(pWhite->m_told, expected);
    EXPECT_EQ(pBlack->m_told, expected);
    // The loop starts the game only once.
    game.run();
    // Running after a replay must tell neither the start nor the old moves again. The scripts are
    // empty, so no new move can lengthen the list.
    EXPECT_EQ(pBlack->m_told, expected);
}

// Without setStartPosition the first thing heard is the move itself: a player that is told no
// start can assume the usual one.
TEST(SetPositionTest, AGameFromTheStandardPositionTellsNoStart)
{
    ChessGame game;
    auto* pWhite = new HearingControler;
    game.addControler(pWhite);
    game.addControler(new HearingControler);
    ASSERT_FALSE(game.replay({parseMove("e2e4", White)}).has_value());
    EXPECT_EQ(pWhite->m_told, std::vector<std::string>{"replayed e2e4"});
}

// One game goes through a refused replay and then a good one, so a refusal must leave the start
// position in place and the game ready for another try.
TEST(SetPositionTest, ReplayStartsFromThePositionAndRefusesTheWrongSide)
{
    const FenPosition start = positionOf("4k3/8/8/8/8/8/4P3/4K3 b - - 0 30");
    ChessGame game;
    addScriptedSides(game, {});
    game.setStartPosition(start);

    // It is Black's turn, so the first move, index 0, is already refused, and the board reported
    // is the one it was refused on.
    const std::optional<ChessGame::Refusal> refusal = game.replay({parseMove("e2e4", White)});
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->m_index, 0u);
    EXPECT_EQ(placementOf(refusal->m_board), "4k3/8/8/8/8/8/4P3/4K3");

    EXPECT_FALSE(game.replay({parseMove("e8d8", Black), parseMove("e2e4", White)}).has_value());
    EXPECT_EQ(writeMoves(game.getMoves()), (std::vector<std::string>{"e8d8", "e2e4"}));
    EXPECT_EQ(placementOf(game.m_board), "3k4/8/8/8/4P3/8/8/4K3");
    // Black began, so after two half moves it is Black's turn again.
    EXPECT_EQ(game.getSideToMove(), Black);
    ASSERT_TRUE(game.getStartPosition().has_value());
    // The start is still the position that was set, not the one reached. Comparing whole FENs
    // covers the rights and counters as well as the pieces.
    EXPECT_EQ(writeFen(*game.getStartPosition()), writeFen(start));
}

// A refused save must leave the reason, with the path in front, and no file at all, not even an
// empty one.
TEST(SetPositionTest, SavingAsMovesIsRefusedAndWritesNothing)
{
    ScratchFolder folder;
    ChessGame game;
    addScriptedSides(game, {});
    game.setStartPosition(positionOf("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"));
    // A move is played first, so the refusal is due to the start position and not to an empty
    // game.
    ASSERT_FALSE(game.replay({parseMove("e2e4", White)}).has_value());

    const std::string path = folder.path("game.chess");
    EXPECT_FALSE(game.save(path));
    EXPECT_EQ(game.getLastError(), path + ": a game from a set position is saved as PGN");
    EXPECT_TRUE(folder.list().empty());
}

// Black's first move has no White move before it in the history; the PGN
// written from the game must start with it, and read back the same.
TEST(SetPositionTest, PgnOfAGameWithBlackFirstReadsBack)
{
    const FenPosition start = positionOf("r3k2r/8/8/8/3p4/8/4P3/R3K2R b KQkq - 5 20");
    ChessGame game;
    // After e2e4 the pawn has passed e3, so d4e3 takes en passant: the game holds a castling and a
    // capture that read back only if the rights and the passed square are followed.
    addScriptedSides(game, {"e8c8", "e2e4", "d4e3"}, Black);
    game.setStartPosition(start);
    game.run();

    PgnGame written;
    // The start goes with the moves: both the notation and the move numbers depend on it.
    written.m_start = *game.getStartPosition();
    written.m_moves = game.getMoves();
    const std::string text = writePgn(written);
    // A PGN game that does not begin from the usual position says so with these two tags, and a
    // reader needs the FEN to follow the moves.
    EXPECT_NE(text.find("[SetUp \"1\"]\n[FEN \"r3k2r/8/8/8/3p4/8/4P3/R3K2R b KQkq - 5 20\"]\n"), std::string::npos)
        << text;
    // The FEN's move number is 20 with Black to play, so the text opens with "20..." and White's
    // reply is numbered 21. The star marks a game without a result.
    EXPECT_NE(text.find("20... O-O-O 21. e4 dxe3 *"), std::string::npos) << text;

    PgnReader reader;
    std::string error;
    ASSERT_TRUE(reader.readText(text, "game.pgn", error)) << error;
    PgnGame read;
    ASSERT_TRUE(reader.readGame(0, read, error)) << error;
    EXPECT_EQ(writeFen(read.m_start), writeFen(start));
    EXPECT_EQ(writeMoves(read.m_moves), (std::vector<std::string>{"e8c8", "e2e4", "d4e3"}));
}

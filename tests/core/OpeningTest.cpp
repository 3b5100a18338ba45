// The names of openings: the table the program carries, every line of it
// replayed, games named by the deepest known position they reach (by any
// order of moves), and tables that must be refused.

#include "Game/FenWriter.h"
#include "Game/LegalMove.h"
#include "Game/OpeningTable.h"
#include "Game/San.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Plays the moves, written as players write them, from the standard
// position; the test fails at the first that is not legal.
std::vector<ChessMove> playedMoves(const std::string& text, FenPosition& position)
{
    // Whatever the caller passed in is overwritten, so one position can serve several calls.
    // Afterwards it holds the board and the side to move at the end of the moves, which the
    // lookups by position rely on.
    position = standardPosition();
    std::vector<ChessMove> moves;
    std::istringstream in(text);
    std::string san;
    while (in >> san) {
        ChessMove move;
        std::string error;
        // The move must be read first, since its text means nothing without the board and the side
        // to move. Only a move that was read is then played, and playing it changes the board that
        // the next word is read against.
        if (!readSan(san, position.m_board, position.m_sideToMove, move, error)
            || !playLegalMove(position.m_board, move)) {
            // ADD_FAILURE marks the test as failed but does not leave it, so the caller still gets
            // the moves played up to here. A caller that needs the whole line has to compare the
            // sizes.
            ADD_FAILURE() << san << " " << error << " in " << text;
            break;
        }
        moves.push_back(move);
        // The board does not say whose turn it is, so the side is switched here by hand. Without
        // it the second word would be read as another move by White.
        position.m_sideToMove = 1 - position.m_sideToMove;
    }
    return moves;
}

std::string nameOf(const Opening* pOpening)
{
    // A lookup that finds no opening gives a null pointer. Turning it into a text lets the
    // expectations compare strings and print both sides when they differ.
    return pOpening ? pOpening->describe() : "(none)";
}

struct GameCase
{
    const char* m_moves;
    const char* m_name;
};

// The last known position in playing order gives the name, not the longest line that was touched.
// In the final case the knights go home and the position after e4 e5 stands again, so the game is
// C20 once more. An empty game has no name, as the standard position itself is not in the table.
const GameCase gameCases[] = {
    {"", "(none)"},
    {"e4", "B00 King's Pawn Game"},
    {"e4 e5 Nf3 Nc6 Bc4", "C50 Italian Game"},
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 c3", "C53 Italian Game: Classical Variation"},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 a6", "B90 Sicilian Defence: Najdorf Variation"},
    {"d4 Nf6 c4 e6 Nc3 Bb4 Qc2", "E32 Nimzo-Indian Defence: Classical Variation"},
    {"d4 d5 c4 e6 Nc3 Nf6 Bg5 Be7 e3 O-O Nf3 Nbd7", "D60 Queen's Gambit Declined: Orthodox Defence"},
    // Other orders of the same moves.
    {"e4 e5 Bc4 Nc6 Nf3", "C50 Italian Game"},
    {"Nf3 Nf6 c4 e6 Nc3 Bb4 d4", "E21 Nimzo-Indian Defence: Three Knights Variation"},
    {"c4 e6 d4 Nf6 Nc3 Bb4", "E20 Nimzo-Indian Defence"},
    {"Nf3 c5 e4", "B27 Sicilian Defence"},
    {"Nf3 d5 d4 Nf6 c4 e6 Nc3 c6", "D43 Semi-Slav Defence"},
    // Between two known positions the name of the last one stays.
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 c3 Nf6", "C53 Italian Game: Classical Variation"},
    // Out of the known lines, the game keeps the name of the last one it left.
    {"e4 e5 Nf3 Nc6 Bc4 Bc5 c3 Nf6 d4 exd4 cxd4 Bb4+ Bd2 Bxd2+ Nbxd2 d5 exd5 Nxd5 Qb3",
     "C54 Italian Game: Classical Variation, Main Line"},
    {"e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 a6 h3 e5 Nde2 h5", "B90 Sicilian Defence: Najdorf Variation"},
    // Back to a known position after knights went out and home.
    {"e4 e5 Nf3 Nf6 Ng1 Ng8", "C20 King's Pawn Game"},
};
}

TEST(OpeningTableTest, builtInTableReadsWithoutComplaint)
{
    OpeningTable table;
    std::string error;
    // The text is read into a table of its own, so that a complaint can be printed. The shared
    // table from getBuiltIn offers no error to look at, so of that one only the presence of lines
    // is checked.
    EXPECT_TRUE(table.read(OpeningTable::builtInText, error)) << error;
    EXPECT_EQ(error, "");
    EXPECT_FALSE(OpeningTable::getBuiltIn().getLines().empty());
}

TEST(OpeningTableTest, everyLineIsLegalAndEndsInAPositionNamedAfterIt)
{
    const OpeningTable& table = OpeningTable::getBuiltIn();
    for (const OpeningTable::Line& line : table.getLines()) {
        SCOPED_TRACE("line " + std::to_string(line.m_lineNumber) + ": " + line.m_opening.describe());
        std::string moves;
        for (const std::string& san : line.m_moves)
            moves += san + " ";
        FenPosition position;
        const std::vector<ChessMove> played = playedMoves(moves, position);
        // This has to be an ASSERT: after a line that broke off, the position is not the line's
        // end and both lookups below would fail for a misleading reason.
        ASSERT_EQ(played.size(), line.m_moves.size());
        // The line is looked up in two ways, by its final position alone and by replaying its
        // moves from the start. Both must give the line's own name, which also shows that no other
        // line claims the same final position.
        EXPECT_EQ(nameOf(table.find(position.m_board, position.m_sideToMove)), line.m_opening.describe());
        EXPECT_EQ(nameOf(table.findDeepest(standardPosition(), played)), line.m_opening.describe());
    }
}

TEST(OpeningTableTest, gamesAreNamedByTheDeepestKnownPositionTheyReach)
{
    for (const GameCase& game : gameCases) {
        SCOPED_TRACE(game.m_moves);
        FenPosition position;
        const std::vector<ChessMove> moves = playedMoves(game.m_moves, position);
        EXPECT_EQ(nameOf(OpeningTable::getBuiltIn().findDeepest(standardPosition(), moves)), game.m_name);
    }
}

TEST(OpeningTableTest, aGameSetUpInAKnownPositionIsNamedFromItsStart)
{
    const FenPosition italian = positionOf("r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3");
    // With no moves to follow, only the given start is looked up, so the start itself counts as a
    // position the game has reached.
    EXPECT_EQ(nameOf(OpeningTable::getBuiltIn().findDeepest(italian, {})), "C50 Italian Game");
    // Without castling rights it is another position.
    const FenPosition moved = positionOf("r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b kq - 3 3");
    EXPECT_EQ(nameOf(OpeningTable::getBuiltIn().findDeepest(moved, {})), "(none)");
    // Nor is it the same position with the other side to move.
    const FenPosition otherSide = positionOf("r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 3 4");
    EXPECT_EQ(nameOf(OpeningTable::getBuiltIn().findDeepest(otherSide, {})), "(none)");
}

TEST(OpeningTableTest, badTablesAreRefusedWithTheLineThatIsWrong)
{
    struct BadCase
    {
        const char* m_text;
        const char* m_error;
    };
    const BadCase cases[] = {
        {"C50 | Italian Game\n", "line 1: expected a code, a name and moves between bars"},
        {"C50 | Italian Game | e4 | e5\n", "line 1: expected a code, a name and moves between bars"},
        {"F00 | Nowhere | e4\n", "line 1: expected a code, a name and moves between bars"},
        {"C5 | Italian Game | e4 e5 Nf3 Nc6 Bc4\n", "line 1: expected a code, a name and moves between bars"},
        {"C50 |  | e4 e5 Nf3 Nc6 Bc4\n", "line 1: expected a code, a name and moves between bars"},
        {"# Open games\n\nC50 | Italian Game | e4 e5 Nf3 Nc6 Bc5\n", "line 3: Bc5 "},
        {"C50 | Italian Game | e4 e5 Nf3 Nc6 Bc4\nC50 | Italian Game | e4 e5 Bc4 Nc6 Nf3\n",
         "line 2: ends where line 1 does"},
    };
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.m_text);
        OpeningTable table;
        std::string error;
        EXPECT_FALSE(table.read(bad.m_text, error));
        // Only the beginning of the message is compared. For the illegal Bc5 the table gives the
        // line and the move, and leaves the wording of the reason that follows open.
        EXPECT_EQ(error.substr(0, std::string(bad.m_error).size()), bad.m_error);
    }
}

TEST(OpeningTableTest, readingAgainReplacesTheLines)
{
    OpeningTable table;
    std::string error;
    ASSERT_TRUE(table.read("C50 | Italian Game | e4 e5 Nf3 Nc6 Bc4\n", error));
    ASSERT_TRUE(table.read("C60 | Ruy Lopez | e4 e5 Nf3 Nc6 Bb5\n", error));
    // Had the second read added to the first, there would be two lines here. The two lookups below
    // then show that the old position has been forgotten too, and not just its line.
    ASSERT_EQ(table.getLines().size(), 1u);
    FenPosition position;
    const std::vector<ChessMove> italian = playedMoves("e4 e5 Nf3 Nc6 Bc4", position);
    EXPECT_EQ(nameOf(table.findDeepest(standardPosition(), italian)), "(none)");
    const std::vector<ChessMove> spanish = playedMoves("e4 e5 Nf3 Nc6 Bb5", position);
    EXPECT_EQ(nameOf(table.findDeepest(standardPosition(), spanish)), "C60 Ruy Lopez");
}

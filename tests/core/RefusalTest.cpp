// Why a move is refused, in the words a person is shown.

#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
const char* const kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// An empty text in the last field means that the move is accepted, because describeRefusal gives
// an empty string for MoveRefusal::None.
struct RefusalCase
{
    const char* fen;
    const char* move; // played by the side to move of the FEN
    const char* words;
};

// Many of these moves break a rule in one way only, and near twins show which reason is chosen.
// From e2 to e4, a knight on e3 blocks the path, while a knight on e4 is a piece the pawn cannot
// take straight ahead. When castling to g1, a rook on e8 means castling out of check, one on f8 an
// attacked square on the way, and one on g8 a king that would end in check.
const RefusalCase refusalCases[] = {
    {startFen, "e2e4", ""},
    {startFen, "e3e4", "there is no piece on that square"},
    {startFen, "e7e5", "that piece belongs to the other side"},
    {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a9", "that square is off the board"},
    {"4k3/8/8/8/3Q4/8/8/4K3 w - - 0 1", "d4d4", "the piece has to leave its square"},
    {startFen, "d1d2", "a piece cannot take one of its own"},
    // Pawns
    {startFen, "e2e5", "a pawn moves one square ahead, or two from its starting square"},
    {"4k3/8/8/3p4/8/8/8/4K3 b - - 0 1", "d5d6", "a pawn moves straight ahead"},
    {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2d2", "a pawn moves straight ahead"},
    {startFen, "e2c3", "a pawn moves straight ahead"},
    {startFen, "e2f4", "a pawn moves straight ahead"},
    {"2r1k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7c8q", "a pawn moves straight ahead"},
    {"4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3e5", "a pawn moves two squares only from its starting square"},
    {"4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e4", "the path is blocked"},
    {"4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e3", "a pawn takes diagonally"},
    {"4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1", "e2e4", "a pawn takes diagonally"},
    {startFen, "e2f3", "a pawn moves diagonally only to take"},
    {"4k3/8/8/8/3pP3/8/8/4K3 w - - 0 1", "e4d5", "a pawn moves diagonally only to take"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "e5d6", "en passant only right after the double step"},
    {"4k3/8/8/8/3Pp3/8/8/4K3 b - - 0 1", "e4d3", "en passant only right after the double step"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", ""},
    {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8", "a pawn reaching the last row must become another piece"},
    {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8k", "a pawn reaching the last row must become another piece"},
    {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8Q", "a pawn reaching the last row must become another piece"},
    {"4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1", "a pawn reaching the last row must become another piece"},
    // Pieces
    {startFen, "b1d3", "a knight moves in an L shape"},
    {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "c1c4", "a bishop moves diagonally"},
    {startFen, "c1e3", "the path is blocked"},
    {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1b2", "a rook moves along a rank or a file"},
    {"4k3/8/8/8/8/8/R7/R3K3 w - - 0 1", "a1a5", "the path is blocked"},
    {"4k3/8/8/8/3Q4/8/8/4K3 w - - 0 1", "d4e6", "a queen moves along a rank, a file or a diagonal"},
    {"4k3/8/8/8/3Q4/3p4/8/4K3 w - - 0 1", "d4d1", "the path is blocked"},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1e3", "a king moves one square"},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1c2", "a king moves one square"},
    // Check
    {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2d3", "the king would be in check"},
    {"4k3/8/8/8/8/8/8/r3K3 w - - 0 1", "e1d1", "the king would be in check"},
    {"4k3/4r3/8/8/8/8/8/R3K3 w - - 0 1", "a1a2", "the king would be in check"},
    {"8/8/8/3k4/8/3K4/8/8 w - - 0 1", "d3d4", "the king would be in check"},
    {"4k3/4r3/8/8/8/8/P7/4K3 w - - 0 1", "a2a4", "the king would be in check"},
    // Castling
    {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", ""},
    {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", "e1g1", "the king or the rook has already moved"},
    {"4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", "e1g1", "the king or the rook has already moved"},
    {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1g1", "there is no rook to castle with"},
    {"4k3/8/8/8/8/8/8/3K3R w - - 0 1", "d1f1", "a king moves one square"},
    {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1b1", "a king moves one square"},
    {"4k3/8/8/8/8/8/8/4KB1R w K - 0 1", "e1g1", "the path is blocked"},
    {"4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1c1", "the path is blocked"},
    {"4r1k1/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "castling out of check"},
    {"4kr2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "castling through an attacked square"},
    {"4k3/8/8/8/8/8/6p1/4K2R w K - 0 1", "e1g1", "castling through an attacked square"},
    {"4k1r1/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "the king would be in check"},
    {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", ""},
    {"r3k3/8/8/8/8/8/8/3RK3 b q - 0 1", "e8c8", "castling through an attacked square"},
};
}

TEST(RefusalTest, WordsForEachRefusal)
{
    const ChessRules rules;
    for (const RefusalCase& c : refusalCases) {
        const FenPosition position = positionOf(c.fen);
        const ChessMove move = moveOf(c.move, position.m_sideToMove);
        // isValidMove may print a complaint for a refused move, but explainRefusal must stay
        // silent. The output is captured around this one call and has to be fetched in each round,
        // since a new capture cannot begin while the last is still open.
        testing::internal::CaptureStdout();
        const MoveRefusal refusal = rules.explainRefusal(position.m_board, move);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "explaining writes nothing: " << c.move;
        // The words are C strings, so EXPECT_STREQ compares their characters. EXPECT_EQ would
        // compare the two pointers.
        EXPECT_STREQ(describeRefusal(refusal), c.words) << c.move << " in " << c.fen;
    }
}

// Every from/to pair of both colours in positions full of pins, checks,
// castling, en passant and promotions, with no, a good and a bad letter.
TEST(RefusalTest, RefusedExactlyWhenTheRulesRefuse)
{
    const char* const fens[] = {
        startFen,
        kiwipete,
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1",
        "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1",
        "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R b KQkq - 0 1",
        "4kr2/8/8/8/8/8/8/4K2R w K - 0 1",
    };
    const ChessRules rules;
    int accepted = 0;
    int disagreements = 0;
    std::ostringstream firstDisagreement;
    // One capture spans the whole sweep of 9 positions, 2 colours, 64 by 64 squares and 4 letters,
    // which makes 294912 moves. isValidMove prints for some of the refused ones and would flood
    // the test's output.
    testing::internal::CaptureStdout();
    for (const char* fen : fens) {
        const ChessBoard& board = positionOf(fen).m_board;
        for (int color : {White, Black})
            for (int from = 0; from < 64; ++from)
                for (int to = 0; to < 64; ++to)
                    for (const char* letter : {"", "q", "n", "x"}) {
                        // A square number from 0 to 63 is split into column and row: 12 gives
                        // column 1 and row 4, which is b5. Empty start squares, the other side's
                        // pieces and moves onto the same square are all included, because both
                        // functions must refuse them alike.
                        ChessMove move(color, {from / 8, from % 8}, {to / 8, to % 8});
                        // For the empty string the first character is the terminating zero, so the
                        // property stays unset. That is a different case from a letter that is set
                        // but not allowed, such as x.
                        if (*letter)
                            move.setProperty("promotion", *letter);
                        // The explanation comes first because isValidMove takes the move by
                        // reference and can write the promoted piece type into it. This way
                        // explainRefusal sees the move just as it was built.
                        const MoveRefusal refusal = rules.explainRefusal(board, move);
                        const bool isValid = rules.isValidMove(board, move);
                        accepted += isValid;
                        const bool hasWords = *describeRefusal(refusal) != '\0';
                        // Two things must hold together: the reason is None exactly when the move
                        // is valid, and there are words exactly when it is not. A refusal without
                        // a text therefore counts as a disagreement too.
                        if ((refusal == MoveRefusal::None) == isValid && hasWords != isValid)
                            continue;
                        // Each disagreement is counted but only the first is described, so a
                        // broken rule gives one readable example and not thousands of lines.
                        if (disagreements++ == 0)
                            firstDisagreement << fen << " colour " << color << " move " << move << " valid " << isValid
                                              << " refused with '" << describeRefusal(refusal) << "'";
                    }
    }
    // The capture must end before the expectations, or their failure messages would be swallowed
    // with the rest. The captured text itself is not needed.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(disagreements, 0) << "first: " << firstDisagreement.str();
    // If both functions refused everything they would agree perfectly, so this makes sure that the
    // sweep also met moves that are accepted.
    EXPECT_GT(accepted, 1000) << "the positions hold many legal moves";
}

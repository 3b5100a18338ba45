// Standard algebraic notation, written and read, on a table of positions
// for each case, and on every legal move of random games.

#include "Game/LegalMove.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"
#include "Game/San.h"
#include "LegalMoves.h"
#include "SanPositions.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace
{
// The pawn on e4 can both take on d5 and step to e5, so one position covers the text with a file
// letter and "x" and the bare one.
const char* const pawnTakes = "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1";
// The target square d3 is empty: the "x" in "exd3" has to come from the en passant rule, not from
// a piece standing there.
const char* const blackEnPassant = "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1";
// Queens on e4, h4 and h1 all reach e1: h4 shares a file with h1 and a rank
// with e4.
const char* const threeQueens = "8/k7/8/8/4Q2Q/8/8/K6Q w - - 0 1";
// The knight on c3 is pinned by the bishop on a5: only the one on g1 reaches e2.
const char* const pinnedKnight = "4k3/8/8/b7/8/2N5/8/4K1N1 w - - 0 1";
// White still has both castling rights and the rook on h1, so the bishop on f1 is what stops O-O,
// and the refusal must speak of the path.
const char* const bishopInTheWay = "4k3/8/8/8/8/8/8/R3KB1R w KQ - 0 1";
// Castling long puts the rook on d8, on the open file of the king on d1, hence "O-O-O+". With no
// rook on h8, the same position serves the refusal of O-O.
const char* const castlingGivesCheck = "r3k3/8/8/8/8/8/8/3K4 b q - 0 1";
// The king on e8 can step to the seventh row after Ra8, so the mark is "+" and not "#".
const char* const rookChecks = "4k3/8/8/8/8/8/8/R3K3 w - - 0 1";
// After Qb6 the king on a8 is not attacked but has no square left: a stalemate gets no mark.
const char* const queenStalemates = "k7/8/8/2Q5/8/8/8/7K w - - 0 1";
// The pawn on d2 gives check and nothing defends it, so the king may take it.
const char* const kingTakes = "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1";

// One move and the exact text expected for it. The side to move comes from the FEN, so a case must
// be a legal move of that side.
struct WriteCase
{
    const char* m_fen;
    const char* m_move;
    const char* m_san;
};

// The writer names the start square only as far as needed: first the file, then the row, then
// both. Among the three queens, e4 is alone on its file (Qee1), h1 shares its file but not its row
// (Q1e1), and h4 shares both (Qh4e1). Only queens that reach the target count, so h4 to g5 is
// plain "Qg5".
const WriteCase writeCases[] = {
    {startFen, "e2e4", "e4"},
    {startFen, "g1f3", "Nf3"},
    {knightTakes, "c3d5", "Nxd5"},
    {pawnTakes, "e4d5", "exd5"},
    {pawnTakes, "e4e5", "e5"},
    {whiteEnPassant, "e5d6", "exd6"},
    {blackEnPassant, "e4d3", "exd3"},
    {twoKnights, "b1d2", "Nbd2"},
    {twoKnights, "f3d2", "Nfd2"},
    {twoKnights, "f3e5", "Ne5"},
    {twoRooks, "a1a3", "R1a3"},
    {twoRooks, "a5a3", "R5a3"},
    {threeQueens, "h4e1", "Qh4e1"},
    {threeQueens, "h1e1", "Q1e1"},
    {threeQueens, "e4e1", "Qee1"},
    {threeQueens, "h4g5", "Qg5"},
    {pinnedKnight, "g1e2", "Ne2"},
    {bothCastlings, "e1g1", "O-O"},
    {bothCastlings, "e1c1", "O-O-O"},
    {castlingGivesCheck, "e8c8", "O-O-O+"},
    {pawnOnSeventh, "e7e8q", "e8=Q"},
    {pawnOnSeventh, "e7e8r", "e8=R"},
    {pawnOnSeventh, "e7d8n", "exd8=N"},
    {pawnOnSeventh, "e7d8q", "exd8=Q"},
    {blackPawnOnSecond, "a2a1q", "a1=Q+"},
    {blackPawnOnSecond, "a2a1n", "a1=N"},
    {rookChecks, "a1a8", "Ra8+"},
    {backRankMate, "a1a8", "Ra8#"},
    {queenStalemates, "c5b6", "Qb6"},
    {kingTakes, "e1d2", "Kxd2"},
};

// One typed text, with either the move it stands for or part of the message that refuses it. An
// empty m_move is what marks a refusal, and m_reason is looked at only then.
struct ReadCase
{
    const char* m_fen;
    const char* m_text;
    // The move read, or "" when the text is refused.
    const char* m_move;
    // Words the refusal holds.
    const char* m_reason;
};

// The reader accepts more than the writer produces: a start square that was not needed (Ng1f3), an
// "x" without a capture (Nxf3) or a capture without it (Nd5), zeros for castling, and a promotion
// without "=". It does not choose between several legal moves: "Qhe1" fits h1 and h4 and is
// refused with both squares named.
const ReadCase readCases[] = {
    {startFen, "e4", "e2e4", ""},
    {startFen, "Nf3", "g1f3", ""},
    {startFen, "Ng1f3", "g1f3", ""},
    {startFen, "Nxf3", "g1f3", ""},
    {knightTakes, "Nxd5", "c3d5", ""},
    {knightTakes, "Nd5", "c3d5", ""},
    {pawnTakes, "exd5", "e4d5", ""},
    {pawnTakes, "ed5", "e4d5", ""},
    {pawnTakes, "e5", "e4e5", ""},
    {whiteEnPassant, "exd6", "e5d6", ""},
    {whiteEnPassant, "ed6", "e5d6", ""},
    {blackEnPassant, "exd3", "e4d3", ""},
    {twoKnights, "Nbd2", "b1d2", ""},
    {twoKnights, "Nfd2", "f3d2", ""},
    {twoKnights, "N1d2", "b1d2", ""},
    {twoKnights, "Nd2", "", "is ambiguous: the knights on b1 and f3 can both go to d2"},
    {twoRooks, "R1a3", "a1a3", ""},
    {twoRooks, "R5a3", "a5a3", ""},
    {twoRooks, "Ra3", "", "is ambiguous: the rooks on a1 and a5"},
    {threeQueens, "Qh4e1", "h4e1", ""},
    {threeQueens, "Q1e1", "h1e1", ""},
    {threeQueens, "Qee1", "e4e1", ""},
    {threeQueens, "Qhe1", "", "is ambiguous: the queens on h1 and h4"},
    {threeQueens, "Q4e1", "", "is ambiguous: the queens on e4 and h4"},
    {threeQueens, "Qe1", "", "is ambiguous: the queens on e4, h1 and h4 can all go to e1"},
    {pinnedKnight, "Ne2", "g1e2", ""},
    {pinnedKnight, "Nce2", "", "is not legal: the king would be in check"},
    {bothCastlings, "O-O", "e1g1", ""},
    {bothCastlings, "0-0", "e1g1", ""},
    {bothCastlings, "O-O-O", "e1c1", ""},
    {bothCastlings, "0-0-0", "e1c1", ""},
    {castlingGivesCheck, "O-O-O+", "e8c8", ""},
    {castlingGivesCheck, "O-O", "", "is not legal: there is no rook to castle with"},
    {bishopInTheWay, "O-O", "", "is not legal: the path is blocked"},
    {pawnOnSeventh, "e8=Q", "e7e8q", ""},
    {pawnOnSeventh, "e8Q", "e7e8q", ""},
    {pawnOnSeventh, "e8=N", "e7e8n", ""},
    {pawnOnSeventh, "exd8=N", "e7d8n", ""},
    {pawnOnSeventh, "exd8R", "e7d8r", ""},
    {pawnOnSeventh, "ed8=B", "e7d8b", ""},
    {pawnOnSeventh, "e8", "", "is not complete: a pawn reaching the last row becomes another piece, as in e8=Q"},
    {pawnOnSeventh, "Kd2=Q", "", "is not legal: only a pawn reaching the last row is promoted"},
    {pawnOnSeventh, "e8=K", "", "is not a move in standard notation"},
    {blackPawnOnSecond, "a1=Q+", "a2a1q", ""},
    {blackPawnOnSecond, "a1=N", "a2a1n", ""},
    {backRankMate, "Ra8#", "a1a8", ""},
    {startFen, "Nf4", "", "is not legal: no white knight can go to f4"},
    {startFen, "Bb5", "", "is not legal: no white bishop can go to b5"},
    {startFen, "Ke2", "", "is not legal: a piece cannot take one of its own"},
    {startFen, "d5", "", "is not legal: a pawn moves one square ahead, or two from its starting square"},
    {startFen, "", "", "is not a move in standard notation"},
    {startFen, "Zf3", "", "is not a move in standard notation"},
    {startFen, "Nf", "", "is not a move in standard notation"},
    {startFen, "e9", "", "is not a move in standard notation"},
    {startFen, "Pe4", "", "is not a move in standard notation"},
    {startFen, "nf3", "", "is not a move in standard notation"},
    {startFen, "Nf3f", "", "is not a move in standard notation"},
    {startFen, "O-O-O-O", "", "is not a move in standard notation"},
    {startFen, "e2-e4", "", "is not a move in standard notation"},
};

const ChessRules rules;
}

// The comparison is exact, so a needless start square or a missing "+" fails as surely as a wrong
// square.
TEST(SanTest, WritesEachKindOfMove)
{
    for (const WriteCase& c : writeCases) {
        const FenPosition position = positionOf(c.m_fen);
        EXPECT_EQ(writeSan(position.m_board, moveOf(c.m_move, position.m_sideToMove)), c.m_san)
            << c.m_fen << " " << c.m_move;
    }
}

// An empty text is how writeSan refuses, so a caller has to test for it before showing the result.
TEST(SanTest, WritesNothingForAMoveThatIsNotLegal)
{
    const FenPosition position = positionOf(pinnedKnight);
    // The knight leaving c3 would open the diagonal from a5 to the king on e1.
    EXPECT_EQ(writeSan(position.m_board, moveOf("c3e2", White)), "");
    // A king step of two squares up the file breaks the way the piece moves, whatever the checks.
    EXPECT_EQ(writeSan(position.m_board, moveOf("e1e3", White)), "");
    EXPECT_EQ(writeSan(position.m_board, ChessMove()), "");
}

// Runs each row of readCases through readSan, then checks either the refusal's words or the move
// with its colour and its legality.
TEST(SanTest, ReadsEachKindOfMoveAndRefusesWithAReason)
{
    for (const ReadCase& c : readCases) {
        SCOPED_TRACE(std::string(c.m_fen) + " '" + c.m_text + "'");
        const FenPosition position = positionOf(c.m_fen);
        // Fresh for each row, so that a refused text cannot pass on what an earlier row left
        // behind.
        ChessMove move;
        std::string error;
        const bool isRead = readSan(c.m_text, position.m_board, position.m_sideToMove, move, error);
        // An ASSERT, since the checks below make sense only when reading ended as the row says. It
        // leaves the test at the first such row.
        ASSERT_EQ(isRead, std::string(c.m_move) != "") << error;
        if (!isRead) {
            // The row holds only a fragment of the message, so the words around it may change
            // without touching the table.
            EXPECT_NE(error.find(c.m_reason), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(writeMove(move), c.m_move);
        EXPECT_TRUE(move.m_isValid);
        EXPECT_EQ(move.m_color, position.m_sideToMove);
        EXPECT_FALSE(move.hasProperty("promotionID")) << "the rules add it, as to a typed move";
        // isValidMove takes the move by reference and may add to it, so it gets a copy and the
        // move that was read stays as it was.
        ChessMove judged = move;
        EXPECT_TRUE(rules.isValidMove(position.m_board, judged));
    }
}

// The marks are accepted without being verified: Nf3 from the starting position gives neither
// check nor mate, yet "Nf3#" reads as g1f3. "Nxf3#?!" piles a capture mark, a mate mark and an
// annotation on the same quiet move.
TEST(SanTest, ToleratesCheckMatesAndAnnotations)
{
    const FenPosition position = positionOf(startFen);
    for (const char* text : {"Nf3+", "Nf3#", "Nf3!", "Nf3?", "Nf3!?", "Nf3?!", "Nf3!!", "Nf3??", "Nf3+!?", "Nxf3#?!"}) {
        ChessMove move;
        std::string error;
        ASSERT_TRUE(readSan(text, position.m_board, White, move, error)) << text << ": " << error;
        EXPECT_EQ(writeMove(move), "g1f3") << text;
    }
}

// Every legal move of many positions is written as a text of its own, and
// that text reads back as the same move.
TEST(SanTest, EveryLegalMoveReadsBackFromItsText)
{
    // A fixed seed makes the games the same on each run, as long as legalMovesOf lists the moves
    // in the same order.
    std::mt19937 random(20240611);
    // What the texts showed, to be sure the games met every kind of move.
    std::set<std::string> kinds;
    for (int game = 0; game < 12; ++game) {
        FenPosition position = positionOf(startFen);
        // A reference into position: the moves played below change that board, while
        // position.m_sideToMove stays at its first value. The side is therefore followed in its
        // own variable.
        ChessBoard& board = position.m_board;
        int side = White;
        for (int ply = 0; ply < 120; ++ply) {
            const std::vector<ChessMove> moves = legalMovesOf(board, side);
            // No legal move means checkmate or stalemate, so the game stops before its 120 plies.
            if (moves.empty())
                break;
            // Texts must differ within one position only, so the set starts empty at each ply.
            std::set<std::string> texts;
            for (const ChessMove& move : moves) {
                const std::string san = writeSan(board, move);
                ASSERT_FALSE(san.empty()) << writeMove(move);
                // insert gives false in second when the text is already there, which means two
                // moves could not be told apart.
                EXPECT_TRUE(texts.insert(san).second) << san << " written for two moves in " << placementOf(board);
                ChessMove read;
                std::string error;
                ASSERT_TRUE(readSan(san, board, side, read, error)) << san << " " << error << " in " << placementOf(board);
                EXPECT_EQ(writeMove(read), writeMove(move)) << san << " in " << placementOf(board);
                // One text can show several kinds: "exd8=N+" adds "x", "=" and "+".
                for (const char* kind : {"x", "+", "#", "=", "O-O", "O-O-O"})
                    if (san.find(kind) != std::string::npos)
                        kinds.insert(kind);
            }
            // The remainder keeps the index within the list, which is not empty here.
            ASSERT_TRUE(playLegalMove(board, moves[random() % moves.size()]));
            side = 1 - side;
        }
    }
    // Guards the loop itself: without it, games that never met a mate or a promotion would pass
    // unnoticed. A change of seed, game count or move order can fail here although the notation is
    // right.
    EXPECT_EQ(kinds, (std::set<std::string>{"x", "+", "#", "=", "O-O", "O-O-O"}));
}

/*
 * Holds the chess rules to known answers, first for single moves and then for attacks, mate, draws
 * and repetition. Most tests set up a position from a FEN, ask one question of ChessRules and
 * compare the answer. Judging a move leaves the board alone but may write into the move, so an
 * accepted move is the one to play. ChessRules also carries state of its own, the move counter and
 * the positions seen, which countMove and playMove advance. Tests that depend on this state
 * therefore use a rules object of their own and feed it the moves in order.
 */
#include "Game/Rules/ChessRules.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// This must match the text isValidMove prints character for character, with the line break at its
// end, as the whole captured output is compared.
const char* const notThePiece =
    "Fail since the move does not have the color of the piece, or the start position is pointing not a piece\n";

struct MoveCase
{
    const char* what;
    const char* fen;
    const char* move; // side to move from the FEN plays it
    bool isAccepted;
    // Cases that leave this out expect silence, so an unexpected message fails the test even when
    // the verdict is right. Most refusals print nothing.
    const char* message = "";
};

// Each position isolates one rule; the move is judged by isValidMove alone.
const MoveCase moveCases[] = {
    // Whose piece
    {"move from an empty square", startFen, "e3e4", false, notThePiece},
    {"move of the other side's piece", startFen, "e7e5", false, notThePiece},
    {"capture of an own piece", startFen, "d1d2", false},
    {"move onto its own square", "4k3/8/8/8/3Q4/8/8/4K3 w - - 0 1", "d4d4", false},
    // Pawns
    {"pawn single step", startFen, "e2e3", true},
    {"pawn double step from its start row", startFen, "e2e4", true},
    {"pawn triple step", startFen, "e2e5", false},
    {"pawn diagonal onto an empty square", startFen, "e2f3", false},
    {"pawn double step after leaving its start row", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3e5", false},
    {"pawn double step over a piece", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e4", false},
    {"pawn double step onto a piece", "4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1", "e2e4", false},
    {"pawn straight onto a piece", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e3", false},
    {"pawn captures diagonally", "4k3/8/8/8/8/3n4/4P3/4K3 w - - 0 1", "e2d3", true},
    {"black pawn double step", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", "d7d5", true},
    {"black pawn backwards", "4k3/8/8/3p4/8/8/8/4K3 b - - 0 1", "d5d6", false},
    // En passant only right after the double step beside the pawn
    {"en passant right after the double step", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", true},
    {"en passant a move too late", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "e5d6", false},
    {"black en passant", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", "e4d3", true},
    {"diagonal onto empty square beside a piece off the fifth row", "4k3/8/8/8/3pP3/8/8/4K3 w - - 0 1", "e4d5", false},
    {"en passant onto a square no pawn skipped", "4k3/8/8/2p1pP2/8/8/8/4K3 w - e6 0 1", "f5g6", false},
    // Promotion letters
    {"promotion without a letter", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8", false},
    {"promotion to a capital Q", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8Q", false, "Invalid promotion\n"},
    {"promotion to a king", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8k", false, "Invalid promotion\n"},
    {"promotion to a queen", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", true},
    {"promotion to a knight by capture", "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", true},
    {"promotion diagonal onto an empty square", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", false},
    {"promotion two columns aside", "2r1k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7c8q", false},
    {"black promotion to a rook", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1r", true},
    // Pieces
    {"knight jumps over a full row", startFen, "b1c3", true},
    {"knight moves like a bishop", startFen, "b1d3", false},
    {"bishop blocked by its own pawn", startFen, "c1e3", false},
    {"bishop on an open diagonal", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "c1h6", true},
    {"bishop blocked by a black piece on the way", "4k3/8/8/8/8/4n3/8/2B1K3 w - - 0 1", "c1g5", false},
    {"rook blocked", "4k3/8/8/8/8/8/R7/R3K3 w - - 0 1", "a1a5", false},
    {"rook along the row", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1d1", true},
    {"rook diagonally", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1b2", false},
    {"queen as a rook and as a bishop", "4k3/8/8/8/3Q4/8/8/4K3 w - - 0 1", "d4d8", true},
    {"queen as a knight", "4k3/8/8/8/3Q4/8/8/4K3 w - - 0 1", "d4e6", false},
    // Kings and check
    {"king steps", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1d2", true},
    {"king two squares forward", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1e3", false},
    {"king onto a rook's line", "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", "e1d1", false},
    {"king out of a rook's line", "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", "e1e2", true},
    {"king next to the other king", "8/8/8/3k4/8/3K4/8/8 w - - 0 1", "d3d4", false},
    {"pinned bishop leaves the line", "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2d3", false},
    {"pinned rook moves along the line", "4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2e5", true},
    {"pinned rook leaves the line", "4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2d2", false},
    {"a pawn on the second row checks the king on the first", "4k3/8/8/8/8/8/3p4/R3K3 w - - 0 1", "a1a2", false},
    {"king steps into a pawn's attack on the first row", "4k3/8/8/8/8/8/2p5/R3K3 w - - 0 1", "e1d1", false},
    {"king steps beside the pawn's attack", "4k3/8/8/8/8/8/3p4/R3K3 w - - 0 1", "e1e2", true},
    {"the square ahead of a pawn is not attacked", "4k3/8/8/8/8/8/4p3/3K4 w - - 0 1", "d1e1", true},
    {"the square diagonally ahead of a pawn is attacked", "4k3/8/8/8/8/8/4p3/2K5 w - - 0 1", "c1d1", false},
    // Castling
    {"castling king side", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", true},
    {"castling queen side", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", true},
    {"black castling king side", "4k2r/8/8/8/8/8/8/4K3 b k - 0 1", "e8g8", true},
    {"castling after the king or rook moved", "4k3/8/8/8/8/8/8/4K2R w - - 0 1", "e1g1", false},
    {"castling over a piece", "4k3/8/8/8/8/8/8/4KB1R w K - 0 1", "e1g1", false},
    {"castling onto a piece", "4k3/8/8/8/8/8/8/4K1NR w K - 0 1", "e1g1", false},
    {"queen side castling with the knight home", "4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1c1", false},
    {"queen side castling past an attacked b1", "1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", true},
    {"castling out of a rook's check", "4r1k1/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false},
    {"castling across a rook's attack", "4kr2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false},
    {"castling onto an attacked square", "4k1r1/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false},
    {"castling out of a pawn's check", "4k3/8/8/8/8/8/3p4/4K2R w K - 0 1", "e1g1", false},
    {"castling across a pawn's attack", "4k3/8/8/8/8/8/6p1/4K2R w K - 0 1", "e1g1", false},
    {"castling three squares", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1b1", false},
};
}

TEST(RulesTest, MoveTable)
{
    const ChessRules rules;
    for (const MoveCase& c : moveCases) {
        const FenPosition position = positionOf(c.fen);
        const std::vector<PlacedPiece> before = position.m_board.getPieces();
        // The move is not const because isValidMove takes it by reference and may add to it.
        ChessMove move = moveOf(c.move, position.m_sideToMove);
        // The capture encloses only the judgement, so the text fetched below belongs to this move
        // alone. Fetching it also ends the capture, which must happen before the next case starts
        // one.
        testing::internal::CaptureStdout();
        const bool isAccepted = rules.isValidMove(position.m_board, move);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message) << c.what;
        EXPECT_EQ(isAccepted, c.isAccepted) << c.what << " (" << c.move << ")";
        // A capture that was tried out on this board and not taken back would leave one piece
        // fewer.
        EXPECT_EQ(position.m_board.getPieces().size(), before.size()) << "judging changes nothing: " << c.what;
    }
}

TEST(RulesTest, CastlingNeedsARookOnTheCorner)
{
    ChessBoard board;
    // The position is built by hand to put a knight where the rook belongs. Pieces placed this way
    // count as not yet moved, as the accepted castling below shows, so the missing rook is the
    // only thing in the way.
    board.setPieces({{square("e1"), Piece(White, King)}, {square("h1"), Piece(White, Knight)},
                     {square("e8"), Piece(Black, King)}});
    ChessMove move = moveOf("e1g1", White);
    EXPECT_FALSE(ChessRules().isValidMove(board, move));

    // setPieces changes just the squares it is given. Here the rook replaces the knight on h1 and
    // both kings stay, so the same move becomes legal.
    board.setPieces({{square("h1"), Piece(White, Rook)}});
    EXPECT_TRUE(ChessRules().isValidMove(board, move));
    // An empty Piece clears e1, and the king now stands on d1 with the rook still on h1. The step
    // from d1 to f1 is two squares like castling and has a free path, so only the king's start
    // square can be the reason to refuse it.
    board.setPieces({{square("e1"), Piece()}, {square("d1"), Piece(White, King)}});
    ChessMove fromD1 = moveOf("d1f1", White);
    EXPECT_FALSE(ChessRules().isValidMove(board, fromD1)) << "castling only from the king's own square";
}

TEST(RulesTest, AcceptedPromotionCarriesThePieceType)
{
    const FenPosition position = positionOf("1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    // The a7 pawn can move ahead to the empty a8 or take the rook on b8, so the four letters are
    // spread over a plain promotion and a promotion by capture.
    const std::pair<const char*, int> letters[] = {{"a7a8q", Queen}, {"a7a8r", Rook}, {"a7b8b", Bishop}, {"a7b8n", Knight}};
    for (const auto& [text, type] : letters) {
        ChessMove move = moveOf(text, White);
        ASSERT_TRUE(ChessRules().isValidMove(position.m_board, move)) << text;
        // isValidMove translates the letter into a piece type and stores it in the move under this
        // name. The judged move, and not a fresh one from the text, is then the one applied.
        EXPECT_EQ(move.getProperty("promotionID"), type) << text;
        // Each letter is played on a copy, so the pawn is still on a7 and the rook on b8 for the
        // next one.
        ChessBoard after(position.m_board);
        after.applyMove(move);
        EXPECT_EQ(after.getPiece(move.m_end).m_type, type) << text;
    }
}

TEST(RulesTest, AttackTestsAgreeWithAndWithoutAPieceList)
{
    const ChessRules rules;
    for (const char* fen : {startFen, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", "4k3/8/8/8/8/8/3p4/R3K3 w - - 0 1"}) {
        const ChessBoard& board = positionOf(fen).m_board;
        // The list must come from the same board, since the first form of isAttacked is given both
        // and they have to describe one position.
        const std::vector<PlacedPiece> pieces = board.getPieces();
        // For each position this asks about all 64 squares for both colours, occupied squares
        // included, so 128 pairs of answers are compared.
        for (int color : {White, Black})
            for (int x = 0; x < 8; ++x)
                for (int y = 0; y < 8; ++y)
                    EXPECT_EQ(rules.isAttacked(board, pieces, {x, y}, color), rules.isAttacked(board, {x, y}, color))
                        << fen << " square " << x << "," << y << " colour " << color;
    }
}

TEST(RulesTest, FindKing)
{
    const ChessBoard& board = positionOf(startFen).m_board;
    const ChessRules rules;
    EXPECT_EQ(rules.findKing(board.getPieces(), Black), square("e8"));
    EXPECT_EQ(rules.findKing(board, White), square("e1"));
    // A list without the king breaks what findKing requires, and it ends the process rather than
    // return some square. EXPECT_DEATH runs the call in a child process, so the test itself goes
    // on, and looks for the word false in what the child prints.
    EXPECT_DEATH(rules.findKing(std::vector<PlacedPiece>(), White), "false");
}

TEST(RulesTest, MateIsVictoryOfTheSideThatMoved)
{
    struct Case { const char* what; const char* fen; int mover; bool isVictory; };
    // isVictory gets the board and the side that has just moved, not the side to move from the
    // FEN, so the two must be opposite in each row. The near misses each leave one way out: the
    // king takes, a piece blocks or a piece takes. With the rook on a8 and the king on h8, the
    // pawn's step from c7 to c8 ends the check, so promotions have to be among the replies that
    // are tried.
    const Case cases[] = {
        {"fool's mate", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", Black, true},
        {"back rank mate", "6k1/8/8/8/8/8/5PPP/r5K1 w - - 0 1", Black, true},
        {"the king takes the unprotected checker", "4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", Black, false},
        {"a bishop blocks the check", "6k1/8/8/8/8/3B4/5PPP/r5K1 w - - 0 1", Black, false},
        {"a knight takes the checker", "6k1/8/8/8/8/1N6/5PPP/r5K1 w - - 0 1", Black, false},
        {"only a promotion blocks the check", "r6K/2P3PP/8/8/8/8/8/k7 w - - 0 1", Black, false},
        {"only a promotion takes the checker", "1r5K/2P3PP/8/8/8/8/8/k7 w - - 0 1", Black, false},
        {"a pawn's check on the first row mates", "8/8/8/8/8/5k2/4n1pP/7K w - - 0 1", Black, true},
        {"the king takes the checking pawn", "k7/8/8/8/8/8/6p1/7K w - - 0 1", Black, false},
        {"stalemate is no victory", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", White, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChessRules().isVictory(positionOf(c.fen).m_board, c.mover), c.isVictory) << c.what;
}

TEST(RulesTest, StalemateAndTheCountersDraw)
{
    const ChessRules rules;
    // An empty history is passed throughout, so each draw found here must come from the position
    // or from the counter kept inside the rules.
    const History none;
    EXPECT_TRUE(rules.isDraw(positionOf("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1").m_board, none, White));
    EXPECT_TRUE(rules.isDraw(positionOf("5k2/5P2/5K2/8/8/8/8/8 b - - 0 1").m_board, none, White));
    // The last argument is the side that has just moved. With Black given, White is the side to
    // move, and White still has moves in this position.
    EXPECT_FALSE(rules.isDraw(positionOf("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1").m_board, none, Black))
        << "only the side to move can be stalemated";
    EXPECT_FALSE(rules.isDraw(positionOf("6k1/8/8/8/8/8/5PPP/r5K1 w - - 0 1").m_board, none, Black))
        << "mate is no draw";

    ChessRules counting;
    const ChessBoard& board = positionOf(startFen).m_board;
    // countMove does not play the move, and the board stays at the start position. The same knight
    // move can therefore be counted again and again.
    const ChessMove knight = moveOf("g1f3", White);
    for (int i = 0; i < 99; ++i)
        counting.countMove(board, knight);
    // Each half move adds one half, so 99 of them give 49.5 and the game goes on. The hundredth
    // brings the counter to 50, and that is the first value that draws. Halves are exact in a
    // float, so no rounding builds up on the way.
    EXPECT_FLOAT_EQ(counting.getMoveCounter(), 49.5f);
    EXPECT_FALSE(counting.isDraw(board, none, Black));
    counting.countMove(board, ChessMove());
    EXPECT_FLOAT_EQ(counting.getMoveCounter(), 49.5f) << "a move that is not valid is not counted";
    counting.countMove(board, knight);
    EXPECT_FLOAT_EQ(counting.getMoveCounter(), 50.0f);
    EXPECT_TRUE(counting.isDraw(board, none, Black));

    counting.countMove(board, moveOf("e2e4", White));
    EXPECT_FLOAT_EQ(counting.getMoveCounter(), 0.0f) << "a pawn move starts again";
    // This lifts the counter to 0.5 again. Without it the zero expected after the capture could be
    // left over from the pawn move.
    counting.countMove(board, knight);
    counting.countMove(positionOf("4k3/8/8/8/8/5n2/8/4KN2 w - - 0 1").m_board, moveOf("f1f3", White));
    EXPECT_FLOAT_EQ(counting.getMoveCounter(), 0.0f) << "a capture starts again";
}

TEST(RulesTest, TheSamePositionAThirdTimeDraws)
{
    struct Case
    {
        const char* moves;
        // The half move after which isDraw first holds; 0 for none.
        std::size_t drawnAfter;
    };
    // In the first case the start position stands at half moves 0, 4 and 8, so the draw comes with
    // the eighth, and the position set up by initBoard counts as the first time. In the third case
    // the position after half move 2 returns after half move 6, but that is only its second time.
    // The last case shows that only the position matters, not which knights went out and came
    // back.
    const Case cases[] = {
        {"g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", 8},
        // One piece shuffles while the other side's pawns move: nothing repeats.
        {"e2e4 a7a6 g1f3 b7b6 f3g1 c7c6 g1f3 d7d6", 0},
        {"e2e4 a7a6 g1f3 b8c6 f3g1 c6b8 g1h3 b8c6", 0},
        // The start comes back by other knights' moves.
        {"g1f3 b8c6 f3g1 c6b8 b1c3 g8f6 c3b1 f6g8", 8},
    };
    for (const Case& c : cases) {
        // The rules remember the positions they have seen, so each case needs a new object.
        // Otherwise the start position would carry its count over from the case before.
        ChessRules rules;
        ChessBoard board;
        rules.initBoard(board);
        std::istringstream moves(c.moves);
        std::size_t played = 0;
        std::size_t drawnAfter = 0;
        // The loop ends at the first draw, so drawnAfter holds the earliest half move at which
        // isDraw is true and stays 0 if the moves run out first.
        for (std::string text; moves >> text && drawnAfter == 0;) {
            // The number of half moves played gives the side: even for White, odd for Black.
            ChessMove move = moveOf(text, static_cast<int>(played % 2));
            ASSERT_TRUE(rules.isValidMove(board, move)) << c.moves << ": " << text;
            // The move has to go through the rules and not straight to the board. The history
            // given to isDraw below is empty, so a repetition can be found only from what playMove
            // has recorded.
            rules.playMove(board, move);
            ++played;
            if (rules.isDraw(board, History(), move.m_color))
                drawnAfter = played;
        }
        EXPECT_EQ(drawnAfter, c.drawnAfter) << c.moves;
    }
}

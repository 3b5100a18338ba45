// The rules judge most moves from the checks and pins of the position; here
// random legal games hold that against the full test, which plays each move
// on a copy of the board and looks for attacks on the king.

#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstddef>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// From, to and promotion letter (none, q, r, b, n) as one number.
constexpr std::size_t keyCount = 64 * 64 * 5;

std::size_t keyOf(const ChessMove& move)
{
    constexpr std::string_view letters = "qrbn";
    const int promotion = move.getProperty("promotion");
    const std::size_t letter = promotion < 0 ? 0 : letters.find(static_cast<char>(promotion)) + 1;
    const auto squareOf = [](const Board2D::Coords& at) { return static_cast<std::size_t>(at.x * 8 + at.y); };
    return (squareOf(move.m_start) * 64 + squareOf(move.m_end)) * 5 + letter;
}

// Every move a piece of that colour could be asked to make: each square on
// its lines and a knight's jump away, a pawn reaching its last row with each
// letter and with none.
std::vector<ChessMove> candidatesOf(const ChessBoard& board, int color)
{
    static const int directions[16][2] = {{1, 0},  {-1, 0}, {0, 1},  {0, -1}, {1, 1},   {1, -1}, {-1, 1}, {-1, -1},
                                          {1, 2},  {2, 1},  {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    std::vector<ChessMove> moves;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Piece& piece = board.getPiece({x, y});
            if (!piece.isPiece() || piece.m_color != color)
                continue;
            for (int d = 0; d < 16; ++d) {
                const int reach = d < 8 ? 7 : 1;
                for (int k = 1; k <= reach; ++k) {
                    const Board2D::Coords to{x + k * directions[d][0], y + k * directions[d][1]};
                    if (!Board2D::isOnBoard(to))
                        break;
                    moves.emplace_back(color, Board2D::Coords{x, y}, to);
                    if (piece.m_type != Pawn || (to.y != 0 && to.y != 7))
                        continue;
                    for (char letter : {'q', 'r', 'b', 'n'}) {
                        moves.emplace_back(color, Board2D::Coords{x, y}, to);
                        moves.back().setProperty("promotion", letter);
                    }
                }
            }
        }
    return moves;
}

// Whether the piece's own rules allow the move, whatever becomes of its king.
bool isAllowedMovement(const ChessRules& rules, const ChessBoard& board, const ChessMove& move)
{
    const Piece& target = board.getPiece(move.m_end);
    return !(target.isPiece() && target.m_color == move.m_color) && rules.isValidPieceMove(board, move);
}

std::string describe(const ChessBoard& board, int sideToMove, const ChessMove& move)
{
    std::ostringstream text;
    text << placementOf(board) << (sideToMove == White ? " w" : " b") << ", move " << move << " of "
         << (move.m_color == White ? "White" : "Black");
    return text.str();
}

// Compares on one position; returns the first disagreement, or nothing.
std::string compareOn(const ChessRules& rules, const ChessBoard& board, int sideToMove)
{
    for (int color : {White, Black}) {
        std::bitset<keyCount> listed;
        rules.forEachLegalMove(board, color, [&listed](ChessMove& move) {
            listed.set(keyOf(move));
            return true;
        });
        std::size_t legal = 0;
        for (const ChessMove& move : candidatesOf(board, color)) {
            // The full test: the piece's own rules, then the move played on a copy.
            const bool isAllowed = isAllowedMovement(rules, board, move);
            const bool isLegal = isAllowed && !rules.leavesKingInCheck(board, move);
            legal += isLegal;
            if (listed.test(keyOf(move)) != isLegal)
                return describe(board, sideToMove, move) + (isLegal ? ": legal, not listed" : ": listed, not legal");
            // The side to move is also asked move by move, as a game asks,
            // where the king's safety is the question.
            if (color != sideToMove || !isAllowed)
                continue;
            ChessMove asked = move;
            if (rules.isValidMove(board, asked) != isLegal)
                return describe(board, sideToMove, move) + ": isValidMove disagrees";
            if ((rules.explainRefusal(board, move) == MoveRefusal::None) != isLegal)
                return describe(board, sideToMove, move) + ": explainRefusal disagrees";
        }
        if (legal != listed.count())
            return describe(board, sideToMove, ChessMove()) + ": a listed move is no candidate";
        if (rules.countLegalMoves(board, color) != legal)
            return describe(board, sideToMove, ChessMove()) + ": countLegalMoves disagrees";
    }
    return {};
}
}

TEST(RandomGamesTest, FastLegalityAgreesWithTheFullTest)
{
    // Pins, checks, castling both ways, en passant (also one that would
    // expose the king along its row) and promotions are all near at hand.
    const char* const starts[] = {
        startFen,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
        "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R b KQkq - 0 1",
        "4k3/8/8/K2pP2r/8/8/8/8 w - d6 0 1",
    };
    constexpr int games = 2000;
    constexpr int maxPlies = 20;
    const ChessRules rules;
    std::mt19937 random(64);
    int positions = 0;
    int checks = 0;
    int castlings = 0;
    int enPassants = 0;
    int promotions = 0;
    std::string disagreement;
    for (int game = 0; game < games && disagreement.empty(); ++game) {
        FenPosition position = positionOf(starts[game % std::size(starts)]);
        ChessBoard& board = position.m_board;
        int side = position.m_sideToMove;
        for (int ply = 0; ply < maxPlies && disagreement.empty(); ++ply) {
            ++positions;
            disagreement = compareOn(rules, board, side);
            checks += rules.isInCheck(board, side);
            std::vector<ChessMove> moves;
            rules.forEachLegalMove(board, side, [&](ChessMove& move) {
                const int type = board.getPiece(move.m_start).m_type;
                const int dx = move.m_end.x - move.m_start.x;
                castlings += type == King && (dx == 2 || dx == -2);
                enPassants += type == Pawn && dx != 0 && !board.getPiece(move.m_end).isPiece();
                promotions += move.hasProperty("promotion");
                moves.push_back(move);
                return true;
            });
            if (moves.empty())
                break;
            board.applyMove(moves[random() % moves.size()]);
            side = 1 - side;
        }
    }
    ASSERT_EQ(disagreement, "");
    EXPECT_GT(positions, games * maxPlies / 2) << "most games run their full length";
    // The games reach what the quick judgement handles apart.
    EXPECT_GT(checks, 1000);
    EXPECT_GT(castlings, 100);
    EXPECT_GT(enPassants, 100);
    EXPECT_GT(promotions, 100);
}

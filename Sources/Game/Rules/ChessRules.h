#pragma once

#include "CandidateMoves.h"
#include "Game/Boards/ChessBoard.h"
#include "Game/GameState.h"
#include "KingSafety.h"
#include "MoveRefusal.h"
#include "RepeatedPositions.h"
#include "Rules.h"
#include "Rules2D.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The referee of a chess game: the start position, the legality of a move
// and why one is refused, the draw counter, the positions seen, and the
// state a move leaves. Every question is answered on the board it is given;
// the only state is the draw counter and the positions recorded for the
// repetition rule.
class ChessRules : public Rules<ChessBoard>, public Rules2D
{
public:
    using Coords = ChessBoard::Coords;
    using ChessMove = Move<Coords>;
    using PieceList = std::vector<PlacedPiece>;

    void initBoard(ChessBoard& board) const override;
    bool isValidMove(const ChessBoard& board, ChessMove& move) const override;
    bool isVictory(const ChessBoard& board, int color) const override;
    // Which draws end a game by themselves. A game played here ends at the
    // third repetition and after fifty moves without pawn move or capture.
    // A recorded game, whose players could have claimed those draws and
    // played on, ends only at the fifth repetition and after seventy-five
    // moves, as the laws of chess make those two automatic.
    enum class DrawRules { Live, Recorded };

    // The other side stalemated, a dead position, fifty full moves without
    // pawn move or capture, or the position recorded last standing for the
    // third time (seventy-five and the fifth under the recorded rules);
    // true even when the same move mates. The repetition is judged from the
    // recorded positions, not from the history's moves.
    bool isDraw(const ChessBoard& board, const History& history, int color) const override;
    // Counts the move for the fifty-move rule. Before the game's first move
    // it also records the position the move is played from, the start.
    void countMove(const ChessBoard& board, const ChessMove& move) override;
    // Records the position after a move the game accepted, for the
    // repetition rule, once countMove has seen the move and the board has
    // applied it.
    void recordPosition(const ChessBoard& board, int sideToMove);
    // Plays a move these rules have accepted: countMove, the board's
    // applyMove, then recordPosition.
    void playMove(ChessBoard& board, ChessMove& move);

    // The state once `color` has moved: the other side to move, its check,
    // and the end: a mate first, then stalemate, a dead position, fifty
    // moves, repetition.
    GameState getState(const ChessBoard& board, const History& history, int color) const;
    // Why isValidMove refuses the move; None exactly when it accepts it.
    MoveRefusal explainRefusal(const ChessBoard& board, const ChessMove& move) const;

    // The movement rule of the piece on the start square, nothing more.
    bool isValidPieceMove(const ChessBoard& board, const ChessMove& move) const;
    // Whether a piece not of `color` attacks the square. The list form
    // takes its attackers from a getPieces() list of that board.
    bool isAttacked(const ChessBoard& board, const PieceList& pieces, const Coords& square, int color) const;
    bool isAttacked(const ChessBoard& board, const Coords& square, int color) const;
    Coords findKing(const PieceList& pieces, int color) const;
    Coords findKing(const ChessBoard& board, int color) const;
    // The full test of a move's effect on its own king: plays it on a copy
    // of the board and looks for attacks on the king there. The others judge
    // most moves from the pins and checks of the position instead.
    bool leavesKingInCheck(const ChessBoard& board, const ChessMove& move) const;

    bool isInCheck(const ChessBoard& board, int color) const;
    bool hasLegalMove(const ChessBoard& board, int color) const;
    // Whether no sequence of moves can mate either side: kings alone, with
    // one knight, or with bishops all on squares of one colour.
    bool isDeadPosition(const ChessBoard& board) const;
    // The column of the en passant capture the side may play, -1 for none.
    int getEnPassantColumn(const ChessBoard& board, int sideToMove) const;
    // Calls visit(move) for each legal move of `color`, a pawn reaching its
    // last row once for each piece it may become, queen first. Stops as soon
    // as visit returns false; returns whether it went through every move.
    template <class Visit>
    bool forEachLegalMove(const ChessBoard& board, int color, Visit&& visit) const;
    // How many moves forEachLegalMove would visit, counted without building
    // them.
    std::size_t countLegalMoves(const ChessBoard& board, int color) const;
    // Where the piece on `from` may go, whichever side is to move; each
    // square once, a promotion included.
    std::vector<Coords> getLegalTargets(const ChessBoard& board, const Coords& from) const;
    // The pieces not of `color` that may move onto the square, a pawn
    // reaching its last row as a queen.
    std::vector<Coords> getAttackers(const ChessBoard& board, const Coords& square, int color) const;

    // Full moves since the last pawn move or capture, in half steps.
    float getMoveCounter() const { return m_moveCounter; }
    void setMoveCounter(float counter) { m_moveCounter = counter; }
    void setDrawRules(DrawRules rules) { m_drawRules = rules; }

private:
    template <class Visit>
    bool forEachLegalMoveFrom(const ChessBoard& board, const Coords& from, const KingSafety& safety,
                              Visit&& visit) const;
    // isValidMove without its messages, the king's safety found beforehand.
    bool isLegal(const ChessBoard& board, ChessMove& move, const KingSafety& safety) const;
    // The same for a move to one of the piece's CandidateMoves, which its
    // own rules allow, castling aside. A promotion is legal or not whatever
    // the pawn becomes, so the move is built only when the checks and pins
    // do not settle it.
    bool isLegalCandidate(const ChessBoard& board, const Piece& piece, const Coords& from, const Coords& to,
                          const KingSafety& safety) const;
    void markPromotion(const ChessBoard& board, ChessMove& move) const;
    // Whether a move its piece may make leaves the mover's king attacked:
    // for a move asked alone, and with the safety of the position at hand.
    bool exposesKing(const ChessBoard& board, const ChessMove& move) const;
    bool exposesKing(const ChessBoard& board, int movingType, const ChessMove& move, const KingSafety& safety) const;
    // The king's own moves and en passant, which the checks and pins do not
    // settle: judged by the board after them.
    static bool needsLookAhead(const ChessBoard& board, int movingType, const Coords& from, const Coords& to);
    bool exposesKingAfter(const ChessBoard& board, int movingType, const ChessMove& move) const;
    // Everything isValidMove asks before the look-ahead for the king.
    MoveRefusal explainMovementRefusal(const ChessBoard& board, const ChessMove& move) const;
    MoveRefusal explainPieceRefusal(const ChessBoard& board, const ChessMove& move) const;
    MoveRefusal explainPawnRefusal(const ChessBoard& board, const ChessMove& move) const;
    MoveRefusal explainSlideRefusal(const ChessBoard& board, const ChessMove& move, bool isStraightAllowed,
                                    bool isDiagonalAllowed, MoveRefusal wrongLine) const;
    MoveRefusal explainKnightRefusal(const ChessMove& move) const;
    MoveRefusal explainKingRefusal(const ChessBoard& board, const ChessMove& move) const;
    MoveRefusal explainCastlingRefusal(const ChessBoard& board, const ChessMove& move) const;
    bool isPathClear(const ChessBoard& board, const Coords& from, const Coords& to) const;
    bool attacksLikePieceOnBoard(const ChessBoard& board, const Coords& from, const Coords& square) const;
    bool isStalemate(const ChessBoard& board, int color) const;
    bool isRepeating() const;
    bool isPastMoveLimit() const;
    std::uint64_t keyOf(const ChessBoard& board, int sideToMove) const;

    float m_moveCounter = 0.0f;
    DrawRules m_drawRules = DrawRules::Live;
    RepeatedPositions m_positions;
    // Those of the position recorded last: losing one forgets the positions.
    unsigned m_castlingRights = 0;
};

// Defined here, where the move loops see them: most moves need no call.
inline bool ChessRules::needsLookAhead(const ChessBoard& board, int movingType, const Coords& from, const Coords& to)
{
    const bool isEnPassant = movingType == Pawn && from.x != to.x && !board.getPiece(to).isPiece();
    return movingType == King || isEnPassant;
}

inline bool ChessRules::exposesKing(const ChessBoard& board, int movingType, const ChessMove& move,
                                    const KingSafety& safety) const
{
    if (needsLookAhead(board, movingType, move.m_start, move.m_end) || !safety.hasKing())
        return exposesKingAfter(board, movingType, move);
    return !safety.isSafeMove(move.m_start, move.m_end);
}

inline bool ChessRules::isLegalCandidate(const ChessBoard& board, const Piece& piece, const Coords& from,
                                         const Coords& to, const KingSafety& safety) const
{
    if (!needsLookAhead(board, piece.m_type, from, to) && safety.hasKing())
        return safety.isSafeMove(from, to);
    const ChessMove move(piece.m_color, from, to);
    // Castling is judged by its own rule, attacks included.
    const bool isCastling = piece.m_type == King && (to.x - from.x == 2 || from.x - to.x == 2);
    if (isCastling && explainMovementRefusal(board, move) != MoveRefusal::None)
        return false;
    return !exposesKingAfter(board, piece.m_type, move);
}

template <class Visit>
bool ChessRules::forEachLegalMove(const ChessBoard& board, int color, Visit&& visit) const
{
    const KingSafety safety(board, color);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Coords from{x, y};
            const Piece& piece = board.getPiece(from);
            if (piece.isPiece() && piece.m_color == color && !forEachLegalMoveFrom(board, from, safety, visit))
                return false;
        }
    return true;
}

template <class Visit>
bool ChessRules::forEachLegalMoveFrom(const ChessBoard& board, const Coords& from, const KingSafety& safety,
                                      Visit&& visit) const
{
    static constexpr char promotionLetters[] = {'q', 'r', 'b', 'n'};
    const Piece& piece = board.getPiece(from);
    for (const Coords to : CandidateMoves(board, from)) {
        if (!isLegalCandidate(board, piece, from, to, safety))
            continue;
        const bool isPromotion = piece.m_type == Pawn && (to.y == 0 || to.y == 7);
        for (char letter : promotionLetters) {
            ChessMove move(piece.m_color, from, to);
            if (isPromotion) {
                move.setProperty("promotion", letter);
                markPromotion(board, move);
            }
            if (!visit(move))
                return false;
            if (!isPromotion)
                break;
        }
    }
    return true;
}

/*
 * Judges chess moves on the board it is handed and tells how a game stands. A move passes through
 * two stages: explainMovementRefusal asks about turn, squares and the way the piece moves, then
 * exposesKing asks whether the mover's own king is left attacked. The queries for check, mate,
 * stalemate and attackers are built on those stages and on attack scans. The draw counter, the
 * recorded positions and the last castling rights are the state carried from move to move, and
 * playMove keeps them right by counting before the board changes and recording after.
 */
#include "ChessRules.h"

#include "AttackScan.h"
#include "PositionKey.h"

#include <cassert>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace
{
using Coords = ChessBoard::Coords;
using namespace PieceSteps;

// Indexed by x and used for both colours, so each king starts on x 4, the square
// explainCastlingRefusal demands.
constexpr int backRow[8] = {Rook, Knight, Bishop, Queen, King, Bishop, Knight, Rook};

// Lower-case letters only: 'Q', 'k' or 'p' give None, which explainPawnRefusal turns into
// PromotionNeeded.
int promotionType(char letter)
{
    switch (letter) {
    case 'q': return Queen;
    case 'r': return Rook;
    case 'b': return Bishop;
    case 'n': return Knight;
    default: return None;
    }
}

// None when the move names no piece to become, or one a pawn cannot become.
int promotionTypeOf(const Move<Coords>& move)
{
    return move.hasProperty("promotion") ? promotionType(static_cast<char>(move.getProperty("promotion") & 0xff))
                                         : None;
}

// Either end of the board will do for both colours, since a pawn only moves forward and so can
// reach only the far one.
bool isLastRow(const Coords& square)
{
    return square.y == 0 || square.y == 7;
}

// The visitor returns false at the first attacker, which ends the scan early; a scan cut short
// therefore means the square is attacked. The scan treats `vacated` as empty, and `color` is the
// side being attacked, not the attacker.
bool isAttackedPast(const ChessBoard& board, const Coords& square, int color, const Coords& vacated)
{
    return !AttackScan::forEachAttacker(board, square, color, vacated, [](const Coords&) { return false; });
}
}

void ChessRules::initBoard(ChessBoard& board) const
{
    PieceList pieces;
    for (int x = 0; x < 8; ++x)
        pieces.emplace_back(Coords{x, 0}, Piece(White, backRow[x]));
    for (int x = 0; x < 8; ++x)
        pieces.emplace_back(Coords{x, 1}, Piece(White, Pawn));
    for (int x = 0; x < 8; ++x)
        pieces.emplace_back(Coords{x, 7}, Piece(Black, backRow[x]));
    for (int x = 0; x < 8; ++x)
        pieces.emplace_back(Coords{x, 6}, Piece(Black, Pawn));
    board.setPieces(pieces);
}

// Judges movement first, because the king test relies on a piece of the mover's colour standing on
// the start square. Only two kinds of refusal, a wrong start square and a bad promotion letter,
// are printed; the others return false silently.
bool ChessRules::isValidMove(const ChessBoard& board, ChessMove& move) const
{
    const MoveRefusal refusal = explainMovementRefusal(board, move);
    if (refusal == MoveRefusal::NoPiece || refusal == MoveRefusal::NotYourPiece)
        std::cout << "Fail since the move does not have the color of the piece, or the start position is pointing "
                     "not a piece"
                  << std::endl;
    else if (refusal == MoveRefusal::PromotionNeeded && move.hasProperty("promotion"))
        std::cout << "Invalid promotion" << std::endl;
    if (refusal != MoveRefusal::None)
        return false;
    // Must come before the king test, which may play the move on a copy of the board. An accepted
    // promotion leaves here carrying the promotionID that the board needs when the move is really
    // played.
    markPromotion(board, move);
    return !exposesKing(board, move);
}

// Runs the same two stages as isValidMove, but the move is const, so promotionID is not set on it.
MoveRefusal ChessRules::explainRefusal(const ChessBoard& board, const ChessMove& move) const
{
    const MoveRefusal refusal = explainMovementRefusal(board, move);
    if (refusal != MoveRefusal::None)
        return refusal;
    return exposesKing(board, move) ? MoveRefusal::KingInCheck : MoveRefusal::None;
}

// The safety must have been built from this same board for the colour of the move; getAttackers
// builds a new one when the colour changes for that reason.
bool ChessRules::isLegal(const ChessBoard& board, ChessMove& move, const KingSafety& safety) const
{
    if (explainMovementRefusal(board, move) != MoveRefusal::None)
        return false;
    markPromotion(board, move);
    return !exposesKing(board, board.getPiece(move.m_start).m_type, move, safety);
}

void ChessRules::markPromotion(const ChessBoard& board, ChessMove& move) const
{
    // The board promotes by it, in a look-ahead as in the game.
    if (board.getPiece(move.m_start).m_type == Pawn && isLastRow(move.m_end))
        move.setProperty("promotionID", promotionTypeOf(move));
}

bool ChessRules::exposesKing(const ChessBoard& board, const ChessMove& move) const
{
    // The checks and pins are looked for only when they settle the move.
    const int movingType = board.getPiece(move.m_start).m_type;
    if (needsLookAhead(board, movingType, move.m_start, move.m_end))
        return exposesKingAfter(board, movingType, move);
    return exposesKing(board, movingType, move, KingSafety(board, move.m_color));
}

// A king move needs no copied board: the new square is scanned with the old one taken as empty.
// With a king on {4,0} and an enemy rook on {0,0}, a step to {5,0} is refused, because the rook's
// line now runs through {4,0}. Other moves are played on a copy; en passant needs this since it
// removes a pawn from a square that is neither its start nor its end.
bool ChessRules::exposesKingAfter(const ChessBoard& board, int movingType, const ChessMove& move) const
{
    // The king's own square no longer shields the squares behind it. The
    // rook of a castling lands beside the king, where it changes no line
    // onto the king's new square.
    if (movingType == King)
        return isAttackedPast(board, move.m_end, move.m_color, move.m_start);
    return leavesKingInCheck(board, move);
}

// The first failing test names the refusal, so the order decides which reason is reported. The end
// square is read only once it is known to be on the board.
MoveRefusal ChessRules::explainMovementRefusal(const ChessBoard& board, const ChessMove& move) const
{
    const Piece& piece = board.getPiece(move.m_start);
    if (!piece.isPiece())
        return MoveRefusal::NoPiece;
    if (piece.m_color != move.m_color)
        return MoveRefusal::NotYourPiece;
    if (!Board2D::isOnBoard(move.m_end))
        return MoveRefusal::OffBoard;
    if (move.m_start == move.m_end)
        return MoveRefusal::SameSquare;
    // After this test an occupied target holds an enemy piece, which lets explainPawnRefusal treat
    // any taken square as a capture.
    const Piece& target = board.getPiece(move.m_end);
    if (target.isPiece() && target.m_color == piece.m_color)
        return MoveRefusal::OwnPieceTaken;
    return explainPieceRefusal(board, move);
}

// Turn, board edge and a piece of the same colour on the target are not asked about here. A piece
// that guards one of its own side therefore passes, which attacksLikePieceOnBoard relies on.
bool ChessRules::isValidPieceMove(const ChessBoard& board, const ChessMove& move) const
{
    return explainPieceRefusal(board, move) == MoveRefusal::None;
}

MoveRefusal ChessRules::explainPieceRefusal(const ChessBoard& board, const ChessMove& move) const
{
    switch (board.getPiece(move.m_start).m_type) {
    case Pawn: return explainPawnRefusal(board, move);
    case Rook: return explainSlideRefusal(board, move, true, false, MoveRefusal::RookLine);
    case Knight: return explainKnightRefusal(move);
    case Bishop: return explainSlideRefusal(board, move, false, true, MoveRefusal::BishopDiagonal);
    case Queen: return explainSlideRefusal(board, move, true, true, MoveRefusal::QueenLine);
    case King: return explainKingRefusal(board, move);
    default: return MoveRefusal::NoPiece;
    }
}

MoveRefusal ChessRules::explainPawnRefusal(const ChessBoard& board, const ChessMove& move) const
{
    const Piece& pawn = board.getPiece(move.m_start);
    if (pawn.m_color != White && pawn.m_color != Black) {
        assert(false);
        return MoveRefusal::NoPiece;
    }
    const int forward = forwardOf(pawn.m_color);
    const Coords& start = move.m_start;
    const Coords& end = move.m_end;
    const int dx = end.x - start.x;
    // Multiplying by the direction makes progress positive for both colours: White from row 1 to 3
    // gives 2 * 1 = 2, Black from row 6 to 4 gives -2 * -1 = 2.
    const int ahead = (end.y - start.y) * forward;
    const bool isTargetTaken = board.getPiece(end).isPiece();

    if (ahead == 2) {
        if (dx != 0)
            return MoveRefusal::PawnStraightAhead;
        if (start.y != startRowOf(pawn.m_color))
            return MoveRefusal::PawnDoubleStepFromStart;
        // The square passed over must be empty as well as the end, since a pawn cannot jump.
        if (board.getPiece(Coords{start.x, start.y + forward}).isPiece())
            return MoveRefusal::PathBlocked;
        return isTargetTaken ? MoveRefusal::PawnTakesDiagonally : MoveRefusal::None;
    }
    if (ahead > 2)
        return MoveRefusal::PawnTooFar;
    // What remains here is a sideways or backward move, with ahead at 0 or below.
    if (ahead != 1)
        return MoveRefusal::PawnStraightAhead;
    // Asked before the column and the target are looked at, so a move to the last row without a
    // usable letter gives PromotionNeeded even when it is also blocked. Callers that test such a
    // move must set a letter first, as getAttackers does.
    if (isLastRow(end) && promotionTypeOf(move) == None)
        return MoveRefusal::PromotionNeeded;
    if (dx == 0)
        return isTargetTaken ? MoveRefusal::PawnTakesDiagonally : MoveRefusal::None;
    if (std::abs(dx) != 1)
        return MoveRefusal::PawnStraightAhead;
    if (isTargetTaken)
        return MoveRefusal::None;
    // En passant: only onto the square the opposing pawn beside us has
    // just skipped with its double step.
    const bool isBesideOpposingPawn = start.y == fifthRowOf(pawn.m_color)
                                   && AttackScan::isPieceOf(board.getPiece(Coords{end.x, start.y}), Pawn, pawn.m_color);
    if (!isBesideOpposingPawn)
        return MoveRefusal::PawnDiagonalOnlyToTake;
    // Suppose a black pawn goes from {3,6} to {3,4} beside a white pawn on {4,4}: the en passant
    // square is {3,5} and the capture is accepted. Once another move has been played the pawn
    // still stands there, but the square no longer matches, hence EnPassantTooLate.
    return end == board.getEnPassantSquare() ? MoveRefusal::None : MoveRefusal::EnPassantTooLate;
}

// Both ends are left out, so a capture on `to` does not block itself: from {0,0} to {3,3} it reads
// {1,1} and {2,2}. The two squares must share a row, column or diagonal, or the walk would never
// meet `to`; callers check the line first.
bool ChessRules::isPathClear(const ChessBoard& board, const Coords& from, const Coords& to) const
{
    const int stepX = (to.x > from.x) - (to.x < from.x);
    const int stepY = (to.y > from.y) - (to.y < from.y);
    for (Coords square{from.x + stepX, from.y + stepY}; square != to; square.x += stepX, square.y += stepY)
        if (board.getPiece(square).isPiece())
            return false;
    return true;
}

MoveRefusal ChessRules::explainSlideRefusal(const ChessBoard& board, const ChessMove& move, bool isStraightAllowed,
                                            bool isDiagonalAllowed, MoveRefusal wrongLine) const
{
    const int dx = std::abs(move.m_end.x - move.m_start.x);
    const int dy = std::abs(move.m_end.y - move.m_start.y);
    // Exactly one of the distances must be zero, so standing still is not a straight line.
    const bool isStraight = (dx == 0) != (dy == 0);
    if (!(isStraightAllowed && isStraight) && !(isDiagonalAllowed && dx == dy))
        return wrongLine;
    return isPathClear(board, move.m_start, move.m_end) ? MoveRefusal::None : MoveRefusal::PathBlocked;
}

MoveRefusal ChessRules::explainKnightRefusal(const ChessMove& move) const
{
    const int dx = std::abs(move.m_end.x - move.m_start.x);
    const int dy = std::abs(move.m_end.y - move.m_start.y);
    const bool isLShape = (dx == 1 && dy == 2) || (dx == 2 && dy == 1);
    return isLShape ? MoveRefusal::None : MoveRefusal::KnightShape;
}

MoveRefusal ChessRules::explainKingRefusal(const ChessBoard& board, const ChessMove& move) const
{
    const int dx = std::abs(move.m_end.x - move.m_start.x);
    const int dy = std::abs(move.m_end.y - move.m_start.y);
    // Covers the single steps; whether the new square is attacked is left to exposesKing.
    if (dx <= 1 && dy <= 1)
        return MoveRefusal::None;
    if (dx == 2 && dy == 0)
        return explainCastlingRefusal(board, move);
    return MoveRefusal::KingOneSquare;
}

MoveRefusal ChessRules::explainCastlingRefusal(const ChessBoard& board, const ChessMove& move) const
{
    const Piece& king = board.getPiece(move.m_start);
    const int row = homeRowOf(king.m_color);
    // Away from its own square the king has no castling to speak of.
    if (move.m_start != Coords{4, row})
        return MoveRefusal::KingOneSquare;
    if (king.hasMoved())
        return MoveRefusal::CastlingAfterMoving;
    // From {4,0} to {2,0} is the queen side: the corner is {0,0}, squares 3, 2 and 1 must be
    // empty, and {3,0} must not be attacked.
    const bool isQueenSide = move.m_end.x < move.m_start.x;
    const Coords corner{isQueenSide ? 0 : 7, row};
    // The path is tested as far as the rook, not just to the king's landing square, because on the
    // queen side the rook also crosses x 1.
    if (!isPathClear(board, move.m_start, corner))
        return MoveRefusal::PathBlocked;
    const Piece& rook = board.getPiece(corner);
    if (!rook.isPiece() || rook.m_type != Rook)
        return MoveRefusal::CastlingWithoutRook;
    if (rook.hasMoved())
        return MoveRefusal::CastlingAfterMoving;
    // The king may not castle out of check nor across an attacked square;
    // the square it lands on is judged like any king move.
    if (isAttacked(board, move.m_start, king.m_color))
        return MoveRefusal::CastlingOutOfCheck;
    const Coords passing{isQueenSide ? 3 : 5, row};
    return isAttacked(board, passing, king.m_color) ? MoveRefusal::CastlingThroughAttack : MoveRefusal::None;
}

// Pawns and kings get their own cases because their moves differ from their attacks: a pawn steps
// straight ahead without attacking, and a castling king goes two squares without attacking there.
// For the other pieces attacking and moving are the same, path included.
bool ChessRules::attacksLikePieceOnBoard(const ChessBoard& board, const Coords& from, const Coords& square) const
{
    const Piece& piece = board.getPiece(from);
    const int dx = square.x - from.x;
    const int dy = square.y - from.y;
    if (dx == 0 && dy == 0)
        return false;
    switch (piece.m_type) {
    case Pawn:
        // A pawn attacks the two squares diagonally ahead, whatever they hold.
        return std::abs(dx) == 1 && dy == forwardOf(piece.m_color);
    case King:
        return std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0);
    default: {
        ChessMove move(piece.m_color, from, square);
        return move.m_isValid && isValidPieceMove(board, move);
    }
    }
}

// The colour is read from the list but the type and the path from the board, so both must show the
// same position.
bool ChessRules::isAttacked(const ChessBoard& board, const PieceList& pieces, const Coords& square, int color) const
{
    for (const PlacedPiece& placed : pieces)
        if (placed.second.m_color != color && attacksLikePieceOnBoard(board, placed.first, square))
            return true;
    return false;
}

bool ChessRules::isAttacked(const ChessBoard& board, const Coords& square, int color) const
{
    // {-1,-1} lies off the board, so no square is taken as vacated.
    return isAttackedPast(board, square, color, Coords{-1, -1});
}

// Expects a king of that colour in the list. Without one it asserts in a debug build and returns
// the off-board {-1,-1} otherwise.
ChessRules::Coords ChessRules::findKing(const PieceList& pieces, int color) const
{
    for (const PlacedPiece& placed : pieces)
        if (placed.second.m_type == King && placed.second.m_color == color)
            return placed.first;
    assert(false);
    return Coords{-1, -1};
}

ChessRules::Coords ChessRules::findKing(const ChessBoard& board, int color) const
{
    const Coords king = board.getKingSquare(color);
    assert(Board2D::isOnBoard(king));
    return king;
}

bool ChessRules::leavesKingInCheck(const ChessBoard& board, const ChessMove& move) const
{
    // Settled before the move is played: a king will stand on the end square, while for other
    // pieces it stays where the board has it now.
    const Coords king = board.getPiece(move.m_start).m_type == King ? move.m_end : findKing(board, move.m_color);
    ChessBoard after(board);
    ChessMove played(move);
    // A move the game refused comes back marked not valid; it is played here all the same.
    played.m_isValid = true;
    after.applyMove(played);
    return isAttacked(after, king, move.m_color);
}

bool ChessRules::isInCheck(const ChessBoard& board, int color) const
{
    return isAttacked(board, findKing(board, color), color);
}

// The visitor stops at the first legal move, so the walk is cut short exactly when there is one.
bool ChessRules::hasLegalMove(const ChessBoard& board, int color) const
{
    return !forEachLegalMove(board, color, [](ChessMove&) { return false; });
}

std::size_t ChessRules::countLegalMoves(const ChessBoard& board, int color) const
{
    const KingSafety safety(board, color);
    std::size_t count = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Coords from{x, y};
            const Piece& piece = board.getPiece(from);
            if (!piece.isPiece() || piece.m_color != color)
                continue;
            // A pawn that can both step and capture onto the last row adds 4 + 4 = 8, one for each
            // piece at each square.
            for (const Coords to : CandidateMoves(board, from))
                if (isLegalCandidate(board, piece, from, to, safety))
                    count += piece.m_type == Pawn && isLastRow(to) ? 4 : 1;
        }
    return count;
}

std::vector<ChessRules::Coords> ChessRules::getLegalTargets(const ChessBoard& board, const Coords& from) const
{
    std::vector<Coords> targets;
    const KingSafety safety(board, board.getPiece(from).m_color);
    // The moves of one promotion, one per piece to become, come one after the other.
    forEachLegalMoveFrom(board, from, safety, [&targets](ChessMove& move) {
        // Comparing with the last entry is enough, as the four promotion moves to one square
        // arrive in a row.
        if (targets.empty() || targets.back() != move.m_end)
            targets.push_back(move.m_end);
        return true;
    });
    return targets;
}

// Goes by legal moves rather than attacks: a pinned piece that cannot come is left out though
// isAttacked would count it, and a pawn that can step straight onto an empty square is included.
std::vector<ChessRules::Coords> ChessRules::getAttackers(const ChessBoard& board, const Coords& square, int color) const
{
    std::vector<Coords> attackers;
    std::optional<KingSafety> safety;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Coords from{x, y};
            const Piece& piece = board.getPiece(from);
            if (!piece.isPiece() || piece.m_color == color)
                continue;
            ChessMove move(piece.m_color, from, square);
            if (piece.m_type == Pawn && isLastRow(square))
                move.setProperty("promotion", 'q');
            // Found once, for the side of the first piece asked.
            if (!safety || safety->getColor() != piece.m_color)
                safety.emplace(board, piece.m_color);
            if (isLegal(board, move, *safety))
                attackers.push_back(from);
        }
    return attackers;
}

// The colour is the side that has just moved; `1 - color` relies on the two colours being 0 and 1.
// Check is asked first, which spares the search for moves in most positions.
bool ChessRules::isVictory(const ChessBoard& board, int color) const
{
    const int defender = 1 - color;
    return isInCheck(board, defender) && !hasLegalMove(board, defender);
}

bool ChessRules::isStalemate(const ChessBoard& board, int color) const
{
    return !isInCheck(board, color) && !hasLegalMove(board, color);
}

bool ChessRules::isRepeating() const
{
    // The count includes the position recorded last, so 3 means it stands for the third time.
    return m_positions.getLastCount() >= (m_drawRules == DrawRules::Live ? 3 : 5);
}

bool ChessRules::isPastMoveLimit() const
{
    // The counter grows by half a move per side, so 50 is reached after 100 single moves and 75
    // after 150. Halves are exact in a float, so the comparison has no rounding error.
    return m_moveCounter >= (m_drawRules == DrawRules::Live ? 50.0f : 75.0f);
}

// A pawn, rook or queen anywhere ends the search at once, since it may still lead to mate.
bool ChessRules::isDeadPosition(const ChessBoard& board) const
{
    int knights = 0;
    // Bit 0 for a bishop on a dark square, bit 1 for one on a light square.
    unsigned bishopSquares = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Piece& piece = board.getPiece(Coords{x, y});
            if (!piece.isPiece() || piece.m_type == King)
                continue;
            if (piece.m_type == Knight)
                ++knights;
            else if (piece.m_type == Bishop)
                bishopSquares |= 1u << ((x + y) & 1);
            else
                return false;
        }
    // The mask is 0 without bishops, 1 or 2 when all stand on one shade, 3 for both. Bishops on
    // {2,0} and {5,7} have even sums 2 and 12, giving 1, a dead position; {2,0} and {5,0} give 3,
    // so play goes on.
    if (knights == 0)
        return bishopSquares != 3u;
    return knights == 1 && bishopSquares == 0;
}

// Demands a capture that is fully legal, so a pawn that would expose its king does not count. The
// position key depends on this: two positions differ by en passant only if it can really be
// played.
int ChessRules::getEnPassantColumn(const ChessBoard& board, int sideToMove) const
{
    const Coords target = board.getEnPassantSquare();
    if (!Board2D::isOnBoard(target))
        return -1;
    for (int dx : {-1, 1}) {
        // The capturing pawn stands one row behind the target as its side sees it: for White and
        // target {3,5} the squares are {2,4} and {4,4}.
        const Coords from{target.x + dx, target.y - forwardOf(sideToMove)};
        // The colour passed to isPieceOf is the one the piece must not have, so `1 - sideToMove`
        // finds the mover's own pawn.
        if (AttackScan::isPieceOf(board.getPiece(from), Pawn, 1 - sideToMove)
            && explainRefusal(board, ChessMove(sideToMove, from, target)) == MoveRefusal::None)
            return target.x;
    }
    return -1;
}

bool ChessRules::isDraw(const ChessBoard& board, const History&, int color) const
{
    // The stored counters are asked before stalemate, which has to search for moves.
    return isPastMoveLimit() || isRepeating() || isStalemate(board, 1 - color) || isDeadPosition(board);
}

void ChessRules::recordPosition(const ChessBoard& board, int sideToMove)
{
    const unsigned rights = board.getCastlingRights();
    // No earlier position comes back after a pawn move or a capture, which
    // start the draw counter again, nor after a castling right is lost.
    const bool isIrreversible = m_moveCounter == 0.0f || rights != m_castlingRights;
    m_castlingRights = rights;
    m_positions.add(keyOf(board, sideToMove), isIrreversible);
}

// countMove has to see the board before the move, when the start square still holds the mover and
// the end square any captured piece. recordPosition needs the board after it, with the other side
// to move.
void ChessRules::playMove(ChessBoard& board, ChessMove& move)
{
    countMove(board, move);
    board.applyMove(move);
    recordPosition(board, 1 - move.m_color);
}

std::uint64_t ChessRules::keyOf(const ChessBoard& board, int sideToMove) const
{
    return positionKeyOf(board, sideToMove, getEnPassantColumn(board, sideToMove));
}

// Having no legal move is tested before the draws, so a mate delivered on the fiftieth move still
// wins, whereas isDraw would be true for it.
GameState ChessRules::getState(const ChessBoard& board, const History&, int color) const
{
    GameState state;
    state.m_sideToMove = 1 - color;
    state.m_isCheck = isInCheck(board, state.m_sideToMove);
    if (!hasLegalMove(board, state.m_sideToMove)) {
        state.m_end = state.m_isCheck ? GameEnd::Checkmate : GameEnd::Stalemate;
        state.m_winner = state.m_isCheck ? color : -1;
    } else if (isDeadPosition(board)) {
        state.m_end = GameEnd::InsufficientMaterial;
    } else if (isPastMoveLimit()) {
        state.m_end = GameEnd::FiftyMoves;
    } else if (isRepeating()) {
        state.m_end = GameEnd::Repetition;
    }
    return state;
}

void ChessRules::countMove(const ChessBoard& board, const ChessMove& move)
{
    if (!move.m_isValid)
        return;
    if (m_positions.isEmpty()) {
        // The starting rights are stored first so that recordPosition has something to compare
        // with. Left at 0, they would differ from a start with castling rights, and the first
        // recorded move would wrongly count as losing one and drop the start position.
        m_castlingRights = board.getCastlingRights();
        m_positions.add(keyOf(board, move.m_color), true);
    }
    // Adds the half move and then clears it for a pawn move or capture. En passant finds its end
    // square empty but is caught as a pawn move.
    m_moveCounter += 0.5f;
    if (board.getPiece(move.m_start).m_type == Pawn)
        m_moveCounter = 0.0f;
    if (board.getPiece(move.m_end).isPiece())
        m_moveCounter = 0.0f;
}

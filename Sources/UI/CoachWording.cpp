/*
 * Turns a finished check into one sentence. The sentence has four forms, depending on whether a
 * threat and a better move are known, and each ends with the change of score. Moves are written in
 * standard notation against the board they are played on: the better move on the board before, the
 * threat on the board after.
 */
#include "CoachWording.h"

#include "CoreWording.h"
#include "Game/San.h"

namespace
{
QString sanOf(const ChessBoard& board, const CMove& move)
{
    return QString::fromStdString(writeSan(board, move));
}

// What the move takes: the piece on its square, or the pawn a pawn's
// diagonal step to an empty square takes en passant.
PieceType capturedBy(const ChessBoard& board, const CMove& move)
{
    const Piece& target = board.getPiece(move.m_end);
    if (target.isPiece())
        return static_cast<PieceType>(target.m_type);
    const Piece& mover = board.getPiece(move.m_start);
    // A pawn that changes file takes something. From e5 to d6 with d6 empty, the pawn taken stands
    // beside it, so looking at d6 alone would find nothing.
    const bool isEnPassant = mover.isPiece() && mover.m_type == Pawn && move.m_start.x != move.m_end.x;
    return isEnPassant ? Pawn : None;
}
}

QString CoachWording::describe(const Check& check)
{
    const QString move = check.m_move + QString::fromStdString(glyphOf(check.m_judgement));
    const QString change = QStringLiteral("%1 → %2").arg(CoreWording::translate(writeScore(check.m_scoreBefore)),
                                                         CoreWording::translate(writeScore(check.m_scoreAfter)));
    // The form with both moves is tried first, as either single test below would also hold and
    // drop half of what is known.
    if (check.m_threat && check.m_better)
        return tr("%1 allows %2: %3 was better, %4")
            .arg(move, describeThreat(check.m_after, *check.m_threat), sanOf(check.m_before, *check.m_better), change);
    if (check.m_threat)
        return tr("%1 allows %2, %3").arg(move, describeThreat(check.m_after, *check.m_threat), change);
    if (check.m_better)
        return tr("%1: %2 was better, %3").arg(move, sanOf(check.m_before, *check.m_better), change);
    return tr("%1, %2").arg(move, change);
}

QString CoachWording::describeThreat(const ChessBoard& after, const CMove& threat)
{
    const QString san = sanOf(after, threat);
    switch (capturedBy(after, threat)) {
    case Pawn:
        return tr("%1, taking a pawn").arg(san);
    case Knight:
        return tr("%1, taking the knight").arg(san);
    case Bishop:
        return tr("%1, taking the bishop").arg(san);
    case Rook:
        return tr("%1, taking the rook").arg(san);
    case Queen:
        return tr("%1, taking the queen").arg(san);
    // A quiet threat is told by its notation alone.
    case None:
    case King:
        break;
    }
    return san;
}

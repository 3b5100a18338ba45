#pragma once

// Why the rules refuse a move, so that a person can be told in words.
enum class MoveRefusal {
    None,
    NoPiece,
    NotYourPiece,
    OffBoard,
    SameSquare,
    OwnPieceTaken,
    PathBlocked,
    KingInCheck,
    PawnStraightAhead,
    PawnTooFar,
    PawnDoubleStepFromStart,
    PawnTakesDiagonally,
    PawnDiagonalOnlyToTake,
    EnPassantTooLate,
    PromotionNeeded,
    KnightShape,
    BishopDiagonal,
    RookLine,
    QueenLine,
    KingOneSquare,
    CastlingAfterMoving,
    CastlingWithoutRook,
    CastlingOutOfCheck,
    CastlingThroughAttack,
};

// A few plain words for a beginner, lower case, without a full stop; empty
// for None.
const char* describeRefusal(MoveRefusal refusal);

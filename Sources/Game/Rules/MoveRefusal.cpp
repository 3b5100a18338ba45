/*
 * Turns a refusal into a fixed phrase. The move reader in San.cpp puts it straight after "is not
 * legal: ", so each phrase has to read on from such words. The pointers are to string literals,
 * which live as long as the program, so a caller neither copies nor frees them.
 */
#include "MoveRefusal.h"

const char* describeRefusal(MoveRefusal refusal)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a new value that has no phrase yet.
    switch (refusal) {
    case MoveRefusal::None: return "";
    case MoveRefusal::NoPiece: return "there is no piece on that square";
    case MoveRefusal::NotYourPiece: return "that piece belongs to the other side";
    case MoveRefusal::OffBoard: return "that square is off the board";
    case MoveRefusal::SameSquare: return "the piece has to leave its square";
    case MoveRefusal::OwnPieceTaken: return "a piece cannot take one of its own";
    case MoveRefusal::PathBlocked: return "the path is blocked";
    case MoveRefusal::KingInCheck: return "the king would be in check";
    case MoveRefusal::PawnStraightAhead: return "a pawn moves straight ahead";
    case MoveRefusal::PawnTooFar: return "a pawn moves one square ahead, or two from its starting square";
    case MoveRefusal::PawnDoubleStepFromStart: return "a pawn moves two squares only from its starting square";
    case MoveRefusal::PawnTakesDiagonally: return "a pawn takes diagonally";
    case MoveRefusal::PawnDiagonalOnlyToTake: return "a pawn moves diagonally only to take";
    case MoveRefusal::EnPassantTooLate: return "en passant only right after the double step";
    case MoveRefusal::PromotionNeeded: return "a pawn reaching the last row must become another piece";
    case MoveRefusal::KnightShape: return "a knight moves in an L shape";
    case MoveRefusal::BishopDiagonal: return "a bishop moves diagonally";
    case MoveRefusal::RookLine: return "a rook moves along a rank or a file";
    case MoveRefusal::QueenLine: return "a queen moves along a rank, a file or a diagonal";
    case MoveRefusal::KingOneSquare: return "a king moves one square";
    case MoveRefusal::CastlingAfterMoving: return "the king or the rook has already moved";
    case MoveRefusal::CastlingWithoutRook: return "there is no rook to castle with";
    case MoveRefusal::CastlingOutOfCheck: return "castling out of check";
    case MoveRefusal::CastlingThroughAttack: return "castling through an attacked square";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    // It reads like None, and the caller still gets a string to print.
    return "";
}

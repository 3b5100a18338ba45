/*
 * Turns a legal move into the text a person reads. writeMoveAs asks writeSan for the standard text
 * first, then returns it as it is or hands it to toFigurine or toLong, which rework that text. An
 * empty text from writeSan ends the work there.
 */
#include "MoveNotation.h"

#include "San.h"

namespace
{
using Coords = Board2D::Coords;

// U+2654 to U+265F: white king, queen, rook, bishop, knight, pawn, then black's.
const char* const whiteSymbols[] = {"", "\u2659", "\u2656", "\u2658", "\u2657", "\u2655", "\u2654"};
// Indexed by piece type in the order pawn, rook, knight, bishop, queen, king, which is not the
// order of the code points.
const char* const blackSymbols[] = {"", "\u265F", "\u265C", "\u265E", "\u265D", "\u265B", "\u265A"};

int typeOfLetter(char letter)
{
    switch (letter) {
    case 'R': return Rook;
    case 'N': return Knight;
    case 'B': return Bishop;
    case 'Q': return Queen;
    case 'K': return King;
    default: return None;
    }
}

std::string squareName(const Coords& square)
{
    return {static_cast<char>('a' + square.x), static_cast<char>('1' + square.y)};
}
}

std::string toLong(const ChessBoard& board, const Move<Board2D::Coords>& move, const std::string& san)
{
    // The piece letter, both squares and what follows the target in the
    // standard text: the promotion and the check or mate mark.
    if (san.empty() || san.rfind("O-O", 0) == 0)
        return san;
    // The piece is looked up on its start square, so the board must be the one before the move.
    const Piece& mover = board.getPiece(move.m_start);
    const bool isCapture = san.find('x') != std::string::npos;
    const std::string target = squareName(move.m_end);
    // Searched from the end, since a start square may come first in the text: in Qh4e1 the target
    // is the last square. For e8=Q+ the tail kept is =Q+, which gives e7-e8=Q+.
    const std::size_t targetAt = san.rfind(target);
    const std::string letter = mover.m_type == Pawn ? std::string() : std::string(1, san[0]);
    return letter + squareName(move.m_start) + (isCapture ? "x" : "-") + target
         + san.substr(targetAt + target.size());
}

std::string writeMoveAs(MoveNotation notation, const ChessBoard& board, const Move<Board2D::Coords>& move)
{
    const std::string san = writeSan(board, move);
    if (san.empty())
        return san;
    switch (notation) {
    case MoveNotation::Standard:
        break;
    case MoveNotation::Figurine:
        return toFigurine(san, move.m_color);
    case MoveNotation::Long:
        return toLong(board, move, san);
    }
    return san;
}

std::string toFigurine(const std::string& san, int color)
{
    std::string text;
    for (std::size_t i = 0; i < san.size(); ++i) {
        // The mover's letter comes first, the promotion's after "=".
        const bool isPieceLetter = i == 0 || san[i - 1] == '=';
        // The O of castling and the lower-case file letters match no piece, so bxc3 keeps its b.
        const int type = isPieceLetter ? typeOfLetter(san[i]) : None;
        if (type != None)
            text += pieceSymbol(color, type);
        else
            text += san[i];
    }
    return text;
}

std::string pieceSymbol(int color, int type)
{
    // Keeps the index within the symbol tables.
    if (type < Pawn || type > King)
        return std::string();
    return color == White ? whiteSymbols[type] : blackSymbols[type];
}

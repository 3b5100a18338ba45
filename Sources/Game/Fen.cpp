/*
 * Reads a FEN text into a FenPosition and refuses it at the first rule it breaks, with the reason
 * in error. readFen() splits the fields and runs the checks in an order they depend on: the pieces
 * are set on the board first, then the side to move, which checkKings() and readEnPassant() need,
 * and the kings are checked before the castling rights are applied. Those rights end up as
 * "hasMoved" marks on kings and rooks, the form in which ChessBoard reads them.
 */
#include "Fen.h"

#include "Rules/ChessRules.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace
{
using Coords = Board2D::Coords;

// The cast matters, as std::tolower() is undefined for a negative char other than EOF. None
// doubles as the answer for a character that is no piece.
int typeOfFenLetter(char letter)
{
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'p': return Pawn;
    case 'r': return Rook;
    case 'n': return Knight;
    case 'b': return Bishop;
    case 'q': return Queen;
    case 'k': return King;
    default: return None;
    }
}

// FEN starts at rank 8, so row counts down from 7. In "r3k2r" the first rook goes on column 0, 3
// moves on from 1 to 4 for the king, 2 moves on from 5 to 7 for the last rook, and column ends at
// 8, a full rank.
bool readPlacement(const std::string& field, std::vector<PlacedPiece>& pieces, std::string& error)
{
    int row = 7;
    int column = 0;
    for (char c : field) {
        if (c == '/') {
            if (column != 8) {
                error = "rank " + std::to_string(row + 1) + " does not have 8 squares";
                return false;
            }
            if (--row < 0) {
                error = "more than 8 ranks";
                return false;
            }
            column = 0;
        } else if (c >= '1' && c <= '8') {
            column += c - '0';
        } else if (typeOfFenLetter(c) != None) {
            // Tested before the piece is placed, so that no piece gets column 8.
            if (column > 7) {
                error = "rank " + std::to_string(row + 1) + " has more than 8 squares";
                return false;
            }
            const int color = std::isupper(static_cast<unsigned char>(c)) ? White : Black;
            pieces.emplace_back(Coords{column, row}, Piece(color, typeOfFenLetter(c)));
            ++column;
        } else {
            error = std::string("unexpected character '") + c + "' in the piece placement";
            return false;
        }
        // Catches a digit that runs over, as in "p8": 1 + 8 = 9.
        if (column > 8) {
            error = "rank " + std::to_string(row + 1) + " has more than 8 squares";
            return false;
        }
    }
    // The last rank has no '/' after it, so its length is tested here, along with too few ranks.
    if (row != 0 || column != 8) {
        error = "the piece placement does not describe 8 ranks of 8 squares";
        return false;
    }
    return true;
}

// The second index is 0 for the queen's side and 1 for the king's, as in castlingLetters. The
// caller's array starts all false, so "-" leaves no right, and a repeated letter changes nothing.
bool readCastling(const std::string& field, bool rights[2][2], std::string& error)
{
    if (field == "-")
        return true;
    for (char c : field) {
        switch (c) {
        case 'K': rights[White][1] = true; break;
        case 'Q': rights[White][0] = true; break;
        case 'k': rights[Black][1] = true; break;
        case 'q': rights[Black][0] = true; break;
        default:
            error = std::string("unexpected character '") + c + "' in the castling rights";
            return false;
        }
    }
    return true;
}

const char* const sideNames[] = {"white", "black"};
const char castlingLetters[2][2] = {{'Q', 'K'}, {'q', 'k'}};

// Why a castling right cannot apply on the board; empty when it can.
std::string missingForCastling(const ChessBoard& board, int color, int side)
{
    const int row = color == White ? 0 : 7;
    const Coords kingSquare{4, row};
    const Coords rookSquare{side == 0 ? 0 : 7, row};
    const Piece& king = board.getPiece(kingSquare);
    const Piece& rook = board.getPiece(rookSquare);
    // Column 4 and row 7 give 'a' + 4 and '1' + 7, "e8".
    const auto squareName = [row](const Coords& square) {
        return std::string{static_cast<char>('a' + square.x), static_cast<char>('1' + row)};
    };
    if (!king.isPiece() || king.m_type != King || king.m_color != color)
        return std::string("no ") + sideNames[color] + " king on " + squareName(kingSquare);
    if (!rook.isPiece() || rook.m_type != Rook || rook.m_color != color)
        return std::string("no ") + sideNames[color] + " rook on " + squareName(rookSquare);
    return "";
}

// Kings and rooks that keep no castling right are marked as moved.
bool applyCastlingRights(ChessBoard& board, bool rights[2][2], std::string& error,
                         std::vector<std::string>* pDropped)
{
    for (int color : {White, Black}) {
        for (int side : {1, 0}) {
            if (!rights[color][side])
                continue;
            const std::string missing = missingForCastling(board, color, side);
            if (missing.empty())
                continue;
            // Without a list for the dropped rights the whole FEN is refused; with one, the right
            // is noted there and cleared, and reading goes on.
            if (!pDropped) {
                error = "a castling right without its king and rook on their squares";
                return false;
            }
            pDropped->push_back(std::string("the castling right ") + castlingLetters[color][side]
                                + " is dropped: " + missing);
            rights[color][side] = false;
        }
    }
    // A changed copy of the pieces goes back to the same squares, so nothing has to be cleared.
    // With only "K" given, the king on e1 and the rook on h1 stay unmoved, while a rook on a1 is
    // marked, so getCastlingRights() does not report the queen's side.
    std::vector<PlacedPiece> pieces = board.getPieces();
    for (PlacedPiece& placed : pieces) {
        Piece& piece = placed.second;
        const int row = piece.m_color == White ? 0 : 7;
        bool keepsRight = false;
        if (piece.m_type == King && placed.first == Coords{4, row})
            keepsRight = rights[piece.m_color][0] || rights[piece.m_color][1];
        else if (piece.m_type == Rook && placed.first == Coords{0, row})
            keepsRight = rights[piece.m_color][0];
        else if (piece.m_type == Rook && placed.first == Coords{7, row})
            keepsRight = rights[piece.m_color][1];
        if ((piece.m_type == King || piece.m_type == Rook) && !keepsRight)
            piece.setProperty("hasMoved", 1);
    }
    board.setPieces(pieces);
    return true;
}

bool readEnPassant(const std::string& field, FenPosition& position, std::string& error)
{
    if (field == "-")
        return true;
    // With White to move, Black's pawn has just skipped row 5. For "e6" that asks for a black pawn
    // on e5 (row 4), e6 and e7 (row 6) empty, and a white pawn on d5 or f5.
    const int expectedRow = position.m_sideToMove == White ? 5 : 2;
    if (field.size() != 2 || field[0] < 'a' || field[0] > 'h' || field[1] - '1' != expectedRow) {
        error = "bad en passant square '" + field + "'";
        return false;
    }
    const Coords square{field[0] - 'a', expectedRow};
    const int pawnRow = position.m_sideToMove == White ? 4 : 3;
    const int startRow = position.m_sideToMove == White ? 6 : 1;
    const ChessBoard& board = position.m_board;
    const Piece& pawn = board.getPiece(Coords{square.x, pawnRow});
    const bool hasSkipped = pawn.isPiece() && pawn.m_type == Pawn && pawn.m_color != position.m_sideToMove
                         && !board.getPiece(square).isPiece() && !board.getPiece(Coords{square.x, startRow}).isPiece();
    bool canTake = false;
    for (int x : {square.x - 1, square.x + 1}) {
        if (x < 0 || x > 7)
            continue;
        const Piece& taker = board.getPiece(Coords{x, pawnRow});
        canTake = canTake || (taker.isPiece() && taker.m_type == Pawn && taker.m_color == position.m_sideToMove);
    }
    // A square no pawn could have skipped, or none can take on, gives no
    // capture: ignored, as other programs do.
    if (hasSkipped && canTake)
        position.m_board.setEnPassantSquare(square);
    return true;
}

bool readCounter(const std::string& field, int minimum, int& value, std::string& error)
{
    // At most six digits, tested before std::stoi(), which therefore neither throws nor overflows:
    // the largest value is 999999.
    if (field.empty() || field.size() > 6 || field.find_first_not_of("0123456789") != std::string::npos
        || std::stoi(field) < minimum) {
        error = "bad move counter '" + field + "'";
        return false;
    }
    value = std::stoi(field);
    return true;
}

// A side has at most 8 pawns, and each piece beyond its first set came from
// a pawn's promotion.
bool checkPieceCounts(const std::vector<PlacedPiece>& pieces, std::string& error)
{
    int counts[2][King + 1] = {};
    for (const PlacedPiece& placed : pieces)
        ++counts[placed.second.m_color][placed.second.m_type];
    for (int color : {White, Black}) {
        const int* count = counts[color];
        const std::string side = color == White ? "White" : "Black";
        if (count[Pawn] > 8) {
            error = side + " has more than 8 pawns";
            return false;
        }
        // Three queens and three rooks make 2 + 1 = 3 promoted pieces, which leaves room for at
        // most 5 pawns. std::max() keeps a missing piece from hiding an extra one of another type.
        const int promoted = std::max(count[Queen] - 1, 0) + std::max(count[Rook] - 2, 0)
                           + std::max(count[Bishop] - 2, 0) + std::max(count[Knight] - 2, 0);
        if (promoted > 8 - count[Pawn]) {
            error = side + " has more pieces than promotions can give";
            return false;
        }
    }
    return true;
}

bool checkKings(const FenPosition& position, std::string& error)
{
    int kings[2] = {0, 0};
    for (const PlacedPiece& placed : position.m_board.getPieces()) {
        if (placed.second.m_type == King)
            ++kings[placed.second.m_color];
        if (placed.second.m_type == Pawn && (placed.first.y == 0 || placed.first.y == 7)) {
            error = "a pawn on the first or last rank";
            return false;
        }
    }
    if (kings[White] != 1 || kings[Black] != 1) {
        error = "each side needs exactly one king";
        return false;
    }
    // Needs the side to move and both kings in place, so it comes last. If that king were in
    // check, the side to move could take it.
    if (ChessRules().isInCheck(position.m_board, 1 - position.m_sideToMove)) {
        error = "the side not to move is in check";
        return false;
    }
    return true;
}
}

bool readFen(const std::string& text, FenPosition& position, std::string& error, std::vector<std::string>* pDropped)
{
    std::istringstream stream(text);
    std::string fields[6];
    int count = 0;
    std::string extra;
    // The count is tested first, so a seventh field stays in the stream for the test of extra
    // below.
    while (count < 6 && stream >> fields[count])
        ++count;
    if (count < 4) {
        error = "a FEN needs at least placement, side, castling and en passant fields";
        return false;
    }
    if (stream >> extra) {
        error = "unexpected text after the FEN: '" + extra + "'";
        return false;
    }

    // Up to here a failure leaves the caller's position alone; from here on it may be left half
    // filled.
    position = FenPosition();
    std::vector<PlacedPiece> pieces;
    if (!readPlacement(fields[0], pieces, error) || !checkPieceCounts(pieces, error))
        return false;
    position.m_board.setPieces(pieces);

    if (fields[1] != "w" && fields[1] != "b") {
        error = "the side to move must be 'w' or 'b', not '" + fields[1] + "'";
        return false;
    }
    position.m_sideToMove = fields[1] == "w" ? White : Black;

    bool rights[2][2] = {{false, false}, {false, false}};
    if (!readCastling(fields[2], rights, error) || !checkKings(position, error)
        || !applyCastlingRights(position.m_board, rights, error, pDropped) || !readEnPassant(fields[3], position, error))
        return false;
    // Both counters may be missing; they then start from the values of a fresh FenPosition.
    if (count > 4 && !readCounter(fields[4], 0, position.m_halfMoveClock, error))
        return false;
    if (count > 5 && !readCounter(fields[5], 0, position.m_fullMoveNumber, error))
        return false;
    // A move number of 0 is accepted and raised to 1.
    position.m_fullMoveNumber = std::max(position.m_fullMoveNumber, 1);
    return true;
}

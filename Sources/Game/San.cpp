/*
 * Converts moves to and from the notation players write, leaving every question of legality to
 * ChessRules. Reading strips the marks, splits the text into what it states, then tries each piece
 * that fits against the rules and accepts the text only when a single legal move remains. Writing
 * runs the other way: it has the rules accept the move, uses the same search to find rival pieces,
 * and plays the move on a copy of the board to learn whether it gives check or mate. The board
 * passed in is never changed.
 */
#include "San.h"

#include "History.h"
#include "Rules/ChessRules.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace
{
using Coords = Board2D::Coords;
using ChessMove = Move<Coords>;

// Indexed by PieceType.
constexpr char pieceLetters[] = " PRNBQK";
// Same order as pieceLetters, with index 0 unused; a new kind of piece needs an entry in all three
// tables.
const char* const pieceNames[] = {"", "pawn", "rook", "knight", "bishop", "queen", "king"};
const char* const pluralNames[] = {"", "pawns", "rooks", "knights", "bishops", "queens", "kings"};

// Upper case only, because a small b is a file: "bxc3" is a pawn's move and "Bxc3" a bishop's.
// None means that the text starts with no piece letter, which split takes for a pawn.
int typeOfSanLetter(char letter)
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

bool isFile(char c) { return c >= 'a' && c <= 'h'; }
bool isRank(char c) { return c >= '1' && c <= '8'; }
bool isPromotionLetter(char c) { return std::string("QRBNqrbn").find(c) != std::string::npos; }

std::string nameOf(const Coords& square)
{
    return {static_cast<char>('a' + square.x), static_cast<char>('1' + square.y)};
}

const char* colorName(int color) { return color == White ? "white" : "black"; }

// "b1", "b1 and f3", "b1, d4 and f3".
std::string listSquares(const std::vector<ChessMove>& moves)
{
    std::string list;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (i > 0)
            list += i + 1 == moves.size() ? " and " : ", ";
        list += nameOf(moves[i].m_start);
    }
    return list;
}

// A move as written, cut down to what tells the move apart; what the text
// leaves open is -1.
struct SanParts
{
    // Stays a pawn when no letter is written, as in "e4".
    int m_type = Pawn;
    int m_file = -1;
    int m_rank = -1;
    Coords m_target;
    // In lower case, as the "promotion" property is written; 0 when the text names none.
    char m_promotion = 0;
};

// Check, mate and the annotations a player adds say nothing about which
// move it is.
std::string withoutMarks(const std::string& text)
{
    // "Nf3+!?" becomes "Nf3". A text made of marks alone becomes empty, which split then rejects.
    const std::size_t end = text.find_last_not_of("+#!?");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// [piece] [file] [rank] [x] square [[=]promotion]; false for anything else.
bool split(std::string text, SanParts& parts)
{
    std::size_t at = 0;
    if (!text.empty() && typeOfSanLetter(text[0]) != None) {
        parts.m_type = typeOfSanLetter(text[0]);
        at = 1;
    }
    const std::size_t size = text.size();
    // The letter counts as a promotion only after a rank or an equals sign, so both "e8Q" and
    // "e8=Q" match. It is cut off here so that the target square is the end of the text below.
    if (size >= 2 && isPromotionLetter(text[size - 1]) && (isRank(text[size - 2]) || text[size - 2] == '=')) {
        parts.m_promotion = static_cast<char>(std::tolower(static_cast<unsigned char>(text.back())));
        text.pop_back();
        if (text.back() == '=')
            text.pop_back();
    }
    // Also keeps the unsigned subtraction below from wrapping on a short text.
    if (text.size() < at + 2)
        return false;
    // The target is taken from the end first, so what lies between the piece letter and it can
    // only describe the start. In "Nbd2" `at` is 1 and squareAt 2: b gives file 1, and d2 gives
    // the target (3, 1).
    const std::size_t squareAt = text.size() - 2;
    if (!isFile(text[squareAt]) || !isRank(text[squareAt + 1]))
        return false;
    parts.m_target = Coords{text[squareAt] - 'a', text[squareAt + 1] - '1'};
    if (at < squareAt && isFile(text[at]))
        parts.m_file = text[at++] - 'a';
    if (at < squareAt && isRank(text[at]))
        parts.m_rank = text[at++] - '1';
    if (at < squareAt && text[at] == 'x')
        ++at;
    // A character left over before the target, as in "Nbbd2", makes the text invalid.
    return at == squareAt;
}

// The legal moves onto the target of the pieces of that colour and kind that
// stand on the file and rank (-1 for any), each as a reader returns it.
std::vector<ChessMove> findMoves(const ChessBoard& board, int color, const SanParts& parts)
{
    const ChessRules rules;
    std::vector<ChessMove> moves;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Piece& piece = board.getPiece(Coords{x, y});
            if (!piece.isPiece() || piece.m_color != color || piece.m_type != parts.m_type
                || (parts.m_file >= 0 && x != parts.m_file) || (parts.m_rank >= 0 && y != parts.m_rank))
                continue;
            ChessMove move(color, Coords{x, y}, parts.m_target);
            if (parts.m_promotion)
                move.setProperty("promotion", parts.m_promotion);
            // isValidMove may add "promotionID", so it is given a copy and the move returned keeps
            // only the properties set here.
            ChessMove judged = move;
            if (rules.isValidMove(board, judged))
                moves.push_back(move);
        }
    return moves;
}

// Why no piece the text may mean can make the move: the rules' reason when
// the text leaves one piece, plain words otherwise.
std::string explainNoMove(const ChessBoard& board, int color, const SanParts& parts)
{
    std::vector<Coords> pieces;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Piece& piece = board.getPiece(Coords{x, y});
            if (piece.isPiece() && piece.m_color == color && piece.m_type == parts.m_type
                && (parts.m_file < 0 || x == parts.m_file) && (parts.m_rank < 0 || y == parts.m_rank))
                pieces.push_back(Coords{x, y});
        }
    // With one candidate the rules can say what is wrong with that very move. With none or several
    // there is no single reason to give.
    if (pieces.size() == 1) {
        ChessMove move(color, pieces.front(), parts.m_target);
        if (parts.m_promotion)
            move.setProperty("promotion", parts.m_promotion);
        return std::string("is not legal: ") + describeRefusal(ChessRules().explainRefusal(board, move));
    }
    return std::string("is not legal: no ") + colorName(color) + " " + pieceNames[parts.m_type] + " can go to "
         + nameOf(parts.m_target);
}

// Castling is built as the king's own move of two columns: Black's queen side is (4, 7) to (2, 7).
// `move` is written only on success and `error` only on failure.
bool readCastling(bool isQueenSide, const ChessBoard& board, int color, ChessMove& move, std::string& error)
{
    const int row = color == White ? 0 : 7;
    const ChessMove castling(color, Coords{4, row}, Coords{isQueenSide ? 2 : 6, row});
    // Tested before the rules are asked, so that an empty square or another piece there gets words
    // about the king.
    const Piece& king = board.getPiece(castling.m_start);
    if (!king.isPiece() || king.m_type != King || king.m_color != color) {
        error = "is not legal: the king has left its square";
        return false;
    }
    const ChessRules rules;
    ChessMove judged = castling;
    if (!rules.isValidMove(board, judged)) {
        error = std::string("is not legal: ") + describeRefusal(rules.explainRefusal(board, castling));
        return false;
    }
    move = castling;
    return true;
}

// File, rank or both of the start square, as little as tells the move apart
// from the other legal moves of the same kind of piece onto the same square.
std::string disambiguation(const ChessBoard& board, const ChessMove& move)
{
    // File and rank stay open, so the search returns every piece of this kind that can legally
    // reach the target, the moving one included; the loop skips that one. A pinned rival is not
    // legal and so forces no extra letter.
    SanParts parts;
    parts.m_type = board.getPiece(move.m_start).m_type;
    parts.m_target = move.m_end;
    bool isAlone = true;
    bool isFileShared = false;
    bool isRankShared = false;
    for (const ChessMove& other : findMoves(board, move.m_color, parts)) {
        if (other.m_start == move.m_start)
            continue;
        isAlone = false;
        isFileShared = isFileShared || other.m_start.x == move.m_start.x;
        isRankShared = isRankShared || other.m_start.y == move.m_start.y;
    }
    const std::string square = nameOf(move.m_start);
    if (isAlone)
        return "";
    // The file is preferred whenever it is enough: knights on b1 and f3 going to d2 give "b".
    // Rooks on a1 and a5 going to a3 share the file, so the rank gives "1". A queen on h4 with
    // others on h1 and e4, all able to reach e1, needs "h4".
    if (!isFileShared)
        return square.substr(0, 1);
    if (!isRankShared)
        return square.substr(1, 1);
    return square;
}

// The move must be one the rules have accepted on the board.
const char* checkMark(const ChessRules& rules, const ChessBoard& board, ChessMove judged)
{
    // Played on a copy, with the move as isValidMove left it, so that a promotion carries its
    // "promotionID".
    ChessBoard after(board);
    after.applyMove(judged);
    // Only check and mate are read from the state, and both depend on the position alone, so an
    // empty History is enough.
    const GameState state = rules.getState(after, History(), judged.m_color);
    if (state.m_end == GameEnd::Checkmate)
        return "#";
    return state.m_isCheck ? "+" : "";
}
}

std::string writeSan(const ChessBoard& board, const Move<Board2D::Coords>& move)
{
    const ChessRules rules;
    ChessMove judged = move;
    // This call does more than test: the "promotionID" it may add to `judged` is read below for
    // the =Q part and again by checkMark.
    if (!move.m_isValid || !rules.isValidMove(board, judged))
        return "";
    const Piece& piece = board.getPiece(move.m_start);
    const int step = move.m_end.x - move.m_start.x;
    std::string text;
    // No other king move spans two columns; the sign of the step tells the sides apart, positive
    // towards the h file.
    if (piece.m_type == King && std::abs(step) == 2) {
        text = step > 0 ? "O-O" : "O-O-O";
    } else {
        // A pawn stepping aside always takes, en passant onto an empty square.
        const bool isCapture = board.getPiece(move.m_end).isPiece() || (piece.m_type == Pawn && step != 0);
        if (piece.m_type != Pawn)
            text = pieceLetters[piece.m_type] + disambiguation(board, move);
        else if (isCapture)
            text = nameOf(move.m_start).substr(0, 1);
        if (isCapture)
            text += 'x';
        text += nameOf(move.m_end);
        if (judged.hasProperty("promotionID"))
            text += std::string("=") + pieceLetters[judged.getProperty("promotionID")];
    }
    return text + checkMark(rules, board, judged);
}

bool readSan(const std::string& text, const ChessBoard& board, int color, Move<Board2D::Coords>& move,
             std::string& error)
{
    const std::string written = withoutMarks(text);
    // Length settles the side: three characters for the king's, five for the queen's.
    if (written == "O-O" || written == "0-0" || written == "O-O-O" || written == "0-0-0")
        return readCastling(written.size() == 5, board, color, move, error);
    SanParts parts;
    if (!split(written, parts)) {
        error = "is not a move in standard notation";
        return false;
    }
    // Promotion is checked both ways before the search, so "e4=Q", "Nf8=Q" and a bare "e8" each
    // get an error about promotion.
    const bool reachesLastRow = parts.m_type == Pawn && parts.m_target.y == (color == White ? 7 : 0);
    if (parts.m_promotion && !reachesLastRow) {
        error = "is not legal: only a pawn reaching the last row is promoted";
        return false;
    }
    if (!parts.m_promotion && reachesLastRow) {
        error = "is not complete: a pawn reaching the last row becomes another piece, as in " + nameOf(parts.m_target)
              + "=Q";
        return false;
    }
    // A pawn without a file of its own moves straight ahead.
    if (parts.m_type == Pawn && parts.m_file < 0)
        parts.m_file = parts.m_target.x;
    const std::vector<ChessMove> moves = findMoves(board, color, parts);
    // Zero matches and several are both failures, and `move` is left untouched by them.
    if (moves.size() == 1) {
        move = moves.front();
        return true;
    }
    if (moves.empty())
        error = explainNoMove(board, color, parts);
    else
        error = std::string("is ambiguous: the ") + pluralNames[parts.m_type] + " on " + listSquares(moves) + " can "
              + (moves.size() == 2 ? "both" : "all") + " go to " + nameOf(parts.m_target);
    return false;
}

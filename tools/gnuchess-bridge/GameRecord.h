#pragma once

#include <string>
#include <vector>

enum class Side { White, Black };

// The moves played since the start position, in coordinate notation. The
// bridge knows no chess rules: GNU Chess judges the moves and positions,
// this only keeps them in order and knows whose turn it is from their count
// and the side to move of the start.
class GameRecord
{
public:
    // "e2e4" or "e7e8q": two squares and an optional promotion piece. Accepts
    // the promotion letter in either case.
    static bool isCoordinateMove(const std::string& text);
    // The move as GNU Chess and our player write it: promotion letter lowercase.
    static std::string normalisedMove(const std::string& text);

    // A game from this FEN instead of the standard start, no move played
    // yet. False, and the game unchanged, when the text does not name the
    // side to move as a FEN does.
    bool setStart(const std::string& fen);
    void addMove(const std::string& move);
    Side sideToMove() const;
    const std::vector<std::string>& moves() const { return m_moves; }
    // Empty for the standard start.
    const std::string& startFen() const { return m_startFen; }

    // "position startpos moves e2e4 e7e5" for the UCI engine, or
    // "position fen FEN moves ..." for a game from a set position.
    std::string uciPosition() const;

private:
    std::string m_startFen;
    Side m_startSide = Side::White;
    std::vector<std::string> m_moves;
};

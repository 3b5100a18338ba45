#pragma once

// How a game ended; None while it goes on. Ends a move brings: Checkmate,
// Stalemate, InsufficientMaterial (neither side can ever mate), FiftyMoves,
// Repetition. Ends no move brings: Time (the side to move ran out of
// time), Resignation (the loser resigned), Agreement (a draw both sides
// accepted).
enum class GameEnd
{
    None,
    Checkmate,
    Stalemate,
    FiftyMoves,
    Repetition,
    Time,
    InsufficientMaterial,
    Resignation,
    Agreement
};

// What a player looks for after each move: whose turn it is, whether that
// side is in check, and how the game ended. A checkmate wins even when a draw
// rule holds on the same move.
struct GameState
{
    int m_sideToMove = 0;
    bool m_isCheck = false;
    // The colour that won, -1 for none.
    int m_winner = -1;
    GameEnd m_end = GameEnd::None;

    bool isOver() const { return m_end != GameEnd::None; }
    bool isDraw() const { return isOver() && m_winner == -1; }
    bool operator==(const GameState& other) const
    {
        return m_sideToMove == other.m_sideToMove && m_isCheck == other.m_isCheck && m_winner == other.m_winner
            && m_end == other.m_end;
    }
    bool operator!=(const GameState& other) const { return !(*this == other); }
};

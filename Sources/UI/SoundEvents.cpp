/*
 * Picks sounds without playing them: forMove() depends on its arguments alone, while forClock()
 * remembers for each side whether its clock was already low.
 */
#include "SoundEvents.h"

const char* soundName(Sound sound)
{
    switch (sound) {
    case Sound::Move:
        break;
    case Sound::Capture:
        return "capture";
    case Sound::Check:
        return "check";
    case Sound::End:
        return "end";
    case Sound::LowTime:
        return "low-time";
    }
    return "move";
}

std::optional<Sound> SoundEvents::forMove(const ChessBoard& before, const Move<Board2D::Coords>& move,
                                          const GameState& after)
{
    if (after.isOver())
        return std::nullopt;
    if (after.m_isCheck)
        return Sound::Check;
    // Read from the board before the move, where the piece still stands on its start square and a
    // captured one on the end square.
    const Piece& mover = before.getPiece(move.m_start);
    // En passant: a pawn that changes file onto an empty square takes the one beside it.
    const bool isEnPassant = mover.m_type == Pawn && move.m_start.x != move.m_end.x;
    if (before.getPiece(move.m_end).isPiece() || isEnPassant)
        return Sound::Capture;
    return Sound::Move;
}

std::optional<Sound> SoundEvents::forClock(int side, std::chrono::milliseconds remaining)
{
    if (side != White && side != Black)
        return std::nullopt;
    const bool isLow = remaining < lowTime;
    // Only the fall sounds: 10000 ms is not low, 9999 sounds, 9000 is silent; a return to 12000
    // resets the side, and 9500 sounds again.
    const bool hasFallen = isLow && !m_isLow[side];
    m_isLow[side] = isLow;
    return hasFallen ? std::optional<Sound>(Sound::LowTime) : std::nullopt;
}

#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/GameState.h"
#include "Game/Move.h"

#include <chrono>
#include <optional>

// The sounds of a game, each a file sounds/<name>.wav.
enum class Sound
{
    Move,
    Capture,
    Check,
    End,
    LowTime,
};

// "move", "capture", "check", "end" or "low-time".
const char* soundName(Sound sound);

// Which sound each event of a game makes: a move by what it did, the end of
// the game, and a clock as it falls under ten seconds.
class SoundEvents
{
public:
    static constexpr std::chrono::seconds lowTime{10};

    // A check sounds over a capture; a move that ends the game makes none,
    // the end having its own.
    static std::optional<Sound> forMove(const ChessBoard& before, const Move<Board2D::Coords>& move,
                                        const GameState& after);
    // Once each time that side's clock goes from lowTime or more to less.
    std::optional<Sound> forClock(int side, std::chrono::milliseconds remaining);

private:
    bool m_isLow[2] = {false, false};
};

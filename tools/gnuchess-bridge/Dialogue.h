#pragma once

#include "EngineClock.h"
#include "GameRecord.h"

#include <optional>
#include <string>

// The rules of the line dialogue with our engine player, without any I/O:
// each line from the player updates the game and says whether the engine
// should think now. Commands, in the xboard manner:
//   white      accepted without output; the engine takes Black (until "go")
//   go         the engine takes the side to move and thinks now
//   force      the engine plays neither side: moves are only recorded
//   playother  the engine takes the side not to move and waits for a move
//   setboard FEN   the game starts again from that position
//   quit       ends the bridge
//   e2e4 ...   a move; the engine answers when it is then its turn
//   level, time, otim   the clocks (see EngineClock)
class Dialogue
{
public:
    enum class Action { None, Think, Quit };
    struct Reply
    {
        Action action = Action::None;
        std::string message; // a line for the player, if not empty
    };

    Reply handle(const std::string& line);
    static bool isQuit(const std::string& line);
    // "setboard FEN", whether its position is sound or not.
    static bool isSetboard(const std::string& line);
    static bool isMove(const std::string& line);

    // The engine's answer joins the game.
    void addEngineMove(const std::string& move);

    const GameRecord& game() const { return m_game; }
    std::optional<Side> engineSide() const { return m_engineSide; }
    // The clocks for a search of the side to move, if the player sent them.
    std::optional<SearchClock> searchClock() const { return m_clock.searchClock(m_game.sideToMove()); }

private:
    GameRecord m_game;
    std::optional<Side> m_engineSide = Side::Black; // none while forced
    EngineClock m_clock;
};

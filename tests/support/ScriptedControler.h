#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Controler.h"
#include "Game/Game.h"
#include "Game/Rules/ChessRules.h"

#include <functional>
#include <string>
#include <vector>

// Plays the moves it is given ("e2e4", "e7e8q"), in order; when they have
// run out it stops, as a player whose input ended, so that a game that
// should have ended cannot hang. Before each move it calls the pace, which
// may hold the game thread back.
class ScriptedControler : public Controler<ChessBoard>
{
public:
    explicit ScriptedControler(std::vector<std::string> moves = {}, std::function<void()> pace = {});

    void notify(const GameMove& move) override;
    GameMove getMove() override;

    // What the game told this player; read once the game thread is done.
    std::vector<GameMove> m_heard;

private:
    std::vector<std::string> m_moves;
    std::size_t m_next = 0;
    std::function<void()> m_pace;
};

using ChessGame = Game<ChessBoard, ChessRules>;

struct ScriptedSides
{
    ScriptedControler* m_pWhite;
    ScriptedControler* m_pBlack;
};

// Gives the game two scripted players, splitting the moves, written in the
// order played, between them from the side that moves first. The game owns
// the players.
ScriptedSides addScriptedSides(ChessGame& game, const std::vector<std::string>& moves, int firstToMove = White,
                               const std::function<void()>& pace = {});

/*
 * Feeds a game from prepared move texts, shared out between two players who each keep their own
 * place in their list.
 */
#include "ScriptedControler.h"

#include "Game/MoveText.h"

ScriptedControler::ScriptedControler(std::vector<std::string> moves, std::function<void()> pace)
    : m_moves(std::move(moves)), m_pace(std::move(pace))
{
}

void ScriptedControler::notify(const GameMove& move)
{
    m_heard.push_back(move);
}

ScriptedControler::GameMove ScriptedControler::getMove()
{
    // Checked before the pace, which is therefore not called once the moves have run out.
    if (m_next == m_moves.size()) {
        stop();
        return GameMove();
    }
    if (m_pace)
        m_pace();
    return parseMove(m_moves[m_next++], m_color);
}

ScriptedSides addScriptedSides(ChessGame& game, const std::vector<std::string>& moves, int firstToMove,
                               const std::function<void()>& pace)
{
    std::vector<std::string> sides[2];
    // With firstToMove 1, moves 0 and 2 go to sides[1] and move 1 to sides[0].
    for (std::size_t i = 0; i < moves.size(); ++i)
        sides[(i + static_cast<std::size_t>(firstToMove)) & 1].push_back(moves[i]);
    ScriptedSides players{new ScriptedControler(sides[White], pace), new ScriptedControler(sides[Black], pace)};
    game.addControler(players.m_pWhite);
    game.addControler(players.m_pBlack);
    return players;
}

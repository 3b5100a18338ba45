#include "KeyboardControler.h"

#include "Game/LegalMove.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"

#include <string>

KeyboardControler::KeyboardControler(std::istream& input) : m_input(input)
{
    ChessRules().initBoard(m_board);
}

void KeyboardControler::notify(const GameMove& move)
{
    playLegalMove(m_board, move);
}

KeyboardControler::GameMove KeyboardControler::getMove()
{
    GameMove move;
    while (!move.m_isValid && !isStopped()) {
        std::string line;
        if (!std::getline(m_input, line)) {
            stop();
            break;
        }
        move = parseMove(line, m_board, m_color);
    }
    return isStopped() ? GameMove() : move;
}

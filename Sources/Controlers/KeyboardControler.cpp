#include "KeyboardControler.h"

#include "Game/MoveText.h"

#include <string>

KeyboardControler::KeyboardControler(std::istream& input) : m_input(input) {}

void KeyboardControler::notify(const GameMove&) {}

KeyboardControler::GameMove KeyboardControler::getMove()
{
    GameMove move;
    while (!move.m_isValid && !isStopped()) {
        std::string line;
        if (!std::getline(m_input, line)) {
            stop();
            break;
        }
        move = parseMove(line, m_color);
    }
    return isStopped() ? GameMove() : move;
}

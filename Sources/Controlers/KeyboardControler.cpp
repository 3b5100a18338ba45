/*
 * Turns typed lines into moves by reading each against a private board, which a start position
 * replaces and each notified move advances.
 */
#include "KeyboardControler.h"

#include "Game/Fen.h"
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

void KeyboardControler::notifyStartPosition(const std::string& fen)
{
    // The game has read the same text before telling it.
    FenPosition position;
    std::string error;
    if (readFen(fen, position, error))
        m_board = position.m_board;
}

KeyboardControler::GameMove KeyboardControler::getMove()
{
    GameMove move;
    // A line that is no move leaves m_isValid false and another is read; the end of the input
    // stops the player.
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

/*
 * Builds scripted and random games for the save tests, turns moves into the texts they compare,
 * and can silence standard output. Random games are played on a real board with the rules and a
 * history, so each move is drawn from the legal ones of that moment. The reader for older versions
 * works on words alone and checks their form, not their legality.
 */
#include "SaveSupport.h"

#include "Game/MoveText.h"
#include "LegalMoves.h"

#include <fstream>
#include <iostream>
#include <random>

ScriptedGame::ScriptedGame(const std::vector<std::string>& moves, int firstToMove, std::function<void()> pace)
{
    const ScriptedSides sides = addScriptedSides(m_game, moves, firstToMove, pace);
    m_pWhite = sides.m_pWhite;
    m_pBlack = sides.m_pBlack;
    m_renderer.watch(&m_game.m_board);
    m_game.addRenderer(&m_renderer);
}

std::vector<std::string> randomGame(std::uint32_t seed, unsigned halfMoves)
{
    std::mt19937 random(seed);
    ChessBoard board;
    ChessRules rules;
    History history;
    rules.initBoard(board);
    std::vector<std::string> played;
    for (unsigned i = 0; i < halfMoves; ++i) {
        const int side = static_cast<int>(i & 1);
        // A promotion is listed once per piece to become: the choice picks one.
        const std::vector<ChessMove> moves = legalMovesOf(board, side);
        if (moves.empty())
            break;
        // The generator's sequence is fixed by the C++ standard, while the library's distributions
        // are not, so the plain remainder keeps a seed's choices the same on each platform.
        ChessMove move = moves[random() % moves.size()];
        std::ostringstream text;
        text << move;
        played.push_back(text.str());
        rules.playMove(board, move);
        history.add(move);
        if (rules.getState(board, history, side).isOver())
            break;
    }
    return played;
}

std::string savedText(const std::vector<std::string>& moves)
{
    std::string text;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        text += moves[i];
        // Three moves give "e2e4 - e7e5", a line end and "g1f3": a last move without a reply gets
        // neither separator nor line end.
        if (i % 2 == 0 && i + 1 < moves.size())
            text += " - ";
        else if (i % 2 == 1)
            text += "\n";
    }
    return text;
}

std::vector<std::string> coordinatesOf(const std::vector<ChessMove>& moves)
{
    std::vector<std::string> texts;
    for (const ChessMove& move : moves) {
        std::ostringstream text;
        text << move;
        texts.push_back(text.str());
    }
    return texts;
}

bool readAsOlderVersion(const std::string& path, std::vector<std::string>& words)
{
    std::ifstream file(path);
    if (!file.is_open())
        return false;
    for (;;) {
        std::string white;
        std::string separator;
        std::string black;
        // A White word that touches the end of the file is dropped here, but a complete last pair
        // without a line end is still kept below.
        if (!(file >> white) || file.eof())
            return true;
        file >> separator >> black;
        if (!parseMove(white, White).m_isValid || !parseMove(black, Black).m_isValid)
            return false;
        words.push_back(white);
        words.push_back(black);
        if (file.eof())
            return true;
    }
}

namespace
{
class NullBuffer : public std::streambuf
{
protected:
    // Anything but end-of-file reports success, so the stream does not enter a failed state.
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

NullBuffer nullBuffer;
}

// Setting the new buffer returns the old one, which the destructor puts back.
QuietOutput::QuietOutput() : m_pSaved(std::cout.rdbuf(&nullBuffer)) {}

QuietOutput::~QuietOutput()
{
    std::cout.rdbuf(m_pSaved);
}

#include "SaveSupport.h"

#include "Game/MoveText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

#include <stdlib.h>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    char pattern[] = "/tmp/sixtyfour-save-XXXXXX";
    const char* pCreated = ::mkdtemp(pattern);
    if (!pCreated)
        throw std::runtime_error("cannot create a folder under /tmp");
    m_path = pCreated;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::vector<std::string> TempFolder::list() const
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

ScriptedControler::ScriptedControler(std::vector<std::string> moves, std::function<void()> pace)
    : m_moves(std::move(moves)), m_pace(std::move(pace))
{
}

ScriptedControler::GameMove ScriptedControler::getMove()
{
    if (m_next == m_moves.size()) {
        stop();
        return GameMove();
    }
    if (m_pace)
        m_pace();
    return parseMove(m_moves[m_next++], m_color);
}

void RecordingRenderer::notify(const ChessMove& move)
{
    m_moves.push_back(move);
    if (m_board)
        m_positions.push_back(describe(*m_board));
}

ScriptedGame::ScriptedGame(const std::vector<std::string>& moves, int firstToMove, std::function<void()> pace)
{
    std::vector<std::string> sides[2];
    for (std::size_t i = 0; i < moves.size(); ++i)
        sides[(i + static_cast<std::size_t>(firstToMove)) & 1].push_back(moves[i]);
    m_pWhite = new ScriptedControler(sides[0], pace);
    m_pBlack = new ScriptedControler(sides[1], pace);
    m_game.addControler(m_pWhite);
    m_game.addControler(m_pBlack);
    m_renderer.watch(&m_game.m_board);
    m_game.addRenderer(&m_renderer);
}

std::string describe(const ChessBoard& board)
{
    std::ostringstream text;
    for (const PlacedPiece& placed : board.getPieces()) {
        const Piece& piece = placed.second;
        text << char('a' + placed.first.x) << char('1' + placed.first.y) << ':' << piece.m_color << '/'
             << piece.m_type;
        for (std::size_t i = 0; i < piece.m_properties.size(); ++i)
            text << ' ' << piece.m_properties.keyAt(i) << '=' << piece.m_properties.valueAt(i);
        text << '\n';
    }
    text << "en passant " << board.getEnPassantSquare().x << ',' << board.getEnPassantSquare().y << '\n';
    return text.str();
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
        std::vector<ChessMove> moves;
        rules.forEachLegalMove(board, side, [&moves](ChessMove& move) {
            moves.push_back(move);
            return true;
        });
        if (moves.empty())
            break;
        ChessMove move = moves[random() % moves.size()];
        std::ostringstream text;
        text << move;
        played.push_back(text.str());
        rules.countMove(board, move);
        board.applyMove(move);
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
        if (i % 2 == 0 && i + 1 < moves.size())
            text += " - ";
        else if (i % 2 == 1)
            text += "\n";
    }
    return text;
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
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

NullBuffer nullBuffer;
}

QuietOutput::QuietOutput() : m_pSaved(std::cout.rdbuf(&nullBuffer)) {}

QuietOutput::~QuietOutput()
{
    std::cout.rdbuf(m_pSaved);
}

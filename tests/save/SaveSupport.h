#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Controler.h"
#include "Game/Game.h"
#include "Game/History.h"
#include "Game/Rules/ChessRules.h"
#include "Renderers/Renderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using ChessGame = Game<ChessBoard, ChessRules>;
using ChessMove = Move<ChessBoard::Coords>;

// A folder of its own under /tmp for one test, removed with everything in it.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }
    // The names in the folder, sorted.
    std::vector<std::string> list() const;

private:
    std::string m_path;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

// Plays the moves it is given, in order, then stops. Before each move it
// calls the pace, which may hold the game thread back.
class ScriptedControler : public Controler<ChessBoard>
{
public:
    explicit ScriptedControler(std::vector<std::string> moves = {}, std::function<void()> pace = {});

    void notify(const GameMove& move) override { m_heard.push_back(move); }
    GameMove getMove() override;

    std::vector<GameMove> m_heard;

private:
    std::vector<std::string> m_moves;
    std::size_t m_next = 0;
    std::function<void()> m_pace;
};

// Keeps every move it is shown and, once it watches a board, the position
// that board showed at that moment.
class RecordingRenderer : public Renderer<ChessBoard>
{
public:
    void watch(const ChessBoard* pBoard) { m_board = pBoard; }
    void notify(const ChessMove& move) override;
    void drawPieces() override {}
    void drawPiece(const ChessBoard::Coords&) override {}

    std::vector<ChessMove> m_moves;
    std::vector<std::string> m_positions;
};

// A game of two scripted players, given the moves in the order played from
// the side that moves first.
struct ScriptedGame
{
    explicit ScriptedGame(const std::vector<std::string>& moves = {}, int firstToMove = White,
                          std::function<void()> pace = {});

    ChessGame m_game;
    RecordingRenderer m_renderer;
    ScriptedControler* m_pWhite;
    ScriptedControler* m_pBlack;
};

// The board as text, every cell with its properties and the en passant
// square, so that two boards compare with a readable difference.
std::string describe(const ChessBoard& board);

// Moves of a legal game chosen at random from the seed, promotions
// included, until mate, a draw or the number of half moves.
std::vector<std::string> randomGame(std::uint32_t seed, unsigned halfMoves);

// The file a game of these moves is saved to, written here by hand.
std::string savedText(const std::vector<std::string>& moves);

// What a game saved by `save` holds, read back with the reading of older
// versions: words three by three, a last word without line end dropped.
// False where that reader reports an error.
bool readAsOlderVersion(const std::string& path, std::vector<std::string>& words);

// Standard output is the loader's diagnostics; tests that feed it many
// bad files keep it quiet.
class QuietOutput
{
public:
    QuietOutput();
    ~QuietOutput();
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    std::streambuf* m_pSaved;
};

#pragma once

#include "RecordingRenderer.h"
#include "ScratchFolder.h"
#include "ScriptedControler.h"

#include "Game/History.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using ChessMove = Move<ChessBoard::Coords>;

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

// Moves of a legal game chosen at random from the seed, promotions
// included, until mate, a draw or the number of half moves.
std::vector<std::string> randomGame(std::uint32_t seed, unsigned halfMoves);

// The file a game of these moves is saved to, written here by hand.
std::string savedText(const std::vector<std::string>& moves);

// What a game saved by `save` holds, read back with the reading of older
// versions: words three by three, a last word without line end dropped.
// False where that reader reports an error.
bool readAsOlderVersion(const std::string& path, std::vector<std::string>& words);

// The moves as the game writes them, "e2e4" or "e7e8q".
std::vector<std::string> coordinatesOf(const std::vector<ChessMove>& moves);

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

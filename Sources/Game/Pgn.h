#pragma once

#include "Game/Fen.h"
#include "Game/FenWriter.h"
#include "Game/GameAnnotations.h"
#include "Game/GameState.h"
#include "Game/History.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Portable Game Notation, the text in which chess programs exchange games:
// tag pairs such as [White "Morphy"], then the moves in standard algebraic
// notation and the result. PgnReader reads it; writePgn writes it.

// The tag pairs of a game in their order, each name once.
class PgnTags
{
public:
    using Pair = std::pair<std::string, std::string>;

    bool has(const std::string& name) const;
    // The value, empty when the tag is absent.
    std::string get(const std::string& name) const;
    // Replaces the value of a tag in its place, or adds the tag at the end.
    void set(const std::string& name, const std::string& value);
    const std::vector<Pair>& getPairs() const { return m_pairs; }

    bool operator==(const PgnTags& other) const { return m_pairs == other.m_pairs; }
    bool operator!=(const PgnTags& other) const { return !(*this == other); }

private:
    std::vector<Pair> m_pairs;
};

// One game: its tags, where it starts, its moves, its result and how it
// ended.
struct PgnGame
{
    PgnTags m_tags;
    // The position of the first move: the standard one unless a FEN tag
    // gave another.
    FenPosition m_start = standardPosition();
    // In the order played from m_start, sides taking turns, each move with
    // its colour, squares and promotion letter as the coordinate parser
    // gives them: the game loop judges them as it judges typed moves.
    std::vector<Move<Board2D::Coords>> m_moves;
    // The players' comments on the moves, each under the number of moves
    // played before it: 0 for one before the first move, 1 for one after it.
    std::map<std::size_t, std::string> m_comments;
    // "1-0", "0-1", "1/2-1/2", or "*" for a game that goes on or whose
    // result is unknown.
    std::string m_result = "*";
    // How the game ended, written as its Termination tag; None writes the
    // tags' own Termination, if any. A game read from a file has None.
    GameEnd m_end = GameEnd::None;
    // What the reading of a file left out, such as a castling right of the
    // FEN tag that cannot apply; each names the file and the line.
    std::vector<std::string> m_notes;
    // What an analysis said of the moves, written after each of them.
    GameAnnotations m_annotations;

    // The result and the end of a game in that state.
    void setOutcome(const GameState& state);
};

// The result of a game in that state: "*" while it goes on.
std::string resultOf(const GameState& state);

// The value of the Termination tag for that end: "checkmate", "stalemate",
// "threefold repetition", "fifty-move rule", "insufficient material",
// "resignation", "agreement", and the standard's "time forfeit"; empty for
// a game that goes on, which has no Termination tag.
std::string terminationOf(GameEnd end);

// The moves of a history in the order played; White's move that waits for
// Black's reply comes last.
std::vector<Move<Board2D::Coords>> movesOf(const History& history);

// The game as PGN: the seven tags Event, Site, Date, Round, White, Black
// and Result first ("?" and "????.??.??" for those the game lacks, Result
// always m_result), SetUp "1" and FEN when the game does not start from the
// standard position, Termination when the game has an end, the other tags
// in their order; a blank line; the moves
// numbered, in standard algebraic notation, with their comments in braces,
// in lines under 80 columns, ending with the result; a line end. The moves
// must be legal from m_start.
std::string writePgn(const PgnGame& game);

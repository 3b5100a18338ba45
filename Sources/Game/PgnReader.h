#pragma once

#include "Game/Pgn.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// Reads PGN as chess programs write it: any number of games, each its tag
// pairs then its moves; the comments in braces or after a semicolon are kept
// with the moves they follow; variations in parentheses (nested too, with
// their comments), annotation glyphs ($1), move numbers (1. and 1...) and
// lines starting with % are passed over; a game may lack its
// result. CR, LF and CRLF each end a line. The file is first split into
// games, so that a person can choose one by its tags; only that game's
// moves are then checked and replayed. A game whose text is damaged is
// kept, with the reason, and the reading goes on with the next game.
class PgnReader
{
public:
    // Far larger than a game; the limit keeps a file that is no PGN from
    // being read whole.
    static constexpr std::size_t maxFileSize = 16 * 1024 * 1024;
    // Games carry a few dozen tags at most; more are a damaged game.
    static constexpr std::size_t maxTagsPerGame = 256;

    // Splits the file into games. False when it cannot be read or holds no
    // game whose text is sound; error then names the file and, when every
    // game is damaged, the line and reason of the first.
    bool readFile(const std::string& path, std::string& error);
    // The same for a text in memory; `name` stands for the file in errors.
    bool readText(const std::string& text, const std::string& name, std::string& error);

    // The games found, in the order of the file, and the tags of each as the
    // file gives them (White, Black, Result and Date tell games apart).
    std::size_t getGameCount() const { return m_games.size(); }
    const PgnTags& getTags(std::size_t index) const;
    // Why the text of that game is damaged (a comment, a variation or a tag
    // left open, a stray character), naming the file and the line; empty
    // for a sound game.
    const std::string& getProblem(std::size_t index) const;
    std::size_t getDamagedCount() const { return m_damagedCount; }
    // What tells a game without players apart: its Event, ECO, Opening and
    // Variation tags, else its first moves; empty when it has a player.
    std::string getLabel(std::size_t index) const;

    // Replays the moves of that game from its start position, the standard
    // one or its FEN tag's, reading each in standard algebraic notation. The
    // result is the game's result mark, else its Result tag, else "*". False
    // on a damaged game, a bad FEN tag or a move that is not legal; error
    // then names the file, the line and the move, and `game` is untouched.
    bool readGame(std::size_t index, PgnGame& game, std::string& error) const;

private:
    // A move as the file writes it, with its line for error messages.
    struct Word
    {
        std::string m_text;
        unsigned m_line = 0;
    };
    // A game as found in the file, before its moves are read.
    struct GameText
    {
        PgnTags m_tags;
        unsigned m_fenLine = 0;
        std::vector<Word> m_moves;
        std::map<std::size_t, std::string> m_comments;
        // Empty when the game has no result mark.
        std::string m_result;
        // Empty for a sound game.
        std::string m_problem;
    };
    // Splits a text into games.
    class Scanner;

    std::string m_name;
    std::vector<GameText> m_games;
    std::size_t m_damagedCount = 0;
};

#pragma once

#include "Game/Pgn.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

// Reads PGN as chess programs write it: any number of games, each its tag
// pairs then its moves. The comments in braces or after a semicolon are kept
// with the moves they follow; of what an analysis writes of the main line's
// moves, the scores in [%eval …] comments, the glyphs $6, $2 and $4 and the
// first move of a variation are kept as the game's annotations; other
// variations (nested too, with their comments), glyphs, move numbers (1. and
// 1...) and lines starting with % are passed over. A game may lack its
// result. CR, LF and CRLF each end a line. The file is first indexed, a
// block at a time: for each game, where its text lies and the tags that tell
// it apart, so that a person can choose one; only that game's text is read
// again, its moves checked and replayed. A bare result, without a tag or a
// move, is no game. A game whose text is damaged is kept, with the reason,
// and the reading goes on with the next game.
class PgnReader
{
public:
    // Far larger than any collection of games; the limit keeps a file that
    // is no PGN from being read for minutes.
    static constexpr std::uint64_t maxFileSize = std::uint64_t(1) << 30;
    // A file is read this many bytes at a time.
    static constexpr std::size_t blockSize = std::size_t(1) << 20;
    // Games carry a few dozen tags at most; more are a damaged game.
    static constexpr std::size_t maxTagsPerGame = 256;

    // Told after each block how many bytes of the file were read; the
    // reading stops when it answers false. Called on the reading's thread.
    using Progress = std::function<bool(std::uint64_t bytesRead)>;

    // Indexes the games of the file. False when it cannot be read or holds
    // no game whose text is sound; error then names the file and, when
    // every game is damaged, the line and reason of the first. False with
    // an empty error when `progress` stopped the reading; nothing is kept.
    bool readFile(const std::string& path, std::string& error, const Progress& progress = {});
    // The same for a text in memory; `name` stands for the file in errors.
    bool readText(const std::string& text, const std::string& name, std::string& error);

    // The games found, in the order of the file, and the tags that tell them
    // apart as the file gives them: White, Black, Result, Date, Event, ECO,
    // Opening and Variation.
    std::size_t getGameCount() const { return m_games.size(); }
    PgnTags getTags(std::size_t index) const;
    // Why the text of that game is damaged (a comment, a variation or a tag
    // left open, a stray character), naming the file and the line; empty
    // for a sound game.
    const std::string& getProblem(std::size_t index) const;
    std::size_t getDamagedCount() const { return m_damagedCount; }
    // What tells a game without players apart: its Event, ECO, Opening and
    // Variation tags, else its first moves; empty when it has a player.
    std::string getLabel(std::size_t index) const;

    // Reads that game's text again and replays its moves from its start
    // position, the standard one or its FEN tag's, reading each in standard
    // algebraic notation. The result is the game's result mark, else its
    // Result tag, else "*". False on a damaged game, a file that changed
    // since, a bad FEN tag or a move that is not legal; error then names
    // the file, the line and the move, and `game` is untouched.
    bool readGame(std::size_t index, PgnGame& game, std::string& error) const;

private:
    // A move as the file writes it, with its line for error messages.
    struct Word
    {
        std::string m_text;
        unsigned m_line = 0;
        // What an analysis added after the move: its glyph's number, a
        // comment with a score, the first move of the variation that follows.
        int m_nag = 0;
        std::string m_evalComment;
        std::string m_variationMove;
    };
    // Where a game's text lies: from its first tag, move or damage to the
    // end of its last word, the line and whether only blanks come before it
    // on that line.
    struct Place
    {
        std::uint64_t m_offset = 0;
        std::uint64_t m_end = 0;
        unsigned m_line = 1;
        bool m_isLineStart = true;
    };
    // A game as the scanner finds it, before its moves are read.
    struct GameText
    {
        Place m_place;
        PgnTags m_tags;
        std::size_t m_tagCount = 0;
        unsigned m_fenLine = 0;
        std::vector<Word> m_moves;
        // A comment with a score before the first move.
        std::string m_startEvalComment;
        // The players' comments, as PgnGame keeps them.
        std::map<std::size_t, std::string> m_comments;
        // Empty when the game has no result mark.
        std::string m_result;
        // Empty for a sound game.
        std::string m_problem;
    };
    // A game of the index.
    struct Entry
    {
        Place m_place;
        // The values of the tags that tell games apart, then the label,
        // each ended by a line end, which no value holds.
        std::string m_shown;
        std::string m_problem;
    };
    // Splits a text into games.
    class Scanner;

    bool index(std::istream& input, std::string& error, const Progress& progress);
    static Entry entryOf(const GameText& text);
    static std::string labelOf(const GameText& text);
    // The text of that game as the index placed it.
    bool readPart(const Place& place, std::string& text, std::string& error) const;
    std::string getShown(std::size_t index, std::size_t field) const;

    std::string m_name;
    // The text read by readText(); the file is read again otherwise.
    std::string m_text;
    bool m_isInMemory = false;
    std::vector<Entry> m_games;
    std::size_t m_damagedCount = 0;
};

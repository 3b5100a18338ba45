// The index of a PGN file: where each game lies and the tags that tell it
// apart, found a block at a time, every game read again from its place;
// bare results are no games; a reading stopped keeps nothing.

#include "Game/MoveText.h"
#include "Game/PgnReader.h"
#include "SaveSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Each game as the index lists it and as it reads again: "White: moves"
// for a sound game, "White: reason" for a damaged one.
std::vector<std::string> gamesOf(const PgnReader& reader)
{
    std::vector<std::string> games;
    for (std::size_t i = 0; i < reader.getGameCount(); ++i) {
        PgnGame game;
        std::string error;
        std::string described = reader.getTags(i).get("White") + ": ";
        if (reader.readGame(i, game, error)) {
            for (const std::string& move : coordinatesOf(game.m_moves))
                described += move + " ";
            described += game.m_result;
        } else {
            described += error;
        }
        games.push_back(described);
    }
    return games;
}

std::string withEnds(const std::string& text, const std::string& lineEnd)
{
    std::string written;
    for (char c : text)
        written += c == '\n' ? lineEnd : std::string(1, c);
    return written;
}

class PgnIndexTest : public ::testing::Test
{
protected:
    // The games of the text read from memory, which must be those of the
    // same text read from a file.
    std::vector<std::string> indexOf(const std::string& text)
    {
        PgnReader inMemory;
        std::string error;
        if (!inMemory.readText(text, "t.pgn", error))
            return {"refused: " + error};
        const std::string path = m_folder.path("t.pgn");
        writeFile(path, text);
        PgnReader fromFile;
        if (!fromFile.readFile(path, error))
            return {"file refused: " + error};
        const std::vector<std::string> games = gamesOf(inMemory);
        std::vector<std::string> fileGames = gamesOf(fromFile);
        for (std::string& game : fileGames) {
            const std::size_t at = game.find(path);
            if (at != std::string::npos)
                game.replace(at, path.size(), "t.pgn");
        }
        EXPECT_EQ(fileGames, games) << "read from the file";
        return games;
    }

    ScratchFolder m_folder;
};
}

TEST_F(PgnIndexTest, EachGameIsReadAgainFromItsPlace)
{
    const struct
    {
        const char* m_text;
        std::vector<std::string> m_games;
    } cases[] = {
        {"[White \"A\"]\n1. e4 e5 1-0\n[White \"B\"]\n1. d4 d5 *\n", {"A: e2e4 e7e5 1-0", "B: d2d4 d7d5 *"}},
        // Games without their result end at the next game's tags.
        {"[White \"A\"]\n1. e4\n\n[White \"B\"]\n1. d4 d5\n", {"A: e2e4 *", "B: d2d4 d7d5 *"}},
        // Several games on one line, a game whose first word is a move.
        {"1. e4 e5 1-0 1. d4 0-1 [White \"C\"] 1. c4 *", {": e2e4 e7e5 1-0", ": d2d4 0-1", "C: c2c4 *"}},
        {"[White \"A\"]\n1. e4 {a [bracket] in [White \"X\"] a comment} e5 *\n[White \"B\"]\n1. d4 *\n",
         {"A: e2e4 e7e5 *", "B: d2d4 *"}},
        {"[White \"A\"]\n1. e4 ; [White \"X\"] in a comment\ne5 *\n[White \"B\"]\n1. d4 *\n",
         {"A: e2e4 e7e5 *", "B: d2d4 *"}},
        {"% [White \"X\"] in an escape line\n[White \"A\"]\n1. e4 *\n  %1. d4\n[White \"B\"]\n1. c4 *\n",
         {"A: e2e4 *", "B: c2c4 *"}},
        {"[White \"A\"]\n1. e4 (1. d4 [White \"X\"] d5) e5 *\n[White \"B\"]\n1. Nf3 *\n",
         {"A: e2e4 e7e5 *", "B: g1f3 *"}},
        // A game ended by a comment's line: its moves lie on later lines.
        {"{intro}\n[White \"A\"]\n\n{before} 1. e4\n\n{between}\ne5 *\n", {"A: e2e4 e7e5 *"}},
        {"\xEF\xBB\xBF[White \"A\"]\n1. e4 *\n", {"A: e2e4 *"}},
    };
    for (const auto& c : cases)
        for (const char* lineEnd : {"\n", "\r", "\r\n"})
            EXPECT_EQ(indexOf(withEnds(c.m_text, lineEnd)), c.m_games)
                << testing::PrintToString(withEnds(c.m_text, lineEnd));
}

TEST_F(PgnIndexTest, BareResultsAreNoGames)
{
    const struct
    {
        const char* m_text;
        std::vector<std::string> m_games;
    } cases[] = {
        {"* * 1-0\n0-1 1/2-1/2 \xC2\xBD-\xC2\xBD\n[White \"A\"]\n1. e4 *\n* *", {"A: e2e4 *"}},
        {"{only a comment} *\n1. *\n[White \"A\"]\n1. e4 *\n", {"A: e2e4 *"}},
        // A tag alone is a game.
        {"[White \"A\"]\n[Result \"1-0\"]\n[White \"B\"]\n1. e4 *\n", {"B: e2e4 *"}},
        {"* [White \"A\"]\n[Result \"1-0\"]\n", {"A: 1-0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(indexOf(c.m_text), c.m_games) << c.m_text;

    PgnReader reader;
    std::string error;
    std::string bare;
    for (int i = 0; i < 1000; ++i)
        bare += "* ";
    EXPECT_FALSE(reader.readText(bare, "t.pgn", error));
    EXPECT_EQ(error, "t.pgn: holds no game");
    EXPECT_EQ(reader.getGameCount(), 0u);
}

TEST_F(PgnIndexTest, DamagedGamesAreListedWithTheirReasonBetweenSoundOnes)
{
    const std::string text = "[White \"A\"]\n1. e4 *\n"
                             "[White \"B\"]\n1. d4 <d5> *\n"
                             "[White \"C\"]\n1. c4 (1. d4\n\n"
                             "[White \"D\"]\n1. Nf3 *\n"
                             "[White \"E\"]\n1. e4 e5 2. Ke3 *\n";
    for (const char* lineEnd : {"\n", "\r", "\r\n"}) {
        const std::vector<std::string> games = indexOf(withEnds(text, lineEnd));
        ASSERT_EQ(games.size(), 5u) << testing::PrintToString(lineEnd);
        EXPECT_EQ(games[0], "A: e2e4 *");
        EXPECT_EQ(games[1], "B: t.pgn, line 4: unexpected character '<'");
        EXPECT_EQ(games[2], "C: t.pgn, line 6: a variation in parentheses is not closed");
        EXPECT_EQ(games[3], "D: g1f3 *");
        EXPECT_EQ(games[4].substr(0, 43), "E: t.pgn, line 11: White's move 2 'Ke3' is ");
    }
}

// After the moves its label shows, the index passes over a game's moves
// quickly: what comes after them still ends the game, begins a line,
// opens a variation or a comment, or damages the game.
TEST_F(PgnIndexTest, WhatFollowsTheMovesOfTheLabelIsRead)
{
    const std::string opening = "[White \"A\"]\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 ";
    const std::string played = "A: e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1 ";
    const std::string next = "[White \"B\"]\n1. d4 *\n";
    const struct
    {
        std::string m_rest;
        std::vector<std::string> m_games;
    } cases[] = {
        {"6. Re1 1-0 " + next, {played + "1-0", "B: d2d4 *"}},
        {"6. Re1 0-1 1. d4 *", {played + "0-1", ": d2d4 *"}},
        {"6. Re1 1/2-1/2\n1. d4 *", {played + "1/2-1/2", ": d2d4 *"}},
        {"6. Re1 \xC2\xBD-\xC2\xBD " + next, {played + "1/2-1/2", "B: d2d4 *"}},
        {"6. Re1 b5!? $1 7. Bb3 *", {played + "b7b5 a4b3 *"}},
        {"6. Re1\n" + next, {played + "*", "B: d2d4 *"}},
        {"6. Re1 {a [White \"X\"]\ncomment} b5 ; [White \"X\"] 1-0\n7. Bb3 *\n" + next,
         {played + "b7b5 a4b3 *", "B: d2d4 *"}},
        {"6. Re1 (6. d4 1-0 [White \"X\"] exd4 (6... d5)\n) b5\n  % [White \"X\"] 1-0\n7. Bb3 *",
         {played + "b7b5 a4b3 *"}},
        {"6. Re1 b5\n7. Bb3 <d6> 1-0\n" + next, {"A: t.pgn, line 3: unexpected character '<'", "B: d2d4 *"}},
        {"6. Re1 b5 % 7. Bb3 *\n" + next, {"A: t.pgn, line 2: unexpected character '%'", "B: d2d4 *"}},
        {"6. Re1 {a\ncomment}\n(6. d4\n\n" + next, {"A: t.pgn, line 4: a variation in parentheses is not closed", "B: d2d4 *"}},
    };
    for (const auto& c : cases)
        for (const char* lineEnd : {"\n", "\r", "\r\n"})
            EXPECT_EQ(indexOf(withEnds(opening + c.m_rest, lineEnd)), c.m_games)
                << testing::PrintToString(withEnds(c.m_rest, lineEnd));
}

// The end of a block may cut a result anywhere: it still ends its game.
TEST_F(PgnIndexTest, AResultThatABlockCutsEndsItsGame)
{
    const std::string opening = "[White \"A\"]\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 {";
    for (const std::string result : {"1-0", "0-1", "1/2-1/2"})
        for (std::size_t cut = 0; cut <= result.size(); ++cut) {
            std::string text = opening;
            text.append(PgnReader::blockSize - cut - text.size() - 2, 'x');
            // A game without tags, which a result left unseen would join to the first.
            text += "} " + result + "\n1. d4 *\n";
            ASSERT_EQ(text.find(result), PgnReader::blockSize - cut);
            EXPECT_EQ(indexOf(text), (std::vector<std::string>{"A: e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 " + result,
                                                               ": d2d4 *"}))
                << result << " cut after " << cut << " characters";
        }
}

// Games straddling the blocks in which the file is read: every one is
// found, and read again from its own place.
TEST_F(PgnIndexTest, AFileOfManyBlocksIsIndexedWhole)
{
    const std::string path = m_folder.path("many.pgn");
    std::string text;
    const std::size_t count = 40000;
    for (std::size_t i = 0; i < count; ++i)
        text += "[Event \"Club\"]\r\n[White \"W" + std::to_string(i) + "\"]\r\n[Black \"B\"]\r\n\r\n1. e4 {a comment} e5 "
              + (i % 3 == 0 ? "2. Nf3 " : "") + "* *\r\n\r\n";
    writeFile(path, text);
    ASSERT_GT(text.size(), 3u << 20);

    PgnReader reader;
    std::string error;
    std::vector<std::uint64_t> progress;
    ASSERT_TRUE(reader.readFile(path, error, [&progress](std::uint64_t read) {
        progress.push_back(read);
        return true;
    })) << error;
    ASSERT_EQ(reader.getGameCount(), count);
    ASSERT_GE(progress.size(), 4u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), text.size());
    for (std::size_t i = 0; i < count; i += 997) {
        PgnGame game;
        ASSERT_TRUE(reader.readGame(i, game, error)) << error;
        EXPECT_EQ(game.m_tags.get("White"), "W" + std::to_string(i));
        EXPECT_EQ(game.m_moves.size(), i % 3 == 0 ? 3u : 2u) << i;
    }
}

TEST_F(PgnIndexTest, AStoppedReadingKeepsNothing)
{
    const std::string path = m_folder.path("stopped.pgn");
    std::string text;
    for (int i = 0; i < 50000; ++i)
        text += "[White \"W\"]\n1. e4 e5 *\n";
    writeFile(path, text);

    PgnReader reader;
    std::string error;
    ASSERT_TRUE(reader.readText("[White \"A\"]\n1. e4 *\n", "t.pgn", error));
    int calls = 0;
    EXPECT_FALSE(reader.readFile(path, error, [&calls](std::uint64_t) { return ++calls < 1; }));
    EXPECT_EQ(error, "");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reader.getGameCount(), 0u);
}

TEST_F(PgnIndexTest, AFileChangedSinceItsIndexIsNamed)
{
    const std::string path = m_folder.path("changed.pgn");
    writeFile(path, "[White \"A\"]\n1. e4 *\n[White \"B\"]\n1. d4 d5 *\n");
    PgnReader reader;
    std::string error;
    ASSERT_TRUE(reader.readFile(path, error)) << error;
    writeFile(path, "[White \"A\"]\n1. e4 *\n");
    PgnGame game;
    EXPECT_FALSE(reader.readGame(1, game, error));
    EXPECT_EQ(error, path + ", line 3: the game cannot be read again: the file changed");
}

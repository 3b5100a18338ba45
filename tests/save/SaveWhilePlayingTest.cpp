// Saving from the window's thread while the game thread plays: every file
// written is a whole game that loads, and is the start of the final game.

#include "SaveSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

TEST(SaveWhilePlayingTest, EverySaveLoadsAndIsTheStartOfTheFinalGame)
{
    ScratchFolder folder;
    const std::vector<std::string> moves = randomGame(2026, 160);
    ASSERT_GT(moves.size(), 40u);

    // Each move waits for the second save to end after it was asked for;
    // that save began after the previous move was recorded, so every
    // position of the game is saved at least once while the game goes on.
    std::mutex mutex;
    std::condition_variable saved;
    unsigned saves = 0;
    auto pace = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        const unsigned wanted = saves + 2;
        saved.wait(lock, [&] { return saves >= wanted; });
    };
    ScriptedGame game(moves, White, pace);

    std::atomic<bool> isFinished{false};
    std::thread player([&] {
        game.m_game.run();
        isFinished = true;
    });
    const std::string path = folder.path("live.chess");
    std::set<std::string> texts;
    bool isEverySaveDone = true;
    while (!isFinished) {
        isEverySaveDone = game.m_game.save(path) && isEverySaveDone;
        texts.insert(readFile(path));
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++saves;
        }
        saved.notify_all();
    }
    player.join();
    EXPECT_TRUE(isEverySaveDone) << game.m_game.getLastError();

    const std::string finalPath = folder.path("final.chess");
    ASSERT_TRUE(game.m_game.save(finalPath));
    const std::string finalText = readFile(finalPath);
    EXPECT_EQ(finalText, savedText(moves));
    EXPECT_GE(texts.size(), moves.size()) << "a save for every position but perhaps the last";
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(finalText.compare(0, text.size(), text), 0);
        ScriptedGame loaded;
        writeFile(path, text);
        ASSERT_FALSE(loaded.m_game.load(path)) << loaded.m_game.getLastError();
        ASSERT_TRUE(loaded.m_game.save(folder.path("again.chess")));
        EXPECT_EQ(readFile(folder.path("again.chess")), text);
    }
}

// The player's lines waiting during a search: bounded, yet "quit" and a new
// position always get through.

#include "PlayerQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> drain(PlayerQueue& queue)
{
    std::vector<std::string> lines;
    while (std::optional<std::string> line = queue.pop())
        lines.push_back(*line);
    return lines;
}

// A queue filled to its bound: "force", then moves, one "setboard" and
// unknown lines, in turns.
PlayerQueue fullQueue()
{
    PlayerQueue queue;
    const std::vector<std::string> kinds = {"e2e4", "xyzzy", "setboard 4k3/8/8/8/8/8/8/4K3 w - - 0 1", "time 100"};
    queue.push("force");
    for (std::size_t i = 1; i < PlayerQueue::kMaxLines; ++i)
        queue.push(kinds[i % kinds.size()]);
    return queue;
}

} // namespace

TEST(PlayerQueueTest, KeepsEveryLineInOrderUpToItsBound)
{
    PlayerQueue queue;
    std::vector<std::string> sent;
    for (std::size_t i = 0; i < PlayerQueue::kMaxLines; ++i) {
        sent.push_back("line " + std::to_string(i));
        EXPECT_TRUE(queue.push(sent.back()));
    }
    EXPECT_FALSE(queue.hasQuit());
    EXPECT_EQ(drain(queue), sent);
    EXPECT_TRUE(queue.isEmpty());
}

TEST(PlayerQueueTest, PastItsBoundDropsWhatDoesNotMatter)
{
    for (const char* line : {"xyzzy", "e2e4", "go", "force", "time 100", "", "  quitting"}) {
        PlayerQueue queue = fullQueue();
        EXPECT_FALSE(queue.push(line)) << line;
        EXPECT_EQ(queue.size(), PlayerQueue::kMaxLines) << line;
    }
}

TEST(PlayerQueueTest, PastItsBoundKeepsQuitOnce)
{
    PlayerQueue queue = fullQueue();
    EXPECT_TRUE(queue.push(" quit\r"));
    EXPECT_TRUE(queue.push("quit"));
    EXPECT_TRUE(queue.hasQuit());
    const std::vector<std::string> lines = drain(queue);
    ASSERT_EQ(lines.size(), PlayerQueue::kMaxLines + 1);
    EXPECT_EQ(lines.back(), " quit\r");
}

// The moves and positions before a new position are needless: they go, and
// what else was queued stays in order.
TEST(PlayerQueueTest, PastItsBoundANewPositionReplacesTheMovesAndPositionsBeforeIt)
{
    PlayerQueue queue = fullQueue();
    const std::string position = "setboard 8/8/8/4k3/8/8/8/4K2R w K - 0 1";
    EXPECT_TRUE(queue.push(position));
    const std::vector<std::string> lines = drain(queue);
    ASSERT_EQ(lines.size(), PlayerQueue::kMaxLines / 2 + 2);
    EXPECT_EQ(lines.front(), "force");
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i], i % 2 == 1 ? "xyzzy" : "time 100") << i;
    EXPECT_EQ(lines.back(), position);
}

TEST(PlayerQueueTest, PositionsFloodingAFullQueueDoNotGrowIt)
{
    PlayerQueue queue;
    for (std::size_t i = 0; i < PlayerQueue::kMaxLines; ++i)
        queue.push("xyzzy");
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(queue.push("setboard 4k3/8/8/8/8/8/8/4K3 w - - 0 " + std::to_string(i + 1)));
    EXPECT_EQ(queue.size(), PlayerQueue::kMaxLines + 1);
    EXPECT_EQ(drain(queue).back(), "setboard 4k3/8/8/8/8/8/8/4K3 w - - 0 50");
}

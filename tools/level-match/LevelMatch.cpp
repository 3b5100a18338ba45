/*
 * Plays a game between two bridges run as child processes, passing each move to the other side and
 * judging it by the program's own chess rules. play() sends White "go" and then loops: read the
 * answer, charge the clock, check and play the move, look for an end, hand the move on. Receiving
 * a move is what sets the other bridge thinking, so only White ever gets "go". Index 0 is White
 * and 1 is Black in the levels, bridges and clocks alike. Each way out of the loop leads to both
 * bridges being told to quit.
 */
#include "LevelMatch.h"

#include "Game/History.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"

#include <poll.h>
#include <utility>

namespace {

const std::string kMovePrefix = "My move is: ";
const std::string kEvaluationPrefix = "Evaluation: ";

// Each engine thinks a fraction of a second; this is only a guard against a
// bridge that hangs.
constexpr int kAnswerLimitMs = 30000;

const char* describe(GameEnd end)
{
    // Without a default case a compiler can warn when GameEnd gains a value.
    switch (end) {
    case GameEnd::Checkmate:
        return "checkmate";
    case GameEnd::Stalemate:
        return "stalemate";
    case GameEnd::FiftyMoves:
        return "fifty-move rule";
    case GameEnd::Repetition:
        return "repetition";
    case GameEnd::Time:
        return "time";
    case GameEnd::InsufficientMaterial:
        return "insufficient material";
    case GameEnd::Resignation:
        return "resignation";
    case GameEnd::Agreement:
        return "agreement";
    case GameEnd::None:
        break;
    }
    return "";
}

} // namespace

LevelMatch::LevelMatch(Settings settings) : m_settings(std::move(settings)) {}

LevelMatch::GameResult LevelMatch::play(int game)
{
    // The first level has White in even games and Black in odd ones, so a run of games shares out
    // the colours.
    const int levels[2] = {game % 2 == 0 ? m_settings.firstLevel : m_settings.secondLevel,
                           game % 2 == 0 ? m_settings.secondLevel : m_settings.firstLevel};
    const bool isFirstWhite = game % 2 == 0;
    std::unique_ptr<ChildProcess> bridges[2] = {startBridge(levels[0], isFirstWhite), startBridge(levels[1], !isFirstWhite)};
    using Clock = std::chrono::steady_clock;
    std::chrono::milliseconds timeLeft[2] = {};
    if (m_settings.gameTime) {
        const long long seconds = m_settings.gameTime->count();
        // 90 seconds give "level 0 1:30 0", 65 give "1:05" and 120 just "2".
        const std::string rest = seconds % 60 == 0 ? "" : (seconds % 60 < 10 ? ":0" : ":") + std::to_string(seconds % 60);
        const std::string level = "level 0 " + std::to_string(seconds / 60) + rest + " 0";
        for (int s = 0; s < 2; ++s) {
            timeLeft[s] = *m_settings.gameTime;
            bridges[s]->writeLine(level);
        }
    }
    // The clock's lines before each search, as the window sends them.
    const auto tellClock = [&](int s) {
        if (!m_settings.gameTime)
            return;
        // Milliseconds to hundredths of a second: 60000 is sent as 6000.
        bridges[s]->writeLine("time " + std::to_string(timeLeft[s].count() / 10));
        bridges[s]->writeLine("otim " + std::to_string(timeLeft[1 - s].count() / 10));
    };
    GameResult result;
    result.whiteLevel = levels[0];

    ChessBoard board;
    ChessRules rules;
    rules.initBoard(board);
    History history;
    tellClock(0);
    bridges[0]->writeLine("go");
    int side = 0;
    Clock::time_point asked = Clock::now();
    while (true) {
        const std::optional<std::string> line = readLine(*bridges[side]);
        // Also runs in games without a clock, where the value may go below zero unnoticed because
        // the test below asks for gameTime first.
        timeLeft[side] -= std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
        // Comes before the line is looked at: a good move that arrives too late still loses, and
        // so does silence that outlasts the clock.
        if (m_settings.gameTime && timeLeft[side].count() < 0) {
            result.whiteScore = side == 0 ? 0 : 1;
            result.how = "time";
            break;
        }
        if (!line || line->compare(0, kMovePrefix.size(), kMovePrefix) != 0) {
            // An engine that cannot go on loses, as on a clock.
            result.whiteScore = side == 0 ? 0 : 1;
            result.how = "level " + std::to_string(levels[side]) + " failed: " + line.value_or("no answer");
            // True once the failing side has made a move of its own. White failing at once gives 0
            // > 0 and Black failing on its first answer gives 1 > 1, both false; Black failing
            // after three plies gives 3 > 1.
            result.isPlayed = result.plies > side;
            break;
        }
        Move<ChessBoard::Coords> move = parseMove(line->substr(kMovePrefix.size()), side);
        // A refused move ends the game before it reaches the board, the history or the other
        // bridge.
        if (!move.m_isValid || !rules.isValidMove(board, move)) {
            result.whiteScore = side == 0 ? 0 : 1;
            result.how = "level " + std::to_string(levels[side]) + " played a refused move: " + *line;
            break;
        }
        rules.playMove(board, move);
        history.add(move);
        ++result.plies;
        // side is still the one that has just moved; it changes only when the game goes on.
        const GameState state = rules.getState(board, history, side);
        if (state.isOver()) {
            // Winner 0 is White and 1 is Black; any other value scores as a draw.
            result.whiteScore = state.m_winner == 0 ? 1 : state.m_winner == 1 ? 0 : 0.5;
            result.how = describe(state.m_end);
            break;
        }
        // Tested after the rules have spoken, so a mate on the very last ply still counts.
        if (result.plies >= kMaxPlies) {
            result.how = "no result after " + std::to_string(kMaxPlies / 2) + " moves";
            break;
        }
        side = 1 - side;
        tellClock(side);
        // Taken before the move is written, since the other bridge may start thinking as soon as
        // it arrives.
        asked = Clock::now();
        bridges[side]->writeLine(writeMove(move));
    }
    for (std::unique_ptr<ChildProcess>& bridge : bridges) {
        bridge->writeLine("quit");
        bridge->finish(std::chrono::milliseconds(2000));
    }
    return result;
}

std::unique_ptr<ChildProcess> LevelMatch::startBridge(int level, bool first) const
{
    std::vector<std::string> arguments = {"-x", "--level", std::to_string(level)};
    // The opponent's engine applies only to the second level; without one, both levels play on the
    // same engine.
    const std::string engine = first || !m_settings.opponent ? m_settings.engine : *m_settings.opponent;
    if (!engine.empty()) {
        arguments.push_back("--engine");
        arguments.push_back(engine);
    }
    if (first && !m_settings.protocol.empty()) {
        arguments.push_back("--protocol");
        arguments.push_back(m_settings.protocol);
    }
    auto bridge = std::make_unique<ChildProcess>();
    bridge->start(m_settings.bridge, arguments,
                  {"SIXTYFOUR_MOVE_TIME_MS=" + std::to_string(m_settings.moveTime.count())});
    return bridge;
}

std::optional<std::string> LevelMatch::readLine(ChildProcess& bridge)
{
    LineReader& output = bridge.output();
    while (true) {
        // Lines already buffered must go first: poll() sees only new bytes and would wait for a
        // line that is already here.
        std::optional<std::string> line = output.takeLine();
        // The engine's evaluation of its move says nothing of the game's result.
        if (line && line->rfind(kEvaluationPrefix, 0) == 0)
            continue;
        if (line)
            return line;
        pollfd watched{output.fd(), POLLIN, 0};
        // The limit is for each wait, so an evaluation line gives the move after it a full limit
        // again.
        if (::poll(&watched, 1, kAnswerLimitMs) <= 0 || !output.fill())
            return std::nullopt;
    }
}

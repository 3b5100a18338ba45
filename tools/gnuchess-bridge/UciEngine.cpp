#include "UciEngine.h"

#include "EngineFailure.h"
#include "GameRecord.h"

#include <cerrno>
#include <poll.h>
#include <sstream>
#include <utility>

namespace {

bool startsWithWord(const std::string& line, const std::string& word)
{
    return line.compare(0, word.size(), word) == 0
        && (line.size() == word.size() || line[word.size()] == ' ');
}

} // namespace

void UciEngine::start(const Program& program, EngineLevel level, std::chrono::milliseconds timeout)
{
    m_program = program;
    m_level = level;
    m_options = UciOptions();
    // LC_ALL=C: GNU Chess's messages are translated in other locales.
    m_process.start(program.path, program.arguments, {"LC_ALL=C"});
    send("uci");
    waitForLine("uciok", timeout);
    // Without its book GNU Chess thinks the whole move time on move one and
    // always opens the same way; options must come before "isready".
    if (!program.bookPath.empty())
        send("setoption name BookFile value " + program.bookPath);
    for (const std::string& line : program.setupLines)
        send(line);
    for (const std::string& line : level.strengthOptions(m_options))
        send(line);
    send("isready");
    waitForLine("readyok", timeout);
    // A person playing White may think for minutes before its first search.
    m_process.pause();
}

void UciEngine::restart(std::chrono::milliseconds timeout)
{
    // It has closed its output, so it is about to exit: the grace only covers
    // that moment.
    m_process.finish(std::chrono::milliseconds(1000));
    start(m_program, m_level, timeout);
}

void UciEngine::startSearch(const GameRecord& game, std::chrono::milliseconds moveTime, std::optional<int> depth)
{
    startSearch(game.uciPosition(),
                "go movetime " + std::to_string(moveTime.count()) + (depth ? " depth " + std::to_string(*depth) : ""));
}

void UciEngine::startSearch(const GameRecord& game, const SearchClock& clock, std::optional<int> depth)
{
    startSearch(game.uciPosition(), "go " + clock.uciLimits() + (depth ? " depth " + std::to_string(*depth) : ""));
}

void UciEngine::startSearch(const std::string& uciPosition, const std::string& go)
{
    // A search tried again after a crash starts its evaluation afresh too.
    m_evaluation.reset();
    send(uciPosition);
    send(go);
}

void UciEngine::readOutput()
{
    LineReader& output = m_process.output();
    if (!output.fill())
        throw EngineStopped(m_program.name, m_process.reap(kStoppingGrace));
    if (output.takeOverlongLine())
        throw EngineFailure(m_program.name + " wrote a line longer than " + std::to_string(LineReader::kMaxLineBytes)
                            + " bytes");
}

std::optional<UciEngine::SearchResult> UciEngine::takeSearchResult()
{
    while (std::optional<std::string> line = m_process.output().takeLine()) {
        if (startsWithWord(*line, "info")) {
            // With several lines searched, the best one's is the engine's evaluation.
            const std::optional<EngineEvaluation> evaluation = parseEngineEvaluation(*line);
            if (evaluation && evaluation->multipv == 1)
                m_evaluation = evaluation;
        }
        if (startsWithWord(*line, "bestmove")) {
            // Nothing more is asked of it until the next search.
            m_process.pause();
            SearchResult result = parseBestMove(*line);
            result.evaluation = std::exchange(m_evaluation, std::nullopt);
            return result;
        }
    }
    return std::nullopt;
}

void UciEngine::stopSearch()
{
    m_process.writeLine("stop");
}

void UciEngine::quit()
{
    if (!m_process.isStarted())
        return;
    m_process.writeLine("quit");
    // GNU Chess quits within milliseconds, even in the middle of a search.
    m_process.finish(std::chrono::milliseconds(1000));
}

UciEngine::SearchResult UciEngine::parseBestMove(const std::string& line)
{
    std::istringstream words(line);
    std::string keyword, move;
    words >> keyword >> move;
    // "(none)" and "0000" are how UCI engines say there is no move; GNU Chess
    // 6.2.7 says "a1a1" instead. A move to its own square is never legal.
    if (!GameRecord::isCoordinateMove(move) || move.compare(0, 2, move, 2, 2) == 0)
        return {};
    SearchResult result;
    result.move = GameRecord::normalisedMove(move);
    return result;
}

void UciEngine::send(const std::string& line)
{
    if (!m_process.writeLine(line))
        throw EngineStopped(m_program.name, m_process.reap(kStoppingGrace));
}

void UciEngine::waitForLine(const std::string& expected, std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    LineReader& output = m_process.output();
    while (true) {
        while (std::optional<std::string> line = output.takeLine()) {
            if (startsWithWord(*line, expected))
                return;
            m_options.readLine(*line);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw EngineFailure(m_program.name + " did not answer \"" + expected + "\" within "
                                + std::to_string(timeout.count() / 1000) + " seconds");
        pollfd watched{output.fd(), POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()) + 1);
        if (ready < 0 && errno != EINTR)
            throw EngineFailure("cannot read from " + m_program.name);
        if (ready > 0)
            readOutput();
    }
}

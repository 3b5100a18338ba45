#include "Bridge.h"

#include "EngineFailure.h"
#include "UciEngine.h"
#include "XboardEngine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <unistd.h>
#include <utility>

Bridge::Bridge(BridgeSettings settings)
    : m_settings(std::move(settings)), m_player(STDIN_FILENO)
{
    if (m_settings.engine.protocol == ChessEngine::Protocol::Xboard)
        m_engine = std::make_unique<XboardEngine>();
    else
        m_engine = std::make_unique<UciEngine>();
}

int Bridge::run()
{
    try {
        if (m_settings.engine.path.empty())
            throw EngineFailure(std::string("GNU Chess is not installed (looked for gnuchess on the PATH and at ")
                                + BridgeSettings::kDebianEnginePath + ")");
        // Started before the first line so the first move is not delayed and a
        // missing engine is reported at once.
        m_engine->start(m_settings.engine, m_settings.level, kHandshakeTimeout);
        while (true) {
            if (!handlePendingLines())
                break;
            // The end of input ends the bridge even in the middle of a search.
            if (m_player.atEnd())
                break;
            if (m_searchDeadline && m_pendingLines.hasQuit())
                break;
            waitForInput();
        }
        m_engine->quit();
        return 0;
    } catch (const EngineFailure& failure) {
        say(std::string("Error (engine): ") + failure.what());
        m_engine->quit();
        return 1;
    }
}

bool Bridge::handlePendingLines()
{
    while (!m_searchDeadline && !m_pendingLines.isEmpty()) {
        const std::string line = *m_pendingLines.pop();
        const Dialogue::Reply reply = m_dialogue.handle(line);
        if (!reply.message.empty())
            say(reply.message);
        if (reply.action == Dialogue::Action::Quit)
            return false;
        if (reply.action == Dialogue::Action::Think)
            startSearch();
    }
    return true;
}

void Bridge::startSearch()
{
    m_isDroppingLines = false;
    m_restartsLeft = kRestartsPerSearch;
    sendSearch();
}

void Bridge::sendSearch()
{
    while (true) {
        try {
            if (const std::optional<SearchClock> clock = m_dialogue.searchClock())
                m_engine->startSearch(m_dialogue.game(), *clock, m_settings.searchDepth());
            else
                m_engine->startSearch(m_dialogue.game(), m_settings.searchTime(),
                                     m_settings.searchDepth());
            break;
        } catch (const EngineStopped& stopped) {
            restartForSearch(stopped);
        }
    }
    // A new attempt gets the whole time again.
    const auto now = std::chrono::steady_clock::now();
    m_searchDeadline = now + searchTime() + kSearchMargin;
    // On a clock the engine shares out its own time, and an engine that
    // overruns it loses on time.
    m_stopTime.reset();
    if (!m_dialogue.searchClock())
        m_stopTime = now + m_settings.searchTime() + kStopGrace;
}

void Bridge::restartForSearch(const EngineStopped& stopped)
{
    if (m_restartsLeft == 0)
        throw stopped;
    // Not the player's line: standard error, for whoever keeps a log.
    std::fprintf(stderr, "gnuchess.exe: %s; starting it again for the same search\n", stopped.what());
    --m_restartsLeft;
    m_engine->restart(kHandshakeTimeout);
}

void Bridge::finishSearch(const ChessEngine::SearchResult& result)
{
    m_searchDeadline.reset();
    m_stopTime.reset();
    if (!result.move) {
        // The game is over; stay to be told "quit".
        say("Error (no move): the engine has no move in this position");
        return;
    }
    m_dialogue.addEngineMove(*result.move);
    if (result.evaluation)
        say("Evaluation: " + writeEngineEvaluation(*result.evaluation));
    say("My move is: " + *result.move);
}

void Bridge::finishOverdueSearch()
{
    const std::string overdue = m_settings.engine.name + " did not answer within "
        + std::to_string((searchTime() + kSearchMargin).count() / 1000) + " seconds";
    // Glaurung, once it has found a mate, deepens on past its move time and
    // "stop" on a busy machine, though its line already holds its move.
    // An xboard engine's line may be in standard notation, which is not used.
    const std::optional<EngineEvaluation> line = m_engine->getLineSoFar();
    if (!line || line->pv.empty() || !GameRecord::isCoordinateMove(line->pv.front()))
        throw EngineFailure(overdue);
    std::fprintf(stderr, "gnuchess.exe: %s; playing the first move of its line and starting it again\n",
                 overdue.c_str());
    // Ended, it cannot give its late answer as the answer to the next search.
    m_engine->restart(kHandshakeTimeout);
    finishSearch({GameRecord::normalisedMove(line->pv.front()), line});
}

std::chrono::milliseconds Bridge::searchTime() const
{
    const std::optional<SearchClock> clock = m_dialogue.searchClock();
    if (!clock)
        return m_settings.searchTime();
    return m_dialogue.game().sideToMove() == Side::White ? clock->whiteTime : clock->blackTime;
}

void Bridge::waitForInput()
{
    int timeoutMs = -1;
    if (m_searchDeadline) {
        const auto now = std::chrono::steady_clock::now();
        if (m_stopTime && now >= *m_stopTime) {
            m_stopTime.reset();
            m_engine->stopSearch();
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*m_searchDeadline - now);
        if (left.count() < 0) {
            finishOverdueSearch();
            return;
        }
        auto wait = left;
        if (m_stopTime)
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(*m_stopTime - now));
        timeoutMs = static_cast<int>(wait.count()) + 1;
    }

    // The engine is watched while idle too, so that its death is reported when
    // it happens rather than at the next move.
    pollfd watched[2] = {{m_player.fd(), POLLIN, 0}, {m_engine->outputDescriptor(), POLLIN, 0}};
    const int ready = ::poll(watched, 2, timeoutMs);
    if (ready < 0) {
        if (errno == EINTR)
            return;
        throw EngineFailure("cannot wait for input");
    }
    if (watched[1].revents != 0) {
        try {
            m_engine->readOutput();
        } catch (const EngineStopped& stopped) {
            // Stopping while idle is reported: no search is lost to retry.
            if (!m_searchDeadline)
                throw;
            restartForSearch(stopped);
            sendSearch();
            return;
        }
        // Output outside a search (there should be none) is read and dropped.
        while (std::optional<ChessEngine::SearchResult> result = m_engine->takeSearchResult()) {
            if (m_searchDeadline)
                finishSearch(*result);
        }
    }
    if (watched[0].revents != 0) {
        m_player.fill();
        while (std::optional<std::string> line = m_player.takeLine()) {
            if (!m_pendingLines.push(*line) && !std::exchange(m_isDroppingLines, true))
                say("Error (unknown command): more than " + std::to_string(PlayerQueue::kMaxLines)
                    + " lines came during a search; the others but quit and setboard are dropped");
        }
        while (m_player.takeOverlongLine())
            say("Error (unknown command): a line longer than " + std::to_string(LineReader::kMaxLineBytes) + " bytes");
    }
}

void Bridge::say(const std::string& line)
{
    // Our standard output is a pipe to the player: every line must leave now.
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

/*
 * Drives a chess engine through text lines: a handshake settles its features, then each search
 * sends the game, the limits and "go". Afterwards the caller alternates readOutput(), which only
 * fills the line buffer, with takeSearchResult(), which empties it until a move turns up. The
 * features gathered at the start decide how positions and moves are written, and the side to move,
 * noted when a search starts, is needed to read castling in the answer. The static functions only
 * turn values into protocol text and back, without touching the process.
 */
#include "XboardEngine.h"

#include "EngineFailure.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sstream>
#include <utility>

namespace {

// No word boundary is asked for, since a refusal such as "Illegal move: e2e5" has a colon right
// after the prefix.
bool startsWith(const std::string& line, const std::string& word)
{
    return line.compare(0, word.size(), word) == 0;
}

// A game given by the FEN of the standard start needs no "setboard", which
// not every engine has.
std::string positionToSet(const GameRecord& game)
{
    // Stops before the move counters, so the standard start matches whether or not "0 1" follows.
    const std::string standard = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
    return game.startFen().compare(0, standard.size(), standard) == 0 ? std::string() : game.startFen();
}

// Whole minutes, rounded up: not every engine reads "M:SS" (Phalanx stops
// answering), and "time" tells it what is really left.
std::string wholeMinutes(std::chrono::milliseconds time)
{
    // 60000 ms gives 1, 60001 ms gives 2, and no time left still gives 1.
    return std::to_string(std::max<long long>(1, (time.count() + 59999) / 60000));
}

} // namespace

void XboardEngine::start(const Program& program, EngineLevel level, std::chrono::milliseconds timeout)
{
    m_program = program;
    m_level = level;
    // Features of an earlier process must not linger: an old "done" would end the new handshake at
    // its first line.
    m_features = XboardFeatures();
    m_process.start(program.path, program.arguments, {"LC_ALL=C"});
    send("xboard");
    send("protover 2");
    readFeatures(timeout);
    for (const std::string& line : program.setupLines)
        send(line);
    send("easy");
    send("post");
    m_process.pause();
}

void XboardEngine::restart(std::chrono::milliseconds timeout)
{
    m_process.finish(std::chrono::milliseconds(1000));
    start(m_program, m_level, timeout);
}

void XboardEngine::startSearch(const GameRecord& game, std::chrono::milliseconds moveTime, std::optional<int> depth)
{
    sendSearch(game, {moveTimeLine(moveTime)}, depth);
}

void XboardEngine::startSearch(const GameRecord& game, const SearchClock& clock, std::optional<int> depth)
{
    sendSearch(game, clockLines(clock, game.sideToMove()), depth);
}

void XboardEngine::sendSearch(const GameRecord& game, const std::vector<std::string>& limits, std::optional<int> depth)
{
    // Checked before anything is sent, so a game that cannot be set up leaves the engine as it
    // was.
    if (!positionToSet(game).empty() && !m_features.isOn("setboard"))
        throw EngineFailure(m_program.name + " cannot play from a set position");
    m_evaluation.reset();
    m_mover = game.sideToMove();
    // These come before the limits because they begin with "new", which starts the engine's game
    // afresh.
    for (const std::string& line : gameLines(game, m_features))
        send(line);
    for (const std::string& line : limits)
        send(line);
    if (depth)
        send("sd " + std::to_string(*depth));
    // Has to be last: "force" keeps the engine from moving until "go" sets it thinking for the
    // side to move.
    send("go");
}

void XboardEngine::readOutput()
{
    LineReader& output = m_process.output();
    if (!output.fill())
        throw EngineStopped(m_program.name, m_process.reap(kStoppingGrace));
    if (output.takeOverlongLine())
        throw EngineFailure(m_program.name + " wrote a line longer than " + std::to_string(LineReader::kMaxLineBytes)
                            + " bytes");
}

std::optional<ChessEngine::SearchResult> XboardEngine::takeSearchResult()
{
    while (std::optional<std::string> line = m_process.output().takeLine()) {
        // Looked for first: once a move is refused, the engine's board differs from ours and any
        // move it then gives belongs to another position.
        if (isRefusal(*line))
            throw EngineFailure(m_program.name + " refused the game: " + *line);
        if (std::optional<EngineEvaluation> evaluation = parseThinking(*line))
            m_evaluation = std::move(evaluation);
        if (const std::optional<std::string> move = parseMove(*line, m_mover)) {
            m_process.pause();
            SearchResult result;
            result.move = *move;
            // Hands the evaluation over and leaves none behind, so getLineSoFar() is empty until
            // the next search thinks.
            result.evaluation = std::exchange(m_evaluation, std::nullopt);
            return result;
        }
    }
    // The buffered lines are used up without a move: the search is still running and more output
    // has to be read.
    return std::nullopt;
}

void XboardEngine::stopSearch()
{
    // "Move now".
    m_process.writeLine("?");
}

void XboardEngine::quit()
{
    if (!m_process.isStarted())
        return;
    // Written directly rather than through send(), so an engine that is already gone does not make
    // quitting throw.
    m_process.writeLine("quit");
    m_process.finish(std::chrono::milliseconds(1000));
}

std::vector<std::string> XboardEngine::gameLines(const GameRecord& game, const XboardFeatures& features)
{
    // "force" stops the engine from answering the moves replayed to it. After 1. e4, with
    // "usermove" on, the lines are "new", "force", "usermove e2e4".
    std::vector<std::string> lines{"new", "force"};
    const std::string fen = positionToSet(game);
    if (!fen.empty())
        lines.push_back("setboard " + fen);
    const std::string prefix = features.isOn("usermove") ? "usermove " : "";
    for (const std::string& move : game.moves())
        lines.push_back(prefix + move);
    return lines;
}

std::string XboardEngine::moveTimeLine(std::chrono::milliseconds moveTime)
{
    // Rounds up: 1000 ms gives "st 1", 1001 ms gives "st 2".
    return "st " + std::to_string(std::max<long long>(1, (moveTime.count() + 999) / 1000));
}

std::vector<std::string> XboardEngine::clockLines(const SearchClock& clock, Side engineSide)
{
    // "time" and "otim" count in hundredths of a second and are relative to the engine. For White
    // with 90000 ms and a 2000 ms increment against 60000 ms, the lines are "level 0 2 2", "time
    // 9000" and "otim 6000".
    const bool isWhite = engineSide == Side::White;
    const std::chrono::milliseconds own = isWhite ? clock.whiteTime : clock.blackTime;
    const std::chrono::milliseconds other = isWhite ? clock.blackTime : clock.whiteTime;
    const std::chrono::milliseconds increment = isWhite ? clock.whiteIncrement : clock.blackIncrement;
    // The engine's time left stands for the whole game: "time" is what it shares out.
    return {"level 0 " + wholeMinutes(own) + " " + std::to_string(increment.count() / 1000),
            "time " + std::to_string(own.count() / 10), "otim " + std::to_string(other.count() / 10)};
}

std::optional<std::string> XboardEngine::parseMove(const std::string& line, std::optional<Side> mover)
{
    std::istringstream words(line);
    std::string first, second, third, move;
    words >> first;
    if (first == "move")
        words >> move;
    else if (first == "My" && (words >> second >> third) && second == "move" && third == "is:")
        words >> move;
    // The length tells the side of the board: three characters is kingside, so White's "O-O"
    // becomes "e1g1" and Black's "O-O-O" becomes "e8c8".
    if (mover && (move == "O-O" || move == "O-O-O" || move == "0-0" || move == "0-0-0")) {
        const std::string rank = *mover == Side::White ? "1" : "8";
        return "e" + rank + (move.size() == 3 ? "g" : "c") + rank;
    }
    if (!GameRecord::isCoordinateMove(move))
        return std::nullopt;
    return GameRecord::normalisedMove(move);
}

std::optional<EngineEvaluation> XboardEngine::parseThinking(const std::string& line)
{
    std::istringstream words(line);
    std::string ply;
    long long score = 0, time = 0, nodes = 0;
    // All four fields must read, the last three as numbers; this turns away "move e2e4", whose
    // second word is none.
    if (!(words >> ply >> score >> time >> nodes))
        return std::nullopt;
    // Some engines mark the ply with a dot or an ampersand.
    while (!ply.empty() && (ply.back() == '.' || ply.back() == '&'))
        ply.pop_back();
    // Three digits at most also keeps std::stoi below within range.
    if (ply.empty() || ply.size() > 3 || !std::all_of(ply.begin(), ply.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    constexpr long long mateScore = 100000;
    EngineEvaluation evaluation;
    evaluation.depth = std::stoi(ply);
    // 100003 becomes mate in 3 and -100003 becomes -3; smaller scores stay as centipawns.
    if (score >= mateScore || score <= -mateScore) {
        evaluation.score = EngineEvaluation::Score::Mate;
        evaluation.value = static_cast<int>(score > 0 ? score - mateScore : score + mateScore);
    } else {
        evaluation.value = static_cast<int>(score);
    }
    std::string move;
    // Stops at the first word that is no coordinate move, as skipping it would leave a line with a
    // gap: "e2e4 e7e5 Nf3 g8f6" keeps two moves.
    while (words >> move && GameRecord::isCoordinateMove(move))
        evaluation.pv.push_back(GameRecord::normalisedMove(move));
    return evaluation;
}

bool XboardEngine::isRefusal(const std::string& line)
{
    // "Illegal move" is also how some engines (Phalanx) refuse a command
    // they do not know, such as "sd": only a move refused breaks the game.
    if (!startsWith(line, "Illegal move") && !startsWith(line, "Error (illegal") && !startsWith(line, "Error (ambiguous"))
        return false;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        return false;
    // What follows the colon decides: "Illegal move: e2e5" is a refusal, "Illegal move: sd 5" is
    // not. An engine may echo the whole command, hence the step over "usermove".
    std::istringstream words(line.substr(colon + 1));
    std::string word;
    words >> word;
    if (word == "usermove")
        words >> word;
    return GameRecord::isCoordinateMove(word);
}

void XboardEngine::send(const std::string& line)
{
    if (!m_process.writeLine(line))
        throw EngineStopped(m_program.name, m_process.reap(kStoppingGrace));
}

void XboardEngine::readFeatures(std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    LineReader& output = m_process.output();
    while (true) {
        while (std::optional<std::string> line = output.takeLine()) {
            for (const std::string& name : m_features.readLine(*line))
                // Moves are sent as squares only: an engine asking for SAN is told no.
                send((name == "san" && m_features.isOn("san") ? "rejected " : "accepted ") + name);
            // Tested only after every feature on the line has been answered, including those that
            // share it with "done".
            if (m_features.isDone())
                return;
        }
        // Worked out anew on each pass, since a feature line can change the limit. It counts from
        // the start of the handshake: with a 10-second timeout, an engine that lists features
        // without asking for time is given 2 seconds in all, then played with what it listed. A
        // silent one gets the full 10 and fails.
        const bool isForgetful = m_features.hasAny() && !m_features.asksForTime();
        const auto limit = isForgetful ? std::min(timeout, kFeaturesWithoutDone) : timeout;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(start + limit - Clock::now());
        if (left.count() <= 0) {
            if (isForgetful)
                return;
            throw EngineFailure(m_program.name + " did not answer \"protover 2\" within "
                                + std::to_string(timeout.count() / 1000) + " seconds");
        }
        pollfd watched{output.fd(), POLLIN, 0};
        // The cast above drops fractions of a millisecond; one more makes the wait reach the
        // deadline instead of waking just short of it. An interrupted poll simply goes round again
        // with the time left.
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()) + 1);
        if (ready < 0 && errno != EINTR)
            throw EngineFailure("cannot read from " + m_program.name);
        if (ready > 0)
            readOutput();
    }
}

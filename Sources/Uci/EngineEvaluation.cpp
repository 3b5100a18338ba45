/*
 * Reads the lines a UCI engine writes while it thinks and when it has decided, and writes an
 * evaluation back in the same form. Each parser walks the words of one line from left to right,
 * passes over those it does not know, and returns nullopt when the line holds nothing for it or a
 * number it needs is malformed. The parsers keep no state between lines.
 */
#include "EngineEvaluation.h"

#include <limits>
#include <sstream>
#include <stdexcept>

namespace
{
// The words that begin a field of an "info" line: a principal variation ends at the next one.
bool isInfoKeyword(const std::string& word)
{
    // A keyword missing here would be taken for a move when it follows a variation.
    static const char* const keywords[] = {"depth",  "seldepth", "time",       "nodes",    "pv",
                                           "multipv", "score",   "currmove",   "currmovenumber", "hashfull",
                                           "nps",    "tbhits",   "sbhits",     "cpuload",  "string",
                                           "refutation", "currline", "wdl"};
    for (const char* keyword : keywords) {
        if (word == keyword)
            return true;
    }
    return false;
}

// Takes the next word whether or not it is a number, and leaves the target untouched on failure.
template <typename Number>
bool readNumber(std::istringstream& words, Number& number)
{
    std::string word;
    if (!(words >> word))
        return false;
    try {
        std::size_t used = 0;
        const long long read = std::stoll(word, &used);
        // The whole word must be the number, so "12x" fails although stoll() reads 12 from it. The
        // range check keeps the cast below from changing the value; a number too big even for long
        // long throws and is caught.
        if (used != word.size() || read < std::numeric_limits<Number>::min() || read > std::numeric_limits<Number>::max())
            return false;
        number = static_cast<Number>(read);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
}

bool EngineEvaluation::operator==(const EngineEvaluation& other) const
{
    return depth == other.depth && score == other.score && value == other.value && bound == other.bound
        && multipv == other.multipv && pv == other.pv;
}

// From "info depth 20 seldepth 30 score cp 35 pv e2e4 e7e5" come depth 20, 35 centipawns and two
// moves; "seldepth" and "30" match no branch and are passed over one by one.
std::optional<EngineEvaluation> parseEngineEvaluation(const std::string& line)
{
    std::istringstream words(line);
    EngineEvaluation evaluation;
    bool hasScore = false;
    std::string word;
    // Set when word already holds a keyword that still has to be handled, so that the loop does
    // not read past it.
    bool isPending = false;
    while (isPending || words >> word) {
        isPending = false;
        if (word == "info")
            continue;
        // The rest of the line is free text, which may hold any word.
        if (word == "string")
            break;
        if (word == "depth" || word == "multipv") {
            if (!readNumber(words, word == "depth" ? evaluation.depth : evaluation.multipv))
                return std::nullopt;
        } else if (word == "score") {
            std::string kind;
            // If the line ends here, kind stays empty and is refused like an unknown kind.
            words >> kind;
            if (kind != "cp" && kind != "mate")
                return std::nullopt;
            evaluation.score = kind == "cp" ? EngineEvaluation::Score::Centipawns : EngineEvaluation::Score::Mate;
            if (!readNumber(words, evaluation.value))
                return std::nullopt;
            hasScore = true;
        } else if (word == "lowerbound" || word == "upperbound") {
            evaluation.bound = word == "lowerbound" ? EngineEvaluation::Bound::Lower : EngineEvaluation::Bound::Upper;
        } else if (word == "pv") {
            evaluation.pv.clear();
            while (words >> word && !isInfoKeyword(word))
                evaluation.pv.push_back(word);
            // The loop above stops either at the next keyword, which it has already taken from the
            // stream, or at the end of the line. Only in the first case is there a word left to
            // handle.
            isPending = static_cast<bool>(words);
        }
    }
    // Lines without a score, such as those that only name the current move, are no evaluation.
    if (!hasScore)
        return std::nullopt;
    return evaluation;
}

bool EngineProgress::operator==(const EngineProgress& other) const
{
    return nodes == other.nodes && nodesPerSecond == other.nodesPerSecond && milliseconds == other.milliseconds;
}

std::optional<EngineProgress> parseEngineProgress(const std::string& line)
{
    std::istringstream words(line);
    EngineProgress progress;
    std::string word;
    while (words >> word && word != "string") {
        // Points at the field the word names, or at nothing for other words, whose values are then
        // passed over as unknown words.
        long long* pField = word == "nodes" ? &progress.nodes
                          : word == "nps"   ? &progress.nodesPerSecond
                          : word == "time"  ? &progress.milliseconds
                                            : nullptr;
        if (pField && !readNumber(words, *pField))
            return std::nullopt;
    }
    // No field differs from its default, so the line told nothing of the progress.
    if (progress == EngineProgress())
        return std::nullopt;
    return progress;
}

// Three outcomes: nullopt for a line that is not "bestmove", an empty string when the engine has
// no move to give, and otherwise the move. A "ponder" move after it is ignored.
std::optional<std::string> parseBestMove(const std::string& line)
{
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word != "bestmove")
        return std::nullopt;
    if (!(words >> word) || word == "(none)" || word == "0000")
        return std::string();
    return word;
}

// Leaves out multipv 1 and an exact bound. Depth 12 with a lower bound of 35 centipawns and the
// move e2e4 gives "depth 12 score cp 35 lowerbound pv e2e4".
std::string writeEngineEvaluation(const EngineEvaluation& evaluation)
{
    std::string text = "depth " + std::to_string(evaluation.depth);
    if (evaluation.multipv != 1)
        text += " multipv " + std::to_string(evaluation.multipv);
    text += evaluation.score == EngineEvaluation::Score::Centipawns ? " score cp " : " score mate ";
    text += std::to_string(evaluation.value);
    if (evaluation.bound != EngineEvaluation::Bound::Exact)
        text += evaluation.bound == EngineEvaluation::Bound::Lower ? " lowerbound" : " upperbound";
    // The moves come last: parseEngineEvaluation() would read a bound placed after them as one
    // more move, since isInfoKeyword() does not list it.
    if (!evaluation.pv.empty()) {
        text += " pv";
        for (const std::string& move : evaluation.pv)
            text += ' ' + move;
    }
    return text;
}

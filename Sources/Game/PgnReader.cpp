#include "PgnReader.h"

#include "HistorySaver.h"
#include "LegalMove.h"
#include "San.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <sstream>
#include <system_error>
#include <utility>

namespace
{
bool isResult(std::string_view word)
{
    return word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*";
}

// What each byte is to the scanner, looked up once: every byte of a file
// of a hundred megabytes is asked about.
enum CharacterClass : unsigned char
{
    Symbol = 1,
    TagName = 2,
    Blank = 4,
    LineEnd = 8,
    Digit = 16,
    // What an index passes over in a game's moves once the moves of its
    // label are read: the words but those that may be a result (a result
    // has a '-'), the blanks and the dots of the move numbers.
    QuietMove = 32,
    // And in a variation: all but brackets, comments and line ends.
    QuietVariation = 64,
    // Where the value of a tag ends or has an escape.
    TagValueStop = 128,
};

const std::array<unsigned char, 256> characterClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool isAsciiAlnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // The characters of moves, move numbers and results, with the marks
        // a player adds to a move (Nf3!?).
        if (isAsciiAlnum || std::string_view("_+#=:-/!?").find(static_cast<char>(c)) != std::string_view::npos)
            classes[c] |= Symbol;
        if (isAsciiAlnum || c == '_')
            classes[c] |= TagName;
        // Blanks within a line. The DOS end-of-file byte some old files end
        // with is one too.
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a')
            classes[c] |= Blank;
        if (c == '\n' || c == '\r')
            classes[c] |= LineEnd;
        if (c >= '0' && c <= '9')
            classes[c] |= Digit;
        if (((classes[c] & (Symbol | Blank)) != 0 && c != '-') || c == '.')
            classes[c] |= QuietMove;
        if (std::string_view("(){};[%\n\r").find(static_cast<char>(c)) == std::string_view::npos)
            classes[c] |= QuietVariation;
        if (c == '"' || c == '\\' || c == '\n' || c == '\r')
            classes[c] |= TagValueStop;
    }
    return classes;
}();

bool isOf(char c, CharacterClass kind)
{
    return (characterClasses[static_cast<unsigned char>(c)] & kind) != 0;
}

bool isSymbolCharacter(char c)
{
    return isOf(c, Symbol);
}

bool isTagNameCharacter(char c)
{
    return isOf(c, TagName);
}

bool isBlank(char c)
{
    return isOf(c, Blank);
}

bool isLineEnd(char c)
{
    return isOf(c, LineEnd);
}

// A draw as some programs write it, with the one character for a half.
const std::string halvesDraw = "\xC2\xBD-\xC2\xBD";

bool isNamedPlayer(const std::string& name)
{
    return !name.empty() && name != "?";
}

// The tags kept in the index, in the order of Entry::m_shown; the label follows.
constexpr std::string_view indexedTags[] = {"White", "Black", "Result", "Date", "Event", "ECO", "Opening", "Variation"};
constexpr std::size_t labelField = std::size(indexedTags);

// Asked of every tag of a file: the names are compared by their length first.
bool isIndexedTag(std::string_view name)
{
    return name == "FEN" || std::find(std::begin(indexedTags), std::end(indexedTags), name) != std::end(indexedTags);
}

// What an analysis wrote after a move played on `board` by `color`; a
// better move that is no legal move there is left out.
MoveAnnotation readAnnotation(int nag, const std::string& evalComment, const std::string& variationMove,
                              const ChessBoard& board, int color)
{
    MoveAnnotation annotation;
    annotation.m_score = readEval(evalComment);
    annotation.m_judgement = judgementOfNag(nag);
    Move<Board2D::Coords> better;
    std::string reason;
    if (!variationMove.empty() && readSan(variationMove, board, color, better, reason))
        annotation.m_betterMove = better;
    return annotation;
}

std::string turnOf(int color, int number)
{
    return std::string(color == White ? "White's" : "Black's") + " move " + std::to_string(number);
}
}

// Damage found in a game's text is kept with the game and the reading goes
// on: a later error in the same game is passed over, and the game ends
// where a sound one would, at its result or at the next game's tags. The
// text is read a block at a time; what lies before the word being read is
// forgotten.
class PgnReader::Scanner
{
public:
    // A game found, which the callee may take; false stops the scan.
    using Found = std::function<bool(GameText&)>;
    // What an index needs of each game: the tags that tell games apart and
    // the moves of its label.
    static constexpr std::size_t indexedMoves = 7;

    Scanner(std::istream& input, const std::string& name, Progress progress, bool isIndexing)
        : m_pInput(&input), m_name(name), m_progress(std::move(progress)), m_isIndexing(isIndexing)
    {
    }

    // A text read whole already, such as a game's text read again.
    Scanner(std::string text, const std::string& name, bool isIndexing)
        : m_pInput(nullptr), m_name(name), m_isIndexing(isIndexing), m_buffer(std::move(text)), m_isEnd(true)
    {
    }

    // For a game's text read again: where it lies in the file.
    void startAt(const Place& place)
    {
        m_base = place.m_offset;
        m_line = place.m_line;
        m_isLineStart = place.m_isLineStart;
    }

    // False when the progress stopped it.
    bool scan(const Found& found)
    {
        m_found = &found;
        // The byte order mark some editors put first is no part of the text.
        if (m_base == 0 && has(2) && m_buffer.compare(0, 3, "\xEF\xBB\xBF") == 0)
            m_at = 3;
        while (!m_isStopped && !m_isDone && has(m_at)) {
            forgetReadText();
            scanNext();
        }
        if (m_isStopped)
            return false;
        if (m_isDone)
            return true;
        if (m_depth > 0)
            damage(m_variationLine, "a variation in parentheses is not closed");
        finishGame();
        return true;
    }

private:
    // Whether there is a character at that place of the buffer, reading
    // more of the input when needed.
    bool has(std::size_t at) { return at < m_buffer.size() || fill(at); }

    bool fill(std::size_t at)
    {
        while (at >= m_buffer.size() && !m_isEnd) {
            const std::size_t size = m_buffer.size();
            m_buffer.resize(size + blockSize);
            m_pInput->read(&m_buffer[size], static_cast<std::streamsize>(blockSize));
            const std::size_t count = static_cast<std::size_t>(m_pInput->gcount());
            m_buffer.resize(size + count);
            m_isEnd = count < blockSize;
            if (m_progress && !m_progress(m_base + m_buffer.size())) {
                m_isEnd = true;
                m_isStopped = true;
            }
        }
        return at < m_buffer.size();
    }

    // Between two words: the buffer keeps what is not read yet. Only once
    // most of it is read, so that each byte is moved once at most.
    void forgetReadText()
    {
        if (m_at < blockSize || m_at < m_buffer.size() / 2)
            return;
        m_buffer.erase(0, m_at);
        m_base += m_at;
        m_at = 0;
    }

    void scanNext()
    {
        if (isQuiet() && skipQuietText())
            return;
        const char c = m_buffer[m_at];
        m_token = Place{m_base + m_at, 0, m_line, m_isLineStart};
        if (!m_isStarted)
            m_game.m_place = m_token;
        if (isLineEnd(c)) {
            endLine();
            return;
        }
        if (isBlank(c)) {
            skipBlanks();
            return;
        }
        const bool isLineStart = m_isLineStart;
        m_isLineStart = false;
        if (c == '%' && isLineStart) {
            skipLine();
        } else if (c == ';') {
            const std::size_t start = m_at + 1;
            skipLine();
            if (!m_isIndexing)
                keepComment(m_buffer.substr(start, m_at - start));
        } else if (c == '{') {
            readComment();
        } else if (c == '(') {
            if (m_depth++ == 0) {
                m_variationLine = m_line;
                // The first variation after a move is the move an analysis found better.
                m_isVariationMoveWanted = !m_isIndexing && !m_game.m_moves.empty()
                                       && m_game.m_moves.back().m_variationMove.empty();
            }
            ++m_at;
        } else if (c == ')') {
            if (m_depth == 0)
                damage(m_line, "a ')' closes no variation");
            else
                --m_depth;
            m_isVariationMoveWanted = false;
            ++m_at;
        } else if (c == '[' && m_depth > 0 && isLineStart) {
            // A tag line inside a variation: the variation was left open and
            // the next game begins.
            damage(m_variationLine, "a variation in parentheses is not closed");
            m_depth = 0;
            if (finishGame())
                readTag();
        } else if (m_depth == 1 && m_isVariationMoveWanted && isSymbolCharacter(c)) {
            readVariationWord();
        } else if (m_depth > 0) {
            // Moves of a variation are other games' moves: passed over.
            ++m_at;
        } else if (c == '[') {
            // Tags after moves begin the next game, whose predecessor lacked its result.
            if (m_moveCount == 0 || finishGame())
                readTag();
        } else if (c == '$') {
            const std::size_t start = ++m_at;
            while (has(m_at) && isOf(m_buffer[m_at], Digit))
                ++m_at;
            // Glyphs have three digits at most.
            if (!m_isIndexing && !m_game.m_moves.empty() && m_at > start && m_at - start <= 3)
                m_game.m_moves.back().m_nag = std::stoi(m_buffer.substr(start, m_at - start));
        } else if (c == '.') {
            ++m_at;
        } else if (c == halvesDraw[0] && has(m_at + halvesDraw.size() - 1)
                   && m_buffer.compare(m_at, halvesDraw.size(), halvesDraw) == 0) {
            m_at += halvesDraw.size();
            endGame("1/2-1/2");
        } else if (isSymbolCharacter(c) || c == '*') {
            readWord();
        } else {
            damage(m_line, "unexpected character " + HistorySaver::quote(std::string(1, c)));
            ++m_at;
        }
    }

    // Whether the text to come can change the index only by its brackets,
    // comments, line ends, results and damage: in a variation, or once the
    // moves of the label are read.
    bool isQuiet() const
    {
        return m_isIndexing && (m_depth > 0 || m_game.m_moves.size() >= indexedMoves);
    }

    // Jumps over the quiet text that is already read, a block at a time
    // rather than a character at a time; stops before a word that may be a
    // result, and before a word the end of the block may cut. False when
    // there is none.
    bool skipQuietText()
    {
        const CharacterClass quiet = m_depth > 0 ? QuietVariation : QuietMove;
        const char* const begin = m_buffer.data() + m_at;
        const char* const end = m_buffer.data() + m_buffer.size();
        const char* stop = begin;
        while (stop != end && isOf(*stop, quiet))
            ++stop;
        if (m_depth == 0 && (stop == end || isSymbolCharacter(*stop)))
            while (stop != begin && isSymbolCharacter(stop[-1]))
                --stop;
        if (stop == begin)
            return false;
        if (m_isLineStart)
            m_isLineStart = std::all_of(begin, stop, isBlank);
        m_at += static_cast<std::size_t>(stop - begin);
        return true;
    }

    // The first place from `at` of a character of that kind, or the end of
    // the input.
    std::size_t find(std::size_t at, CharacterClass kind)
    {
        while (has(at)) {
            const char* const buffered = m_buffer.data();
            const char* found = buffered + at;
            const char* const end = buffered + m_buffer.size();
            while (found != end && !isOf(*found, kind))
                ++found;
            at = static_cast<std::size_t>(found - buffered);
            if (found != end)
                break;
        }
        return at;
    }

    std::size_t findCharacter(std::size_t at, char wanted)
    {
        while (has(at)) {
            const void* found = std::memchr(m_buffer.data() + at, wanted, m_buffer.size() - at);
            if (found)
                return static_cast<std::size_t>(static_cast<const char*>(found) - m_buffer.data());
            at = m_buffer.size();
        }
        return at;
    }

    void readWord()
    {
        const std::size_t start = m_at;
        if (m_buffer[m_at] == '*')
            ++m_at;
        else
            while (has(m_at) && isSymbolCharacter(m_buffer[m_at]))
                ++m_at;
        const std::string_view word(m_buffer.data() + start, m_at - start);
        // Move numbers, and marks standing apart from their move.
        if (std::all_of(word.begin(), word.end(), [](char c) { return isOf(c, Digit); })
            || word.find_first_not_of("!?") == std::string_view::npos)
            return;
        if (isResult(word)) {
            endGame(word);
            return;
        }
        if (!m_isIndexing || m_game.m_moves.size() < indexedMoves)
            m_game.m_moves.push_back(Word{std::string(word), m_line, 0, {}, {}});
        ++m_moveCount;
        m_isStarted = true;
    }

    // A move number or the move itself.
    void readVariationWord()
    {
        const std::size_t start = m_at;
        while (has(m_at) && isSymbolCharacter(m_buffer[m_at]))
            ++m_at;
        const std::string_view word(m_buffer.data() + start, m_at - start);
        if (std::all_of(word.begin(), word.end(), [](char c) { return isOf(c, Digit); }))
            return;
        m_game.m_moves.back().m_variationMove = std::string(word);
        m_isVariationMoveWanted = false;
    }

    // A comment of the game's own moves goes with the last move read: one
    // that holds a score is an analysis's, the others the players', their
    // blanks and line ends made single blanks. One in a variation, or
    // outside any game, is passed over; the index passes over them all.
    void keepComment(const std::string& text)
    {
        if (m_depth > 0 || !m_isStarted)
            return;
        if (text.find("[%eval") != std::string::npos) {
            if (m_game.m_moves.empty())
                m_game.m_startEvalComment = text;
            else
                m_game.m_moves.back().m_evalComment = text;
            return;
        }
        std::string comment;
        for (char c : text) {
            const bool isSpace = isBlank(c) || isLineEnd(c);
            if (!isSpace)
                comment += c;
            else if (!comment.empty() && comment.back() != ' ')
                comment += ' ';
        }
        if (!comment.empty() && comment.back() == ' ')
            comment.pop_back();
        if (comment.empty())
            return;
        std::string& kept = m_game.m_comments[m_game.m_moves.size()];
        kept += (kept.empty() ? "" : " ") + comment;
    }

    // A result alone is no game.
    void endGame(std::string_view result)
    {
        m_game.m_result.assign(result.data(), result.size());
        finishGame();
    }

    void readTag()
    {
        const unsigned line = m_line;
        m_isStarted = true;
        ++m_at;
        skipBlanks();
        const std::size_t nameStart = m_at;
        while (has(m_at) && isTagNameCharacter(m_buffer[m_at]))
            ++m_at;
        const std::string name = m_buffer.substr(nameStart, m_at - nameStart);
        if (name.empty())
            return damageLine(line, "a tag without a name");
        skipBlanks();
        if (!has(m_at) || m_buffer[m_at] != '"')
            return damageLine(line, "the tag " + name + " has no value in double quotes");
        ++m_at;
        std::string value;
        while (true) {
            const std::size_t stop = find(m_at, TagValueStop);
            value.append(m_buffer, m_at, stop - m_at);
            m_at = stop;
            if (!has(m_at) || m_buffer[m_at] != '\\')
                break;
            // An escaped character, or a backslash ending the line.
            if (has(m_at + 1) && !isLineEnd(m_buffer[m_at + 1]))
                ++m_at;
            value += m_buffer[m_at++];
        }
        if (!has(m_at) || m_buffer[m_at] != '"')
            return damageLine(line, "the value of the tag " + name + " is not closed");
        ++m_at;
        const std::size_t afterQuote = m_at;
        skipBlanks();
        if (has(m_at) && m_buffer[m_at] != ']' && !readUnescapedQuotes(afterQuote, value))
            return damageLine(line, "the tag " + name + " is not closed with ]");
        if (!has(m_at))
            return damageLine(line, "the tag " + name + " is not closed with ]");
        ++m_at;
        // Bounded, so that a file of tags alone is read in linear time.
        if (m_game.m_tagCount >= maxTagsPerGame)
            return damage(line, "the game has more than " + std::to_string(maxTagsPerGame) + " tags");
        ++m_game.m_tagCount;
        if (m_isIndexing && !isIndexedTag(name))
            return;
        m_game.m_tags.set(name, value);
        if (name == "FEN")
            m_game.m_fenLine = line;
    }

    // Some programs leave the quotes within a value unescaped
    // ([White ""Mephisto""]): when the line ends with a quote and "]", the
    // value runs to that quote, as other readers take it. `from` follows
    // the quote that seemed to close the value; m_at is then on the "]".
    bool readUnescapedQuotes(std::size_t from, std::string& value)
    {
        std::size_t end = m_at;
        while (has(end) && !isLineEnd(m_buffer[end]))
            ++end;
        std::size_t close = end;
        while (close > m_at && isBlank(m_buffer[close - 1]))
            --close;
        if (close - m_at < 2 || m_buffer[close - 1] != ']')
            return false;
        std::size_t quote = close - 1;
        while (quote > m_at && isBlank(m_buffer[quote - 1]))
            --quote;
        if (quote == m_at || m_buffer[quote - 1] != '"')
            return false;
        // The quote that seemed to close the value is one of its characters.
        value += '"';
        value.append(m_buffer, from, quote - 1 - from);
        m_at = close - 1;
        return true;
    }

    void readComment()
    {
        const unsigned line = m_line;
        // Once a comment is found open to the end, so is every later one:
        // looked for once, so that a file of open braces is read in linear time.
        const std::size_t end = m_hasNoCommentEnd ? m_at : findCharacter(m_at, '}');
        if (m_hasNoCommentEnd || !has(end)) {
            m_hasNoCommentEnd = true;
            return damageLine(line, "a comment in braces is not closed");
        }
        const std::size_t start = m_at + 1;
        while (true) {
            const char* const buffered = m_buffer.data();
            m_at = static_cast<std::size_t>(std::find_if(buffered + m_at, buffered + end, isLineEnd) - buffered);
            if (m_at == end)
                break;
            endLine();
        }
        ++m_at;
        if (!m_isIndexing)
            keepComment(m_buffer.substr(start, end - start));
    }

    void endLine()
    {
        if (m_buffer[m_at] == '\r' && has(m_at + 1) && m_buffer[m_at + 1] == '\n')
            ++m_at;
        ++m_at;
        ++m_line;
        m_isLineStart = true;
    }

    void skipLine() { m_at = find(m_at, LineEnd); }

    void skipBlanks()
    {
        while (has(m_at) && isBlank(m_buffer[m_at]))
            ++m_at;
    }

    // Hands the game found on, if any; false when the scan is to stop.
    bool finishGame()
    {
        // Before it starts, a game holds at most a result.
        if (!m_isStarted) {
            m_game.m_result.clear();
            return true;
        }
        m_game.m_place.m_end = m_base + m_at;
        m_isDone = !(*m_found)(m_game);
        m_game = GameText();
        // Tags that end a game begin the next one.
        m_game.m_place = m_token;
        m_isStarted = false;
        m_moveCount = 0;
        return !m_isDone;
    }

    // The first damage of a game is its reason.
    void damage(unsigned line, const std::string& reason)
    {
        m_isStarted = true;
        if (m_game.m_problem.empty())
            m_game.m_problem = HistorySaver::describeLine(m_name, line, reason);
    }

    // The rest of the line cannot be read either.
    void damageLine(unsigned line, const std::string& reason)
    {
        damage(line, reason);
        skipLine();
    }

    // None for a text read whole.
    std::istream* const m_pInput;
    const std::string& m_name;
    const Progress m_progress;
    const bool m_isIndexing;
    const Found* m_found = nullptr;
    // The text not yet forgotten, from m_base in the input.
    std::string m_buffer;
    std::uint64_t m_base = 0;
    bool m_isEnd = false;
    bool m_isStopped = false;
    bool m_isDone = false;
    std::size_t m_at = 0;
    unsigned m_line = 1;
    // Whether only blanks come before m_at on its line.
    bool m_isLineStart = true;
    // Parentheses open around the text read, and the line of the outermost.
    int m_depth = 0;
    unsigned m_variationLine = 0;
    bool m_hasNoCommentEnd = false;
    // The first move of the variation being read is still to come.
    bool m_isVariationMoveWanted = false;
    // Where the word being read begins.
    Place m_token;
    GameText m_game;
    // The moves of the game, kept or not.
    std::size_t m_moveCount = 0;
    // Whether the game being read has a tag, a move or damage yet.
    bool m_isStarted = false;
};

bool PgnReader::readFile(const std::string& path, std::string& error, const Progress& progress)
{
    m_name = path;
    m_text.clear();
    m_isInMemory = false;
    m_games.clear();
    m_damagedCount = 0;
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(path, code);
    if (code) {
        error = path + ": cannot be opened (" + code.message() + ")";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = path + ": is not a PGN file";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = path + ": cannot be read (" + code.message() + ")";
        return false;
    }
    if (size > maxFileSize) {
        error = path + ": is larger than " + std::to_string(maxFileSize) + " bytes, which no PGN file read here is";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return false;
    }
    return index(file, error, progress);
}

bool PgnReader::readText(const std::string& text, const std::string& name, std::string& error)
{
    m_name = name;
    m_text = text;
    m_isInMemory = true;
    std::istringstream input(m_text);
    return index(input, error, {});
}

bool PgnReader::index(std::istream& input, std::string& error, const Progress& progress)
{
    m_games.clear();
    m_damagedCount = 0;
    std::vector<Entry> games;
    std::size_t damaged = 0;
    Scanner scanner(input, m_name, progress, true);
    const bool isWhole = scanner.scan([&games, &damaged](GameText& text) {
        games.push_back(entryOf(text));
        if (!text.m_problem.empty())
            ++damaged;
        return true;
    });
    if (!isWhole) {
        error.clear();
        return false;
    }
    if (games.empty()) {
        error = m_name + ": holds no game";
        return false;
    }
    if (damaged == games.size()) {
        error = games.front().m_problem;
        return false;
    }
    m_games = std::move(games);
    m_damagedCount = damaged;
    return true;
}

PgnReader::Entry PgnReader::entryOf(const GameText& text)
{
    Entry entry;
    entry.m_place = text.m_place;
    entry.m_problem = text.m_problem;
    for (const std::string_view name : indexedTags) {
        entry.m_shown += text.m_tags.get(std::string(name));
        entry.m_shown += '\n';
    }
    entry.m_shown += labelOf(text);
    entry.m_shown += '\n';
    entry.m_shown.shrink_to_fit();
    return entry;
}

std::string PgnReader::labelOf(const GameText& text)
{
    if (isNamedPlayer(text.m_tags.get("White")) || isNamedPlayer(text.m_tags.get("Black")))
        return "";
    std::string label;
    for (const char* name : {"Event", "ECO", "Opening", "Variation"}) {
        const std::string value = text.m_tags.get(name);
        if (isNamedPlayer(value))
            label += (label.empty() ? "" : ", ") + value;
    }
    if (!label.empty())
        return label;
    // Numbered only from the standard start, whose first move is White's.
    const bool isNumbered = !text.m_tags.has("FEN");
    constexpr std::size_t shownMoves = 6;
    for (std::size_t i = 0; i < text.m_moves.size() && i < shownMoves; ++i) {
        if (!label.empty())
            label += ' ';
        if (isNumbered && i % 2 == 0)
            label += std::to_string(i / 2 + 1) + ". ";
        label += text.m_moves[i].m_text;
    }
    if (text.m_moves.size() > shownMoves)
        label += " ...";
    return label;
}

std::string PgnReader::getShown(std::size_t index, std::size_t field) const
{
    assert(index < m_games.size());
    const std::string& shown = m_games[index].m_shown;
    std::size_t start = 0;
    for (std::size_t i = 0; i < field; ++i)
        start = shown.find('\n', start) + 1;
    return shown.substr(start, shown.find('\n', start) - start);
}

PgnTags PgnReader::getTags(std::size_t index) const
{
    PgnTags tags;
    for (std::size_t field = 0; field < std::size(indexedTags); ++field) {
        const std::string value = getShown(index, field);
        if (!value.empty())
            tags.set(std::string(indexedTags[field]), value);
    }
    return tags;
}

const std::string& PgnReader::getProblem(std::size_t index) const
{
    assert(index < m_games.size());
    return m_games[index].m_problem;
}

std::string PgnReader::getLabel(std::size_t index) const
{
    return getShown(index, labelField);
}

bool PgnReader::readPart(const Place& place, std::string& text, std::string& error) const
{
    const std::size_t length = static_cast<std::size_t>(place.m_end - place.m_offset);
    if (m_isInMemory) {
        text = m_text.substr(static_cast<std::size_t>(place.m_offset), length);
        return true;
    }
    std::ifstream file(m_name, std::ios::binary);
    text.assign(length, '\0');
    if (file.seekg(static_cast<std::streamoff>(place.m_offset)) && file.read(&text[0], static_cast<std::streamsize>(length)))
        return true;
    error = HistorySaver::describeLine(m_name, place.m_line, "the game cannot be read again: the file changed");
    return false;
}

bool PgnReader::readGame(std::size_t index, PgnGame& game, std::string& error) const
{
    assert(index < m_games.size());
    const Entry& entry = m_games[index];
    if (!entry.m_problem.empty()) {
        error = entry.m_problem;
        return false;
    }
    std::string part;
    if (!readPart(entry.m_place, part, error))
        return false;
    Scanner scanner(std::move(part), m_name, false);
    scanner.startAt(entry.m_place);
    GameText text;
    bool isFound = false;
    scanner.scan([&text, &isFound](GameText& found) {
        text = std::move(found);
        isFound = true;
        return false;
    });
    if (!isFound || !text.m_problem.empty()) {
        error = HistorySaver::describeLine(m_name, entry.m_place.m_line,
                                           "the game cannot be read again: the file changed");
        return false;
    }
    PgnGame read;
    read.m_tags = text.m_tags;
    read.m_comments = text.m_comments;
    std::string reason;
    std::vector<std::string> dropped;
    if (text.m_tags.has("FEN") && !readFen(text.m_tags.get("FEN"), read.m_start, reason, &dropped)) {
        error = HistorySaver::describeLine(m_name, text.m_fenLine, "the FEN tag is not a position: " + reason);
        return false;
    }
    for (const std::string& note : dropped)
        read.m_notes.push_back(HistorySaver::describeLine(m_name, text.m_fenLine, note));
    ChessBoard board = read.m_start.m_board;
    int color = read.m_start.m_sideToMove;
    int number = read.m_start.m_fullMoveNumber;
    read.m_annotations.m_startScore = readEval(text.m_startEvalComment);
    std::optional<WhiteScore> scoreBefore = read.m_annotations.m_startScore;
    bool isAnnotated = scoreBefore.has_value();
    for (const Word& word : text.m_moves) {
        Move<Board2D::Coords> move;
        if (!readSan(word.m_text, board, color, move, reason)) {
            error = HistorySaver::describeLine(
                m_name, word.m_line, turnOf(color, number) + " " + HistorySaver::quote(word.m_text) + " " + reason);
            return false;
        }
        MoveAnnotation annotation =
            readAnnotation(word.m_nag, word.m_evalComment, word.m_variationMove, board, color);
        // Scores before and after the move judge it as an analysis here does, whatever its glyph.
        if (scoreBefore && annotation.m_score)
            annotation.m_judgement = judgeMove(*scoreBefore, *annotation.m_score, color);
        // Only a move judged worse has a better one; other variations are other lines of play.
        if (annotation.m_judgement == MoveJudgement::Good)
            annotation.m_betterMove.reset();
        scoreBefore = annotation.m_score;
        isAnnotated = isAnnotated || annotation.m_score || annotation.m_betterMove
                   || annotation.m_judgement != MoveJudgement::Good;
        read.m_annotations.m_moves.push_back(annotation);
        playLegalMove(board, move);
        read.m_moves.push_back(move);
        if (color == Black)
            ++number;
        color = 1 - color;
    }
    if (!isAnnotated)
        read.m_annotations = GameAnnotations();
    const std::string tagResult = text.m_tags.get("Result");
    read.m_result = !text.m_result.empty() ? text.m_result : isResult(tagResult) ? tagResult : "*";
    game = std::move(read);
    return true;
}

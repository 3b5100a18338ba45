#include "PgnReader.h"

#include "HistorySaver.h"
#include "LegalMove.h"
#include "San.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace
{
bool isResult(const std::string& word)
{
    return word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*";
}

// The characters of moves, move numbers and results, with the marks a
// player adds to a move (Nf3!?).
bool isSymbolCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || std::string("_+#=:-/!?").find(c) != std::string::npos;
}

bool isTagNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Blanks within a line. The DOS end-of-file byte some old files end with
// is one too.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// A draw as some programs write it, with the one character for a half.
const std::string halvesDraw = "\xC2\xBD-\xC2\xBD";

bool isNamedPlayer(const std::string& name)
{
    return !name.empty() && name != "?";
}

std::string turnOf(int color, int number)
{
    return std::string(color == White ? "White's" : "Black's") + " move " + std::to_string(number);
}
}

// Damage found in a game's text is kept with the game and the reading goes
// on: a later error in the same game is passed over, and the game ends
// where a sound one would, at its result or at the next game's tags.
class PgnReader::Scanner
{
public:
    Scanner(const std::string& text, const std::string& name) : m_text(text), m_name(name) {}

    void scan(std::vector<GameText>& games)
    {
        // The byte order mark some editors put first is no part of the text.
        if (m_text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            m_at = 3;
        while (m_at < m_text.size())
            scanNext(games);
        if (m_depth > 0)
            damage(m_variationLine, "a variation in parentheses is not closed");
        finishGame(games);
    }

private:
    void scanNext(std::vector<GameText>& games)
    {
        const char c = m_text[m_at];
        if (isLineEnd(c)) {
            endLine();
            return;
        }
        if (isBlank(c)) {
            ++m_at;
            return;
        }
        const bool isLineStart = m_isLineStart;
        m_isLineStart = false;
        if (c == '%' && isLineStart) {
            skipLine();
        } else if (c == ';') {
            const std::size_t start = m_at + 1;
            skipLine();
            keepComment(m_text.substr(start, m_at - start));
        } else if (c == '{') {
            readComment();
        } else if (c == '(') {
            if (m_depth++ == 0)
                m_variationLine = m_line;
            ++m_at;
        } else if (c == ')') {
            if (m_depth == 0)
                damage(m_line, "a ')' closes no variation");
            else
                --m_depth;
            ++m_at;
        } else if (c == '[' && m_depth > 0 && isLineStart) {
            // A tag line inside a variation: the variation was left open and
            // the next game begins.
            damage(m_variationLine, "a variation in parentheses is not closed");
            m_depth = 0;
            finishGame(games);
            readTag();
        } else if (m_depth > 0) {
            // Moves of a variation are other games' moves: passed over.
            ++m_at;
        } else if (c == '[') {
            // Tags after moves begin the next game, whose predecessor lacked its result.
            if (!m_game.m_moves.empty())
                finishGame(games);
            readTag();
        } else if (c == '$') {
            ++m_at;
            while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
                ++m_at;
        } else if (c == '.') {
            ++m_at;
        } else if (m_text.compare(m_at, halvesDraw.size(), halvesDraw) == 0) {
            m_at += halvesDraw.size();
            endGame("1/2-1/2", games);
        } else if (isSymbolCharacter(c) || c == '*') {
            readWord(games);
        } else {
            damage(m_line, "unexpected character " + HistorySaver::quote(std::string(1, c)));
            ++m_at;
        }
    }

    void readWord(std::vector<GameText>& games)
    {
        const std::size_t start = m_at;
        if (m_text[m_at] == '*')
            ++m_at;
        else
            while (m_at < m_text.size() && isSymbolCharacter(m_text[m_at]))
                ++m_at;
        const std::string word = m_text.substr(start, m_at - start);
        // Move numbers, and marks standing apart from their move.
        if (word.find_first_not_of("0123456789") == std::string::npos || word.find_first_not_of("!?") == std::string::npos)
            return;
        if (isResult(word)) {
            endGame(word, games);
            return;
        }
        m_game.m_moves.push_back(Word{word, m_line});
        m_isStarted = true;
    }

    void endGame(const std::string& result, std::vector<GameText>& games)
    {
        m_isStarted = true;
        m_game.m_result = result;
        finishGame(games);
    }

    void readTag()
    {
        const unsigned line = m_line;
        m_isStarted = true;
        ++m_at;
        skipBlanks();
        const std::size_t nameStart = m_at;
        while (m_at < m_text.size() && isTagNameCharacter(m_text[m_at]))
            ++m_at;
        const std::string name = m_text.substr(nameStart, m_at - nameStart);
        if (name.empty())
            return damageLine(line, "a tag without a name");
        skipBlanks();
        if (m_at >= m_text.size() || m_text[m_at] != '"')
            return damageLine(line, "the tag " + name + " has no value in double quotes");
        ++m_at;
        std::string value;
        while (m_at < m_text.size() && m_text[m_at] != '"' && !isLineEnd(m_text[m_at])) {
            if (m_text[m_at] == '\\' && m_at + 1 < m_text.size() && !isLineEnd(m_text[m_at + 1]))
                ++m_at;
            value += m_text[m_at++];
        }
        if (m_at >= m_text.size() || m_text[m_at] != '"')
            return damageLine(line, "the value of the tag " + name + " is not closed");
        ++m_at;
        const std::size_t afterQuote = m_at;
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] != ']' && !readUnescapedQuotes(afterQuote, value))
            return damageLine(line, "the tag " + name + " is not closed with ]");
        if (m_at >= m_text.size())
            return damageLine(line, "the tag " + name + " is not closed with ]");
        ++m_at;
        // Bounded, so that a file of tags alone is read in linear time.
        if (m_game.m_tags.getPairs().size() >= maxTagsPerGame)
            return damage(line, "the game has more than " + std::to_string(maxTagsPerGame) + " tags");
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
        while (end < m_text.size() && !isLineEnd(m_text[end]))
            ++end;
        std::size_t close = end;
        while (close > m_at && isBlank(m_text[close - 1]))
            --close;
        if (close - m_at < 2 || m_text[close - 1] != ']')
            return false;
        std::size_t quote = close - 1;
        while (quote > m_at && isBlank(m_text[quote - 1]))
            --quote;
        if (quote == m_at || m_text[quote - 1] != '"')
            return false;
        // The quote that seemed to close the value is one of its characters.
        value += '"';
        value.append(m_text, from, quote - 1 - from);
        m_at = close - 1;
        return true;
    }

    void readComment()
    {
        const unsigned line = m_line;
        const std::size_t end = m_text.find('}', m_at);
        if (end == std::string::npos)
            return damageLine(line, "a comment in braces is not closed");
        const std::size_t start = m_at + 1;
        while (m_at <= end) {
            if (isLineEnd(m_text[m_at]))
                endLine();
            else
                ++m_at;
        }
        keepComment(m_text.substr(start, end - start));
    }

    // A comment of the game's own moves goes with the last move read, its
    // blanks and line ends made single blanks; one in a variation, or
    // outside any game, is passed over.
    void keepComment(const std::string& text)
    {
        if (m_depth > 0 || !m_isStarted)
            return;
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

    void endLine()
    {
        if (m_text[m_at] == '\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '\n')
            ++m_at;
        ++m_at;
        ++m_line;
        m_isLineStart = true;
    }

    void skipLine()
    {
        while (m_at < m_text.size() && !isLineEnd(m_text[m_at]))
            ++m_at;
    }

    void skipBlanks()
    {
        while (m_at < m_text.size() && isBlank(m_text[m_at]))
            ++m_at;
    }

    void finishGame(std::vector<GameText>& games)
    {
        if (m_isStarted)
            games.push_back(std::move(m_game));
        m_game = GameText();
        m_isStarted = false;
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

    const std::string& m_text;
    const std::string& m_name;
    std::size_t m_at = 0;
    unsigned m_line = 1;
    // Whether only blanks come before m_at on its line.
    bool m_isLineStart = true;
    // Parentheses open around the text read, and the line of the outermost.
    int m_depth = 0;
    unsigned m_variationLine = 0;
    GameText m_game;
    // Whether the game being read has a tag, a move, a result or damage yet.
    bool m_isStarted = false;
};

bool PgnReader::readFile(const std::string& path, std::string& error)
{
    m_games.clear();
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
    const std::string text(std::istreambuf_iterator<char>(file), {});
    return readText(text, path, error);
}

bool PgnReader::readText(const std::string& text, const std::string& name, std::string& error)
{
    m_name = name;
    m_games.clear();
    m_damagedCount = 0;
    std::vector<GameText> games;
    Scanner(text, name).scan(games);
    if (games.empty()) {
        error = name + ": holds no game";
        return false;
    }
    const auto isDamaged = [](const GameText& game) { return !game.m_problem.empty(); };
    const std::size_t damaged = static_cast<std::size_t>(std::count_if(games.begin(), games.end(), isDamaged));
    if (damaged == games.size()) {
        error = games.front().m_problem;
        return false;
    }
    m_games = std::move(games);
    m_damagedCount = damaged;
    return true;
}

const PgnTags& PgnReader::getTags(std::size_t index) const
{
    assert(index < m_games.size());
    return m_games[index].m_tags;
}

const std::string& PgnReader::getProblem(std::size_t index) const
{
    assert(index < m_games.size());
    return m_games[index].m_problem;
}

std::string PgnReader::getLabel(std::size_t index) const
{
    const GameText& text = m_games[index];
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

bool PgnReader::readGame(std::size_t index, PgnGame& game, std::string& error) const
{
    assert(index < m_games.size());
    const GameText& text = m_games[index];
    if (!text.m_problem.empty()) {
        error = text.m_problem;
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
    for (const Word& word : text.m_moves) {
        Move<Board2D::Coords> move;
        if (!readSan(word.m_text, board, color, move, reason)) {
            error = HistorySaver::describeLine(
                m_name, word.m_line, turnOf(color, number) + " " + HistorySaver::quote(word.m_text) + " " + reason);
            return false;
        }
        playLegalMove(board, move);
        read.m_moves.push_back(move);
        if (color == Black)
            ++number;
        color = 1 - color;
    }
    const std::string tagResult = text.m_tags.get("Result");
    read.m_result = !text.m_result.empty() ? text.m_result : isResult(tagResult) ? tagResult : "*";
    game = std::move(read);
    return true;
}

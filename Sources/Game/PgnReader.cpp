#include "PgnReader.h"

#include "HistorySaver.h"
#include "LegalMove.h"
#include "San.h"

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

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string turnOf(int color, int number)
{
    return std::string(color == White ? "White's" : "Black's") + " move " + std::to_string(number);
}
}

class PgnReader::Scanner
{
public:
    Scanner(const std::string& text, const std::string& name) : m_text(text), m_name(name) {}

    bool scan(std::vector<GameText>& games, std::string& error)
    {
        // The byte order mark some editors put first is no part of the text.
        if (m_text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            m_at = 3;
        while (m_at < m_text.size()) {
            if (!scanNext(games, error))
                return false;
        }
        if (m_depth > 0)
            return fail(m_variationLine, "a variation in parentheses is not closed", error);
        finishGame(games);
        return true;
    }

private:
    bool scanNext(std::vector<GameText>& games, std::string& error)
    {
        const char c = m_text[m_at];
        const bool isLineStart = m_at == 0 || m_text[m_at - 1] == '\n';
        if (c == '\n') {
            ++m_line;
            ++m_at;
        } else if (isBlank(c)) {
            ++m_at;
        } else if ((c == '%' && isLineStart) || c == ';') {
            skipLine();
        } else if (c == '{') {
            return skipComment(error);
        } else if (c == '(') {
            if (m_depth++ == 0)
                m_variationLine = m_line;
            ++m_at;
        } else if (c == ')') {
            if (m_depth == 0)
                return fail(m_line, "a ')' closes no variation", error);
            --m_depth;
            ++m_at;
        } else if (m_depth > 0) {
            // Moves of a variation are other games' moves: passed over.
            ++m_at;
        } else if (c == '[') {
            // Tags after moves begin the next game, whose predecessor lacked its result.
            if (!m_game.m_moves.empty())
                finishGame(games);
            return readTag(error);
        } else if (c == '$') {
            ++m_at;
            while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
                ++m_at;
        } else if (c == '.') {
            ++m_at;
        } else if (isSymbolCharacter(c) || c == '*') {
            readWord(games);
        } else {
            return fail(m_line, "unexpected character " + HistorySaver::quote(std::string(1, c)), error);
        }
        return true;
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
        m_isStarted = true;
        if (isResult(word)) {
            m_game.m_result = word;
            finishGame(games);
            return;
        }
        m_game.m_moves.push_back(Word{word, m_line});
    }

    bool readTag(std::string& error)
    {
        const unsigned line = m_line;
        ++m_at;
        skipBlanks();
        const std::size_t nameStart = m_at;
        while (m_at < m_text.size() && isTagNameCharacter(m_text[m_at]))
            ++m_at;
        const std::string name = m_text.substr(nameStart, m_at - nameStart);
        if (name.empty())
            return fail(line, "a tag without a name", error);
        skipBlanks();
        if (m_at >= m_text.size() || m_text[m_at] != '"')
            return fail(line, "the tag " + name + " has no value in double quotes", error);
        ++m_at;
        std::string value;
        while (m_at < m_text.size() && m_text[m_at] != '"' && m_text[m_at] != '\n') {
            if (m_text[m_at] == '\\' && m_at + 1 < m_text.size() && m_text[m_at + 1] != '\n')
                ++m_at;
            value += m_text[m_at++];
        }
        if (m_at >= m_text.size() || m_text[m_at] != '"')
            return fail(line, "the value of the tag " + name + " is not closed", error);
        ++m_at;
        skipBlanks();
        if (m_at >= m_text.size() || m_text[m_at] != ']')
            return fail(line, "the tag " + name + " is not closed with ]", error);
        ++m_at;
        m_game.m_tags.set(name, value);
        if (name == "FEN")
            m_game.m_fenLine = line;
        m_isStarted = true;
        return true;
    }

    bool skipComment(std::string& error)
    {
        const unsigned line = m_line;
        const std::size_t end = m_text.find('}', m_at);
        if (end == std::string::npos)
            return fail(line, "a comment in braces is not closed", error);
        for (std::size_t i = m_at; i < end; ++i)
            if (m_text[i] == '\n')
                ++m_line;
        m_at = end + 1;
        return true;
    }

    void skipLine()
    {
        while (m_at < m_text.size() && m_text[m_at] != '\n')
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

    bool fail(unsigned line, const std::string& reason, std::string& error) const
    {
        error = HistorySaver::describeLine(m_name, line, reason);
        return false;
    }

    const std::string& m_text;
    const std::string& m_name;
    std::size_t m_at = 0;
    unsigned m_line = 1;
    // Parentheses open around the text read, and the line of the outermost.
    int m_depth = 0;
    unsigned m_variationLine = 0;
    GameText m_game;
    // Whether the game being read has a tag, a move or a result yet.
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
    std::vector<GameText> games;
    if (!Scanner(text, name).scan(games, error))
        return false;
    if (games.empty()) {
        error = name + ": holds no game";
        return false;
    }
    m_games = std::move(games);
    return true;
}

const PgnTags& PgnReader::getTags(std::size_t index) const
{
    assert(index < m_games.size());
    return m_games[index].m_tags;
}

bool PgnReader::readGame(std::size_t index, PgnGame& game, std::string& error) const
{
    assert(index < m_games.size());
    const GameText& text = m_games[index];
    PgnGame read;
    read.m_tags = text.m_tags;
    std::string reason;
    if (text.m_tags.has("FEN") && !readFen(text.m_tags.get("FEN"), read.m_start, reason)) {
        error = HistorySaver::describeLine(m_name, text.m_fenLine, "the FEN tag is not a position: " + reason);
        return false;
    }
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

/*
 * Writes a game as PGN text. writePgn puts the tags first: the roster, those derived from the
 * start position and the end of the game, then the remaining ones. movetextOf then replays the
 * moves on a copy of the start board to write each in standard notation. Moves, comments and
 * annotations pass through one LineWrapper, which breaks the lines. setOutcome fills the result
 * and the end together from one game state, so that the two tags agree.
 */
#include "Pgn.h"

#include "LegalMove.h"
#include "San.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace
{
// The seven-tag roster: every exported game has them, in this order.
const char* const roster[] = {"Event", "Site", "Date", "Round", "White", "Black", "Result"};

// Both tags are derived from m_start, so the game's own copies are skipped and cannot contradict
// it.
bool isWrittenByPosition(const std::string& name)
{
    return name == "SetUp" || name == "FEN";
}

const char* const terminationTag = "Termination";

bool isInRoster(const std::string& name)
{
    return std::find(std::begin(roster), std::end(roster), name) != std::end(roster);
}

// A tag is one line: a line end or other control character in a value
// becomes a blank.
std::string tagLine(const std::string& name, const std::string& value)
{
    std::string line = "[" + name + " \"";
    for (char c : value) {
        if (c == '"' || c == '\\')
            line += '\\';
        // Bytes above 0x7F may be negative as char; the cast keeps those of UTF-8 letters from
        // being taken for control characters.
        line += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    return line + "\"]\n";
}

// Joins words with blanks into lines of at most 79 characters; a word
// longer than that stands alone on its line.
class LineWrapper
{
public:
    void add(const std::string& word)
    {
        // The 1 is the blank between words: on a line of 70 characters a word of 8 still fits,
        // making 79, and one of 9 starts a new line. Lengths count bytes.
        if (m_lineLength > 0 && m_lineLength + 1 + word.size() > maxLength) {
            m_text += '\n';
            m_lineLength = 0;
        } else if (m_lineLength > 0) {
            m_text += ' ';
            ++m_lineLength;
        }
        // A word may itself hold a blank, as "12. Nf3" does, and then stays on one line.
        m_text += word;
        m_lineLength += word.size();
    }
    const std::string& getText() const { return m_text; }

private:
    static constexpr std::size_t maxLength = 79;

    std::string m_text;
    std::size_t m_lineLength = 0;
};

// A comment in braces, word by word so that it wraps with the moves. A
// brace would end it, and a line end or control character has no place in
// it. Whether there was anything to write.
bool addComment(LineWrapper& wrapper, const std::string& comment)
{
    std::vector<std::string> words;
    std::string word;
    // The added blank ends the last word, which would otherwise not be stored.
    for (char c : comment + ' ') {
        if (c == ' ' || static_cast<unsigned char>(c) < 0x20) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c == '}' ? ')' : c;
        }
    }
    if (words.empty())
        return false;
    // A single word is both front and back and gets both braces: good becomes {good}.
    words.front().insert(0, "{");
    words.back() += '}';
    for (const std::string& each : words)
        wrapper.add(each);
    return true;
}

std::string movetextOf(const PgnGame& game)
{
    LineWrapper wrapper;
    ChessBoard board = game.m_start.m_board;
    int side = game.m_start.m_sideToMove;
    int number = game.m_start.m_fullMoveNumber;
    const auto addCommentAfter = [&game, &wrapper](std::size_t played) {
        const auto found = game.m_comments.find(played);
        return found != game.m_comments.end() && addComment(wrapper, found->second);
    };
    bool isAfterComment = false;
    if (game.m_annotations.m_startScore) {
        wrapper.add(writeEvalComment(*game.m_annotations.m_startScore));
        isAfterComment = true;
    }
    // The call stands first because || would skip it, and lose the comment, when a start score has
    // already set the flag. The same holds after each move below.
    isAfterComment = addCommentAfter(0) || isAfterComment;
    for (std::size_t i = 0; i < game.m_moves.size(); ++i) {
        const std::string san = writeSan(board, game.m_moves[i]);
        assert(!san.empty() && game.m_moves[i].m_color == side);
        // A number before each of White's moves, and before Black's when
        // it opens the movetext or follows White's comments or annotations.
        if (side == White)
            wrapper.add(std::to_string(number) + ". " + san);
        else if (i == 0 || isAfterComment)
            wrapper.add(std::to_string(number) + "... " + san);
        else
            wrapper.add(san);
        isAfterComment = false;
        if (i < game.m_annotations.m_moves.size())
            for (const std::string& word : writeAnnotation(game.m_annotations.m_moves[i], board, number)) {
                wrapper.add(word);
                isAfterComment = true;
            }
        isAfterComment = addCommentAfter(i + 1) || isAfterComment;
        // Played after the writing, since the standard text and the annotation are both made from
        // the board before the move.
        playLegalMove(board, game.m_moves[i]);
        if (side == Black)
            ++number;
        side = 1 - side;
    }
    wrapper.add(game.m_result);
    return wrapper.getText();
}
}

bool PgnTags::has(const std::string& name) const
{
    return std::any_of(m_pairs.begin(), m_pairs.end(), [&name](const Pair& pair) { return pair.first == name; });
}

// An absent tag and an empty one give the same answer here; has tells them apart.
std::string PgnTags::get(const std::string& name) const
{
    for (const Pair& pair : m_pairs)
        if (pair.first == name)
            return pair.second;
    return "";
}

void PgnTags::set(const std::string& name, const std::string& value)
{
    for (Pair& pair : m_pairs)
        if (pair.first == name) {
            pair.second = value;
            return;
        }
    m_pairs.emplace_back(name, value);
}

std::string resultOf(const GameState& state)
{
    if (!state.isOver())
        return "*";
    if (state.isDraw())
        return "1/2-1/2";
    // The state is over and no draw by now, so a winner other than White means Black won.
    return state.m_winner == White ? "1-0" : "0-1";
}

std::string terminationOf(GameEnd end)
{
    switch (end) {
    case GameEnd::None: break;
    case GameEnd::Checkmate: return "checkmate";
    case GameEnd::Stalemate: return "stalemate";
    case GameEnd::FiftyMoves: return "fifty-move rule";
    case GameEnd::Repetition: return "threefold repetition";
    case GameEnd::Time: return "time forfeit";
    case GameEnd::InsufficientMaterial: return "insufficient material";
    case GameEnd::Resignation: return "resignation";
    case GameEnd::Agreement: return "agreement";
    }
    return "";
}

void PgnGame::setOutcome(const GameState& state)
{
    m_result = resultOf(state);
    m_end = state.m_end;
}

std::vector<Move<Board2D::Coords>> movesOf(const History& history)
{
    return history.getMoves();
}

std::string writePgn(const PgnGame& game)
{
    std::string text;
    // Result comes from m_result even when the tags hold another. A tag that is present but empty
    // is written empty, not as "?".
    for (const char* name : roster) {
        const bool isDate = std::string(name) == "Date";
        const std::string value = std::string(name) == "Result" ? game.m_result
                                : game.m_tags.has(name)         ? game.m_tags.get(name)
                                : isDate                        ? "????.??.??"
                                                                : "?";
        text += tagLine(name, value);
    }
    // Compared as text, so a start that differs in anything writeFen records gets both tags.
    const std::string fen = writeFen(game.m_start);
    if (fen != writeFen(standardPosition()))
        text += tagLine("SetUp", "1") + tagLine("FEN", fen);
    const bool isEnded = game.m_end != GameEnd::None;
    if (isEnded)
        text += tagLine(terminationTag, terminationOf(game.m_end));
    // When the game has an end, its own Termination is skipped, since the derived one is already
    // written; otherwise it goes through with the other tags.
    for (const PgnTags::Pair& pair : game.m_tags.getPairs())
        if (!isInRoster(pair.first) && !isWrittenByPosition(pair.first) && !(isEnded && pair.first == terminationTag))
            text += tagLine(pair.first, pair.second);
    return text + "\n" + movetextOf(game) + "\n";
}

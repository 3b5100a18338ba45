/*
 * Turns an engine's scores and best moves into annotations of a game, and annotations into PGN
 * words and back. positionsOf lists the positions to be scored; annotateGame takes the scores,
 * start first, has reviewGame judge the moves and replays the game on its own board so that each
 * suggested move is tested where it would be played. writeAnnotation then gives glyph, eval
 * comment and variation, while readEval and judgementOfNag reverse the first two. Scores stay on
 * White's side throughout, so no step flips a sign for the mover.
 */
#include "GameAnnotations.h"

#include "Game/GameReview.h"
#include "Game/LegalMove.h"
#include "Game/MoveText.h"
#include "Game/San.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{
const std::string evalCommand = "[%eval";

// "0.35" from 35, "-1.20" from -120.
std::string writePawns(int centipawns)
{
    const int size = std::abs(centipawns);
    const int hundredths = size % 100;
    // The sign is written apart because integer division drops it below one pawn: -5 gives size /
    // 100 = 0, and the text must be "-0.05".
    return (centipawns < 0 ? "-" : "") + std::to_string(size / 100) + (hundredths < 10 ? ".0" : ".")
         + std::to_string(hundredths);
}

std::optional<int> readCentipawns(const std::string& text)
{
    char* end = nullptr;
    const double pawns = std::strtod(text.c_str(), &end);
    // The number must fill the whole text, so "0.35x" is refused. NaN fails both comparisons, and
    // the bounds keep the cast to int below in range.
    if (text.empty() || end != text.c_str() + text.size() || !(pawns > -1000 && pawns < 1000))
        return std::nullopt;
    // Rounds to the nearest centipawn, away from zero on a half: 0.29 * 100 is slightly under 29
    // in binary and would be cut to 28.
    return static_cast<int>(pawns * 100 + (pawns < 0 ? -0.5 : 0.5));
}
}

std::optional<Move<Board2D::Coords>> legalEngineMove(const std::string& text, const ChessBoard& board, int color)
{
    // parseMove tells standard output why a text is no move: checked first.
    const auto isFile = [](char c) { return c >= 'a' && c <= 'h'; };
    const auto isRank = [](char c) { return c >= '1' && c <= '8'; };
    // The length is tested first, so the indexes after it stay inside the text.
    if (text.size() < 4 || text.size() > 5 || !isFile(text[0]) || !isRank(text[1]) || !isFile(text[2])
        || !isRank(text[3]) || (text.size() == 5 && std::string("qrbn").find(text[4]) == std::string::npos))
        return std::nullopt;
    const Move<Board2D::Coords> move = parseMove(text, color);
    if (!move.m_isValid)
        return std::nullopt;
    const Piece& piece = board.getPiece(move.m_start);
    // parseMove is given the colour but not the board, so ownership of the piece is checked here.
    // An empty SAN is taken to mean that the move is not legal.
    if (!piece.m_isOccupied || piece.m_color != color || writeSan(board, move).empty())
        return std::nullopt;
    return move;
}

bool GameAnnotations::hasScores() const
{
    return m_startScore
        || std::any_of(m_moves.begin(), m_moves.end(), [](const MoveAnnotation& move) { return move.m_score; });
}

std::vector<WhiteScore> GameAnnotations::getScores() const
{
    if (!hasScores())
        return {};
    std::optional<WhiteScore> known = m_startScore;
    for (const MoveAnnotation& move : m_moves)
        if (!known)
            known = move.m_score;
    // hasScores has made sure that known holds a value by now. With no start score and moves
    // scored none, 35, none, the result is 35, 35, 35, 35.
    std::vector<WhiteScore> scores{*known};
    for (const MoveAnnotation& move : m_moves)
        scores.push_back(move.m_score.value_or(scores.back()));
    return scores;
}

std::vector<FenPosition> positionsOf(const FenPosition& start, const std::vector<Move<Board2D::Coords>>& moves)
{
    std::vector<FenPosition> positions{start};
    for (const Move<Board2D::Coords>& move : moves) {
        FenPosition next = positions.back();
        // Read before the move is played, while the pawn is still on its start square and a
        // captured piece on the end square.
        const bool resetsClock = next.m_board.getPiece(move.m_start).m_type == Pawn
                              || next.m_board.getPiece(move.m_end).isPiece();
        if (!playLegalMove(next.m_board, move))
            break;
        next.m_halfMoveClock = resetsClock ? 0 : next.m_halfMoveClock + 1;
        // The number grows after Black's move, so this must come before the side to move changes.
        next.m_fullMoveNumber += next.m_sideToMove == Black;
        next.m_sideToMove = 1 - next.m_sideToMove;
        positions.push_back(next);
    }
    return positions;
}

GameAnnotations annotateGame(const FenPosition& start, const std::vector<Move<Board2D::Coords>>& moves,
                             const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves)
{
    GameAnnotations annotations;
    if (scores.empty())
        return annotations;
    annotations.m_startScore = scores.front();
    const GameReview review = reviewGame(scores, start.m_sideToMove);
    ChessBoard board = start.m_board;
    int color = start.m_sideToMove;
    for (std::size_t i = 0; i < review.moves.size() && i < moves.size(); ++i) {
        MoveAnnotation annotation;
        // scores[0] belongs to the start, so the score after move i is at i + 1, whereas
        // bestMoves[i] belongs to the position before move i, which the board still shows here.
        annotation.m_score = scores[i + 1];
        annotation.m_judgement = review.moves[i].judgement;
        if (annotation.m_judgement != MoveJudgement::Good && i < bestMoves.size())
            annotation.m_betterMove = legalEngineMove(bestMoves[i], board, color);
        annotations.m_moves.push_back(annotation);
        // Later suggestions are tested on this board, so the loop ends once a move cannot be
        // played on it.
        if (!playLegalMove(board, moves[i]))
            break;
        color = 1 - color;
    }
    return annotations;
}

std::string writeEval(const WhiteScore& score)
{
    switch (score.kind) {
    case WhiteScore::Kind::Centipawns:
        return writePawns(score.value);
    case WhiteScore::Kind::WhiteMates:
        return "#" + std::to_string(score.value);
    case WhiteScore::Kind::BlackMates:
        // The side is carried by the kind and not by the value's sign, which lets "#-0" stand for
        // a mate Black has given.
        return "#-" + std::to_string(score.value);
    }
    return "";
}

std::string writeEvalComment(const WhiteScore& score)
{
    return "{" + evalCommand + " " + writeEval(score) + "]}";
}

std::optional<WhiteScore> readEval(const std::string& comment)
{
    const std::size_t command = comment.find(evalCommand);
    if (command == std::string::npos)
        return std::nullopt;
    std::size_t at = command + evalCommand.size();
    while (at < comment.size() && std::isspace(static_cast<unsigned char>(comment[at])))
        ++at;
    std::size_t end = at;
    // A comma ends the value too, so "[%eval 0.35,20]" gives "0.35".
    while (end < comment.size() && comment[end] != ']' && comment[end] != ','
           && !std::isspace(static_cast<unsigned char>(comment[end])))
        ++end;
    const std::string value = comment.substr(at, end - at);
    if (value.empty())
        return std::nullopt;
    if (value[0] != '#') {
        const std::optional<int> centipawns = readCentipawns(value);
        if (!centipawns)
            return std::nullopt;
        return WhiteScore{WhiteScore::Kind::Centipawns, *centipawns};
    }
    const bool isBlack = value.size() > 1 && value[1] == '-';
    // Skips "#" with its optional sign: "#-3" leaves "3" for Black, "#+3" and "#3" leave "3" for
    // White.
    const std::string moves = value.substr(isBlack || (value.size() > 1 && value[1] == '+') ? 2 : 1);
    // Digits alone, four at most, so std::stoi can neither throw nor overflow.
    if (moves.empty() || moves.size() > 4 || moves.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return WhiteScore{isBlack ? WhiteScore::Kind::BlackMates : WhiteScore::Kind::WhiteMates, std::stoi(moves)};
}

MoveJudgement judgementOfNag(int nag)
{
    for (MoveJudgement judgement : {MoveJudgement::Inaccuracy, MoveJudgement::Mistake, MoveJudgement::Blunder})
        if (nagOf(judgement) == nag)
            return judgement;
    return MoveJudgement::Good;
}

std::vector<std::string> writeAnnotation(const MoveAnnotation& annotation, const ChessBoard& before, int number)
{
    std::vector<std::string> words;
    if (annotation.m_judgement != MoveJudgement::Good)
        words.push_back("$" + std::to_string(nagOf(annotation.m_judgement)));
    if (annotation.m_score)
        words.push_back(writeEvalComment(*annotation.m_score));
    if (annotation.m_betterMove) {
        const std::string san = writeSan(before, *annotation.m_betterMove);
        // A better move without a SAN in this position is left out whole, brackets included. For
        // full move 12 the words are "(", "12.", "Nf3", ")", with "12..." when Black moves.
        if (!san.empty())
            words.insert(words.end(), {"(", std::to_string(number) + (annotation.m_betterMove->m_color == White ? "." : "..."),
                                       san, ")"});
    }
    return words;
}

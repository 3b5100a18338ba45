#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Fen.h"
#include "Game/Move.h"
#include "Game/MoveJudgement.h"

#include <optional>
#include <string>
#include <vector>

// What an analysis said of one move, as annotated PGN carries it: a glyph
// ($6, $2, $4), the score in a comment ({[%eval 0.35]}) and the better move
// as a variation.
struct MoveAnnotation
{
    // White's score of the position after the move; none when not known.
    std::optional<WhiteScore> m_score;
    MoveJudgement m_judgement = MoveJudgement::Good;
    // What the mover had better played, for a move judged worse than good.
    std::optional<Move<Board2D::Coords>> m_betterMove;
};

// What an analysis said of a game.
struct GameAnnotations
{
    // White's score of the start position.
    std::optional<WhiteScore> m_startScore;
    // One for each move from the first, or fewer.
    std::vector<MoveAnnotation> m_moves;

    bool isEmpty() const { return !m_startScore && m_moves.empty(); }
    bool hasScores() const;
    // One score a position, the start first, for each annotated move: a
    // position without one stands as the one before, a start without one as
    // the first known. Empty when no position has a score.
    std::vector<WhiteScore> getScores() const;
};

// The move an engine gave in coordinates ("g1f3", "e7e8q"), when it is a
// legal move of `color` on the board.
std::optional<Move<Board2D::Coords>> legalEngineMove(const std::string& text, const ChessBoard& board, int color);

// The positions of a game for its analysis: the start, then the position
// after each move, with the clocks FEN counts. Stops at a move that is not
// legal where it is played.
std::vector<FenPosition> positionsOf(const FenPosition& start, const std::vector<Move<Board2D::Coords>>& moves);

// The annotations of the moves played from `start`, from an engine's score
// of each position (the start first, one more than the moves) and its best
// move in coordinates in each: judged as Analyse Game judges them, the
// better move kept for a move judged worse than good when it is legal.
GameAnnotations annotateGame(const FenPosition& start, const std::vector<Move<Board2D::Coords>>& moves,
                             const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves);

// The score as the %eval command writes it: "0.35", "-1.20", "#3" (White
// mates), "#-3" (Black mates); a mate on the board is "#0" or "#-0".
std::string writeEval(const WhiteScore& score);
// The comment that carries the score: "{[%eval 0.35]}".
std::string writeEvalComment(const WhiteScore& score);
// The score of the first [%eval …] in a comment's text, none without one.
std::optional<WhiteScore> readEval(const std::string& comment);

// The judgement a numeric annotation glyph gives: $6, $2 and $4 judge a
// move, any other leaves it good.
MoveJudgement judgementOfNag(int nag);

// The words that follow a move in the movetext: its glyph, its score in a
// comment and the better move as a variation numbered from `number`, the
// move's full move; `before` is the position the move was played in.
std::vector<std::string> writeAnnotation(const MoveAnnotation& annotation, const ChessBoard& before, int number);

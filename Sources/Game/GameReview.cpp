/*
 * Rates each move from the scores just before and after it, adds it to its mover's tallies, then
 * turns the summed losses into averages.
 */
#include "GameReview.h"

#include "Game/Boards/ChessBoard.h"

GameReview reviewGame(const std::vector<WhiteScore>& scores, int firstMover)
{
    GameReview review;
    std::array<long long, 2> totalLoss{0, 0};
    int mover = firstMover;
    // With fewer than two scores there are no moves, and both summaries stay at zero.
    for (std::size_t i = 1; i < scores.size(); ++i) {
        GameReview::Move move;
        move.judgement = judgeMove(scores[i - 1], scores[i], mover);
        move.centipawnLoss = centipawnLoss(scores[i - 1], scores[i], mover);
        review.moves.push_back(move);
        GameReview::Summary& side = review.sides[mover];
        ++side.moves;
        side.inaccuracies += move.judgement == MoveJudgement::Inaccuracy;
        side.mistakes += move.judgement == MoveJudgement::Mistake;
        side.blunders += move.judgement == MoveJudgement::Blunder;
        totalLoss[mover] += move.centipawnLoss;
        mover = mover == White ? Black : White;
    }
    for (int color : {White, Black}) {
        GameReview::Summary& side = review.sides[color];
        // Adding half the count rounds to nearest: a loss of 50 over 3 moves gives (50 + 1) / 3 =
        // 17, not 16.
        if (side.moves > 0)
            side.averageCentipawnLoss = static_cast<int>((totalLoss[color] + side.moves / 2) / side.moves);
    }
    return review;
}

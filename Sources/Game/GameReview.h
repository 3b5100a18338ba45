#pragma once

#include "Game/MoveJudgement.h"

#include <array>
#include <vector>

// A whole game judged from the engine's scores of its positions.
struct GameReview
{
    struct Move
    {
        MoveJudgement judgement = MoveJudgement::Good;
        int centipawnLoss = 0;
    };

    // What each side did over the game.
    struct Summary
    {
        int moves = 0;
        int inaccuracies = 0;
        int mistakes = 0;
        int blunders = 0;
        // Rounded to the nearest centipawn; 0 for a side that did not move.
        int averageCentipawnLoss = 0;
    };

    // One a move, in the order played.
    std::vector<Move> moves;
    // White's, then Black's.
    std::array<Summary, 2> sides;
};

// scores: one for each position of the game from White's side, the start
// first, so one more than there are moves; firstMover: who played the first.
GameReview reviewGame(const std::vector<WhiteScore>& scores, int firstMover);

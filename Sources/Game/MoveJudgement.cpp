/*
 * Turns engine scores into text and into verdicts on a move. A verdict compares the scores before
 * and after the move, turned to the mover's side: judgeMove measures the drop on the curve of
 * winningChances, centipawnLoss in clamped centipawns. No function here keeps state.
 */
#include "MoveJudgement.h"

#include "Game/Boards/ChessBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Bounds both the centipawn loss and the input of the winning curve.
constexpr int scoreCeiling = 1000;

// The mover's side of a score clamped to the ceiling.
int moverCentipawns(const WhiteScore& score, int mover)
{
    int white = 0;
    switch (score.kind) {
    case WhiteScore::Kind::Centipawns:
        white = std::clamp(score.value, -scoreCeiling, scoreCeiling);
        break;
    case WhiteScore::Kind::WhiteMates:
        white = scoreCeiling;
        break;
    case WhiteScore::Kind::BlackMates:
        white = -scoreCeiling;
        break;
    }
    // Negated for Black, so that a larger number is better for whoever moved.
    return mover == White ? white : -white;
}
}

std::string writeScore(const WhiteScore& score)
{
    if (score.kind != WhiteScore::Kind::Centipawns) {
        const std::string side = score.kind == WhiteScore::Kind::WhiteMates ? "White" : "Black";
        return score.value == 0 ? side + " has mated" : side + " mates in " + std::to_string(score.value);
    }
    // Dividing drops the sign of small scores, so it is taken from the value itself: -5 gives 0
    // pawns and 5 hundredths, written "−0.05".
    const int pawns = std::abs(score.value) / 100;
    const int hundredths = std::abs(score.value) % 100;
    const std::string sign = score.value > 0 ? "+" : score.value < 0 ? "\u2212" : "";
    return sign + std::to_string(pawns) + (hundredths < 10 ? ".0" : ".") + std::to_string(hundredths);
}

double winningChances(const WhiteScore& score)
{
    switch (score.kind) {
    case WhiteScore::Kind::WhiteMates:
        return 1;
    case WhiteScore::Kind::BlackMates:
        return -1;
    case WhiteScore::Kind::Centipawns:
        break;
    }
    const int centipawns = std::clamp(score.value, -scoreCeiling, scoreCeiling);
    // A score of 0 gives 0 and the ceiling about 0.95, so trading a mate for a ten-pawn lead costs
    // only about 0.05.
    return 2 / (1 + std::exp(-0.00368208 * centipawns)) - 1;
}

MoveJudgement judgeMove(const WhiteScore& before, const WhiteScore& after, int mover)
{
    // White falling from +100 to 0 loses about 0.18, an inaccuracy; Black letting 0 rise to +100
    // loses the same, through the factor -1.
    const double lost = (winningChances(before) - winningChances(after)) * (mover == White ? 1 : -1);
    // The largest threshold comes first, since the first match decides.
    if (lost > 0.3)
        return MoveJudgement::Blunder;
    if (lost > 0.2)
        return MoveJudgement::Mistake;
    if (lost > 0.1)
        return MoveJudgement::Inaccuracy;
    return MoveJudgement::Good;
}

int centipawnLoss(const WhiteScore& before, const WhiteScore& after, int mover)
{
    // A mate for White given up for +300 costs White 1000 - 300 = 700.
    return std::max(0, moverCentipawns(before, mover) - moverCentipawns(after, mover));
}

std::string glyphOf(MoveJudgement judgement)
{
    switch (judgement) {
    case MoveJudgement::Good:
        return "";
    case MoveJudgement::Inaccuracy:
        return "?!";
    case MoveJudgement::Mistake:
        return "?";
    case MoveJudgement::Blunder:
        return "??";
    }
    return "";
}

int nagOf(MoveJudgement judgement)
{
    switch (judgement) {
    case MoveJudgement::Good:
        return 0;
    case MoveJudgement::Inaccuracy:
        return 6;
    case MoveJudgement::Mistake:
        return 2;
    case MoveJudgement::Blunder:
        return 4;
    }
    return 0;
}

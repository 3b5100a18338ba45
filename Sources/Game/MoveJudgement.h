#pragma once

#include <string>

// What an engine's score says of a position, from White's side whoever is
// to move: so that scores before and after a move compare directly.
struct WhiteScore
{
    enum class Kind { Centipawns, WhiteMates, BlackMates };

    Kind kind = Kind::Centipawns;
    // Centipawns, positive when White stands better; or full moves until
    // mate, 0 once the mate is on the board.
    int value = 0;

    bool operator==(const WhiteScore& other) const { return kind == other.kind && value == other.value; }
    bool operator!=(const WhiteScore& other) const { return !(*this == other); }
};

// "+0.35", "−1.20" (with a true minus sign), "0.00", "White mates in 3",
// "Black has mated".
std::string writeScore(const WhiteScore& score);

// White's winning chances from -1 (lost) to 1 (won), from the centipawns
// by the logistic curve the online analysis boards use; a mate is the end
// of the scale, a large score almost there.
double winningChances(const WhiteScore& score);

// How a move looks once the engine has seen the positions before and after it.
enum class MoveJudgement { Good, Inaccuracy, Mistake, Blunder };

// By the winning chances the mover gave away: more than a tenth of the
// scale is an inaccuracy, a fifth a mistake, three tenths a blunder.
MoveJudgement judgeMove(const WhiteScore& before, const WhiteScore& after, int mover);

// The centipawns the mover gave away, none when the move gained; scores
// count at most a thousand either way and a mate as a thousand, so that one
// lost mate does not swamp a game's average.
int centipawnLoss(const WhiteScore& before, const WhiteScore& after, int mover);

// "", "?!", "?", "??".
std::string glyphOf(MoveJudgement judgement);
// The PGN's numeric annotation glyph: 0 (none), 6, 2, 4.
int nagOf(MoveJudgement judgement);

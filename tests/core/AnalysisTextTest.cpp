// What the analysis shows and judges: scores from White's side in words,
// an engine's line in standard notation, and moves judged by the winning
// chances they gave away.

#include "TestSupport.h"
#include "Game/GameReview.h"
#include "Game/MoveJudgement.h"
#include "Game/SanLine.h"
#include "Game/Fen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = WhiteScore::Kind;

// Values are in hundredths of a pawn and from White's side whoever is to move, so a negative one
// is good for Black.
WhiteScore cp(int value) { return {Kind::Centipawns, value}; }
WhiteScore whiteMates(int moves) { return {Kind::WhiteMates, moves}; }
// The count is not negative for Black: the kind says who mates. Zero moves means the mate is
// already on the board.
WhiteScore blackMates(int moves) { return {Kind::BlackMates, moves}; }

} // namespace

TEST(AnalysisTextTest, WritesScoresAsPlayersReadThem)
{
    struct Case { WhiteScore score; const char* text; };
    // The minus is the character U+2212 and not the hyphen of the keyboard. -7 is worth a case
    // because its whole pawns are 0, so the sign cannot be taken from them, and its hundredths
    // need a leading zero.
    const Case cases[] = {
        {cp(35), "+0.35"},       {cp(-120), "\u22121.20"}, {cp(0), "0.00"},
        {cp(5), "+0.05"},        {cp(-7), "\u22120.07"},   {cp(-1005), "\u221210.05"},
        {cp(300), "+3.00"},      {whiteMates(3), "White mates in 3"},
        {blackMates(1), "Black mates in 1"}, {blackMates(0), "Black has mated"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writeScore(c.score), c.text) << c.text;
}

TEST(AnalysisTextTest, JudgesMovesByTheWinningChancesTheyGaveAway)
{
    struct Case { int mover; WhiteScore before; WhiteScore after; MoveJudgement judgement; };
    // From a level position the cases enclose the limits: an inaccuracy begins between 50 and 60
    // centipawns lost, a mistake between 105 and 115, a blunder between 165 and 175. Farther out
    // the same loss weighs less: 900 to 600 loses 300 and is only an inaccuracy. Giving up a mate
    // is judged by what is left, so +5.00 is a mistake and +9.00 is still good.
    const Case cases[] = {
        {White, cp(30), cp(20), MoveJudgement::Good},
        // Around each threshold, from a level position.
        {White, cp(0), cp(-50), MoveJudgement::Good},
        {White, cp(0), cp(-60), MoveJudgement::Inaccuracy},
        {White, cp(0), cp(-105), MoveJudgement::Inaccuracy},
        {White, cp(0), cp(-115), MoveJudgement::Mistake},
        {White, cp(0), cp(-165), MoveJudgement::Mistake},
        {White, cp(0), cp(-175), MoveJudgement::Blunder},
        {White, cp(0), cp(-900), MoveJudgement::Blunder},
        // Black loses by White's scores going up, and gains by them going down.
        {Black, cp(0), cp(200), MoveJudgement::Blunder},
        {Black, cp(0), cp(-200), MoveJudgement::Good},
        {White, cp(-200), cp(0), MoveJudgement::Good},
        // The same centipawns weigh less far from equality.
        {White, cp(900), cp(600), MoveJudgement::Inaccuracy},
        {White, cp(2500), cp(1000), MoveJudgement::Good},
        {Black, cp(-3000), cp(-700), MoveJudgement::Good},
        // Mates: walking into one, letting one go, and a longer road to one.
        {White, cp(0), blackMates(2), MoveJudgement::Blunder},
        {White, cp(300), blackMates(5), MoveJudgement::Blunder},
        {Black, blackMates(2), cp(-300), MoveJudgement::Blunder},
        {White, whiteMates(3), cp(500), MoveJudgement::Mistake},
        {White, whiteMates(3), cp(900), MoveJudgement::Good},
        {White, whiteMates(2), whiteMates(4), MoveJudgement::Good},
        {Black, whiteMates(5), whiteMates(1), MoveJudgement::Good},
        {White, whiteMates(1), whiteMates(0), MoveJudgement::Good},
    };
    for (const Case& c : cases) {
        // The mover has to be passed along because the scores do not turn with the side to move:
        // the same rise is a gain for White and a loss for Black.
        EXPECT_EQ(judgeMove(c.before, c.after, c.mover), c.judgement)
            << (c.mover == White ? "White " : "Black ") << writeScore(c.before) << " -> " << writeScore(c.after);
    }
}

TEST(AnalysisTextTest, NamesJudgementsByGlyphAndNag)
{
    struct Case { MoveJudgement judgement; const char* glyph; int nag; };
    // The numbers are the standard annotation codes of PGN, which do not rise with the size of the
    // error: 6 is a dubious move, 2 a poor one and 4 a very poor one. A good move gets no glyph
    // and 0.
    const Case cases[] = {
        {MoveJudgement::Good, "", 0},
        {MoveJudgement::Inaccuracy, "?!", 6},
        {MoveJudgement::Mistake, "?", 2},
        {MoveJudgement::Blunder, "??", 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glyphOf(c.judgement), c.glyph);
        EXPECT_EQ(nagOf(c.judgement), c.nag) << c.glyph;
    }
}

TEST(AnalysisTextTest, CountsCentipawnsLostWithinTheCeiling)
{
    struct Case { int mover; WhiteScore before; WhiteScore after; int loss; };
    // Scores are held within 1000 either way before they are subtracted, and a mate counts as that
    // ceiling. So 1500 to -200 loses 1000 + 200 = 1200, and a mate given up for +1.00 loses 1000 -
    // 100 = 900. Two mates for the same side are equal, and a gain counts as 0, never as a
    // negative loss.
    const Case cases[] = {
        {White, cp(50), cp(20), 30},        {White, cp(20), cp(50), 0},
        {Black, cp(20), cp(50), 30},        {Black, cp(-80), cp(40), 120},
        {White, cp(1500), cp(-200), 1200},  {White, whiteMates(2), cp(100), 900},
        {Black, cp(0), whiteMates(1), 1000}, {White, blackMates(3), blackMates(1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centipawnLoss(c.before, c.after, c.mover), c.loss) << writeScore(c.before) << " -> " << writeScore(c.after);
}

TEST(AnalysisTextTest, WritesAnEngineLineWithMoveNumbers)
{
    const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    struct Case { std::string fen; std::vector<std::string> moves; const char* line; };
    // The first number and the side to move come from the FEN, so a line that Black begins opens
    // with "1..." or "23...", and the number goes up after Black's move. Castling arrives as the
    // king's move, e8c8, and is written O-O-O. In the cut lines the second e2e4 finds no pawn left
    // on e2, and the g1f3 after it is dropped too, though it could be played.
    const Case cases[] = {
        {start, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}, "1. e4 e5 2. Nf3 Nc6 3. Bb5"},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", {"c7c5", "g1f3"}, "1... c5 2. Nf3"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 4 23", {"e8c8", "e1g1"}, "23... O-O-O 24. O-O"},
        {"8/4P1k1/8/8/8/8/8/4K3 w - - 0 60", {"e7e8q", "g7h6"}, "60. e8=Q Kh6"},
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 30", {"a1a8"}, "30. Ra8#"},
        // A line is cut before a move that is not legal there or not a move at all.
        {start, {"e2e4", "e2e4", "g1f3"}, "1. e4"},
        {start, {"e2e4", "(none)"}, "1. e4"},
        {start, {"e7e5"}, ""},
        {start, {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writeSanLine(positionOf(c.fen), c.moves), c.line) << c.fen;
}

TEST(AnalysisTextTest, ReviewsAWholeGameSideBySide)
{
    // 1. e4 (+0.30) e5 (+0.35) 2. Qh5 (-0.10) Nc6 (+0.05) 3. Bc4 (0.00) Nf6?? (White mates in 1) 4. Qxf7#
    const std::vector<WhiteScore> scores{cp(20), cp(30), cp(35), cp(-10), cp(5), cp(0), whiteMates(1), whiteMates(0)};
    const GameReview review = reviewGame(scores, White);
    // Stops here if the number is wrong, since the loop below indexes the two arrays of seven by
    // the number of moves.
    ASSERT_EQ(review.moves.size(), 7u);
    const MoveJudgement judgements[] = {MoveJudgement::Good, MoveJudgement::Good, MoveJudgement::Good,
                                        MoveJudgement::Good, MoveJudgement::Good, MoveJudgement::Blunder,
                                        MoveJudgement::Good};
    // Each loss is from the mover's side: White's third entry falls from 35 to -10 and loses 45,
    // Black's next lets it rise from -10 to 5 and loses 15. Allowing the mate from 0 costs the
    // full 1000.
    const int losses[] = {0, 5, 45, 15, 5, 1000, 0};
    for (std::size_t i = 0; i < review.moves.size(); ++i) {
        EXPECT_EQ(review.moves[i].judgement, judgements[i]) << "move " << i;
        EXPECT_EQ(review.moves[i].centipawnLoss, losses[i]) << "move " << i;
    }
    const GameReview::Summary& white = review.sides[White];
    EXPECT_EQ(white.moves, 4);
    EXPECT_EQ(white.inaccuracies + white.mistakes + white.blunders, 0);
    // The sum is 50 and 50 / 4 is 12.5, so this fails if the average is cut off instead of
    // rounded.
    EXPECT_EQ(white.averageCentipawnLoss, 13); // (0 + 45 + 5 + 0) / 4, rounded
    const GameReview::Summary& black = review.sides[Black];
    EXPECT_EQ(black.moves, 3);
    EXPECT_EQ(black.blunders, 1);
    EXPECT_EQ(black.inaccuracies + black.mistakes, 0);
    EXPECT_EQ(black.averageCentipawnLoss, 340); // (5 + 15 + 1000) / 3
}

TEST(AnalysisTextTest, ReviewsAGameBlackBegins)
{
    // The second argument says who made the first move, and the sides alternate from there. The
    // rise from 0 to 250 is thus Black's loss; read as White's move it would be a gain.
    const GameReview review = reviewGame({cp(0), cp(250), cp(250)}, Black);
    ASSERT_EQ(review.moves.size(), 2u);
    EXPECT_EQ(review.moves[0].judgement, MoveJudgement::Blunder);
    EXPECT_EQ(review.sides[Black].blunders, 1);
    EXPECT_EQ(review.sides[Black].averageCentipawnLoss, 250);
    EXPECT_EQ(review.sides[White].moves, 1);
    // White's only move keeps the score at 250, so Black's loss must not show up on White's side.
    EXPECT_EQ(review.sides[White].averageCentipawnLoss, 0);
    // A single score is a position without a move, which gives an empty review.
    EXPECT_TRUE(reviewGame({cp(10)}, White).moves.empty());
}

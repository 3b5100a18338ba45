// What an analysis says of a game, in PGN: glyphs, [%eval …] comments and
// the better move as a variation written after each move, and read back
// from our files and from those online boards export, the main line intact.

#include "Game/GameAnnotations.h"
#include "Game/MoveText.h"
#include "Game/PgnReader.h"
#include "SaveSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using Kind = WhiteScore::Kind;

// A score in hundredths of a pawn as White sees it: cp(35) is written "0.35", and cp(-120), better
// for Black, "-1.20".
WhiteScore cp(int value) { return {Kind::Centipawns, value}; }

// The sides alternate from White, so a list has to begin with White's move and leave none out.
std::vector<ChessMove> playedMoves(const std::vector<std::string>& texts)
{
    std::vector<ChessMove> moves;
    int side = White;
    for (const std::string& text : texts) {
        moves.push_back(parseMove(text, side));
        side = 1 - side;
    }
    return moves;
}

// Reads the first game of the text. A failure is reported but does not stop the test, so the
// caller's checks still run on whatever the game then holds.
PgnGame readOnly(const std::string& text)
{
    PgnReader reader;
    std::string error;
    EXPECT_TRUE(reader.readText(text, "game.pgn", error)) << error;
    PgnGame game;
    EXPECT_TRUE(reader.readGame(0, game, error)) << error;
    return game;
}

// The better move in coordinates, such as "g7g6", or an empty text for none, so that both cases
// compare as strings.
std::string betterMoveOf(const MoveAnnotation& annotation)
{
    return annotation.m_betterMove ? writeMove(*annotation.m_betterMove) : "";
}

// 1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6?? 4. Qxf7#, as an engine scored it.
struct ScholarsMate
{
    const std::vector<std::string> moves{"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"};
    // One score more than there are moves: scores[i] stands before move i and scores[i + 1] after
    // it. Move 5, g8f6, leads from cp(10) to a mate in 1 for White, which makes it the blunder.
    const std::vector<WhiteScore> scores{cp(30), cp(35), cp(30), cp(0), cp(20), cp(10),
                                         {Kind::WhiteMates, 1}, {Kind::WhiteMates, 0}};
    // The best move in each position before a move, so entry 5, g7g6, is what should have been
    // played instead of g8f6. The last position is mate and has none.
    const std::vector<std::string> bestMoves{"e2e4", "e7e5", "g1f3", "g7g6", "g1f3", "g7g6", "h5f7", ""};

    PgnGame annotated() const
    {
        PgnGame game;
        game.m_moves = playedMoves(moves);
        game.m_result = "1-0";
        // Reads the moves set above, so they have to be in place first.
        game.m_annotations = annotateGame(game.m_start, game.m_moves, scores, bestMoves);
        return game;
    }
};
}

TEST(PgnAnnotationTest, WritesAndReadsScoresAsTheEvalCommand)
{
    struct Case { WhiteScore score; const char* text; };
    // Two rows guard the sign. -5 has no whole pawns, and -5 / 100 is 0, so a sign taken from that
    // quotient would be lost. A mate in 0 has no sign in its number either: "#-0" must still tell
    // that Black mated.
    const Case cases[] = {
        {cp(35), "0.35"},  {cp(-120), "-1.20"}, {cp(0), "0.00"},   {cp(-5), "-0.05"},
        {cp(1234), "12.34"}, {{Kind::WhiteMates, 3}, "#3"}, {{Kind::BlackMates, 3}, "#-3"},
        {{Kind::WhiteMates, 0}, "#0"}, {{Kind::BlackMates, 0}, "#-0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(writeEval(c.score), c.text);
        EXPECT_EQ(readEval(writeEvalComment(c.score)), c.score) << c.text;
    }
}

TEST(PgnAnnotationTest, ReadsTheEvalCommandAmongOthers)
{
    struct Case { const char* comment; std::optional<WhiteScore> score; };
    // The command may stand anywhere in the comment, with one decimal or several blanks, and what
    // follows a comma is ignored. A malformed value gives no score at all: "1e9" is not read as 1,
    // and "[%eval]" is not a level 0.
    const Case cases[] = {
        {" [%eval 0.17] [%clk 0:03:00] ", cp(17)},
        {" [%clk 0:03:00] [%eval -2.5] ", cp(-250)},
        {"[%eval #-2]", WhiteScore{Kind::BlackMates, 2}},
        {"[%eval +1.04]", cp(104)},
        {"[%eval 0.3,18]", cp(30)},
        {"Good move. [%eval   -0.06]", cp(-6)},
        {"[%clk 0:03:00]", std::nullopt},
        {"[%eval]", std::nullopt},
        {"[%eval abc]", std::nullopt},
        {"[%eval #x]", std::nullopt},
        {"[%eval 1e9]", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readEval(c.comment), c.score) << c.comment;
}

TEST(PgnAnnotationTest, AnnotatesTheMovesAnEngineJudged)
{
    const ScholarsMate game;
    const GameAnnotations annotations = annotateGame(standardPosition(), playedMoves(game.moves), game.scores,
                                                     game.bestMoves);
    // The loop below indexes by move, so a wrong count has to stop the test here.
    ASSERT_EQ(annotations.m_moves.size(), game.moves.size());
    EXPECT_EQ(annotations.m_startScore, cp(30));
    // getScores() puts the start score in front of the moves' scores, giving back all eight.
    EXPECT_EQ(annotations.getScores(), game.scores);
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        // A small loss is still good: d1h5 takes White from 30 to 0 and differs from the best move
        // g1f3, yet it is neither marked nor given a better move.
        const bool isBlunder = game.moves[i] == "g8f6";
        EXPECT_EQ(annotations.m_moves[i].m_judgement, isBlunder ? MoveJudgement::Blunder : MoveJudgement::Good)
            << game.moves[i];
        // Only a move judged worse than good carries the better one.
        EXPECT_EQ(betterMoveOf(annotations.m_moves[i]), isBlunder ? "g7g6" : "") << game.moves[i];
    }
}

TEST(PgnAnnotationTest, LeavesOutABetterMoveThatIsNotLegal)
{
    // f2f3 drops White from 0 to -400, a blunder that would carry a better move; only the unusable
    // text keeps it out.
    const std::vector<WhiteScore> scores{cp(0), cp(-400)};
    // A pawn going three squares, a pawn of the other side, a queen blocked by her own pawn, two
    // texts that are no move, and a legal move with a letter too many, which must not be cut down
    // to e2e4.
    for (const char* best : {"e2e5", "e7e5", "d1d8", "", "(none)", "e2e4x"}) {
        const GameAnnotations annotations = annotateGame(standardPosition(), playedMoves({"f2f3"}), scores, {best});
        ASSERT_EQ(annotations.m_moves.size(), 1u);
        EXPECT_EQ(annotations.m_moves[0].m_judgement, MoveJudgement::Blunder);
        EXPECT_FALSE(annotations.m_moves[0].m_betterMove) << best;
    }
}

TEST(PgnAnnotationTest, WritesGlyphsScoresAndTheBetterMove)
{
    const std::string text = writePgn(ScholarsMate().annotated());
    // The tags end at the first blank line; only the moves after it are compared.
    const std::string movetext = text.substr(text.find("\n\n") + 2);
    // The start score comes before the first move. A comment interrupts the moves, so Black's next
    // move repeats its number, as in "1... e5". A score comment is not split: the first line stops
    // at 65 characters because the next one would bring it to 80.
    EXPECT_EQ(movetext,
              "{[%eval 0.30]} 1. e4 {[%eval 0.35]} 1... e5 {[%eval 0.30]} 2. Qh5\n"
              "{[%eval 0.00]} 2... Nc6 {[%eval 0.20]} 3. Bc4 {[%eval 0.10]} 3... Nf6 $4\n"
              "{[%eval #1]} ( 3... g6 ) 4. Qxf7# {[%eval #0]} 1-0\n");
}

TEST(PgnAnnotationTest, AnnotationsSurviveAReadAndAWrite)
{
    const PgnGame game = ScholarsMate().annotated();
    const PgnGame back = readOnly(writePgn(game));
    EXPECT_EQ(coordinatesOf(back.m_moves), coordinatesOf(game.m_moves));
    EXPECT_EQ(back.m_annotations.m_startScore, game.m_annotations.m_startScore);
    ASSERT_EQ(back.m_annotations.m_moves.size(), game.m_annotations.m_moves.size());
    for (std::size_t i = 0; i < game.m_moves.size(); ++i) {
        EXPECT_EQ(back.m_annotations.m_moves[i].m_score, game.m_annotations.m_moves[i].m_score) << i;
        EXPECT_EQ(back.m_annotations.m_moves[i].m_judgement, game.m_annotations.m_moves[i].m_judgement) << i;
        EXPECT_EQ(betterMoveOf(back.m_annotations.m_moves[i]), betterMoveOf(game.m_annotations.m_moves[i])) << i;
    }
    // Writing what was read gives the same text, so saving a game again and again does not change
    // it.
    EXPECT_EQ(writePgn(back), writePgn(game));
}

// As lichess exports a game with its analysis: the scores in comments with
// the clock, glyphs on the moves, words, and variations of several moves.
TEST(PgnAnnotationTest, ReadsAnOnlineBoardsAnalysis)
{
    const PgnGame game = readOnly(
        "[Event \"Rated blitz game\"]\n[White \"a\"]\n[Black \"b\"]\n[Result \"1-0\"]\n\n"
        "1. e4 { [%eval 0.17] [%clk 0:03:00] } 1... e5 { [%eval 0.19] [%clk 0:03:00] }\n"
        "2. Qh5 { [%eval 0.0] [%clk 0:02:58] } 2... Nc6 { [%eval 0.12] } 3. Bc4 { [%eval 0.1] }\n"
        "3... Nf6?? $4 { (0.10 → Mate in 1) Blunder. g6 was best. } { [%eval #1] }\n"
        "(3... g6 4. Qf3 Nf6 { [%eval 0.2] } (4... Qe7)) 4. Qxf7# { [%clk 0:02:50] } 1-0\n");
    EXPECT_EQ(coordinatesOf(game.m_moves),
              (std::vector<std::string>{"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"}));
    EXPECT_EQ(game.m_result, "1-0");
    // No comment stands before 1. e4, so the start has no score of its own.
    EXPECT_FALSE(game.m_annotations.m_startScore);
    // getScores() fills the gaps from their neighbours: the start takes the 17 of the first move,
    // and the last move, which has only a clock, repeats the mate in 1 before it.
    const std::vector<WhiteScore> scores{cp(17), cp(17), cp(19), cp(0), cp(12), cp(10), {Kind::WhiteMates, 1},
                                         {Kind::WhiteMates, 1}};
    EXPECT_EQ(game.m_annotations.getScores(), scores);
    ASSERT_EQ(game.m_annotations.m_moves.size(), 7u);
    EXPECT_EQ(game.m_annotations.m_moves[5].m_judgement, MoveJudgement::Blunder);
    // The first move of the variation after Nf6 becomes its better move.
    EXPECT_EQ(betterMoveOf(game.m_annotations.m_moves[5]), "g7g6");
    // The variation's later moves and comments are no part of the main line.
    EXPECT_FALSE(game.m_annotations.m_moves[6].m_score);
    EXPECT_FALSE(game.m_annotations.m_moves[6].m_betterMove);
}

// Glyphs without scores are kept; scores judge a move whatever its glyph says.
TEST(PgnAnnotationTest, JudgesByScoresOverGlyphs)
{
    // The first two moves have no scores, so $2 and $6 decide. Nc6 goes from 0.30 to 0.35, a loss
    // of only 5 for Black, and is good despite its $4.
    const PgnGame game = readOnly("1. e4 $2 e5 $6 2. Nf3 {[%eval 0.3]} Nc6 $4 {[%eval 0.35]} 3. Bb5 $1 *");
    ASSERT_EQ(game.m_annotations.m_moves.size(), 5u);
    const MoveJudgement expected[] = {MoveJudgement::Mistake, MoveJudgement::Inaccuracy, MoveJudgement::Good,
                                      MoveJudgement::Good, MoveJudgement::Good};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(game.m_annotations.m_moves[i].m_judgement, expected[i]) << i;
}

TEST(PgnAnnotationTest, AGameWithoutAnalysisHasNoAnnotations)
{
    const PgnGame game = readOnly("1. e4 {A comment} (1. d4 d5) e5 $1 2. Nf3!? *");
    EXPECT_EQ(game.m_moves.size(), 3u);
    // The praise in $1 and !? is no judgement to keep, and the variation after e4 belongs to a
    // move nobody judged.
    EXPECT_TRUE(game.m_annotations.isEmpty());
    // The players' comment is kept; no score, glyph or variation is added.
    const std::string written = writePgn(game);
    EXPECT_NE(written.find("1. e4 {A comment} 1... e5 2. Nf3 *"), std::string::npos) << written;
}

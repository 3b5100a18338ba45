// A game saved and loaded again: the replay rebuilds exactly what play
// built, and a file that cannot be replayed in full changes nothing.

#include "SaveSupport.h"

#include <gtest/gtest.h>

namespace
{
// Seven half moves, the last one White's mate, so the saved game ends with a move that has no
// reply.
const std::vector<std::string> scholarsMate = {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"};
// A fifth letter names the promoted piece: b7a8q makes a white queen, g2h1n a black knight.
const std::vector<std::string> bothPromote = {"a2a4", "h7h5", "a4a5",  "h5h4", "a5a6",
                                              "h4h3", "a6b7", "h3g2", "b7a8q", "g2h1n"};

// Googletest makes a new fixture object for each test, so files written by one test are not seen
// by another. The helpers put their files in that folder under fixed default names; a test that
// needs two files at once passes a name.
class GameLoadTest : public ::testing::Test
{
protected:
    // Plays the moves through the game loop; the players stop after them.
    static void play(ScriptedGame& game) { game.m_game.run(); }

    std::string save(ChessGame& game, const std::string& name = "saved.chess")
    {
        const std::string path = m_folder.path(name);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns a string.
        EXPECT_TRUE(game.save(path)) << game.getLastError();
        return readFile(path);
    }

    // Writes the text to a file and loads it into the game; the result of load.
    bool load(ChessGame& game, const std::string& text, const std::string& name = "loaded.chess")
    {
        writeFile(m_folder.path(name), text);
        // Mind the sense of the result: load() gives true when it fails, while save() gives true
        // when it succeeds. That is why the tests use ASSERT_FALSE for a load that should work.
        return game.load(m_folder.path(name));
    }

    ScratchFolder m_folder;
};
}

TEST_F(GameLoadTest, LoadedGameEqualsThePlayedGame)
{
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // The length asked for grows from 80 for seed 1 to 300 for seed 12. The trace prints the
        // length of the list that came back.
        const std::vector<std::string> moves = randomGame(seed, 60 + 20 * seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(moves.size()) + " half moves");
        ScriptedGame played(moves);
        play(played);
        const std::string text = save(played.m_game);

        // This game has no scripted moves, so what stands on its board afterwards comes from the
        // file.
        ScriptedGame loaded;
        ASSERT_FALSE(load(loaded.m_game, text)) << loaded.m_game.getLastError();
        EXPECT_EQ(loaded.m_game.getLastError(), "");
        EXPECT_EQ(describePosition(loaded.m_game.m_board), describePosition(played.m_game.m_board));
        EXPECT_EQ(loaded.m_game.m_rules.getMoveCounter(), played.m_game.m_rules.getMoveCounter());
        EXPECT_EQ(loaded.m_game.getWinner(), played.m_game.getWinner());
        EXPECT_EQ(loaded.m_game.isDraw(), played.m_game.isDraw());
        // Saving the loaded game has to give the same text character for character, which a lost
        // or doubled move would break.
        EXPECT_EQ(save(loaded.m_game, "again.chess"), text) << "each full move once, the waiting move kept";
        // The renderers see the set-up, then every move with what the rules
        // added, each on the board it has just changed.
        EXPECT_EQ(loaded.m_renderer.getPositions(), played.m_renderer.getPositions());
        // The set-up is recorded first, as a move that is not valid, so half move i is found at i
        // + 1. This check also keeps the loop below within the list.
        ASSERT_EQ(loaded.m_renderer.getMoves().size(), moves.size() + 1);
        EXPECT_FALSE(loaded.m_renderer.getMoves()[0].m_isValid);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            EXPECT_TRUE(loaded.m_renderer.getMoves()[i + 1].m_isValid);
            EXPECT_EQ(loaded.m_renderer.getMoves()[i + 1].m_properties,
                      played.m_renderer.getMoves()[i + 1].m_properties);
        }
        // The replay tells both players about both sides' moves, as play does, so that they can
        // follow the game from there.
        EXPECT_EQ(loaded.m_pWhite->m_heard.size(), moves.size());
        EXPECT_EQ(loaded.m_pBlack->m_heard.size(), moves.size());
    }
}

TEST_F(GameLoadTest, WaitingWhiteMoveIsRestoredAndBlackIsToMove)
{
    // The players' script starts with Black, since White's g1f3 is already in the file and waits
    // for its reply.
    ScriptedGame loaded({"b8c6"}, Black);
    ASSERT_FALSE(load(loaded.m_game, "e2e4 - e7e5\ng1f3"));
    // Coordinates are column and row counted from zero, so f3 is {5, 2} and c6 further down is {2,
    // 5}.
    EXPECT_EQ(loaded.m_game.m_board.getPiece({5, 2}).m_type, Knight);
    EXPECT_EQ(save(loaded.m_game), "e2e4 - e7e5\ng1f3");

    // Black's reply is asked for first; White, asked next, has no move left.
    loaded.m_game.run();
    // The reply completes the line, which now ends with a newline; the waiting move above had
    // neither dash nor newline after it.
    EXPECT_EQ(save(loaded.m_game), "e2e4 - e7e5\ng1f3 - b8c6\n");
    EXPECT_EQ(loaded.m_game.m_board.getPiece({2, 5}).m_type, Knight);
}

TEST_F(GameLoadTest, MateByWhiteKeepsItsMatingMove)
{
    ScriptedGame played(scholarsMate);
    play(played);
    ASSERT_EQ(played.m_game.getWinner(), White);
    const std::string text = save(played.m_game);
    // Seven half moves make three full lines and a fourth with White's move alone.
    EXPECT_EQ(text, "e2e4 - e7e5\nf1c4 - b8c6\nd1h5 - g8f6\nh5f7");

    ScriptedGame loaded;
    ASSERT_FALSE(load(loaded.m_game, text)) << loaded.m_game.getLastError();
    EXPECT_TRUE(loaded.m_game.hasWinner());
    EXPECT_EQ(loaded.m_game.getWinner(), White);
    EXPECT_EQ(describePosition(loaded.m_game.m_board), describePosition(played.m_game.m_board));
}

TEST_F(GameLoadTest, MateThatAlsoCompletesAShuffleHasOneResult)
{
    // Black's queen goes out, back and out again: the third time mates.
    ScriptedGame loaded;
    // The moves of the f and g pawns open the diagonal from h4 to the white king on e1, so the
    // queen's last step to h4 mates.
    ASSERT_FALSE(load(loaded.m_game, "a2a3 - e7e5\na3a4 - d8e7\ng2g4 - e7h4\nb2b3 - h4e7\nf2f3 - e7h4\n"))
        << loaded.m_game.getLastError();
    EXPECT_EQ(loaded.m_game.getWinner(), Black);
    // The mate has to win over the repeated queen moves: a game must not have both a winner and a
    // draw.
    EXPECT_FALSE(loaded.m_game.isDraw());
    const GameState state = loaded.m_game.getState();
    EXPECT_EQ(state.m_sideToMove, White);
    EXPECT_TRUE(state.m_isCheck);
    EXPECT_EQ(state.m_winner, Black);
    EXPECT_EQ(state.m_end, GameEnd::Checkmate);
    const ChessMove last = loaded.m_game.getLastMove();
    EXPECT_TRUE(last.m_isValid);
    // The last move is e7 to h4, so {4, 6} to {7, 3}.
    EXPECT_EQ(last.m_start, (ChessBoard::Coords{4, 6}));
    EXPECT_EQ(last.m_end, (ChessBoard::Coords{7, 3}));
}

TEST_F(GameLoadTest, PromotionsOfBothSidesRoundTrip)
{
    const std::string text = "a2a4 - h7h5\na4a5 - h5h4\na5a6 - h4h3\na6b7 - h3g2\nb7a8q - g2h1n\n";
    ScriptedGame loaded;
    ASSERT_FALSE(load(loaded.m_game, text)) << loaded.m_game.getLastError();
    // a8 is {0, 7} and h1 is {7, 0}, the squares where the two pawns promote.
    const Piece& queen = loaded.m_game.m_board.getPiece({0, 7});
    const Piece& knight = loaded.m_game.m_board.getPiece({7, 0});
    EXPECT_EQ(queen.m_type, Queen);
    EXPECT_EQ(queen.m_color, White);
    EXPECT_EQ(knight.m_type, Knight);
    EXPECT_EQ(knight.m_color, Black);
    // The chosen piece travels with the move as a property, which is how a renderer learns what
    // the pawn became.
    EXPECT_EQ(loaded.m_renderer.getMoves().back().getProperty("promotionID"), Knight);
    EXPECT_EQ(save(loaded.m_game), text);

    ScriptedGame played(bothPromote);
    play(played);
    // The same moves played through the game loop have to give the same board as the file.
    EXPECT_EQ(describePosition(loaded.m_game.m_board), describePosition(played.m_game.m_board));
}

TEST_F(GameLoadTest, ReplayRebuildsTheEnPassantSquareAndTheDrawCounter)
{
    ScriptedGame loaded({"e5d6"});
    ASSERT_FALSE(load(loaded.m_game, "e2e4 - a7a6\ne4e5 - d7d5\n"));
    // The double step d7d5 leaves d6, {3, 5}, as the en passant square. Without it the scripted
    // e5d6 would be a pawn moving diagonally to an empty square, which is illegal.
    EXPECT_EQ(loaded.m_game.m_board.getEnPassantSquare(), (ChessBoard::Coords{3, 5}));
    loaded.m_game.run();
    EXPECT_EQ(save(loaded.m_game), "e2e4 - a7a6\ne4e5 - d7d5\ne5d6") << "the en passant capture is played";
    // The taken pawn stood on d5, {3, 4}, beside the capturing pawn and not on the square it moves
    // to.
    EXPECT_FALSE(loaded.m_game.m_board.getPiece({3, 4}).isPiece()) << "the black pawn is taken";

    ScriptedGame knights;
    ASSERT_FALSE(load(knights.m_game, "g1f3 - g8f6\nb1c3 - b8c6\nf3g5"));
    // A half move without a capture or a pawn move adds 0.5, so five knight moves give 2.5. Halves
    // are exact in a float, so comparing for equality works.
    EXPECT_EQ(knights.m_game.m_rules.getMoveCounter(), 2.5f);
}

TEST_F(GameLoadTest, EmptyFileSetsUpTheBoard)
{
    ScriptedGame loaded;
    // An empty file is a valid game without moves: the load succeeds and sets up the 32 pieces.
    ASSERT_FALSE(load(loaded.m_game, ""));
    EXPECT_EQ(loaded.m_game.m_board.getPieces().size(), 32u);
    ASSERT_EQ(loaded.m_renderer.getMoves().size(), 1u);
    EXPECT_FALSE(loaded.m_renderer.getMoves()[0].m_isValid);
    EXPECT_EQ(save(loaded.m_game), "");
}

TEST_F(GameLoadTest, GameWithoutTwoPlayersRefusesToLoad)
{
    ChessGame game;
    RecordingRenderer renderer;
    game.addRenderer(&renderer);
    writeFile(m_folder.path("x.chess"), "e2e4 - e7e5\n");
    // The file itself is good; the load is refused because the game has no players.
    EXPECT_TRUE(game.load(m_folder.path("x.chess")));
    EXPECT_EQ(game.getLastError(),
              m_folder.path("x.chess") + ": a saved game is continued by two players, and this game has 0");
    EXPECT_TRUE(renderer.getMoves().empty());
    // The refusal comes before the set-up, so the board stays empty and the renderer hears
    // nothing.
    EXPECT_TRUE(game.m_board.getPieces().empty());
}

namespace
{
// One file that must be refused. The name becomes part of the test's name, so it has to consist of
// letters and digits. The text "<missing>" means that no file is written, and the error is what
// follows the path in the message.
struct RefusedCase
{
    const char* name;
    std::string text;
    std::string error; // after the path
};

// Googletest finds this by the argument's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const RefusedCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

// Everything a load may change, to compare before and after a refusal.
struct Snapshot
{
    std::string board;
    std::string saved;
    float counter;
    int winner;
    bool isDraw;
    std::size_t rendered;
    std::size_t heardByWhite;
    std::size_t heardByBlack;

    // The counter is compared exactly: a refused load must leave the value alone, so there is no
    // rounding to allow for.
    bool operator==(const Snapshot& o) const
    {
        return board == o.board && saved == o.saved && counter == o.counter && winner == o.winner
            && isDraw == o.isDraw && rendered == o.rendered && heardByWhite == o.heardByWhite
            && heardByBlack == o.heardByBlack;
    }
};

// Lets googletest print both snapshots when they differ, so the changed part can be seen.
std::ostream& operator<<(std::ostream& out, const Snapshot& s)
{
    return out << s.board << "saved '" << s.saved << "' counter " << s.counter << " winner " << s.winner
               << " draw " << s.isDraw << " rendered " << s.rendered << " heard " << s.heardByWhite << '/'
               << s.heardByBlack;
}
}

class RefusedLoadTest : public GameLoadTest, public ::testing::WithParamInterface<RefusedCase>
{
protected:
    Snapshot snapshot(ScriptedGame& game)
    {
        // The values stand in the order of the members. Taking a snapshot writes a file of its
        // own, so it does not disturb the file under test.
        return {describePosition(game.m_game.m_board),      save(game.m_game, "snapshot.chess"),
                game.m_game.m_rules.getMoveCounter(), game.m_game.getWinner(),
                game.m_game.isDraw(),                 game.m_renderer.getMoves().size(),
                game.m_pWhite->m_heard.size(),        game.m_pBlack->m_heard.size()};
    }

    void expectRefusedAndUntouched(ScriptedGame& game)
    {
        const Snapshot before = snapshot(game);
        const std::string path = m_folder.path("x.chess");
        if (GetParam().text != "<missing>")
            writeFile(path, GetParam().text);
        // Several files begin with legal moves, so a load that applied moves while still reading
        // would be caught by the comparison below.
        EXPECT_TRUE(game.m_game.load(path));
        EXPECT_EQ(game.m_game.getLastError(), path + GetParam().error);
        EXPECT_EQ(snapshot(game), before);
    }
};

TEST_P(RefusedLoadTest, NewGameIsLeftAsItWas)
{
    // This game has not been set up, so a refused load must leave even the board empty.
    ScriptedGame game;
    expectRefusedAndUntouched(game);
    EXPECT_TRUE(game.m_renderer.getMoves().empty()) << "not even set up";
    EXPECT_TRUE(game.m_game.m_board.getPieces().empty());
}

TEST_P(RefusedLoadTest, GameInProgressIsLeftAsItWas)
{
    // Knights out and back: the draw counter runs and the knights have moved,
    // while every file of the table still means what it says.
    ScriptedGame game;
    ASSERT_FALSE(load(game.m_game, "b1c3 - b8c6\nc3b1 - c6b8\n", "progress.chess"));
    // Four knight half moves give a counter of 2.0. A load that reset the counter, or counted some
    // moves before refusing, would show against it.
    ASSERT_EQ(game.m_game.m_rules.getMoveCounter(), 2.0f);
    expectRefusedAndUntouched(game);
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, RefusedLoadTest,
    ::testing::Values(
        RefusedCase{"missing", "<missing>", ": cannot be opened (No such file or directory)"},
        RefusedCase{"notAMove", "d2d4 - d7d5\nc2c4 - e7e6\nb1c3 - g8\n", ", line 3: 'g8' is not a move"},
        RefusedCase{"illegal", "d2d4 - d7d5\nc2c4 - e7e6\ne2e5 - g8f6\n", ", line 3: 'e2e5' is not a legal move"},
        RefusedCase{"illegalWaitingMove", "d2d4 - d7d5\na1a3", ", line 2: 'a1a3' is not a legal move"},
        RefusedCase{"wrongPromotion", "a2a4 - h7h5\na4a5 - h5h4\na5a6 - h4h3\na6b7 - h3g2\nb7a8k - g2h1n\n",
                    ", line 5: 'b7a8k' is not a legal move"},
        RefusedCase{"afterMate", "e2e4 - e7e5\nf1c4 - b8c6\nd1h5 - g8f6\nh5f7 - e8e7\n",
                    ", line 4: 'e8e7' comes after the end of the game"},
        RefusedCase{"replyMissing", "d2d4 - d7d5\nc2c4 -", ", line 2: 'c2c4' has no reply from Black"},
        RefusedCase{"longWord", "d2d4 - d7d5\n" + std::string(100, '-') + "\n",
                    ", line 2: a word longer than 32 characters is not a move"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(GameLoadTest, NoMoveIsReplayedAfterADraw)
{
    // Both knights go out and back four times: a draw once Black's knight
    // is home, the start position standing a fifth time.
    const std::string rounds = "g1f3 - g8f6\nf3g1 - f6g8\ng1f3 - g8f6\nf3g1 - f6g8\n"
                               "g1f3 - g8f6\nf3g1 - f6g8\ng1f3 - g8f6\nf3g1 - f6g8\n";
    ScriptedGame game;
    const std::string path = m_folder.path("draw.chess");
    writeFile(path, rounds + "e2e4 - e7e5\n");
    EXPECT_TRUE(game.m_game.load(path));
    EXPECT_EQ(game.m_game.getLastError(), path + ", line 9: 'e2e4' comes after the end of the game");
    EXPECT_TRUE(game.m_renderer.getMoves().empty());

    // The same game object is used again: after the refusal it must still accept the file without
    // the extra move.
    writeFile(path, rounds);
    ASSERT_FALSE(game.m_game.load(path)) << game.m_game.getLastError();
    EXPECT_TRUE(game.m_game.isDraw());
}

TEST_F(GameLoadTest, GamePlayedOnPastAThirdRepetitionLoads)
{
    ScriptedGame game;
    const std::string path = m_folder.path("played-on.chess");
    // The start position stands for the third time after the fourth line. That alone does not end
    // the game, so the fifth line must still be accepted.
    writeFile(path, "g1f3 - g8f6\nf3g1 - f6g8\ng1f3 - g8f6\nf3g1 - f6g8\ne2e4 - e7e5\n");
    ASSERT_FALSE(game.m_game.load(path)) << game.m_game.getLastError();
    // Five full lines make ten half moves.
    EXPECT_EQ(game.m_game.getMoves().size(), 10u);
    EXPECT_FALSE(game.m_game.getState().isOver());
}

TEST_F(GameLoadTest, MovesOnTopOfAStartedGameMustFollowItsTurn)
{
    ScriptedGame game;
    // White's single move leaves Black to move. The game is not reset by the next load, so further
    // files continue from here.
    ASSERT_FALSE(load(game.m_game, "e2e4"));
    const std::string path = m_folder.path("more.chess");
    writeFile(path, "d2d4 - d7d5\n");
    EXPECT_TRUE(game.m_game.load(path)) << "Black is to move";
    // d2d4 would be legal in a new game; it is refused because it is a white move on Black's turn.
    EXPECT_EQ(game.m_game.getLastError(), path + ", line 1: 'd2d4' is not a legal move");

    writeFile(path, "");
    // An empty file adds no moves to a started game and counts as a success.
    ASSERT_FALSE(game.m_game.load(path));
    EXPECT_EQ(game.m_game.getLastError(), "") << "a success clears the last error";
}

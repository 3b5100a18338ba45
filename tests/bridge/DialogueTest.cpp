// The dialogue rules and text formats of the bridge, without any process.

#include "BoardTracker.h"
#include "Dialogue.h"
#include "GameRecord.h"
#include "SearchClock.h"
#include "UciEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Only the form is judged, not the chess: a1h8 passes though no piece could play it at the start.
// Squares must be lowercase and on the board, while a promotion letter may be in either case but
// only a queen, rook, bishop or knight. Words such as "quit" must fail, since moves and commands
// arrive on the same input.
TEST(GameRecordTest, RecognisesCoordinateMoves)
{
    struct Case { const char* text; bool isMove; };
    const Case cases[] = {
        {"e2e4", true},   {"a1h8", true},   {"e7e8q", true},  {"e7e8N", true},
        {"b2b1r", true},  {"g7g8b", true},  {"e2e9", false},  {"i2i4", false},
        {"e2e", false},   {"e2e4e5", false}, {"e7e8k", false}, {"e7e8p", false},
        {"E2E4", false},  {"", false},      {"quit", false},  {"e2-e4", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameRecord::isCoordinateMove(c.text), c.isMove) << c.text;
}

// White's pawn walks from a2 by captures to b7 and promotes on a8, so the game is a playable one.
// The Q given in uppercase must come out as q, and nine half-moves from White's start leave Black
// to move.
TEST(GameRecordTest, WritesUciPositionWithLowercasePromotions)
{
    GameRecord game;
    EXPECT_EQ(game.uciPosition(), "position startpos");
    EXPECT_EQ(game.sideToMove(), Side::White);
    for (const char* move : {"a2a4", "b7b5", "a4b5", "a7a6", "b5a6", "c8b7", "a6b7", "b8c6", "b7a8Q"})
        game.addMove(move);
    EXPECT_EQ(game.uciPosition(),
              "position startpos moves a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8q");
    EXPECT_EQ(game.sideToMove(), Side::Black);
}

// A game from a set position: the UCI position is the FEN, and the side to
// move counts from the FEN's.
TEST(GameRecordTest, StartsFromASetPosition)
{
    // "position" is the whole line for the engine; "sideToMove" is the side after all the moves,
    // so one move from a position with Black to move gives White.
    struct Case
    {
        const char* name;
        const char* fen;
        std::vector<const char*> moves;
        const char* position;
        Side sideToMove;
    };
    const Case cases[] = {
        {"White to move", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", {}, "position fen 4k3/8/8/8/8/8/4P3/4K3 w - - 0 1",
         Side::White},
        {"Black to move", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", {}, "position fen 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30",
         Side::Black},
        {"Black then White moved", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", {"e8d7", "e2e4"},
         "position fen 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30 moves e8d7 e2e4", Side::Black},
        {"Black moved", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", {"e8d7"},
         "position fen 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30 moves e8d7", Side::White},
    };
    for (const Case& c : cases) {
        GameRecord game;
        // A move from an earlier game, which setStart must drop: if it stayed, it would show up in
        // the position line and shift the side to move by one.
        game.addMove("e2e4");
        ASSERT_TRUE(game.setStart(c.fen)) << c.name;
        for (const char* move : c.moves)
            game.addMove(move);
        EXPECT_EQ(game.uciPosition(), c.position) << c.name;
        EXPECT_EQ(game.sideToMove(), c.sideToMove) << c.name;
    }
}

// Each case plays the lines in order and names what the last one must do.
// "<engine>" stands for the engine's answer joining the game.
TEST(DialogueTest, ThinksExactlyWhenItIsTheEnginesTurn)
{
    using Action = Dialogue::Action;
    // "engineSide" is the side the engine plays after the last line, or none while "force" is in
    // effect.
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
        Action lastAction;
        std::optional<Side> engineSide;
    };
    // "go" gives the engine the side to move and makes it think at once. "playother" gives it the
    // other side, so it waits: after "force", "e2e4" Black is to move, the engine becomes White,
    // and only Black's e7e5 makes it think. "white" alone changes nothing yet; the engine stays
    // Black until "go". With no command at all the engine is Black, so White's first move is
    // answered.
    const Case cases[] = {
        {"engine is Black by default", {"e2e4"}, Action::Think, Side::Black},
        {"white alone waits", {"white"}, Action::None, Side::Black},
        {"white then go opens the game", {"white", "go"}, Action::Think, Side::White},
        {"engine as White answers Black", {"white", "go", "<engine>", "e7e5"}, Action::Think, Side::White},
        {"engine as Black answers later moves", {"e2e4", "<engine>", "d2d4"}, Action::Think, Side::Black},
        {"no answer when White is to move", {"e2e4", "e7e5"}, Action::None, Side::Black},
        {"force records without thinking", {"force", "e2e4"}, Action::None, std::nullopt},
        {"forced moves stay unanswered", {"force", "e2e4", "e7e5", "g1f3"}, Action::None, std::nullopt},
        {"go after a move plays Black", {"force", "e2e4", "go"}, Action::Think, Side::Black},
        {"go keeps the side it took", {"force", "e2e4", "go", "<engine>", "d2d4"}, Action::Think, Side::Black},
        {"playother takes Black when White is to move", {"force", "e2e4", "e7e5", "playother"}, Action::None,
         Side::Black},
        {"playother takes White when Black is to move", {"force", "e2e4", "playother"}, Action::None, Side::White},
        {"playother then answers the move", {"force", "e2e4", "playother", "e7e5"}, Action::Think, Side::White},
        {"playother waits for a move of the other side", {"force", "e2e4", "playother", "e7e5", "<engine>", "b8c6"},
         Action::Think, Side::White},
        {"setboard with White to move, go", {"force", "setboard 4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "go"},
         Action::Think, Side::White},
        {"setboard with Black to move, go", {"force", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 1", "go"},
         Action::Think, Side::Black},
        {"setboard with Black to move, playother", {"force", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 1",
         "playother"}, Action::None, Side::White},
        {"setboard then playother answers Black", {"force", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 1",
         "playother", "e8d8"}, Action::Think, Side::White},
        {"setboard forgets the moves before", {"force", "e2e4", "setboard 4k3/8/8/8/8/8/4P3/4K3 w - - 0 1",
         "playother"}, Action::None, Side::Black},
        {"quit", {"e2e4", "quit"}, Action::Quit, Side::Black},
        {"quit with blanks", {"  quit \r"}, Action::Quit, Side::Black},
        {"empty line", {""}, Action::None, Side::Black},
    };
    for (const Case& c : cases) {
        Dialogue dialogue;
        // Keeps the reply to the latest line handled. "<engine>" gives no reply, so a case has to
        // end with a line that goes through handle.
        Dialogue::Reply reply;
        for (const std::string& line : c.lines) {
            if (line == "<engine>")
                dialogue.addEngineMove("a7a6"); // the rules only count moves
            else
                reply = dialogue.handle(line);
        }
        // Side and action are checked together, because a dialogue could think at the right moment
        // for the wrong side.
        EXPECT_EQ(reply.action, c.lastAction) << c.name;
        EXPECT_EQ(dialogue.engineSide(), c.engineSide) << c.name;
        EXPECT_TRUE(reply.message.empty()) << c.name << ": " << reply.message;
    }
}

// "usermove" is refused from the player although the bridge may write it to an engine: the player
// sends bare moves. "e2e9" looks like a move but has no such square, so it falls through to the
// unknown commands. The error repeats the line as it came, and the game must still hold just e2e4.
TEST(DialogueTest, AnswersUnknownLinesWithAnErrorAndKeepsTheGame)
{
    Dialogue dialogue;
    dialogue.handle("e2e4");
    for (const char* line : {"xyzzy", "e2e9", "usermove e7e5", "black"}) {
        const Dialogue::Reply reply = dialogue.handle(line);
        EXPECT_EQ(reply.action, Dialogue::Action::None) << line;
        EXPECT_EQ(reply.message, std::string("Error (unknown command): ") + line);
    }
    EXPECT_EQ(dialogue.game().uciPosition(), "position startpos moves e2e4");
}

// A position needs at least a valid side to move, "w" or "b", as the turn is counted from it. A
// position without one is called bad, while "setboard" with nothing after it is an unknown
// command. In either case the game before it goes on unchanged.
TEST(DialogueTest, SetboardKeepsTheGameOnAPositionWithoutItsSideToMove)
{
    struct Case { const char* line; const char* message; };
    const Case cases[] = {
        {"setboard 4k3/8/8/8/8/8/4P3/4K3", "Error (bad position): setboard 4k3/8/8/8/8/8/4P3/4K3"},
        {"setboard 4k3/8/8/8/8/8/4P3/4K3 x - - 0 1", "Error (bad position): setboard 4k3/8/8/8/8/8/4P3/4K3 x - - 0 1"},
        {"setboard", "Error (unknown command): setboard"},
    };
    for (const Case& c : cases) {
        Dialogue dialogue;
        dialogue.handle("e2e4");
        const Dialogue::Reply reply = dialogue.handle(c.line);
        EXPECT_EQ(reply.action, Dialogue::Action::None) << c.line;
        EXPECT_EQ(reply.message, c.message);
        EXPECT_EQ(dialogue.game().uciPosition(), "position startpos moves e2e4") << c.line;
    }
    // A good position is taken in silence, and the extra blanks before and after it do not reach
    // the engine.
    Dialogue dialogue;
    EXPECT_TRUE(dialogue.handle("setboard  4k3/8/8/8/8/8/4P3/4K3 w - - 0 1 ").message.empty());
    EXPECT_EQ(dialogue.game().uciPosition(), "position fen 4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
}

// The clock lines are taken silently; each case names the clocks of the
// search they lead to (none: the fixed move time).
TEST(DialogueTest, TakesTheClocksFromTimeOtimAndLevel)
{
    using std::chrono::milliseconds;
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
        // The clocks expected when the search starts. The values stand in the order White's time,
        // Black's time, White's increment, Black's increment.
        std::optional<SearchClock> clock;
    };
    // "time" and "otim" are in hundredths of a second, so 6000 means 60000 ms. They belong to the
    // engine and its opponent, not to a colour: with the engine as Black, "time 6000" and "otim
    // 5900" give White 59000 and Black 60000. Only "time" turns the clocks on, even at zero; a
    // missing "otim" counts as 0. "level" gives both sides its increment in seconds, but its base
    // never stands in for a time.
    const Case cases[] = {
        {"no clock without time", {"level 0 5 3", "otim 30000", "e2e4"}, std::nullopt},
        {"engine as Black", {"level 0 1 0", "time 6000", "otim 5900", "e2e4"},
         SearchClock{milliseconds(59000), milliseconds(60000), milliseconds(0), milliseconds(0)}},
        {"engine as White", {"level 0 3 2", "time 17950", "otim 18000", "white", "go"},
         SearchClock{milliseconds(179500), milliseconds(180000), milliseconds(2000), milliseconds(2000)}},
        {"the latest times count", {"time 6000", "otim 6000", "e2e4", "<engine>", "time 5870", "otim 5512", "d2d4"},
         SearchClock{milliseconds(55120), milliseconds(58700), milliseconds(0), milliseconds(0)}},
        {"a base in minutes and seconds", {"level 0 0:30 1", "time 3000", "e2e4"},
         SearchClock{milliseconds(0), milliseconds(30000), milliseconds(1000), milliseconds(1000)}},
        {"time at zero", {"time 0", "otim 100", "e2e4"},
         SearchClock{milliseconds(1000), milliseconds(0), milliseconds(0), milliseconds(0)}},
        {"blanks around", {"  time 100 \r", "e2e4"},
         SearchClock{milliseconds(0), milliseconds(1000), milliseconds(0), milliseconds(0)}},
    };
    for (const Case& c : cases) {
        Dialogue dialogue;
        for (const std::string& line : c.lines) {
            if (line == "<engine>") {
                // The engine's move has to join the game here, or d2d4 would come on Black's turn
                // and lead to no search.
                dialogue.addEngineMove("e7e5");
                continue;
            }
            const Dialogue::Reply reply = dialogue.handle(line);
            EXPECT_TRUE(reply.message.empty()) << c.name << ": " << reply.message;
        }
        // The clocks are read only after the last line, when the engine's side is settled. In
        // "engine as White" the times arrive while the engine is still Black by default, and "go"
        // then makes it White, so times tied to a colour on arrival would end up swapped.
        EXPECT_EQ(dialogue.searchClock(), c.clock) << c.name;
    }
}

// Numbers must be whole, not negative and nothing but digits, and each command takes a fixed count
// of words: one for "time" and "otim", three for "level". Only the base of "level" may have a
// colon, with digits on both sides. "times 100" shows that the command has to match as a whole
// word. A refused line must leave the dialogue without clocks.
TEST(DialogueTest, RefusesMalformedClockLines)
{
    for (const char* line : {"time", "time -5", "time 5.5", "time 100 200", "time x", "otim", "otim 1e3",
                             "level 0 5", "level 0 5 1 2", "level x 5 0", "level 0 5:x 0", "level 0 5 -1",
                             "level 0 5 0.5", "times 100"}) {
        Dialogue dialogue;
        const Dialogue::Reply reply = dialogue.handle(line);
        EXPECT_EQ(reply.action, Dialogue::Action::None) << line;
        EXPECT_EQ(reply.message, std::string("Error (unknown command): ") + line);
        EXPECT_EQ(dialogue.searchClock(), std::nullopt) << line;
    }
}

// UCI counts in milliseconds, so the values go out as they are. All four differ, which would
// reveal any two that were swapped.
TEST(SearchClockTest, WritesUciLimits)
{
    using std::chrono::milliseconds;
    const SearchClock clock{milliseconds(60000), milliseconds(59000), milliseconds(2000), milliseconds(0)};
    EXPECT_EQ(clock.uciLimits(), "wtime 60000 btime 59000 winc 2000 binc 0");
}

// The move is the word right after "bestmove"; a ponder move behind it is ignored and a promotion
// letter is made lowercase. A move from a square to itself, such as a1a1, is no move either.
TEST(UciEngineTest, ReadsTheMoveOrItsAbsenceFromBestmove)
{
    struct Case { const char* line; std::optional<std::string> move; };
    const Case cases[] = {
        {"bestmove e2e4", "e2e4"},
        {"bestmove g8f6 ponder d2d4", "g8f6"},
        {"bestmove e7e8q", "e7e8q"},
        {"bestmove b2b1N", "b2b1n"},
        // No legal move: the UCI forms, and GNU Chess 6.2.7's own.
        {"bestmove (none)", std::nullopt},
        {"bestmove 0000", std::nullopt},
        {"bestmove a1a1", std::nullopt},
        {"bestmove", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UciEngine::parseBestMove(c.line).move, c.move) << c.line;
}

// The tracker is what the game tests rely on to notice wrong moves, so it
// must itself tell wrong from right.
TEST(BoardTrackerTest, TellsMovesThatFitFromMovesThatDoNot)
{
    // "before" is played first and must fit by itself; "move" is then only judged, never played.
    struct Case { std::vector<const char*> before; const char* move; bool fits; };
    // The longer games test what a move does besides moving its piece. Castling e1g1 must bring
    // the rook to f1, so f1e1 fits later and h1g1 does not. After e5d6 in passing, Black's pawn
    // has gone from d5, so d5d4 has nothing to move. In the promotion games White's pawn stands on
    // b7, one step from the last rank.
    const Case cases[] = {
        {{}, "e2e4", true},
        {{}, "g1f3", true},
        {{}, "e7e5", false},  // Black's piece on White's turn
        {{}, "e1e2", false},  // onto White's own pawn
        {{}, "e3e4", false},  // empty square
        {{"e2e4"}, "e7e5", true},
        {{"e2e4"}, "d2d4", false},
        {{"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6"}, "e1g1", true},
        {{"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1"}, "f8c5", true},
        // After castling the rook stands on f1 and the king on g1.
        {{"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1", "f8c5"}, "f1e1", true},
        {{"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1", "f8c5"}, "h1g1", false},
        // En passant removes the passed pawn.
        {{"e2e4", "a7a6", "e4e5", "d7d5", "e5d6", "a6a5"}, "d6c7", true},
        {{"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"}, "d5d4", false},
        // Promotion letters: needed on the last rank, lowercase, nowhere else.
        {{"a2a4", "b7b5", "a4b5", "a7a6", "b5a6", "c8b7", "a6b7", "b8c6"}, "b7a8q", true},
        {{"a2a4", "b7b5", "a4b5", "a7a6", "b5a6", "c8b7", "a6b7", "b8c6"}, "b7a8", false},
        {{"a2a4", "b7b5", "a4b5", "a7a6", "b5a6", "c8b7", "a6b7", "b8c6"}, "b7a8Q", false},
        {{}, "e2e4q", false},
    };
    for (const Case& c : cases) {
        BoardTracker board;
        for (const char* move : c.before) {
            // problemWith describes what is wrong and is empty when the move fits. It is asked
            // before each play, because a wrong move in the preparation would leave a board on
            // which the final verdict means nothing.
            ASSERT_EQ(board.problemWith(move), "") << move;
            board.play(move);
        }
        // The text is printed on failure, so that a move refused by mistake shows the reason.
        EXPECT_EQ(board.problemWith(c.move).empty(), c.fits) << c.move << ": " << board.problemWith(c.move);
    }
}

// Whole games replayed from their published text: every move read in its
// position and written back the same, and the PGN of each game read and
// written back identical.

#include "Game/LegalMove.h"
#include "Game/PgnReader.h"
#include "Game/Rules/ChessRules.h"
#include "Game/San.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Morphy's Opera game: the knight on b8 told from the one on f6, queen side
// castling, mate on the last rank.
const char* const operaGame = R"([Event "Paris"]
[Site "Paris FRA"]
[Date "1858.??.??"]
[Round "?"]
[White "Paul Morphy"]
[Black "Duke Karl of Brunswick and Count Isouard"]
[Result "1-0"]

1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7
8. Nc3 c6 9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7
14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8# 1-0
)";

// Anderssen's Immortal game: both rooks and the queen given up, mate by the
// minor pieces.
const char* const immortalGame = R"([Event "London"]
[Site "London ENG"]
[Date "1851.06.21"]
[Round "?"]
[White "Adolf Anderssen"]
[Black "Lionel Kieseritzky"]
[Result "1-0"]

1. e4 e5 2. f4 exf4 3. Bc4 Qh4+ 4. Kf1 b5 5. Bxb5 Nf6 6. Nf3 Qh6 7. d3 Nh5
8. Nh4 Qg5 9. Nf5 c6 10. g4 Nf6 11. Rg1 cxb5 12. h4 Qg6 13. h5 Qg5 14. Qf3 Ng8
15. Bxf4 Qf6 16. Nc3 Bc5 17. Nd5 Qxb2 18. Bd6 Bxg1 19. e5 Qxa1+ 20. Ke2 Na6
21. Nxg7+ Kd8 22. Qf6+ Nxf6 23. Be7# 1-0
)";

// The Lasker trap of the Albin counter-gambit, where a pawn becomes a knight
// with check, continued by us with castling into check and an en passant
// capture.
const char* const laskerTrap = R"([Event "Lasker trap, continued"]
[Site "?"]
[Date "????.??.??"]
[Round "?"]
[White "?"]
[Black "?"]
[Result "*"]

1. d4 d5 2. c4 e5 3. dxe5 d4 4. e3 Bb4+ 5. Bd2 dxe3 6. Bxb4 exf2+ 7. Ke2
fxg1=N+ 8. Ke1 Qh4+ 9. Kd2 Nc6 10. Bc3 Bg4 11. Be2 O-O-O+ 12. Kc2 f5 13. exf6
Nxf6 *
)";

// The moves of a PGN text, without tags, numbers and result.
std::vector<std::string> sanWordsOf(const std::string& pgn)
{
    std::istringstream movetext(pgn.substr(pgn.find("\n\n")));
    std::vector<std::string> words;
    std::string word;
    while (movetext >> word)
        if (word.back() != '.' && word != "1-0" && word != "*")
            words.push_back(word);
    return words;
}

// Reads and writes each move in turn; the board after the last move.
ChessBoard replay(const std::string& pgn)
{
    ChessBoard board = positionOf(startFen).m_board;
    int side = White;
    for (const std::string& word : sanWordsOf(pgn)) {
        ChessMove move;
        std::string error;
        if (!readSan(word, board, side, move, error)) {
            ADD_FAILURE() << word << " " << error;
            break;
        }
        EXPECT_EQ(writeSan(board, move), word);
        EXPECT_TRUE(playLegalMove(board, move)) << word;
        side = 1 - side;
    }
    return board;
}

GameState stateAfterWhite(const ChessBoard& board)
{
    return ChessRules().getState(board, History(), White);
}

PgnGame readOnly(const std::string& pgn)
{
    PgnReader reader;
    std::string error;
    PgnGame game;
    EXPECT_TRUE(reader.readText(pgn, "game.pgn", error)) << error;
    EXPECT_EQ(reader.getGameCount(), 1u);
    EXPECT_TRUE(reader.readGame(0, game, error)) << error;
    return game;
}
}

TEST(PublishedGamesTest, OperaGameEndsInMate)
{
    const ChessBoard board = replay(operaGame);
    EXPECT_EQ(stateAfterWhite(board).m_end, GameEnd::Checkmate);
    EXPECT_EQ(describe(board, "d8"), "wR");
    EXPECT_EQ(describe(board, "c1"), "wK") << "castled queen side";
}

TEST(PublishedGamesTest, ImmortalGameEndsInMate)
{
    const ChessBoard board = replay(immortalGame);
    EXPECT_EQ(stateAfterWhite(board).m_end, GameEnd::Checkmate);
    EXPECT_EQ(describe(board, "e7"), "wB");
    EXPECT_EQ(describe(board, "a1"), "bQ");
}

TEST(PublishedGamesTest, LaskerTrapPromotesToAKnightAndTakesEnPassant)
{
    const ChessBoard board = replay(laskerTrap);
    EXPECT_EQ(describe(board, "g1"), "bN") << "the pawn became a knight";
    EXPECT_EQ(describe(board, "f5"), "--") << "the pawn taken en passant left the board";
    EXPECT_EQ(describe(board, "f6"), "bN");
    EXPECT_EQ(describe(board, "d8"), "bR");
    EXPECT_EQ(describe(board, "c8"), "bK");
}

TEST(PublishedGamesTest, PgnIsReadAndWrittenBackIdentical)
{
    for (const char* pgn : {operaGame, immortalGame, laskerTrap}) {
        const PgnGame game = readOnly(pgn);
        EXPECT_EQ(writePgn(game), pgn);
        EXPECT_EQ(game.m_moves.size(), sanWordsOf(pgn).size());
    }
    const PgnGame opera = readOnly(operaGame);
    EXPECT_EQ(opera.m_result, "1-0");
    EXPECT_EQ(opera.m_tags.get("White"), "Paul Morphy");
    ASSERT_EQ(opera.m_moves.size(), 33u);
    EXPECT_EQ(opera.m_moves[22].m_start, square("e1")) << "12. O-O-O, a king move as the game loop wants it";
    EXPECT_EQ(opera.m_moves[22].m_end, square("c1"));
    const PgnGame lasker = readOnly(laskerTrap);
    EXPECT_EQ(lasker.m_moves[13].getProperty("promotion"), 'n') << "7... fxg1=N+";
    EXPECT_EQ(lasker.m_moves[13].m_color, Black);
}

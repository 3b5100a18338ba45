#include "Game/Fen.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(FenTest, ReadsPiecesSideCastlingAndEnPassant)
{
    const FenPosition position = positionOf("r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 3 20");
    EXPECT_EQ(position.m_sideToMove, White);
    EXPECT_EQ(position.m_halfMoveClock, 3);
    EXPECT_EQ(position.m_fullMoveNumber, 20);
    EXPECT_EQ(position.m_board.getEnPassantSquare(), square("d6"));
    const auto hasMoved = [&](const char* name) {
        return position.m_board.getPiece(square(name)).getProperty("hasMoved") == 1;
    };
    EXPECT_FALSE(hasMoved("e1"));
    EXPECT_FALSE(hasMoved("h1"));
    EXPECT_TRUE(hasMoved("a1")) << "White lost the queen side right";
    EXPECT_FALSE(hasMoved("e8"));
    EXPECT_FALSE(hasMoved("a8"));
    EXPECT_TRUE(hasMoved("h8"));
    EXPECT_EQ(describe(position.m_board, "d5"), "bP");
    EXPECT_EQ(describe(position.m_board, "e5"), "wP");
}

TEST(FenTest, BadTextGivesAReason)
{
    const char* bad[] = {
        "",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkz - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra",
        "rnbqxbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "8/8/8/8/8/8/8/8 w - - 0 1",
        "4k3/8/8/8/8/8/8/4K2R w Q - 0 1",
        "4k3/8/8/8/8/8/8/R3K2r b - - 0 1",
        "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
    };
    for (const char* text : bad) {
        FenPosition position;
        std::string error;
        EXPECT_FALSE(readFen(text, position, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

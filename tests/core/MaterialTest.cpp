// What each side has taken and the balance of material, read from positions.

#include "Game/Material.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct MaterialCase
{
    const char* m_fen;
    std::vector<int> m_takenByWhite;
    std::vector<int> m_takenByBlack;
    int m_balance;
};

const MaterialCase materialCases[] = {
    {startFen, {}, {}, 0},
    // 1. e4 d5 2. exd5
    {"rnbqkbnr/ppp1pppp/8/3P4/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2", {Pawn}, {}, 1},
    // White has taken a rook and a knight, Black a bishop and two pawns.
    {"1nbqkb1r/pppppppp/8/8/8/8/PPPPPP2/RN1QKBNR w Kk - 0 1", {Rook, Knight}, {Bishop, Pawn, Pawn}, 3},
    // A pawn promoted to a second queen: the pawn is missing, no queen taken.
    {"4k3/8/8/8/8/8/8/QQ2K3 w - - 0 1", {Queen, Rook, Rook, Bishop, Bishop, Knight, Knight,
                                         Pawn, Pawn, Pawn, Pawn, Pawn, Pawn, Pawn, Pawn},
     {Rook, Rook, Bishop, Bishop, Knight, Knight, Pawn, Pawn, Pawn, Pawn, Pawn, Pawn, Pawn}, 18},
};
}

TEST(MaterialTest, CountsWhatEachSideTookAndTheBalance)
{
    for (const MaterialCase& c : materialCases) {
        const Material material = Material::of(positionOf(c.m_fen).m_board);
        EXPECT_EQ(material.captured[White], c.m_takenByWhite) << c.m_fen;
        EXPECT_EQ(material.captured[Black], c.m_takenByBlack) << c.m_fen;
        EXPECT_EQ(material.balance, c.m_balance) << c.m_fen;
    }
}

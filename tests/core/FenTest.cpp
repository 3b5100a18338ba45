/*
 * Checks how FEN text is turned into a position, which texts are refused and with what reason.
 * Castling rights have no field of their own in these checks: they show as the hasMoved property
 * on the pieces, with a rook marked as moved where its right is missing. positionOf serves for
 * texts that should be readable, while readFen is called directly where its result, its error text
 * or its list of dropped rights matters.
 */
#include "Game/Fen.h"
#include "Perft.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(FenTest, ReadsPiecesSideCastlingAndEnPassant)
{
    // Kq leaves White the king side and Black the queen side, so the rooks on a1 and h8 must be
    // marked as moved while the other two and both kings are not.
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
    // The first entries are malformed text, such as seven rows, a row of nine squares or an
    // unknown letter. The last four can be read but not played: no kings, the right Q without a
    // rook on a1, Black to move while its rook on h1 already attacks the king on e1, and a pawn on
    // a8.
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
        // Both are new for each text, so a reason left over from the entry before cannot satisfy
        // the check.
        FenPosition position;
        std::string error;
        EXPECT_FALSE(readFen(text, position, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(FenTest, TextAsOtherProgramsWriteIt)
{
    // Move number 0, which puzzle collections write.
    EXPECT_EQ(positionOf("4k3/8/8/8/8/8/4P3/4K3 w - - 0 0").m_fullMoveNumber, 1);

    // En passant squares no pawn could have skipped, or none can take on,
    // are no en passant square.
    const struct
    {
        const char* m_fen;
        // False when the pawn's start square or the skipped square is occupied, or when no enemy
        // pawn stands beside the pawn that stepped. A knight on d7, for example, rules out that
        // the pawn on d5 has just come from there.
        bool m_isKept;
    } squares[] = {
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", true},
        {"4k3/3n4/8/3pP3/8/8/8/4K3 w - d6 0 1", false},
        {"4k3/8/3n4/3pP3/8/8/8/4K3 w - d6 0 1", false},
        {"4k3/8/8/3p4/8/8/8/4K3 w - d6 0 1", false},
        {"4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", true},
        {"4k3/8/8/8/3P3p/8/8/4K3 b - d3 0 1", false},
        {"4k3/8/8/8/3P4/8/3N4/4K3 b - d3 0 1", false},
    };
    for (const auto& c : squares) {
        const FenPosition position = positionOf(c.m_fen);
        EXPECT_EQ(position.m_board.getEnPassantSquare() != Board2D::Coords(), c.m_isKept) << c.m_fen;
    }
    const FenPosition blocked = positionOf("4k3/3n4/8/3pP3/8/8/8/4K3 w - d6 0 1");
    // White has five king moves with eleven replies each and e5e6 with ten: 5 * 11 + 10 = 65. Were
    // d6 still open to capture, e5d6 would be a seventh move and raise the count.
    EXPECT_EQ(Perft().count(blocked.m_board, blocked.m_sideToMove, 2), 65u);
}

TEST(FenTest, MorePiecesThanAGameCanHaveAreRefused)
{
    const struct
    {
        const char* m_fen;
        const char* m_error;
    } cases[] = {
        {"4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", "White has more than 8 pawns"},
        {"4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1", "Black has more than 8 pawns"},
        {"4k3/8/8/8/8/8/QPPPPPPP/QQ2K3 w - - 0 1", "White has more pieces than promotions can give"},
        {"4k3/8/8/8/8/8/NNNPPPPP/NNN1K3 w - - 0 1", "White has more pieces than promotions can give"},
        {"rrrrkrrr/rrrr4/8/8/8/8/8/4K3 b - - 0 1", "Black has more pieces than promotions can give"},
    };
    // Extra pieces are weighed against missing pawns. Three queens are two more than at the start,
    // but seven pawns leave room for one promotion; eleven rooks are nine too many, one more than
    // eight pawns can supply.
    for (const auto& c : cases) {
        FenPosition position;
        std::string error;
        EXPECT_FALSE(readFen(c.m_fen, position, error)) << c.m_fen;
        EXPECT_EQ(error, c.m_error) << c.m_fen;
    }
    // These lie exactly on the limit and must be read: nine queens need eight promotions with no
    // pawn left, and four knights need two with six pawns left.
    for (const char* fen : {"4k3/8/8/8/8/8/QQQQQQQQ/Q3K3 b - - 0 1", "4k3/8/8/8/8/8/NNPPPPPP/NN2K3 w - - 0 1"})
        positionOf(fen);
}

TEST(FenTest, CastlingRightsThatCannotApplyAreDroppedWhenAsked)
{
    const char* const fen = "r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1";
    FenPosition position;
    std::string error;
    EXPECT_FALSE(readFen(fen, position, error)) << "refused unless the caller takes notes";

    std::vector<std::string> dropped;
    // The fourth argument turns a refusal into a note: the text refused just above is now read,
    // and the rights Q and k are listed as dropped.
    ASSERT_TRUE(readFen(fen, position, error, &dropped)) << error;
    EXPECT_EQ(dropped, (std::vector<std::string>{"the castling right Q is dropped: no white rook on a1",
                                                 "the castling right k is dropped: no black rook on h8"}));
    // Captures position by reference, so the checks after the second readFen look at the newly
    // read board.
    const auto hasMoved = [&](const char* name) {
        return position.m_board.getPiece(square(name)).getProperty("hasMoved") == 1;
    };
    EXPECT_FALSE(hasMoved("h1")) << "the right K is kept";
    EXPECT_FALSE(hasMoved("a8")) << "the right q is kept";
    EXPECT_FALSE(hasMoved("e1"));
    EXPECT_FALSE(hasMoved("e8"));

    dropped.clear();
    // The king stands on d1, so both rights fall although both rooks are in their corners, and the
    // rooks are then marked as moved.
    ASSERT_TRUE(readFen("4k3/8/8/8/8/8/8/R2K3R w KQ - 0 1", position, error, &dropped)) << error;
    EXPECT_EQ(dropped, (std::vector<std::string>{"the castling right K is dropped: no white king on e1",
                                                 "the castling right Q is dropped: no white king on e1"}));
    EXPECT_TRUE(hasMoved("a1"));
    EXPECT_TRUE(hasMoved("h1"));
}

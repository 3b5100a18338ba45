/*
 * Exercises ChessBoard on its own: reading squares, copying, listing and setting pieces, playing
 * moves, taking them back and tracking the kings. Boards are filled by the rules' opening setup,
 * from FEN text or through setPieces, and squares are mostly read back as short text such as wP,
 * with -- for an empty one. applyMove also plays moves that the rules refuse, so most tests hand
 * it a move directly, while play() asks the rules first. The take-back test depends on its order:
 * save the squares of a move, apply it, then restore from what was saved.
 */
#include "Game/Rules/ChessRules.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

namespace
{
ChessBoard startBoard()
{
    ChessBoard board;
    ChessRules().initBoard(board);
    return board;
}

// Returns void because ASSERT_TRUE needs it. A refused move ends this helper only: the calling
// test runs on with the board unchanged, so the first failure reported is the one to look at.
void play(ChessBoard& board, const std::string& text, int color)
{
    ChessMove move = moveOf(text, color);
    ASSERT_TRUE(ChessRules().isValidMove(board, move)) << text;
    board.applyMove(move);
}
}

TEST(BoardTest, SquaresOffTheBoardGiveTheSharedEmptyPiece)
{
    const ChessBoard board;
    // One step outside at both ends of both axes: valid indices run from 0 to 7, so -1 and 8 are
    // the nearest misses.
    for (Board2D::Coords outside : {Board2D::Coords{-1, 3}, {8, 0}, {0, -1}, {0, 8}}) {
        // Compares addresses, not contents: an outside square must give the one shared object,
        // while the empty corners checked below have cells of their own.
        EXPECT_EQ(&board.getPiece(outside), &Board2D::emptyPiece);
        EXPECT_FALSE(board.getPiece(outside).isPiece());
        EXPECT_TRUE(board.getPiece(outside).m_properties.empty());
    }
    EXPECT_NE(&board.getPiece({0, 0}), &Board2D::emptyPiece);
    EXPECT_NE(&board.getPiece({7, 7}), &Board2D::emptyPiece);
    EXPECT_EQ(board.getSize(0), 8);
    EXPECT_EQ(board.getSize(1), 8);
    EXPECT_EQ(board.getSize(5), 8);
}

TEST(BoardTest, CopiesAreIndependentCellsAndProperties)
{
    ChessBoard original = startBoard();
    ChessBoard copy(original);
    copy.setPieces({{square("e4"), Piece(White, Queen)}});
    // The pair holds its own copy of the rook, so marking it leaves both boards alone until
    // setPieces writes it into the copy. The original's a1 must still lack the property
    // afterwards.
    PlacedPiece moved{square("a1"), original.getPiece(square("a1"))};
    moved.second.setProperty("hasMoved", 1);
    copy.setPieces({moved});
    EXPECT_EQ(describe(original, "e4"), "--");
    EXPECT_FALSE(original.getPiece(square("a1")).hasProperty("hasMoved"));

    // The other direction: a change to the original after copying must not show in the copy.
    original.setPieces({{square("d5"), Piece(Black, Knight)}});
    EXPECT_EQ(describe(copy, "d5"), "--");
}

TEST(BoardTest, StartPositionListRunsColumnByColumn)
{
    const std::vector<PlacedPiece> pieces = startBoard().getPieces();
    ASSERT_EQ(pieces.size(), 32u);
    // Within a column the rows run upwards and empty squares are left out, so column a gives a1,
    // a2, a7, a8 before b1 starts the next one.
    const char* firstFive[] = {"a1", "a2", "a7", "a8", "b1"};
    const int types[] = {Rook, Pawn, Pawn, Rook, Knight};
    const int colors[] = {White, White, Black, Black, White};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pieces[i].first, square(firstFive[i]));
        EXPECT_EQ(pieces[i].second.m_type, types[i]);
        EXPECT_EQ(pieces[i].second.m_color, colors[i]);
        EXPECT_TRUE(pieces[i].second.m_properties.empty());
    }
    EXPECT_TRUE(ChessBoard().getPieces().empty());
}

TEST(BoardTest, SetPiecesSkipsOutsideEntriesAndLaterEntriesWin)
{
    ChessBoard board;
    // Two entries lie off the board and two name c3. One piece must remain, the black bishop,
    // because it comes after the rook in the list.
    board.setPieces({{{8, 0}, Piece(White, Rook)}, {{0, -1}, Piece(White, Rook)},
                     {square("c3"), Piece(White, Rook)}, {square("c3"), Piece(Black, Bishop)}});
    const std::vector<PlacedPiece> pieces = board.getPieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(describe(board, "c3"), "bB");
}

TEST(BoardTest, CastlingMovesKingAndRook)
{
    // The king and rook fields name the squares where the two pieces must stand afterwards;
    // emptied holds the squares they left. For e1g1 the rook goes from h1 to f1, for e8c8 from a8
    // to d8.
    struct Case { const char* fen; const char* move; int color; const char* king; const char* rook; const char* emptied[2]; };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", White, "g1", "f1", {"e1", "h1"}},
        {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", Black, "c8", "d8", {"e8", "a8"}},
    };
    for (const Case& c : cases) {
        ChessBoard board = positionOf(c.fen).m_board;
        ChessMove move = moveOf(c.move, c.color);
        board.applyMove(move);
        EXPECT_EQ(board.getPiece(square(c.king)).m_type, King) << c.move;
        EXPECT_EQ(board.getPiece(square(c.king)).getProperty("hasMoved"), 1) << c.move;
        EXPECT_EQ(board.getPiece(square(c.rook)).m_type, Rook) << c.move;
        EXPECT_FALSE(board.getPiece(square(c.rook)).hasProperty("hasMoved")) << "the rook keeps its properties";
        for (const char* emptied : c.emptied)
            EXPECT_EQ(describe(board, emptied), "--") << c.move << " " << emptied;
    }
}

TEST(BoardTest, MovedKingOrOtherRowMakesAnOrdinaryTwoSquareMove)
{
    // The FEN text grants no castling right, so the same e1g1 that castles in the test above moves
    // the king alone here.
    ChessBoard board = positionOf("4k3/8/8/8/8/8/8/4K2R w - - 0 1").m_board;
    ChessMove move = moveOf("e1g1", White);
    board.applyMove(move);
    EXPECT_EQ(describe(board, "g1"), "wK");
    EXPECT_EQ(describe(board, "h1"), "wR") << "a king that has moved takes no rook along";

    // Neither piece carries hasMoved here, so only the row tells this move from castling: e4 to g4
    // spans two columns just as e1 to g1 does.
    ChessBoard middle;
    middle.setPieces({{square("e4"), Piece(White, King)}, {square("h4"), Piece(White, Rook)}});
    ChessMove sideways = moveOf("e4g4", White);
    middle.applyMove(sideways);
    EXPECT_EQ(describe(middle, "g4"), "wK");
    EXPECT_EQ(describe(middle, "h4"), "wR");
}

TEST(BoardTest, PromotionReplacesThePawnAndDropsItsProperties)
{
    ChessBoard board;
    Piece pawn(White, Pawn);
    pawn.setProperty("hasMoved", 1);
    board.setPieces({{square("a7"), pawn}});
    ChessMove move = moveOf("a7a8q", White);
    // The rules are not asked in this test, so the new piece type has to be put on the move by
    // hand before the board plays it.
    move.setProperty("promotionID", Queen);
    board.applyMove(move);
    EXPECT_EQ(describe(board, "a8"), "wQ");
    // A single property, hasMoved, means that the move's own promotionID has not ended up on the
    // queen.
    EXPECT_EQ(board.getPiece(square("a8")).m_properties.size(), 1u);
    EXPECT_EQ(board.getPiece(square("a8")).getProperty("hasMoved"), 1);
    EXPECT_EQ(describe(board, "a7"), "--");
}

TEST(BoardTest, CaptureReplacesTheTargetAndMarksTheMover)
{
    ChessBoard board;
    Piece target(Black, Rook);
    // Only a marker on the captured rook, to show below that nothing of it passes to the bishop.
    target.setProperty("promotion", 3);
    Piece mover(White, Bishop);
    // Present but 0, so the move has to overwrite an existing value and not merely add a missing
    // one.
    mover.setProperty("hasMoved", 0);
    board.setPieces({{square("c1"), mover}, {square("h6"), target}});
    ChessMove move = moveOf("c1h6", White);
    board.applyMove(move);
    EXPECT_EQ(describe(board, "h6"), "wB");
    EXPECT_FALSE(board.getPiece(square("h6")).hasProperty("promotion"));
    EXPECT_EQ(board.getPiece(square("h6")).getProperty("hasMoved"), 1);
}

TEST(BoardTest, EnPassantCaptureRemovesThePawnAndCopiesKnowTheSquare)
{
    ChessBoard board = startBoard();
    play(board, "e2e4", White);
    // The square is the one the pawn skipped, not the one it reached. The single step a7a6 then
    // clears it to -1, -1.
    EXPECT_EQ(board.getEnPassantSquare(), square("e3"));
    play(board, "a7a6", Black);
    EXPECT_EQ(board.getEnPassantSquare(), (Board2D::Coords{-1, -1}));
    play(board, "e4e5", White);
    play(board, "d7d5", Black);

    // Copied while d6 is still open to capture, between the double step d7d5 and White's reply.
    const ChessBoard copy(board);
    EXPECT_EQ(copy.getEnPassantSquare(), square("d6"));
    play(board, "e5d6", White);
    EXPECT_EQ(describe(board, "d6"), "wP");
    EXPECT_EQ(describe(board, "d5"), "--") << "the pawn taken en passant leaves the board";
    EXPECT_EQ(board.getPieces().size(), 31u);
}

// Every cell with its properties, the en passant square and the kings.
testing::AssertionResult isSameBoard(const ChessBoard& actual, const ChessBoard& expected)
{
    // The failure text gives indices counted from 0, so "square 3,4" means d5.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Piece& got = actual.getPiece({x, y});
            const Piece& want = expected.getPiece({x, y});
            if (got.m_isOccupied != want.m_isOccupied || got.m_color != want.m_color || got.m_type != want.m_type
                || got.m_properties != want.m_properties)
                return testing::AssertionFailure() << "square " << x << "," << y << " differs";
        }
    if (actual.getEnPassantSquare() != expected.getEnPassantSquare())
        return testing::AssertionFailure() << "en passant square differs";
    // Compared apart from the cells because the board keeps these squares itself: all pieces can
    // be right while a king square is stale.
    for (int color : {White, Black})
        if (actual.getKingSquare(color) != expected.getKingSquare(color))
            return testing::AssertionFailure() << "king square of colour " << color << " differs";
    return testing::AssertionSuccess();
}

TEST(BoardTest, TakeBackRestoresEverythingTheMoveChanged)
{
    // isLegal is the verdict expected from the rules. The move is played and taken back either
    // way.
    struct Case { const char* what; const char* fen; const char* move; bool isLegal; };
    const Case cases[] = {
        {"quiet first move", startFen, "g1f3", true},
        {"double step", startFen, "e2e4", true},
        {"move after a double step", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", "g1f3", true},
        {"capture", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", "e5f7", true},
        {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "e5d6", true},
        {"castling king side", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", true},
        {"castling queen side", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", true},
        {"king takes", "4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", "e1d2", true},
        {"promotion by capture", "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", true},
        // The board plays what it is given: here a plain two-square step.
        {"a moved king steps two squares", "4k3/8/8/8/8/8/8/4K2R w - - 0 1", "e1g1", false},
    };
    for (const Case& c : cases) {
        FenPosition position = positionOf(c.fen);
        ChessBoard& board = position.m_board;
        const ChessBoard before(board);
        ChessMove move = moveOf(c.move, position.m_sideToMove);
        // The rules mark the piece a promotion makes.
        EXPECT_EQ(ChessRules().isValidMove(board, move), c.isLegal) << c.what;
        // Has to come after the rules have marked a promotion and before applyMove overwrites the
        // squares. takeBack receives nothing but this value, and en passant also changes a third
        // square: e5d6 empties d5.
        const ChessBoard::SavedSquares saved = board.saveSquaresOf(move);
        board.applyMove(move);
        // Without this check a move that changed nothing would pass the restore test below.
        EXPECT_FALSE(isSameBoard(board, before)) << c.what;
        board.takeBack(saved);
        EXPECT_TRUE(isSameBoard(board, before)) << c.what;
    }
}

// The board keeps the first king of each side, by column then row, as a
// fresh look through the board finds it, also with two kings of a side.
TEST(BoardTest, KingSquaresFollowEveryMove)
{
    struct Case { const char* what; const char* pieces; const char* move; };
    // With kings on c3 and d3 the one on c3 counts as first. After c3d4 the first is d3, after
    // d3b2 it is b2, and after d3e4 it is still c3.
    const Case cases[] = {
        {"a lone king steps", "Ke1 ke8", "e1d2"},
        {"a king castles", "Ke1 Rh1 ke8", "e1g1"},
        {"the first king steps past the second", "Kc3 Kd3 ke8", "c3d4"},
        {"the first king steps and stays first", "Kc3 Kd3 ke8", "c3c2"},
        {"the second king steps before the first", "Kc3 Kd3 ke8", "d3b2"},
        {"the second king steps and stays second", "Kc3 Kd3 ke8", "d3e4"},
        {"a king takes the only king of its side", "Kc3 kd3", "c3d3"},
        {"a pawn becomes a second king", "Pa7 Kc3 ke8", "a7a8"},
    };
    for (const Case& c : cases) {
        ChessBoard board;
        std::istringstream pieces(c.pieces);
        for (std::string text; pieces >> text;) {
            const int color = std::isupper(static_cast<unsigned char>(text[0])) ? White : Black;
            // The index in the string serves as the piece type: the leading space takes 0, so P
            // gives 1 and K gives 6. This holds only while the piece constants keep that order.
            const int type = static_cast<int>(std::string(" PRNBQK").find(static_cast<char>(std::toupper(text[0]))));
            board.setPieces({{square(text.substr(1)), Piece(color, type)}});
        }
        ChessMove move = moveOf(c.move, White);
        // A pawn cannot become a king under the rules of chess, so the move is marked by hand; it
        // serves to give White a second king in the middle of a game.
        if (board.getPiece(move.m_start).m_type == Pawn) {
            move.setProperty("promotion", 'k');
            move.setProperty("promotionID", King);
        }
        board.applyMove(move);
        // The fresh board gets its kings from the piece list alone, so it shows what the played
        // board should have kept up to date. After c3d3 takes Black's only king, both must also
        // agree on a side without one.
        ChessBoard fresh;
        fresh.setPieces(board.getPieces());
        for (int color : {White, Black})
            EXPECT_EQ(board.getKingSquare(color), fresh.getKingSquare(color)) << c.what << ", colour " << color;
    }
}

TEST(BoardDeathTest, InvalidMoveBreaksThePrecondition)
{
    ChessBoard board = startBoard();
    ChessMove move;
    // The call runs in a child process whose error output must contain "false", so a crash without
    // that text fails the test too.
    EXPECT_DEATH(board.applyMove(move), "false");
}

#pragma once

// Positions that the notation tests, the typed-move tests and the tests of
// the notations a person may choose read.
inline constexpr char whiteEnPassant[] = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2";
// Knights on b1 and f3 both reach d2.
inline constexpr char twoKnights[] = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
inline constexpr char bothCastlings[] = "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1";
inline constexpr char pawnOnSeventh[] = "3r4/4P3/8/8/8/8/k7/4K3 w - - 0 1";
inline constexpr char knightTakes[] = "4k3/8/8/3p4/8/2N5/8/4K3 w - - 0 1";
// Rooks on a1 and a5 both reach a3.
inline constexpr char twoRooks[] = "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1";
inline constexpr char blackPawnOnSecond[] = "4k3/8/8/8/8/8/p7/4K3 b - - 0 1";
inline constexpr char backRankMate[] = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";

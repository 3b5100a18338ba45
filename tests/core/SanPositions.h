#pragma once

// Positions that both the notation tests and the typed-move tests read.
inline constexpr char whiteEnPassant[] = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2";
// Knights on b1 and f3 both reach d2.
inline constexpr char twoKnights[] = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
inline constexpr char bothCastlings[] = "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1";
inline constexpr char pawnOnSeventh[] = "3r4/4P3/8/8/8/8/k7/4K3 w - - 0 1";

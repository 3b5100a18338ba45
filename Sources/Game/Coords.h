#pragma once

// A square of a two-dimensional board: x is the column (0 = file a),
// y the row (0 = rank 1, White's back row).
struct Coords2D
{
    int x = -1;
    int y = -1;

    constexpr Coords2D() = default;
    constexpr Coords2D(int column, int row) : x(column), y(row) {}

    constexpr bool operator==(const Coords2D& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Coords2D& other) const { return !(*this == other); }
};

#pragma once

// How the board is turned on the screen. AsSetUp is the game's own drawing:
// White on the top rows, a1 in the top left corner, stretched with the
// window. The other two are the views of a real board, h1 a light square on
// White's right, with square squares.
enum class BoardOrientation { AsSetUp, WhiteAtBottom, BlackAtBottom };

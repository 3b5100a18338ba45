#pragma once

// Marks rules of games played on a two-dimensional board.
class Rules2D
{
};

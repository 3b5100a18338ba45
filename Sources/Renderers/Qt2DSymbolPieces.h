#pragma once

#include <QByteArray>

// The second set of pieces: the chess symbols of DejaVu Sans (U+2654 to
// U+265F) turned into outlines and written as SVG images of the same 45 x 45
// size as the drawn set, so that they scale as crisply and fit the squares
// the same way. A white piece is its outline symbol on a white body, a black
// one its solid symbol on a light body that shows its lines and edge.
class Qt2DSymbolPieces
{
public:
    static QByteArray getImage(int type, int color);
};

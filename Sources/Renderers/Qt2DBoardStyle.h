#pragma once

#include <QColor>

// How the board looks and moves, as the person chose: the colours of its
// squares and frame, the set of pieces, the coordinates along its edges and
// how long a move slides.
struct Qt2DBoardStyle
{
    enum class Colors
    {
        Brown,
        Green,
        Blue,
        Grey,
        HighContrast,
    };

    enum class Pieces
    {
        // The drawings that come with the program.
        Images,
        // The chess symbols of the DejaVu Sans font.
        Symbols,
    };

    // The colours of one scheme.
    struct Palette
    {
        QColor light;
        QColor dark;
        QColor frame;
        QColor frameText;
    };

    // The slide of a move by default; 0 places the pieces at once.
    static constexpr int slowSlide = 1500;
    static constexpr int quickSlide = 200;

    Colors colors = Colors::Brown;
    Pieces pieces = Pieces::Images;
    bool hasCoordinates = true;
    int slideMilliseconds = slowSlide;

    static Palette paletteOf(Colors colors);
    Palette getPalette() const { return paletteOf(colors); }
};

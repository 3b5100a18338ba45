/*
 * Maps a colour scheme to its palette, whose colours are listed in the field order of Palette:
 * light square, dark square, frame, frame text.
 */
#include "Qt2DBoardStyle.h"

Qt2DBoardStyle::Palette Qt2DBoardStyle::paletteOf(Colors colors)
{
    switch (colors) {
    // Brown leaves the switch for the last return, which also answers for a value outside the
    // enum.
    case Colors::Brown:
        break;
    case Colors::Green:
        return {QColor(238, 238, 210), QColor(118, 150, 86), QColor(58, 74, 44), QColor(230, 236, 214)};
    case Colors::Blue:
        return {QColor(222, 227, 230), QColor(140, 162, 173), QColor(52, 70, 86), QColor(222, 230, 236)};
    case Colors::Grey:
        return {QColor(220, 220, 220), QColor(150, 150, 150), QColor(70, 70, 70), QColor(235, 235, 235)};
    case Colors::HighContrast:
        // Pieces of both colours stay visible on either square.
        return {QColor(255, 255, 255), QColor(90, 90, 200), QColor(0, 0, 0), QColor(255, 255, 0)};
    }
    return {QColor(255, 206, 158), QColor(209, 139, 71), QColor(92, 58, 33), QColor(240, 222, 200)};
}

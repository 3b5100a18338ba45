#pragma once

#include "Game/MoveNotation.h"
#include "Renderers/Qt2DBoardStyle.h"

// What the person chose in Settings → Preferences, kept in the application's
// settings under "preferences/": the board's look and slide, the notation of
// the move list and the status bar, the legal moves shown when a piece is
// picked up, and the sounds.
struct Preferences
{
    Qt2DBoardStyle board;
    MoveNotation notation = MoveNotation::Standard;
    bool showsLegalMoves = true;
    bool hasSounds = true;

    // The kept preferences; the defaults for those never chosen or unknown.
    static Preferences load();
    void save() const;
};

/*
 * Turns the preferences into entries of the settings and back. Each preference with named choices
 * has one table of values and words, which both read() and write() search, so a word that save()
 * stores is one that load() finds again. The yes-or-no preferences skip the tables and are stored
 * as booleans.
 */
#include "Preferences.h"

#include "GameSettings.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace
{
// Kept as words, so that the file reads well and an unknown word falls back
// to the default.
template <typename Value>
using Names = std::initializer_list<std::pair<Value, const char*>>;

const Names<Qt2DBoardStyle::Colors> colorNames = {
    {Qt2DBoardStyle::Colors::Brown, "brown"},         {Qt2DBoardStyle::Colors::Green, "green"},
    {Qt2DBoardStyle::Colors::Blue, "blue"},           {Qt2DBoardStyle::Colors::Grey, "grey"},
    {Qt2DBoardStyle::Colors::HighContrast, "high-contrast"},
};
const Names<Qt2DBoardStyle::Pieces> pieceNames = {
    {Qt2DBoardStyle::Pieces::Images, "images"},
    {Qt2DBoardStyle::Pieces::Symbols, "symbols"},
};
const Names<MoveNotation> notationNames = {
    {MoveNotation::Standard, "standard"},
    {MoveNotation::Figurine, "figurine"},
    {MoveNotation::Long, "long"},
};
// The slide is kept as a word and not as its milliseconds, so a kept "quick" follows quickSlide
// when that duration changes.
const Names<int> slideNames = {
    {0, "off"},
    {Qt2DBoardStyle::quickSlide, "quick"},
    {Qt2DBoardStyle::slowSlide, "slow"},
};

// Searches the table for the kept word. A key never written reads as an empty string, which
// matches no name, so it takes the same way to the fallback as an unknown word. The comparison
// minds case: "Brown" is not "brown" and gives the fallback.
template <typename Value>
Value read(const GameSettings& settings, const char* key, const Names<Value>& names, Value fallback)
{
    const QString word = settings.value(QLatin1String(key)).toString();
    for (const auto& [value, name] : names)
        if (word == QLatin1String(name))
            return value;
    return fallback;
}

// Stores the word paired with the chosen value. A value that the table lacks stores nothing, and
// the word kept before stays.
template <typename Value>
void write(GameSettings& settings, const char* key, const Names<Value>& names, Value chosen)
{
    for (const auto& [value, name] : names)
        if (value == chosen)
            settings.setValue(QLatin1String(key), QLatin1String(name));
}
}

Preferences Preferences::load()
{
    const GameSettings settings;
    // A new Preferences holds the defaults, and each field is passed as its own fallback below, so
    // the defaults are written in the structs alone.
    Preferences preferences;
    Qt2DBoardStyle& board = preferences.board;
    board.colors = read(settings, "preferences/boardColors", colorNames, board.colors);
    board.pieces = read(settings, "preferences/pieces", pieceNames, board.pieces);
    board.slideMilliseconds = read(settings, "preferences/slide", slideNames, board.slideMilliseconds);
    board.hasCoordinates = settings.value(QStringLiteral("preferences/coordinates"), board.hasCoordinates).toBool();
    preferences.notation = read(settings, "preferences/notation", notationNames, preferences.notation);
    preferences.showsLegalMoves =
        settings.value(QStringLiteral("preferences/legalMoveDots"), preferences.showsLegalMoves).toBool();
    preferences.hasSounds = settings.value(QStringLiteral("preferences/sounds"), preferences.hasSounds).toBool();
    return preferences;
}

void Preferences::save() const
{
    GameSettings settings;
    write(settings, "preferences/boardColors", colorNames, board.colors);
    write(settings, "preferences/pieces", pieceNames, board.pieces);
    write(settings, "preferences/slide", slideNames, board.slideMilliseconds);
    settings.setValue(QStringLiteral("preferences/coordinates"), board.hasCoordinates);
    write(settings, "preferences/notation", notationNames, notation);
    settings.setValue(QStringLiteral("preferences/legalMoveDots"), showsLegalMoves);
    settings.setValue(QStringLiteral("preferences/sounds"), hasSounds);
}

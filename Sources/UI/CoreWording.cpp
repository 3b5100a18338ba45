/*
 * Translates texts that the core composes in English, by recognising them again. Each entry of
 * coreTexts becomes a regular expression once; translate finds the first that fits the whole text,
 * looks up the entry's translation, and fills it with the captured parts, each of which is
 * translated the same way first. So a message nested in another is worded at every level, and a
 * text that fits no entry comes back unchanged.
 */
#include "CoreWording.h"

#include <QRegularExpression>

#include <vector>

namespace {

// Whole texts first, then shapes with open parts, the narrower before the
// wider ones that would also fit them.
const char* const coreTexts[] = {
    // Why a move is refused.
    QT_TRANSLATE_NOOP("CoreWording", "there is no piece on that square"),
    QT_TRANSLATE_NOOP("CoreWording", "that piece belongs to the other side"),
    QT_TRANSLATE_NOOP("CoreWording", "that square is off the board"),
    QT_TRANSLATE_NOOP("CoreWording", "the piece has to leave its square"),
    QT_TRANSLATE_NOOP("CoreWording", "a piece cannot take one of its own"),
    QT_TRANSLATE_NOOP("CoreWording", "the path is blocked"),
    QT_TRANSLATE_NOOP("CoreWording", "the king would be in check"),
    QT_TRANSLATE_NOOP("CoreWording", "a pawn moves straight ahead"),
    QT_TRANSLATE_NOOP("CoreWording", "a pawn moves one square ahead, or two from its starting square"),
    QT_TRANSLATE_NOOP("CoreWording", "a pawn moves two squares only from its starting square"),
    QT_TRANSLATE_NOOP("CoreWording", "a pawn takes diagonally"),
    QT_TRANSLATE_NOOP("CoreWording", "a pawn moves diagonally only to take"),
    QT_TRANSLATE_NOOP("CoreWording", "en passant only right after the double step"),
    QT_TRANSLATE_NOOP("CoreWording", "a pawn reaching the last row must become another piece"),
    QT_TRANSLATE_NOOP("CoreWording", "a knight moves in an L shape"),
    QT_TRANSLATE_NOOP("CoreWording", "a bishop moves diagonally"),
    QT_TRANSLATE_NOOP("CoreWording", "a rook moves along a rank or a file"),
    QT_TRANSLATE_NOOP("CoreWording", "a queen moves along a rank, a file or a diagonal"),
    QT_TRANSLATE_NOOP("CoreWording", "a king moves one square"),
    QT_TRANSLATE_NOOP("CoreWording", "the king or the rook has already moved"),
    QT_TRANSLATE_NOOP("CoreWording", "there is no rook to castle with"),
    QT_TRANSLATE_NOOP("CoreWording", "castling out of check"),
    QT_TRANSLATE_NOOP("CoreWording", "castling through an attacked square"),
    QT_TRANSLATE_NOOP("CoreWording", "the king has left its square"),
    QT_TRANSLATE_NOOP("CoreWording", "only a pawn reaching the last row is promoted"),

    // Why a move read from a file is no move.
    QT_TRANSLATE_NOOP("CoreWording", "is not a move in standard notation"),
    QT_TRANSLATE_NOOP("CoreWording", "no white pawn can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no white rook can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no white knight can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no white bishop can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no white queen can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no white king can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no black pawn can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no black rook can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no black knight can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no black bishop can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no black queen can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "no black king can go to %1"),
    QT_TRANSLATE_NOOP("CoreWording", "is not complete: a pawn reaching the last row becomes another piece, as in %1"),
    QT_TRANSLATE_NOOP("CoreWording", "is ambiguous: the rooks on %1 and %2 can both go to %3"),
    QT_TRANSLATE_NOOP("CoreWording", "is ambiguous: the knights on %1 and %2 can both go to %3"),
    QT_TRANSLATE_NOOP("CoreWording", "is ambiguous: the bishops on %1 and %2 can both go to %3"),
    QT_TRANSLATE_NOOP("CoreWording", "is ambiguous: the queens on %1 and %2 can both go to %3"),
    QT_TRANSLATE_NOOP("CoreWording", "is ambiguous: the rooks on %1 and %2 can all go to %3"),
    QT_TRANSLATE_NOOP("CoreWording", "is ambiguous: the knights on %1 and %2 can all go to %3"),
    QT_TRANSLATE_NOOP("CoreWording", "is ambiguous: the bishops on %1 and %2 can all go to %3"),
    QT_TRANSLATE_NOOP("CoreWording", "is ambiguous: the queens on %1 and %2 can all go to %3"),
    QT_TRANSLATE_NOOP("CoreWording", "is not legal: %1"),
    QT_TRANSLATE_NOOP("CoreWording", "White's move %1 '%2' %3"),
    QT_TRANSLATE_NOOP("CoreWording", "Black's move %1 '%2' %3"),

    // Why a position in Forsyth-Edwards notation is refused.
    QT_TRANSLATE_NOOP("CoreWording", "more than 8 ranks"),
    QT_TRANSLATE_NOOP("CoreWording", "the piece placement does not describe 8 ranks of 8 squares"),
    QT_TRANSLATE_NOOP("CoreWording", "a castling right without its king and rook on their squares"),
    QT_TRANSLATE_NOOP("CoreWording", "White has more than 8 pawns"),
    QT_TRANSLATE_NOOP("CoreWording", "Black has more than 8 pawns"),
    QT_TRANSLATE_NOOP("CoreWording", "White has more pieces than promotions can give"),
    QT_TRANSLATE_NOOP("CoreWording", "Black has more pieces than promotions can give"),
    QT_TRANSLATE_NOOP("CoreWording", "a pawn on the first or last rank"),
    QT_TRANSLATE_NOOP("CoreWording", "each side needs exactly one king"),
    QT_TRANSLATE_NOOP("CoreWording", "the side not to move is in check"),
    QT_TRANSLATE_NOOP("CoreWording", "a FEN needs at least placement, side, castling and en passant fields"),
    QT_TRANSLATE_NOOP("CoreWording", "rank %1 does not have 8 squares"),
    QT_TRANSLATE_NOOP("CoreWording", "rank %1 has more than 8 squares"),
    QT_TRANSLATE_NOOP("CoreWording", "unexpected character '%1' in the piece placement"),
    QT_TRANSLATE_NOOP("CoreWording", "unexpected character '%1' in the castling rights"),
    QT_TRANSLATE_NOOP("CoreWording", "bad en passant square '%1'"),
    QT_TRANSLATE_NOOP("CoreWording", "bad move counter '%1'"),
    QT_TRANSLATE_NOOP("CoreWording", "unexpected text after the FEN: '%1'"),
    QT_TRANSLATE_NOOP("CoreWording", "the side to move must be 'w' or 'b', not '%1'"),

    // Why a saved game or a PGN file cannot be read.
    QT_TRANSLATE_NOOP("CoreWording", "a variation in parentheses is not closed"),
    QT_TRANSLATE_NOOP("CoreWording", "a ')' closes no variation"),
    QT_TRANSLATE_NOOP("CoreWording", "a tag without a name"),
    QT_TRANSLATE_NOOP("CoreWording", "a comment in braces is not closed"),
    QT_TRANSLATE_NOOP("CoreWording", "unexpected character '%1'"),
    QT_TRANSLATE_NOOP("CoreWording", "the tag %1 has no value in double quotes"),
    QT_TRANSLATE_NOOP("CoreWording", "the value of the tag %1 is not closed"),
    QT_TRANSLATE_NOOP("CoreWording", "the tag %1 is not closed with ]"),
    QT_TRANSLATE_NOOP("CoreWording", "the game has more than %1 tags"),
    QT_TRANSLATE_NOOP("CoreWording", "the FEN tag is not a position: %1"),
    QT_TRANSLATE_NOOP("CoreWording", "a word longer than %1 characters is not a move"),
    QT_TRANSLATE_NOOP("CoreWording", "'%1' is not a move"),
    QT_TRANSLATE_NOOP("CoreWording", "'%1' has no reply from Black"),
    QT_TRANSLATE_NOOP("CoreWording", "%1: is not a saved game file"),
    QT_TRANSLATE_NOOP("CoreWording", "%1: is not a PGN file"),
    QT_TRANSLATE_NOOP("CoreWording", "%1: holds no game"),
    QT_TRANSLATE_NOOP("CoreWording", "%1: a game from a set position is saved as PGN"),
    QT_TRANSLATE_NOOP("CoreWording", "%1: is larger than %2 bytes, which no saved game is"),
    QT_TRANSLATE_NOOP("CoreWording", "%1: is larger than %2 bytes, which no PGN file read here is"),
    QT_TRANSLATE_NOOP("CoreWording", "%1: cannot be opened (%2)"),
    QT_TRANSLATE_NOOP("CoreWording", "%1: cannot be read (%2)"),
    QT_TRANSLATE_NOOP("CoreWording", "%1: cannot be saved (%2)"),
    QT_TRANSLATE_NOOP("CoreWording", "%1: cannot be opened"),
    QT_TRANSLATE_NOOP("CoreWording", "the game cannot be read again: the file changed"),
    QT_TRANSLATE_NOOP("CoreWording", "%1, line %2: %3"),

    // What an engine's score says.
    QT_TRANSLATE_NOOP("CoreWording", "White has mated"),
    QT_TRANSLATE_NOOP("CoreWording", "Black has mated"),
    QT_TRANSLATE_NOOP("CoreWording", "White mates in %1"),
    QT_TRANSLATE_NOOP("CoreWording", "Black mates in %1"),
    QT_TRANSLATE_NOOP("CoreWording", "the engine has no move in this position"),

    // Why an engine stopped, as the bridge tells it.
    QT_TRANSLATE_NOOP("CoreWording", "GNU Chess is not installed (looked for gnuchess on the PATH and at %1)."),
    QT_TRANSLATE_NOOP("CoreWording", "%1 stopped unexpectedly (exit code %2)."),
    QT_TRANSLATE_NOOP("CoreWording", "%1 stopped unexpectedly (killed by signal %2: %3)."),
    QT_TRANSLATE_NOOP("CoreWording", "%1 stopped unexpectedly (killed by signal %2)."),
    QT_TRANSLATE_NOOP("CoreWording", "%1 stopped unexpectedly."),
    QT_TRANSLATE_NOOP("CoreWording", "%1 did not answer \"%2\" within %3 seconds."),
    QT_TRANSLATE_NOOP("CoreWording", "%1 did not answer within %2 seconds."),
    QT_TRANSLATE_NOOP("CoreWording", "%1 cannot play from a set position."),
    QT_TRANSLATE_NOOP("CoreWording", "%1 refused the game: %2."),
};

// One entry of the table ready for matching: the English text, which is also the key for its
// translation, and the expression that recognises it.
struct Shape
{
    // Points to a string literal of coreTexts, so it stays valid for the whole run.
    const char* text;
    // Its capture groups stand in the order of the open parts in the text.
    QRegularExpression expression;
};

// Each open part %N fits any text; the rest must be as written.
QRegularExpression expressionOf(const QString& text)
{
    // One digit only, so %1 to %9. The digit is not read: the first part found becomes part 1, the
    // next part 2. Entries must therefore number their parts from left to right; a translation may
    // place them in any order.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QString pattern;
    // Start of the text not yet copied. For "rank %1 has more than 8 squares" the marker spans 5
    // to 7: "rank " is copied, a group is added, from becomes 7, and the rest follows after the
    // loop.
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch part = it.next();
        // Escaped because the texts hold signs with a meaning in expressions: the bracket in "a
        // ')' closes no variation" would break the pattern, and a full stop would fit any
        // character.
        pattern += QRegularExpression::escape(text.mid(from, part.capturedStart() - from));
        // Takes as little as it can, but at least one character, so "bad move counter ''" fits no
        // entry and stays in English.
        pattern += QStringLiteral("(.+?)");
        from = part.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(from));
    // Anchored to both ends, since otherwise a short entry such as "the path is blocked" would fit
    // inside a longer message and the rest would be lost. The wrapping adds no capture group. The
    // option lets a part run over line breaks.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

const std::vector<Shape>& shapes()
{
    // Built on the first call and never changed after, so the pointers that findShape returns stay
    // valid. Only the English side is kept, so nothing here depends on the language.
    static const std::vector<Shape> all = [] {
        std::vector<Shape> made;
        for (const char* text : coreTexts)
            made.push_back({text, expressionOf(QString::fromUtf8(text))});
        return made;
    }();
    return all;
}

const Shape* findShape(const QString& text, QStringList& parts)
{
    // The first fit wins. "X stopped unexpectedly (killed by signal 11: Segmentation fault)." also
    // fits the entry with only %2 in the brackets, which would take "11: Segmentation fault" as
    // the signal; the entry with %3 stands before it and splits the two.
    for (const Shape& shape : shapes()) {
        const QRegularExpressionMatch match = shape.expression.match(text);
        if (match.hasMatch()) {
            // Entry 0 is the whole match and is dropped, so parts[0] belongs to %1. An entry
            // without open parts leaves the list empty.
            parts = match.capturedTexts().mid(1);
            return &shape;
        }
    }
    return nullptr;
}

}

QString CoreWording::translate(const QString& text)
{
    QStringList parts;
    const Shape* pShape = findShape(text, parts);
    // Also ends the recursion: a name, a number or a square such as "e4" fits no entry and is kept
    // as it is.
    if (!pShape)
        return text;
    // Looked up at each call, so a translator installed later takes effect. The text is a variable
    // here, which the extraction tool cannot follow; that is why the table marks each entry with
    // QT_TRANSLATE_NOOP under this context.
    QString worded = tr(pShape->text);
    // Replaced in one pass, so that a part holding "%1" stays as it is.
    for (qsizetype i = 0; i < parts.size(); ++i)
        parts[i] = translate(parts[i]);
    switch (parts.size()) {
    // No markers to fill, so arg is not called.
    case 0: return worded;
    case 1: return worded.arg(parts[0]);
    case 2: return worded.arg(parts[0], parts[1]);
    // Three parts, the most that an entry has. An entry with a fourth needs a case of its own
    // here, or its %4 would stay in the text.
    default: return worded.arg(parts[0], parts[1], parts[2]);
    }
}

QString CoreWording::translate(const std::string& text)
{
    // The bytes are read as UTF-8, so file names in messages must be in that encoding.
    return translate(QString::fromStdString(text));
}

bool CoreWording::isKnown(const QString& text)
{
    QStringList parts;
    // Tells only of the outermost text: "is not legal: xyz" is known although "xyz" is not, and
    // translate would leave that part in English.
    return findShape(text, parts) != nullptr;
}

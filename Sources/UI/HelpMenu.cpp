/*
 * Fills the Help menu and opens what it offers. How to Play and Keyboard Shortcuts build their
 * HTML when chosen and go through showPage(), which keeps one dialog per object name and refreshes
 * its text. About opens a new message box each time, which deletes itself when closed.
 */
#include "HelpMenu.h"

#include "EngineCatalog.h"
#include "WindowShortcuts.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{
// The macro marks the text for translation and leaves it unchanged; showHowToPlay() looks it up
// through tr(). The context named here must match the class whose tr() is used, or no translation
// is found. The whole text is one source string, so changing even a word of it loses its
// translation until that is renewed.
const char* const rulesOfPlay = QT_TRANSLATE_NOOP("HelpMenu", R"(
<h2>How to play</h2>
<p>White moves first, then the players take turns, one move each. Each side
tries to checkmate the other's king: to attack it so that no move can save it.</p>

<h3>Moving a piece</h3>
<p>Drag a piece with the left mouse button and let it go on the square it goes
to. A move the rules refuse goes back, and the status bar says why. Hold the
right mouse button on a piece to see the squares it may go to and the opposing
pieces that could reach its square.</p>

<h3>How the pieces move</h3>
<ul>
<li><b>King</b>: one square in any direction, never onto a square an opposing
piece attacks.</li>
<li><b>Queen</b>: any number of squares along a row, a column or a diagonal.</li>
<li><b>Rook</b>: any number of squares along a row or a column.</li>
<li><b>Bishop</b>: any number of squares along a diagonal.</li>
<li><b>Knight</b>: two squares one way and one to the side, jumping over
whatever stands between.</li>
<li><b>Pawn</b>: one square straight ahead, or two from its first square, onto
an empty square; it takes one square diagonally ahead. A pawn that reaches the
far row becomes a queen, rook, bishop or knight: the board asks which.</li>
</ul>
<p>Every piece but the knight stops at the first piece in its way, and may take
it when it is an opposing one. No move may leave your own king attacked.</p>

<h3>Special moves</h3>
<ul>
<li><b>Castling</b>: drag the king two squares towards a rook; the rook jumps to
the square the king crossed. Neither may have moved, the squares between them
must be empty, and the king may not be in check, cross an attacked square or
land on one.</li>
<li><b>En passant</b>: a pawn that has just moved two squares past an opposing
pawn standing beside it may be taken by that pawn as if it had moved one
square, on the very next move only.</li>
</ul>

<h3>How a game ends</h3>
<p>A game is won by checkmate, by resignation, or when the other side's time
runs out. It is drawn by stalemate (the side to move has no legal move and is
not in check), when the same position comes for the third time, after fifty
moves of each side without a capture or a pawn move, when neither side has
enough pieces left to mate, or by agreement.</p>

<h3>The window</h3>
<p><b>Game</b> starts a new game, between two people or against an engine, or
from a position you paste; loads and saves games (PGN or the program's own
file); takes moves back; resigns, offers a draw, pauses the clocks and plays a
rematch with colours exchanged; asks an engine for a move or analyses the
game; copies the game as PGN or the position as FEN.
<b>View</b> turns the board, shows the analysis and the evaluation bar, and
fills the screen.</p>
<p>The list beside the board holds the moves played, with the name of the
opening above them once the game follows a known line. Click a move, or use
the arrow keys and Home, to see the board as it stood after it; End returns
to the game.</p>
)");
}

HelpMenu::HelpMenu(QMainWindow* pWindow) : QMenu(tr("&Help"), pWindow), m_window(pWindow)
{
    QAction* howToPlay = addAction(tr("&How to Play"), this, &HelpMenu::showHowToPlay);
    // F1 on every platform, whatever its own help key.
    QList<QKeySequence> helpKeys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    // Where the platform's keys are Ctrl+? alone, the list becomes F1, Ctrl+?; where F1 is there
    // already, it is not listed twice. It goes first because a menu shows an action's first
    // shortcut.
    if (!helpKeys.contains(QKeySequence(Qt::Key_F1)))
        helpKeys.prepend(QKeySequence(Qt::Key_F1));
    howToPlay->setShortcuts(helpKeys);
    addAction(tr("&Keyboard Shortcuts"), this, &HelpMenu::showShortcuts);
    addSeparator();
    addAction(tr("&About Sixtyfour"), this, &HelpMenu::showAbout);
}

void HelpMenu::showHowToPlay()
{
    // Collected at each opening, not when the menu is built: the window is still under
    // construction then.
    const QString shortcuts = WindowShortcuts::toHtml(WindowShortcuts::collect(*m_window));
    showPage(QStringLiteral("howToPlay"), tr("How to Play"),
             tr(rulesOfPlay) + tr("<h3>Keyboard shortcuts</h3>") + shortcuts);
}

void HelpMenu::showShortcuts()
{
    showPage(QStringLiteral("keyboardShortcuts"), tr("Keyboard Shortcuts"),
             WindowShortcuts::toHtml(WindowShortcuts::collect(*m_window)));
}

void HelpMenu::showAbout()
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, tr("About Sixtyfour"), getAboutText(), QMessageBox::Ok, m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The box is made with NoIcon, and the window's own icon takes the place.
    box->setIconPixmap(m_window->windowIcon().pixmap(64, 64));
    box->open();
}

QString HelpMenu::getAboutText()
{
    QStringList engines;
    // The catalog is built anew for each box. Names are escaped because they land in HTML, where a
    // < in a name would be read as the start of a tag.
    for (const EngineChoice& engine : EngineCatalog().getEngines())
        engines.append(engine.name.toHtmlEscaped());
    const QString found = engines.isEmpty()
                            ? tr("No engine was found: install GNU Chess or Stockfish to play against the computer.")
                            : tr("Engines found: %1.").arg(engines.join(QStringLiteral(", ")));
    // All four values go into one arg() call, which does not look for place markers in the text it
    // inserts; in a chain of calls, a marker inside one value could be filled by the next. The
    // first Qt version is that of the build, the second that of the library loaded at run time.
    return tr("<h3>Sixtyfour %1</h3>"
              "<p>Chess on a graphical board, against a friend or an engine.</p>"
              "<p>Sixtyfour is free software: you may share and change it under the terms of the GNU General "
              "Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no "
              "warranty.</p>"
              "<p>Built with Qt %2, running on Qt %3.</p>"
              "<p>%4</p>")
        .arg(QStringLiteral(SIXTYFOUR_VERSION), QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()), found);
}

// A page is made on first use and found again by its object name, so a second request brings up
// the same dialog. Closing it hides it, and the window deletes it as its parent. The title is set
// on creation alone, so each name must go with one title.
void HelpMenu::showPage(const QString& name, const QString& title, const QString& html)
{
    auto* page = m_window->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly);
    if (!page) {
        page = new QDialog(m_window);
        page->setObjectName(name);
        page->setWindowTitle(title);
        auto* text = new QTextBrowser(page);
        text->setObjectName(QStringLiteral("helpText"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, page);
        // Close has the reject role, so the button box emits rejected() for it.
        connect(buttons, &QDialogButtonBox::rejected, page, &QDialog::close);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(text);
        layout->addWidget(buttons);
        page->resize(560, 600);
    }
    // Done for a reused page too, which would otherwise show the text of its last opening.
    page->findChild<QTextBrowser*>(QStringLiteral("helpText"))->setHtml(html);
    page->show();
    // show() changes nothing for a page that is already open behind the window; these two calls
    // bring it forward.
    page->raise();
    page->activateWindow();
}

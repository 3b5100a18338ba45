// The Help menu of the real window: How to Play on F1 with the rules and the
// window's keys, the list of keyboard shortcuts read from the window's
// actions, and the About box with the version, the licence, Qt and the
// engines found.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "UI/EngineCatalog.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

QMenu* menuTitled(const GameWidget& window, const QString& title)
{
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// The texts of a menu's entries, "-" for a separator.
QStringList entriesOf(const QMenu* pMenu)
{
    QStringList result;
    for (const QAction* action : pMenu->actions())
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// The text of an open help page, or none when it is not shown.
QString pageText(const GameWidget& window, const QString& name)
{
    const auto* page = window.findChild<QDialog*>(name);
    if (!page || !page->isVisible())
        return QString();
    const auto* text = page->findChild<QTextBrowser*>();
    return text ? text->toPlainText() : QString();
}

// A menu entry as a person reads it in the lists.
QString readable(const QString& menuText)
{
    QString text = menuText;
    text.remove(QLatin1Char('&'));
    text.remove(QChar(0x2026));
    return text;
}

}

class HelpTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void helpMenuComesLast();
    void f1ShowsHowToPlay();
    void shortcutsListEveryKeyOfTheWindow();
    void shortcutsListFollowsNewActions();
    void aboutNamesVersionLicenceQtAndEngines();

private:
    void activate();
};

void HelpTest::activate()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void HelpTest::helpMenuComesLast()
{
    QCOMPARE(m_window->menuBar()->actions().last()->text(), QStringLiteral("&Help"));
    const QMenu* help = menuTitled(*m_window, QStringLiteral("&Help"));
    QVERIFY(help);
    QCOMPARE(entriesOf(help), (QStringList{"&How to Play", "&Keyboard Shortcuts", "-", "&About Sixtyfour"}));
    QVERIFY(menuAction(*m_window, QStringLiteral("&How to Play"))->shortcuts().contains(QKeySequence(Qt::Key_F1)));
}

void HelpTest::f1ShowsHowToPlay()
{
    QVERIFY(startGame());
    activate();
    QCOMPARE(pageText(*m_window, QStringLiteral("howToPlay")), QString());
    QTest::keyClick(m_window.get(), Qt::Key_F1);
    const QString text = pageText(*m_window, QStringLiteral("howToPlay"));
    // The rules of moving, each piece and the special moves.
    for (const char* words : {"Knight", "Bishop", "Rook", "Queen", "King", "Pawn", "Castling", "En passant",
                              "checkmate", "left mouse button", "right mouse button"})
        QVERIFY2(text.contains(QLatin1String(words)), words);
    // The window's keys, as the shortcuts list gives them.
    for (const char* line : {"Game → New Game", "Game → Take Back", "View → Full Screen", "Help → How to Play"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
    QVERIFY(text.contains(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText)));
    QVERIFY(text.contains(QStringLiteral("F11")));
    // Beside the board: the game goes on while it is open.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(play({"e2", "e4", White, Pawn}));
}

void HelpTest::shortcutsListEveryKeyOfTheWindow()
{
    QVERIFY(startGame());
    menuAction(*m_window, QStringLiteral("&Keyboard Shortcuts"))->trigger();
    const QString text = pageText(*m_window, QStringLiteral("keyboardShortcuts"));
    QVERIFY(!text.isEmpty());
    int keyed = 0;
    for (const QAction* title : m_window->menuBar()->actions()) {
        for (const QAction* action : title->menu()->actions()) {
            if (action->shortcuts().isEmpty())
                continue;
            ++keyed;
            const QString line = readable(title->text()) + QStringLiteral(" → ") + readable(action->text());
            const QString key = action->shortcut().toString(QKeySequence::NativeText);
            QVERIFY2(text.contains(line), qPrintable(line));
            // Each line carries its own key.
            const QString shownLine = text.section(line, 1, 1).section(QLatin1Char('\n'), 0, 1);
            QVERIFY2(shownLine.contains(key), qPrintable(line + " " + key + " in: " + shownLine));
        }
    }
    // New Game, Load, Save, Take Back, Pause, Quit, Full Screen, How to Play at least.
    QVERIFY2(keyed >= 8, qPrintable(QString::number(keyed)));
    for (const char* key : {"F1", "F11"})
        QVERIFY2(text.contains(QLatin1String(key)), key);
}

void HelpTest::shortcutsListFollowsNewActions()
{
    menuAction(*m_window, QStringLiteral("&Keyboard Shortcuts"))->trigger();
    QVERIFY(!pageText(*m_window, QStringLiteral("keyboardShortcuts")).contains(QStringLiteral("Flip Coins")));
    QAction* added = menuTitled(*m_window, QStringLiteral("&Game"))->addAction(QStringLiteral("Flip &Coins"));
    added->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    menuAction(*m_window, QStringLiteral("&Keyboard Shortcuts"))->trigger();
    const QString text = pageText(*m_window, QStringLiteral("keyboardShortcuts"));
    QVERIFY2(text.contains(QStringLiteral("Game → Flip Coins")), qPrintable(text));
    QVERIFY(text.contains(added->shortcut().toString(QKeySequence::NativeText)));
    // One page, renewed.
    QCOMPARE(m_window->findChildren<QDialog*>(QStringLiteral("keyboardShortcuts")).size(), 1);
}

void HelpTest::aboutNamesVersionLicenceQtAndEngines()
{
    const auto aboutText = [this] {
        const int shown = m_answerer->messages().size();
        menuAction(*m_window, QStringLiteral("&About Sixtyfour"))->trigger();
        if (!QTest::qWaitFor([this, shown] { return m_answerer->messages().size() == shown + 1; }))
            return QStringLiteral("(no box)");
        const ModalAnswerer::Message about = m_answerer->messages().last();
        if (about.title != QStringLiteral("About Sixtyfour"))
            return QStringLiteral("(a box titled %1)").arg(about.title);
        QTextDocument document;
        document.setHtml(about.text);
        return document.toPlainText();
    };
    EngineCatalog::setAdded({{QStringLiteral("Deep Fake"), QStringLiteral("Deep Fake"), QStringLiteral("/opt/deep-fake")}});
    // Without the bridge no engine can play.
    QString text = aboutText();
    QVERIFY2(text.contains(QStringLiteral("Sixtyfour " SIXTYFOUR_VERSION)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("GNU General Public License, version 3 or any later version")));
    QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(text.contains(QStringLiteral("running on Qt ") + QString::fromLatin1(qVersion())));
    QVERIFY(text.contains(QStringLiteral("No engine was found")));
    QVERIFY(!text.contains(QStringLiteral("Deep Fake")));

    QVERIFY(m_folder->writeProgram(enginePath));
    text = aboutText();
    QVERIFY2(text.contains(QStringLiteral("Engines found: GNU Chess")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Deep Fake")));
    QVERIFY(!text.contains(QStringLiteral("No engine was found")));
}

REGISTER_QT_TEST(tst_help, HelpTest)
#include "tst_help.moc"

/*
 * Walks a window's menus and its own actions into a flat list of name and key pairs, and turns
 * such a list into HTML. Entries are built by recursion, each level passing its path down to the
 * next. Nothing is kept between calls.
 */
#include "WindowShortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace
{
// The text of a menu entry as it reads: no mnemonic marks, no ellipsis.
QString plainTextOf(const QAction* pAction)
{
    QString text = pAction->text();
    // A doubled mark stands for a real ampersand, so it is parked as a control character while the
    // single marks go: "Save && &Quit" ends as "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.remove(QChar(0x2026));
    return text.trimmed();
}

QString keysOf(const QAction* pAction)
{
    QStringList keys;
    for (const QKeySequence& sequence : pAction->shortcuts())
        keys.append(sequence.toString(QKeySequence::NativeText));
    return keys.join(QStringLiteral(", "));
}

void collectMenu(const QMenu* pMenu, const QString& path, QList<WindowShortcuts::Entry>& entries)
{
    for (const QAction* action : pMenu->actions()) {
        if (action->isSeparator())
            continue;
        const QString name = path + QStringLiteral(" → ") + plainTextOf(action);
        // A submenu adds only its contents, with its own name as part of their path.
        if (const QMenu* submenu = action->menu())
            collectMenu(submenu, name, entries);
        else if (!action->shortcuts().isEmpty())
            entries.append({name, keysOf(action)});
    }
}
}

QList<WindowShortcuts::Entry> WindowShortcuts::collect(const QMainWindow& window)
{
    QList<Entry> entries;
    for (const QAction* action : window.menuBar()->actions()) {
        if (const QMenu* menu = action->menu())
            collectMenu(menu, plainTextOf(action), entries);
    }
    for (const QAction* action : window.actions()) {
        if (!action->shortcuts().isEmpty())
            entries.append({plainTextOf(action), keysOf(action)});
    }
    return entries;
}

QString WindowShortcuts::toHtml(const QList<Entry>& entries)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
    // Both values go into one arg() call, so a "%2" inside an action's name is not taken for a
    // placeholder.
    for (const Entry& entry : entries)
        html += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>")
                    .arg(entry.action.toHtmlEscaped(), entry.keys.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}

#pragma once

#include <QList>
#include <QString>

class QMainWindow;

// The keys of a window's actions, read from its menus each time they are
// asked for, so that a list shown to the person never falls behind them.
class WindowShortcuts
{
public:
    struct Entry
    {
        // Where the action is and what it is called: "Game → New Game".
        QString action;
        // Its keys as the platform writes them, "Ctrl+N", alternatives
        // separated by commas.
        QString keys;
    };

    // Every action of the menu bar's menus (and their submenus) that has a
    // key, in menu order, then those of the window itself.
    static QList<Entry> collect(const QMainWindow& window);
    // The entries as a two-column table of rich text.
    static QString toHtml(const QList<Entry>& entries);
};

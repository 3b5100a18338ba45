#pragma once

#include <QMenu>
#include <QString>

class QDialog;
class QMainWindow;

// The "&Help" menu of the window: How to Play (F1), the rules of moving and
// the window's actions with their keys; Keyboard Shortcuts, read from the
// window's actions each time it is shown; About Sixtyfour, with the
// version, the licence, Qt and the engines found. The two pages stay open
// beside the board while the game goes on.
class HelpMenu : public QMenu
{
    Q_OBJECT

public:
    explicit HelpMenu(QMainWindow* pWindow);

    void showHowToPlay();
    void showShortcuts();
    void showAbout();

    // The About box's text, in rich text.
    static QString getAboutText();

private:
    // The page of that name, made on first use, with its text renewed.
    void showPage(const QString& name, const QString& title, const QString& html);

    QMainWindow* m_window;
};

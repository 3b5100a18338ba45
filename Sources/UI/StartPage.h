#pragma once

#include <QStringList>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

// What the window shows before any game: the board in its start position,
// New Game, Load, Resume when a game was kept, and the recent game files to
// load with a click.
class StartPage : public QWidget
{
    Q_OBJECT

public:
    explicit StartPage(QWidget* pParent = nullptr);

    void setResumable(bool isResumable);
    // Full paths, most recent first; each is offered by its file name.
    void setRecentGames(const QStringList& paths);

signals:
    void newGameRequested();
    void loadRequested();
    void resumeRequested();
    void recentGameRequested(const QString& path);

private:
    QPushButton* addButton(const QString& text, const QString& name, void (StartPage::*pRequest)());

    QPushButton* m_resumeButton = nullptr;
    // One button a file, under the words "Recent games".
    QWidget* m_recentGames = nullptr;
    QVBoxLayout* m_recentLayout = nullptr;
};

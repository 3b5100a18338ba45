#pragma once

#include <QAction>

class QWidget;

// View → Full Screen (F11): the window fills the screen, or returns to the
// size it had. The check follows the window, whoever changed its state.
class FullScreenAction : public QAction
{
    Q_OBJECT

public:
    explicit FullScreenAction(QWidget* pWindow);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QWidget* m_window;
};

/*
 * Ties a checkable action to a window's full-screen state in both directions: toggling changes the
 * window, and the window's state events set the check.
 */
#include "FullScreenAction.h"

#include <QEvent>
#include <QKeySequence>
#include <QSignalBlocker>
#include <QWidget>

FullScreenAction::FullScreenAction(QWidget* pWindow) : QAction(tr("&Full Screen"), pWindow), m_window(pWindow)
{
    setCheckable(true);
    // F11 everywhere, beside the platform's own key if it has another.
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F11)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen)) {
        if (!keys.contains(key))
            keys.append(key);
    }
    setShortcuts(keys);
    connect(this, &QAction::toggled, this, [this](bool isFullScreen) {
        if (isFullScreen == m_window->isFullScreen())
            return;
        // Flips the full-screen bit alone, so that a maximized window is still maximized when it
        // returns.
        m_window->setWindowState(m_window->windowState() ^ Qt::WindowFullScreen);
    });
    m_window->installEventFilter(this);
}

bool FullScreenAction::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_window && pEvent->type() == QEvent::WindowStateChange) {
        // The window has changed already; with toggled() let through, the check would act on the
        // window again.
        const QSignalBlocker blocker(this);
        setChecked(m_window->isFullScreen());
    }
    return QAction::eventFilter(pWatched, pEvent);
}

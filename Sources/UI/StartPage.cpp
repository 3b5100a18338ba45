/*
 * Lays out a board beside a column of buttons and passes each click on as a signal, so the window
 * decides what to do. The fixed buttons are made once, with Resume shown or hidden on demand,
 * while the buttons of the recent games are made anew each time the list is set.
 */
#include "StartPage.h"

#include "Game/FenWriter.h"
#include "Renderers/Qt2DDisplay.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StartPage::StartPage(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("startPage"));
    auto* layout = new QHBoxLayout(this);
    // The board only shows the game to come: nobody moves on it.
    auto* board = new Qt2DDisplay(this);
    board->setObjectName(QStringLiteral("startBoard"));
    const FenPosition start = standardPosition();
    board->setBoard(&start.m_board);
    // A real board, White's side at the bottom, as a new game first shows it.
    board->setOrientation(BoardOrientation::WhiteAtBottom);
    // The stretch of 1 gives the board the spare width; the column beside it has none.
    layout->addWidget(board, 1);

    auto* side = new QVBoxLayout();
    addButton(tr("New Game"), QStringLiteral("newGameButton"), &StartPage::newGameRequested);
    addButton(tr("Load"), QStringLiteral("loadButton"), &StartPage::loadRequested);
    m_resumeButton = addButton(tr("Resume"), QStringLiteral("resumeButton"), &StartPage::resumeRequested);
    m_resumeButton->setToolTip(tr("The game in progress when Sixtyfour last closed"));
    // Stays hidden when the page itself is shown, until setResumable(true).
    m_resumeButton->hide();
    // Takes up the three buttons above in the order they were made. It runs before the recent
    // games get their widget, whose buttons belong to a layout of their own.
    for (QPushButton* button : findChildren<QPushButton*>())
        side->addWidget(button);
    m_recentGames = new QWidget(this);
    m_recentGames->setObjectName(QStringLiteral("recentGames"));
    m_recentLayout = new QVBoxLayout(m_recentGames);
    m_recentLayout->setContentsMargins(0, 12, 0, 0);
    m_recentLayout->addWidget(new QLabel(tr("Recent games"), m_recentGames));
    side->addWidget(m_recentGames);
    side->addStretch(1);
    layout->addLayout(side);
}

void StartPage::setResumable(bool isResumable)
{
    m_resumeButton->setVisible(isResumable);
}

void StartPage::setRecentGames(const QStringList& paths)
{
    // A button may be the one clicked, still at work.
    for (QPushButton* button : m_recentGames->findChildren<QPushButton*>()) {
        // Hidden at once, because deleteLater() waits for the event loop and the old buttons would
        // otherwise stand among the new ones until then.
        button->hide();
        button->deleteLater();
    }
    for (const QString& path : paths) {
        auto* button = new QPushButton(QFileInfo(path).fileName(), m_recentGames);
        button->setObjectName(QStringLiteral("recentGame"));
        // Two files of the same name in different folders look alike on their buttons; the full
        // path tells them apart.
        button->setToolTip(path);
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("text-align: left"));
        // The path is captured by value, since the list it comes from may be gone when the button
        // is clicked.
        connect(button, &QPushButton::clicked, this, [this, path] { emit recentGameRequested(path); });
        m_recentLayout->addWidget(button);
    }
    // Without files the heading goes too, as it lies in the same widget.
    m_recentGames->setVisible(!paths.isEmpty());
}

// The request is a signal of this class, and the click is connected straight to it, with no slot
// between.
QPushButton* StartPage::addButton(const QString& text, const QString& name, void (StartPage::*pRequest)())
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, pRequest);
    return button;
}

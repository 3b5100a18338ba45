#pragma once

#include "Game/TimeControl.h"
#include "GameFactory.h"

#include <QDialog>
#include <QList>

class QComboBox;
class TimeControlChooser;
class QVBoxLayout;
class QWidget;

// Asks for the kind of game and who plays each side, in the order of play:
// "GNUChess" (offered only when the engine is installed, and chosen at
// first) or "Player".
class NewGameDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewGameDialog(QWidget* pParent = nullptr);

    GameType getGameType() const;
    // One PlayerKind per side, White's first.
    QList<int> getPlayers() const;
    TimeControl getTimeControl() const;

private:
    void buildForm();
    QList<QComboBox*> getPlayerCombos() const;
    void updatePlayers(GameType type);
    static void fillPlayerCombo(QComboBox* pCombo);

    QComboBox* m_gameTypeCombo = nullptr;
    QWidget* m_playersWidget = nullptr;
    QVBoxLayout* m_playersLayout = nullptr;
    TimeControlChooser* m_timeControl = nullptr;
};

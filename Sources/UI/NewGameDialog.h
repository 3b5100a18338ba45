#pragma once

#include "EngineCatalog.h"
#include "Game/Fen.h"
#include "Game/TimeControl.h"
#include "GameFactory.h"

#include <QDialog>
#include <QList>

#include <optional>

class FenField;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QSpinBox;
class TimeControlChooser;
class QVBoxLayout;
class QWidget;

// Asks for the kind of game and who plays each side, "White:" then "Black:":
// "Player" (a person at the board) or one of the engines offered, each engine
// side with its level, 1 to 10, and its thinking time over a move. With
// "Random colours" the two choices draw their sides when the dialog is
// accepted. "Coach" is offered for a person against an engine. The last
// choices accepted are kept in the user's settings and shown again; the
// first time a person plays White against GNU Chess. Asked for, it also
// takes the position the game starts from (New Game From Position), with
// the same choices remembered.
class NewGameDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewGameDialog(QWidget* pParent = nullptr);
    NewGameDialog(const EngineCatalog& catalog, QWidget* pParent);

    GameType getGameType() const;
    // One PlayerKind per side, White's first, once the colours are drawn.
    QList<int> getPlayers() const;
    TimeControl getTimeControl() const;
    // One per side, White's first; an empty entry for a person.
    QList<EngineChoice> getEngines() const;
    // The person's choice of the coach, kept even where it is not offered.
    bool isCoachChosen() const;
    // Chooses these kinds, one per side, White's first, the first engine
    // for an engine side. Choices then made are the caller's (continuing a
    // loaded game): they are not remembered for the next new game.
    void setPlayers(const QList<int>& players);
    // Asks for the position the game starts from as well, above the
    // players, once: a FEN, prefilled from the clipboard when it holds one
    // that reads; OK waits for one that reads.
    void askStartPosition();
    // The position asked for; none unless asked.
    std::optional<FenPosition> getStartPosition() const;

    void accept() override;

private:
    struct Side
    {
        QComboBox* players = nullptr;
        QSpinBox* level = nullptr;
        // In seconds; 0 leaves it to the level.
        QSpinBox* thinkingTime = nullptr;
    };

    void buildForm();
    void updatePlayers(GameType type);
    void fillPlayerCombo(QComboBox* pCombo) const;
    void offerCoach();
    // The rows in the order of play: swapped when the colours drawn say so.
    QList<Side> getSidesInPlay() const;
    // The engine chosen in the combo, if it is one.
    const EngineChoice* findEngine(const QComboBox* pCombo) const;
    void restoreChoices();
    void rememberChoices() const;

    QList<EngineChoice> m_engines;
    QDialogButtonBox* m_buttonBox = nullptr;
    FenField* m_startPosition = nullptr;
    bool m_isRemembering = true;
    QComboBox* m_gameTypeCombo = nullptr;
    QWidget* m_playersWidget = nullptr;
    QVBoxLayout* m_playersLayout = nullptr;
    QList<Side> m_sides;
    QCheckBox* m_randomColours = nullptr;
    QCheckBox* m_coach = nullptr;
    bool m_areColoursSwapped = false;
    TimeControlChooser* m_timeControl = nullptr;
};

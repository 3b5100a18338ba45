#pragma once

#include "Renderers/BoardOrientation.h"

#include <QList>
#include <QMenu>

#include <optional>

class QActionGroup;

// The "&View" menu: which way up the board is drawn, one choice of four.
// "My side at the bottom", the first choice, turns the board for each game:
// Black at the bottom when the only person plays Black, else White. The
// choice is kept in the user's settings for the next run.
class OrientationMenu : public QMenu
{
    Q_OBJECT

public:
    explicit OrientationMenu(QWidget* pParent);

    // The orientation for a game with these players (one PlayerKind per side).
    BoardOrientation getOrientation(const QList<int>& players) const;

signals:
    // Only when the person picks another choice.
    void orientationChanged();

private:
    // None stands for "My side at the bottom".
    using Choice = std::optional<BoardOrientation>;

    void addChoice(const QString& text, Choice choice);
    void choose(Choice choice);
    static Choice readSetting();

    QActionGroup* m_choices;
    Choice m_choice;
};

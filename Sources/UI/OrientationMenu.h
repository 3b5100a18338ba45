#pragma once

#include "Renderers/BoardOrientation.h"

#include <QMenu>

class QActionGroup;

// The "&View" menu: which way up the board is drawn, one choice of three.
// The choice is kept in the user's settings for the next run.
class OrientationMenu : public QMenu
{
    Q_OBJECT

public:
    explicit OrientationMenu(QWidget* pParent);

    BoardOrientation getOrientation() const;

signals:
    // Only when the person picks another choice.
    void orientationChanged(BoardOrientation orientation);

private:
    void addChoice(const QString& text, BoardOrientation orientation);
    void choose(BoardOrientation orientation);
    static BoardOrientation readSetting();

    QActionGroup* m_choices;
    BoardOrientation m_orientation;
};

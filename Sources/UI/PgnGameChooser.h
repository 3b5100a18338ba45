#pragma once

#include <QDialog>

class PgnGameListModel;
class PgnReader;
class QTableView;

// Asks which game of a PGN file to load, from a list of the games showing
// White, Black, Result and Date as the file gives them; damaged games are
// greyed and counted under the list. The first game that can be loaded is
// chosen at first; a double click or OK loads the chosen one.
class PgnGameChooser : public QDialog
{
    Q_OBJECT

public:
    PgnGameChooser(const PgnReader& reader, QWidget* pParent = nullptr);

    // The index of the game chosen, or -1 when the person cancelled.
    static int choose(const PgnReader& reader, QWidget* pParent);

private:
    int getChosenGame() const;
    void selectFirstSoundGame();

    QTableView* m_games;
    PgnGameListModel* m_model;
};

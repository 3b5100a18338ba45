#pragma once

#include <QObject>

class AnalyseGameAction;
class AnalysisDock;
class EvaluationBar;
class MoveListDock;
class MoveListModel;
class PositionAnalysis;
class QDockWidget;
class QAction;
class QMainWindow;
class QMenu;

// What the engine sees, in the window: the analysis panel under the move
// list and the evaluation bar beside the board, each shown from the View
// menu and both fed by one analysis of the position the board shows; and
// Game → Analyse Game, put in the Game menu before the given action.
class AnalysisViews : public QObject
{
    Q_OBJECT

public:
    AnalysisViews(QMainWindow* pWindow, QMenu* pViewMenu, QMenu* pGameMenu, QAction* pBefore, MoveListDock* pMoveList);

    // The game's record; none when the game is gone.
    void follow(MoveListModel* pRecord);

signals:
    // For the status bar.
    void statusChanged(const QString& text);

private:
    PositionAnalysis* m_analysis;
    MoveListDock* m_moveList;
    AnalysisDock* m_panel;
    QDockWidget* m_barDock;
    EvaluationBar* m_bar;
    AnalyseGameAction* m_gameAnalysis;
};

#pragma once

#include "Controlers/QtUciAnalyser.h"
#include "Renderers/BoardOrientation.h"

#include <QList>
#include <QObject>
#include <QPointer>

class AnalyseGameAction;
class AnalysisDock;
class Coach;
class EvaluationBar;
class MoveListDock;
class MoveListModel;
class PositionAnalysis;
class Qt2DDisplay;
class QDockWidget;
class QAction;
class QMainWindow;
class QMenu;

// What the engine sees, in the window: the analysis panel under the move
// list, the evaluation bar beside the board and the best move's arrow on
// it, each shown from the View menu and all fed by one analysis of the
// position the board shows; the arrow of the better move of a judged move
// shown; and Game → Analyse Game and Game → Coach, put in the Game menu
// before the given action.
class AnalysisViews : public QObject
{
    Q_OBJECT

public:
    AnalysisViews(QMainWindow* pWindow, QMenu* pViewMenu, QMenu* pGameMenu, QAction* pBefore, MoveListDock* pMoveList);

    // The game's record, the board it is shown on and the kind of player of
    // each side; none when the game is gone.
    void follow(MoveListModel* pRecord, Qt2DDisplay* pView, const QList<int>& players);
    // White's share of the bar on White's side of the board.
    void setOrientation(BoardOrientation orientation);
    Coach* getCoach() const { return m_coach; }

signals:
    // For the status bar.
    void statusChanged(const QString& text);
    // The coach's Take Back.
    void takeBackRequested();

private:
    void showBestMoveArrow(const UciAnalysis& analysis);
    void showBetterMoveArrow();

    PositionAnalysis* m_analysis;
    MoveListDock* m_moveList;
    AnalysisDock* m_panel;
    QDockWidget* m_barDock;
    EvaluationBar* m_bar;
    AnalyseGameAction* m_gameAnalysis;
    Coach* m_coach;
    QAction* m_arrowAction;
    QPointer<MoveListModel> m_record;
    QPointer<Qt2DDisplay> m_view;
};

#pragma once

#include "EngineCatalog.h"
#include "Game/Fen.h"
#include "Game/GameReview.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class EvaluationGraph;
class MoveListDock;
class MoveListModel;
class QAction;
class QDockWidget;
class QLabel;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QtGameAnalyser;

// Game → Analyse Game: every position of the game analysed in the
// background by the strongest engine installed, with a progress bar and
// Cancel in the status bar while the game and the window go on. Then each
// move is judged in the move list, and a dock under it shows the graph of
// White's advantage (a click goes to that move) and each side's summary;
// so too for a game whose record came with scores from its file.
class AnalyseGameAction : public QObject
{
    Q_OBJECT

public:
    AnalyseGameAction(QMainWindow* pWindow, MoveListDock* pMoveList);
    ~AnalyseGameAction() override;

    QAction* getAction() const { return m_action; }
    // The game's record; none when the game is gone, which ends an analysis under way.
    void follow(MoveListModel* pRecord);
    // Starts at once, with that time for each position, by that engine.
    void analyse(int millisecondsEach, const EngineChoice& engine);
    // "White: 1 inaccuracy, 0 mistakes, 2 blunders, average loss 45 centipawns".
    static QString describe(const QString& side, const GameReview::Summary& summary);

signals:
    // For the status bar.
    void statusChanged(const QString& text);

private:
    void ask();
    void cancel();
    void keepReview(const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves);
    // The graph and the summary of the record's scores; hidden without any.
    void showReview();
    void showShownMove();

    QMainWindow* m_window;
    MoveListDock* m_moveList;
    QAction* m_action;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QDockWidget* m_graphDock;
    EvaluationGraph* m_graph;
    QLabel* m_summary;
    QPointer<MoveListModel> m_record;
    std::unique_ptr<QtGameAnalyser> m_analyser;
    // The positions analysed: the record may grow meanwhile.
    std::vector<FenPosition> m_positions;
};

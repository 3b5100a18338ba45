#pragma once

#include "Controlers/QtUciAnalyser.h"
#include "EngineCatalog.h"
#include "Game/Fen.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class MoveListDock;
class MoveListModel;

// The engine's view of the position the board shows, the game's or a
// reviewed one, for whatever shows it: the engine runs only while one of
// them is shown, and follows the board to each new position.
class PositionAnalysis : public QObject
{
    Q_OBJECT

public:
    static constexpr int lineCount = 3;

    explicit PositionAnalysis(QObject* pParent = nullptr);
    ~PositionAnalysis() override;

    // The program and arguments that start the engine in UCI mode: GNU
    // Chess with "-u", any other as it is.
    static std::pair<QString, QStringList> uciCommandOf(const EngineChoice& engine);

    // The engines installed, Stockfish first when it is there: the strongest sees the most.
    static QList<EngineChoice> getEngines();

    void setEngine(const EngineChoice& engine);
    // The game's record and the list that tells which of its positions is
    // shown; none when the game is gone. Neither is owned.
    void follow(MoveListModel* pRecord, MoveListDock* pMoveList);
    // A viewer is shown or hidden: the engine runs while any is shown.
    void setViewerShown(const QObject* pViewer, bool isShown);
    // The position analysed, when there is one.
    const std::optional<FenPosition>& getPosition() const { return m_position; }

signals:
    // The position changed: what was found in the one before no longer holds.
    void positionChanged();
    void analysed(const UciAnalysis& analysis);
    // In the person's words.
    void failed(const QString& reason);

private:
    void refresh();
    void restart();

    std::optional<EngineChoice> m_engine;
    std::unique_ptr<QtUciAnalyser> m_analyser;
    QPointer<MoveListModel> m_record;
    QPointer<MoveListDock> m_moveList;
    QSet<const QObject*> m_shownViewers;
    std::optional<FenPosition> m_position;
    QByteArray m_analysedFen;
    // The move list learns of a move in the same signals: it is read once they are all told.
    QTimer m_refreshTimer;
};

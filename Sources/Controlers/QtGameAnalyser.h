#pragma once

#include "Controlers/QtUciAnalyser.h"
#include "Game/Fen.h"
#include "Game/MoveJudgement.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

// Every position of a game analysed in turn by one UCI engine, for a set
// time each, without anyone waiting: the engine's work behind Analyse Game
// and the annotations.
class QtGameAnalyser : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultMilliseconds = 300;
    // An engine that has not answered this long after its time is taken for lost.
    static constexpr int graceMilliseconds = 5000;

    QtGameAnalyser(std::unique_ptr<QtEngineDeviceFactory> pFactory, QString engineName, QObject* pParent = nullptr);
    ~QtGameAnalyser() override;

    // Starts over with these positions, the game's start first; an analysis
    // under way is given up.
    void analyse(std::vector<FenPosition> positions, int millisecondsEach = defaultMilliseconds);
    // Nothing more is told of the analysis under way.
    void cancel();
    bool isAnalysing() const { return m_next > 0 && m_next <= m_positions.size(); }

signals:
    void progressed(int analysed, int total);
    // One score from White's side and one best move in coordinates (empty
    // where there is none) for each position.
    void finished(const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves);
    // In the person's words; the analysis is given up.
    void failed(const QString& reason);

private:
    void analyseNext();
    void positionAnalysed(const UciAnalysis& analysis);
    void fail(const QString& reason);

    QString m_engineName;
    QtUciAnalyser m_analyser;
    QTimer m_watchdog;
    std::vector<FenPosition> m_positions;
    int m_milliseconds = defaultMilliseconds;
    // The position asked for, counted from 1; 0 when nothing is under way.
    std::size_t m_next = 0;
    std::vector<WhiteScore> m_scores;
    std::vector<std::string> m_bestMoves;
};

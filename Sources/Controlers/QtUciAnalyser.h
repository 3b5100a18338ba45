#pragma once

#include "Controlers/QtEngineConnection.h"
#include "Controlers/QtEngineDeviceFactory.h"
#include "Game/MoveJudgement.h"
#include "Uci/EngineEvaluation.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

// What a UCI engine has found so far in the position it analyses.
struct UciAnalysis
{
    // Its best lines, best first, scored from the side to move.
    std::vector<EngineEvaluation> lines;
    EngineProgress progress;
};

// The score of a line from White's side, in a position where that side is to move.
WhiteScore whiteScoreOf(const EngineEvaluation& evaluation, int sideToMove);

// One UCI engine analysing one position at a time, spoken to directly over
// a connection: "uci", then for each position "position fen …" and "go".
// A new position does not wait for the engine to stop the search before:
// what it still says of that one is told to nobody. However fast the engine
// writes, what it found is told at most once every reportMilliseconds.
// Nothing here waits; belongs to the window's thread.
class QtUciAnalyser : public QObject
{
    Q_OBJECT

public:
    static constexpr int reportMilliseconds = 100;

    // engineName: the engine's, in what the person is told. lineCount: the
    // best lines asked for, when the engine can give more than one.
    QtUciAnalyser(std::unique_ptr<QtEngineDeviceFactory> pFactory, QString engineName, int lineCount = 1,
                  QObject* pParent = nullptr);
    // The connection sends the engine away.
    ~QtUciAnalyser() override;

    // Analyses the position until another is given or stop() is called.
    void analyse(const QByteArray& fen);
    // Analyses the position for that long, then tells finished().
    void analyse(const QByteArray& fen, int milliseconds);
    // Sends the engine away; the next analysis starts another.
    void stop();
    bool isRunning() const { return m_connection.isOpen(); }
    const UciAnalysis& getAnalysis() const { return m_analysis; }

signals:
    void updated(const UciAnalysis& analysis);
    // The end of a timed analysis.
    void finished(const UciAnalysis& analysis);
    // The engine is gone; in the person's words.
    void failed(const QString& reason);

private:
    void start(const QByteArray& fen, const QByteArray& go);
    void hear(const QByteArray& line);
    void readInfo(const std::string& line);
    void searchEnded();
    void report();

    const int m_lineCount;
    QtEngineConnection m_connection;
    // What is sent only once the engine has said "uciok".
    bool m_isReady = false;
    QByteArrayList m_waiting;
    // The searches sent whose "bestmove" has not come: only the last one's lines count.
    int m_searches = 0;
    bool m_isTimed = false;
    UciAnalysis m_analysis;
    QTimer m_reportTimer;
    bool m_hasNews = false;
};

#pragma once

#include "Controlers/QtEngineProbe.h"
#include "EngineSignCache.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QThread;

struct DetectedEngine
{
    // As the engine gives it.
    QString name;
    // QtEngineProbe::uci or QtEngineProbe::xboard.
    QString protocol;
    QString program;
    // What it offers to set, as it told it: see QtEngineProbe::options().
    QStringList options = QStringList();
};

struct EngineRefusal
{
    QString program;
    QString reason;
};

// A program whose file shows the sign of an engine.
struct EngineCandidate
{
    QString program;
    EngineSign sign = EngineSign::Both;
    // Its file is as it was at the last sifting, which the cache told.
    bool isUnchanged = false;
};

// What a detection found, refused, and passed over without trying.
struct DetectionReport
{
    QList<DetectedEngine> found;
    QList<EngineRefusal> refused;
    int passedOver = 0;
};

// Finds the engines installed on the machine. The programs in the folders
// are first sifted, away from the caller's thread, for a sign of a chess
// engine in their file (the words "uciok" or "protover", which every UCI
// or xboard engine holds), so that no other program is ever run; those
// are then tried a few at once with the UCI and xboard handshakes, first
// in the protocol their file names. Engines found before whose files have
// not changed since can be taken as they were, without being run.
class EngineDetector : public QObject
{
    Q_OBJECT

public:
    // /usr/games and /usr/local/games, where Debian puts engines and which
    // are not on root's PATH, then the PATH's folders.
    static QStringList usualFolders();
    // The programs in the folders that show the sign, each once; the other
    // programs are counted in passedOver. Reads the files that the cache, if
    // any, has no verdict on: takes a while, and gives up with none once
    // *pCancelled is set.
    static QStringList findCandidates(const QStringList& folders, int& passedOver,
                                      const std::atomic<bool>* pCancelled = nullptr,
                                      EngineSignCache* pCache = nullptr);
    // The same, with what each file shows.
    static QList<EngineCandidate> sift(const QStringList& folders, int& passedOver,
                                       const std::atomic<bool>* pCancelled, EngineSignCache* pCache);

    // Engines answer within a second or two but wait on the timer when they
    // do not: a few are tried at once. An engine starting takes a processor
    // (Stockfish unpacks its network): more than two at once make each
    // slower to answer on a machine of two, and a busy one fails the timer.
    static constexpr int parallelProbes = 2;

    explicit EngineDetector(QStringList folders = usualFolders(), QObject* pParent = nullptr);
    ~EngineDetector() override;

    void setTimeout(int milliseconds);
    // Where the verdicts of the sifting are kept between runs; none by default.
    void setSignCache(const QString& path);
    // What an earlier detection found: an engine among them whose file the
    // sign cache tells unchanged is reported as it was.
    void setKnownEngines(const QList<DetectedEngine>& engines);
    bool isRunning() const { return m_isRunning; }
    // Returns at once; finished() tells when the report is ready.
    void start();
    const DetectionReport& report() const { return m_report; }

signals:
    void finished();

private:
    // Each candidate's, in the candidates' order.
    struct Verdict
    {
        std::optional<DetectedEngine> found;
        std::optional<EngineRefusal> refused;
    };

    void probeCandidates(const QList<EngineCandidate>& candidates);
    // Gives the probe the next candidate not yet tried, if any.
    void probeNext(int probe);
    void decided(int probe, const Verdict& verdict);
    void finish();

    QStringList m_folders;
    QString m_signCachePath;
    QList<DetectedEngine> m_known;
    std::vector<std::unique_ptr<QtEngineProbe>> m_probes;
    // The candidate each probe is trying.
    std::vector<int> m_probing;
    QThread* m_sifting = nullptr;
    // Tells the sifting to stop early when the detector goes.
    std::shared_ptr<std::atomic<bool>> m_isCancelled;
    QList<EngineCandidate> m_candidates;
    std::vector<std::optional<Verdict>> m_verdicts;
    int m_nextCandidate = 0;
    int m_undecided = 0;
    DetectionReport m_report;
    bool m_isRunning = false;
};

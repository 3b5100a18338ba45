#pragma once

#include "Controlers/QtEngineProbe.h"
#include "EngineSignCache.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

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
// are then tried one after another with the UCI and xboard handshakes.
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

    explicit EngineDetector(QStringList folders = usualFolders(), QObject* pParent = nullptr);
    ~EngineDetector() override;

    void setTimeout(int milliseconds);
    // Where the verdicts of the sifting are kept between runs; none by default.
    void setSignCache(const QString& path);
    bool isRunning() const { return m_isRunning; }
    // Returns at once; finished() tells when the report is ready.
    void start();
    const DetectionReport& report() const { return m_report; }

signals:
    void finished();

private:
    void probeNext();
    void found(const QString& program, const QString& name, const QString& protocol);
    void refused(const QString& program, const QString& reason);

    QStringList m_folders;
    QString m_signCachePath;
    QtEngineProbe m_probe;
    QThread* m_sifting = nullptr;
    // Tells the sifting to stop early when the detector goes.
    std::shared_ptr<std::atomic<bool>> m_isCancelled;
    QStringList m_candidates;
    DetectionReport m_report;
    bool m_isRunning = false;
};

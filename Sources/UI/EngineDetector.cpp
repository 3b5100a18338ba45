/*
 * Finds engines in two stages. start() runs sift() on a worker thread, which reads the files and
 * leaves its candidates in shared storage; when the thread has finished, probeCandidates() takes
 * them over on the detector's own thread. There a fixed set of probes works through the
 * candidates, each answer passing through decided(), which files the verdict and hands the probe
 * its next candidate. Verdicts are stored by candidate index, so the report follows the folders'
 * order and not the order of the answers. finish() runs once no candidate is undecided.
 */
#include "EngineDetector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <string_view>
#include <utility>

namespace {

// Engines with their networks built in reach about a hundred MB.
constexpr qint64 largestEngineBytes = 256 * 1024 * 1024;

// The file is mapped and searched as raw bytes, never run. One that is too large, or cannot be
// opened or mapped, counts as showing no sign.
EngineSign signOfFile(const QString& path)
{
    QFile file(path);
    if (file.size() > largestEngineBytes || !file.open(QIODevice::ReadOnly))
        return EngineSign::None;
    const uchar* data = file.map(0, file.size());
    if (!data)
        return EngineSign::None;
    const std::string_view content(reinterpret_cast<const char*>(data), static_cast<std::size_t>(file.size()));
    const auto holds = [&content](std::string_view word) { return content.find(word) != std::string_view::npos; };
    // Every UCI engine names itself by "id name", even one whose "uciok" is
    // not kept whole in its file.
    const bool isUci = holds("uciok");
    const bool isXboard = holds("protover");
    // "id name" alone is not enough to make a candidate; it only widens an xboard sign. A file
    // with "protover" and "id name" but no "uciok" gives Both, one with "id name" only gives None.
    if (!isUci && !isXboard)
        return EngineSign::None;
    if (isXboard && (isUci || holds("id name")))
        return EngineSign::Both;
    return isXboard ? EngineSign::Xboard : EngineSign::Uci;
}

}

QStringList EngineDetector::usualFolders()
{
    QStringList folders{QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")};
    folders += qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return folders;
}

// Adds to passedOver without resetting it, as sift() does, so the caller sets the starting value.
QStringList EngineDetector::findCandidates(const QStringList& folders, int& passedOver,
                                           const std::atomic<bool>* pCancelled, EngineSignCache* pCache)
{
    QStringList programs;
    for (const EngineCandidate& candidate : sift(folders, passedOver, pCancelled, pCache))
        programs.append(candidate.program);
    return programs;
}

QList<EngineCandidate> EngineDetector::sift(const QStringList& folders, int& passedOver,
                                            const std::atomic<bool>* pCancelled, EngineSignCache* pCache)
{
    QList<EngineCandidate> candidates;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QFileInfoList files =
            QDir(folder).entryInfoList(QDir::Files | QDir::Executable | QDir::Readable, QDir::Name);
        for (const QFileInfo& file : files) {
            // Cancelling is noticed between two files, so a read already begun is completed first.
            // The candidates found so far are dropped.
            if (pCancelled && pCancelled->load())
                return {};
            // The same program by a link or in two folders is tried once, by its first path.
            const QString real = file.canonicalFilePath();
            // Programs without a sign are remembered in seen too, so that each is counted once in
            // passedOver.
            if (real.isEmpty() || seen.contains(real))
                continue;
            seen.insert(real);
            const std::optional<EngineSign> known = pCache ? pCache->find(file) : std::nullopt;
            const EngineSign sign = known ? *known : signOfFile(real);
            // A verdict that came from the cache is inserted again, because save() writes only
            // what was inserted during this sifting.
            if (pCache)
                pCache->insert(file, sign);
            if (sign != EngineSign::None)
                candidates.append({file.absoluteFilePath(), sign, known.has_value()});
            else
                ++passedOver;
        }
    }
    return candidates;
}

EngineDetector::EngineDetector(QStringList folders, QObject* pParent)
    : QObject(pParent), m_folders(std::move(folders)), m_isCancelled(std::make_shared<std::atomic<bool>>(false))
{
    for (int i = 0; i < parallelProbes; ++i) {
        m_probes.push_back(std::make_unique<QtEngineProbe>());
        QtEngineProbe* probe = m_probes.back().get();
        // The index i ties each probe to its slot in m_probing, which tells decided() whose answer
        // this is. The options are read here, before decided() can start the probe on another
        // program.
        connect(probe, &QtEngineProbe::accepted, this,
                [this, i, probe](const QString& program, const QString& name, const QString& protocol) {
                    decided(i, {DetectedEngine{name, protocol, program, probe->options()}, std::nullopt});
                });
        connect(probe, &QtEngineProbe::refused, this, [this, i](const QString& program, const QString& reason) {
            decided(i, {std::nullopt, EngineRefusal{program, reason}});
        });
    }
    // -1 marks a probe that has no candidate.
    m_probing.assign(parallelProbes, -1);
}

EngineDetector::~EngineDetector()
{
    // The worker uses no member of the detector, only copies and shared storage. It is still
    // waited for, so that no sifting outlives the detector.
    if (m_sifting) {
        m_isCancelled->store(true);
        m_sifting->wait();
    }
}

void EngineDetector::setSignCache(const QString& path)
{
    m_signCachePath = path;
}

void EngineDetector::setKnownEngines(const QList<DetectedEngine>& engines)
{
    m_known = engines;
}

void EngineDetector::setTimeout(int milliseconds)
{
    for (const std::unique_ptr<QtEngineProbe>& probe : m_probes)
        probe->setTimeout(milliseconds);
}

void EngineDetector::start()
{
    if (m_isRunning)
        return;
    m_isRunning = true;
    m_report = DetectionReport();
    auto sifted = std::make_shared<QList<EngineCandidate>>();
    auto passedOver = std::make_shared<int>(0);
    const QStringList folders = m_folders;
    const std::shared_ptr<std::atomic<bool>> isCancelled = m_isCancelled;
    m_sifting = QThread::create([folders, sifted, passedOver, isCancelled, cachePath = m_signCachePath] {
        EngineSignCache cache(cachePath);
        *sifted = sift(folders, *passedOver, isCancelled.get(), &cache);
        // A sifting cut short has seen only some of the programs; saving it would throw away the
        // verdicts on the others.
        if (!isCancelled->load())
            cache.save();
    });
    // With this as the context object the slot runs in the detector's thread, so the report and
    // the candidates are not touched by the worker. finished is emitted just before the thread
    // ends, hence the wait() before the object is given up.
    connect(m_sifting, &QThread::finished, this, [this, sifted, passedOver] {
        m_sifting->wait();
        m_sifting->deleteLater();
        m_sifting = nullptr;
        m_report.passedOver = *passedOver;
        probeCandidates(*sifted);
    });
    m_sifting->start();
}

void EngineDetector::probeCandidates(const QList<EngineCandidate>& candidates)
{
    m_candidates = candidates;
    m_verdicts.assign(static_cast<std::size_t>(candidates.size()), std::nullopt);
    m_nextCandidate = 0;
    m_undecided = static_cast<int>(candidates.size());
    for (int i = 0; i < candidates.size(); ++i) {
        // Both conditions are needed to skip a run: the cache vouches for the file, and an engine
        // known from before has the same path. An unchanged file without a known engine is probed
        // again.
        if (!candidates[i].isUnchanged)
            continue;
        for (const DetectedEngine& engine : std::as_const(m_known)) {
            if (engine.program == candidates[i].program) {
                m_verdicts[static_cast<std::size_t>(i)] = Verdict{engine, std::nullopt};
                --m_undecided;
                break;
            }
        }
    }
    // Covers an empty list as well as one settled from known engines. No probe would start then,
    // so no answer would come to call finish().
    if (m_undecided == 0) {
        finish();
        return;
    }
    for (int probe = 0; probe < parallelProbes; ++probe)
        probeNext(probe);
}

void EngineDetector::probeNext(int probe)
{
    while (m_nextCandidate < m_candidates.size() && m_verdicts[static_cast<std::size_t>(m_nextCandidate)])
        ++m_nextCandidate;
    if (m_nextCandidate >= m_candidates.size()) {
        m_probing[static_cast<std::size_t>(probe)] = -1;
        return;
    }
    const EngineCandidate& candidate = m_candidates[m_nextCandidate];
    // The index is noted before check() is called, since decided() needs it to file the answer.
    // With three candidates the probes start on 0 and 1, and whichever answers first takes 2.
    m_probing[static_cast<std::size_t>(probe)] = m_nextCandidate++;
    // Only a pure xboard sign passes true; a candidate showing both signs is treated like a UCI
    // one.
    m_probes[static_cast<std::size_t>(probe)]->check(candidate.program, candidate.sign == EngineSign::Xboard);
}

void EngineDetector::decided(int probe, const Verdict& verdict)
{
    const int candidate = m_probing[static_cast<std::size_t>(probe)];
    if (candidate < 0)
        return;
    m_verdicts[static_cast<std::size_t>(candidate)] = verdict;
    --m_undecided;
    probeNext(probe);
    // A probe that finds nothing more to try does not end the detection: the other may still be
    // busy, and its candidate keeps m_undecided above 0.
    if (m_undecided == 0)
        finish();
}

void EngineDetector::finish()
{
    for (const std::optional<Verdict>& verdict : m_verdicts) {
        // Each verdict can be dereferenced, because m_undecided reaches 0 only when all of them
        // are filled.
        if (verdict->found)
            m_report.found.append(*verdict->found);
        if (verdict->refused)
            m_report.refused.append(*verdict->refused);
    }
    // Cleared before the signal, so that a slot connected to finished() can call start() again.
    m_isRunning = false;
    emit finished();
}

/*
 * Finds chess engines in a set of folders in two stages. A worker thread first sifts the
 * executables, keeping those whose bytes contain a word of an engine protocol. Back in the
 * detector's own thread, the probe then tries the candidates one after another, and its accepted
 * or refused signal both records the answer and starts the next. The finished signal comes once
 * the candidates run out, and the report is complete from then on.
 */
#include "EngineDetector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <string_view>

namespace {

// Engines with their networks built in reach about a hundred MB.
constexpr qint64 largestEngineBytes = 256 * 1024 * 1024;

// "uciok" is what a UCI engine must answer, "protover" a command an xboard engine is sent, so
// either is likely to stand in the program as plain text. The search goes by the file's length and
// so runs past zero bytes. A file that is too large, cannot be opened or cannot be mapped, as an
// empty one cannot, counts as having no sign.
bool showsEngineSign(const QString& path)
{
    QFile file(path);
    if (file.size() > largestEngineBytes || !file.open(QIODevice::ReadOnly))
        return false;
    const uchar* data = file.map(0, file.size());
    if (!data)
        return false;
    const std::string_view content(reinterpret_cast<const char*>(data), static_cast<std::size_t>(file.size()));
    return content.find("uciok") != std::string_view::npos || content.find("protover") != std::string_view::npos;
}

}

QStringList EngineDetector::usualFolders()
{
    QStringList folders{QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")};
    folders += qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return folders;
}

// passedOver is added to, not reset, so the caller starts it at zero. A cancelled search returns
// an empty list, not a partial one.
QStringList EngineDetector::findCandidates(const QStringList& folders, int& passedOver,
                                           const std::atomic<bool>* pCancelled, EngineSignCache* pCache)
{
    QStringList candidates;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QFileInfoList files =
            QDir(folder).entryInfoList(QDir::Files | QDir::Executable | QDir::Readable, QDir::Name);
        for (const QFileInfo& file : files) {
            if (pCancelled && pCancelled->load())
                return {};
            // The same program by a link or in two folders is tried once, by its first path.
            const QString real = file.canonicalFilePath();
            if (real.isEmpty() || seen.contains(real))
                continue;
            seen.insert(real);
            // An answer from the cache saves reading the whole file again.
            const std::optional<bool> known = pCache ? pCache->find(file) : std::nullopt;
            const bool hasSign = known ? *known : showsEngineSign(real);
            if (pCache)
                pCache->insert(file, hasSign);
            // The path as found is kept rather than the resolved one, so the engine is started
            // under the name in the folder.
            if (hasSign)
                candidates.append(file.absoluteFilePath());
            else
                ++passedOver;
        }
    }
    return candidates;
}

EngineDetector::EngineDetector(QStringList folders, QObject* pParent)
    : QObject(pParent), m_folders(std::move(folders)), m_isCancelled(std::make_shared<std::atomic<bool>>(false))
{
    connect(&m_probe, &QtEngineProbe::accepted, this, &EngineDetector::found);
    connect(&m_probe, &QtEngineProbe::refused, this, &EngineDetector::refused);
}

// The thread is waited for, so none is left running when the detector goes. The flag makes it stop
// at the next file instead of sifting to the end.
EngineDetector::~EngineDetector()
{
    if (m_sifting) {
        m_isCancelled->store(true);
        m_sifting->wait();
    }
}

void EngineDetector::setSignCache(const QString& path)
{
    m_signCachePath = path;
}

void EngineDetector::setTimeout(int milliseconds)
{
    m_probe.setTimeout(milliseconds);
}

// A call during a run is ignored. The worker captures copies and shared pointers, not the detector
// itself. Its results are read after it has ended, so they need no lock.
void EngineDetector::start()
{
    if (m_isRunning)
        return;
    m_isRunning = true;
    m_report = DetectionReport();
    auto sifted = std::make_shared<QStringList>();
    auto passedOver = std::make_shared<int>(0);
    const QStringList folders = m_folders;
    const std::shared_ptr<std::atomic<bool>> isCancelled = m_isCancelled;
    m_sifting = QThread::create([folders, sifted, passedOver, isCancelled, cachePath = m_signCachePath] {
        EngineSignCache cache(cachePath);
        *sifted = findCandidates(folders, *passedOver, isCancelled.get(), &cache);
        // After a cancelled search the cache file is left as it was.
        if (!isCancelled->load())
            cache.save();
    });
    connect(m_sifting, &QThread::finished, this, [this, sifted, passedOver] {
        // The finished signal is sent shortly before the thread has really ended; waiting here
        // makes deleting it sound.
        m_sifting->wait();
        m_sifting->deleteLater();
        m_sifting = nullptr;
        m_candidates = *sifted;
        m_report.passedOver = *passedOver;
        probeNext();
    });
    m_sifting->start();
}

// The running flag is cleared before the signal, so a receiver may call start() again at once.
void EngineDetector::probeNext()
{
    if (m_candidates.isEmpty()) {
        m_isRunning = false;
        emit finished();
        return;
    }
    m_probe.check(m_candidates.takeFirst());
}

// The options are read before probeNext() hands the probe its next program.
void EngineDetector::found(const QString& program, const QString& name, const QString& protocol)
{
    m_report.found.append({name, protocol, program, m_probe.options()});
    probeNext();
}

void EngineDetector::refused(const QString& program, const QString& reason)
{
    m_report.refused.append({program, reason});
    probeNext();
}

/*
 * Runs PgnReader::readFile on a worker thread while an event loop keeps the calling thread
 * drawing. The first wait ends when the thread finishes or the moment is over; after that a
 * progress dialog takes over until the thread is done. Two atomics link the sides: the worker
 * publishes the bytes read, and Cancel raises a flag that the worker's callback returns.
 */
#include "PgnFileIndexer.h"

#include "Game/PgnReader.h"
#include "GameFileType.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace
{
// Shorter readings show nothing: a dialog that flashes is worse than a wait.
constexpr int momentMilliseconds = 500;
constexpr int progressSteps = 1000;
constexpr int progressTickMilliseconds = 100;
}

bool PgnFileIndexer::index(PgnReader& reader, const QString& path, QWidget* pParent, QString& error)
{
    const std::string fileName = GameFiles::toFileName(path);
    const qint64 size = QFileInfo(path).size();
    std::atomic<bool> isCancelled{false};
    std::atomic<std::uint64_t> bytesRead{0};
    // isRead and reason need no atomics, because they are read only after wait() below.
    bool isRead = false;
    std::string reason;
    // Waited for below before anything it uses goes.
    const std::unique_ptr<QThread> reading(QThread::create([&] {
        isRead = reader.readFile(fileName, reason, [&isCancelled, &bytesRead](std::uint64_t read) {
            bytesRead = read;
            return !isCancelled;
        });
    }));
    QEventLoop loop;
    QObject::connect(reading.get(), &QThread::finished, &loop, &QEventLoop::quit);
    reading->start();
    // The window draws itself meanwhile; what the person does waits for the
    // progress bar, which keeps it from the window.
    QTimer::singleShot(momentMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!reading->isFinished()) {
        QProgressDialog progress(tr("Reading %1…").arg(QFileInfo(path).fileName()), tr("Cancel"), 0, progressSteps,
                                 pParent);
        progress.setObjectName(QStringLiteral("PgnFileProgress"));
        progress.setWindowTitle(tr("Load game"));
        progress.setWindowModality(Qt::WindowModal);
        // Reaching the last step must not close or reset the dialog while the thread is still
        // finishing.
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        progress.setMinimumDuration(0);
        QObject::connect(&progress, &QProgressDialog::canceled, [&isCancelled] { isCancelled = true; });
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, &progress, [&progress, &bytesRead, size] {
            // Scaled to a thousand steps so that large files fit an int: 3 MB of 12 MB gives 250.
            // An empty file would divide by zero.
            if (size > 0)
                progress.setValue(static_cast<int>(static_cast<double>(bytesRead) / size * progressSteps));
        });
        ticks.start(progressTickMilliseconds);
        progress.show();
        if (!reading->isFinished())
            loop.exec();
    }
    // The worker uses locals of this function by reference, so it must have ended before they are
    // read or destroyed.
    reading->wait();
    if (isRead)
        return true;
    error = QString::fromStdString(reason);
    return false;
}

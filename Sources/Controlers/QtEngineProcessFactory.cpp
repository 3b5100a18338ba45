/*
 * Runs an engine program as a QProcess and hands it out as a device. open() ties the process's
 * signals to the factory's and starts it without waiting. retire() cuts those ties, closes the
 * pipes and leaves the process to delete itself once it ends, by a kill after quitMilliseconds if
 * need be. Ownership goes from open() to the caller, and from retire() to the application object.
 */
#include "QtEngineProcessFactory.h"

#include "Controlers/QtEngineLog.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <cassert>
#include <utility>

QtEngineProcessFactory::QtEngineProcessFactory(QString program, QStringList arguments, QString engineName,
                                               ErrorOutput errorOutput)
    : m_program(std::move(program)), m_arguments(std::move(arguments)), m_engineName(std::move(engineName)),
      m_errorOutput(errorOutput)
{
    qRegisterMetaType<QProcess::ProcessError>("ProcessError");
}

std::unique_ptr<QIODevice> QtEngineProcessFactory::open()
{
    auto process = std::make_unique<QProcess>();
    QProcess* pProcess = process.get();
    // Connected before start(), which may report a failure before it returns.
    connect(pProcess, &QProcess::errorOccurred, this, [this, pProcess](QProcess::ProcessError error) {
        qCDebug(engineLog) << "Error occurred:" << static_cast<int>(error) << pProcess->errorString();
        // A crash is told by finished(), with the exit status.
        if (error == QProcess::FailedToStart)
            emit notStarted(
                tr("%1 could not be started from %2: %3").arg(m_engineName, m_program, pProcess->errorString()),
                pProcess->errorString());
    });
    // QProcess does not emit this after a failed start, so ended() never follows notStarted() for
    // one process.
    connect(pProcess, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        // On a crash the code is the signal's number.
        const char* const how = status == QProcess::CrashExit ? "signal" : "exit code";
        if (m_isTried)
            qCDebug(engineLog).noquote() << m_program << "ended by itself:" << how << exitCode;
        else
            qCWarning(engineLog).noquote() << m_program << "ended by itself:" << how << exitCode;
        if (status == QProcess::CrashExit)
            emit ended(tr("%1 has stopped: it crashed.").arg(m_engineName));
        else
            emit ended(tr("%1 has stopped (exit code %2).").arg(m_engineName).arg(exitCode));
    });
    // Merged, error output arrives among the engine's own lines; otherwise it is discarded instead
    // of piling up unread.
    if (m_errorOutput == ErrorOutput::Read)
        process->setProcessChannelMode(QProcess::MergedChannels);
    else
        process->setStandardErrorFile(QProcess::nullDevice());
    if (m_isTried) {
        // Begins with the system's environment because setProcessEnvironment() replaces the whole
        // of it; only the display variables are taken out.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
            environment.remove(QString::fromLatin1(name));
        process->setProcessEnvironment(environment);
    }
    process->start(m_program, m_arguments, QIODevice::ReadWrite);
    return process;
}

void QtEngineProcessFactory::retire(std::unique_ptr<QIODevice> pDevice)
{
    auto* pProcess = qobject_cast<QProcess*>(pDevice.release());
    assert(pProcess);
    disconnect(pProcess, nullptr, this, nullptr);
    // An ended process emits no further finished(), so it is deleted here. deleteLater() is needed
    // because this call may come from inside the process's own signal, by way of ended().
    if (pProcess->state() == QProcess::NotRunning) {
        pProcess->deleteLater();
        return;
    }
    // Left unread, whatever it still writes would pile up in the process object.
    pProcess->closeReadChannel(QProcess::StandardOutput);
    // Closes only once pending data is written, so "quit" still reaches the engine before the end
    // of its input.
    pProcess->closeWriteChannel();
    // The application's until it ends, so that the end of the program ends it at the latest.
    pProcess->setParent(QCoreApplication::instance());
    connect(pProcess, &QProcess::finished, pProcess, &QObject::deleteLater);
    // A process still starting when retired may fail to start, and then finished() never comes to
    // delete it.
    connect(pProcess, &QProcess::errorOccurred, pProcess, [pProcess](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            pProcess->deleteLater();
    });
    // With the process as context, the timer dies with it and cannot touch a deleted object.
    QTimer::singleShot(quitMilliseconds, pProcess, &QProcess::kill);
}

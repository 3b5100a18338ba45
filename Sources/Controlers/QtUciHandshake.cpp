#include "QtUciHandshake.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// As long as a retired engine has to end after "quit".
const int quitMilliseconds = 1000;

}

QtUciHandshake::QtUciHandshake(QObject* pParent) : QObject(pParent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(defaultTimeoutMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        refuse(tr("%1 did not answer \"uci\" with \"uciok\" within %2 s: it is no UCI engine.")
                   .arg(m_program)
                   .arg(m_timer.interval() / 1000.0));
    });
}

QtUciHandshake::~QtUciHandshake()
{
    retire();
}

void QtUciHandshake::setTimeout(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

void QtUciHandshake::check(const QString& program)
{
    retire();
    m_program = program;
    m_name.clear();
    m_answerBytes = 0;
    m_process = new QProcess(this);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &QtUciHandshake::readAnswer);
    connect(m_process, &QProcess::finished, this, &QtUciHandshake::processEnded);
    connect(m_process, &QProcess::errorOccurred, this, &QtUciHandshake::processFailed);
    // Its standard error would only get in the way of the answer.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->start(program, QStringList(), QIODevice::ReadWrite);
    // A program that cannot be started may be refused at once, within start().
    if (!m_process)
        return;
    // Waits in the process until the program has started.
    m_process->write("uci\n");
    m_timer.start();
}

void QtUciHandshake::readAnswer()
{
    while (m_process && m_process->canReadLine()) {
        const QByteArray line = m_process->readLine(maxAnswerBytes).trimmed();
        m_answerBytes += line.size() + 1;
        if (line.startsWith("id name "))
            m_name = QString::fromUtf8(line.mid(8)).trimmed();
        if (line == "uciok") {
            const QString program = m_program;
            const QString name = m_name.isEmpty() ? QFileInfo(program).fileName() : m_name;
            retire();
            emit accepted(program, name);
            return;
        }
    }
    if (m_process && m_answerBytes + m_process->bytesAvailable() > maxAnswerBytes)
        refuse(tr("%1 wrote more than %2 KB without \"uciok\": it is no UCI engine.")
                   .arg(m_program)
                   .arg(maxAnswerBytes / 1024));
}

void QtUciHandshake::processEnded()
{
    // A last "uciok" may come with the end.
    readAnswer();
    if (m_process)
        refuse(tr("%1 ended without answering \"uci\" with \"uciok\": it is no UCI engine.").arg(m_program));
}

void QtUciHandshake::processFailed(QProcess::ProcessError error)
{
    // A crash is told by finished().
    if (error == QProcess::FailedToStart)
        refuse(tr("%1 cannot be started: %2").arg(m_program, m_process->errorString()));
}

void QtUciHandshake::refuse(const QString& reason)
{
    const QString program = m_program;
    retire();
    emit refused(program, reason);
}

void QtUciHandshake::retire()
{
    m_timer.stop();
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    disconnect(process, nullptr, this, nullptr);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    process->write("quit\n");
    process->closeWriteChannel();
    process->closeReadChannel(QProcess::StandardOutput);
    // The application's until it ends, so that the end of the program ends it at the latest.
    process->setParent(QCoreApplication::instance());
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QTimer::singleShot(quitMilliseconds, process, &QProcess::kill);
}

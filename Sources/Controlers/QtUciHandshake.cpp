/*
 * Starts a program, sends it "uci" and settles on one verdict for it. check() sets up a fresh
 * connection and the timer; from there hear() accepts on "uciok", while the timer, a connection
 * failure or too much output leads to refuse(). Whichever comes first calls retire() before it
 * emits, so the connection is already given up by the time a slot runs.
 */
#include "QtUciHandshake.h"

#include "Controlers/QtEngineProcessFactory.h"

#include <QFileInfo>

#include <memory>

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
    // On a running check Qt restarts the timer with the new interval, counted from this call.
    m_timer.setInterval(milliseconds);
}

void QtUciHandshake::check(const QString& program, const QStringList& arguments)
{
    retire();
    m_program = program;
    m_name.clear();
    m_optionLines.clear();
    m_answerBytes = 0;
    // Its standard error would only get in the way of the answer.
    auto factory = std::make_unique<QtEngineProcessFactory>(program, arguments, program,
                                                            QtEngineProcessFactory::ErrorOutput::Dropped);
    factory->setTried();
    m_connection = new QtEngineConnection(std::move(factory), program, this);
    connect(m_connection, &QtEngineConnection::lineRead, this, &QtUciHandshake::hear);
    connect(m_connection, &QtEngineConnection::failed, this, &QtUciHandshake::engineFailed);
    m_connection->open();
    m_connection->send({"uci"});
    m_timer.start();
}

void QtUciHandshake::hear(const QByteArray& text)
{
    const QByteArray line = text.trimmed();
    // The added 1 makes empty lines count too, so a program that writes nothing but line ends
    // still reaches the limit.
    m_answerBytes += text.size() + 1;
    // The prefix is 8 characters long: "id name Foo 2" leaves "Foo 2".
    if (line.startsWith("id name "))
        m_name = QString::fromUtf8(line.mid(8)).trimmed();
    if (line.startsWith("option name "))
        m_optionLines.append(QString::fromUtf8(line));
    if (line == "uciok") {
        // Copied first, since a slot may call check() again and overwrite m_program while the
        // signal is still being delivered.
        const QString program = m_program;
        const QString name = m_name.isEmpty() ? QFileInfo(program).fileName() : m_name;
        retire();
        emit accepted(program, name);
        return;
    }
    // Tested after "uciok", so an answer whose last line crosses the 65536 bytes is still
    // accepted.
    if (m_answerBytes > maxAnswerBytes)
        refuse(tr("%1 wrote more than %2 KB without \"uciok\": it is no UCI engine.")
                   .arg(m_program)
                   .arg(maxAnswerBytes / 1024));
}

void QtUciHandshake::engineFailed(const QtEngineConnection::Failure& failure)
{
    using Kind = QtEngineConnection::Failure::Kind;
    switch (failure.kind) {
    case Kind::NotStarted:
        refuse(tr("%1 cannot be started: %2").arg(m_program, failure.error));
        return;
    case Kind::Ended:
        refuse(tr("%1 ended without answering \"uci\" with \"uciok\": it is no UCI engine.").arg(m_program));
        return;
    case Kind::LineTooLong:
        refuse(tr("%1 wrote a line longer than %2 bytes without \"uciok\": it is no UCI engine.")
                   .arg(m_program)
                   .arg(QtEngineConnection::maxLineBytes));
        return;
    }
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
    if (!m_connection)
        return;
    m_connection->retire();
    m_connection->deleteLater();
    m_connection = nullptr;
}

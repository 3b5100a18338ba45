/*
 * Finds out whether a program speaks the xboard protocol and plays chess. check() sends "xboard"
 * and "protover 2"; hear() feeds each line to m_features and confirms the features it returns,
 * until they are done and accept() decides. The timer can also lead to accept() when features came
 * without a "done", otherwise to refuse(), as do a failed connection and too much output. retire()
 * runs before either signal, so a slot may start the next check.
 */
#include "QtXboardHandshake.h"

#include "Controlers/QtEngineProcessFactory.h"

#include <QFileInfo>

#include <memory>
#include <string>

QtXboardHandshake::QtXboardHandshake(QObject* pParent) : QObject(pParent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QtXboardHandshake::timedOut);
}

QtXboardHandshake::~QtXboardHandshake()
{
    retire();
}

void QtXboardHandshake::setTimeout(int milliseconds)
{
    // Kept for the next start of the timer; a period already running is not changed.
    m_timeout = milliseconds;
}

void QtXboardHandshake::check(const QString& program)
{
    retire();
    m_program = program;
    m_features = XboardFeatures();
    m_answerBytes = 0;
    auto factory = std::make_unique<QtEngineProcessFactory>(program, QStringList(), program,
                                                            QtEngineProcessFactory::ErrorOutput::Dropped);
    factory->setTried();
    m_connection = new QtEngineConnection(std::move(factory), program, this);
    connect(m_connection, &QtEngineConnection::lineRead, this, &QtXboardHandshake::hear);
    connect(m_connection, &QtEngineConnection::failed, this, &QtXboardHandshake::engineFailed);
    m_connection->open();
    m_connection->send({"xboard", "protover 2"});
    m_timer.start(m_timeout);
}

QStringList QtXboardHandshake::optionFeatures() const
{
    QStringList features;
    for (const std::string& option : m_features.options())
        features.append(QString::fromStdString(option));
    return features;
}

void QtXboardHandshake::hear(const QByteArray& text)
{
    m_answerBytes += text.size() + 1;
    // Remembered from before the line is read, so that the longer period starts when the request
    // first appears and a repeated "done=0" does not push the deadline further.
    const bool askedForTime = m_features.asksForTime();
    QByteArrayList answers;
    for (const std::string& name : m_features.readLine(text.trimmed().toStdString()))
        answers.append("accepted " + QByteArray::fromStdString(name));
    // Has to precede accept(), which retires the connection and leaves m_connection null.
    if (!answers.isEmpty())
        m_connection->send(answers);
    if (m_features.isDone()) {
        accept();
        return;
    }
    if (m_features.asksForTime() && !askedForTime)
        m_timer.start(m_timeout * doneZeroFactor);
    if (m_answerBytes > maxAnswerBytes)
        refuse(tr("%1 wrote more than %2 KB without \"done=1\": it is no xboard engine.")
                   .arg(m_program)
                   .arg(maxAnswerBytes / 1024));
}

void QtXboardHandshake::timedOut()
{
    // Features without "done" are an engine that forgot it; "done=0" with no
    // "done=1" in all that time is one that hangs.
    if (m_features.hasAny() && !m_features.asksForTime()) {
        accept();
        return;
    }
    // Starting the timer with a period also sets its interval, so the message names the longer
    // period when "done=0" extended it.
    refuse(tr("%1 did not answer \"protover 2\" with its features within %2 s: it is no xboard engine.")
               .arg(m_program)
               .arg(m_timer.interval() / 1000.0));
}

void QtXboardHandshake::engineFailed(const QtEngineConnection::Failure& failure)
{
    using Kind = QtEngineConnection::Failure::Kind;
    switch (failure.kind) {
    case Kind::NotStarted:
        refuse(tr("%1 cannot be started: %2").arg(m_program, failure.error));
        return;
    case Kind::Ended:
        refuse(tr("%1 ended without answering \"protover 2\": it is no xboard engine.").arg(m_program));
        return;
    case Kind::LineTooLong:
        refuse(tr("%1 wrote a line longer than %2 bytes: it is no xboard engine.")
                   .arg(m_program)
                   .arg(QtEngineConnection::maxLineBytes));
        return;
    }
}

void QtXboardHandshake::accept()
{
    // A program with complete features is still refused here if chess is not among its games.
    if (!m_features.playsChess()) {
        refuse(tr("%1 plays only %2, not chess.")
                   .arg(m_program, QString::fromStdString(m_features.value("variants").value_or(std::string()))));
        return;
    }
    const QString program = m_program;
    const std::optional<std::string> given = m_features.name();
    const QString name = given ? QString::fromStdString(*given).trimmed() : QFileInfo(program).fileName();
    retire();
    // The file's name stands in both when no name was given and when the given one is only blanks.
    emit accepted(program, name.isEmpty() ? QFileInfo(program).fileName() : name);
}

void QtXboardHandshake::refuse(const QString& reason)
{
    const QString program = m_program;
    retire();
    emit refused(program, reason);
}

void QtXboardHandshake::retire()
{
    m_timer.stop();
    if (!m_connection)
        return;
    m_connection->retire();
    // This can be reached from a signal of this very connection, so deleting it on the spot would
    // destroy an object whose code is still running.
    m_connection->deleteLater();
    m_connection = nullptr;
}

#pragma once

#include "QtEngineDeviceFactory.h"

#include <QString>
#include <QStringList>

// An engine (our bridge in its place) as a child process.
class QtEngineProcessFactory : public QtEngineDeviceFactory
{
    Q_OBJECT

public:
    // How long a retired engine has to end after "quit" before it is killed.
    static constexpr int quitMilliseconds = 1000;

    // Whether the engine's standard error is read with its output.
    enum class ErrorOutput { Read, Dropped };

    // engineName: the engine's, in what the person is told.
    QtEngineProcessFactory(QString program, QStringList arguments, QString engineName = QStringLiteral("GNU Chess"),
                           ErrorOutput errorOutput = ErrorOutput::Read);

    // A program tried as an engine may be something else, a chess board
    // with a window of its own among them: started without the desktop's
    // display, it cannot open one; that it ends is no news.
    void setTried() { m_isTried = true; }

    std::unique_ptr<QIODevice> open() override;
    void retire(std::unique_ptr<QIODevice> pDevice) override;

private:
    QString m_program;
    QStringList m_arguments;
    QString m_engineName;
    ErrorOutput m_errorOutput;
    bool m_isTried = false;
};

// sixtyfour-annotate [--engine PATH] [--time MS] FILE: analyses every game of
// a PGN file with a UCI engine (Stockfish by default) for MS milliseconds a
// position and writes the games to standard output annotated as the
// window's Save writes an analysed game: $6, $2 and $4 on inaccuracies,
// mistakes and blunders, each score as {[%eval 0.35]}, the better move as a
// variation. Progress, each game's summary and errors go to standard error.
// The exit status is 1 when a game was left out or the engine failed, 2 on
// a usage error.

#include "Controlers/QtEngineProcessFactory.h"
#include "Controlers/QtGameAnalyser.h"
#include "GameAnnotator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <iostream>

namespace
{
QString defaultEngine()
{
    QString engine = QStandardPaths::findExecutable(QStringLiteral("stockfish"));
    if (engine.isEmpty())
        engine = QStandardPaths::findExecutable(QStringLiteral("stockfish"), {QStringLiteral("/usr/games")});
    return engine;
}

int usage(const QString& problem)
{
    std::cerr << "sixtyfour-annotate: " << problem.toStdString() << "\n"
              << "usage: sixtyfour-annotate [--engine PATH] [--time MS] FILE" << std::endl;
    return 2;
}
}

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption engineOption(QStringLiteral("engine"), QStringLiteral("The UCI engine."),
                                          QStringLiteral("PATH"));
    const QCommandLineOption timeOption({QStringLiteral("time"), QStringLiteral("move-time")},
                                        QStringLiteral("Milliseconds for each position."), QStringLiteral("MS"),
                                        QString::number(QtGameAnalyser::defaultMilliseconds));
    parser.addOptions({engineOption, timeOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The PGN file."));
    if (!parser.parse(application.arguments()))
        return usage(parser.errorText());
    if (parser.positionalArguments().size() != 1)
        return usage(QStringLiteral("one PGN file is needed"));
    bool isNumber = false;
    const int milliseconds = parser.value(timeOption).toInt(&isNumber);
    if (!isNumber || milliseconds < 1)
        return usage(QStringLiteral("the time is a number of milliseconds"));
    const QString engine = parser.isSet(engineOption) ? parser.value(engineOption) : defaultEngine();
    if (engine.isEmpty()) {
        std::cerr << "sixtyfour-annotate: no stockfish found: name a UCI engine with --engine PATH" << std::endl;
        return 1;
    }

    PgnReader reader;
    std::string error;
    if (!reader.readFile(parser.positionalArguments().front().toStdString(), error)) {
        std::cerr << "sixtyfour-annotate: " << error << std::endl;
        return 1;
    }
    GameAnnotator annotator(reader, engine, milliseconds, std::cout, std::cerr);
    QObject::connect(&annotator, &GameAnnotator::finished, &application, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    QTimer::singleShot(0, &annotator, &GameAnnotator::start);
    const int status = application.exec();
    // The engine sent away is given the time to quit that it has in the window.
    for (QProcess* engineProcess : application.findChildren<QProcess*>())
        if (!engineProcess->waitForFinished(QtEngineProcessFactory::quitMilliseconds)) {
            engineProcess->kill();
            engineProcess->waitForFinished(QtEngineProcessFactory::quitMilliseconds);
        }
    return status;
}

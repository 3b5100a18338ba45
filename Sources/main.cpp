#include "UI/ClosedOutput.h"
#include "UI/EngineCatalog.h"
#include "UI/EngineDetector.h"
#include "UI/GameWidget.h"
#include "UI/Translation.h"
#include "WorkingFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

#include <cstring>

namespace {

// "sixtyfour --list-engines": what detection finds, one engine a line, with
// no window, so that it also runs without a display; what it refused goes
// to standard error.
int listEngines(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sixtyfour"));
    EngineDetector detector;
    detector.setSignCache(EngineSignCache::defaultPath());
    detector.setKnownEngines(EngineCatalog::getDetected());
    QObject::connect(&detector, &EngineDetector::finished, &application, [&detector] {
        EngineCatalog::setDetected(detector.report().found);
        QTextStream out(stdout);
        for (const DetectedEngine& engine : detector.report().found)
            out << engine.name << '\t' << engine.protocol << '\t' << engine.program << '\n';
        QTextStream errors(stderr);
        for (const EngineRefusal& refusal : detector.report().refused)
            errors << "refused: " << refusal.reason << '\n';
        QCoreApplication::quit();
    });
    detector.start();
    return application.exec();
}

}

int main(int argc, char* argv[])
{
    ignoreClosedOutput();
    if (argc == 2 && std::strcmp(argv[1], "--list-engines") == 0)
        return listEngines(argc, argv);

    QApplication application(argc, argv);
    // Names the data folder (~/.local/share/sixtyfour) and ties the windows
    // to the desktop entry.
    QApplication::setApplicationName(QStringLiteral("sixtyfour"));
    QGuiApplication::setDesktopFileName(QStringLiteral("sixtyfour"));
    Translation translation;
    translation.install();

    const WorkingFolder folder(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QString error;
    if (!folder.enter(error))
        qWarning("sixtyfour: %s; saved games and the engine are looked for in %s", qPrintable(error),
                 qPrintable(QDir::currentPath()));

    GameWidget window;
    window.show();
    // Engines installed since the last run are offered from the next game
    // on; the window does not wait for them. Those found before are not
    // run again while their files stay as they were.
    EngineDetector detector;
    detector.setSignCache(EngineSignCache::defaultPath());
    detector.setKnownEngines(EngineCatalog::getDetected());
    QObject::connect(&detector, &EngineDetector::finished, &detector,
                     [&detector] { EngineCatalog::setDetected(detector.report().found); });
    detector.start();
    application.exec();
    return 0;
}

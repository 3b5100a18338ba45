#include "UI/ClosedOutput.h"
#include "UI/GameWidget.h"
#include "WorkingFolder.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    ignoreClosedOutput();
    QApplication application(argc, argv);
    // Names the data folder (~/.local/share/sixtyfour) and ties the windows
    // to the desktop entry.
    QApplication::setApplicationName(QStringLiteral("sixtyfour"));
    QGuiApplication::setDesktopFileName(QStringLiteral("sixtyfour"));

    const WorkingFolder folder(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QString error;
    if (!folder.enter(error))
        qWarning("sixtyfour: %s; saved games and the engine are looked for in %s", qPrintable(error),
                 qPrintable(QDir::currentPath()));

    GameWidget window;
    window.show();
    application.exec();
    return 0;
}

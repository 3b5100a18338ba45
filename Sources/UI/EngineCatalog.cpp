#include "EngineCatalog.h"

#include "Controlers/QtGNUChessControler.h"
#include "GameSettings.h"

#include <QStandardPaths>

namespace {

const char* const addedKey = "engines/added";

}

QStringList EngineChoice::getBridgeArguments() const
{
    QStringList arguments;
    if (!program.isEmpty())
        arguments << QStringLiteral("--engine") << program;
    arguments << QStringLiteral("--level") << QString::number(level);
    return arguments;
}

EngineCatalog::EngineCatalog() : m_stockfishFolders{QStringLiteral("/usr/games")}, m_isOnPath(true)
{
}

EngineCatalog::EngineCatalog(const QStringList& stockfishFolders)
    : m_stockfishFolders(stockfishFolders), m_isOnPath(false)
{
}

QList<EngineChoice> EngineCatalog::getEngines() const
{
    // Every engine plays through the bridge.
    if (!QtGNUChessControler::isEngineAvailable())
        return {};
    QList<EngineChoice> engines{gnuChess()};
    const QString stockfish = findStockfish();
    if (!stockfish.isEmpty())
        engines.append({QStringLiteral("Stockfish"), QStringLiteral("Stockfish"), stockfish});
    engines.append(getAdded());
    return engines;
}

QList<EngineChoice> EngineCatalog::getAdded()
{
    GameSettings settings;
    QList<EngineChoice> engines;
    const int count = settings.beginReadArray(QLatin1String(addedKey));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString name = settings.value(QStringLiteral("name")).toString();
        const QString program = settings.value(QStringLiteral("program")).toString();
        if (!name.isEmpty() && !program.isEmpty())
            engines.append({name, name, program});
    }
    settings.endArray();
    return engines;
}

void EngineCatalog::setAdded(const QList<EngineChoice>& engines)
{
    GameSettings settings;
    settings.remove(QLatin1String(addedKey));
    settings.beginWriteArray(QLatin1String(addedKey), engines.size());
    for (int i = 0; i < engines.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("name"), engines[i].name);
        settings.setValue(QStringLiteral("program"), engines[i].program);
    }
    settings.endArray();
}

EngineChoice EngineCatalog::gnuChess()
{
    return {QStringLiteral("GNUChess"), QStringLiteral("GNU Chess"), QString()};
}

QString EngineCatalog::findStockfish() const
{
    const QString name = QStringLiteral("stockfish");
    const QString onPath = m_isOnPath ? QStandardPaths::findExecutable(name) : QString();
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, m_stockfishFolders) : onPath;
}

/*
 * Builds the list of engines a side can be given, and keeps the added and the detected ones in two
 * arrays of the settings. getEngines() works on a copy of the detected engines: as GNU Chess,
 * Stockfish and the added ones are listed, applyDetection() strikes out the entries that run the
 * same file, and what is left is appended under a free entry name. Programs are compared by
 * canonical path, so a link and its target count as one. The arrays hold no values the person
 * chose for options: EngineSetup turns those into setup lines whenever a list is built.
 */
#include "EngineCatalog.h"

#include "Controlers/QtGNUChessControler.h"
#include "EngineSetup.h"
#include "GameSettings.h"

#include <QFileInfo>

#include <algorithm>
#include <QStandardPaths>

namespace {

const char* const addedKey = "engines/added";
const char* const detectedKey = "engines/detected";

// canonicalFilePath() is empty for a file that does not exist. The path as given is returned then,
// so that two different missing programs do not compare equal as two empty strings.
QString realPath(const QString& program)
{
    const QString real = QFileInfo(program).canonicalFilePath();
    return real.isEmpty() ? program : real;
}

}

// Each flag and its value are separate items, so a path with a space stays one argument. Program
// /usr/games/stockfish, level 3 and thinkingTime 500 give: --engine /usr/games/stockfish --level 3
// --move-time 500.
QStringList EngineChoice::getBridgeArguments() const
{
    QStringList arguments;
    if (!program.isEmpty())
        arguments << QStringLiteral("--engine") << program;
    arguments << QStringLiteral("--level") << QString::number(level);
    if (thinkingTime > 0)
        arguments << QStringLiteral("--move-time") << QString::number(thinkingTime);
    // UCI is left out whether the choice holds it as an empty string or by its name.
    if (!protocol.isEmpty() && protocol != QLatin1String(QtEngineProbe::uci))
        arguments << QStringLiteral("--protocol") << protocol;
    for (const QString& line : setupLines)
        arguments << QStringLiteral("--setup") << line;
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
    QList<DetectedEngine> detected = getDetected();
    // GNU Chess is listed whether or not its program is found here. findGnuChess() serves only to
    // match it with a detected engine, and an empty result leaves the entry as it is.
    QList<EngineChoice> engines{gnuChess()};
    applyDetection(engines.back(), findGnuChess(), detected);
    const QString stockfish = findStockfish();
    if (!stockfish.isEmpty()) {
        engines.append({QStringLiteral("Stockfish"), QStringLiteral("Stockfish"), stockfish});
        applyDetection(engines.back(), stockfish, detected);
    }
    // This must come before the loop over the detected engines: each added one first takes its
    // twin out of that list, which would otherwise be offered a second time.
    for (EngineChoice& added : getAdded()) {
        applyDetection(added, added.program, detected);
        engines.append(added);
    }
    for (const DetectedEngine& engine : detected) {
        // Entries have to differ, while names may repeat. If two engines named Foo are left, the
        // first gets the entry "Foo" and the second "Foo (2)"; both keep the name Foo.
        QString entry = engine.name;
        const auto isTaken = [&entry](const EngineChoice& other) { return other.entry == entry; };
        for (int number = 2; std::any_of(engines.begin(), engines.end(), isTaken); ++number)
            entry = QStringLiteral("%1 (%2)").arg(engine.name, QString::number(number));
        EngineChoice choice{entry, engine.name, engine.program};
        choice.protocol = engine.protocol;
        choice.setupLines = EngineSetup(engine).setupLines();
        engines.append(choice);
    }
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
        // A record without a name or program is skipped, so the result can be shorter than count.
        if (name.isEmpty() || program.isEmpty())
            continue;
        EngineChoice engine{name, name, program};
        engine.protocol = settings.value(QStringLiteral("protocol")).toString();
        engine.options = settings.value(QStringLiteral("options")).toStringList();
        engines.append(engine);
    }
    settings.endArray();
    // Read once the array is closed: the options' values are settings too.
    for (EngineChoice& engine : engines)
        engine.setupLines = EngineSetup(offerOf(engine)).setupLines();
    return engines;
}

void EngineCatalog::setAdded(const QList<EngineChoice>& engines)
{
    GameSettings settings;
    // The old array is removed first. Writing two records over five would otherwise leave the last
    // three in the settings.
    settings.remove(QLatin1String(addedKey));
    settings.beginWriteArray(QLatin1String(addedKey), engines.size());
    for (int i = 0; i < engines.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("name"), engines[i].name);
        settings.setValue(QStringLiteral("program"), engines[i].program);
        settings.setValue(QStringLiteral("protocol"), engines[i].protocol);
        settings.setValue(QStringLiteral("options"), engines[i].options);
    }
    settings.endArray();
}

QList<DetectedEngine> EngineCatalog::getDetected()
{
    GameSettings settings;
    QList<DetectedEngine> engines;
    const int count = settings.beginReadArray(QLatin1String(detectedKey));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        DetectedEngine engine{settings.value(QStringLiteral("name")).toString(),
                              settings.value(QStringLiteral("protocol")).toString(),
                              settings.value(QStringLiteral("program")).toString(),
                              settings.value(QStringLiteral("options")).toStringList()};
        if (!engine.name.isEmpty() && !engine.program.isEmpty())
            engines.append(engine);
    }
    settings.endArray();
    return engines;
}

void EngineCatalog::setDetected(const QList<DetectedEngine>& engines)
{
    GameSettings settings;
    // The new list replaces the former one whole, for the same reason as in setAdded(): no record
    // of a longer list may stay behind.
    settings.remove(QLatin1String(detectedKey));
    settings.beginWriteArray(QLatin1String(detectedKey), engines.size());
    for (int i = 0; i < engines.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("name"), engines[i].name);
        settings.setValue(QStringLiteral("protocol"), engines[i].protocol);
        settings.setValue(QStringLiteral("program"), engines[i].program);
        settings.setValue(QStringLiteral("options"), engines[i].options);
    }
    settings.endArray();
}

EngineChoice EngineCatalog::gnuChess()
{
    return {QStringLiteral("GNUChess"), QStringLiteral("GNU Chess"), QString()};
}

DetectedEngine EngineCatalog::offerOf(const EngineChoice& engine)
{
    // EngineChoice leaves the protocol empty for UCI, but a DetectedEngine names it, so the empty
    // string is spelled out here.
    const QString protocol = engine.protocol.isEmpty() ? QLatin1String(QtEngineProbe::uci) : engine.protocol;
    return {engine.name, protocol, engine.program, engine.options};
}

void EngineCatalog::applyDetection(EngineChoice& engine, const QString& program, QList<DetectedEngine>& detected)
{
    if (program.isEmpty())
        return;
    const QString real = realPath(program);
    const QString protocol = engine.protocol.isEmpty() ? QLatin1String(QtEngineProbe::uci) : engine.protocol;
    // The walk goes on after a match, so that a program detected under two paths leaves no entry
    // behind; the last match then gives the name.
    for (auto it = detected.begin(); it != detected.end();) {
        if (realPath(it->program) == real) {
            engine.name = it->name;
            // Setup lines are worded for one protocol. A program detected as xboard but added as
            // UCI takes the detected name and keeps the lines it had.
            if (it->protocol == protocol)
                engine.setupLines = EngineSetup(*it).setupLines();
            it = detected.erase(it);
        } else {
            ++it;
        }
    }
}

// A program on the PATH wins over one in the folders; the result is empty when neither has it.
QString EngineCatalog::findGnuChess() const
{
    const QString name = QStringLiteral("gnuchess");
    const QString onPath = m_isOnPath ? QStandardPaths::findExecutable(name) : QString();
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, m_stockfishFolders) : onPath;
}

QString EngineCatalog::findStockfish() const
{
    const QString name = QStringLiteral("stockfish");
    const QString onPath = m_isOnPath ? QStandardPaths::findExecutable(name) : QString();
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, m_stockfishFolders) : onPath;
}

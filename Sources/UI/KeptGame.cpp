/*
 * Saves the game in progress as PGN text with extra tags, and builds a session from that file
 * again. keep() adds tags for the players and the clock to a copy of the game and writes it.
 * resume() turns the tags back into a setup, builds a session on it, replays the moves, then sets
 * the clock and drops the extra tags. Writing and reading build their tag names with the same two
 * helpers, so a name changed in one must change in the other.
 */
#include "KeptGame.h"

#include "Game/HistorySaver.h"
#include "GameFileReader.h"
#include "GameFileType.h"
#include "GameSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <chrono>

namespace {

// Every tag of our own begins so; they are dropped when the game is resumed.
const std::string keptTagPrefix = "Sixtyfour";
const char* const sideTagNames[] = {"White", "Black"};
const char* const personKind = "Person";
const char* const engineKind = "Engine";

// Joins the prefix, the side and the subject: side 0 with "Level" gives "SixtyfourWhiteLevel". The
// side must be 0 or 1, as it indexes sideTagNames.
std::string sideTag(int side, const char* what)
{
    return keptTagPrefix + sideTagNames[side] + what;
}

std::string clockTag(const char* what)
{
    return keptTagPrefix + what;
}

// Text that is not a whole int, empty text included, gives the fallback instead of the 0 that
// toInt() returns on failure.
int tagNumber(const std::string& text, int fallback)
{
    bool isNumber = false;
    const int value = QString::fromStdString(text).toInt(&isNumber);
    return isNumber ? value : fallback;
}

void writeSides(const GameSetup& setup, PgnTags& tags)
{
    for (int side = 0; side < setup.players.size(); ++side) {
        const bool isEngine = setup.players[side] == EnginePlayer;
        tags.set(sideTag(side, "Player"), isEngine ? engineKind : personKind);
        if (!isEngine)
            continue;
        // The engines are indexed by side; value() gives the gnuChess() choice when the list is
        // too short to hold one for this side.
        const EngineChoice engine = setup.engines.value(side, EngineCatalog::gnuChess());
        tags.set(sideTag(side, "Engine"), engine.entry.toStdString());
        tags.set(sideTag(side, "Level"), std::to_string(engine.level));
        tags.set(sideTag(side, "ThinkingTime"), std::to_string(engine.thinkingTime));
    }
}

void writeClock(const GameClock& clock, PgnTags& tags)
{
    tags.set(clockTag("TimeControl"), clock.getControl().getText());
    for (int side = 0; side < 2; ++side)
        tags.set(sideTag(side, "Clock"), std::to_string(clock.getRemaining(side).count()));
    // A clock that is not running is written as "-", which restoreClock() matches with neither
    // side's name and so turns back into -1.
    const int running = clock.getRunningSide();
    tags.set(clockTag("ClockRunning"), running == -1 ? "-" : sideTagNames[running]);
}

// The players of the kept game; false, and error saying why, when an engine
// of it is no longer offered.
bool readSides(const PgnTags& tags, GameSetup& setup, QString& error)
{
    const QList<EngineChoice> offered = EngineCatalog().getEngines();
    for (int side = 0; side < 2; ++side) {
        if (tags.get(sideTag(side, "Player")) != engineKind) {
            setup.players[side] = PersonPlayer;
            // An empty choice holds the person's place, so that an engine playing Black lands at
            // index 1, where writeSides() looks for it.
            setup.engines.append(EngineChoice());
            continue;
        }
        const QString entry = QString::fromStdString(tags.get(sideTag(side, "Engine")));
        const auto found = std::find_if(offered.begin(), offered.end(),
                                        [&entry](const EngineChoice& engine) { return engine.entry == entry; });
        if (found == offered.end()) {
            error = KeptGame::tr("%1 is no longer installed.").arg(entry);
            return false;
        }
        // The engine is taken as the catalogue offers it now; the level and thinking time come
        // from the file. An unreadable level leaves the offered one, an unreadable thinking time
        // becomes 0.
        EngineChoice engine = *found;
        engine.level = tagNumber(tags.get(sideTag(side, "Level")), engine.level);
        engine.thinkingTime = tagNumber(tags.get(sideTag(side, "ThinkingTime")), 0);
        setup.players[side] = EnginePlayer;
        setup.engines.append(engine);
    }
    return true;
}

void restoreClock(const PgnTags& tags, GameClock& clock)
{
    std::array<ChessClock::Duration, 2> remaining{};
    for (int side = 0; side < 2; ++side) {
        const auto base = std::chrono::duration_cast<ChessClock::Duration>(clock.getControl().getBase());
        remaining[side] = ChessClock::Duration(tagNumber(tags.get(sideTag(side, "Clock")), int(base.count())));
    }
    const std::string running = tags.get(clockTag("ClockRunning"));
    const int runningSide = running == sideTagNames[0] ? 0 : running == sideTagNames[1] ? 1 : -1;
    clock.restore(remaining, runningSide);
}

// The game's own tags, as they were before it was kept.
PgnTags withoutKeptTags(const PgnTags& tags)
{
    PgnTags own;
    for (const auto& [name, value] : tags.getPairs()) {
        // With position 0, rfind() can match just at the start of the name, so this is a prefix
        // test: "SixtyfourBlackClock" is dropped, "Event" is kept.
        if (name.rfind(keptTagPrefix, 0) != 0)
            own.set(name, value);
    }
    return own;
}

}

QString KeptGame::getPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/kept-game.pgn");
}

bool KeptGame::exists()
{
    return QFileInfo::exists(getPath());
}

bool KeptGame::keep(const GameSession& session, QString& error)
{
    if (!session.isInProgress())
        return true;
    // The extra tags go into a local copy, so the session's own tags stay as they are.
    PgnGame game = session.getPgn();
    writeSides(session.getSetup(), game.m_tags);
    if (const GameClock* clock = session.getClock())
        writeClock(*clock, game.m_tags);
    QDir().mkpath(QFileInfo(getPath()).path());
    std::string reason;
    if (!HistorySaver::saveText(GameFiles::toFileName(getPath()), writePgn(game), reason)) {
        error = QString::fromStdString(reason);
        return false;
    }
    return true;
}

std::unique_ptr<GameSession> KeptGame::resume(const GameClock::Source& clockSource, QString& error)
{
    GameFileReader file;
    if (!file.read(getPath(), GameFileType::Pgn, nullptr, error))
        return nullptr;
    const PgnTags& tags = file.getTags();
    GameSetup setup;
    // Done before a session is built, so that a game whose engine is gone stops here with its file
    // still in place.
    if (!readSides(tags, setup, error))
        return nullptr;
    if (const std::optional<TimeControl> control = TimeControl::fromText(tags.get(clockTag("TimeControl"))))
        setup.control = *control;
    setup.start = file.getStartPosition();
    auto session = std::make_unique<GameSession>(setup, clockSource);
    if (!session->replay(file, error))
        return nullptr;
    // The replayed moves ran the clock; it now stands as it was kept.
    if (GameClock* clock = session->getClock())
        restoreClock(tags, *clock);
    // The session gets an empty file name and just the game's own tags; keep() writes the others
    // anew from the setup and clock.
    session->setFile(QString(), withoutKeptTags(tags));
    return session;
}

void KeptGame::remove()
{
    QFile::remove(getPath());
}

/*
 * Runs the dialogs around loading and saving a game and turns failures into warnings. Both public
 * ways to load meet in the private load(), which reads the file, replays it into a session, asks
 * who plays on and, if need be, replays it into a second session for those players. A cancelled
 * dialog ends the work silently, with a null session or false.
 */
#include "GameFileActions.h"

#include "CoreWording.h"
#include "GameFileReader.h"
#include "GameSession.h"
#include "GameSettings.h"
#include "NewGameDialog.h"
#include "RecentGames.h"
#include "SaveFileChooser.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Relative, so it follows the process's current folder at the time of each call.
const char* const savedGamesFolder = "./savedGames/";
// The kind of file the person last saved a game in, offered first next time.
const char* const saveTypeKey = "files/saveType";

}

GameFileActions::GameFileActions(QWidget* pParent, GameClock::Source clockSource)
    : m_parent(pParent), m_clockSource(std::move(clockSource))
{
}

std::unique_ptr<GameSession> GameFileActions::load()
{
    // Made first so that the dialog has a folder to open in.
    makeSavedGamesFolder();
    QString nameFilter;
    const QString path = QFileDialog::getOpenFileName(m_parent, tr("Load game"), QStringLiteral("./savedGames"),
                                                      GameFiles::getLoadFilters().join(QStringLiteral(";;")),
                                                      &nameFilter);
    if (path.isEmpty())
        return nullptr;
    return load(path, GameFiles::getTypeToLoad(path, nameFilter));
}

std::unique_ptr<GameSession> GameFileActions::load(const QString& path)
{
    return load(path, GameFiles::getTypeToLoad(path, QString()));
}

std::unique_ptr<GameSession> GameFileActions::load(const QString& path, GameFileType type)
{
    GameFileReader file;
    QString error;
    if (!file.read(path, type, m_parent, error)) {
        // An empty error means there is nothing to tell, as when the person cancelled the choice
        // of a game.
        if (!error.isEmpty())
            warn(tr("Load game"), error);
        return nullptr;
    }
    // Replayed for two people first, so that a file the game refuses is
    // reported before anyone is asked to play it.
    GameSetup setup;
    setup.start = file.getStartPosition();
    auto loaded = std::make_unique<GameSession>(setup, m_clockSource);
    if (!loaded->replay(file, error)) {
        warn(tr("Load game"), error);
        return nullptr;
    }
    // A finished game is shown for review: nobody continues it.
    const std::optional<GameSetup> continuing = loaded->isOver() ? setup : askWhoContinues();
    if (!continuing)
        return nullptr;
    // The session is built for its setup, so other players need a new one and a second replay from
    // the same reader. With the same two people the first session is kept.
    if (continuing->players != setup.players) {
        GameSetup chosen = *continuing;
        // The dialog's setup knows nothing of the file, so its start position has to be carried
        // over before the replay.
        chosen.start = setup.start;
        loaded = std::make_unique<GameSession>(chosen, m_clockSource);
        if (!loaded->replay(file, error)) {
            warn(tr("Load game"), error);
            return nullptr;
        }
    }
    loaded->setFile(QFileInfo(path).fileName(), file.getTags());
    // Reached only after a full replay, so a refused or cancelled file does not enter the recent
    // games.
    RecentGames::add(path);
    return loaded;
}

bool GameFileActions::save(GameSession& session)
{
    makeSavedGamesFolder();
    // The ".chess" format has no start position: a game from a set
    // position is kept as PGN.
    const bool isTypeFree = !session.getSetup().start;
    // The type only shapes the proposed name; the person may still choose another path in the
    // dialog.
    const GameFileType type = isTypeFree ? getLastSaveType() : GameFileType::Pgn;
    const QString proposed = QLatin1String(savedGamesFolder)
                           + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                           + GameFiles::getExtension(type);
    const QString path = SaveFileChooser::choose(m_parent, proposed);
    if (path.isEmpty())
        return false;
    QString error;
    if (!session.save(path, error)) {
        warn(tr("Save game"), error);
        return false;
    }
    // Remembers the type by the extension of the path really saved. A game from a set position had
    // PGN forced on it, which says nothing of the person's preference, so the setting stays as it
    // was.
    if (isTypeFree)
        setLastSaveType(GameFiles::hasExtension(path, GameFileType::Pgn) ? GameFileType::Pgn : GameFileType::Chess);
    RecentGames::add(path);
    return true;
}

GameFileType GameFileActions::getLastSaveType()
{
    const GameSettings settings;
    // Any value but "pgn", a missing one included, reads as the ".chess" kind.
    return settings.value(QLatin1String(saveTypeKey)).toString() == QLatin1String("pgn") ? GameFileType::Pgn
                                                                                          : GameFileType::Chess;
}

void GameFileActions::setLastSaveType(GameFileType type)
{
    GameSettings settings;
    settings.setValue(QLatin1String(saveTypeKey),
                      type == GameFileType::Pgn ? QStringLiteral("pgn") : QStringLiteral("chess"));
}

std::optional<GameSetup> GameFileActions::askWhoContinues()
{
    const GameSetup people;
    // Without an engine there is no choice to offer.
    const EngineCatalog catalog;
    if (catalog.getEngines().isEmpty())
        return people;
    NewGameDialog dialog(catalog, m_parent);
    dialog.setWindowTitle(tr("Load game"));
    dialog.setPlayers(people.players);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Takes only the players and engines from the dialog; the other fields keep their defaults,
    // and load() fills in the start.
    GameSetup chosen;
    chosen.players = dialog.getPlayers();
    chosen.engines = dialog.getEngines();
    return chosen;
}

void GameFileActions::warn(const QString& title, const QString& text)
{
    // Errors arrive as the core's own wording, so they are translated here, at the one place that
    // shows them.
    QMessageBox::warning(m_parent, title, CoreWording::translate(text));
}

void GameFileActions::makeSavedGamesFolder()
{
    // mkpath() also succeeds when the folder exists, so this can run before every dialog.
    QDir::current().mkpath(QLatin1String(savedGamesFolder));
}

#pragma once

#include "GameClock.h"
#include "GameFileType.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>

class GameSession;
struct GameSetup;
class QWidget;

// Game → Load and Save: the file dialogs, the chooser of who continues a
// loaded game, and the messages when a file cannot be read or written.
// Saved games go to the saved-games folder of the current folder, in the
// kind of file the person chose last, remembered in the settings.
class GameFileActions
{
    Q_DECLARE_TR_FUNCTIONS(GameFileActions)

public:
    // The clocks of the games loaded later read the time there.
    GameFileActions(QWidget* pParent, GameClock::Source clockSource = {});

    void setClockSource(GameClock::Source source) { m_clockSource = std::move(source); }
    // The game the person chose to load, replayed for the players they chose
    // and not yet started; none when they cancelled or the file was refused
    // (the person then told why).
    std::unique_ptr<GameSession> load();
    // The same for a file chosen already, read as its extension says.
    std::unique_ptr<GameSession> load(const QString& path);
    // Asks where and saves the game there; whether it was saved. Files
    // loaded and saved become the first of the recent games.
    bool save(GameSession& session);

private:
    std::unique_ptr<GameSession> load(const QString& path, GameFileType type);
    // Who continues a loaded game; two people unless an engine can play and
    // the person chooses it. None when the person cancelled.
    std::optional<GameSetup> askWhoContinues();
    void warn(const QString& title, const QString& text);

    static void makeSavedGamesFolder();
    static GameFileType getLastSaveType();
    static void setLastSaveType(GameFileType type);

    QWidget* m_parent;
    GameClock::Source m_clockSource;
};

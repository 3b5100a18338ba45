#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Game.h"
#include "Game/Pgn.h"
#include "Game/Rules/ChessRules.h"
#include "GameFileType.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <string>

class QTemporaryFile;
class QWidget;

// A saved game the person chose to load, read and ready to be replayed into
// a new game, as often as needed. A ".chess" file is replayed by the game
// itself. From a PGN file the person picks a game when it holds several; its
// moves are judged first, so that a refused one is named as the file writes
// it, then handed to the game as a ".chess" file of their own, the one way a
// game takes in its past.
class GameFileReader
{
    Q_DECLARE_TR_FUNCTIONS(GameFileReader)

public:
    using ChessGame = Game<ChessBoard, ChessRules>;

    GameFileReader();
    ~GameFileReader();
    GameFileReader(const GameFileReader&) = delete;
    GameFileReader& operator=(const GameFileReader&) = delete;

    // False when the file cannot be loaded, error then saying why, or when
    // the person chose none of its games, error then empty.
    bool read(const QString& path, GameFileType type, QWidget* pParent, QString& error);
    // Replays the moves into a game that has not started. False when the
    // game refuses them; error then says why.
    bool replayInto(ChessGame& game, QString& error) const;
    // The tags of a PGN game; none for a ".chess" file.
    const PgnTags& getTags() const { return m_tags; }

private:
    bool readPgn(const QString& path, QWidget* pParent, QString& error);
    // Refuses a game that goes on after the end the rules see, naming the move.
    static bool checkMoves(const QString& path, const PgnGame& game, QString& error);

    std::string m_replayPath;
    std::unique_ptr<QTemporaryFile> m_pgnMoves;
    PgnTags m_tags;
};

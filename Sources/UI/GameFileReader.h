#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Game.h"
#include "Game/Pgn.h"
#include "Game/Rules/ChessRules.h"
#include "GameFileType.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// A saved game the person chose to load, read and ready to be replayed into
// a new game, as often as needed. A ".chess" file is replayed by the game
// itself, which names a refused move by its line. From a PGN file the person
// picks a game when it holds several; its moves are replayed as read, from
// the position of its FEN tag if it has one, and a refused one is named in
// standard notation with its move number.
class GameFileReader
{
    Q_DECLARE_TR_FUNCTIONS(GameFileReader)

public:
    using ChessGame = Game<ChessBoard, ChessRules>;

    // False when the file cannot be loaded, error then saying why, or when
    // the person chose none of its games, error then empty.
    bool read(const QString& path, GameFileType type, QWidget* pParent, QString& error);
    // Replays the moves into a game that has not started, and that starts
    // from getStartPosition() when there is one. False when the game refuses
    // them; error then says why.
    bool replayInto(ChessGame& game, QString& error) const;
    // Where a PGN game with a FEN tag starts; none for the standard position.
    const std::optional<FenPosition>& getStartPosition() const { return m_start; }
    // The tags of a PGN game; none for a ".chess" file.
    const PgnTags& getTags() const { return m_tags; }
    // What an analysis wrote in a PGN game; none for a ".chess" file.
    const GameAnnotations& getAnnotations() const { return m_annotations; }
    // How a PGN game ended, as its file says: "1-0", "0-1", "1/2-1/2", or
    // "*" for a game that goes on, and a ".chess" file's.
    const std::string& getResult() const { return m_result; }
    // The comments of a PGN game, as PgnGame keeps them.
    const std::map<std::size_t, std::string>& getComments() const { return m_comments; }

private:
    bool readPgn(const QString& path, QWidget* pParent, QString& error);
    // Why the game refused a move of the PGN game.
    QString describe(const ChessGame::Refusal& refusal) const;

    GameFileType m_type = GameFileType::Chess;
    QString m_path;
    std::vector<Move<Board2D::Coords>> m_pgnMoves;
    PgnTags m_tags;
    GameAnnotations m_annotations;
    std::string m_result = "*";
    std::map<std::size_t, std::string> m_comments;
    std::optional<FenPosition> m_start;
};

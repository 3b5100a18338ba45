#include "GameFileReader.h"

#include "Game/HistorySaver.h"
#include "Game/MoveReplay.h"
#include "Game/PgnReader.h"
#include "Game/San.h"
#include "GameWording.h"
#include "PgnGameChooser.h"

#include <QDir>
#include <QTemporaryFile>

GameFileReader::GameFileReader() = default;

GameFileReader::~GameFileReader() = default;

bool GameFileReader::read(const QString& path, GameFileType type, QWidget* pParent, QString& error)
{
    error.clear();
    m_tags = PgnTags();
    if (type == GameFileType::Pgn)
        return readPgn(path, pParent, error);
    m_replayPath = GameFiles::toFileName(path);
    return true;
}

bool GameFileReader::replayInto(ChessGame& game, QString& error) const
{
    if (!game.load(m_replayPath))
        return true;
    error = QString::fromStdString(game.getLastError());
    return false;
}

bool GameFileReader::readPgn(const QString& path, QWidget* pParent, QString& error)
{
    PgnReader reader;
    std::string reason;
    if (!reader.readFile(GameFiles::toFileName(path), reason)) {
        error = QString::fromStdString(reason);
        return false;
    }
    const int index = reader.getGameCount() == 1 ? 0 : PgnGameChooser::choose(reader, pParent);
    if (index < 0)
        return false;
    if (reader.getTags(index).has("FEN")) {
        error = tr("%1: games that start from a set position cannot be loaded yet").arg(path);
        return false;
    }
    PgnGame game;
    if (!reader.readGame(index, game, reason)) {
        error = QString::fromStdString(reason);
        return false;
    }
    if (!checkMoves(path, game, error))
        return false;

    History history;
    for (const Move<Board2D::Coords>& move : game.m_moves)
        history.add(move);
    m_pgnMoves = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("sixtyfour-XXXXXX.chess")));
    if (!m_pgnMoves->open()) {
        error = tr("%1: its moves cannot be copied for the game (%2)").arg(path, m_pgnMoves->errorString());
        return false;
    }
    // Only its name is needed, and it goes with the reader.
    m_pgnMoves->close();
    const std::string copy = GameFiles::toFileName(m_pgnMoves->fileName());
    if (!HistorySaver().save(copy, history, reason)) {
        error = QString::fromStdString(reason);
        return false;
    }
    m_replayPath = copy;
    m_tags = game.m_tags;
    return true;
}

bool GameFileReader::checkMoves(const QString& path, const PgnGame& game, QString& error)
{
    ChessBoard board;
    GameState end;
    const std::size_t played = countPlayableMoves<ChessBoard, ChessRules>(game.m_moves, board, end);
    if (played == game.m_moves.size())
        return true;
    const Move<Board2D::Coords>& move = game.m_moves[played];
    const QString turn = move.m_color == White ? tr("White's move %1") : tr("Black's move %1");
    const QString reason = end.isOver() ? tr("comes after the end of the game (%1)").arg(GameWording::getOutcome(end))
                                        : tr("is not a legal move");
    error = QStringLiteral("%1: %2 '%3' %4")
                .arg(path, turn.arg(played / 2 + 1), QString::fromStdString(writeSan(board, move)), reason);
    return false;
}

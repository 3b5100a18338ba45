/*
 * Reads a game file in two steps: read() takes in the path and, for PGN, the chosen game's moves
 * and details; replayInto() then plays them into a game. It is const and keeps the moves, so one
 * reading can serve several games. A ".chess" file is opened only in replayInto(), so its errors
 * appear there and not in read().
 */
#include "GameFileReader.h"

#include "Game/PgnReader.h"
#include "Game/San.h"
#include "GameWording.h"
#include "PgnFileIndexer.h"
#include "PgnGameChooser.h"

bool GameFileReader::read(const QString& path, GameFileType type, QWidget* pParent, QString& error)
{
    // Everything from an earlier reading is dropped, so a failed one leaves no old moves or tags
    // behind.
    error.clear();
    m_type = type;
    m_path = path;
    m_pgnMoves.clear();
    m_tags = PgnTags();
    m_annotations = GameAnnotations();
    m_result = "*";
    m_comments.clear();
    m_start.reset();
    return type == GameFileType::Pgn ? readPgn(path, pParent, error) : true;
}

bool GameFileReader::replayInto(ChessGame& game, QString& error) const
{
    if (m_type == GameFileType::Chess) {
        // load() returns true on failure.
        if (!game.load(GameFiles::toFileName(m_path)))
            return true;
        error = QString::fromStdString(game.getLastError());
        return false;
    }
    const std::optional<ChessGame::Refusal> refusal = game.replay(m_pgnMoves, ChessRules::DrawRules::Recorded);
    if (!refusal)
        return true;
    error = describe(*refusal);
    return false;
}

bool GameFileReader::readPgn(const QString& path, QWidget* pParent, QString& error)
{
    PgnReader reader;
    if (!PgnFileIndexer::index(reader, path, pParent, error))
        return false;
    std::string reason;
    // A single game is taken without asking. A negative index returns false with no reason set
    // here, which the caller takes as a silent cancel.
    const int index = reader.getGameCount() == 1 ? 0 : PgnGameChooser::choose(reader, pParent);
    if (index < 0)
        return false;
    PgnGame game;
    if (!reader.readGame(index, game, reason)) {
        error = QString::fromStdString(reason);
        return false;
    }
    m_pgnMoves = std::move(game.m_moves);
    m_tags = game.m_tags;
    m_annotations = std::move(game.m_annotations);
    m_result = game.m_result;
    m_comments = std::move(game.m_comments);
    // Without a FEN tag m_start stays empty, which stands for the standard position.
    if (m_tags.has("FEN"))
        m_start = game.m_start;
    return true;
}

QString GameFileReader::describe(const ChessGame::Refusal& refusal) const
{
    const Move<Board2D::Coords>& move = m_pgnMoves[refusal.m_index];
    // The number comes from the start's full move and side: from move 10 with m_sideToMove at 1,
    // index 0 gives 10 + (0 + 1) / 2 = 10 and index 1 gives 10 + (1 + 1) / 2 = 11.
    const FenPosition start = m_start.value_or(standardPosition());
    // Counted from White's move of the first full move, which Black may have begun.
    const int number = start.m_fullMoveNumber + (static_cast<int>(refusal.m_index) + start.m_sideToMove) / 2;
    const QString turn = move.m_color == White ? tr("White's move %1") : tr("Black's move %1");
    const QString reason = refusal.m_state.isOver()
                             ? tr("comes after the end of the game (%1)").arg(GameWording::getOutcome(refusal.m_state))
                             : tr("is not a legal move");
    // The four texts go in with one arg() call, so a "%1" within the path is not taken for a place
    // to fill.
    return tr("%1: %2 '%3' %4")
        .arg(m_path, turn.arg(number),
             QString::fromStdString(writeSan(refusal.m_board, move)), reason);
}

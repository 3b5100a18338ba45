/*
 * Annotates the games of a PGN reader one at a time, driven by the analyser's signals rather than
 * by a loop that waits. annotateNext hands a readable game to the analyser and returns; writeGame
 * takes the results, writes the game and calls annotateNext again, until no game is left. m_game
 * and m_next carry the current game between these calls, so only one analysis may run at a time.
 * An engine failure ends the whole run.
 */
#include "GameAnnotator.h"

#include "Controlers/QtEngineProcessFactory.h"
#include "Game/GameReview.h"

#include <QFileInfo>

namespace
{
std::string counted(int count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "White: 1 inaccuracy, 0 mistakes, 2 blunders, average loss 45 centipawns", as the window says it.
std::string describe(const char* side, const GameReview::Summary& summary)
{
    return std::string(side) + ": " + counted(summary.inaccuracies, "inaccuracy", "inaccuracies") + ", "
         + counted(summary.mistakes, "mistake", "mistakes") + ", " + counted(summary.blunders, "blunder", "blunders")
         + ", average loss " + std::to_string(summary.averageCentipawnLoss) + " centipawns";
}
}

GameAnnotator::GameAnnotator(const PgnReader& reader, const QString& engine, int millisecondsEach,
                             std::ostream& output, std::ostream& messages, QObject* pParent)
    : QObject(pParent), m_reader(reader), m_milliseconds(millisecondsEach), m_output(output), m_messages(messages),
      m_analyser(std::make_unique<QtEngineProcessFactory>(engine, QStringList(), QFileInfo(engine).fileName(),
                                                          QtEngineProcessFactory::ErrorOutput::Dropped),
                 QFileInfo(engine).fileName())
{
    // m_next has already moved past the game under analysis, so it reads here as that game's
    // number counted from 1.
    connect(&m_analyser, &QtGameAnalyser::progressed, this, [this](int done, int total) {
        m_messages << "game " << m_next << ": position " << done << " of " << total << '\n' << std::flush;
    });
    connect(&m_analyser, &QtGameAnalyser::finished, this, &GameAnnotator::writeGame);
    connect(&m_analyser, &QtGameAnalyser::failed, this, &GameAnnotator::fail);
}

void GameAnnotator::start()
{
    m_next = 0;
    annotateNext();
}

void GameAnnotator::annotateNext()
{
    // Loops only past unreadable games: with game 1 unreadable and game 2 good, one call reports
    // the first, starts the second and returns with m_next at 2.
    while (m_next < m_reader.getGameCount()) {
        std::string error;
        PgnGame game;
        const bool isRead = m_reader.readGame(m_next++, game, error);
        if (!isRead) {
            m_messages << "game " << m_next << " left out: " << error << '\n';
            m_isAnyLeftOut = true;
            continue;
        }
        // Kept in a member because writeGame needs the start and moves again once the scores
        // arrive.
        m_game = std::move(game);
        m_analyser.analyse(positionsOf(m_game.m_start, m_game.m_moves), m_milliseconds);
        return;
    }
    // The engine is sent away now, so that it has ended when the program does.
    m_analyser.cancel();
    emit finished(m_isAnyLeftOut ? 1 : 0);
}

void GameAnnotator::writeGame(const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves)
{
    m_game.m_annotations = annotateGame(m_game.m_start, m_game.m_moves, scores, bestMoves);
    // The game's own words stand; the reader's notes were told when it was read.
    m_output << (m_next > 1 ? "\n" : "") << writePgn(m_game) << std::flush;
    // The scores are a plain list, so the side that moved first is passed along to tell whose move
    // each one follows.
    const GameReview review = reviewGame(scores, m_game.m_start.m_sideToMove);
    m_messages << "game " << m_next << ": " << describe("White", review.sides[White]) << "; "
               << describe("Black", review.sides[Black]) << '\n';
    annotateNext();
}

void GameAnnotator::fail(const QString& reason)
{
    m_messages << "game " << m_next << ": " << reason.toStdString() << '\n';
    // The remaining games are not tried, and games already written stay in the output.
    m_analyser.cancel();
    emit finished(1);
}

#include "GameSession.h"

#include "Controlers/QtControler.h"
#include "Controlers/QtGNUChessControler.h"
#include "Game/GameLauncher.h"
#include "Game/History.h"
#include "Game/HistorySaver.h"
#include "Game/OpeningTable.h"
#include "GameFileReader.h"
#include "GameFileType.h"
#include "MoveListModel.h"
#include "Renderers/Qt2DDisplay.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <cassert>
#include <iostream>

GameSession::GameSession(const GameSetup& setup, GameClock::Source clockSource, QObject* pParent)
    : QObject(pParent), m_setup(setup), m_clockSource(std::move(clockSource))
{
    if (GameFactory::getPlayerCount(m_setup.type) != m_setup.players.size()) {
        std::cout << "Not enough controlers for this game" << std::endl;
        assert(false);
    }
    QStringList engineNames;
    for (const EngineChoice& engine : m_setup.engines)
        engineNames.append(engine.name);
    m_wording = GameWording(m_setup.players, engineNames);
    if (!m_setup.control.isNone()) {
        m_clock = std::make_unique<GameClock>(m_setup.control, m_clockSource);
        followClock();
    }
    assemble();
}

GameSession::~GameSession()
{
    stopThread();
}

bool GameSession::replay(const GameFileReader& file, QString& error)
{
    if (!file.replayInto(*m_game, error))
        return false;
    m_record->setAnnotations(file.getAnnotations());
    m_comments = file.getComments();
    m_record->setComments(m_comments);
    m_loadedMoveCount = m_game->getMoves().size();
    endAsRecorded(file.getResult(), file.getTags().get("Termination"));
    return true;
}

bool GameSession::isOver() const
{
    return m_game->getState().isOver();
}

void GameSession::setFile(const QString& fileName, const PgnTags& tags)
{
    m_fileName = fileName;
    m_tags = tags;
    emit titleChanged(getTitle());
}

void GameSession::start()
{
    assert(!m_launcher);
    // A game that is over already shows its position and ends at once.
    m_launcher = std::make_unique<GameLauncher>(m_game.get());
    // Received by the launcher, so that the news of a game torn down before
    // it arrived goes with the launcher.
    connect(m_launcher.get(), &GameLauncher::gameEnded, m_launcher.get(), [this](const GameState& ending) {
        showEndWithoutMove(ending);
        emit ended(ending);
    });
    m_launcher->start(QThread::InheritPriority);
}

QString GameSession::getTitle() const
{
    return m_wording.getTitle(m_fileName);
}

QString GameSession::getStatus() const
{
    if (!m_engineFailure.isEmpty())
        return GameWording::getEngineFailure(m_engineFailure);
    if (m_isPaused)
        return tr("Paused: Game → Pause (P) resumes the game");
    return m_wording.getStatus(m_view->getState());
}

bool GameSession::canTakeBack() const
{
    // A game on a clock is played as it stands: its clocks cannot be turned back.
    return !m_clock && !m_isPaused && getTakeBack().countMoves(m_record->getMoves(), m_view->getState()) > 0;
}

bool GameSession::isInProgress() const
{
    return m_record->getMoveCount() > 0 && !m_view->getState().isOver();
}

bool GameSession::canResign() const
{
    return isPlayable() && getActingSide() != -1;
}

bool GameSession::canOfferDraw() const
{
    return canResign();
}

bool GameSession::canPause() const
{
    return isPlayable();
}

int GameSession::getActingSide() const
{
    if (m_people.size() == 2)
        return m_view->getState().m_sideToMove;
    return m_people.isEmpty() ? -1 : m_people.first()->getColor();
}

GameSetup GameSession::getRematch() const
{
    GameSetup rematch = m_setup;
    while (rematch.engines.size() < rematch.players.size())
        rematch.engines.append(EngineCatalog::gnuChess());
    std::reverse(rematch.players.begin(), rematch.players.end());
    std::reverse(rematch.engines.begin(), rematch.engines.end());
    return rematch;
}

bool GameSession::acceptsDraw(const std::optional<EngineEvaluation>& evaluation, int fullMove)
{
    // A draw is no gift to a side that is ahead, and no game is drawn in its opening.
    const int lastRefusedMove = 20;
    const int marginCentipawns = 25;
    if (!evaluation || fullMove <= lastRefusedMove)
        return false;
    if (evaluation->score == EngineEvaluation::Score::Mate)
        return evaluation->value < 0;
    return evaluation->value <= marginCentipawns;
}

PgnGame GameSession::getPgn() const
{
    PgnGame record;
    record.m_tags = m_tags;
    if (m_tags.getPairs().empty()) {
        record.m_tags.set("Event", "Casual game");
        record.m_tags.set("Site", "Sixtyfour");
        record.m_tags.set("Date", QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString());
        record.m_tags.set("Round", "-");
        record.m_tags.set("White", m_wording.getPlayerName(White).toStdString());
        record.m_tags.set("Black", m_wording.getPlayerName(Black).toStdString());
    }
    // The game's own moves and state: a move it accepted is kept even
    // before the board has shown it.
    record.m_start = m_game->getStartPosition().value_or(standardPosition());
    record.m_moves = m_game->getMoves();
    record.m_comments = m_comments;
    record.setOutcome(m_game->getState());
    record.m_annotations = m_record->getAnnotations();
    if (m_isEndedAsRecorded) {
        // The file's own Termination tag, if any, says how.
        record.m_result = m_recordedResult;
        record.m_end = GameEnd::None;
    } else if (record.m_moves.size() != m_loadedMoveCount) {
        // Played on: what the file said of its end and length holds no more.
        PgnTags kept;
        for (const PgnTags::Pair& tag : record.m_tags.getPairs())
            if (tag.first != "Termination" && tag.first != "PlyCount")
                kept.set(tag.first, tag.second);
        record.m_tags = kept;
    }
    // The opening a game of ours reached, as game collections index it; a
    // game from a file keeps the tags the file gave it.
    const Opening* opening = m_tags.getPairs().empty()
                           ? OpeningTable::getBuiltIn().findDeepest(record.m_start, record.m_moves)
                           : nullptr;
    if (opening) {
        record.m_tags.set("ECO", opening->m_eco);
        record.m_tags.set("Opening", opening->m_name);
    }
    return record;
}

bool GameSession::save(const QString& path, QString& error)
{
    const std::string fileName = GameFiles::toFileName(path);
    const PgnGame record = getPgn();
    std::string reason;
    bool isSaved = false;
    if (GameFiles::hasExtension(path, GameFileType::Pgn)) {
        isSaved = HistorySaver::saveText(fileName, writePgn(record), reason);
    } else if (m_setup.start) {
        reason = fileName + ": a game from a set position is saved as PGN";
    } else {
        History history;
        for (const CMove& move : record.m_moves)
            history.add(move);
        isSaved = HistorySaver().save(fileName, history, reason);
    }
    if (!isSaved) {
        error = QString::fromStdString(reason);
        return false;
    }
    setFile(QFileInfo(path).fileName(), m_tags);
    return true;
}

void GameSession::takeBack()
{
    if (!canTakeBack())
        return;
    // The game's own moves, once its thread has stopped: an engine's reply
    // may have come after the view last showed the game.
    stopThread();
    std::vector<CMove> moves = m_game->getMoves();
    moves.resize(moves.size() - getTakeBack().countMoves(moves, m_game->getState()));
    // The comments on the moves taken back go with them.
    m_comments.erase(m_comments.upper_bound(moves.size()), m_comments.end());
    // The game goes first, then what it drew on, once the window shows the new view.
    const std::unique_ptr<Qt2DDisplay> oldView = std::move(m_view);
    const std::unique_ptr<MoveListModel> oldRecord = std::move(m_record);
    const std::unique_ptr<ChessGame> oldGame = std::move(m_game);
    m_people.clear();
    m_engines = {};
    assemble();
    // The same rules accepted these moves once, those of a loaded game by
    // the draw rules of a recorded game, which it may have played on past.
    [[maybe_unused]] const bool isRefused = m_game->replay(moves, ChessRules::DrawRules::Recorded).has_value();
    assert(!isRefused);
    emit viewReplaced();
    start();
}

void GameSession::resign()
{
    if (canResign())
        m_game->resign(getActingSide());
}

void GameSession::offerDraw()
{
    if (!canOfferDraw())
        return;
    const int side = getActingSide();
    QtGNUChessControler* engine = m_engines[1 - side];
    if (!engine) {
        emit drawOffered(side);
        return;
    }
    const QString name = m_wording.getPlayerName(1 - side);
    if (acceptsDraw(engine->getLastEvaluation(), getFullMove())) {
        emit statusChanged(tr("%1 accepts the draw").arg(name));
        m_game->agreeDraw();
    } else {
        emit statusChanged(tr("%1 declines the draw").arg(name));
    }
}

void GameSession::acceptDraw()
{
    if (isPlayable())
        m_game->agreeDraw();
}

void GameSession::declineDraw()
{
    if (isPlayable())
        emit statusChanged(tr("%1 declines the draw").arg(GameWording::getColorName(1 - getActingSide())));
}

void GameSession::setPaused(bool isPaused)
{
    if (isPaused == m_isPaused || (isPaused && !canPause()))
        return;
    m_isPaused = isPaused;
    if (m_clock) {
        if (isPaused)
            m_clock->pause();
        else
            m_clock->resume();
    }
    m_view->setPaused(isPaused);
    for (QtGNUChessControler* engine : m_engines) {
        if (engine)
            engine->setPaused(isPaused);
    }
    emit statusChanged(getStatus());
    emit actionsChanged();
}

void GameSession::assemble()
{
    m_game = std::make_unique<ChessGame>();
    addPlayers();
    // The view renders the game from the start, a loaded game's replay
    // included, so that the record has every move.
    m_view = std::make_unique<Qt2DDisplay>();
    m_view->setBoard(&m_game->m_board);
    m_record = std::make_unique<MoveListModel>();
    m_record->setComments(m_comments);
    connect(m_view.get(), &Qt2DDisplay::moveAccepted, m_record.get(), &MoveListModel::addMove);
    m_game->addRenderer(m_view.get());
    if (m_setup.start) {
        m_game->setStartPosition(*m_setup.start);
        m_record->setStartPosition(*m_setup.start);
    }
    showOnView();
}

void GameSession::endAsRecorded(const std::string& result, const std::string& termination)
{
    const bool isDecided = result == "1-0" || result == "0-1";
    if (m_game->getState().isOver() || (!isDecided && result != "1/2-1/2"))
        return;
    m_recordedResult = result;
    if (!isDecided) {
        m_isEndedAsRecorded = m_game->agreeDraw();
        return;
    }
    const int loser = result == "1-0" ? Black : White;
    // A fallen flag ends it on time, when it was the loser's turn; any other loss is a resignation.
    m_isEndedAsRecorded = (termination == terminationOf(GameEnd::Time) && m_game->endOnTime(loser))
                       || m_game->resign(loser);
}

void GameSession::addPlayers()
{
    for (int side = 0; side < m_setup.players.size(); ++side) {
        const int kind = m_setup.players[side];
        if (kind == EnginePlayer) {
            const EngineChoice choice = m_setup.engines.value(side, EngineCatalog::gnuChess());
            auto engine = std::make_unique<QtGNUChessControler>(choice.name, choice.getBridgeArguments());
            // The engine may fail on the game thread; the person hears of it here.
            connect(
                engine.get(), &QtGNUChessControler::engineFailed, this,
                [this, name = choice.name](const QString& reason) { failEngine(name, reason); },
                Qt::QueuedConnection);
            engine->startEngine();
            if (GameClock* clock = m_clock.get())
                engine->playOnClock(clock->getControl(), [clock](int color) { return clock->getRemaining(color); });
            m_engines[side] = engine.get();
            m_game->addControler(std::move(engine));
        } else if (kind == PersonPlayer) {
            auto person = std::make_unique<QtControler>();
            m_people.append(person.get());
            m_game->addControler(std::move(person));
        }
    }
}

void GameSession::showOnView()
{
    for (QtControler* person : m_people) {
        m_view->setPlayable(person->getColor(), true);
        connect(m_view.get(), &Qt2DDisplay::movePlayed, person, &QtControler::moveReceiver);
        connect(m_view.get(), &Qt2DDisplay::waitingMovesCancelled, person, &QtControler::cancelMoves);
    }
    connect(m_view.get(), &Qt2DDisplay::stateChanged, this, &GameSession::showState);
    connect(m_view.get(), &Qt2DDisplay::moveRefused, this,
            [this](const CMove&, const QString& reason) { showRefusal(reason); });
    connect(m_view.get(), &Qt2DDisplay::piecePicked, this, &GameSession::forgetRefusal);
    if (GameClock* clock = m_clock.get()) {
        connect(m_view.get(), &Qt2DDisplay::moveAccepted, clock,
                [clock](const CMove& move) { clock->recordMove(move.m_color); });
    }
}

void GameSession::followClock()
{
    GameClock* clock = m_clock.get();
    // The game has the last word: a move it took first plays on.
    connect(clock, &GameClock::flagFell, this, [this](int side) { m_game->endOnTime(side); });
}

void GameSession::stopThread()
{
    if (!m_launcher)
        return;
    // Every player returns from a waiting getMove(), so the loop ends and
    // the thread with it; nothing of the game runs after wait().
    m_game->stop();
    m_launcher->wait();
    m_launcher.reset();
}

void GameSession::showState(const GameState& state)
{
    if (state.isOver() && m_clock)
        m_clock->stop();
    emit actionsChanged();
    // A past position keeps its words until the person returns to the game,
    // and a move the game reports after its engine failed does not hide why it stopped.
    if (m_view->isReviewing() || !m_engineFailure.isEmpty())
        return;
    m_isRefusalShown = false;
    emit statusChanged(m_wording.getStatus(state));
}

void GameSession::showRefusal(const QString& reason)
{
    if (m_view->isReviewing())
        return;
    m_isRefusalShown = true;
    emit statusChanged(GameWording::getRefusal(reason));
}

void GameSession::forgetRefusal()
{
    if (!m_isRefusalShown)
        return;
    m_isRefusalShown = false;
    emit statusChanged(getStatus());
}

void GameSession::failEngine(const QString& engineName, const QString& reason)
{
    // The game cannot go on: no clock runs on, and the status bar no longer
    // says the engine is thinking.
    if (m_clock)
        m_clock->stop();
    m_engineFailure = reason;
    emit statusChanged(getStatus());
    emit actionsChanged();
    emit engineFailed(engineName, reason);
}

void GameSession::showEndWithoutMove(const GameState& state)
{
    if (state == m_view->getState())
        return;
    const int moveCount = m_record->getMoveCount();
    const CMove lastMove = moveCount > 0 ? m_record->getMove(moveCount - 1).m_move : CMove();
    m_view->setPosition(m_view->getPosition(), state, lastMove);
}

bool GameSession::isPlayable() const
{
    return !m_view->getState().isOver() && !m_isPaused && m_engineFailure.isEmpty();
}

int GameSession::getFullMove() const
{
    const FenPosition& start = m_record->getStartPosition();
    return start.m_fullMoveNumber + (m_record->getMoveCount() + start.m_sideToMove) / 2;
}

TakeBack GameSession::getTakeBack() const
{
    return TakeBack({m_setup.players.value(White) == PersonPlayer, m_setup.players.value(Black) == PersonPlayer});
}

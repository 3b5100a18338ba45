#pragma once

#include "AbstractGame.h"
#include "Controler.h"
#include "FenWriter.h"
#include "History.h"
#include "HistorySaver.h"
#include "Renderers/Renderer.h"
#include "TimeEnd.h"
#include "Utils/Notifier.h"

#include <atomic>
#include <cassert>
#include <iostream>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The game loop: asks the player whose turn it is for a move, has the rules
// judge it, applies it and tells players and renderers, until a side wins or
// the game is drawn.
template <class Board, class Rules>
class Game : public AbstractGame
{
public:
    using GameMove = Move<typename Board::Coords>;

    // A move replay() refused: its place in the list, the position it met
    // and the state of the game there, over when the move came after the end.
    struct Refusal
    {
        std::size_t m_index = 0;
        Board m_board;
        GameState m_state;
    };

    Game() = default;
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Takes ownership; the first controler plays White. A third is ignored,
    // left to the caller when given by pointer.
    void addControler(Controler<Board>* pControler);
    void addControler(std::unique_ptr<Controler<Board>> pControler);
    void addRenderer(Renderer<Board>* pListener);

    // Before the first move: the game starts from this position instead of
    // the rules' own, its side to move first and the draw counter at its
    // half moves. Needs rules that keep a draw counter.
    void setStartPosition(const FenPosition& position);
    // The position set, if any; a game holds no other start.
    const std::optional<FenPosition>& getStartPosition() const override { return m_start; }

    bool run() override;
    bool hasWinner() override { return getState().m_winner != -1; }
    int getWinner() override { return getState().m_winner; }
    bool isDraw() override { return getState().isDraw(); }
    int getSideToMove() override { return getState().m_sideToMove; }
    GameState getState() override;
    GameMove getLastMove() override;
    std::vector<GameMove> getMoves() override;
    // Plays these moves after those the game holds, before its loop runs,
    // each judged by the rules as the loop judges it, but for the draws
    // that end the game, which the recorded rules of a game loaded from a
    // file make fewer; players and renderers hear them as they hear played
    // moves. Needs both players. When a move is refused the game is left
    // exactly as it was. Moves played after them are judged by the live rules.
    std::optional<Refusal> replay(std::vector<GameMove> moves,
                                  typename Rules::DrawRules drawRules = Rules::DrawRules::Live);
    // Reads the moves of a saved file and replays them as a recorded game.
    bool load(const std::string& path) override;
    // Refused for a game from a set position: that file holds moves only.
    bool save(const std::string& path) override;
    std::string getLastError() const override { return m_lastError; }
    void stop() override;
    bool endOnTime(int side) override;
    bool resign(int side) override;
    bool agreeDraw() override;
    std::mutex& getMutex() override { return m_mutex; }

    Board m_board;
    Rules m_rules;

private:
    bool start();
    // One turn with a move already chosen; returns whether it was accepted.
    bool playMove(GameMove& move);
    // What a move the rules have accepted changes; the players are told,
    // of a replayed move as such. False, and nothing changed, when the game
    // ended without a move first (time, resignation, agreement).
    bool acceptMove(GameMove& move, bool isReplayed = false);
    void notifyRenderers(const GameMove& move);
    // Ends the game in `end`, which no move brought, unless it is over; the
    // waiting player then returns, and run() with the game over. Called
    // with the mutex held by `lock`, which it releases.
    bool endWithoutMove(std::unique_lock<std::mutex>& lock, const GameState& end);

    std::vector<std::unique_ptr<Controler<Board>>> m_controlers;
    Notifier<GameMove> m_notifier;
    std::vector<Renderer<Board>*> m_renderers;
    History m_history;
    int m_turn = 0;
    // Written by the game's thread under the mutex, as the board is.
    GameState m_state;
    // An end no move brought (time, resignation, agreement): set from
    // another thread, under the mutex; it outranks m_state.
    std::optional<GameState> m_endWithoutMove;
    GameMove m_lastMove;
    std::optional<FenPosition> m_start;
    bool m_isStarted = false;
    std::atomic<bool> m_isStopRequested{false};
    std::mutex m_mutex;
    std::string m_lastError;
};

template <class Board, class Rules>
Game<Board, Rules>::~Game() = default;

template <class Board, class Rules>
void Game<Board, Rules>::addControler(Controler<Board>* pControler)
{
    assert(pControler);
    if (m_controlers.size() < 2)
        addControler(std::unique_ptr<Controler<Board>>(pControler));
}

template <class Board, class Rules>
void Game<Board, Rules>::addControler(std::unique_ptr<Controler<Board>> pControler)
{
    assert(pControler);
    if (m_controlers.size() >= 2)
        return;
    pControler->setColor(static_cast<int>(m_controlers.size()));
    m_notifier.addListener(pControler.get());
    m_controlers.push_back(std::move(pControler));
}

template <class Board, class Rules>
void Game<Board, Rules>::addRenderer(Renderer<Board>* pListener)
{
    assert(pListener);
    m_renderers.push_back(pListener);
}

template <class Board, class Rules>
void Game<Board, Rules>::setStartPosition(const FenPosition& position)
{
    assert(!m_isStarted && m_history.getMoves().empty());
    m_rules.setMoveCounter(static_cast<float>(position.m_halfMoveClock) / 2.0f);
    // The state as if the other side had just moved there: a position
    // already mated or stalemated ends the game before it starts.
    const GameState state = m_rules.getState(position.m_board, m_history, 1 - position.m_sideToMove);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_start = position;
    m_board = position.m_board;
    m_state = state;
    m_turn = position.m_sideToMove;
}

template <class Board, class Rules>
bool Game<Board, Rules>::start()
{
    if (!m_isStarted) {
        if (m_controlers.size() != 2)
            return false;
        if (m_start) {
            const std::string fen = writeFen(*m_start);
            for (const std::unique_ptr<Controler<Board>>& pControler : m_controlers)
                pControler->notifyStartPosition(fen);
        } else {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_rules.initBoard(m_board);
        }
        notifyRenderers(GameMove());
    }
    m_isStarted = true;
    return true;
}

template <class Board, class Rules>
bool Game<Board, Rules>::run()
{
    if (!start())
        return false;
    while (!m_state.isOver()) {
        const int side = m_turn & 1;
        GameMove move = m_controlers[side]->getMove();
        // Only an end no move brought can have come while the player thought.
        if (m_isStopRequested || m_controlers[side]->isStopped())
            return getState().isOver();
        playMove(move);
    }
    return true;
}

template <class Board, class Rules>
bool Game<Board, Rules>::playMove(GameMove& move)
{
    std::cout << "Legal move : " << move.m_isValid;
    const bool isAccepted = move.m_isValid && m_rules.isValidMove(m_board, move);
    if (isAccepted) {
        std::cout << "Move accepted" << std::endl;
        if (!acceptMove(move))
            return false;
    } else {
        move.m_isValid = false;
    }
    notifyRenderers(move);
    return isAccepted;
}

template <class Board, class Rules>
bool Game<Board, Rules>::acceptMove(GameMove& move, bool isReplayed)
{
    const int side = m_turn & 1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_endWithoutMove)
            return false;
        m_rules.playMove(m_board, move);
        m_lastMove = move;
    }
    if (isReplayed) {
        for (const std::unique_ptr<Controler<Board>>& pControler : m_controlers)
            pControler->notifyReplayed(move);
    } else {
        m_notifier.notifyListeners(move);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_history.add(move);
    }
    // Only this thread writes the board and the history: no lock to read them.
    const GameState state = m_rules.getState(m_board, m_history, side);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = state;
    }
    ++m_turn;
    return true;
}

template <class Board, class Rules>
void Game<Board, Rules>::notifyRenderers(const GameMove& move)
{
    for (Renderer<Board>* pRenderer : m_renderers)
        pRenderer->notifyPosition(move, m_board, m_state);
}

template <class Board, class Rules>
GameState Game<Board, Rules>::getState()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_endWithoutMove ? *m_endWithoutMove : m_state;
}

template <class Board, class Rules>
typename Game<Board, Rules>::GameMove Game<Board, Rules>::getLastMove()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastMove;
}

template <class Board, class Rules>
void Game<Board, Rules>::stop()
{
    m_isStopRequested = true;
    for (const std::unique_ptr<Controler<Board>>& pControler : m_controlers)
        pControler->stop();
}

template <class Board, class Rules>
bool Game<Board, Rules>::endOnTime(int side)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_state.m_sideToMove != side)
        return false;
    return endWithoutMove(lock, getStateOnTime(m_board, m_state));
}

template <class Board, class Rules>
bool Game<Board, Rules>::resign(int side)
{
    if (side != White && side != Black)
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    GameState end = m_state;
    end.m_end = GameEnd::Resignation;
    end.m_winner = 1 - side;
    return endWithoutMove(lock, end);
}

template <class Board, class Rules>
bool Game<Board, Rules>::agreeDraw()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    GameState end = m_state;
    end.m_end = GameEnd::Agreement;
    end.m_winner = -1;
    return endWithoutMove(lock, end);
}

template <class Board, class Rules>
bool Game<Board, Rules>::endWithoutMove(std::unique_lock<std::mutex>& lock, const GameState& end)
{
    if (m_endWithoutMove || m_state.isOver())
        return false;
    m_endWithoutMove = end;
    lock.unlock();
    for (const std::unique_ptr<Controler<Board>>& pControler : m_controlers)
        pControler->stop();
    return true;
}

template <class Board, class Rules>
bool Game<Board, Rules>::save(const std::string& path)
{
    m_lastError.clear();
    if (m_start) {
        m_lastError = path + ": a game from a set position is saved as PGN";
        return false;
    }
    History history;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        history = m_history;
    }
    return HistorySaver().save(path, history, m_lastError);
}

template <class Board, class Rules>
std::vector<typename Game<Board, Rules>::GameMove> Game<Board, Rules>::getMoves()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_history.getMoves();
}

template <class Board, class Rules>
std::optional<typename Game<Board, Rules>::Refusal> Game<Board, Rules>::replay(std::vector<GameMove> moves,
                                                                               typename Rules::DrawRules drawRules)
{
    assert(m_controlers.size() == 2);
    // The moves are judged on a copy first, so that a refused one leaves
    // this game exactly as it was.
    Game judge;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        judge.m_board = m_board;
        judge.m_history = m_history;
        judge.m_state = m_state;
    }
    judge.m_rules = m_rules;
    if (!m_isStarted && !m_start)
        judge.m_rules.initBoard(judge.m_board);
    judge.m_turn = m_turn;
    // The players of a recorded game could claim the draws that end a game
    // here by themselves, and may have played on.
    judge.m_rules.setDrawRules(drawRules);
    const bool isJudgedAnew = drawRules != Rules::DrawRules::Live && m_start && judge.m_history.getMoves().empty();
    if (isJudgedAnew)
        judge.m_state = judge.m_rules.getState(judge.m_board, judge.m_history, 1 - m_start->m_sideToMove);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        GameMove& move = moves[i];
        if (judge.m_state.isOver() || move.m_color != (judge.m_turn & 1)
            || !(move.m_isValid && judge.m_rules.isValidMove(judge.m_board, move)))
            return Refusal{i, judge.m_board, judge.m_state};
        judge.acceptMove(move);
    }

    // The rules have judged every move (adding what they add to a move);
    // the same moves now change this game, turn by turn. Play that goes on
    // from there is judged as any game played here: the next move that
    // repeats a position a third time, or that leaves fifty moves without
    // pawn move or capture, ends it.
    start();
    m_rules.setDrawRules(drawRules);
    if (isJudgedAnew) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = judge.m_state;
    }
    for (GameMove& move : moves) {
        acceptMove(move, true);
        notifyRenderers(move);
    }
    m_rules.setDrawRules(Rules::DrawRules::Live);
    return std::nullopt;
}

template <class Board, class Rules>
bool Game<Board, Rules>::load(const std::string& path)
{
    m_lastError.clear();
    const std::vector<SavedMove> saved = HistorySaver().load(path, m_lastError);
    if (!m_lastError.empty())
        return true;
    if (!m_isStarted && m_controlers.size() != 2) {
        m_lastError = path + ": a saved game is continued by two players, and this game has "
                    + std::to_string(m_controlers.size());
        return true;
    }
    std::vector<GameMove> moves;
    moves.reserve(saved.size());
    for (const SavedMove& move : saved)
        moves.push_back(move.m_move);
    const std::optional<Refusal> refusal = replay(std::move(moves), Rules::DrawRules::Recorded);
    if (!refusal)
        return false;
    const SavedMove& refused = saved[refusal->m_index];
    const char* reason = refusal->m_state.isOver() ? " comes after the end of the game" : " is not a legal move";
    m_lastError = HistorySaver::describeLine(path, refused.m_line, HistorySaver::quote(refused.m_word) + reason);
    return true;
}

#pragma once

#include "AbstractGame.h"
#include "Controler.h"
#include "History.h"
#include "HistorySaver.h"
#include "Renderers/Renderer.h"
#include "TimeEnd.h"
#include "Utils/Notifier.h"

#include <atomic>
#include <cassert>
#include <iostream>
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

    Game() = default;
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Takes ownership; the first controler plays White. A third is ignored.
    void addControler(Controler<Board>* pControler);
    void addRenderer(Renderer<Board>* pListener);

    bool run() override;
    bool hasWinner() override { return getState().m_winner != -1; }
    int getWinner() override { return getState().m_winner; }
    bool isDraw() override { return getState().isDraw(); }
    int getSideToMove() override { return getState().m_sideToMove; }
    GameState getState() override;
    GameMove getLastMove() override;
    bool load(const std::string& path) override;
    bool save(const std::string& path) override;
    std::string getLastError() const override { return m_lastError; }
    void stop() override;
    bool endOnTime(int side) override;
    std::mutex& getMutex() override { return m_mutex; }

    Board m_board;
    Rules m_rules;

private:
    bool start();
    // One turn with a move already chosen; returns whether it was accepted.
    bool playMove(GameMove& move);
    // What a move the rules have accepted changes; the players are told.
    // False, and nothing changed, when the game ended on time first.
    bool acceptMove(GameMove& move);
    void notifyRenderers(const GameMove& move);

    std::vector<Controler<Board>*> m_controlers;
    Notifier<GameMove> m_notifier;
    std::vector<Renderer<Board>*> m_renderers;
    History m_history;
    int m_turn = 0;
    // Written by the game's thread under the mutex, as the board is.
    GameState m_state;
    // Set by endOnTime() from another thread, under the mutex; it outranks m_state.
    std::optional<GameState> m_timeEnd;
    GameMove m_lastMove;
    bool m_isStarted = false;
    std::atomic<bool> m_isStopRequested{false};
    std::mutex m_mutex;
    std::string m_lastError;
};

template <class Board, class Rules>
Game<Board, Rules>::~Game()
{
    for (Controler<Board>* pControler : m_controlers)
        delete pControler;
}

template <class Board, class Rules>
void Game<Board, Rules>::addControler(Controler<Board>* pControler)
{
    assert(pControler);
    if (m_controlers.size() >= 2)
        return;
    pControler->setColor(static_cast<int>(m_controlers.size()));
    m_controlers.push_back(pControler);
    m_notifier.addListener(pControler);
}

template <class Board, class Rules>
void Game<Board, Rules>::addRenderer(Renderer<Board>* pListener)
{
    assert(pListener);
    m_renderers.push_back(pListener);
}

template <class Board, class Rules>
bool Game<Board, Rules>::start()
{
    if (!m_isStarted) {
        if (m_controlers.size() != 2)
            return false;
        {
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
    do {
        const int side = m_turn & 1;
        GameMove move = m_controlers[side]->getMove();
        if (m_isStopRequested || m_controlers[side]->isStopped())
            return getState().m_end == GameEnd::Time;
        playMove(move);
    } while (!m_state.isOver());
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
bool Game<Board, Rules>::acceptMove(GameMove& move)
{
    const int side = m_turn & 1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_timeEnd)
            return false;
        m_rules.countMove(m_board, move);
        m_board.applyMove(move);
        m_lastMove = move;
    }
    m_notifier.notifyListeners(move);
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
    return m_timeEnd ? *m_timeEnd : m_state;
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
    for (Controler<Board>* pControler : m_controlers)
        pControler->stop();
}

template <class Board, class Rules>
bool Game<Board, Rules>::endOnTime(int side)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_timeEnd || m_state.isOver() || m_state.m_sideToMove != side)
            return false;
        m_timeEnd = getStateOnTime(m_board, m_state);
    }
    // The waiting player returns, and run() with the game over.
    for (Controler<Board>* pControler : m_controlers)
        pControler->stop();
    return true;
}

template <class Board, class Rules>
bool Game<Board, Rules>::save(const std::string& path)
{
    History history;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        history = m_history;
    }
    m_lastError.clear();
    return HistorySaver().save(path, history, m_lastError);
}

template <class Board, class Rules>
bool Game<Board, Rules>::load(const std::string& path)
{
    m_lastError.clear();
    std::vector<SavedMove> moves = HistorySaver().load(path, m_lastError);
    if (!m_lastError.empty())
        return true;
    if (!m_isStarted && m_controlers.size() != 2) {
        m_lastError = path + ": a saved game is continued by two players, and this game has "
                    + std::to_string(m_controlers.size());
        return true;
    }

    // The whole file is played on a copy first, so that a move the rules
    // refuse leaves this game exactly as it was.
    Game replay;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        replay.m_board = m_board;
        replay.m_history = m_history;
        replay.m_state = m_state;
    }
    replay.m_rules = m_rules;
    if (!m_isStarted)
        replay.m_rules.initBoard(replay.m_board);
    replay.m_turn = m_turn;
    for (SavedMove& saved : moves) {
        const bool isOver = replay.m_state.isOver();
        if (isOver || saved.m_move.m_color != (replay.m_turn & 1) || !replay.playMove(saved.m_move)) {
            const char* reason = isOver ? " comes after the end of the game" : " is not a legal move";
            m_lastError = HistorySaver::describeLine(path, saved.m_line, HistorySaver::quote(saved.m_word) + reason);
            return true;
        }
    }

    // The rules have judged every move on the copy (adding what they add to
    // a move); the same moves now change this game, turn by turn.
    start();
    for (SavedMove& saved : moves) {
        acceptMove(saved.m_move);
        notifyRenderers(saved.m_move);
    }
    return false;
}

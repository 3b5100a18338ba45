#pragma once

#include "CMove.h"
#include "Game/Boards/ChessBoard.h"
#include "Game/GameState.h"
#include "Game/Rules/ChessRules.h"
#include "Qt2DAnimation.h"
#include "Qt2DBoardDrawing.h"
#include "Qt2DBoardStyle.h"
#include "Qt2DGeometry.h"
#include "Qt2DArrows.h"
#include "Qt2DMarks.h"

#include <QGraphicsScene>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>

class QGraphicsSceneMouseEvent;
class QKeyEvent;
class QSvgRenderer;
class Qt2DPauseCover;
class Qt2DPiece;

// The board as a person sees and handles it: its own copy of the position
// with the game's state, the pieces drawn on it, the marks of the last move,
// of check and of the moves a person sent, the hints, and the slide of each
// move. A person moves a piece by dragging it with the left button, or by
// clicking it and then its target; the piece in hand shows its legal moves
// until it is played or put down. The right button held on a piece shows its
// hints; cancels the moves waiting for their turn with a right-click on an
// empty square or Escape. It can also show a past position of the game for a
// while, read-only, as the game goes on behind it. Everything runs on the GUI
// thread.
class Qt2DScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit Qt2DScene(QObject* pParent = nullptr);
    ~Qt2DScene() override;

    // Shows a position at once, as it stands after lastMove.
    void setPosition(const ChessBoard& board, const GameState& state, const CMove& lastMove);
    // An attempt the game judged, with the position and state after it: an
    // accepted move slides into place, a refusal of a person's move says why.
    void showMove(const CMove& move, const ChessBoard& board, const GameState& state);
    // The game's position and state, also while a past one is shown.
    const ChessBoard& getPosition() const { return m_position; }
    const GameState& getState() const { return m_state; }

    // Shows the position after a past move, marked as it was, and takes no
    // input until returnToGame(); the game's moves keep arriving meanwhile.
    void showPast(const ChessBoard& board, const GameState& state, const CMove& move);
    // Shows the game's position again, with everything that came meanwhile.
    void returnToGame();
    bool isReviewing() const { return m_isReviewing; }

    // A paused game's board is covered and takes no input until resumed.
    void setPaused(bool isPaused);
    bool isPaused() const { return m_isPaused; }

    void setGeometry(const Qt2DGeometry& geometry);
    const Qt2DGeometry& getGeometry() const { return m_geometry; }
    // Draws the board and its pieces anew in that style; later moves slide as it says.
    void setStyle(const Qt2DBoardStyle& style);
    const Qt2DBoardStyle& getStyle() const { return m_style; }
    bool isSliding() const { return m_animation.isRunning(); }
    // Whether a person plays that side (default: neither).
    void setPlayable(int color, bool isPlayable);
    // Whether the piece in hand shows its legal moves (default: it does).
    void setShowsLegalMoves(bool isShown);
    bool showsLegalMoves() const { return m_showsLegalMoves; }

    // Draws the pieces of the position again; waits while a piece is carried.
    void redraw();
    void redrawSquare(const Coords2D& square);
    void showHints(const Coords2D& square);
    void hideHints();
    // Forgets every move sent for a later turn, and says so.
    void cancelWaitingMoves();
    // Marks the squares of a move an engine suggested; an invalid move clears them.
    void markSuggestion(const CMove& move);

    Qt2DPiece* getPieceOn(const Coords2D& square) const;
    const Qt2DMarks& getMarks() const { return m_marks; }
    Qt2DArrows& getArrows() { return m_arrows; }
    const Qt2DArrows& getArrows() const { return m_arrows; }

signals:
    void movePlayed(CMove move);
    // Each move of the game, with the positions before and after it.
    void moveAccepted(CMove move, ChessBoard before, ChessBoard after, GameState state);
    void moveRefused(CMove move, QString reason);
    void stateChanged(GameState state);
    void waitingMovesCancelled();
    // A person took a piece in hand to move it, by a click or a drag.
    void piecePicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // A left-button press on a piece, until it is released.
    struct Press
    {
        QPointer<Qt2DPiece> m_piece;
        QPointF m_offset;
        bool m_isCarried = false;
    };

    void drop(const Press& press, const QPointF& at);
    void click(const Coords2D& square);
    void play(const Coords2D& from, const Coords2D& to, int color, Qt2DPiece* pCarried);
    // Sends the move as the person played it; a promotion once they chose the piece.
    void send(const CMove& move, const QPointer<Qt2DPiece>& pPiece);
    bool needsPromotion(const CMove& move) const;
    void askPromotion(const CMove& move, Qt2DPiece* pCarried);
    bool canMove(int color) const;

    void acceptMove(const CMove& move, const ChessBoard& board, const GameState& state);
    void refuseMove(const CMove& move, const ChessBoard& board);
    // Removes the first sent move like this one; whether there was one.
    static bool takeMove(QList<CMove>& moves, const CMove& move);
    void forgetSentMoves();
    void slide(const CMove& move);
    bool isWatched() const;
    // The position drawn: the game's, or the past one under review.
    const ChessBoard& getShownPosition() const { return m_isReviewing ? m_past : m_position; }

    void updateMarks();
    // The piece a person holds or has chosen; off the board for none.
    Coords2D getPieceInHand() const;
    QList<Qt2DMarks::Mark> getLegalMoveMarks() const;
    void placePiece(const Coords2D& square, const Piece& piece);
    void removePiece(const Coords2D& square);
    QSvgRenderer* getRenderer(int type, int color);
    Qt2DPiece* getPieceAt(const QPointF& point) const;

    ChessBoard m_position;
    GameState m_state;
    CMove m_lastMove;
    ChessRules m_rules;
    bool m_isPlayable[2] = {false, false};
    bool m_showsLegalMoves = true;

    bool m_isReviewing = false;
    bool m_isPaused = false;
    // Owned by the scene as its item.
    Qt2DPauseCover* m_pauseCover;
    ChessBoard m_past;
    GameState m_pastState;
    CMove m_pastMove;

    Qt2DGeometry m_geometry;
    Qt2DBoardStyle m_style;
    Qt2DBoardDrawing m_board;
    Qt2DMarks m_marks;
    Qt2DArrows m_arrows;
    Qt2DAnimation m_animation;
    std::array<Qt2DPiece*, 64> m_pieces{};
    std::array<QSvgRenderer*, 2 * (King + 1)> m_renderers{};

    Press m_press;
    Coords2D m_selected;
    Coords2D m_hintsOf;
    // Sent for the side to move and not answered yet: the piece stays where
    // it was dropped.
    QList<CMove> m_droppedMoves;
    // Sent for a later turn: marked on the board until played or refused.
    QList<CMove> m_waitingMoves;
    // A redraw asked for while a piece was carried.
    bool m_isRedrawDeferred = false;
};

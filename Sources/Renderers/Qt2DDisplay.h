#pragma once

#include "BoardOrientation.h"
#include "CMove.h"
#include "Game/Boards/ChessBoard.h"
#include "Game/GameState.h"
#include "Qt2DScene.h"
#include "Renderer2D.h"

#include <QGraphicsView>
#include <QPointF>
#include <QString>

class Qt2DPiece;

// The chess board in a widget, and the game's renderer. It shows its own copy
// of the position: the game thread sends each move with the position and the
// state after it, and the view never reads the game's board. The scene does
// the drawing and the mouse; this view fits it to the widget in the chosen
// orientation and carries the news between the game thread and the GUI
// thread. Everything but notifyPosition() runs on the GUI thread.
class Qt2DDisplay : public QGraphicsView, public Renderer2D<ChessBoard>
{
    Q_OBJECT

public:
    explicit Qt2DDisplay(QWidget* pParent = nullptr);
    ~Qt2DDisplay() override;

    // Asserts pBoard, copies the position and sizes the view 600 x 400.
    void setBoard(const ChessBoard* pBoard);
    // For a game that already has moves: the position, its state and the
    // last move to mark.
    void setPosition(const ChessBoard& board, const GameState& state, const CMove& lastMove);
    // The game's position and state, also while a past one is shown.
    const ChessBoard& getPosition() const { return m_scene.getPosition(); }
    const GameState& getState() const { return m_scene.getState(); }
    // A past position of the game, read-only, until returnToGame(); the
    // game's moves keep arriving meanwhile.
    void showPast(const ChessBoard& board, const GameState& state, const CMove& move);
    void returnToGame();
    bool isReviewing() const { return m_scene.isReviewing(); }
    // A paused game's board is covered and takes no input until resumed.
    void setPaused(bool isPaused) { m_scene.setPaused(isPaused); }
    bool isPaused() const { return m_scene.isPaused(); }
    // Whether a person plays that side (default: neither). A drop of a piece
    // of a side no person plays is put back at once and nothing is emitted.
    void setPlayable(int color, bool isPlayable);
    // Whether a piece in hand shows its legal moves (default: it does).
    void setShowsLegalMoves(bool isShown) { m_scene.setShowsLegalMoves(isShown); }
    void setOrientation(BoardOrientation orientation);
    BoardOrientation getOrientation() const { return m_orientation; }
    void setStyle(const Qt2DBoardStyle& style) { m_scene.setStyle(style); }
    const Qt2DBoardStyle& getStyle() const { return m_scene.getStyle(); }
    // Whether a move is sliding into place now.
    bool isSliding() const { return m_scene.isSliding(); }

    // On the game thread: hands the attempt over to the GUI thread.
    void notifyPosition(const CMove& move, const ChessBoard& board, const GameState& state) override;

    void drawBoard() override;
    void drawPieces() override;
    void drawPiece(const Coords2D& coords) override;

    int getSquareWidth() const { return m_scene.getGeometry().getSquareWidth(); }
    int getSquareHeight() const { return m_scene.getGeometry().getSquareHeight(); }
    // The scene point in the middle of a square.
    QPointF getSquareCenter(const Coords2D& square) const;
    // The item drawn on that square, or none.
    Qt2DPiece* getPieceOn(const Coords2D& square) const;
    const Qt2DMarks& getMarks() const { return m_scene.getMarks(); }
    // An invalid move clears the mark.
    void markSuggestion(const CMove& move) { m_scene.markSuggestion(move); }
    // An arrow of that layer for each move; none clears the layer.
    void showArrows(Qt2DArrows::Layer layer, const QList<CMove>& moves);
    const Qt2DArrows& getArrows() const { return m_scene.getArrows(); }

signals:
    void movePlayed(Move<ChessBoard::Coords> move);
    // Each move the game accepted, with the positions before and after it.
    void moveAccepted(CMove move, ChessBoard before, ChessBoard after, GameState state);
    // After the set-up, a shown position and each accepted move.
    void stateChanged(GameState state);
    // A move a person sent was refused by the rules, and the words why.
    void moveRefused(CMove move, QString reason);
    // The person cancelled every move waiting for its turn.
    void waitingMovesCancelled();
    // A person took a piece in hand to move it.
    void piecePicked();
    void pieceMoved(CMove move, ChessBoard position, GameState state);

public slots:
    void movePiece(CMove move, ChessBoard position, GameState state);
    void updateGame();
    // Shows the hints of the piece at that scene point while the right button is held.
    void displayHelper(QPointF pos);
    void stopHelper();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void layoutScene();

    Qt2DScene m_scene;
    BoardOrientation m_orientation = BoardOrientation::AsSetUp;
};

#pragma once

#include "CMove.h"
#include "Game/Boards/ChessBoard.h"
#include "Game/Rules/Rules.h"
#include "Renderer2D.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <mutex>

class QAbstractAnimation;
class QColor;
class QGraphicsRectItem;
class QSvgRenderer;
class Qt2DPiece;


// The chess board on a graphics scene, and the game's renderer. White stands
// on the top two rows. A person drags pieces with the left button and holds
// the right button on a piece to see its moves. Everything but notify() runs
// on the GUI thread; notify() runs on the game thread and only sends the news
// over to the GUI thread.
class Qt2DDisplay : public QGraphicsView, public Renderer2D<ChessBoard>
{
    Q_OBJECT

public:
    explicit Qt2DDisplay(QWidget* pParent = nullptr);
    ~Qt2DDisplay() override;

    // Asserts pBoard, sizes the view 600 x 400 and draws the position.
    void setBoard(const ChessBoard* pBoard);
    // Used for the right-button hints.
    void setRules(const Rules<ChessBoard>* pRules);
    // The game's lock: held for every read of the board, and only for that read.
    void setMutex(std::mutex* pMutex);
    // Whether a person plays that side (default: neither). A drop of a piece
    // of a side no person plays is put back at once and nothing is emitted.
    void setPlayable(int color, bool isPlayable);
    // Default White; accepted moves pass the turn by themselves. A drop for the
    // side not to move is emitted all the same, and the piece goes back home.
    void setSideToMove(int color);

    void notify(const CMove& move) override;

    void drawBoard() override;
    void drawPieces() override;
    void drawPiece(const Coords2D& coords) override;

    int getSquareWidth() const { return m_squareWidth; }
    int getSquareHeight() const { return m_squareHeight; }
    // The point at which the item standing on a square is looked for.
    QPointF getSquareCenter(const Coords2D& square) const;
    // The item drawn on that square, or none.
    Qt2DPiece* getPieceOn(const Coords2D& square) const;

signals:
    void gameUpdateSignal();
    void movePlayed(Move<ChessBoard::Coords> move);
    void pieceMoved(CMove move);

public slots:
    void movePiece(CMove move);
    void updateGame();
    void displayHelper(QPointF pos, int color);
    void stopHelper();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private slots:
    void collectMove(QPointF start, QPointF end, int color);

private:
    // A drop for the side to move, left where it was dropped until the game answers.
    struct PendingDrop
    {
        QPointer<Qt2DPiece> m_piece;
        Coords2D m_start;
        Coords2D m_end;
    };

    void dropPiece(QPointer<Qt2DPiece> pPiece, const QPointF& start, const QPointF& end, int color);
    void redrawIfDeferred();
    std::unique_lock<std::mutex> lockBoard() const;
    void layoutScene(const QSize& size);
    void clearPieces();
    void clearScene();
    void placePiece(const Coords2D& square, const Piece& piece);
    QSvgRenderer* getRenderer(int type, int color);
    qreal getPieceScale(const QRectF& bounds) const;
    QPointF getHomePosition(const Coords2D& square, const QRectF& bounds) const;
    Coords2D getSquareAt(const QPointF& point) const;
    bool isPlayable(int color) const;
    bool needsPromotion(const CMove& move) const;
    char askPromotion(int color);
    void putBack(const CMove& refused);
    void animate(const CMove& move, Qt2DPiece* pMover);
    void stopAnimations();
    void addHelper(const Coords2D& square, const QColor& color);

    QGraphicsScene m_scene;
    QList<Qt2DPiece*> m_pieces;
    QList<QGraphicsRectItem*> m_helpers;
    const Rules<ChessBoard>* m_rules = nullptr;
    QMap<int, QPair<QString, QString>> m_images;
    QHash<QString, QSvgRenderer*> m_renderers;
    int m_squareWidth = 0;
    int m_squareHeight = 0;
    std::mutex* m_mutex = nullptr;
    bool m_isPlayable[2] = {false, false};
    int m_sideToMove = White;
    QList<PendingDrop> m_pendingDrops;
    QList<QPointer<QAbstractAnimation>> m_animations;
    // A redraw asked for while a piece was in the person's hand.
    bool m_isRedrawDeferred = false;
};

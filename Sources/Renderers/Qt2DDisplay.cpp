#include "Qt2DDisplay.h"

#include "Qt2DPiece.h"

#include <QResizeEvent>

#include <cassert>

Qt2DDisplay::Qt2DDisplay(QWidget* pParent) : QGraphicsView(pParent)
{
    m_board = &m_scene.getPosition();
    setScene(&m_scene);
    // The squares are cut from the widget's whole size, so the board starts
    // at its top left corner with no frame or scroll bar taking room from it.
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Around a real board, the window's own colour rather than white.
    setBackgroundBrush(palette().brush(QPalette::Window));
    setFocusPolicy(Qt::StrongFocus);
    qRegisterMetaType<CMove>("CMove");
    qRegisterMetaType<ChessBoard>("ChessBoard");
    qRegisterMetaType<GameState>("GameState");
    connect(this, &Qt2DDisplay::pieceMoved, this, &Qt2DDisplay::movePiece);
    connect(&m_scene, &Qt2DScene::movePlayed, this, &Qt2DDisplay::movePlayed);
    connect(&m_scene, &Qt2DScene::moveAccepted, this, &Qt2DDisplay::moveAccepted);
    connect(&m_scene, &Qt2DScene::stateChanged, this, &Qt2DDisplay::stateChanged);
    connect(&m_scene, &Qt2DScene::moveRefused, this, &Qt2DDisplay::moveRefused);
    connect(&m_scene, &Qt2DScene::waitingMovesCancelled, this, &Qt2DDisplay::waitingMovesCancelled);
    connect(&m_scene, &Qt2DScene::piecePicked, this, &Qt2DDisplay::piecePicked);
}

Qt2DDisplay::~Qt2DDisplay() = default;

void Qt2DDisplay::setBoard(const ChessBoard* pBoard)
{
    assert(pBoard);
    m_scene.setPosition(*pBoard, GameState(), CMove());
    resize(600, 400);
    layoutScene();
}

void Qt2DDisplay::setPosition(const ChessBoard& board, const GameState& state, const CMove& lastMove)
{
    m_scene.setPosition(board, state, lastMove);
}

void Qt2DDisplay::showPast(const ChessBoard& board, const GameState& state, const CMove& move)
{
    m_scene.showPast(board, state, move);
}

void Qt2DDisplay::returnToGame()
{
    m_scene.returnToGame();
}

void Qt2DDisplay::setPlayable(int color, bool isPlayable)
{
    m_scene.setPlayable(color, isPlayable);
}

void Qt2DDisplay::setOrientation(BoardOrientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    layoutScene();
}

void Qt2DDisplay::notifyPosition(const CMove& move, const ChessBoard& board, const GameState& state)
{
    // Queued when it comes from the game thread: the scene is the GUI thread's.
    emit pieceMoved(move, board, state);
}

void Qt2DDisplay::drawBoard()
{
    layoutScene();
}

void Qt2DDisplay::drawPieces()
{
    m_scene.redraw();
}

void Qt2DDisplay::drawPiece(const Coords2D& coords)
{
    m_scene.redrawSquare(coords);
}

QPointF Qt2DDisplay::getSquareCenter(const Coords2D& square) const
{
    return m_scene.getGeometry().getSquareCenter(square);
}

Qt2DPiece* Qt2DDisplay::getPieceOn(const Coords2D& square) const
{
    return m_scene.getPieceOn(square);
}

void Qt2DDisplay::movePiece(CMove move, ChessBoard position, GameState state)
{
    m_scene.showMove(move, position, state);
}

void Qt2DDisplay::updateGame()
{
    m_scene.redraw();
}

void Qt2DDisplay::displayHelper(QPointF pos)
{
    if (const Qt2DPiece* pPiece = m_scene.getPieceOn(m_scene.getGeometry().getSquareAt(pos)))
        m_scene.showHints(pPiece->getSquare());
}

void Qt2DDisplay::stopHelper()
{
    m_scene.hideHints();
}

void Qt2DDisplay::resizeEvent(QResizeEvent* pEvent)
{
    QGraphicsView::resizeEvent(pEvent);
    layoutScene();
}

void Qt2DDisplay::layoutScene()
{
    // Without frame or scroll bars the viewport is the whole widget, and the
    // widget's size is right even before it is first shown.
    m_scene.setGeometry(Qt2DGeometry(m_orientation, size()));
}

void Qt2DDisplay::showArrows(Qt2DArrows::Layer layer, const QList<CMove>& moves)
{
    QList<Qt2DArrows::Arrow> arrows;
    for (const CMove& move : moves)
        arrows.append({move.m_start, move.m_end});
    if (arrows != m_scene.getArrows().get(layer))
        m_scene.getArrows().show(layer, arrows);
}

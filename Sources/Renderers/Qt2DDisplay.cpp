#include "Qt2DDisplay.h"

#include "Game/Rules/CandidateMoves.h"
#include "Qt2DPiece.h"
#include "UI/PromotionDialog.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsRectItem>
#include <QParallelAnimationGroup>
#include <QPen>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QSvgRenderer>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace
{
const QColor lightSquareColor(255, 206, 158);
const QColor darkSquareColor(209, 139, 71);
const QColor targetColor(149, 200, 112, 128);
const QColor captureColor(134, 113, 200, 128);
const QColor attackerColor(255, 89, 95, 128);

constexpr int animationDuration = 1500;
// Pieces carried or sliding pass over the others; hints cover everything.
constexpr qreal movingPieceZ = 1;
constexpr qreal helperZ = 2;

QPropertyAnimation* createAnimation(Qt2DPiece* pPiece, const char* property, const QVariant& endValue)
{
    auto* pAnimation = new QPropertyAnimation(pPiece, property);
    pAnimation->setDuration(animationDuration);
    pAnimation->setEndValue(endValue);
    pAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    return pAnimation;
}

// The move the game sends once the start position stands on the board.
bool isSetUp(const CMove& move)
{
    return move.m_color == -1 && move.m_start == Coords2D() && move.m_end == Coords2D();
}
}

Qt2DDisplay::Qt2DDisplay(QWidget* pParent) : QGraphicsView(pParent)
{
    m_images.insert(Pawn, {":/pieces/wpawn.svg", ":/pieces/bpawn.svg"});
    m_images.insert(Rook, {":/pieces/wrook.svg", ":/pieces/brook.svg"});
    m_images.insert(Knight, {":/pieces/wknight.svg", ":/pieces/bknight.svg"});
    m_images.insert(Bishop, {":/pieces/wbishop.svg", ":/pieces/bbishop.svg"});
    m_images.insert(Queen, {":/pieces/wqueen.svg", ":/pieces/bqueen.svg"});
    m_images.insert(King, {":/pieces/wking.svg", ":/pieces/bking.svg"});
    setScene(&m_scene);
    // The squares are cut from the widget's whole size, so the board starts
    // at its top left corner with no frame taking room from it.
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(this, &Qt2DDisplay::gameUpdateSignal, this, &Qt2DDisplay::updateGame);
    connect(this, &Qt2DDisplay::pieceMoved, this, &Qt2DDisplay::movePiece);
    qRegisterMetaType<CMove>("CMove");
}

Qt2DDisplay::~Qt2DDisplay()
{
    stopAnimations();
}

void Qt2DDisplay::setBoard(const ChessBoard* pBoard)
{
    assert(pBoard);
    m_board = pBoard;
    resize(600, 400);
    layoutScene(size());
}

void Qt2DDisplay::setRules(const Rules<ChessBoard>* pRules)
{
    m_rules = pRules;
}

void Qt2DDisplay::setMutex(std::mutex* pMutex)
{
    m_mutex = pMutex;
}

void Qt2DDisplay::setPlayable(int color, bool isPlayable)
{
    if (color == White || color == Black)
        m_isPlayable[color] = isPlayable;
}

void Qt2DDisplay::setSideToMove(int color)
{
    m_sideToMove = color;
}

void Qt2DDisplay::notify(const CMove& move)
{
    // Called on the game thread: the scene is left to the GUI thread.
    if (move.m_isValid)
        emit pieceMoved(move);
    else if (isSetUp(move))
        emit gameUpdateSignal();
    else
        QMetaObject::invokeMethod(this, [this, move] { putBack(move); }, Qt::QueuedConnection);
}

void Qt2DDisplay::drawBoard()
{
    for (int i = 0; i < m_board->getSize(0); ++i) {
        for (int j = 0; j < m_board->getSize(1); ++j) {
            const QColor& color = (i + j) % 2 == 0 ? lightSquareColor : darkSquareColor;
            m_scene.addRect(i * m_squareWidth, j * m_squareHeight, m_squareWidth, m_squareHeight, QPen(),
                            QBrush(color));
        }
    }
}

void Qt2DDisplay::drawPieces()
{
    if (!m_board)
        return;
    std::vector<PlacedPiece> pieces;
    {
        // One consistent position, read in one go.
        const std::unique_lock<std::mutex> lock = lockBoard();
        pieces = m_board->getPieces();
    }
    for (const PlacedPiece& placed : pieces)
        placePiece(placed.first, placed.second);
}

void Qt2DDisplay::drawPiece(const Coords2D& coords)
{
    Piece piece;
    {
        const std::unique_lock<std::mutex> lock = lockBoard();
        piece = m_board->getPiece(coords);
    }
    placePiece(coords, piece);
}

QPointF Qt2DDisplay::getSquareCenter(const Coords2D& square) const
{
    return QPointF(m_squareWidth / 2 + square.x * m_squareWidth, m_squareHeight / 2 + square.y * m_squareHeight);
}

Qt2DPiece* Qt2DDisplay::getPieceOn(const Coords2D& square) const
{
    const auto found = std::find_if(m_pieces.cbegin(), m_pieces.cend(),
                                    [&square](const Qt2DPiece* pPiece) { return pPiece->getSquare() == square; });
    return found == m_pieces.cend() ? nullptr : *found;
}

void Qt2DDisplay::movePiece(CMove move)
{
    if (move.m_color == White || move.m_color == Black)
        m_sideToMove = 1 - move.m_color;
    // A piece the person dropped is placed at once; one still on its square
    // (an engine's move) slides there. Nobody watches a hidden view slide.
    Qt2DPiece* pMover = getPieceOn(move.m_start);
    if (pMover && pMover->isAtHome() && isVisible())
        animate(move, pMover);
    else
        updateGame();
}

void Qt2DDisplay::updateGame()
{
    // Deleting the piece in the person's hand would end the drag under the
    // mouse: the redraw waits for the drop.
    if (dynamic_cast<Qt2DPiece*>(m_scene.mouseGrabberItem())) {
        m_isRedrawDeferred = true;
        return;
    }
    clearPieces();
    drawPieces();
}

namespace
{
// A pawn reaching the last row needs a piece to become before the rules
// accept it; any piece reaches the square the same way.
CMove hintMove(const ChessBoard& board, int color, const Coords2D& from, const Coords2D& to)
{
    CMove move(color, from, to);
    if (board.getPiece(from).m_type == Pawn && (to.y == 0 || to.y == 7))
        move.setProperty("promotion", 'q');
    return move;
}
}

void Qt2DDisplay::displayHelper(QPointF pos, int color)
{
    if (!m_board || !m_rules)
        return;
    const Coords2D square = getSquareAt(pos);
    if (!Board2D::isOnBoard(square))
        return;
    QList<QPair<Coords2D, QColor>> marks;
    {
        const std::unique_lock<std::mutex> lock = lockBoard();
        const Piece& picked = m_board->getPiece(square);
        // The rules refuse every move from a square without a piece of that
        // side, and every move its geometry does not allow.
        if (picked.isPiece() && picked.m_color == color) {
            for (const Coords2D& target : CandidateMoves(*m_board, square)) {
                CMove move = hintMove(*m_board, color, square, target);
                if (m_rules->isValidMove(*m_board, move))
                    marks.append({target, m_board->getPiece(target).isPiece() ? captureColor : targetColor});
            }
        }
        for (int i = 0; i < m_board->getSize(0); ++i) {
            for (int j = 0; j < m_board->getSize(1); ++j) {
                const Piece& other = m_board->getPiece(Coords2D(i, j));
                if (!other.isPiece() || other.m_color == color)
                    continue;
                CMove attack = hintMove(*m_board, other.m_color, Coords2D(i, j), square);
                if (m_rules->isValidMove(*m_board, attack))
                    marks.append({attack.m_start, attackerColor});
            }
        }
    }
    for (const QPair<Coords2D, QColor>& mark : marks)
        addHelper(mark.first, mark.second);
}

void Qt2DDisplay::stopHelper()
{
    for (QGraphicsRectItem* pHelper : std::as_const(m_helpers)) {
        m_scene.removeItem(pHelper);
        delete pHelper;
    }
    m_helpers.clear();
    redrawIfDeferred();
}

void Qt2DDisplay::resizeEvent(QResizeEvent* pEvent)
{
    QGraphicsView::resizeEvent(pEvent);
    layoutScene(pEvent->size());
}

void Qt2DDisplay::collectMove(QPointF start, QPointF end, int color)
{
    dropPiece(qobject_cast<Qt2DPiece*>(sender()), start, end, color);
    redrawIfDeferred();
}

void Qt2DDisplay::dropPiece(QPointer<Qt2DPiece> pPiece, const QPointF& start, const QPointF& end, int color)
{
    const Coords2D from = getSquareAt(start);
    const Coords2D to = getSquareAt(end);
    if (from == to) {
        assert(pPiece);
        pPiece->resetPosition();
        return;
    }
    if (!isPlayable(color)) {
        if (pPiece)
            pPiece->resetPosition();
        return;
    }
    CMove move(color, from, to);
    if (needsPromotion(move))
        move.setProperty("promotion", askPromotion(color));
    // The piece stays where it was dropped only while the game may take the
    // move now; the dialog above may have let the piece be redrawn meanwhile.
    if (pPiece) {
        if (move.m_isValid && color == m_sideToMove)
            m_pendingDrops.append({pPiece, from, to});
        else
            pPiece->resetPosition();
    }
    emit movePlayed(move);
}

void Qt2DDisplay::redrawIfDeferred()
{
    if (!m_isRedrawDeferred)
        return;
    m_isRedrawDeferred = false;
    // Queued: the piece that was dropped is still inside its own event handler.
    QMetaObject::invokeMethod(this, &Qt2DDisplay::updateGame, Qt::QueuedConnection);
}

std::unique_lock<std::mutex> Qt2DDisplay::lockBoard() const
{
    return m_mutex ? std::unique_lock<std::mutex>(*m_mutex) : std::unique_lock<std::mutex>();
}

void Qt2DDisplay::layoutScene(const QSize& size)
{
    if (!m_board)
        return;
    m_squareWidth = size.width() / m_board->getSize(0);
    m_squareHeight = size.height() / m_board->getSize(1);
    clearScene();
    // The board alone sets the scene's extent: a piece carried off the board
    // must not grow it and bring up scroll bars.
    m_scene.setSceneRect(0, 0, m_squareWidth * m_board->getSize(0), m_squareHeight * m_board->getSize(1));
    drawBoard();
    drawPieces();
}

void Qt2DDisplay::clearPieces()
{
    stopAnimations();
    for (Qt2DPiece* pPiece : std::as_const(m_pieces)) {
        m_scene.removeItem(pPiece);
        delete pPiece;
    }
    m_pieces.clear();
    m_pendingDrops.clear();
}

void Qt2DDisplay::clearScene()
{
    clearPieces();
    m_scene.clear();
    m_helpers.clear();
}

void Qt2DDisplay::placePiece(const Coords2D& square, const Piece& piece)
{
    if (!piece.isPiece())
        return;
    QSvgRenderer* pRenderer = getRenderer(piece.m_type, piece.m_color);
    if (!pRenderer)
        return;
    auto* pPiece = new Qt2DPiece(pRenderer, piece.m_color, piece.m_type, square);
    connect(pPiece, &Qt2DPiece::pieceMoved, this, &Qt2DDisplay::collectMove);
    connect(pPiece, &Qt2DPiece::requestHelper, this, &Qt2DDisplay::displayHelper);
    connect(pPiece, &Qt2DPiece::stopHelper, this, &Qt2DDisplay::stopHelper);
    pPiece->setScale(getPieceScale(pPiece->boundingRect()));
    m_scene.addItem(pPiece);
    pPiece->setHomePosition(getHomePosition(square, pPiece->boundingRect()));
    m_pieces.append(pPiece);
}

QSvgRenderer* Qt2DDisplay::getRenderer(int type, int color)
{
    const auto images = m_images.constFind(type);
    if (images == m_images.cend())
        return nullptr;
    const QString& path = color == White ? images->first : images->second;
    // One parsed image per file, shared by every item that shows it.
    QSvgRenderer*& pRenderer = m_renderers[path];
    if (!pRenderer)
        pRenderer = new QSvgRenderer(path, this);
    return pRenderer;
}

qreal Qt2DDisplay::getPieceScale(const QRectF& bounds) const
{
    if (bounds.isEmpty())
        return 0;
    const float horizontal = static_cast<float>(m_squareWidth / bounds.width());
    const float vertical = static_cast<float>(m_squareHeight / bounds.height());
    return std::min(horizontal, vertical);
}

QPointF Qt2DDisplay::getHomePosition(const Coords2D& square, const QRectF& bounds) const
{
    const qreal scale = getPieceScale(bounds);
    return QPointF(square.x * m_squareWidth + (m_squareWidth - scale * bounds.width()) * 0.5,
                   square.y * m_squareHeight + (m_squareHeight - scale * bounds.height()) * 0.5);
}

Coords2D Qt2DDisplay::getSquareAt(const QPointF& point) const
{
    if (m_squareWidth <= 0 || m_squareHeight <= 0)
        return Coords2D();
    // Truncated toward zero; anything further off the board than one square is -1 or the size.
    const auto index = [](qreal value, int squareSize, int count) {
        return static_cast<int>(std::clamp(std::trunc(value / squareSize), -1.0, static_cast<double>(count)));
    };
    return Coords2D(index(point.x(), m_squareWidth, m_board->getSize(0)),
                    index(point.y(), m_squareHeight, m_board->getSize(1)));
}

bool Qt2DDisplay::isPlayable(int color) const
{
    return (color == White || color == Black) && m_isPlayable[color];
}

bool Qt2DDisplay::needsPromotion(const CMove& move) const
{
    Piece piece;
    {
        const std::unique_lock<std::mutex> lock = lockBoard();
        piece = m_board->getPiece(move.m_start);
    }
    if (!piece.m_isOccupied || piece.m_type != Pawn)
        return false;
    return (move.m_color == White && move.m_end.y == 7) || (move.m_color == Black && move.m_end.y == 0);
}

char Qt2DDisplay::askPromotion(int color)
{
    PromotionDialog dialog(color, this);
    dialog.exec();
    return dialog.getSelectedPiece();
}

void Qt2DDisplay::putBack(const CMove& refused)
{
    for (auto drop = m_pendingDrops.begin(); drop != m_pendingDrops.end();) {
        if (drop->m_start == refused.m_start && drop->m_end == refused.m_end) {
            if (drop->m_piece)
                drop->m_piece->resetPosition();
            drop = m_pendingDrops.erase(drop);
        } else {
            ++drop;
        }
    }
}

void Qt2DDisplay::animate(const CMove& move, Qt2DPiece* pMover)
{
    auto* pGroup = new QParallelAnimationGroup(this);
    const auto slide = [this, pGroup](Qt2DPiece* pPiece, const Coords2D& to) {
        pPiece->setZValue(movingPieceZ);
        pGroup->addAnimation(createAnimation(pPiece, "pos", getHomePosition(to, pPiece->boundingRect())));
    };
    slide(pMover, move.m_end);

    Qt2DPiece* pCaptured = getPieceOn(move.m_end);
    // En passant: the pawn taken stands beside the one that moves.
    if (!pCaptured && pMover->getType() == Pawn && move.m_start.x != move.m_end.x)
        pCaptured = getPieceOn(Coords2D(move.m_end.x, move.m_start.y));
    if (pCaptured && pCaptured->getColor() != pMover->getColor())
        pGroup->addAnimation(createAnimation(pCaptured, "opacity", 0));

    // Castling: the rook passes over the king.
    if (pMover->getType() == King && std::abs(move.m_end.x - move.m_start.x) == 2) {
        const bool isKingSide = move.m_end.x > move.m_start.x;
        if (Qt2DPiece* pRook = getPieceOn(Coords2D(isKingSide ? 7 : 0, move.m_start.y)))
            slide(pRook, Coords2D(isKingSide ? 5 : 3, move.m_start.y));
    }

    // The board has the final say once the pieces have arrived.
    connect(pGroup, &QAbstractAnimation::finished, this, &Qt2DDisplay::updateGame);
    m_animations.append(pGroup);
    pGroup->start(QAbstractAnimation::DeleteWhenStopped);
}

void Qt2DDisplay::stopAnimations()
{
    for (const QPointer<QAbstractAnimation>& pAnimation : std::as_const(m_animations)) {
        if (pAnimation) {
            pAnimation->disconnect(this);
            pAnimation->stop();
        }
    }
    m_animations.clear();
}

void Qt2DDisplay::addHelper(const Coords2D& square, const QColor& color)
{
    QGraphicsRectItem* pHelper = m_scene.addRect(square.x * m_squareWidth, square.y * m_squareHeight, m_squareWidth,
                                                 m_squareHeight, QPen(), QBrush(color));
    pHelper->setZValue(helperZ);
    m_helpers.append(pHelper);
}

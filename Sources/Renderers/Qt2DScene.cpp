/*
 * Shows a chess game as a graphics scene and turns mouse and keyboard input into moves. A press,
 * drag or pair of clicks ends in play(), which sends the move out through movePlayed; the answer
 * comes back through showMove(), and only an accepted move or a new position changes the game's
 * position kept here. Until then the move is kept in one of two lists, dropped moves for the side
 * to move and waiting moves for the other side. redraw() brings the piece items in line with the
 * position shown, and updateMarks() does the same for the coloured marks. While a past position is
 * shown, the game's own position goes on being updated underneath.
 */
#include "Qt2DScene.h"

#include "Game/Rules/MoveRefusal.h"
#include "Qt2DPauseCover.h"
#include "Qt2DPiece.h"
#include "Qt2DSymbolPieces.h"
#include "UI/PromotionDialog.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>

namespace
{
// A carried piece passes over the others.
constexpr qreal carriedPieceZ = 1;

// Gives each square of the board its own slot from 0 to 63, column by column: x 4, y 1 is 4 * 8 +
// 1 = 33. The square must be on the board, since nothing is checked here.
int indexOf(const Coords2D& square)
{
    return square.x * 8 + square.y;
}

// Compares only the side and the two squares. Validity and the promotion property are left out, so
// an answer that differs in these still finds the move that was sent.
bool isSameMove(const CMove& first, const CMove& second)
{
    return first.m_color == second.m_color && first.m_start == second.m_start && first.m_end == second.m_end;
}

// The type is used as an index into the names and must lie between 0 and 6: type 3 in white gives
// ":/pieces/wknight.svg".
QString imagePath(int type, int color)
{
    static const char* const names[] = {"", "pawn", "rook", "knight", "bishop", "queen", "king"};
    return QStringLiteral(":/pieces/%1%2.svg").arg(color == White ? 'w' : 'b').arg(QLatin1String(names[type]));
}
}

Qt2DScene::Qt2DScene(QObject* pParent)
    : QGraphicsScene(pParent), m_pauseCover(new Qt2DPauseCover()), m_board(this), m_marks(this), m_arrows(this)
{
    // The end of a slide leads to a full redraw, which is what gives the moved and taken pieces
    // their proper items; slide() only moves and fades the old ones.
    connect(&m_animation, &Qt2DAnimation::finished, this, &Qt2DScene::redraw);
    addItem(m_pauseCover);
}

Qt2DScene::~Qt2DScene()
{
    // The base class deletes the items only after this body has run, so the animation is stopped
    // while the pieces it moves still exist.
    m_animation.cancel();
}

void Qt2DScene::setPosition(const ChessBoard& board, const GameState& state, const CMove& lastMove)
{
    m_animation.cancel();
    m_position = board;
    m_state = state;
    m_lastMove = lastMove;
    // Must come before redraw(), which would otherwise put a piece back on the square of a dropped
    // move that no longer counts.
    forgetSentMoves();
    m_selected = Coords2D();
    redraw();
    updateMarks();
    emit stateChanged(m_state);
}

// Sorts the game's answer into three cases: a valid move is played on the view, a move with colour
// -1 and a start off the board stands for a whole new position without a last move, and the rest
// is a refusal.
void Qt2DScene::showMove(const CMove& move, const ChessBoard& board, const GameState& state)
{
    if (move.m_isValid)
        acceptMove(move, board, state);
    else if (move.m_color == -1 && !Board2D::isOnBoard(move.m_start))
        setPosition(board, state, CMove());
    else
        refuseMove(move, board);
}

// Keeps the past position beside the game's, not in its place. Dropped and waiting moves are kept
// too, and show again after returnToGame().
void Qt2DScene::showPast(const ChessBoard& board, const GameState& state, const CMove& move)
{
    m_animation.finishNow();
    m_isReviewing = true;
    m_past = board;
    m_pastState = state;
    m_pastMove = move;
    // Cleared before redraw(), which puts itself off as long as a piece is carried and would leave
    // the old position on show.
    m_press = Press();
    m_selected = Coords2D();
    hideHints();
    redraw();
    updateMarks();
}

void Qt2DScene::returnToGame()
{
    if (!m_isReviewing)
        return;
    m_isReviewing = false;
    redraw();
    updateMarks();
}

// Does nothing when the state stays the same, so a repeated call does not throw away a press or a
// chosen piece.
void Qt2DScene::setPaused(bool isPaused)
{
    if (isPaused == m_isPaused)
        return;
    m_isPaused = isPaused;
    // A piece in the hand goes home; nothing is played while paused.
    m_press = Press();
    m_selected = Coords2D();
    hideHints();
    m_pauseCover->setVisible(isPaused);
    redraw();
    updateMarks();
}

// Board, marks, arrows and pieces all take the same geometry in one call, so that they keep to the
// same squares. The piece items are kept and only fitted again by redraw().
void Qt2DScene::setGeometry(const Qt2DGeometry& geometry)
{
    m_animation.cancel();
    m_geometry = geometry;
    setSceneRect(geometry.getSceneRect());
    m_pauseCover->cover(geometry.getSceneRect());
    m_board.draw(geometry);
    m_marks.setGeometry(geometry);
    m_arrows.setGeometry(geometry);
    // A piece carried across a resize goes home with the others.
    m_press = Press();
    redraw();
    updateMarks();
}

void Qt2DScene::setStyle(const Qt2DBoardStyle& style)
{
    m_animation.finishNow();
    // Has to be asked before m_style is overwritten. With the same set of pieces the items and
    // their images stay, and only the board is drawn again.
    const bool hasNewPieces = style.pieces != m_style.pieces;
    m_style = style;
    m_animation.setDuration(style.slideMilliseconds);
    m_board.setLook(style.getPalette(), style.hasCoordinates);
    m_board.draw(m_geometry);
    if (!hasNewPieces)
        return;
    m_press = Press();
    // The items go before the renderers, because they paint through renderers they share and do
    // not own.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            removePiece(Coords2D(x, y));
    qDeleteAll(m_renderers);
    // Sets every slot back to null, so that getRenderer() loads the images of the new set instead
    // of handing out deleted ones.
    m_renderers = {};
    redraw();
}

void Qt2DScene::setPlayable(int color, bool isPlayable)
{
    // Other colours are ignored, as the colour is used as an index.
    if (color == White || color == Black)
        m_isPlayable[color] = isPlayable;
}

void Qt2DScene::setShowsLegalMoves(bool isShown)
{
    m_showsLegalMoves = isShown;
    updateMarks();
}

// Can be called at any time: during a drag it only notes that it is due, and mouseReleaseEvent()
// makes up for it. It also stops a running slide, so code that has just started one must not call
// it.
void Qt2DScene::redraw()
{
    // Taking away the piece under the mouse would end the person's drag.
    if (m_press.m_isCarried) {
        m_isRedrawDeferred = true;
        return;
    }
    m_isRedrawDeferred = false;
    m_animation.cancel();
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            redrawSquare(Coords2D(x, y));
    // The position may have changed while the right button is held, so the hints are worked out
    // anew for the same square.
    if (Board2D::isOnBoard(m_hintsOf))
        showHints(m_hintsOf);
}

// Replaces the item only when the square holds another piece than before. Keeping it otherwise
// saves work and leaves pointers to it valid, such as the one held by a promotion question.
void Qt2DScene::redrawSquare(const Coords2D& square)
{
    const Piece& piece = getShownPosition().getPiece(square);
    Qt2DPiece* pItem = getPieceOn(square);
    if (!pItem || !piece.isPiece() || pItem->getColor() != piece.m_color || pItem->getType() != piece.m_type) {
        removePiece(square);
        placePiece(square, piece);
        return;
    }
    // The item that shows this piece already is kept, fitted to its square.
    pItem->setOpacity(1);
    // A fade or a drag may have left the item pale or raised; both are undone before it is used
    // again.
    pItem->setZValue(0);
    pItem->fitInto(m_geometry.getSquareRect(square));
    if (m_isReviewing)
        return;
    // A dropped piece stays on the square the person chose until the game answers.
    const auto dropped = std::find_if(m_droppedMoves.cbegin(), m_droppedMoves.cend(),
                                      [&square](const CMove& move) { return move.m_start == square; });
    // Moves the item without touching its home, so resetPosition() still takes it back to its
    // start square if the move is refused.
    if (dropped != m_droppedMoves.cend())
        pItem->setPos(pItem->getPositionIn(m_geometry.getSquareRect(dropped->m_end)));
}

// Works on the game's position and marks both where the piece may go and what attacks it. The
// square is remembered so that the hints can follow later changes of the position.
void Qt2DScene::showHints(const Coords2D& square)
{
    const Piece& picked = m_position.getPiece(square);
    if (m_isReviewing || !picked.isPiece())
        return;
    m_hintsOf = square;
    QList<Qt2DMarks::Mark> marks;
    for (const Coords2D& target : m_rules.getLegalTargets(m_position, square))
        marks.append({target, m_position.getPiece(target).isPiece() ? Qt2DMarks::Capture : Qt2DMarks::Target});
    for (const Coords2D& attacker : m_rules.getAttackers(m_position, square, picked.m_color)) {
        // A piece the held one may take and that could take it in turn: both.
        const auto capture = std::find_if(marks.begin(), marks.end(), [&attacker](const Qt2DMarks::Mark& mark) {
            return mark.m_square == attacker && mark.m_kind == Qt2DMarks::Capture;
        });
        if (capture != marks.end())
            capture->m_kind = Qt2DMarks::CaptureOfAttacker;
        else
            marks.append({attacker, Qt2DMarks::Attacker});
    }
    m_marks.show(Qt2DMarks::Hints, marks);
}

void Qt2DScene::hideHints()
{
    m_hintsOf = Coords2D();
    m_marks.clear(Qt2DMarks::Hints);
}

// Drops the choice and all waiting moves, but not the dropped ones, which are still to be
// answered. The signal goes out only if there was a waiting move to cancel.
void Qt2DScene::cancelWaitingMoves()
{
    m_selected = Coords2D();
    if (m_waitingMoves.isEmpty()) {
        updateMarks();
        return;
    }
    m_waitingMoves.clear();
    updateMarks();
    emit waitingMovesCancelled();
}

void Qt2DScene::markSuggestion(const CMove& move)
{
    QList<Qt2DMarks::Mark> suggestion;
    // An invalid move leaves the list empty, which clears the earlier suggestion.
    if (move.m_isValid)
        suggestion = {{move.m_start, Qt2DMarks::Suggested}, {move.m_end, Qt2DMarks::Suggested}};
    m_marks.show(Qt2DMarks::Suggestion, suggestion);
}

// Finds the item by the square it was drawn for, not by where it stands now: a piece dropped
// elsewhere and not yet answered is still found under its start square. Off the board the answer
// is null.
Qt2DPiece* Qt2DScene::getPieceOn(const Coords2D& square) const
{
    return Board2D::isOnBoard(square) ? m_pieces[indexOf(square)] : nullptr;
}

void Qt2DScene::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    pEvent->accept();
    if (m_isReviewing || m_isPaused)
        return;
    Qt2DPiece* pPiece = getPieceAt(pEvent->scenePos());
    if (pEvent->button() == Qt::RightButton) {
        if (pPiece)
            showHints(pPiece->getSquare());
        else if (Board2D::isOnBoard(m_geometry.getSquareAt(pEvent->scenePos())))
            cancelWaitingMoves();
        return;
    }
    if (pEvent->button() != Qt::LeftButton)
        return;
    m_press = Press();
    if (!pPiece)
        return;
    m_press.m_piece = pPiece;
    // Keeps the grabbed point under the mouse. Pressed at (130, 70) on a piece at (100, 50), the
    // offset is (30, 20); with the mouse at (200, 90) the piece stands at (170, 70).
    m_press.m_offset = pEvent->scenePos() - pPiece->pos();
    // Not every press picks a piece up: pressing a piece that the chosen one could take leaves the
    // chosen one in hand, and then no signal is sent.
    if (getPieceInHand() == pPiece->getSquare() && canMove(pPiece->getColor()))
        emit piecePicked();
    updateMarks();
}

void Qt2DScene::mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent)
{
    pEvent->accept();
    if (m_isReviewing || m_isPaused || !(pEvent->buttons() & Qt::LeftButton) || !m_press.m_piece)
        return;
    if (!m_press.m_isCarried) {
        // A press becomes a drag only once the mouse has really moved.
        const QPointF moved = pEvent->scenePos() - pEvent->buttonDownScenePos(Qt::LeftButton);
        if (moved.manhattanLength() < QApplication::startDragDistance())
            return;
        // Once set, the drag lasts until the release, even if the mouse comes back to where it
        // started. From here on redraw() is deferred.
        m_press.m_isCarried = true;
        m_press.m_piece->setZValue(carriedPieceZ);
    }
    m_press.m_piece->setPos(pEvent->scenePos() - m_press.m_offset);
}

void Qt2DScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    pEvent->accept();
    if (m_isReviewing || m_isPaused)
        return;
    if (pEvent->button() == Qt::RightButton) {
        hideHints();
        return;
    }
    if (pEvent->button() != Qt::LeftButton)
        return;
    // The press is copied and cleared first, so that redraws and marks set off by the drop or
    // click no longer see a piece in the hand.
    const Press press = m_press;
    m_press = Press();
    if (press.m_isCarried && press.m_piece)
        drop(press, pEvent->scenePos());
    else
        click(m_geometry.getSquareAt(pEvent->buttonDownScenePos(Qt::LeftButton)));
    // Comes after the drop, so the new move is already in its list and the redraw leaves the piece
    // where it was put down.
    if (m_isRedrawDeferred)
        redraw();
    // The piece is out of the hand, unless it stays chosen.
    updateMarks();
}

void Qt2DScene::keyPressEvent(QKeyEvent* pEvent)
{
    if (m_isReviewing || m_isPaused || pEvent->key() != Qt::Key_Escape) {
        QGraphicsScene::keyPressEvent(pEvent);
        return;
    }
    pEvent->accept();
    cancelWaitingMoves();
}

// Decides between a click and a move. Dropped on the square it came from, the piece counts as
// clicked, so a short slip of the mouse within a square still chooses it.
void Qt2DScene::drop(const Press& press, const QPointF& at)
{
    Qt2DPiece* pPiece = press.m_piece;
    // A piece dropped before and not answered yet moves on from where it was dropped.
    Coords2D from = pPiece->getSquare();
    const auto dropped = std::find_if(m_droppedMoves.cbegin(), m_droppedMoves.cend(),
                                      [&from](const CMove& move) { return move.m_start == from; });
    // For a piece drawn on (4, 1) and dropped on (4, 3) without an answer yet, the next move
    // starts from (4, 3).
    if (dropped != m_droppedMoves.cend())
        from = dropped->m_end;
    const Coords2D to = m_geometry.getSquareAt(at);
    if (to == from) {
        pPiece->resetPosition();
        click(from);
        return;
    }
    m_selected = Coords2D();
    if (!canMove(pPiece->getColor())) {
        pPiece->resetPosition();
        updateMarks();
        return;
    }
    play(from, to, pPiece->getColor(), pPiece);
}

// The first click chooses a piece, the second plays it, changes the choice to another piece of the
// same side, or, on the same square, takes the choice back. The choice is cleared at the start, so
// each branch sets only what should remain.
void Qt2DScene::click(const Coords2D& square)
{
    const Coords2D selected = m_selected;
    m_selected = Coords2D();
    const Piece& clicked = m_position.getPiece(square);
    if (Board2D::isOnBoard(selected) && square != selected) {
        const int color = m_position.getPiece(selected).m_color;
        // Another piece of the same side is chosen instead.
        if (clicked.isPiece() && clicked.m_color == color)
            m_selected = square;
        else if (Board2D::isOnBoard(square))
            play(selected, square, color, nullptr);
    } else if (!Board2D::isOnBoard(selected) && clicked.isPiece() && canMove(clicked.m_color)) {
        m_selected = square;
    }
    updateMarks();
}

// The carried piece is null when the move was made by clicks, as there is then nothing to send
// home.
void Qt2DScene::play(const Coords2D& from, const Coords2D& to, int color, Qt2DPiece* pCarried)
{
    const CMove move(color, from, to);
    if (needsPromotion(move))
        askPromotion(move, pCarried);
    else
        send(move, pCarried);
}

// A move for the side to move is dropped: its piece stays where it was put until the answer comes.
// For the other side the piece goes home and the move waits, shown by its marks alone. An invalid
// move is kept in neither list.
void Qt2DScene::send(const CMove& move, const QPointer<Qt2DPiece>& pPiece)
{
    // A question asked meanwhile let the game go on: it may have ended.
    if (m_state.isOver()) {
        if (pPiece)
            pPiece->resetPosition();
        return;
    }
    if (move.m_isValid && move.m_color == m_state.m_sideToMove) {
        m_droppedMoves.append(move);
    } else {
        if (pPiece)
            pPiece->resetPosition();
        if (move.m_isValid)
            m_waitingMoves.append(move);
    }
    updateMarks();
    // Sent last, so that a receiver who answers at once through showMove() finds the move already
    // in its list.
    emit movePlayed(move);
}

bool Qt2DScene::needsPromotion(const CMove& move) const
{
    const Piece& piece = m_position.getPiece(move.m_start);
    if (!piece.isPiece() || piece.m_type != Pawn)
        return false;
    // Rows count from 0, so White promotes on y 7 and Black on y 0. The pawn is looked up in the
    // game's position, not by the item on the screen.
    return (move.m_color == White && move.m_end.y == 7) || (move.m_color == Black && move.m_end.y == 0);
}

void Qt2DScene::askPromotion(const CMove& move, Qt2DPiece* pCarried)
{
    // Asked without a loop of its own: the mouse event that dropped the pawn
    // returns, and the move is sent when the person has chosen.
    auto* dialog = new PromotionDialog(move.m_color, views().value(0));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A redraw may delete the carried piece while the question is open; the QPointer then turns
    // null and is tested before use. The move is copied, since the caller's own is gone by the
    // time the answer comes.
    connect(dialog, &QDialog::finished, this, [this, dialog, move, pPiece = QPointer<Qt2DPiece>(pCarried)] {
        if (dialog->isTakenBack()) {
            if (pPiece)
                pPiece->resetPosition();
            updateMarks();
            return;
        }
        CMove promotion = move;
        promotion.setProperty("promotion", dialog->getSelectedPiece());
        send(promotion, pPiece);
    });
    dialog->open();
}

// Says nothing about whose turn it is, which is why a move can be made ahead for the side that is
// not to move. The colour is tested first because it is an index.
bool Qt2DScene::canMove(int color) const
{
    return (color == White || color == Black) && m_isPlayable[color] && !m_state.isOver();
}

void Qt2DScene::acceptMove(const CMove& move, const ChessBoard& board, const GameState& state)
{
    // The slide still running ends now, on the position it was going to.
    m_animation.finishNow();
    // The answer uses up one sent move only, looked for among the dropped ones first and then
    // among the waiting ones.
    const bool wasDropped = takeMove(m_droppedMoves, move);
    if (!wasDropped)
        takeMove(m_waitingMoves, move);
    // Whatever else was sent for the side that has just moved waits for its next turn.
    m_waitingMoves.append(m_droppedMoves);
    m_droppedMoves.clear();

    // A slide is left out where it would show nothing or get in the way: in a past position, with
    // no visible view, for a move from the dropped list, or during a drag, when the redraw at its
    // end would be put off.
    const bool slides = m_animation.getDuration() > 0 && !m_isReviewing && !wasDropped && isWatched()
                     && getPieceOn(move.m_start) && !m_press.m_isCarried;
    if (slides)
        slide(move);
    // Sent before m_position is replaced, so that receivers get the position before the move as
    // well as the one after it.
    emit moveAccepted(move, m_position, board, state);
    m_position = board;
    m_state = state;
    m_lastMove = move;
    // A chosen piece that was just taken is chosen no more.
    if (m_state.isOver() || move.m_end == m_selected)
        m_selected = Coords2D();
    if (m_state.isOver())
        forgetSentMoves();
    // A redraw now would cancel the slide just started, so in that case it is left to the
    // animation's end and only the hints are renewed.
    if (!slides)
        redraw();
    else if (Board2D::isOnBoard(m_hintsOf))
        showHints(m_hintsOf);
    updateMarks();
    emit stateChanged(m_state);
}

// A dropped piece is sent home; a waiting one already went home when it was sent. The reason is
// worked out on the board passed in, which need not be the one shown.
void Qt2DScene::refuseMove(const CMove& move, const ChessBoard& board)
{
    if (takeMove(m_droppedMoves, move)) {
        if (Qt2DPiece* pPiece = getPieceOn(move.m_start))
            pPiece->resetPosition();
    } else if (!takeMove(m_waitingMoves, move)) {
        // Not a person's move of this view: the engine's player tells of its own.
        return;
    }
    updateMarks();
    emit moveRefused(move, QString::fromUtf8(describeRefusal(m_rules.explainRefusal(board, move))));
}

// Removes the first match only, so the same move sent twice is answered twice. The result tells
// the caller whether the move was in this list.
bool Qt2DScene::takeMove(QList<CMove>& moves, const CMove& move)
{
    const auto found = std::find_if(moves.begin(), moves.end(),
                                    [&move](const CMove& sent) { return isSameMove(sent, move); });
    if (found == moves.end())
        return false;
    moves.erase(found);
    return true;
}

void Qt2DScene::forgetSentMoves()
{
    for (const CMove& move : std::as_const(m_droppedMoves))
        if (Qt2DPiece* pPiece = getPieceOn(move.m_start))
            pPiece->resetPosition();
    m_droppedMoves.clear();
    m_waitingMoves.clear();
}

// Needs an item on the start square, which acceptMove() has checked. The items keep their old
// slots meanwhile; the redraw at the end sorts them out.
void Qt2DScene::slide(const CMove& move)
{
    Qt2DPiece* pMover = getPieceOn(move.m_start);
    m_animation.slide(pMover, pMover->getPositionIn(m_geometry.getSquareRect(move.m_end)));
    Qt2DPiece* pTaken = getPieceOn(move.m_end);
    // En passant: the pawn taken stands beside the one that moves.
    if (!pTaken && pMover->getType() == Pawn && move.m_start.x != move.m_end.x)
        pTaken = getPieceOn(Coords2D(move.m_end.x, move.m_start.y));
    if (pTaken && pTaken->getColor() != pMover->getColor())
        m_animation.fade(pTaken);
    // Castling: the rook passes over the king.
    if (pMover->getType() == King && std::abs(move.m_end.x - move.m_start.x) == 2) {
        const bool isKingSide = move.m_end.x > move.m_start.x;
        const Coords2D rookTo(isKingSide ? 5 : 3, move.m_start.y);
        if (Qt2DPiece* pRook = getPieceOn(Coords2D(isKingSide ? 7 : 0, move.m_start.y)))
            m_animation.slide(pRook, pRook->getPositionIn(m_geometry.getSquareRect(rookTo)));
    }
    m_animation.start();
}

// Without a view the answer is false, so moves are then shown without a slide.
bool Qt2DScene::isWatched() const
{
    const QList<QGraphicsView*> shown = views();
    return std::any_of(shown.cbegin(), shown.cend(), [](const QGraphicsView* pView) { return pView->isVisible(); });
}

// Builds five layers afresh from the current state, so it can be called after any change and as
// often as needed. Hints and the suggestion have their own methods and are left alone.
void Qt2DScene::updateMarks()
{
    const CMove& shownMove = m_isReviewing ? m_pastMove : m_lastMove;
    const GameState& shownState = m_isReviewing ? m_pastState : m_state;
    QList<Qt2DMarks::Mark> lastMove;
    if (shownMove.m_isValid)
        lastMove = {{shownMove.m_start, Qt2DMarks::Played}, {shownMove.m_end, Qt2DMarks::Played}};
    m_marks.show(Qt2DMarks::LastMove, lastMove);

    QList<Qt2DMarks::Mark> check;
    const Coords2D king = getShownPosition().getKingSquare(shownState.m_sideToMove);
    if (shownState.m_isCheck && Board2D::isOnBoard(king))
        check.append({king, Qt2DMarks::KingInCheck});
    m_marks.show(Qt2DMarks::Check, check);

    // The person's choices belong to the game's position, not to a past one.
    QList<Qt2DMarks::Mark> selection;
    if (Board2D::isOnBoard(m_selected) && !m_isReviewing)
        selection.append({m_selected, Qt2DMarks::Chosen});
    m_marks.show(Qt2DMarks::Selection, selection);

    QList<Qt2DMarks::Mark> waiting;
    if (!m_isReviewing)
        for (const CMove& move : std::as_const(m_waitingMoves))
            waiting += {{move.m_start, Qt2DMarks::WaitingMove}, {move.m_end, Qt2DMarks::WaitingMove}};
    m_marks.show(Qt2DMarks::Waiting, waiting);

    m_marks.show(Qt2DMarks::LegalMoves, getLegalMoveMarks());
}

// The pressed piece comes before the chosen one, except when it is of the other colour and so a
// possible target. With neither, the result is a square off the board.
Coords2D Qt2DScene::getPieceInHand() const
{
    const Qt2DPiece* pPressed = m_press.m_piece;
    // A press on a piece the chosen one would take leaves the chosen one in hand.
    const bool isTarget = pPressed && Board2D::isOnBoard(m_selected)
                       && pPressed->getColor() != m_position.getPiece(m_selected).m_color;
    return pPressed && !isTarget ? pPressed->getSquare() : m_selected;
}

// An empty list clears the layer, so each early return also takes away the marks shown before.
QList<Qt2DMarks::Mark> Qt2DScene::getLegalMoveMarks() const
{
    const Coords2D from = getPieceInHand();
    if (!m_showsLegalMoves || m_isReviewing || m_isPaused || !Board2D::isOnBoard(from))
        return {};
    const Piece& piece = m_position.getPiece(from);
    // A piece dropped and not answered yet has its move already.
    const bool isDropped = std::any_of(m_droppedMoves.cbegin(), m_droppedMoves.cend(),
                                       [&from](const CMove& move) { return move.m_start == from; });
    if (!piece.isPiece() || !canMove(piece.m_color) || isDropped)
        return {};
    QList<Qt2DMarks::Mark> marks;
    for (const Coords2D& target : m_rules.getLegalTargets(m_position, from)) {
        // A pawn that moves aside takes, en passant too, where no piece stands.
        const bool isCapture =
            m_position.getPiece(target).isPiece() || (piece.m_type == Pawn && target.x != from.x);
        marks.append({target, isCapture ? Qt2DMarks::LegalCapture : Qt2DMarks::LegalTarget});
    }
    return marks;
}

// The slot must be empty, as redrawSquare() sees to: an item still there would stay in the scene
// with nothing pointing to it. The type is checked because it picks the image.
void Qt2DScene::placePiece(const Coords2D& square, const Piece& piece)
{
    if (!piece.isPiece() || piece.m_type < Pawn || piece.m_type > King)
        return;
    auto* pPiece = new Qt2DPiece(getRenderer(piece.m_type, piece.m_color), piece.m_color, piece.m_type, square);
    addItem(pPiece);
    pPiece->fitInto(m_geometry.getSquareRect(square));
    m_pieces[indexOf(square)] = pPiece;
}

void Qt2DScene::removePiece(const Coords2D& square)
{
    Qt2DPiece*& pPiece = m_pieces[indexOf(square)];
    // Deleting an item also takes it out of the scene, and deleting null does nothing, so an empty
    // square needs no test.
    delete pPiece;
    pPiece = nullptr;
}

QSvgRenderer* Qt2DScene::getRenderer(int type, int color)
{
    // One parsed image per file, shared by every item that shows it.
    QSvgRenderer*& pRenderer = m_renderers[(color == White ? 0 : King + 1) + type];
    if (!pRenderer && m_style.pieces == Qt2DBoardStyle::Pieces::Symbols)
        pRenderer = new QSvgRenderer(Qt2DSymbolPieces::getImage(type, color), this);
    else if (!pRenderer)
        pRenderer = new QSvgRenderer(imagePath(type, color), this);
    return pRenderer;
}

Qt2DPiece* Qt2DScene::getPieceAt(const QPointF& point) const
{
    // The items come topmost first, so a piece lying over another is found before it. Marks and
    // board squares are passed over, as the cast goes by item type.
    for (QGraphicsItem* pItem : items(point))
        if (auto* pPiece = qgraphicsitem_cast<Qt2DPiece*>(pItem))
            return pPiece;
    return nullptr;
}

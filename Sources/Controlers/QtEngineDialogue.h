#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Move.h"
#include "Game/TimeControl.h"
#include "Uci/EngineEvaluation.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <optional>

// The dialogue with GNU Chess through our bridge, in lines of text and
// without any process: the game's events become the lines to send, and each
// line the engine writes becomes what it means for the game.
//
// Sent: "white" and "go" when the engine moves first, the other side's moves
// in coordinates, "quit". A game that holds moves it replayed before its
// loop began sends "force" and every one of them, both sides', then "go" on
// the engine's turn, or "playother" before the other side's next move. A
// game from a set position sends "force" and "setboard FEN" before them,
// then the same. Read:
// "My move is: e7e5" (GNU Chess itself puts a blank before the colon),
// "Evaluation: depth 12 score cp 35 pv e7e5 g1f3" before it when the
// engine gave a score, "Error (no move): ..." when the engine has none,
// "Error (engine): ..." when it stopped; anything else means nothing.
//
// A move, "no move" or an evaluation counts only on the engine's turn, which begins when
// it is sent "go" or the other side's move and ends with its move: a line
// that comes at any other time is no answer, now or later. A copy of the
// engine's last move that comes late, on its next turn, is no answer
// either: the square that move left is empty, so it can never be legal
// again at once.
class QtEngineDialogue
{
    Q_DECLARE_TR_FUNCTIONS(QtEngineDialogue)

public:
    using GameMove = Move<ChessBoard::Coords>;

    struct Answer
    {
        enum class Kind { Nothing, Move, NoMove, EngineError, Evaluation };

        Kind kind = Kind::Nothing;
        // A Move's move.
        GameMove move;
        // What the person is told of a NoMove or an EngineError.
        QString reason;
        // An Evaluation's: the engine's of the move it is about to play.
        EngineEvaluation evaluation;
    };

    // What the game asking for a move comes to: the lines that set the
    // engine thinking when nothing has yet, and the answer.
    struct Ask
    {
        QByteArrayList lines;
        Answer answer;
    };

    // More lines than this without a move, and the engine is talking to
    // itself: an engine error.
    static constexpr int maxLinesWithoutMove = 300;

    // engineName: who the person is told failed, e.g. "GNU Chess".
    explicit QtEngineDialogue(QString engineName = QStringLiteral("GNU Chess"));

    // The engine is told its side at the first move asked or applied, when
    // the moves the game replayed are known.
    void setColor(int color);
    // The game starts from this position: the engine plays no side until
    // told, as after replayed moves.
    QByteArrayList startPosition(const QByteArray& fen);
    // A move the game replayed before its loop began, either side's.
    QByteArrayList moveReplayed(const GameMove& move);
    // Any move the game applied: the other side's is sent, the engine's own
    // means the game accepted it.
    QByteArrayList moveApplied(const GameMove& move);
    // The game wants a move. Asked twice before it applied one of the
    // engine's moves, it refused the first answer: an engine error.
    Ask askedToMove();
    QByteArrayList quit() const;
    // A game on a clock, in xboard's words: "level 0 M I" once at the start,
    // then "time N" and "otim N" (centiseconds, the engine's own time first)
    // before each line that begins its turn.
    static QByteArrayList clockStarted(const TimeControl& control);
    static QByteArrayList clockBeforeTurn(std::chrono::milliseconds own, std::chrono::milliseconds opponent);

    Answer read(QByteArray line);

private:
    // "force" unless sent already; the engine plays no side.
    QByteArrayList force();
    Answer readOnTurn(const QByteArray& line);
    QString stoppedReason(const QString& bridgeReason) const;

    QString m_engineName;
    int m_color = -1;
    // Whether the bridge knows the side the engine plays: Black is its
    // own choice, any other needs telling.
    bool m_hasSide = false;
    // Moves were replayed and the engine plays no side until told.
    bool m_isForced = false;
    bool m_isEngineTurn = false;
    // The engine's last move, until the game applies it.
    std::optional<GameMove> m_offeredMove;
    // The engine's move the game applied last, in coordinates.
    QByteArray m_playedMove;
    int m_asksSinceOwnMove = 0;
    int m_linesWithoutMove = 0;
};

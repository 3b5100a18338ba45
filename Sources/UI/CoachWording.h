#pragma once

#include "Game/MoveJudgement.h"
#include "Renderers/CMove.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// What the coach says of a move that gave much away, in the shape
// "12. Qxb7?? allows Bxf6, taking the knight: Nf3 was better, +0.60 → −2.40":
// the threat is the engine's best reply to the move, the better move its
// best move in the position before; a piece is named only when the threat
// takes it on the board.
class CoachWording
{
    Q_DECLARE_TR_FUNCTIONS(CoachWording)

public:
    struct Check
    {
        // As the move list names it: "12. Qxb7".
        QString m_move;
        MoveJudgement m_judgement = MoveJudgement::Good;
        ChessBoard m_before;
        std::optional<CMove> m_better;
        WhiteScore m_scoreBefore;
        ChessBoard m_after;
        std::optional<CMove> m_threat;
        WhiteScore m_scoreAfter;
    };

    static QString describe(const Check& check);

private:
    // "Bxf6, taking the knight", or the move alone when it takes nothing.
    static QString describeThreat(const ChessBoard& after, const CMove& threat);
};

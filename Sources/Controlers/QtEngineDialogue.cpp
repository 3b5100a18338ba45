/*
 * Translates both ways between game events and engine text, without sending or reading anything
 * itself. The event methods return the lines to send and update the state: whether the engine has
 * a side, whether it was forced, whether it is on turn, which move it offered and which was last
 * accepted. read() then judges a line against that state. The caller must send the returned lines
 * in order, because the state already counts them as sent.
 */
#include "QtEngineDialogue.h"

#include "Game/MoveText.h"

#include <utility>

namespace
{
using Answer = QtEngineDialogue::Answer;
using Kind = Answer::Kind;

// These tags must open the line, while the move marker below may stand anywhere in it.
const QByteArray engineErrorTag = "Error (engine):";
const QByteArray noMoveTag = "Error (no move):";
const QByteArray evaluationTag = "Evaluation:";

// The text after "My move is" and a colon, blanks allowed between them, or
// false when the line carries no move.
bool findMoveText(const QByteArray& line, QByteArray& moveText)
{
    static const QByteArray marker = "My move is";
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
        return false;
    // In "My move is : e7e5" the marker ends at index 10 and the colon is at 11, so the text
    // returned is " e7e5", its blank kept.
    qsizetype colon = at + marker.size();
    while (colon < line.size() && line[colon] == ' ')
        ++colon;
    if (colon >= line.size() || line[colon] != ':')
        return false;
    moveText = line.mid(colon + 1);
    return true;
}

QString textAfter(const QByteArray& line, const QByteArray& tag)
{
    return QString::fromLocal8Bit(line.mid(tag.size())).trimmed();
}

Answer engineError(const QString& reason)
{
    return {Kind::EngineError, {}, reason, {}};
}

// The engine as White in a game it plays from the start.
QByteArrayList opening()
{
    return {"white", "go"};
}
}

QtEngineDialogue::QtEngineDialogue(QString engineName) : m_engineName(std::move(engineName))
{
}

// Colour 0 leaves m_hasSide false, so the first ask or the first move of the other side still
// sends the lines that give the engine its side.
void QtEngineDialogue::setColor(int color)
{
    m_color = color;
    m_hasSide = color != 0;
}

QByteArrayList QtEngineDialogue::startPosition(const QByteArray& fen)
{
    // A set position followed by two replayed moves gives "force", "setboard ...", move, move:
    // later calls find m_isForced set and add only their move.
    QByteArrayList lines = force();
    lines.append("setboard " + fen);
    return lines;
}

QByteArrayList QtEngineDialogue::moveReplayed(const GameMove& move)
{
    QByteArrayList lines = force();
    lines.append(QByteArray::fromStdString(writeMove(move)));
    return lines;
}

QByteArrayList QtEngineDialogue::force()
{
    QByteArrayList lines;
    if (!m_isForced)
        lines.append("force");
    m_isForced = true;
    // Cleared for either colour, since a forced engine plays neither side until "go" or
    // "playother".
    m_hasSide = false;
    return lines;
}

QByteArrayList QtEngineDialogue::moveApplied(const GameMove& move)
{
    // The engine knows its own move, so nothing is sent. The move is kept to recognise a late
    // copy, and the count restarts so that the next ask is a first one again.
    if (move.m_color == m_color) {
        m_playedMove = QByteArray::fromStdString(writeMove(move));
        m_offeredMove.reset();
        m_asksSinceOwnMove = 0;
        return {};
    }
    QByteArrayList lines;
    if (!m_hasSide)
        lines = m_isForced ? QByteArrayList{"playother"} : opening();
    m_hasSide = true;
    m_isEngineTurn = true;
    // Last, because this move is what sets the engine thinking; its side must be settled before.
    lines.append(QByteArray::fromStdString(writeMove(move)));
    return lines;
}

QtEngineDialogue::Ask QtEngineDialogue::askedToMove()
{
    Ask ask;
    // With a side already given, the other side's move has started the engine and there is nothing
    // to send.
    if (!m_hasSide) {
        ask.lines = m_isForced ? QByteArrayList{"go"} : opening();
        m_hasSide = true;
        m_isEngineTurn = true;
    }
    // The engine may have answered before the game asked: only a second
    // ask tells that the answer was not taken.
    if (++m_asksSinceOwnMove < 2 || !m_offeredMove)
        return ask;
    // Reached when, say, e7e5 was offered and the game asks again without applying it. The offer
    // is kept, so a third ask gives the same error.
    ask.answer = engineError(tr("%1 played %2, a move the rules refuse; it will not offer another.")
                                 .arg(m_engineName, QString::fromStdString(writeMove(*m_offeredMove))));
    return ask;
}

QByteArrayList QtEngineDialogue::quit() const
{
    return {"quit"};
}

QByteArrayList QtEngineDialogue::clockStarted(const TimeControl& control)
{
    // In xboard's protocol the leading 0 makes the base time cover the whole game instead of a
    // number of moves.
    return {"level 0 " + QByteArray::number(control.getBase().count()) + ' '
            + QByteArray::number(control.getIncrement().count())};
}

QByteArrayList QtEngineDialogue::clockBeforeTurn(std::chrono::milliseconds own, std::chrono::milliseconds opponent)
{
    // Milliseconds to centiseconds, rounded down: 12345 ms is sent as 1234, and less than 10 ms as
    // 0.
    return {"time " + QByteArray::number(own.count() / 10), "otim " + QByteArray::number(opponent.count() / 10)};
}

QtEngineDialogue::Answer QtEngineDialogue::read(QByteArray line)
{
    // GNU Chess's own board dump holds NUL bytes, and a line may end in CR LF.
    line.removeIf([](char c) { return c == '\0'; });
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // Tested before the turn, so an engine that stops is reported at any time.
    if (line.startsWith(engineErrorTag))
        return engineError(stoppedReason(textAfter(line, engineErrorTag)));
    if (m_isEngineTurn) {
        // Evaluations, moves and "no move" return here, so the counter below sees only lines that
        // mean nothing, including those outside the engine's turn. With the bound at 300, the
        // 301st is the error.
        const Answer answer = readOnTurn(line);
        if (answer.kind != Kind::Nothing)
            return answer;
    }
    // Told once, when the bound is passed.
    if (++m_linesWithoutMove == maxLinesWithoutMove + 1)
        return engineError(tr("%1 wrote more than %2 lines without a move.").arg(m_engineName).arg(maxLinesWithoutMove));
    return {};
}

// For the name "Stockfish", "stockfish ended early" becomes "Stockfish ended early."; a reason
// that does not begin with the name is put after "Stockfish has stopped:".
QString QtEngineDialogue::stoppedReason(const QString& bridgeReason) const
{
    // The bridge names an engine after its file ("stockfish"): told as the
    // person knows it, and only once.
    if (bridgeReason.startsWith(m_engineName + ' ', Qt::CaseInsensitive))
        return m_engineName + bridgeReason.mid(m_engineName.size()) + '.';
    return tr("%1 has stopped: %2").arg(m_engineName, bridgeReason);
}

QtEngineDialogue::Answer QtEngineDialogue::readOnTurn(const QByteArray& line)
{
    if (line.startsWith(evaluationTag)) {
        // One the game cannot read is no reason to stop playing.
        const std::optional<EngineEvaluation> evaluation =
            parseEngineEvaluation(line.mid(evaluationTag.size()).toStdString());
        if (!evaluation)
            return {};
        // The turn stays open, as the move is still to come.
        return {Kind::Evaluation, {}, {}, *evaluation};
    }
    if (line.startsWith(noMoveTag)) {
        m_isEngineTurn = false;
        return {Kind::NoMove, {}, tr("%1 has no move to play: %2").arg(m_engineName, textAfter(line, noMoveTag)), {}};
    }
    QByteArray moveText;
    if (!findMoveText(line, moveText))
        return {};
    const GameMove move = parseMove(moveText.toStdString(), m_color);
    if (!move.m_isValid)
        return engineError(tr("%1 sent a move that cannot be read: '%2'.")
                               .arg(m_engineName, QString::fromLocal8Bit(moveText.trimmed())));
    // Both sides of the comparison are written by writeMove(), so the engine's spacing does not
    // matter. The turn stays open for the real answer.
    if (!m_playedMove.isEmpty() && QByteArray::fromStdString(writeMove(move)) == m_playedMove)
        return {};
    m_isEngineTurn = false;
    m_offeredMove = move;
    m_linesWithoutMove = 0;
    return {Kind::Move, move, {}, {}};
}

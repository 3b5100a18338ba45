#include "QtMoveSuggester.h"

#include "Game/MoveText.h"

#include <utility>

QtMoveSuggester::QtMoveSuggester(std::unique_ptr<QtEngineDeviceFactory> pFactory, QString engineName)
    : m_engineName(std::move(engineName)), m_connection(std::move(pFactory), m_engineName)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(defaultTimeLimit);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        fail(tr("%1 suggested no move within %2 s.").arg(m_engineName).arg(m_timer.interval() / 1000.0));
    });
    connect(&m_connection, &QtEngineConnection::lineRead, this,
            [this](const QByteArray& line) { hear(m_dialogue->read(line)); });
    connect(&m_connection, &QtEngineConnection::failed, this,
            [this](const QtEngineConnection::Failure& failure) { fail(failure.reason); });
}

// The connection sends the engine away.
QtMoveSuggester::~QtMoveSuggester() = default;

void QtMoveSuggester::suggest(const std::vector<GameMove>& moves, int sideToMove, const FenPosition& start)
{
    cancel();
    const std::string fen = writeFen(start);
    const bool isSetPosition = fen != writeFen(standardPosition());
    // The engine player's dialogue reads the answer, set up as if the engine
    // played the side to move, had been given the start position, just been
    // sent the last move and been asked for its own; the lines it would send
    // for that are not the ones a suggestion needs.
    m_dialogue.emplace(m_engineName);
    m_dialogue->setColor(sideToMove);
    if (isSetPosition)
        m_dialogue->startPosition(QByteArray::fromStdString(fen));
    if (!moves.empty())
        m_dialogue->moveApplied(moves.back());
    m_dialogue->askedToMove();

    QByteArrayList lines{"force"};
    if (isSetPosition)
        lines.append("setboard " + QByteArray::fromStdString(fen));
    for (const GameMove& move : moves)
        lines.append(QByteArray::fromStdString(writeMove(move)));
    lines.append("go");
    m_connection.open();
    m_connection.send(lines);
    m_timer.start();
}

void QtMoveSuggester::cancel()
{
    m_timer.stop();
    m_connection.retire();
}

void QtMoveSuggester::hear(const QtEngineDialogue::Answer& answer)
{
    using Kind = QtEngineDialogue::Answer::Kind;
    switch (answer.kind) {
    case Kind::Nothing:
    // A suggestion shows the move only.
    case Kind::Evaluation:
        return;
    case Kind::Move:
        cancel();
        emit suggested(answer.move);
        return;
    case Kind::NoMove:
    case Kind::EngineError:
        fail(answer.reason);
        return;
    }
}

void QtMoveSuggester::fail(const QString& reason)
{
    cancel();
    emit failed(reason);
}

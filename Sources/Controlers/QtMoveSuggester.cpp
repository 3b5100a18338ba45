#include "QtMoveSuggester.h"

#include "Controlers/QtGNUChessControler.h"
#include "Game/MoveText.h"

#include <utility>

QtMoveSuggester::QtMoveSuggester(std::unique_ptr<QtEngineDeviceFactory> pFactory, QString engineName)
    : m_factory(std::move(pFactory)), m_engineName(std::move(engineName))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(defaultTimeLimit);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        fail(m_engineName + QString(" suggested no move within %1 s.").arg(m_timer.interval() / 1000.0));
    });
    // Direct: an end told later could fall on the next request's engine.
    connect(m_factory.get(), &QtEngineDeviceFactory::ended, this, &QtMoveSuggester::engineEnded);
}

QtMoveSuggester::~QtMoveSuggester()
{
    retireEngine();
}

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
    m_device = m_factory->open();
    connect(m_device.get(), &QIODevice::readyRead, this, &QtMoveSuggester::readLines);
    send(lines);
    m_timer.start();
}

void QtMoveSuggester::cancel()
{
    m_timer.stop();
    retireEngine();
}

void QtMoveSuggester::readLines()
{
    // The engine player's bound: no line of the dialogue comes near it.
    const qint64 maxLineBytes = QtGNUChessControler::maxLineBytes;
    const QString tooLong = m_engineName + QString(" wrote a line longer than %1 bytes.").arg(maxLineBytes);
    while (m_device && m_device->canReadLine()) {
        // Room for one byte too many, whether the limit counts the line end or not.
        const QByteArray line = m_device->readLine(maxLineBytes + 2);
        if (!line.endsWith('\n') || line.size() > maxLineBytes + 1) {
            fail(tooLong);
            return;
        }
        hear(m_dialogue->read(line));
    }
    if (m_device && m_device->bytesAvailable() > maxLineBytes)
        fail(tooLong);
}

void QtMoveSuggester::engineEnded(const QString& reason)
{
    if (!m_device)
        return;
    readLines();
    // Its last line may have no line end.
    if (m_device && m_device->bytesAvailable() > 0)
        hear(m_dialogue->read(m_device->readAll()));
    if (m_device)
        fail(reason);
}

void QtMoveSuggester::hear(const QtEngineDialogue::Answer& answer)
{
    using Kind = QtEngineDialogue::Answer::Kind;
    switch (answer.kind) {
    case Kind::Nothing:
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

void QtMoveSuggester::retireEngine()
{
    if (!m_device)
        return;
    send({"quit"});
    disconnect(m_device.get(), nullptr, this, nullptr);
    m_factory->retire(std::move(m_device));
}

void QtMoveSuggester::send(const QByteArrayList& lines)
{
    for (const QByteArray& line : lines) {
        if (m_device->isWritable())
            m_device->write(line + '\n');
    }
}

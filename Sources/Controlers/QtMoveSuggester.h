#pragma once

#include "Controlers/QtEngineConnection.h"
#include "Controlers/QtEngineDeviceFactory.h"
#include "Controlers/QtEngineDialogue.h"
#include "Game/Boards/ChessBoard.h"
#include "Game/FenWriter.h"
#include "Game/Move.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

// Asks an engine which move it would play in a position of the game, and
// plays nothing. Each request starts an engine of its own from the factory,
// sends "force", "setboard FEN" for a game from a set position, the game's
// moves and "go", reads the answer and sends
// "quit"; nothing waits on the calling thread. A request ends with
// suggested() or failed(), once, unless a later request or cancel() came
// first: then nothing at all is told of it.
class QtMoveSuggester : public QObject
{
    Q_OBJECT

public:
    using GameMove = Move<ChessBoard::Coords>;

    // A suggestion is a help, not a game: the person should not wait long.
    static constexpr int defaultTimeLimit = 10000;

    // engineName: the engine's, in what the person is told.
    QtMoveSuggester(std::unique_ptr<QtEngineDeviceFactory> pFactory, QString engineName);
    ~QtMoveSuggester() override;

    // The move for the side to move after these moves from the start.
    void suggest(const std::vector<GameMove>& moves, int sideToMove, const FenPosition& start = standardPosition());
    void cancel();
    bool isAsking() const { return m_connection.isOpen(); }
    void setTimeLimit(int milliseconds) { m_timer.setInterval(milliseconds); }

signals:
    void suggested(const GameMove& move);
    // In the person's words.
    void failed(const QString& reason);

private:
    void hear(const QtEngineDialogue::Answer& answer);
    void fail(const QString& reason);

    QString m_engineName;
    QtEngineConnection m_connection;
    // What the engine's lines mean, for the request under way.
    std::optional<QtEngineDialogue> m_dialogue;
    QTimer m_timer;
};

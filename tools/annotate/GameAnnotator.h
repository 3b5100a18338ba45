#pragma once

#include "Controlers/QtGameAnalyser.h"
#include "Game/PgnReader.h"

#include <QObject>
#include <QString>

#include <ostream>

// Every game of a PGN file analysed in turn by one UCI engine and written
// annotated to `output`, its progress and each game's summary told on
// `messages`. A game that cannot be read is told there and left out.
class GameAnnotator : public QObject
{
    Q_OBJECT

public:
    GameAnnotator(const PgnReader& reader, const QString& engine, int millisecondsEach, std::ostream& output,
                  std::ostream& messages, QObject* pParent = nullptr);

    // Starts with the first game; finished() follows the last.
    void start();

signals:
    // 0 when every game was annotated, 1 when one was left out or the engine failed.
    void finished(int status);

private:
    void annotateNext();
    void writeGame(const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves);
    void fail(const QString& reason);

    const PgnReader& m_reader;
    const int m_milliseconds;
    std::ostream& m_output;
    std::ostream& m_messages;
    QtGameAnalyser m_analyser;
    std::size_t m_next = 0;
    PgnGame m_game;
    bool m_isAnyLeftOut = false;
};

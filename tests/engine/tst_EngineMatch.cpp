// GNU Chess against itself through the real game loop and the real
// bridge: every move the engine plays must pass our rules.

#include "EngineTestSupport.h"

#include "Game/Game.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"
#include "Renderers/Renderer.h"

#include <QDir>
#include <QTest>

namespace
{
constexpr int wantedHalfMoves = 200;
constexpr int requiredHalfMoves = 60;

using ChessGame = Game<ChessBoard, ChessRules>;

// Every move attempt the game shows, accepted or refused.
class MoveRecorder : public Renderer<ChessBoard>
{
public:
    void notify(const Move<ChessBoard::Coords>& move) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_isSetUp) {
            m_isSetUp = true;
            return;
        }
        if (!move.m_isValid) {
            m_refused.append(QString::fromStdString(writeMove(move)));
            return;
        }
        m_accepted.append(QString::fromStdString(writeMove(move)));
    }
    void drawPieces() override {}
    void drawPiece(const ChessBoard::Coords&) override {}

    QStringList getAccepted() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_accepted;
    }
    QStringList getRefused() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_refused;
    }

private:
    mutable std::mutex m_mutex;
    bool m_isSetUp = false;
    QStringList m_accepted;
    QStringList m_refused;
};
}

class TestEngineMatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEngineMovePassesOurRules_data();
    void everyEngineMovePassesOurRules();
};

void TestEngineMatch::initTestCase()
{
    DebugLog::install();
    QVERIFY2(QtGNUChessControler::isEngineAvailable(),
             qPrintable("no engine at " + QString::fromLatin1(QtGNUChessControler::enginePath) + " in " +
                        QDir::currentPath() + ": build the target gnuchess-bridge"));
}

// Each thinking time leads the engine into another game.
void TestEngineMatch::everyEngineMovePassesOurRules_data()
{
    QTest::addColumn<QByteArray>("moveTime");
    QTest::newRow("10 ms") << QByteArray("10");
    QTest::newRow("25 ms") << QByteArray("25");
    QTest::newRow("40 ms") << QByteArray("40");
}

void TestEngineMatch::everyEngineMovePassesOurRules()
{
    QFETCH(QByteArray, moveTime);
    qputenv("SIXTYFOUR_MOVE_TIME_MS", moveTime);
    ChessGame game;
    FailureLog failures;
    for (int side = 0; side < 2; ++side) {
        auto* pEngine = new QtGNUChessControler;
        failures.watch(*pEngine);
        pEngine->startEngine();
        game.addControler(pEngine);
    }
    MoveRecorder recorder;
    game.addRenderer(&recorder);
    {
        GameRun run(game);
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone() || recorder.getAccepted().size() >= wantedHalfMoves ||
                                     !recorder.getRefused().isEmpty() || !failures.reasons().isEmpty(),
                                 90000);
    }
    const QStringList accepted = recorder.getAccepted();
    const bool isOver = game.hasWinner() || game.isDraw();
    qInfo() << "Half-moves played:" << accepted.size() << (isOver ? "(game over)" : "") << accepted.join(' ');
    QVERIFY2(failures.reasons().isEmpty(), qPrintable(failures.reasons().join('\n') + "\nafter " + accepted.join(' ') +
                                                      "\nlast messages:\n" + DebugLog::lastMessages(30).join('\n')));
    QVERIFY2(recorder.getRefused().isEmpty(),
             qPrintable("refused engine moves: " + recorder.getRefused().join(' ') + " after " + accepted.join(' ')));
    QVERIFY(isOver || accepted.size() >= requiredHalfMoves);
}

QTEST_GUILESS_MAIN(TestEngineMatch)
#include "tst_EngineMatch.moc"

// A game session without a window: people and the scripted engine play it,
// moves are taken back, a flag falls, an engine fails; what the session
// records, says in the status bar's words and signals is checked.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "Game/MoveText.h"
#include "UI/GameFileReader.h"
#include "UI/GameSession.h"
#include "UI/MoveListModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The session's time, moved on by the test.
class SessionTime
{
public:
    GameClock::Source source()
    {
        return [this] { return m_now; };
    }
    void advance(ChessClock::Duration duration) { m_now += duration; }

private:
    ChessClock::TimePoint m_now{std::chrono::hours(1)};
};

// The moves the session would save, in coordinates.
QString recorded(const GameSession& session)
{
    QStringList moves;
    for (const CMove& move : session.getPgn().m_moves)
        moves.append(QString::fromStdString(writeMove(move)));
    return moves.join(' ');
}

}

class GameSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void plays_data();
    void plays();
    void takeBackShowsTheGameOnANewView();
    void loadedGameThatIsOverOnlyAnnouncesItsEnd();

private:
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<WorkFolder> m_folder;
};

void GameSessionTest::init()
{
    m_settings = std::make_unique<ScratchSettings>();
    m_folder = std::make_unique<WorkFolder>();
    QVERIFY(QDir().mkpath(QStringLiteral("data/bin/win")));
    QVERIFY(QFile::link(QStringLiteral(FAKE_ENGINE_PATH), QString::fromLatin1(QtGNUChessControler::enginePath)));
}

void GameSessionTest::cleanup()
{
    m_folder.reset();
    m_settings.reset();
}

void GameSessionTest::plays_data()
{
    QTest::addColumn<QList<int>>("players");
    // What the scripted engine does, one step a line.
    QTest::addColumn<QByteArray>("script");
    // Minutes on each clock; none without a clock.
    QTest::addColumn<int>("minutes");
    // A move a person drags ("e2e4"), "take back", or "flag" (White's time runs out).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("status");
    // The outcome the session announces; empty when it announces none.
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("failure");

    const QList<int> people{PersonPlayer, PersonPlayer};
    const QList<int> againstEngine{PersonPlayer, EnginePlayer};
    QTest::newRow("two people") << people << QByteArray() << 0 << QStringList{"e2e4", "e7e5"} << "e2e4 e7e5"
                                << "White to move" << "" << "";
    QTest::newRow("fool's mate") << people << QByteArray() << 0 << QStringList{"f2f3", "e7e5", "g2g4", "d8h4"}
                                 << "f2f3 e7e5 g2g4 d8h4" << "Black wins by checkmate" << "Black wins by checkmate"
                                 << "";
    QTest::newRow("the engine replies") << againstEngine << QByteArray("read\nsay My move is: e7e5\n") << 0
                                        << QStringList{"e2e4"} << "e2e4 e7e5" << "White to move" << "" << "";
    QTest::newRow("take back between people")
        << people << QByteArray() << 0 << QStringList{"e2e4", "e7e5", "take back"} << "e2e4" << "Black to move"
        << "" << "";
    QTest::newRow("take back against the engine takes its reply too")
        << againstEngine << QByteArray("read\nsay My move is: e7e5\n") << 0 << QStringList{"e2e4", "take back"}
        << "" << "White to move" << "" << "";
    QTest::newRow("the end on time") << people << QByteArray() << 5 << QStringList{"e2e4", "e7e5", "flag"}
                                     << "e2e4 e7e5" << "Black wins on time" << "Black wins on time" << "";
    QTest::newRow("a failing engine")
        << againstEngine << QByteArray("read\nsay Error (engine): GNU Chess stopped unexpectedly\n") << 0
        << QStringList{"e2e4"} << "e2e4"
        << GameWording::getEngineFailure(QStringLiteral("GNU Chess stopped unexpectedly.")) << ""
        << "GNU Chess stopped unexpectedly.";
}

void GameSessionTest::plays()
{
    QFETCH(QList<int>, players);
    QFETCH(QByteArray, script);
    QFETCH(int, minutes);
    QFETCH(QStringList, steps);
    QFETCH(QString, moves);
    QFETCH(QString, status);
    QFETCH(QString, outcome);
    QFETCH(QString, failure);
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script));

    SessionTime time;
    GameSetup setup;
    setup.players = players;
    if (minutes > 0)
        setup.control = TimeControl(std::chrono::minutes(minutes), std::chrono::seconds(0));
    GameSession session(setup, time.source());
    QSignalSpy statuses(&session, &GameSession::statusChanged);
    QSignalSpy ended(&session, &GameSession::ended);
    QSignalSpy failed(&session, &GameSession::engineFailed);
    Qt2DDisplay* view = session.getView();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    session.start();
    QTRY_VERIFY(board::hasPiece(view, "e2", White, Pawn));

    for (const QString& step : steps) {
        if (step == QLatin1String("take back")) {
            QVERIFY(session.canTakeBack());
            session.takeBack();
            view = session.getView();
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view));
        } else if (step == QLatin1String("flag")) {
            time.advance(std::chrono::minutes(minutes));
        } else {
            const int movesBefore = session.getRecord()->getMoveCount();
            board::drag(view, qPrintable(step.left(2)), qPrintable(step.mid(2)));
            QTRY_VERIFY(session.getRecord()->getMoveCount() > movesBefore);
        }
    }

    QTRY_COMPARE(session.getStatus(), status);
    QTRY_COMPARE(recorded(session), moves);
    QTRY_COMPARE(ended.size(), outcome.isEmpty() ? 0 : 1);
    if (!outcome.isEmpty())
        QCOMPARE(GameWording::getOutcome(ended.at(0).at(0).value<GameState>()), outcome);
    QTRY_COMPARE(failed.size(), failure.isEmpty() ? 0 : 1);
    if (!failure.isEmpty()) {
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("GNU Chess"));
        QCOMPARE(failed.at(0).at(1).toString(), failure);
    }
    QVERIFY(!statuses.isEmpty());
    QCOMPARE(statuses.last().at(0).toString(), status);
}

void GameSessionTest::takeBackShowsTheGameOnANewView()
{
    GameSession session(GameSetup{});
    QSignalSpy replaced(&session, &GameSession::viewReplaced);
    QSignalSpy canTakeBack(&session, &GameSession::canTakeBackChanged);
    QPointer<Qt2DDisplay> first = session.getView();
    first->show();
    session.start();
    QVERIFY(!session.canTakeBack());
    QTRY_VERIFY(board::hasPiece(first, "e2", White, Pawn));
    board::drag(first, "e2", "e4");
    QTRY_VERIFY(session.canTakeBack());
    QVERIFY(!canTakeBack.isEmpty() && canTakeBack.last().at(0).toBool());

    session.takeBack();

    QCOMPARE(replaced.size(), 1);
    // The old board goes with the game it showed.
    QVERIFY(!first);
    Qt2DDisplay* second = session.getView();
    QVERIFY(second);
    QCOMPARE(session.getRecord()->getMoveCount(), 0);
    QVERIFY(!session.canTakeBack());
    second->show();
    QTRY_VERIFY(board::hasPiece(second, "e2", White, Pawn));
    // The game plays on from there.
    board::drag(second, "d2", "d4");
    QTRY_COMPARE(recorded(session), QStringLiteral("d2d4"));
}

void GameSessionTest::loadedGameThatIsOverOnlyAnnouncesItsEnd()
{
    QVERIFY(m_folder->write(QStringLiteral("mate.chess"), "f2f3 - e7e5\ng2g4 - d8h4\n"));
    GameFileReader file;
    QString error;
    QVERIFY(file.read(m_folder->filePath(QStringLiteral("mate.chess")), GameFileType::Chess, nullptr, error));
    GameSession session(GameSetup{});
    QVERIFY2(session.replay(file, error), qPrintable(error));
    QSignalSpy ended(&session, &GameSession::ended);

    session.start();

    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(GameWording::getOutcome(ended.at(0).at(0).value<GameState>()),
             QStringLiteral("Black wins by checkmate"));
    QTRY_COMPARE(gameThreadCount(), 0);
    QTRY_COMPARE(session.getRecord()->getMoveCount(), 4);
    QCOMPARE(session.getStatus(), QStringLiteral("Black wins by checkmate"));
}

REGISTER_QT_TEST(tst_gamesession, GameSessionTest)
#include "tst_gamesession.moc"

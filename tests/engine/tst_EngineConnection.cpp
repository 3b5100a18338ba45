// One engine connection over a device in memory, and over the scripted
// fake engine as a real process: lines however they arrive, the bound on a
// line, each failure told once after the engine's last line, and retiring
// an engine without waiting for it.

#include "MemoryEngine.h"

#include "Controlers/QtEngineConnection.h"
#include "Controlers/QtEngineProcessFactory.h"
#include "CurrentFolder.h"
#include "PipedProcess.h"
#include "QtTestRunner.h"
#include "ScratchFolder.h"

#include <QRegularExpression>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace
{
// A kind without a case here gives an empty name, which would show up in the log as "failed :
// REASON".
QString kindName(QtEngineConnection::Failure::Kind kind)
{
    switch (kind) {
    case QtEngineConnection::Failure::Kind::NotStarted:
        return "not started";
    case QtEngineConnection::Failure::Kind::Ended:
        return "ended";
    case QtEngineConnection::Failure::Kind::LineTooLong:
        return "line too long";
    }
    return {};
}

// What the connection told, in order: "line TEXT" (long ones by their
// length) and "failed KIND: REASON".
class ConnectionLog : public QObject
{
public:
    // Both connections have this log as their context object, so they end when it is destroyed.
    // They are direct on the test's thread, so the log shows the true order of lines and failure.
    explicit ConnectionLog(QtEngineConnection& connection)
    {
        connect(&connection, &QtEngineConnection::lineRead, this, [this, &connection](const QByteArray& line) {
            m_told.append(line.size() > 40 ? QString("line of %1 bytes").arg(line.size())
                                           : "line " + QString::fromLatin1(line));
            // The line is recorded first and the engine retired from inside the signal, while the
            // connection is still handing out lines. An empty setting means never, so an empty
            // line does not retire the engine.
            if (!m_retireAfter.isEmpty() && line == m_retireAfter)
                connection.retire();
        });
        connect(&connection, &QtEngineConnection::failed, this,
                [this](const QtEngineConnection::Failure& failure) {
                    m_told.append("failed " + kindName(failure.kind) + ": " + failure.reason);
                    m_error = failure.error;
                });
    }
    // Whoever hears this line (if not empty) retires the engine at once.
    void retireAfter(const QByteArray& line) { m_retireAfter = line; }
    const QStringList& told() const { return m_told; }
    const QString& error() const { return m_error; }

private:
    QByteArray m_retireAfter;
    QStringList m_told;
    QString m_error;
};

// "\n" and "\r" as such, "x*N" as N bytes of x.
QByteArray bytesOf(QString text)
{
    static const QRegularExpression run(QStringLiteral("x\\*(\\d+)"));
    // Each replacement removes one "*", so the loop ends. "a\\nx*3" becomes "a\\nxxx" here, and
    // the escapes are turned into real bytes only afterwards.
    for (QRegularExpressionMatch match = run.match(text); match.hasMatch(); match = run.match(text))
        text.replace(match.capturedStart(), match.capturedLength(), QString(match.captured(1).toInt(), 'x'));
    return text.replace("\\n", "\n").replace("\\r", "\r").toLatin1();
}

// Filled only while keepConnectionDebug is installed. Nothing empties it, so it holds what came
// during that one stretch.
std::vector<QString> connectionDebugMessages;

void keepConnectionDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Other message types are dropped while this handler is installed, so it should stay in place
    // only briefly.
    if (type == QtDebugMsg)
        connectionDebugMessages.push_back(text);
}
}

// Most tests drive m_connection through the memory engine made in init(), where each step runs at
// once on this thread. The last two build their own connection to a real process and must wait for
// its events. In both, ConnectionLog holds what was told and the tests compare the complete list.
class TestEngineConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tellsLinesAndOneFailure_data();
    void tellsLinesAndOneFailure();
    void retiresWithQuitAndHearsNothingMore();
    void holdsNoMoreThanOneBoundedLine();
    void reopeningHearsOnlyTheNewEngine();
    void printsNothingByDefault();

    void programThatCannotStartIsToldOnceAfterOpen_data();
    void programThatCannotStartIsToldOnceAfterOpen();
    void retiredProgramIsEndedWithoutWaiting();

private:
    MemoryEngine& engine() const { return m_pFactory->engine(); }

    MemoryEngineLog m_log;
    // Not owned: the connection holds the factory, so this may be used only as long as
    // m_connection lives.
    MemoryEngineFactory* m_pFactory = nullptr;
    std::unique_ptr<QtEngineConnection> m_connection;
    std::unique_ptr<ConnectionLog> m_told;
};

void TestEngineConnection::init()
{
    m_log = MemoryEngineLog();
    auto factory = std::make_unique<MemoryEngineFactory>(m_log);
    // Taken before the move below, which leaves the unique_ptr empty.
    m_pFactory = factory.get();
    m_connection = std::make_unique<QtEngineConnection>(std::move(factory), QStringLiteral("GNU Chess"));
    // Listens before open(), so nothing told during opening would be lost.
    m_told = std::make_unique<ConnectionLog>(*m_connection);
    m_connection->open();
}

void TestEngineConnection::cleanup()
{
    // The listener goes first, so whatever the connection does while it is destroyed finds nobody
    // listening.
    m_told.reset();
    m_connection.reset();
}

// Steps: "say TEXT" the engine writes TEXT ("\n" and "\r" as such, "x*N"
// for N bytes of x), "end REASON" the factory tells the engine ended.
void TestEngineConnection::tellsLinesAndOneFailure_data()
{
    const QString tooLong = "failed line too long: GNU Chess wrote a line longer than 4096 bytes.";
    const QString ended = "failed ended: GNU Chess has stopped (exit code 0).";
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("retireAfter");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("one line") << QStringList{"say My move is: e7e5\\n"} << QByteArray()
                              << QStringList{"line My move is: e7e5"};
    QTest::newRow("split across reads, in the marker and the move")
        << QStringList{"say My mo", "say ve is: e7", "say e5\\r", "say \\nfeature done=1\\n"} << QByteArray()
        << QStringList{"line My move is: e7e5", "line feature done=1"};
    // The carriage return is cut off and the empty line is told as "line ". The final "c" has no
    // line feed yet, so it is held back.
    QTest::newRow("several in one read, empty and CR LF ones too")
        << QStringList{"say a\\r\\n\\nb\\nc"} << QByteArray() << QStringList{"line a", "line ", "line b"};
    // 4096 bytes without a line feed are still within the bound, and the line feed does not count
    // towards it.
    QTest::newRow("a line as long as the bound")
        << QStringList{"say x*4096", "say \\nnext\\n"} << QByteArray()
        << QStringList{"line of 4096 bytes", "line next"};
    // The 4097th byte breaks the bound although no line feed has come. The failure retires the
    // engine, so the good move and the end that follow are not told.
    QTest::newRow("unfinished, one byte over the bound: told once")
        << QStringList{"say x*4096", "say x", "say \\nMy move is: e7e5\\n", "end gone"} << QByteArray()
        << QStringList{tooLong};
    // "a" came before the long line and is still told. "b" arrived in the same piece after it and
    // is not.
    QTest::newRow("a long line in one piece, with its end and more lines: told once")
        << QStringList{"say a\\nx*20000\\nb\\n", "say c\\n"} << QByteArray() << QStringList{"line a", tooLong};
    // The end turns the unfinished rest into a last line, told before the failure. The second end
    // is ignored, because one failure is told per engine.
    QTest::newRow("the end, after the last line, which has no line end")
        << QStringList{"say a\\nMy move is: e7e5", "end GNU Chess has stopped (exit code 0).",
                       "end GNU Chess has stopped: it crashed."}
        << QByteArray() << QStringList{"line a", "line My move is: e7e5", ended};
    QTest::newRow("the end after whole lines")
        << QStringList{"say a\\n", "end GNU Chess has stopped (exit code 0).", "say b\\n"} << QByteArray()
        << QStringList{"line a", ended};
    // "c" was already received when "b" retired the engine, so the connection must look again
    // after each line whether it is still open.
    QTest::newRow("retired by whoever heard a line: nothing after it")
        << QStringList{"say a\\nb\\nc\\n", "say d\\n", "end GNU Chess has stopped (exit code 0)."} << QByteArray("b")
        << QStringList{"line a", "line b"};
    // "bestmove" has no line feed and is told only because the engine ended. Retiring at that
    // moment must also hold back the failure that was about to follow.
    QTest::newRow("retired on the last line before the end: no failure")
        << QStringList{"say a\\nbestmove", "end GNU Chess has stopped (exit code 0)."} << QByteArray("bestmove")
        << QStringList{"line a", "line bestmove"};
}

void TestEngineConnection::tellsLinesAndOneFailure()
{
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, retireAfter);
    QFETCH(QStringList, told);
    m_told->retireAfter(retireAfter);
    // Stays valid through all steps, since the factory keeps the engine after it is retired.
    MemoryEngine& memory = engine();
    for (const QString& step : steps) {
        // Takes everything after the first blank, so blanks within the text survive: "say My move"
        // gives "My move".
        QString text = step.section(' ', 1);
        if (step.startsWith("end ")) {
            m_pFactory->end(text);
            continue;
        }
        memory.say(bytesOf(text));
    }
    QCOMPARE(m_told->told(), told);
    const bool hasFailed = told.last().startsWith("failed");
    // A failure retires the engine by itself, so both ways out leave the same state: closed, given
    // back once and sent a single "quit".
    const bool isRetired = hasFailed || !retireAfter.isEmpty();
    QCOMPARE(m_connection->isOpen(), !isRetired);
    QCOMPARE(m_log.retired, isRetired ? 1 : 0);
    QCOMPARE(m_log.received, isRetired ? QByteArray("quit\n") : QByteArray());
}

void TestEngineConnection::retiresWithQuitAndHearsNothingMore()
{
    m_connection->send({"force", "go"});
    m_connection->retire();
    // The second call must change nothing: no second "quit" and no second return to the factory.
    m_connection->retire();
    QCOMPARE(m_log.received, QByteArray("force\ngo\nquit\n"));
    QCOMPARE(m_log.retired, 1);
    QVERIFY(!m_connection->isOpen());
    // The retired engine can still write and the factory can still report an end, but neither may
    // reach the listener.
    engine().say("My move is: e7e5\n");
    m_pFactory->end("GNU Chess has stopped: it crashed.");
    m_connection->send({"go"});
    // Gives anything queued the chance to arrive before the log is found empty.
    QCoreApplication::processEvents();
    QCOMPARE(m_told->told(), QStringList());
    QCOMPARE(m_log.received, QByteArray("force\ngo\nquit\n"));
}

void TestEngineConnection::holdsNoMoreThanOneBoundedLine()
{
    // Four pieces make 4000 bytes, which may be held. The fifth would make 5000, over the bound of
    // 4096, so the connection fails and the loop stops well before 40.
    for (int i = 0; i < 40 && m_connection->isOpen(); ++i) {
        engine().say(QByteArray(1000, 'x'));
        QVERIFY(m_connection->bufferedBytes() <= QtEngineConnection::maxLineBytes);
    }
    // The single entry is the failure: no line was ever completed.
    QCOMPARE(m_told->told().size(), 1);
    // What was held of the long line is let go with the engine.
    QCOMPARE(m_connection->bufferedBytes(), 0);
}

void TestEngineConnection::reopeningHearsOnlyTheNewEngine()
{
    // Taken before the second open(), after which engine() means the new one. The factory keeps
    // the first, so the reference stays usable.
    MemoryEngine& first = engine();
    // Opening again retires the engine in use, without the caller having to do so.
    m_connection->open();
    QCOMPARE(m_log.retired, 1);
    first.say("old\n");
    engine().say("new\n");
    m_pFactory->end("GNU Chess has stopped (exit code 0).");
    QCOMPARE(m_told->told(), (QStringList{"line new", "failed ended: GNU Chess has stopped (exit code 0)."}));
}

void TestEngineConnection::printsNothingByDefault()
{
    const QtMessageHandler previous = qInstallMessageHandler(keepConnectionDebug);
    m_connection->send({"go"});
    engine().say("My move is: e7e5\n");
    m_pFactory->end("GNU Chess has stopped (exit code 0).");
    // Put back before the comparisons, since a failing QCOMPARE leaves the function and the
    // handler would stay installed for later tests.
    qInstallMessageHandler(previous);
    // The line and the failure were both told, so the silence checked next is not simply because
    // nothing happened.
    QCOMPARE(m_told->told().size(), 2);
    QCOMPARE(connectionDebugMessages, std::vector<QString>());
}

void TestEngineConnection::programThatCannotStartIsToldOnceAfterOpen_data()
{
    QTest::addColumn<bool>("isNamed");
    QTest::newRow("missing") << true;
    // QProcess refuses it within start(), before the device is returned.
    QTest::newRow("no program at all") << false;
}

void TestEngineConnection::programThatCannotStartIsToldOnceAfterOpen()
{
    QFETCH(bool, isNamed);
    ScratchFolder folder;
    // A path in the scratch folder where no file has been made, or an empty name for the row
    // without a program.
    const QString program = isNamed ? QString::fromStdString(folder.path("none")) : QString();
    QtEngineConnection connection(std::make_unique<QtEngineProcessFactory>(program, QStringList{}, "Stockfish"),
                                  "Stockfish");
    ConnectionLog told(connection);
    connection.open();
    // Sending to a program that failed to start must do no harm and tell nothing by itself.
    connection.send({"uci"});
    // Whoever opened it has had the chance to set up before hearing of it.
    QCOMPARE(told.told(), QStringList());
    QTRY_COMPARE(told.told().size(), 1);
    // In the row without a program the name is empty, so the text reads "could not be started from
    // : " and then the error.
    QVERIFY2(told.told()[0].startsWith("failed not started: Stockfish could not be started from " + program + ": "),
             qPrintable(told.told()[0]));
    QVERIFY(!told.error().isEmpty());
    // The error is kept apart as well as being the end of the reason, so both must carry the same
    // text.
    QVERIFY2(told.told()[0].endsWith(told.error()), qPrintable(told.error()));
    QVERIFY(!connection.isOpen());
    // A second report could come later from the event loop, so the test gives it 200 ms before
    // counting again.
    QTest::qWait(200);
    QCOMPARE(told.told().size(), 1);
}

// The fake engine ignores "quit": retiring it returns at once, and it is
// killed a moment later.
void TestEngineConnection::retiredProgramIsEndedWithoutWaiting()
{
    ScratchFolder folder;
    // The fake engine reads its script and writes its files in the folder it is started in, so
    // this must be set before open().
    CurrentFolder current(folder.path());
    writeFile(folder.path("fake-script.txt"), "say ready\nhang\n");
    QtEngineConnection connection(std::make_unique<QtEngineProcessFactory>(QStringLiteral(FAKE_ENGINE_PATH),
                                                                           QStringList{}),
                                  "GNU Chess");
    ConnectionLog told(connection);
    connection.open();
    // The fake engine writes and closes its process id file before it plays the first step, so
    // once "ready" is here the file can be read.
    QTRY_COMPARE(told.told(), QStringList{"line ready"});
    const pid_t pid = static_cast<pid_t>(std::atoi(readFile(folder.path("fake-pid.txt")).c_str()));
    QVERIFY(pid > 0);
    connection.retire();
    // Checked at once: had retire() waited for the end, the process would be gone by now.
    QVERIFY2(processExists(pid), "the engine was waited for");
    // The process ends only while the event loop runs, which this check sees to for up to 3
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!processExists(pid), 3000);
    // The killed process is not told as a failure, because the connection had already given it up.
    QCOMPARE(told.told(), QStringList{"line ready"});
}

REGISTER_QT_GUILESS_TEST(tst_EngineConnection, TestEngineConnection)
#include "tst_EngineConnection.moc"

// sixtyfour-annotate against a UCI engine that scores positions by a table:
// each game of a file written annotated to standard output, its tags and
// moves kept, the blunder marked with the better move, progress and each
// side's summary on standard error; the failures each with its status.

#include "QtTestRunner.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Scholar's mate, and a short game from a set position.
const char* const games = "[Event \"Club\"]\n[White \"Morphy\"]\n[Black \"Duke\"]\n[Result \"1-0\"]\n\n"
                          "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n\n"
                          "[White \"Alone\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n\n"
                          "1. e4 Kd7 *\n";

// Before 3... Nf6 Black stands a little worse; after it White mates in one.
const char* const scores = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w|cp 30|e2e4\n"
                           "r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b|cp -10|g7g6\n"
                           "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w|mate 1|h5f7\n"
                           "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b|mate 0|\n";

// What one run of the tool left behind. The tests compare the status with 0, 1 or 2, so a run that
// timed out or crashed keeps -1 and cannot pass for one of them.
struct Run
{
    int status = -1;
    QString output;
    QString messages;
};
}

class AnnotateToolTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void annotatesEachGame();
    void refusesWhatItCannotDo_data();
    void refusesWhatItCannotDo();

private:
    Run run(const QStringList& arguments);
    QString path(const char* name) const { return m_folder->filePath(QString::fromLatin1(name)); }

    // Replaced by init(), which deletes the previous folder with its files, so no test sees what
    // another one left.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void AnnotateToolTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The tag value in damaged.pgn opens a quote that its line never closes. Each file is closed
    // at the end of its turn of the loop, so its bytes are on disk before the tool starts.
    for (const auto& [name, text] : {std::pair{"games.pgn", games}, std::pair{"scores.txt", scores},
                                     std::pair{"damaged.pgn", "[White \"a\n1. e4 *\n"}}) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
}

Run AnnotateToolTest::run(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Added to a copy of the system's environment, so the tool still finds whatever else it takes
    // from there.
    environment.insert(QStringLiteral("FAKE_SCORES"), path("scores.txt"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ANNOTATE_PATH), arguments);
    Run result;
    // Also false when the tool could not be started. The result then keeps its status of -1 and
    // empty texts, and a process still running is killed as the QProcess goes out of scope.
    if (!process.waitForFinished(30000))
        return result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.messages = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void AnnotateToolTest::annotatesEachGame()
{
    const Run result =
        run({QStringLiteral("--engine"), QStringLiteral(SCORING_ENGINE_PATH), QStringLiteral("--time"),
             QStringLiteral("50"), path("games.pgn")});
    QVERIFY2(result.status == 0, qPrintable(result.messages));
    // Scores are written from White's side: the table's cp -10 with Black to move becomes 0.10.
    // Positions the table lacks come out as 20 for the side to move, hence 0.20 and -0.20 in turn.
    // The variation after 3... Nf6 is the table's g7g6, and tags the input lacks are filled with
    // question marks.
    const QString expected =
        "[Event \"Club\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"Morphy\"]\n"
        "[Black \"Duke\"]\n[Result \"1-0\"]\n\n"
        "{[%eval 0.30]} 1. e4 {[%eval -0.20]} 1... e5 {[%eval 0.20]} 2. Qh5\n"
        "{[%eval -0.20]} 2... Nc6 {[%eval 0.20]} 3. Bc4 {[%eval 0.10]} 3... Nf6 $4\n"
        "{[%eval #1]} ( 3... g6 ) 4. Qxf7# {[%eval #0]} 1-0\n"
        "\n[Event \"?\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"Alone\"]\n"
        "[Black \"?\"]\n[Result \"*\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n\n"
        "{[%eval 0.20]} 1. e4 {[%eval -0.20]} 1... Kd7 {[%eval 0.20]} *\n";
    QCOMPARE(result.output, expected);
    // Seven moves give eight positions, as the starting one is scored too.
    QVERIFY2(result.messages.contains("game 1: position 8 of 8\n"), qPrintable(result.messages));
    // White loses 50, 40, 10 and 0 centipawns, 100 over four moves, which is 25. Black loses 40,
    // 40 and 990, the last from -10 to a mate counted as 1000; 1070 over three moves rounds to
    // 357.
    QVERIFY2(result.messages.contains("game 1: White: 0 inaccuracies, 0 mistakes, 0 blunders, average loss 25 "
                                      "centipawns; Black: 0 inaccuracies, 0 mistakes, 1 blunder, average loss 357 "
                                      "centipawns\n"),
             qPrintable(result.messages));
    QVERIFY2(result.messages.contains("game 2: position 3 of 3\n"), qPrintable(result.messages));
}

void AnnotateToolTest::refusesWhatItCannotDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString engine = QStringLiteral(SCORING_ENGINE_PATH);
    // Status 2 stands for a command line that cannot be used, status 1 for a run that failed on
    // its file or engine.
    QTest::newRow("no file") << QStringList{"--engine", engine} << 2 << "usage: sixtyfour-annotate";
    QTest::newRow("a bad time") << QStringList{"--engine", engine, "--time", "soon", "games.pgn"} << 2
                                << "the time is a number of milliseconds";
    QTest::newRow("missing file") << QStringList{"--engine", engine, "missing.pgn"} << 1
                                  << "missing.pgn: cannot be opened";
    QTest::newRow("no sound game") << QStringList{"--engine", engine, "damaged.pgn"} << 1
                                   << "the value of the tag White is not closed";
    QTest::newRow("engine missing") << QStringList{"--engine", "/nonexistent/engine", "games.pgn"} << 1
                                    << "game 1: ";
}

void AnnotateToolTest::refusesWhatItCannotDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    // The rows hold bare names because they are built before init() makes the folder for each row.
    // Here missing.pgn gets a path in that folder too, where nothing was written.
    for (QString& argument : arguments)
        if (argument.endsWith(QLatin1String(".pgn")))
            argument = path(qPrintable(argument));
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    QVERIFY2(result.messages.contains(message), qPrintable(result.messages));
    // A refused run must leave standard output empty, so that a caller who redirects it gets no
    // half-written game.
    QVERIFY2(result.output.isEmpty(), qPrintable(result.output));
}

REGISTER_QT_TEST(tst_AnnotateTool, AnnotateToolTest)
#include "tst_AnnotateTool.moc"

// Engines found by themselves: each program is tried with the UCI handshake
// and then the xboard one, fake engines of both protocols standing in for
// real ones that answer, are slow, silent, garbled or die; detection sifts a
// folder, remembers what answered and offers it, and the Engines dialog tells
// what it found and refused.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtEngineProbe.h"
#include "UI/EngineCatalog.h"
#include "UI/EngineDetector.h"
#include "UI/EngineSignCache.h"
#include "UI/EnginesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString fakeUci = QStringLiteral(FAKE_UCI_ENGINE_PATH);
const QString fakeXboard = QStringLiteral(FAKE_XBOARD_ENGINE_PATH);

// Sets an environment variable the fake engines read while it lives.
class FakeEngineMode
{
public:
    // A child process takes its environment when it starts, so the object has to exist before the
    // engine is run. With the default name it chooses how the fake xboard engine behaves; other
    // names serve the log and the options.
    explicit FakeEngineMode(const QByteArray& handshake, const char* pName = "FAKE_XBOARD_HANDSHAKE")
        : m_name(pName)
    {
        qputenv(m_name, handshake);
    }
    // Unsets the variable and does not restore an earlier value, so two objects for the same name
    // must not be nested.
    ~FakeEngineMode() { qunsetenv(m_name); }

private:
    // Kept as a pointer: the characters belong to the caller and have to outlive this object, as
    // the destructor still needs them. A test that passes variable.constData() declares the array
    // before the mode, so it is destroyed after it.
    const char* m_name;
};

// Picks the values that follow "--setup" in the arguments for the bridge, in their order. From
// {"--level", "10", "--setup", "option Hash=256"} it returns {"option Hash=256"}.
QStringList bridgeSetup(const EngineChoice& engine)
{
    QStringList lines;
    const QStringList arguments = engine.getBridgeArguments();
    // Stops one short of the end so that a last "--setup" without a value is not read past; ++i
    // below steps over the value taken.
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--setup"))
            lines.append(arguments[++i]);
    }
    return lines;
}

// A script that plays both protocols, holding in its file only the signs
// given: the words it writes are split where they are not to show.
QByteArray bilingualEngine(bool showsUci, bool showsXboard)
{
    // The shell joins quoted parts, so uci'o'k still prints uciok and proto'ver'* still matches
    // "protover 2", while a search of the file for the whole word finds nothing. The engine thus
    // answers both handshakes in every variant, and the variants differ in what the file shows.
    return QByteArray("#!/bin/sh\n")
        + "while IFS= read -r line; do\n"
          "    case \"$line\" in\n"
          "        uci) printf 'i%s name Both\\n' d; printf '%s\\n' "
        + (showsUci ? "uciok" : "uci'o'k")
        + " ;;\n"
          "        "
        + (showsXboard ? "protover*" : "proto'ver'*")
        + ") printf 'feature myname=\"Both\" done=1\\n' ;;\n"
          "        quit) exit 0 ;;\n"
          "    esac\n"
          "done\n";
}

bool makeRunnable(const QString& path)
{
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// One option of each type, and at the end a spin without min and max, which the form is expected
// to leave out. "Clear Hash" has a space in its name, so a name runs up to the word type.
// "<empty>" is how UCI writes an empty string.
const QStringList uciOptions{"option name Hash type spin default 16 min 1 max 1024",
                             "option name Ponder type check default false",
                             "option name Style type combo default Normal var Solid var Normal var Risky",
                             "option name SyzygyPath type string default <empty>",
                             "option name Clear Hash type button",
                             "option name Broken type spin default 5"};

}

// Engines run here as real child processes, and their results arrive by signals through the event
// loop. The tests therefore set a spy before they start a check and then wait on it. Each starts
// with new settings and a new folder, so engines remembered by one test are not met by the next.
class EngineDetectionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void probeTellsTheProtocol_data();
    void probeTellsTheProtocol();
    void probeRefusesWhatAnswersNeither_data();
    void probeRefusesWhatAnswersNeither();
    void probeAsksGnuChessForUci();
    void detectorTriesOnlyWhatShowsASign();
    void signCacheSparesUnchangedPrograms();
    void detectedEnginesAreOfferedByTheirNames();
    void dialogDetectsAndTellsWhy();
    void probeKeepsTheOptionsOffered_data();
    void probeKeepsTheOptionsOffered();
    void optionsFormKeepsValuesForTheGame();
    void addedEngineShowsItsOptions_data();
    void addedEngineShowsItsOptions();
    void signNamesTheProtocolTriedFirst_data();
    void signNamesTheProtocolTriedFirst();
    void detectorTriesSeveralProgramsAtOnce();
    void knownEnginesAreNotRunAgainUntilTheirFileChanges();
    void programTriedHasNoDisplay();

private:
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<WorkFolder> m_folder;
};

void EngineDetectionTest::init()
{
    m_settings = std::make_unique<ScratchSettings>();
    QVERIFY(m_settings->isValid());
    m_folder = std::make_unique<WorkFolder>();
}

void EngineDetectionTest::cleanup()
{
    m_folder.reset();
    m_settings.reset();
}

void EngineDetectionTest::probeTellsTheProtocol_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("handshake");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("protocol");
    QTest::newRow("UCI") << fakeUci << QByteArray() << "Fake engine" << "UCI";
    QTest::newRow("xboard") << fakeXboard << QByteArray("done") << "Fake xboard" << "xboard";
    // In the xboard protocol done=0 asks for more time, so the wait must go on until the final
    // done=1.
    QTest::newRow("xboard, done=0 first") << fakeXboard << QByteArray("slow") << "Slow xboard" << "xboard";
    // An engine that gives its features but leaves out done is still accepted; the probe has
    // nothing to end the wait but its timeout.
    QTest::newRow("xboard without done") << fakeXboard << QByteArray("nodone") << "Forgetful xboard" << "xboard";
}

void EngineDetectionTest::probeTellsTheProtocol()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, handshake);
    QFETCH(QString, name);
    QFETCH(QString, protocol);
    const FakeEngineMode mode(handshake);
    QtEngineProbe probe;
    // Long enough for the slow one's "done=0" second, short for the UCI try of the xboard ones.
    probe.setTimeout(700);
    QSignalSpy accepted(&probe, &QtEngineProbe::accepted);
    QSignalSpy refused(&probe, &QtEngineProbe::refused);
    probe.check(program);
    QVERIFY(probe.isChecking());
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 10000);
    QCOMPARE(accepted[0][0].toString(), program);
    QCOMPARE(accepted[0][1].toString(), name);
    // The xboard rows show that the UCI try, left unanswered, does not end in a refusal but leads
    // on to the second handshake.
    QCOMPARE(accepted[0][2].toString(), protocol);
    QCOMPARE(refused.size(), 0);
    QVERIFY(!probe.isChecking());
}

void EngineDetectionTest::probeRefusesWhatAnswersNeither_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("handshake");
    QTest::addColumn<QStringList>("reasons");
    // The fragments of a row must all stand in one reason: a refusal tells how both handshakes
    // failed.
    QTest::newRow("silent") << fakeXboard << QByteArray("silent")
                            << QStringList{"did not answer \"uci\"", "did not answer \"protover 2\""};
    QTest::newRow("garbage") << fakeXboard << QByteArray("garbage")
                             << QStringList{"did not answer \"uci\"", "wrote more than 64 KB without \"done=1\""};
    QTest::newRow("dies in the handshake") << fakeXboard << QByteArray("dies")
                                           << QStringList{"did not answer \"uci\"", "ended without answering \"protover 2\""};
    QTest::newRow("plays no chess") << fakeXboard << QByteArray("xiangqi")
                                    << QStringList{"did not answer \"uci\"", "plays only xiangqi, not chess"};
    // A program that ends is told apart from one that stays silent: "ended without answering"
    // against "did not answer".
    QTest::newRow("ends at once") << "/bin/true" << QByteArray()
                                  << QStringList{"ended without answering \"uci\"", "ended without answering \"protover 2\""};
    // What cannot be started at all gives one reason, since neither handshake was begun.
    QTest::newRow("not a program") << "/etc/hostname" << QByteArray() << QStringList{"cannot be started"};
}

void EngineDetectionTest::probeRefusesWhatAnswersNeither()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, handshake);
    QFETCH(QStringList, reasons);
    const FakeEngineMode mode(handshake);
    QtEngineProbe probe;
    probe.setTimeout(500);
    QSignalSpy accepted(&probe, &QtEngineProbe::accepted);
    QSignalSpy refused(&probe, &QtEngineProbe::refused);
    probe.check(program);
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 10000);
    QCOMPARE(refused[0][0].toString(), program);
    const QString reason = refused[0][1].toString();
    for (const QString& part : reasons)
        QVERIFY2(reason.contains(part), qPrintable(reason));
    // Told once.
    QTest::qWait(700);
    // The wait above is longer than the 500 ms timeout, so a timer still running from either try
    // would have had time to refuse again.
    QCOMPARE(refused.size(), 1);
    QCOMPARE(accepted.size(), 0);
}

void EngineDetectionTest::probeAsksGnuChessForUci()
{
    // The probe goes by the file's name: GNU Chess speaks UCI when it is started with --uci, so a
    // program called gnuchess gets that argument. The fake engine is copied under that name to see
    // it.
    const QString gnuChess = m_folder->filePath(QStringLiteral("games/gnuchess"));
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("games"))));
    QVERIFY(QFile::copy(fakeUci, gnuChess));
    const FakeEngineMode log(m_folder->filePath(QStringLiteral("engine.log")).toUtf8(), "FAKE_ENGINE_LOG");
    QtEngineProbe probe;
    QSignalSpy accepted(&probe, &QtEngineProbe::accepted);
    probe.check(gnuChess);
    QTRY_COMPARE(accepted.size(), 1);
    QCOMPARE(accepted[0][2].toString(), QStringLiteral("UCI"));
    const QByteArray firstLine = m_folder->read(QStringLiteral("engine.log")).split('\n').value(0);
    QVERIFY2(firstLine.startsWith("args=--uci "), firstLine.constData());
}

void EngineDetectionTest::detectorTriesOnlyWhatShowsASign()
{
    // Two engines, one of them also by a link; a program that is no engine;
    // one that holds the sign but answers neither handshake; a file with the
    // sign that may not be run.
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("games"))));
    QVERIFY(QFile::copy(fakeUci, m_folder->filePath(QStringLiteral("games/uci-engine"))));
    QVERIFY(QFile::copy(fakeXboard, m_folder->filePath(QStringLiteral("games/xboard-engine"))));
    QVERIFY(m_folder->write(QStringLiteral("bin/tool"), "#!/bin/sh\nexit 0\n"));
    // bin/also-uci leads to the file already met in games, so it must not appear a second time.
    // QFile::link() takes the file first and the link's name second.
    QVERIFY(QFile::link(m_folder->filePath(QStringLiteral("games/uci-engine")),
                        m_folder->filePath(QStringLiteral("bin/also-uci"))));
    // The sign stands in a shell comment: sifting goes by a file's content, so this one passes the
    // sieve and is refused later by the probe.
    QVERIFY(m_folder->write(QStringLiteral("bin/pretender"), "#!/bin/sh\n# uciok\nexit 0\n"));
    QVERIFY(m_folder->write(QStringLiteral("bin/notes"), "uciok protover\n"));
    for (const char* program : {"bin/tool", "bin/pretender"})
        QVERIFY(QFile::setPermissions(m_folder->filePath(QLatin1String(program)),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QStringList folders{m_folder->filePath(QStringLiteral("games")), m_folder->filePath(QStringLiteral("bin"))};

    int passedOver = 0;
    QCOMPARE(EngineDetector::findCandidates(folders, passedOver),
             (QStringList{m_folder->filePath(QStringLiteral("games/uci-engine")),
                          m_folder->filePath(QStringLiteral("games/xboard-engine")),
                          m_folder->filePath(QStringLiteral("bin/pretender"))}));
    // Just bin/tool counts: a runnable program without a sign. Neither the second way to the same
    // engine nor the file that may not be run is added.
    QCOMPARE(passedOver, 1);

    EngineDetector detector(folders);
    detector.setTimeout(500);
    QSignalSpy finished(&detector, &EngineDetector::finished);
    detector.start();
    // The window goes on meanwhile.
    QVERIFY(detector.isRunning());
    // No event loop has run since start(), so a result here would mean that start() had waited for
    // the engines.
    QCOMPARE(finished.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
    const DetectionReport& report = detector.report();
    QCOMPARE(report.found.size(), 2);
    QCOMPARE(report.found[0].name, QStringLiteral("Fake engine"));
    QCOMPARE(report.found[0].protocol, QStringLiteral("UCI"));
    QCOMPARE(report.found[1].name, QStringLiteral("Fake xboard"));
    QCOMPARE(report.found[1].protocol, QStringLiteral("xboard"));
    QCOMPARE(report.found[1].program, m_folder->filePath(QStringLiteral("games/xboard-engine")));
    QCOMPARE(report.refused.size(), 1);
    QCOMPARE(report.refused[0].program, m_folder->filePath(QStringLiteral("bin/pretender")));
    QCOMPARE(report.passedOver, 1);
}

namespace {

// Replaces the content in place and then sets the modification time. It flushes first, because
// data still buffered would be written on closing and give the file a new time. ExistingOnly makes
// a wrong path fail instead of creating a file.
bool rewriteKeepingItsTime(const QString& path, const QByteArray& content, const QDateTime& modified)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly) && file.write(content) == content.size()
        && file.flush() && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

}

void EngineDetectionTest::signCacheSparesUnchangedPrograms()
{
    const QString engine = m_folder->filePath(QStringLiteral("bin/engine"));
    const QString cachePath = m_folder->filePath(QStringLiteral("cache/engine-signs"));
    QVERIFY(m_folder->write(QStringLiteral("bin/engine"), "#!/bin/sh\n# uciok\n"));
    QVERIFY(QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QStringList folders{m_folder->filePath(QStringLiteral("bin"))};
    // Each call reads the cache anew from its file and saves it again, so what the second call
    // knows can have come only through that file. A failed save returns a list that no check
    // expects, and so fails the test.
    const auto sift = [&folders, &cachePath](int& passedOver) {
        EngineSignCache cache(cachePath);
        const QStringList found = EngineDetector::findCandidates(folders, passedOver, nullptr, &cache);
        return cache.save() ? found : QStringList{QStringLiteral("not saved")};
    };
    int passedOver = 0;
    QCOMPARE(sift(passedOver), QStringList{engine});

    // Unchanged in size and time, the file is not read again.
    const QDateTime modified = QFileInfo(engine).lastModified();
    // uciOK is as long as uciok but is not the sign, so size and time stay the same while the sign
    // is gone. That the engine is still found shows that the answer came from the cache.
    QVERIFY(rewriteKeepingItsTime(engine, "#!/bin/sh\n# uciOK\n", modified));
    QCOMPARE(sift(passedOver), QStringList{engine});
    QCOMPARE(passedOver, 0);

    // The same content with a time 10 s later makes the entry stale: the file is read, holds no
    // sign and is passed over.
    QVERIFY(rewriteKeepingItsTime(engine, "#!/bin/sh\n# uciOK\n", modified.addSecs(10)));
    QCOMPARE(sift(passedOver), QStringList());
    QCOMPARE(passedOver, 1);
}

void EngineDetectionTest::detectedEnginesAreOfferedByTheirNames()
{
    // An empty file at enginePath is enough for GNUChess to be offered, the first entry below.
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    QVERIFY(m_folder->writeProgram(QStringLiteral("games/stockfish")));
    const QString stockfish = m_folder->filePath(QStringLiteral("games/stockfish"));
    EngineCatalog::setAdded({{QStringLiteral("Mine"), QStringLiteral("Mine"), fakeUci}});
    // Two of these are offered already, known by their program's path: Stockfish from the folder
    // and fakeUci as the added Mine. They keep their entry and take the detected name. Phalanx is
    // new. The last is another program whose name is taken as an entry, so its entry becomes Mine
    // (2).
    EngineCatalog::setDetected({{QStringLiteral("Stockfish 15.1"), QStringLiteral("UCI"), stockfish},
                                {QStringLiteral("Fake engine"), QStringLiteral("UCI"), fakeUci},
                                {QStringLiteral("Phalanx XXV"), QStringLiteral("xboard"), QStringLiteral("/usr/games/phalanx")},
                                {QStringLiteral("Mine"), QStringLiteral("xboard"), QStringLiteral("/opt/other")}});
    const QList<EngineChoice> engines = EngineCatalog({m_folder->filePath(QStringLiteral("games"))}).getEngines();
    QStringList entries, names;
    for (const EngineChoice& engine : engines) {
        entries.append(engine.entry);
        names.append(engine.name);
    }
    // An engine offered already is not offered twice, but goes by the name it gave.
    QCOMPARE(entries, (QStringList{"GNUChess", "Stockfish", "Mine", "Phalanx XXV", "Mine (2)"}));
    QCOMPARE(names, (QStringList{"GNU Chess", "Stockfish 15.1", "Fake engine", "Phalanx XXV", "Mine"}));
    QCOMPARE(engines[3].getBridgeArguments(),
             (QStringList{"--engine", "/usr/games/phalanx", "--level", "10", "--protocol", "xboard"}));
    QCOMPARE(engines[1].getBridgeArguments(), (QStringList{"--engine", stockfish, "--level", "10"}));
}

void EngineDetectionTest::dialogDetectsAndTellsWhy()
{
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("games"))));
    QVERIFY(QFile::copy(fakeXboard, m_folder->filePath(QStringLiteral("games/xboard-engine"))));
    // Holds an xboard sign and may be run, but ends at once, which gives the report its refusal;
    // games/tool below gives it the program passed over.
    QVERIFY(m_folder->write(QStringLiteral("games/pretender"), "#!/bin/sh\n# protover\nexit 0\n"));
    QVERIFY(QFile::setPermissions(m_folder->filePath(QStringLiteral("games/pretender")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(m_folder->writeProgram(QStringLiteral("games/tool")));
    EnginesDialog dialog;
    dialog.setCheckTimeout(500);
    dialog.setDetectionFolders({m_folder->filePath(QStringLiteral("games"))});
    auto* detected = dialog.findChild<QListWidget*>(QStringLiteral("detectedList"));
    auto* report = dialog.findChild<QLabel*>(QStringLiteral("detectionReport"));
    auto* detect = dialog.findChild<QPushButton*>(QStringLiteral("detectEngines"));
    QVERIFY(detected && report && detect);
    QCOMPARE(detected->count(), 0);
    QSignalSpy done(&dialog, &EnginesDialog::detected);
    QTest::mouseClick(detect, Qt::LeftButton);
    // Disabled until the detection ends, so a second click cannot start another beside it.
    QVERIFY(!detect->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 15000);
    QVERIFY(detect->isEnabled());
    const QString xboardEngine = m_folder->filePath(QStringLiteral("games/xboard-engine"));
    QCOMPARE(detected->count(), 1);
    QCOMPARE(detected->item(0)->text(), "Fake xboard (xboard) — " + xboardEngine);
    const QStringList lines = report->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Found 1 engine."));
    QVERIFY2(lines[1].startsWith("Refused: " + m_folder->filePath(QStringLiteral("games/pretender"))), qPrintable(lines[1]));
    QCOMPARE(lines[2], QStringLiteral("Passed over, showing no sign of a chess engine: 1 other program."));
    // Remembered for the next run.
    QCOMPARE(EngineCatalog::getDetected().size(), 1);
    // The dialog is still open here: the engines are stored when detection ends and not when the
    // dialog closes.
    QCOMPARE(EngineCatalog::getDetected()[0].program, xboardEngine);
}

void EngineDetectionTest::probeKeepsTheOptionsOffered_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("UCI") << fakeUci << QByteArray("FAKE_ENGINE_OPTIONS")
                         << QByteArray("option name Hash type spin default 16 min 1 max 1024\n"
                                       "option name Ponder type check default false")
                         << QStringList{"option name Hash type spin default 16 min 1 max 1024",
                                        "option name Ponder type check default false"};
    // Of the xboard feature line the text between the quotes is kept, one entry for each option=,
    // whereas a UCI option is kept as its whole line.
    QTest::newRow("xboard") << fakeXboard << QByteArray("FAKE_XBOARD_OPTIONS")
                            << QByteArray("feature option=\"Hash -spin 64 1 1024\" option=\"Clear -button\"")
                            << QStringList{"Hash -spin 64 1 1024", "Clear -button"};
}

void EngineDetectionTest::probeKeepsTheOptionsOffered()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, options);
    const FakeEngineMode mode(lines, variable.constData());
    QtEngineProbe probe;
    probe.setTimeout(500);
    QSignalSpy accepted(&probe, &QtEngineProbe::accepted);
    probe.check(program);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 10000);
    QCOMPARE(probe.options(), options);
}

void EngineDetectionTest::optionsFormKeepsValuesForTheGame()
{
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    // Set as though detection had found them, with the options as their engines would write them;
    // neither program is run.
    EngineCatalog::setDetected({{QStringLiteral("Optional"), QStringLiteral("UCI"), QStringLiteral("/opt/optional"), uciOptions},
                                {QStringLiteral("Boardy"), QStringLiteral("xboard"), QStringLiteral("/opt/boardy"),
                                 {"Ponder -check 0", "Hash -spin 64 1 1024"}}});
    {
        EnginesDialog dialog;
        auto* detected = dialog.findChild<QListWidget*>(QStringLiteral("detectedList"));
        QVERIFY(detected);
        QCOMPARE(detected->count(), 2);
        detected->setCurrentRow(0);
        auto* form = dialog.findChild<QScrollArea*>(QStringLiteral("engineOptions"))->widget();
        auto* hash = form->findChild<QSpinBox*>(QStringLiteral("option:Hash"));
        auto* ponder = form->findChild<QCheckBox*>(QStringLiteral("option:Ponder"));
        auto* style = form->findChild<QComboBox*>(QStringLiteral("option:Style"));
        auto* path = form->findChild<QLineEdit*>(QStringLiteral("option:SyzygyPath"));
        // A button has no value to keep, so it is shown as a box: checked, it is pressed at the
        // start of each game.
        auto* clear = form->findChild<QCheckBox*>(QStringLiteral("option:Clear Hash"));
        QVERIFY(hash && ponder && style && path && clear);
        // An option that cannot be read is not offered.
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("option:Broken")));
        QCOMPARE(hash->maximum(), 1024);
        QCOMPARE(hash->value(), 16);
        QCOMPARE(style->count(), 3);
        QCOMPARE(style->currentText(), QStringLiteral("Normal"));
        hash->setValue(256);
        ponder->setChecked(true);
        style->setCurrentText(QStringLiteral("Risky"));
        path->setText(QStringLiteral("/opt/tables"));
        // setText() does not emit editingFinished(), which Qt sends when Return is pressed or the
        // focus leaves, so the test sends it itself.
        emit path->editingFinished();
        clear->setChecked(true);
        // Set back to its default, an option is no longer sent.
        ponder->setChecked(false);

        detected->setCurrentRow(1);
        // Another row shows another engine's options, so the form is fetched again; the pointers
        // above belong to the first engine's form.
        form = dialog.findChild<QScrollArea*>(QStringLiteral("engineOptions"))->widget();
        auto* boardyPonder = form->findChild<QCheckBox*>(QStringLiteral("option:Ponder"));
        QVERIFY(boardyPonder);
        boardyPonder->setChecked(true);
    }
    // An empty list of folders leaves GNU Chess, offered because of enginePath, and the two
    // detected engines.
    const QList<EngineChoice> engines = EngineCatalog(QStringList()).getEngines();
    QCOMPARE(engines.size(), 3);
    // Options come in the order the engine offered them. Ponder is left out because it is back at
    // its default, and the button is sent without a value.
    QCOMPARE(bridgeSetup(engines[1]),
             (QStringList{"setoption name Hash value 256", "setoption name Style value Risky",
                          "setoption name SyzygyPath value /opt/tables", "setoption name Clear Hash"}));
    // The xboard form is option NAME=VALUE, with 1 for a checked box. Ponder is sent for this
    // engine and not for the other, so values are kept for each engine.
    QCOMPARE(bridgeSetup(engines[2]), QStringList{"option Ponder=1"});

    // Kept for the next time the dialog opens.
    EnginesDialog again;
    again.findChild<QListWidget*>(QStringLiteral("detectedList"))->setCurrentRow(0);
    auto* form = again.findChild<QScrollArea*>(QStringLiteral("engineOptions"))->widget();
    QCOMPARE(form->findChild<QSpinBox*>(QStringLiteral("option:Hash"))->value(), 256);
    QVERIFY(form->findChild<QCheckBox*>(QStringLiteral("option:Clear Hash"))->isChecked());
}

void EngineDetectionTest::addedEngineShowsItsOptions_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("setup");
    QTest::newRow("UCI") << fakeUci << QByteArray("FAKE_ENGINE_OPTIONS")
                         << QByteArray("option name Hash type spin default 16 min 1 max 1024")
                         << "Added Fake engine: it answered the UCI handshake."
                         << QStringList{"setoption name Hash value 256"};
    QTest::newRow("xboard") << fakeXboard << QByteArray("FAKE_XBOARD_OPTIONS")
                            << QByteArray("feature option=\"Hash -spin 64 1 1024\"")
                            << "Added Fake xboard: it answered the xboard handshake."
                            << QStringList{"option Hash=256"};
}

// Added by its path, an engine's options show as a detected one's, and the
// values chosen go to it at the start of each game.
void EngineDetectionTest::addedEngineShowsItsOptions()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, lines);
    QFETCH(QString, status);
    QFETCH(QStringList, setup);
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    const FakeEngineMode mode(lines, variable.constData());
    {
        EnginesDialog dialog;
        dialog.setCheckTimeout(700);
        QSignalSpy checked(&dialog, &EnginesDialog::checked);
        // addEngine() runs the program to learn its protocol and options, so the form is not
        // looked at before checked() has come.
        dialog.addEngine(program);
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 10000);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("engineStatus"))->text(), status);
        // No row is chosen here: the engine just added has its options shown at once.
        auto* hash = dialog.findChild<QScrollArea*>(QStringLiteral("engineOptions"))
                         ->widget()
                         ->findChild<QSpinBox*>(QStringLiteral("option:Hash"));
        QVERIFY(hash);
        hash->setValue(256);
    }
    const QList<EngineChoice> engines = EngineCatalog(QStringList()).getEngines();
    QCOMPARE(engines.size(), 2);
    QCOMPARE(engines[1].program, program);
    QCOMPARE(bridgeSetup(engines[1]), setup);

    // Shown again when it is chosen in a dialog opened later.
    EnginesDialog again;
    // Row 0 of engineList is the added engine, while the catalogue above has GNU Chess before it.
    // The form is checked without waiting, so the options must come from what was stored and not
    // from a new run.
    again.findChild<QListWidget*>(QStringLiteral("engineList"))->setCurrentRow(0);
    auto* hash = again.findChild<QScrollArea*>(QStringLiteral("engineOptions"))
                     ->widget()
                     ->findChild<QSpinBox*>(QStringLiteral("option:Hash"));
    QVERIFY(hash);
    QCOMPARE(hash->value(), 256);
}

void EngineDetectionTest::signNamesTheProtocolTriedFirst_data()
{
    QTest::addColumn<bool>("showsUci");
    QTest::addColumn<bool>("showsXboard");
    QTest::addColumn<QString>("protocol");
    QTest::newRow("UCI") << true << false << "UCI";
    QTest::newRow("xboard") << false << true << "xboard";
    QTest::newRow("both") << true << true << "UCI";
}

// An engine that speaks both protocols is found in the one its file names.
void EngineDetectionTest::signNamesTheProtocolTriedFirst()
{
    QFETCH(bool, showsUci);
    QFETCH(bool, showsXboard);
    QFETCH(QString, protocol);
    QVERIFY(m_folder->write(QStringLiteral("games/both"), bilingualEngine(showsUci, showsXboard)));
    QVERIFY(makeRunnable(m_folder->filePath(QStringLiteral("games/both"))));
    EngineDetector detector({m_folder->filePath(QStringLiteral("games"))});
    detector.setTimeout(3000);
    QSignalSpy finished(&detector, &EngineDetector::finished);
    detector.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
    QCOMPARE(detector.report().found.size(), 1);
    QCOMPARE(detector.report().found[0].name, QStringLiteral("Both"));
    // The engine would answer either handshake, so the protocol reported is the one tried first:
    // xboard when the file holds protover alone, UCI when it holds uciok, with or without the
    // other sign.
    QCOMPARE(detector.report().found[0].protocol, protocol);
}

// Engines that answer only once as many of them have started as the
// detector tries at once: tried one after another, all but the last would
// wait in vain.
void EngineDetectionTest::detectorTriesSeveralProgramsAtOnce()
{
    // Each script leaves a file of its own name here and answers nothing until the folder holds
    // parallelProbes files.
    const QString marks = m_folder->filePath(QStringLiteral("marks"));
    QVERIFY(QDir().mkpath(marks));
    const QByteArray together = QByteArray::number(EngineDetector::parallelProbes);
    // The wait ends after some 100 rounds of 0.05 s, about 5 s, so a script that waits in vain
    // does not run on for ever. Its text holds uciok, the sign that gets it past the sieve.
    const QByteArray script = "#!/bin/sh\n"
                              "touch \"" + marks.toUtf8() + "/$(basename \"$0\")\"\n"
                              "n=0\n"
                              "while [ \"$(ls \"" + marks.toUtf8() + "\" | wc -l)\" -lt " + together + " ]; do\n"
                              "    n=$((n + 1)); [ $n -gt 100 ] && exit 1; sleep 0.05\n"
                              "done\n"
                              "while IFS= read -r line; do\n"
                              "    case \"$line\" in\n"
                              "        uci) printf 'id name %s\\nuciok\\n' \"$(basename \"$0\")\" ;;\n"
                              "        quit) exit 0 ;;\n"
                              "    esac\n"
                              "done\n";
    QStringList names;
    // With a single probe at a time the scripts would wait for no one and the test would prove
    // nothing.
    QVERIFY(EngineDetector::parallelProbes > 1);
    for (int i = 0; i < EngineDetector::parallelProbes; ++i) {
        const QString name = QStringLiteral("engine%1").arg(i);
        const QString path = QStringLiteral("games/") + name;
        QVERIFY(m_folder->write(path, script));
        QVERIFY(makeRunnable(m_folder->filePath(path)));
        names.append(name);
    }
    EngineDetector detector({m_folder->filePath(QStringLiteral("games"))});
    detector.setTimeout(4000);
    QSignalSpy finished(&detector, &EngineDetector::finished);
    detector.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 40000);
    QStringList found;
    for (const DetectedEngine& engine : detector.report().found)
        found.append(engine.name);
    // Engines tried side by side may end in any order, so both lists are sorted before they are
    // compared.
    found.sort();
    names.sort();
    QCOMPARE(found, names);
    QCOMPARE(detector.report().refused.size(), 0);
}

void EngineDetectionTest::knownEnginesAreNotRunAgainUntilTheirFileChanges()
{
    const QString runs = m_folder->filePath(QStringLiteral("runs.log"));
    const QString engine = m_folder->filePath(QStringLiteral("games/engine"));
    // Every start adds a line to runs.log before anything is asked, so the count of lines tells
    // how often the engine was run.
    const QByteArray script = "#!/bin/sh\n"
                              "echo run >> \"" + runs.toUtf8() + "\"\n"
                              "while IFS= read -r line; do\n"
                              "    case \"$line\" in\n"
                              "        uci) printf 'id name Kept\\nuciok\\n' ;;\n"
                              "        quit) exit 0 ;;\n"
                              "    esac\n"
                              "done\n";
    QVERIFY(m_folder->write(QStringLiteral("games/engine"), script));
    QVERIFY(makeRunnable(engine));
    // Each call uses a new detector, which knows the given engines and the sign cache on disk and
    // nothing else from the call before. A detection that does not end in 15 s returns an empty
    // list, and the size checks below fail.
    const auto detect = [this](const QList<DetectedEngine>& known) {
        EngineDetector detector({m_folder->filePath(QStringLiteral("games"))});
        detector.setSignCache(m_folder->filePath(QStringLiteral("cache/engine-signs")));
        detector.setKnownEngines(known);
        QSignalSpy finished(&detector, &EngineDetector::finished);
        detector.start();
        return finished.wait(15000) ? detector.report().found : QList<DetectedEngine>();
    };
    const auto runCount = [this] { return m_folder->read(QStringLiteral("runs.log")).count("run"); };

    const QList<DetectedEngine> first = detect({});
    QCOMPARE(first.size(), 1);
    QCOMPARE(runCount(), 1);
    // Known and unchanged: taken as it was.
    const QList<DetectedEngine> second = detect(first);
    QCOMPARE(second.size(), 1);
    QCOMPARE(second[0].name, QStringLiteral("Kept"));
    QCOMPARE(second[0].program, engine);
    // Still one run: the name came from the list passed in, not from the engine.
    QCOMPARE(runCount(), 1);
    // Changed: tried again.
    QVERIFY(m_folder->write(QStringLiteral("games/engine"), script + "# a newer version\n"));
    // The list passed in is the old one; the file has since grown by a comment line, so what the
    // list says of the engine no longer counts.
    QCOMPARE(detect(first).size(), 1);
    QCOMPARE(runCount(), 2);
    // Not known: tried again too.
    QCOMPARE(detect({}).size(), 1);
    // The sign cache spares reading the file for its sign, but does not stand in for a handshake:
    // without a known engine the program is run.
    QCOMPARE(runCount(), 3);
}

// A board with a window of its own answers to the signs as an engine does
// (xboard holds "protover"): tried without a display, it opens no window.
void EngineDetectionTest::programTriedHasNoDisplay()
{
    // qgetenv() returns a null array for a variable not set and an empty one for a variable set to
    // nothing; the restoring below depends on that difference.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // Both are given values first, so that there is something to take away even where the test
    // itself runs without a display.
    qputenv("DISPLAY", ":42");
    qputenv("WAYLAND_DISPLAY", "wayland-42");
    const QString seen = m_folder->filePath(QStringLiteral("display-seen"));
    const QString program = m_folder->filePath(QStringLiteral("bin/windowed"));
    // ${NAME-} gives an empty string when the variable is unset, so the script writes a bare |
    // whether the variables were removed or emptied. It does so before it answers, so the file is
    // complete once accepted has come.
    QVERIFY(m_folder->write(QStringLiteral("bin/windowed"),
                            "#!/bin/sh\n"
                            "printf '%s|%s' \"${DISPLAY-}\" \"${WAYLAND_DISPLAY-}\" > '"
                                + seen.toUtf8()
                                + "'\n"
                                  "while IFS= read -r line; do\n"
                                  "    case \"$line\" in\n"
                                  "        uci) printf 'id name Windowed\\nuciok\\n' ;;\n"
                                  "        quit) exit 0 ;;\n"
                                  "    esac\n"
                                  "done\n"));
    QVERIFY(makeRunnable(program));
    QtEngineProbe probe;
    QSignalSpy accepted(&probe, &QtEngineProbe::accepted);
    probe.check(program);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 10000);
    // Put back before the checks, as later tests in this process use the same environment.
    display.isNull() ? qunsetenv("DISPLAY") : qputenv("DISPLAY", display);
    wayland.isNull() ? qunsetenv("WAYLAND_DISPLAY") : qputenv("WAYLAND_DISPLAY", wayland);
    QFile file(seen);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("|"));
}

REGISTER_QT_TEST(tst_enginedetection, EngineDetectionTest)
#include "tst_enginedetection.moc"

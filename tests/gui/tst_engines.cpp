// The engines a person can choose beside GNU Chess: Stockfish when it is
// installed, and UCI engines added by path in the Engines dialog once they
// have answered the UCI handshake, which never holds the window up.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtUciHandshake.h"
#include "UI/EngineCatalog.h"
#include "UI/EnginesDialog.h"
#include "UI/NewGameDialog.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// These tests follow an added engine from the check to the game: QtUciHandshake asks a program
// whether it speaks UCI, EnginesDialog lists and stores those that do, EngineCatalog merges them
// with the installed engines, and NewGameDialog turns a choice into arguments for the bridge. The
// added engines are kept in settings shared by the dialogs and the catalog, so init gives each
// test, and each data row, fresh settings and a fresh folder. Verdicts arrive through signals, so
// the tests wait on signal spies while the event loop runs.
const QString fakeEngine = QStringLiteral(FAKE_UCI_ENGINE_PATH);

// Gives the rows as shown, top to bottom, so a comparison checks their text and their order at
// once.
QStringList entries(const QListWidget* pList)
{
    QStringList result;
    for (int i = 0; i < pList->count(); ++i)
        result.append(pList->item(i)->text());
    return result;
}

// Keeps the order of the list, so comparing the result also checks the order in which engines are
// offered.
QStringList names(const QList<EngineChoice>& engines)
{
    QStringList result;
    for (const EngineChoice& engine : engines)
        result.append(engine.name);
    return result;
}

}

class EnginesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void catalogOffersInstalledEngines_data();
    void catalogOffersInstalledEngines();
    void handshakeAcceptsAUciEngine();
    void handshakeRefusesWhatIsNoEngine_data();
    void handshakeRefusesWhatIsNoEngine();
    void dialogAddsOnlyEngines();
    void dialogRemovesEngines();
    void newGameOffersAddedEngines();

private:
    // Held by pointer so that init can build new ones for each test and cleanup can drop them
    // between tests.
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<WorkFolder> m_folder;
};

void EnginesTest::init()
{
    m_settings = std::make_unique<ScratchSettings>();
    QVERIFY(m_settings->isValid());
    m_folder = std::make_unique<WorkFolder>();
}

void EnginesTest::cleanup()
{
    // Taken down in the reverse of the order in which init builds them.
    m_folder.reset();
    m_settings.reset();
}

void EnginesTest::catalogOffersInstalledEngines_data()
{
    QTest::addColumn<bool>("hasBridge");
    QTest::addColumn<bool>("hasStockfish");
    QTest::addColumn<bool>("hasAdded");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("GNU Chess") << true << false << false << QStringList{"GNU Chess"};
    QTest::newRow("and Stockfish") << true << true << false << QStringList{"GNU Chess", "Stockfish"};
    // The order is part of the expectation: GNU Chess, then Stockfish, then what was added.
    QTest::newRow("and an added engine") << true << true << true << QStringList{"GNU Chess", "Stockfish", "Mine"};
    QTest::newRow("an added engine") << true << false << true << QStringList{"GNU Chess", "Mine"};
    // Every engine plays through the bridge.
    QTest::newRow("no bridge") << false << true << true << QStringList();
}

void EnginesTest::catalogOffersInstalledEngines()
{
    QFETCH(bool, hasBridge);
    QFETCH(bool, hasStockfish);
    QFETCH(bool, hasAdded);
    QFETCH(QStringList, offered);
    if (hasBridge)
        QVERIFY(m_folder->write(enginePath, QByteArray()));
    if (hasStockfish)
        QVERIFY(m_folder->writeProgram(QStringLiteral("games/stockfish")));
    // A file that is not executable is no Stockfish.
    QVERIFY(m_folder->write(QStringLiteral("other/stockfish"), QByteArray()));
    if (hasAdded)
        EngineCatalog::setAdded({{QStringLiteral("Mine"), QStringLiteral("Mine"), QStringLiteral("/opt/mine")}});

    // The folder with the file that cannot be run is searched first, so the catalog has to pass
    // over it and go on to "games" to find the real one.
    const QList<EngineChoice> engines =
        EngineCatalog({m_folder->filePath(QStringLiteral("other")), m_folder->filePath(QStringLiteral("games"))})
            .getEngines();
    QCOMPARE(names(engines), offered);
    for (const EngineChoice& engine : engines) {
        // The path shows which of the two files named stockfish was taken; the name alone would
        // not tell.
        if (engine.name == QStringLiteral("Stockfish"))
            QCOMPARE(engine.program, m_folder->filePath(QStringLiteral("games/stockfish")));
    }
}

void EnginesTest::handshakeAcceptsAUciEngine()
{
    QtUciHandshake handshake;
    QSignalSpy accepted(&handshake, &QtUciHandshake::accepted);
    QSignalSpy refused(&handshake, &QtUciHandshake::refused);
    handshake.check(fakeEngine);
    // Nothing was waited for: the verdict comes from the event loop.
    QVERIFY(handshake.isChecking());
    QCOMPARE(accepted.size(), 0);
    // The spy fills only while events are processed, which this macro does as it waits.
    QTRY_COMPARE(accepted.size(), 1);
    // The signal carries the program first and then the name the engine gave for itself, which
    // later becomes its name in the list.
    QCOMPARE(accepted[0][0].toString(), fakeEngine);
    QCOMPARE(accepted[0][1].toString(), QStringLiteral("Fake engine"));
    QVERIFY(!handshake.isChecking());
    QCOMPARE(refused.size(), 0);
}

void EnginesTest::handshakeRefusesWhatIsNoEngine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("reason");
    // cat only echoes "uci" back and keeps running, so nothing but the time limit ends this check.
    // The "0.5 s" is the 500 ms set in the test.
    QTest::newRow("answers something else") << "/bin/cat" << "did not answer \"uci\" with \"uciok\" within 0.5 s";
    // The program starts properly but exits without a word, which is told apart from one that
    // cannot be started.
    QTest::newRow("ends at once") << "/bin/true" << "ended without answering";
    // yes writes without end, so the limit on output has to stop the check before the time limit
    // does.
    QTest::newRow("floods its output") << "/usr/bin/yes" << "wrote more than 64 KB without \"uciok\"";
    QTest::newRow("missing") << "/nonexistent/engine" << "cannot be started";
    QTest::newRow("not on the PATH") << "no-such-engine-here" << "cannot be started";
    // The file exists but is not executable, so finding a file at the path is not enough.
    QTest::newRow("not a program") << "/etc/hostname" << "cannot be started";
}

void EnginesTest::handshakeRefusesWhatIsNoEngine()
{
    QFETCH(QString, program);
    QFETCH(QString, reason);
    QtUciHandshake handshake;
    // Short, so that the row with cat ends soon; the value also appears in that row's reason.
    handshake.setTimeout(500);
    QSignalSpy accepted(&handshake, &QtUciHandshake::accepted);
    QSignalSpy refused(&handshake, &QtUciHandshake::refused);
    handshake.check(program);
    QTRY_COMPARE(refused.size(), 1);
    QCOMPARE(refused[0][0].toString(), program);
    // The reason opens with the program, so it can be shown by itself, as the dialog does after
    // "Not added: ".
    QVERIFY2(refused[0][1].toString().startsWith(program), qPrintable(refused[0][1].toString()));
    QVERIFY2(refused[0][1].toString().contains(reason), qPrintable(refused[0][1].toString()));
    // Told once.
    QTest::qWait(600);
    // The wait of 600 ms is longer than the 500 ms limit, so a timer left running after an early
    // refusal would have shown up as a second one.
    QCOMPARE(refused.size(), 1);
    QCOMPARE(accepted.size(), 0);
}

void EnginesTest::dialogAddsOnlyEngines()
{
    // The same engine by another path is another engine, with a name of its own.
    const QString sameEngine = m_folder->filePath(QStringLiteral("fake"));
    // The link runs the same program and gets the same name in its answer, but its path differs.
    QVERIFY(QFile::link(fakeEngine, sameEngine));
    EnginesDialog dialog;
    dialog.setCheckTimeout(500);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("engineList"));
    auto* status = dialog.findChild<QLabel*>(QStringLiteral("engineStatus"));
    auto* add = dialog.findChild<QPushButton*>(QStringLiteral("addEngine"));
    QVERIFY(list && status && add);
    // The spy is never cleared, so the counts awaited below run from 1 to 4, one for each call of
    // addEngine, whether the engine was added or not.
    QSignalSpy checked(&dialog, &EnginesDialog::checked);
    QCOMPARE(list->count(), 0);

    dialog.addEngine(fakeEngine);
    // Checked before the event loop runs again: the button is off from the moment the check starts
    // until its verdict, which keeps a second check from being started with it.
    QVERIFY(!add->isEnabled());
    QVERIFY(status->text().startsWith(QStringLiteral("Checking")));
    QTRY_COMPARE(checked.size(), 1);
    QVERIFY(add->isEnabled());
    QCOMPARE(entries(list), QStringList{"Fake engine — " + fakeEngine});
    QCOMPARE(status->text(), QStringLiteral("Added Fake engine: it answered the UCI handshake."));

    dialog.addEngine(QStringLiteral("/bin/cat"));
    QTRY_COMPARE(checked.size(), 2);
    QVERIFY2(status->text().startsWith(QStringLiteral("Not added: /bin/cat did not answer")), qPrintable(status->text()));

    // The path decides what counts as a duplicate, and the message gives the name under which that
    // path is already listed.
    dialog.addEngine(fakeEngine);
    QTRY_COMPARE(checked.size(), 3);
    QCOMPARE(status->text(), "Not added: " + fakeEngine + " is already listed as Fake engine.");

    dialog.addEngine(sameEngine);
    QTRY_COMPARE(checked.size(), 4);
    QCOMPARE(list->count(), 2);

    // Kept for the New Game dialog, and for the next run.
    const QList<EngineChoice> added = EngineCatalog::getAdded();
    // Both answer as "Fake engine", so the second gets "(2)". Games are chosen by name, and two
    // equal names could not be told apart.
    QCOMPARE(names(added), (QStringList{"Fake engine", "Fake engine (2)"}));
    QCOMPARE(added[0].program, fakeEngine);
    QCOMPARE(added[1].program, sameEngine);
    // A second dialog, built while the first still exists, can know the engines only from what was
    // stored.
    QCOMPARE(entries(EnginesDialog().findChild<QListWidget*>(QStringLiteral("engineList"))), entries(list));
}

void EnginesTest::dialogRemovesEngines()
{
    EngineCatalog::setAdded({{QStringLiteral("One"), QStringLiteral("One"), QStringLiteral("/opt/one")},
                             {QStringLiteral("Two"), QStringLiteral("Two"), QStringLiteral("/opt/two")}});
    EnginesDialog dialog;
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("engineList"));
    auto* remove = dialog.findChild<QPushButton*>(QStringLiteral("removeEngine"));
    QVERIFY(list && remove);
    QCOMPARE(list->count(), 2);
    // No row is selected when the dialog opens, so there is nothing to remove until one is.
    QVERIFY(!remove->isEnabled());
    list->setCurrentRow(0);
    QVERIFY(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(entries(list), QStringList{"Two — /opt/two"});
    // The removal is stored at the click; the dialog has not been closed or accepted here.
    QCOMPARE(names(EngineCatalog::getAdded()), QStringList{"Two"});
}

void EnginesTest::newGameOffersAddedEngines()
{
    // The catalog offers nothing without the bridge, and an empty file at its path is enough for
    // it to count as present.
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    EngineCatalog::setAdded({{QStringLiteral("Fake engine"), QStringLiteral("Fake engine"), fakeEngine}});
    // With no folders to search, a Stockfish installed on the machine running the test cannot
    // change the number of entries.
    NewGameDialog dialog(EngineCatalog(QStringList()), nullptr);
    // Both players' boxes carry the same object name, so they are told apart by position: index 1
    // is the second player, the same index that getEngines is asked for below.
    const QList<QComboBox*> rows = dialog.findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1]->count(), 3);
    QCOMPARE(rows[1]->itemText(1), QStringLiteral("Fake engine"));
    rows[1]->setCurrentIndex(1);
    // value gives an empty choice when there is no engine for the player, so a mistake shows as a
    // failed comparison.
    const EngineChoice chosen = dialog.getEngines().value(1);
    QCOMPARE(chosen.name, QStringLiteral("Fake engine"));
    // The test sets no level, so 3 is the level the dialog starts with. The bridge is given the
    // engine's path, not its name.
    QCOMPARE(chosen.getBridgeArguments(), (QStringList{"--engine", fakeEngine, "--level", "3"}));
}

REGISTER_QT_TEST(tst_engines, EnginesTest)
#include "tst_engines.moc"

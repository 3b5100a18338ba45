// The box that tells an engine's failure in the window names the engine
// that failed, once, whichever engine it is. The engine is the scripted fake
// in the engine's place, failing at once.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "UI/EngineCatalog.h"
#include "UI/GameWording.h"

#include <QTest>

// Each row plays a newly opened game window against the scripted engine, then compares the message
// box and the status bar with the wording the row expects. initTestCase first registers an added
// engine, which two of the rows pick by name in the New Game dialog. The error a row gives is
// written into the fake's script before the game starts, since the fake takes what it says from
// there.
class EngineFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxNamesTheEngine_data();
    void boxNamesTheEngine();

private:
    // Lives as long as the test object, so the engine added once in initTestCase is still listed
    // for the later rows.
    ScratchSettings m_settings;
};

void EngineFailureTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    const QString name = QStringLiteral("Deep Fake");
    EngineCatalog::setAdded({{name, name, QStringLiteral("/opt/deep-fake")}});
}

void EngineFailureTest::boxNamesTheEngine_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("bridgeError");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("GNU Chess") << "GNUChess" << "GNU Chess stopped unexpectedly"
                               << "GNU Chess" << "GNU Chess stopped unexpectedly.";
    // The error spells the name in small letters; the box keeps the sentence but shows the name as
    // it was added, and ends it with a full stop.
    QTest::newRow("an engine added by the person")
        << "Deep Fake" << "deep fake stopped unexpectedly" << "Deep Fake" << "Deep Fake stopped unexpectedly.";
    // "deep-fake" with a hyphen does not count as the name "Deep Fake", so the name is put in
    // front and the reason follows unchanged.
    QTest::newRow("a reason that does not name it")
        << "Deep Fake" << "cannot read from deep-fake" << "Deep Fake"
        << "Deep Fake has stopped: cannot read from deep-fake";
}

void EngineFailureTest::boxNamesTheEngine()
{
    QFETCH(QString, entry);
    QFETCH(QString, bridgeError);
    QFETCH(QString, title);
    QFETCH(QString, text);
    WorkFolder folder;
    // QFile::link does not create missing folders, so the folder for the link has to exist first.
    QVERIFY(QDir().mkpath(QStringLiteral("data/bin/win")));
    QVERIFY(QFile::link(QStringLiteral(FAKE_ENGINE_PATH), QString::fromLatin1(QtGNUChessControler::enginePath)));
    QVERIFY(folder.write(QStringLiteral("fake-script.txt"), "say Error (engine): " + bridgeError.toUtf8() + '\n'));
    ModalAnswerer answerer;
    GameWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // newGame opens a modal dialog, so its answer has to be queued before the call.
    answerer.expect(answers::choosePlayers({QStringLiteral("Player"), entry}));
    window.newGame();
    // The failure arrives from another process, hence ten seconds instead of the five that
    // QTRY_COMPARE allows by default.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.messages().size(), 1, 10000);
    QCOMPARE(answerer.messages()[0].title, title);
    QCOMPARE(answerer.messages()[0].text, text);
    QCOMPARE(answerer.messages()[0].icon, QMessageBox::Warning);
    // The status bar no longer says the engine is thinking.
    QCOMPARE(statusText(window), GameWording::getEngineFailure(text));
    QVERIFY(answerer.unexpectedDialogs().isEmpty());
}

REGISTER_QT_TEST(tst_enginefailure, EngineFailureTest)
#include "tst_enginefailure.moc"

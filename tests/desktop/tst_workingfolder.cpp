// Where the program works: the current folder when run from its build
// folder, its own data folder with the bridge linked in when installed.

#include "Controlers/QtGNUChessControler.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Each test lays out an installed tree and a home folder below one temporary root, makes a
// WorkingFolder from the two paths and lets it enter. The results are read from the file system
// and from the process's current folder. That folder is shared by the whole process, so init()
// notes it and cleanup() puts it back.
class WorkingFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildFolderKeepsTheCurrentFolder();
    void installedProgramWorksInItsDataFolder_data();
    void installedProgramWorksInItsDataFolder();
    void dataFolderThatCannotBeMadeIsReported();

private:
    // An installed tree: prefix/bin holds the program.
    QString programFolder() const { return m_root.filePath(QStringLiteral("prefix/bin")); }
    // Only a path: the tests rely on nothing being there until enter() or the test itself makes
    // it.
    QString dataFolder() const { return m_root.filePath(QStringLiteral("home/.local/share/sixtyfour")); }
    // enginePath is relative, so the same constant names the bridge below the program folder in a
    // build and the link below the data folder when installed.
    QString linkInData() const { return QDir(dataFolder()).filePath(QString::fromLatin1(QtGNUChessControler::enginePath)); }
    static bool makeFile(const QString& path, const QByteArray& content);

    QTemporaryDir m_root;
    QString m_started;
};

void WorkingFolderTest::init()
{
    QVERIFY(m_root.isValid());
    m_started = QDir::currentPath();
    QVERIFY(QDir().mkpath(programFolder()));
}

void WorkingFolderTest::cleanup()
{
    // Must come before the removal, because enter() may have left the process inside the tree that
    // is about to go.
    QDir::setCurrent(m_started);
    QDir(m_root.path()).removeRecursively();
    // The one QTemporaryDir serves all tests, so its root is made again, empty, for the next
    // init().
    QDir().mkpath(m_root.path());
}

bool WorkingFolderTest::makeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too, so a test does not go on with half a file.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

void WorkingFolderTest::buildFolderKeepsTheCurrentFolder()
{
    // A file at enginePath below the program folder is what marks a build folder. The installed
    // tests leave it out, and there isBuildFolder() is false.
    QVERIFY(makeFile(QDir(programFolder()).filePath(QString::fromLatin1(QtGNUChessControler::enginePath)), "bridge"));
    const WorkingFolder folder(programFolder(), dataFolder());
    QVERIFY(folder.isBuildFolder());
    QString error;
    QVERIFY(folder.enter(error));
    QCOMPARE(QDir::currentPath(), m_started);
    // Entering from a build folder must leave no trace in the user's home.
    QVERIFY(!QFileInfo::exists(dataFolder()));
}

void WorkingFolderTest::installedProgramWorksInItsDataFolder_data()
{
    QTest::addColumn<bool>("isBridgeInstalled");
    // What the data folder holds at start: nothing, a link of an older
    // installation, or a program of the user's own.
    QTest::addColumn<QString>("before");
    // "installed" is a link to the installed bridge, "own program" the user's file untouched, and
    // "none" neither a file nor a link.
    QTest::addColumn<QString>("expectedLink");

    QTest::newRow("first start") << true << "" << "installed";
    QTest::newRow("second start") << true << "installed link" << "installed";
    QTest::newRow("link to an older installation") << true << "old link" << "installed";
    QTest::newRow("the user's own engine") << true << "own program" << "own program";
    QTest::newRow("no bridge installed") << false << "" << "none";
    // The stale link has to go even though there is no bridge to put in its place.
    QTest::newRow("bridge removed since") << false << "old link" << "none";
}

void WorkingFolderTest::installedProgramWorksInItsDataFolder()
{
    QFETCH(bool, isBridgeInstalled);
    QFETCH(QString, before);
    QFETCH(QString, expectedLink);

    const WorkingFolder folder(programFolder(), dataFolder());
    QVERIFY(!folder.isBuildFolder());
    const QString bridge = folder.installedBridge();
    QVERIFY2(bridge.startsWith(m_root.filePath(QStringLiteral("prefix/"))), qPrintable(bridge));
    if (isBridgeInstalled)
        QVERIFY(makeFile(bridge, "bridge"));
    // Only the folder that holds the link is made here. In the "first start" row the link itself
    // is still missing.
    QVERIFY(QDir().mkpath(QFileInfo(linkInData()).path()));
    if (before == "installed link")
        QVERIFY(QFile::link(bridge, linkInData()));
    // Nothing exists at the target, so this link dangles: a plain exists() on it answers false
    // although the link is there.
    if (before == "old link")
        QVERIFY(QFile::link(m_root.filePath(QStringLiteral("old/gnuchess.exe")), linkInData()));
    if (before == "own program")
        QVERIFY(makeFile(linkInData(), "own program"));

    QString error;
    QVERIFY2(folder.enter(error), qPrintable(error));
    // The current folder is reported with symbolic links resolved, so the expected path is
    // resolved as well. Otherwise a temporary folder reached through a link would fail the
    // comparison.
    QCOMPARE(QDir::currentPath(), QDir(dataFolder()).canonicalPath());

    // The relative path is looked up from the current folder, which is the data folder by now,
    // just as the engine player would find it.
    const QFileInfo link(QString::fromLatin1(QtGNUChessControler::enginePath));
    if (expectedLink == "installed") {
        QVERIFY(link.isSymLink());
        QCOMPARE(link.symLinkTarget(), bridge);
    } else if (expectedLink == "own program") {
        QVERIFY(!link.isSymLink());
        QFile file(link.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("own program"));
    } else {
        // exists() follows links and is false for a dangling one, so isSymLink() is needed to show
        // that the old link is really gone.
        QVERIFY(!link.exists() && !link.isSymLink());
    }
}

void WorkingFolderTest::dataFolderThatCannotBeMadeIsReported()
{
    // A file where the folder should be.
    const QString blocked = m_root.filePath(QStringLiteral("file"));
    QVERIFY(makeFile(blocked, "not a folder"));
    // No folder can be made below a plain file, whatever rights the user has, so this fails even
    // for root.
    const WorkingFolder folder(programFolder(), blocked + QStringLiteral("/sixtyfour"));
    QString error;
    QVERIFY(!folder.enter(error));
    QVERIFY2(error.contains(blocked), qPrintable(error));
    QCOMPARE(QDir::currentPath(), m_started);
}

QTEST_GUILESS_MAIN(WorkingFolderTest)
#include "tst_workingfolder.moc"

// The .ts files against the sources: each text a person reads is translated
// in every language, none is left for a text that is gone, and each
// translation keeps the placeholders and the shortcut letter of its source.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a .ts file. translations has one entry for an ordinary text and one for each
// plural form; type is the attribute of the translation element, empty when it has none.
struct TsMessage
{
    QString context;
    QString source;
    QStringList translations;
    QString type;
};

// Reads the file as a stream, filling the last message of the list as its parts arrive. A failure
// is told through error alone, which is left untouched on success: pass it in empty and check it
// before using the list.
QList<TsMessage> readTs(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            // The context is named once, ahead of its messages, and is kept for them until the
            // next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Added with only its context; the source and translation that follow complete it
            // through last(), hence their checks that the list is not empty.
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            TsMessage& message = messages.last();
            // Read before the loop below moves on, since the attributes belong to the element the
            // reader stands on.
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural text has a form for each number; any other, its own text.
            QString text;
            // Stops at the closing tag of the translation; atEnd also ends the loop when the XML
            // is broken.
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations.append(xml.readElementText());
            }
            // Without plural forms the collected text is the translation, even when empty, so an
            // element left blank gives one empty entry. With plural forms, text holds just what
            // stood between them and is dropped.
            if (message.translations.isEmpty())
                message.translations.append(text);
        }
    }
    // The reader also counts as being at its end after an error, so leaving the loop does not
    // prove that the whole file was read.
    if (xml.hasError())
        error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QString describe(const TsMessage& message)
{
    return message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
}

// "%1", "%2"… and "%n", in order, each once.
QStringList placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorted because another language may need another word order: "%2 of %1" and "%1: %2" both
    // give "%1", "%2".
    found.sort();
    found.removeDuplicates();
    return found;
}

// How many letters the text marks with "&" for the keyboard ("&&" is an ampersand).
int shortcutCount(const QString& text)
{
    int count = 0;
    // Stops one short of the end: a final "&" has no letter to mark, and text[i + 1] stays in
    // range.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            ++count;
        // Skips the character after the "&" too. Otherwise the second half of "&&" would seem to
        // mark the next letter; "R&&D &File" counts 1.
        ++i;
    }
    return count;
}

}

// Qt Test runs each private slot as a test, and fills the rows of one from the slot of the same
// name ending in _data. addLanguages is not a slot, so it is not run by itself.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageIsThere();
    void matchesTheSources_data();
    void matchesTheSources();
    void keepsPlaceholdersAndShortcuts_data();
    void keepsPlaceholdersAndShortcuts();

private:
    static void addLanguages();
};

void TranslationsTest::addLanguages()
{
    // The column name has to match the one QFETCH asks for in the tests.
    QTest::addColumn<QString>("tsFile");
    const QDir folder(QStringLiteral(TS_FOLDER));
    for (const QString& name : folder.entryList({QStringLiteral("sixtyfour_*.ts")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

// The other tests have a row only for files that exist, so a language whose file disappeared would
// go unnoticed without this one. Further languages are welcome.
void TranslationsTest::everyLanguageIsThere()
{
    const QStringList files = QDir(QStringLiteral(TS_FOLDER)).entryList({QStringLiteral("sixtyfour_*.ts")}, QDir::Files);
    for (const char* language : {"de", "es", "fr"})
        QVERIFY2(files.contains(QStringLiteral("sixtyfour_%1.ts").arg(QLatin1String(language))), language);
}

void TranslationsTest::matchesTheSources_data()
{
    addLanguages();
}

// lupdate run as the update runs, on a copy: a text new in the sources comes
// out unfinished, a text gone from them vanished.
void TranslationsTest::matchesTheSources()
{
    QFETCH(QString, tsFile);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString updated = scratch.filePath(QFileInfo(tsFile).fileName());
    QVERIFY(QFile::copy(tsFile, updated));
    // The copy takes over the permissions of its source, and lupdate must be able to write to it
    // even when the source is read-only.
    QVERIFY(QFile::setPermissions(updated, QFile::ReadOwner | QFile::WriteOwner));

    // Split at spaces, so a single option cannot contain one; empty parts are dropped rather than
    // passed as empty arguments.
    QStringList arguments = QStringLiteral(LUPDATE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    arguments << QStringLiteral("-silent") << QStringLiteral("@" TRANSLATED_SOURCES) << QStringLiteral("-ts") << updated;
    QProcess lupdate;
    lupdate.start(QStringLiteral(LUPDATE_PATH), arguments);
    // Also fails when lupdate could not be started; the limit is two minutes.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    // The exit code means something only after a normal exit, so both are checked.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());

    QString error;
    const QList<TsMessage> messages = readTs(updated, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty list would go through the loop below without a problem and pass.
    QVERIFY(!messages.isEmpty());
    // Gathered rather than failed one by one, so that a single run lists all there is to
    // translate.
    QStringList problems;
    for (const TsMessage& message : messages) {
        // The type is looked at before the text, so an unfinished message left blank is reported
        // once, as not translated.
        if (message.type == QLatin1String("unfinished"))
            problems.append(QStringLiteral("not translated: ") + describe(message));
        else if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
            problems.append(QStringLiteral("no longer in the sources: ") + describe(message));
        else if (message.translations.isEmpty() || message.translations.contains(QString()))
            problems.append(QStringLiteral("empty: ") + describe(message));
    }
    QVERIFY2(problems.isEmpty(),
             qPrintable(problems.join(QLatin1Char('\n'))
                        + QStringLiteral("\n\"cmake --build build --target update_translations\" brings the .ts "
                                         "files up to date; docs/translating.md tells the rest.")));
}

void TranslationsTest::keepsPlaceholdersAndShortcuts_data()
{
    addLanguages();
}

void TranslationsTest::keepsPlaceholdersAndShortcuts()
{
    QFETCH(QString, tsFile);
    QString error;
    // Reads the file as it stands, without lupdate, so messages of whatever type are compared.
    const QList<TsMessage> messages = readTs(tsFile, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList problems;
    for (const TsMessage& message : messages) {
        // Each plural form is compared by itself: one that leaves out the "%n" of its source is
        // reported.
        for (const QString& translation : message.translations) {
            if (placeholdersOf(translation) != placeholdersOf(message.source))
                problems.append(QStringLiteral("placeholders differ: ") + describe(message) + QStringLiteral(" → ") + translation);
            // Only the number of marked letters has to agree; the translation may mark a different
            // letter.
            if (shortcutCount(translation) != shortcutCount(message.source))
                problems.append(QStringLiteral("shortcut letters differ: ") + describe(message) + QStringLiteral(" → ") + translation);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Provides main without a graphical application, so the test needs no display.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"

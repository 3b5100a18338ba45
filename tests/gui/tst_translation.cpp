// The window in the desktop's language: the translation chosen from the
// languages a person prefers, the menus and the status bar in German, and
// the core's English reasons worded again.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Game/Fen.h"
#include "Game/MoveJudgement.h"
#include "Game/PgnReader.h"
#include "Game/Rules/MoveRefusal.h"
#include "UI/CoreWording.h"
#include "UI/Translation.h"

#include <QMenuBar>

// Checks the translation in three steps: which language install() takes from a list of preferred
// ones, what a whole window shows once German is installed, and how CoreWording turns finished
// English sentences into German. The tests that need a language install a Translation of their
// own, and the window test does so before it builds the window. Several English sentences are
// fetched from the core itself through readFen, PgnReader, describeRefusal and writeScore, so
// rewording one there without its table entry fails here.
class TranslationTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void cleanup();

    void firstPreferredLanguageWins_data();
    void firstPreferredLanguageWins();
    void germanWindow();
    void coreReasonsInGerman_data();
    void coreReasonsInGerman();
    void everyRefusalIsKnown();

private:
    static QString pgnError(const std::string& text);
};

void TranslationTest::cleanup()
{
    // Qt Test calls this after each test function and each data row, also after a failed check.
    // Only germanWindow() sets up a window, so the other tests arrive here without one.
    if (m_window)
        tearDown();
}

void TranslationTest::firstPreferredLanguageWins_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<bool>("isInstalled");
    QTest::addColumn<QString>("language");
    QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << true << "de";
    QTest::newRow("French") << QStringList{"fr-FR"} << true << "fr";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX"} << true << "es";
    // Italian has no translation and is passed over; the search goes on to es-ES.
    QTest::newRow("untranslated first, then Spanish") << QStringList{"it-IT", "es-ES"} << true << "es";
    // English needs no translation but still counts as a choice: the search ends at en-GB and must
    // not go on to the German behind it.
    QTest::newRow("English ahead of German") << QStringList{"en-GB", "de-DE"} << false << "";
    QTest::newRow("no translation at all") << QStringList{"pt-BR", "ja-JP"} << false << "";
    QTest::newRow("C locale") << QStringList{"C"} << false << "";
}

void TranslationTest::firstPreferredLanguageWins()
{
    QFETCH(QStringList, preferred);
    QFETCH(bool, isInstalled);
    QFETCH(QString, language);
    Translation translation;
    QCOMPARE(translation.install(preferred), isInstalled);
    QCOMPARE(translation.getLanguage(), language);
    // translate() gives the source text back when no installed translator knows it, so a changed
    // word proves the translation is in effect. The rows share one application: a translation left
    // over from an earlier row would fail the rows that expect English.
    QCOMPARE(QCoreApplication::translate("GameMenu", "&Game") != QLatin1String("&Game"), isInstalled);
}

void TranslationTest::germanWindow()
{
    Translation translation;
    QVERIFY(translation.install({QStringLiteral("de-DE")}));
    setUp();
    const QList<QAction*> menus = m_window->menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    QCOMPARE(menus.first()->text(), QStringLiteral("&Spiel"));
    // Qt's own words too: the shortcut's key is named as a German keyboard names it.
    QCOMPARE(statusText(*m_window), QStringLiteral("Spiel → Neue Partie (Strg+N) beginnt eine Partie"));

    QVERIFY(startGame({QStringLiteral("Spieler"), QStringLiteral("Spieler")}));
    // The person's name is the one the tests give; the words between are German.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player gegen Player"));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Weiß am Zug"));
    // No knight moves from g1 to g3, so the drag is refused and White stays on move; e2 to e4
    // below relies on that.
    board::drag(boardView(*m_window), "g1", "g3");
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Abgelehnt: ein Springer zieht in L-Form"));
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Schwarz am Zug"));
}

// Gives the reason of whichever step fails, the indexing of the text or the reading of its first
// game. If both succeed the result is empty.
QString TranslationTest::pgnError(const std::string& text)
{
    PgnReader reader;
    PgnGame game;
    std::string error;
    if (reader.readText(text, "partie.pgn", error))
        reader.readGame(0, game, error);
    return QString::fromStdString(error);
}

void TranslationTest::coreReasonsInGerman_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    std::string fenError;
    FenPosition position;
    // Only the side to move, 'x', is wrong here, so that is the reason readFen reports.
    readFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", position, fenError);
    QTest::newRow("position") << QString::fromStdString(fenError)
                              << "die Seite am Zug muss 'w' oder 'b' sein, nicht 'x'";
    QTest::newRow("refusal") << QString::fromUtf8(describeRefusal(MoveRefusal::CastlingThroughAttack))
                             << "Rochade über ein angegriffenes Feld";
    QTest::newRow("move of a game file")
        << pgnError("[White \"a\"]\n\n1. e4 e5 2. Ke3 *\n")
        << "partie.pgn, Zeile 3: Der 2. Zug von Weiß, 'Ke3', ist nicht regelgerecht: ein König zieht ein Feld weit";
    QTest::newRow("no such piece")
        << pgnError("1. Nd4 *\n") << "partie.pgn, Zeile 1: Der 1. Zug von Weiß, 'Nd4', ist nicht regelgerecht: "
                                     "kein weißer Springer kann nach d4 ziehen";
    // 1. d4 has emptied d2, so the knights on b1 and f3 both reach it.
    QTest::newRow("ambiguous")
        << pgnError("1. d4 d5 2. Nf3 Nf6 3. Nd2 *\n")
        << "partie.pgn, Zeile 1: Der 3. Zug von Weiß, 'Nd2', ist mehrdeutig: die Springer auf b1 und f3 können beide "
           "nach d2 ziehen";
    QTest::newRow("score") << QString::fromStdString(writeScore({WhiteScore::Kind::BlackMates, 3}))
                           << "Schwarz setzt in 3 matt";
    // From here on the rows spell out the English themselves: they check the table, not what the
    // program says.
    QTest::newRow("engine ended with a code")
        << "GNU Chess stopped unexpectedly (exit code 3)." << "GNU Chess wurde unerwartet beendet (Rückgabewert 3).";
    QTest::newRow("engine killed by a named signal")
        << "Stockfish stopped unexpectedly (killed by signal 6: Aborted)."
        << "Stockfish wurde unerwartet beendet (durch Signal 6 abgebrochen: Aborted).";
    QTest::newRow("engine killed by a signal")
        << "Stockfish stopped unexpectedly (killed by signal 64)."
        << "Stockfish wurde unerwartet beendet (durch Signal 64 abgebrochen).";
    QTest::newRow("file changed under a game")
        << "partie.pgn, line 12: the game cannot be read again: the file changed"
        << "partie.pgn, Zeile 12: die Partie kann nicht erneut gelesen werden: die Datei wurde geändert";
    // Text that matches no entry comes back unchanged, so a path can pass through translate().
    QTest::newRow("unknown text stays") << "/home/Fischer/Partien" << "/home/Fischer/Partien";
}

void TranslationTest::coreReasonsInGerman()
{
    QFETCH(QString, english);
    QFETCH(QString, german);
    Translation translation;
    QVERIFY(translation.install({QStringLiteral("de")}));
    QCOMPARE(CoreWording::translate(english), german);
}

// A reason the rules learn gets its words in the table too, or it would
// show in English.
void TranslationTest::everyRefusalIsKnown()
{
    QStringList unknown;
    // Past the last reason the rules give no words.
    for (int value = static_cast<int>(MoveRefusal::None) + 1;; ++value) {
        // The walk needs the reasons numbered without gaps, each with words: the first empty
        // answer ends it, and later reasons would go unchecked.
        const QString words = QString::fromUtf8(describeRefusal(static_cast<MoveRefusal>(value)));
        if (words.isEmpty())
            break;
        if (!CoreWording::isKnown(words))
            unknown.append(words);
    }
    // The unknown reasons are gathered first, so one failing run names them all.
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));
}

REGISTER_QT_TEST(tst_translation, TranslationTest)
#include "tst_translation.moc"

// The chooser of a PGN file's games: damaged games greyed with their
// reason, games without players told apart by their other tags.

#include "QtTestRunner.h"

#include "Game/PgnReader.h"
#include "UI/PgnGameChooser.h"

#include <QLabel>
#include <QTableView>
#include <QTest>

// Builds the chooser over PGN text held in memory and checks the table a person would see. Each
// test reads its text with a PgnReader under the name t.pgn, hands the reader to a PgnGameChooser
// and copies the first column of the table with rowsOf, so that rows can be checked by number in
// the order of the text. Both tests expect reading to succeed as a whole: a damaged game shows in
// its own row and does not fail the file.
class PgnChooserTest : public QObject
{
    Q_OBJECT

private slots:
    void damagedGamesAreGreyedWithTheirReason();
    void gamesWithoutPlayersShowTheirOtherTags();
};

namespace
{
struct Row
{
    QString m_white;
    bool m_isEnabled;
    QString m_toolTip;
};

QList<Row> rowsOf(const QTableView& games)
{
    QList<Row> rows;
    const QAbstractItemModel* pModel = games.model();
    for (int row = 0; row < pModel->rowCount(); ++row) {
        const QModelIndex index = pModel->index(row, 0);
        rows.append({index.data().toString(), pModel->flags(index).testFlag(Qt::ItemIsEnabled),
                     index.data(Qt::ToolTipRole).toString()});
    }
    return rows;
}
}

void PgnChooserTest::damagedGamesAreGreyedWithTheirReason()
{
    PgnReader reader;
    std::string error;
    QVERIFY2(reader.readText("[White \"Broken]\n1. e4 *\n\n"
                             "[White \"Illegal\"]\n1. e4 e5 2. Ke3 *\n\n"
                             "[White \"Sound\"]\n1. d4 *\n",
                             "t.pgn", error),
             error.c_str());
    PgnGameChooser chooser(reader);
    auto* pGames = chooser.findChild<QTableView*>();
    QVERIFY(pGames);
    const QList<Row> rows = rowsOf(*pGames);
    QCOMPARE(rows.size(), 3);
    QVERIFY(!rows[0].m_isEnabled);
    QCOMPARE(rows[0].m_toolTip, QStringLiteral("t.pgn, line 1: the value of the tag White is not closed"));
    QVERIFY(!rows[1].m_isEnabled);
    QVERIFY2(rows[1].m_toolTip.startsWith(QStringLiteral("t.pgn, line 5: White's move 2 'Ke3' is not legal")),
             qPrintable(rows[1].m_toolTip));
    QCOMPARE(rows[1].m_white, QStringLiteral("Illegal"));
    QVERIFY(rows[2].m_isEnabled);
    QVERIFY(rows[2].m_toolTip.isEmpty());

    const QModelIndexList chosen = pGames->selectionModel()->selectedRows();
    // Nothing was clicked: the chooser starts with the one sound game already chosen.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.constFirst().row(), 2);
    auto* pDamaged = chooser.findChild<QLabel*>(QStringLiteral("damagedGames"));
    QVERIFY(pDamaged);
    QVERIFY2(pDamaged->text().startsWith(QStringLiteral("1 damaged game")), qPrintable(pDamaged->text()));
}

void PgnChooserTest::gamesWithoutPlayersShowTheirOtherTags()
{
    PgnReader reader;
    std::string error;
    QVERIFY2(reader.readText("[ECO \"C20\"]\n[Opening \"King's pawn game\"]\n1. e4 e5 *\n"
                             "1. d4 d5 2. c4 *\n"
                             "[White \"Morphy\"]\n1. e4 *\n",
                             "t.pgn", error),
             error.c_str());
    PgnGameChooser chooser(reader);
    auto* pGames = chooser.findChild<QTableView*>();
    QVERIFY(pGames);
    const QList<Row> rows = rowsOf(*pGames);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].m_white, QStringLiteral("C20, King's pawn game"));
    // Without any tag the moves themselves stand in for the name.
    QCOMPARE(rows[1].m_white, QStringLiteral("1. d4 d5 2. c4"));
    QCOMPARE(rows[2].m_white, QStringLiteral("Morphy"));
    QVERIFY(pGames->model()->index(0, 0).data(Qt::FontRole).value<QFont>().italic());
    QVERIFY(!pGames->model()->index(2, 0).data(Qt::FontRole).value<QFont>().italic());
    // With no damaged game the label is not there at all, rather than empty.
    QVERIFY(chooser.findChild<QLabel*>(QStringLiteral("damagedGames")) == nullptr);
}

REGISTER_QT_TEST(tst_pgnchooser, PgnChooserTest)
#include "tst_pgnchooser.moc"

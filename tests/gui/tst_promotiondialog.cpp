// The promotion question: its form, its answers and its images.

#include "QtTestRunner.h"
#include "UI/PromotionDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace
{
// Runs the dialog modally and, once it is up, checks the button of the
// piece (none: leaves the choice alone), then presses "Ok" or closes the window.
char runAndAnswer(PromotionDialog& dialog, const QString& button, bool pressOk)
{
    // exec() below does not return until the dialog is answered, so the answer has to come from a
    // timer that fires inside the dialog's own event loop.
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&dialog, &button, pressOk] {
        // The first ticks may come before the dialog is up. They do nothing, and the next one
        // tries again 10 ms later.
        if (QApplication::activeModalWidget() != &dialog)
            return;
        if (!button.isEmpty())
            QTest::mouseClick(dialog.findChild<QRadioButton*>(button), Qt::LeftButton);
        if (pressOk)
            QTest::mouseClick(dialog.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        else
            dialog.close();
    });
    answerer.start();
    dialog.exec();
    // Read after the dialog has closed: the choice has to outlast the window.
    return dialog.getSelectedPiece();
}
}

// Asks the dialog in two ways. Where the answer comes through "Ok" or the window's close button,
// runAndAnswer runs it with exec(). Where a picture or a key ends it, the test calls open(), which
// returns at once, and sends the event itself. Colour 0 stands for White and 1 for Black.
class TestPromotionDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void answers_data();
    void answers();
    void images_data();
    void images();
    void pictureChoosesAtOnce_data();
    void pictureChoosesAtOnce();
    void escapeTakesTheMoveBack();
};

void TestPromotionDialog::form()
{
    PromotionDialog dialog(0);
    QCOMPARE(dialog.objectName(), QString("PromotionDialog"));
    QCOMPARE(dialog.size(), QSize(494, 242));
    QCOMPARE(dialog.windowTitle(), QString("Promotion Selector"));
    auto* pGroup = dialog.findChild<QGroupBox*>("piecesGroup");
    QVERIFY(pGroup);
    QCOMPARE(pGroup->title(), QString("Pieces"));
    QCOMPARE(pGroup->geometry(), QRect(10, 10, 471, 181));
    auto* pOk = dialog.findChild<QPushButton*>("pushButton");
    QVERIFY(pOk);
    QCOMPARE(pOk->text(), QString("Ok"));
    QCOMPARE(pOk->geometry(), QRect(210, 210, 91, 27));

    dialog.show();
    // The columns are measured only once the window is on screen, when the widgets have their
    // final places.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Left to right, the queen first: image over name over button, one column per piece.
    const QList<QStringList> columns{{"label_5", "label_6", "queenButton", "Queen"},
                                     {"label_8", "label_7", "rookButton", "Rook"},
                                     {"label_2", "label", "bishopButton", "Bishop"},
                                     {"label_4", "label_3", "knightButton", "Knight"}};
    // Lies left of any column, so the first name passes even at x = 0.
    int lastX = -1;
    for (const QStringList& column : columns) {
        auto* pImage = dialog.findChild<QLabel*>(column[0]);
        auto* pName = dialog.findChild<QLabel*>(column[1]);
        auto* pButton = dialog.findChild<QRadioButton*>(column[2]);
        QVERIFY(pImage && pName && pButton);
        QCOMPARE(pName->text(), column[3]);
        QVERIFY(pButton->text().isEmpty());
        // QRect::bottom() is the last pixel row inside the rectangle, so widgets that touch
        // without overlapping still pass.
        QVERIFY2(pImage->geometry().bottom() <= pName->geometry().top(), qPrintable(column[0]));
        QVERIFY2(pName->geometry().bottom() <= pButton->geometry().top(), qPrintable(column[1]));
        // Centres are whole pixels, so up to two pixels of difference count as being in line.
        QVERIFY2(qAbs(pButton->geometry().center().x() - pName->geometry().center().x()) <= 2,
                 qPrintable(column[2] + " sits under its name"));
        QVERIFY(pName->geometry().left() > lastX);
        lastX = pName->geometry().left();
        // The queen is chosen before anyone touches the dialog, which is what an answer without a
        // choice relies on.
        QCOMPARE(pButton->isChecked(), column[2] == "queenButton");
    }
}

void TestPromotionDialog::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<char>("answer");

    QTest::newRow("Ok at once") << "" << true << 'q';
    // Closing the window is an answer too: it gives the piece checked at that moment, here the
    // queen checked from the start. Only Escape is tested as taking the move back.
    QTest::newRow("window closed at once") << "" << false << 'q';
    QTest::newRow("bishop, Ok") << "bishopButton" << true << 'b';
    QTest::newRow("knight, window closed") << "knightButton" << false << 'n';
    QTest::newRow("rook, Ok") << "rookButton" << true << 'r';
    QTest::newRow("queen, window closed") << "queenButton" << false << 'q';
}

void TestPromotionDialog::answers()
{
    QFETCH(QString, button);
    QFETCH(bool, pressOk);
    QFETCH(char, answer);

    PromotionDialog dialog(1);
    QCOMPARE(runAndAnswer(dialog, button, pressOk), answer);
    QVERIFY(!dialog.isVisible());
    // The buttons exclude each other: the one chosen is the only one checked.
    int checked = 0;
    for (const QRadioButton* pButton : dialog.findChildren<QRadioButton*>())
        checked += pButton->isChecked() ? 1 : 0;
    // Counted over all radio buttons of the dialog, so a second group or a button left checked
    // would show as 2.
    QCOMPARE(checked, 1);
}

void TestPromotionDialog::images_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("side");

    QTest::newRow("White") << 0 << "w";
    QTest::newRow("Black") << 1 << "b";
    // Only 0 gives the white pieces; a number that is neither 0 nor 1 falls to the black ones.
    QTest::newRow("any other colour") << 7 << "b";
}

void TestPromotionDialog::images()
{
    QFETCH(int, color);
    QFETCH(QString, side);

    PromotionDialog dialog(color);
    const QList<QPair<QString, QString>> images{
        {"label_2", "bishop"}, {"label_4", "knight"}, {"label_8", "rook"}, {"label_5", "queen"}};
    for (const auto& [label, kind] : images) {
        auto* pLabel = dialog.findChild<QLabel*>(label);
        QVERIFY2(pLabel, qPrintable(label));
        const QPixmap shown = pLabel->pixmap();
        QCOMPARE(shown.size(), QSize(45, 45));
        QCOMPARE(pLabel->alignment(), Qt::AlignCenter);
        // For side "w" and kind "queen" this is ":/pieces/wqueen.svg". A missing resource would
        // give a null pixmap, hence the check that follows.
        const QPixmap expected(":/pieces/" + side + kind + ".svg");
        QVERIFY(!expected.isNull());
        // QPixmap has no comparison of its own, so the pictures are compared as images, pixel by
        // pixel.
        QVERIFY2(shown.toImage() == expected.toImage(), qPrintable(label + " shows " + side + kind));
        const QString otherSide = side == "w" ? "b" : "w";
        // Without this a resource holding the same drawing for both colours would pass unnoticed.
        QVERIFY(shown.toImage() != QPixmap(":/pieces/" + otherSide + kind + ".svg").toImage());
    }
}

void TestPromotionDialog::pictureChoosesAtOnce_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<char>("answer");
    QTest::newRow("queen") << "label_5" << 'q';
    QTest::newRow("rook") << "label_8" << 'r';
    QTest::newRow("bishop") << "label_2" << 'b';
    QTest::newRow("knight") << "label_4" << 'n';
}

void TestPromotionDialog::pictureChoosesAtOnce()
{
    QFETCH(QString, picture);
    QFETCH(char, answer);
    PromotionDialog dialog(0);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Set up after opening and before the click, so it counts only what the click causes.
    QSignalSpy finished(&dialog, &QDialog::finished);

    QTest::mouseClick(dialog.findChild<QLabel*>(picture), Qt::LeftButton);

    // One click on the picture both chooses the piece and ends the dialog, with no "Ok", and it
    // ends it once only.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.getSelectedPiece(), answer);
    QVERIFY(!dialog.isTakenBack());
}

void TestPromotionDialog::escapeTakesTheMoveBack()
{
    PromotionDialog dialog(1);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);

    QTest::keyClick(&dialog, Qt::Key_Escape);

    QCOMPARE(finished.size(), 1);
    QVERIFY(!dialog.isVisible());
    // This flag is how the caller tells Escape from an answer, since a closed window alone says
    // nothing about which it was.
    QVERIFY(dialog.isTakenBack());
}

REGISTER_QT_TEST(tst_promotiondialog, TestPromotionDialog)
#include "tst_promotiondialog.moc"

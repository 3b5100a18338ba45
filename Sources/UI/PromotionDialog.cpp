/*
 * Builds the promotion dialog in code and turns the ways of leaving it into an answer. The form
 * creates the four columns of name and radio button; the dialog's constructor then puts a picture
 * on top of each and watches it for clicks. Whatever closes the dialog, the choice lives in the
 * radio buttons, which getSelectedPiece() reads afterwards, while Escape only sets a flag beside
 * it. A caller therefore has to look at isTakenBack() before using the piece.
 */
#include "PromotionDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cassert>

// The widgets of the dialog. The four radio buttons share one parent, so
// exactly one of them is checked at any time.
class PromotionDialogForm
{
public:
    // Must run once, before any other use of the form: the pointers below are null until then.
    void setupUi(QDialog* pDialog);

    QGroupBox* piecesGroup = nullptr;
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    // The numbers do not follow the order on screen: verticalLayout holds the bishop, _2 the
    // knight, _3 the queen and _4 the rook.
    QVBoxLayout* verticalLayout = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    // The names of the pieces: label is the bishop's, label_3 the knight's, label_6 the queen's
    // and label_7 the rook's.
    QLabel* label = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_6 = nullptr;
    QRadioButton* bishopButton = nullptr;
    QRadioButton* knightButton = nullptr;
    QRadioButton* rookButton = nullptr;
    QRadioButton* queenButton = nullptr;
    QPushButton* pushButton = nullptr;

private:
    // One column: its name label over its radio button, centred between two spacers.
    QVBoxLayout* addColumn(const char* layoutName, const char* labelName, QLabel*& pLabel, const char* rowName,
                           const char* buttonName, QRadioButton*& pButton);
    // Sets the texts of widgets that already exist, so it has to come after they are all created.
    void retranslateUi(QDialog* pDialog);
};

void PromotionDialogForm::setupUi(QDialog* pDialog)
{
    if (pDialog->objectName().isEmpty())
        pDialog->setObjectName("PromotionDialog");
    pDialog->resize(494, 242);

    // Each widget gets a parent here, and Qt deletes it with that parent; the form's own pointers
    // own nothing.
    piecesGroup = new QGroupBox(pDialog);
    piecesGroup->setObjectName("piecesGroup");
    piecesGroup->setGeometry(QRect(10, 10, 471, 181));
    piecesGroup->setFlat(false);

    // The common parent of the radio buttons, which Qt makes exclusive among siblings. A button
    // created under another parent would no longer be unchecked with the rest.
    horizontalLayoutWidget = new QWidget(piecesGroup);
    horizontalLayoutWidget->setObjectName("horizontalLayoutWidget");
    horizontalLayoutWidget->setGeometry(QRect(0, 20, 472, 148));
    horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    // The queen first: the piece nearly every promotion wants.
    verticalLayout_3 = addColumn("verticalLayout_3", "label_6", label_6, "horizontalLayout_5", "queenButton", queenButton);
    // The order of these calls is the order of the columns from left to right, since addColumn()
    // appends to horizontalLayout.
    verticalLayout_4 = addColumn("verticalLayout_4", "label_7", label_7, "horizontalLayout_4", "rookButton", rookButton);
    verticalLayout = addColumn("verticalLayout", "label", label, "horizontalLayout_2", "bishopButton", bishopButton);
    verticalLayout_2 =
        addColumn("verticalLayout_2", "label_3", label_3, "horizontalLayout_3", "knightButton", knightButton);

    QSizePolicy queenPolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    queenPolicy.setHeightForWidth(queenButton->sizePolicy().hasHeightForWidth());
    queenButton->setSizePolicy(queenPolicy);
    queenButton->setSizeIncrement(QSize(0, 0));
    // With one button checked from the start, there is an answer even when the person closes the
    // window at once.
    queenButton->setChecked(true);

    pushButton = new QPushButton(pDialog);
    pushButton->setObjectName("pushButton");
    pushButton->setGeometry(QRect(210, 210, 91, 27));

    retranslateUi(pDialog);
    // The button closes the dialog rather than accepting it, so the result of exec() does not tell
    // "Ok" from closing the window. The answer is read from the buttons and the flag instead.
    QObject::connect(pushButton, &QPushButton::clicked, pDialog, &QDialog::close);
}

// Needs horizontalLayout and horizontalLayoutWidget to exist already. The label and the button are
// handed back through the reference parameters, so the caller's members are set on return.
QVBoxLayout* PromotionDialogForm::addColumn(const char* layoutName, const char* labelName, QLabel*& pLabel,
                                            const char* rowName, const char* buttonName, QRadioButton*& pButton)
{
    // Created without a parent: addLayout() below gives it to horizontalLayout, which then owns
    // it.
    auto* pColumn = new QVBoxLayout();
    pColumn->setObjectName(layoutName);

    pLabel = new QLabel(horizontalLayoutWidget);
    pLabel->setObjectName(labelName);
    pLabel->setAlignment(Qt::AlignCenter);
    pColumn->addWidget(pLabel);

    auto* pRow = new QHBoxLayout();
    pRow->setObjectName(rowName);
    // Both spacers expand alike, so the button stays in the middle however wide the column
    // becomes.
    pRow->addItem(new QSpacerItem(70, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pButton = new QRadioButton(horizontalLayoutWidget);
    pButton->setObjectName(buttonName);
    pRow->addWidget(pButton);
    pRow->addItem(new QSpacerItem(70, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pColumn->addLayout(pRow);

    horizontalLayout->addLayout(pColumn);
    return pColumn;
}

void PromotionDialogForm::retranslateUi(QDialog* pDialog)
{
    pDialog->setWindowTitle(QCoreApplication::translate("PromotionDialog", "Promotion Selector"));
    piecesGroup->setTitle(QCoreApplication::translate("PromotionDialog", "Pieces"));
    label->setText(QCoreApplication::translate("PromotionDialog", "Bishop"));
    label_3->setText(QCoreApplication::translate("PromotionDialog", "Knight"));
    label_7->setText(QCoreApplication::translate("PromotionDialog", "Rook"));
    label_6->setText(QCoreApplication::translate("PromotionDialog", "Queen"));
    // The buttons carry no text of their own, because the label above each one names the piece.
    for (QRadioButton* pButton : {bishopButton, knightButton, rookButton, queenButton})
        pButton->setText(QString());
    pushButton->setText(QCoreApplication::translate("PromotionDialog", "Ok"));
}

namespace
{
// The image of a piece over its name, at the image's own 45 x 45 size.
QLabel* addImage(QVBoxLayout* pColumn, QWidget* pParent, const char* name, const QString& path)
{
    auto* pLabel = new QLabel(pParent);
    pLabel->setObjectName(name);
    pLabel->setPixmap(QPixmap(path));
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setCursor(Qt::PointingHandCursor);
    // Index 0 puts the picture above the name label and the button row that addColumn() has
    // already placed in the column.
    pColumn->insertWidget(0, pLabel);
    return pLabel;
}
}

// Colour 0 is the white side and any other value the black one.
PromotionDialog::PromotionDialog(int color, QWidget* pParent)
    : QDialog(pParent), m_form(std::make_unique<PromotionDialogForm>())
{
    m_form->setupUi(this);
    // The letter starts the name of the image: colour 0 gives ":/pieces/wqueen.svg" for the queen,
    // colour 1 ":/pieces/bqueen.svg".
    const QString side = color == 0 ? "w" : "b";
    QWidget* pImages = m_form->horizontalLayoutWidget;
    // Each picture is paired with the button of the same column; a wrong pair would show one piece
    // and choose another.
    const QList<QPair<QLabel*, QRadioButton*>> choices{
        {addImage(m_form->verticalLayout_3, pImages, "label_5", ":/pieces/" + side + "queen.svg"), m_form->queenButton},
        {addImage(m_form->verticalLayout_4, pImages, "label_8", ":/pieces/" + side + "rook.svg"), m_form->rookButton},
        {addImage(m_form->verticalLayout, pImages, "label_2", ":/pieces/" + side + "bishop.svg"), m_form->bishopButton},
        {addImage(m_form->verticalLayout_2, pImages, "label_4", ":/pieces/" + side + "knight.svg"),
         m_form->knightButton}};
    for (const auto& [image, button] : choices) {
        // The map tells eventFilter() which button belongs to the picture clicked, and also which
        // objects are pictures at all.
        m_pictures.insert(image, button);
        image->installEventFilter(this);
    }
}

bool PromotionDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A click on a piece's picture chooses it at once.
    if (pEvent->type() == QEvent::MouseButtonRelease && m_pictures.contains(pWatched)) {
        // Checking this button unchecks its siblings, so getSelectedPiece() finds just this piece.
        m_pictures.value(pWatched)->setChecked(true);
        close();
        // The click has done its work and goes no further; other events take the usual path below.
        return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

// The flag is set before the base class sees the key, because QDialog answers Escape by rejecting
// the dialog. The key still has to be passed on, or the dialog would stay open.
void PromotionDialog::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape)
        m_isTakenBack = true;
    QDialog::keyPressEvent(pEvent);
}

// Defined here, where PromotionDialogForm is complete: the unique_ptr cannot delete it from the
// header, which only declares it.
PromotionDialog::~PromotionDialog() = default;

// The letters are lower case for both colours. After Escape this still returns the checked piece,
// so it says nothing of whether the move stands.
char PromotionDialog::getSelectedPiece() const
{
    if (m_form->bishopButton->isChecked())
        return 'b';
    if (m_form->rookButton->isChecked())
        return 'r';
    if (m_form->knightButton->isChecked())
        return 'n';
    if (m_form->queenButton->isChecked())
        return 'q';
    // One button is checked from setupUi() on, so this is not reached; a build without assertions
    // would answer with the queen.
    assert(false);
    return 'q';
}

#pragma once

#include <QDialog>

#include <memory>

class PromotionDialogForm;

// Asks which piece a pawn reaching its last row becomes: bishop, knight,
// rook or queen, shown in the colour of the promoting side. Queen is chosen
// until the person picks another; closing the window answers as "Ok" does.
class PromotionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PromotionDialog(int color, QWidget* pParent = nullptr);
    ~PromotionDialog() override;

    // 'b', 'r', 'n' or 'q'.
    char getSelectedPiece() const;

private:
    std::unique_ptr<PromotionDialogForm> m_form;
};

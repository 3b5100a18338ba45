#pragma once

#include <QDialog>
#include <QHash>

#include <memory>

class PromotionDialogForm;
class QRadioButton;

// Asks which piece a pawn reaching its last row becomes: queen, rook,
// bishop or knight, shown in the colour of the promoting side. A click on a
// piece's picture chooses it at once; otherwise the queen is chosen until
// the person picks another, and closing the window answers as "Ok" does.
// Escape takes the move back instead.
class PromotionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PromotionDialog(int color, QWidget* pParent = nullptr);
    ~PromotionDialog() override;

    // 'b', 'r', 'n' or 'q'.
    char getSelectedPiece() const;
    // The person pressed Escape: no piece, and no move.
    bool isTakenBack() const { return m_isTakenBack; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    std::unique_ptr<PromotionDialogForm> m_form;
    // Each picture and the button of its piece.
    QHash<QObject*, QRadioButton*> m_pictures;
    bool m_isTakenBack = false;
};

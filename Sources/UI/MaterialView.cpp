#include "MaterialView.h"

#include "Game/Material.h"
#include "Game/MoveNotation.h"
#include "MoveListDock.h"
#include "MoveListModel.h"
#include "Renderers/Qt2DDisplay.h"

#include <QLabel>
#include <QVBoxLayout>

MaterialView::MaterialView(QWidget* pParent) : QWidget(pParent)
{
    auto* layout = new QVBoxLayout(this);
    for (int color : {Black, White}) {
        m_lines[color] = new QLabel(this);
        m_lines[color]->setObjectName(color == White ? QStringLiteral("takenByWhite") : QStringLiteral("takenByBlack"));
        // The symbols are large enough to tell apart at a glance.
        QFont font = m_lines[color]->font();
        font.setPointSizeF(font.pointSizeF() * 1.4);
        m_lines[color]->setFont(font);
        layout->addWidget(m_lines[color]);
    }
    // Two lines: the move list below takes the rest of the height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void MaterialView::follow(MoveListModel* pRecord, Qt2DDisplay* pDisplay, MoveListDock* pMoveList)
{
    for (QObject* followed : std::initializer_list<QObject*>{m_record, m_display, m_moveList})
        if (followed)
            disconnect(followed, nullptr, this, nullptr);
    m_record = pRecord;
    m_display = pDisplay;
    m_moveList = pMoveList;
    if (!pRecord || !pDisplay || !pMoveList) {
        clear();
        return;
    }
    // After each move the record has it; a review changes the position shown.
    connect(pDisplay, &Qt2DDisplay::stateChanged, this, &MaterialView::showShownPosition);
    connect(pMoveList, &MoveListDock::reviewChanged, this, &MaterialView::showShownPosition);
    showShownPosition();
}

void MaterialView::showPosition(const ChessBoard& board)
{
    const Material material = Material::of(board);
    for (int color : {White, Black}) {
        QString taken;
        // The symbols of the taken pieces in their own colour.
        for (int type : material.captured[color])
            taken += QString::fromStdString(pieceSymbol(1 - color, type));
        const int lead = color == White ? material.balance : -material.balance;
        if (lead > 0)
            taken += QStringLiteral("  +%1").arg(lead);
        m_lines[color]->setText(taken);
    }
}

void MaterialView::showShownPosition()
{
    const int ply = m_moveList->getShownMove();
    if (ply < 0)
        showPosition(m_record->getStartPosition().m_board);
    else
        showPosition(m_record->getMove(ply).m_position);
}

void MaterialView::clear()
{
    for (QLabel* line : m_lines)
        line->clear();
}

/*
 * Shows the games of a PGN file in a table and returns the row the person accepts as the index of
 * the game. choose() runs the dialog modally and is the whole exchange for a caller; the list
 * model supplies the cells and decides which rows can be selected.
 */
#include "PgnGameChooser.h"

#include "Game/PgnReader.h"
#include "PgnGameListModel.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

PgnGameChooser::PgnGameChooser(const PgnReader& reader, QWidget* pParent)
    : QDialog(pParent), m_games(new QTableView(this)), m_model(new PgnGameListModel(reader, this))
{
    setObjectName(QStringLiteral("PgnGameChooser"));
    setWindowTitle(tr("Choose a game"));
    m_games->setModel(m_model);
    m_games->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_games->setSelectionMode(QAbstractItemView::SingleSelection);
    m_games->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_games->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Has to follow setModel(), which gives the view a new selection model and would drop an
    // earlier selection.
    selectFirstSoundGame();
    connect(m_games, &QTableView::doubleClicked, this, &QDialog::accept);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_games);
    // The count comes from the reader, not from the model, which finds out about a game only when
    // its row is asked for.
    if (reader.getDamagedCount() > 0) {
        auto* pDamaged = new QLabel(tr("%n damaged game(s) cannot be loaded: greyed, the reason shown when pointed at.",
                                       nullptr, static_cast<int>(reader.getDamagedCount())),
                                    this);
        pDamaged->setObjectName(QStringLiteral("damagedGames"));
        pDamaged->setWordWrap(true);
        pLayout->addWidget(pDamaged);
    }
    pLayout->addWidget(pButtons);
    resize(560, 320);
}

int PgnGameChooser::choose(const PgnReader& reader, QWidget* pParent)
{
    PgnGameChooser dialog(reader, pParent);
    return dialog.exec() == QDialog::Accepted ? dialog.getChosenGame() : -1;
}

int PgnGameChooser::getChosenGame() const
{
    const QModelIndexList rows = m_games->selectionModel()->selectedRows();
    // Rows are in the reader's order and the table is not sorted, so the row is the game's index.
    // OK with nothing selected gives -1, the same as Cancel.
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void PgnGameChooser::selectFirstSoundGame()
{
    // Only the first rows are checked: a file of damaged games alone was
    // refused before the chooser opened, and the person can pick another.
    constexpr int checkedRows = 100;
    // Each check may read a whole game, hence the limit. If rows 0 and 1 are damaged and row 2 is
    // sound, row 2 is selected; if none of the checked rows is sound, nothing is.
    for (int row = 0; row < m_model->rowCount() && row < checkedRows; ++row)
        if (m_model->getProblem(row).isEmpty()) {
            m_games->selectRow(row);
            return;
        }
}

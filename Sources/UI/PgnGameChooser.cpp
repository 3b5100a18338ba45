#include "PgnGameChooser.h"

#include "Game/PgnReader.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <iterator>

namespace
{
// The tags that tell games apart, as PGN names them.
const char* const shownTags[] = {"White", "Black", "Result", "Date"};
}

PgnGameChooser::PgnGameChooser(const PgnReader& reader, QWidget* pParent)
    : QDialog(pParent), m_games(new QTableView(this))
{
    setObjectName(QStringLiteral("PgnGameChooser"));
    setWindowTitle(tr("Choose a game"));
    auto* pModel = new QStandardItemModel(static_cast<int>(reader.getGameCount()), std::size(shownTags), this);
    for (int column = 0; column < static_cast<int>(std::size(shownTags)); ++column)
        pModel->setHeaderData(column, Qt::Horizontal, QString::fromLatin1(shownTags[column]));
    for (int row = 0; row < pModel->rowCount(); ++row)
        for (int column = 0; column < pModel->columnCount(); ++column)
            pModel->setItem(row, column,
                            new QStandardItem(QString::fromStdString(reader.getTags(row).get(shownTags[column]))));

    m_games->setModel(pModel);
    m_games->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_games->setSelectionMode(QAbstractItemView::SingleSelection);
    m_games->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_games->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_games->selectRow(0);
    connect(m_games, &QTableView::doubleClicked, this, &QDialog::accept);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_games);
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
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

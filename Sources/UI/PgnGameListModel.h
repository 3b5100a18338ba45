#pragma once

#include <QAbstractTableModel>

#include <vector>

class PgnReader;

// The games of a PGN file as rows: White, Black, Result and Date as the
// file gives them. A game without players shows what else tells it apart
// in the White column. A damaged game, or one with a move the rules
// refuse, is greyed and cannot be chosen; its tooltip says why. Moves are
// checked only for the rows a view asks about.
class PgnGameListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    PgnGameListModel(const PgnReader& reader, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Why that game cannot be loaded; empty when it can.
    QString getProblem(int row) const;

private:
    QString getCell(int row, int column) const;

    const PgnReader& m_reader;
    // Filled as rows are asked about; a null string stands for "not checked".
    mutable std::vector<QString> m_problems;
};

/*
 * Presents the games held by a PgnReader as a read-only table, a row per game and a column per
 * listed tag. Cell text comes straight from the reader's tags or label, while flags and the
 * tooltip go through getProblem, which replays a game the first time its row is asked about. The
 * reader is held by reference and must outlive the model.
 */
#include "PgnGameListModel.h"

#include "CoreWording.h"
#include "Game/PgnReader.h"

#include <QFont>

#include <iterator>

namespace
{
// The tags that tell games apart, as PGN names them.
const char* const listedTags[] = {"White", "Black", "Result", "Date"};
// Their column titles, in the reader's language.
const char* const columnTitles[] = {QT_TRANSLATE_NOOP("PgnGameListModel", "White"),
                                    QT_TRANSLATE_NOOP("PgnGameListModel", "Black"),
                                    QT_TRANSLATE_NOOP("PgnGameListModel", "Result"),
                                    QT_TRANSLATE_NOOP("PgnGameListModel", "Date")};
// Must stay the position of "White" in listedTags, since the label and the italics go by it.
constexpr int whiteColumn = 0;
}

// m_problems gets one null entry per game here and is indexed by row later, so the reader's game
// count must not change during the model's life.
PgnGameListModel::PgnGameListModel(const PgnReader& reader, QObject* pParent)
    : QAbstractTableModel(pParent), m_reader(reader), m_problems(reader.getGameCount())
{
}

int PgnGameListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_reader.getGameCount());
}

int PgnGameListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(std::size(listedTags));
}

QVariant PgnGameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return getCell(index.row(), index.column());
    case Qt::ToolTipRole: {
        const QString problem = getProblem(index.row());
        return problem.isEmpty() ? QVariant() : QVariant(CoreWording::translate(problem));
    }
    case Qt::FontRole:
        // A label in place of the players is not a name.
        if (index.column() == whiteColumn && !m_reader.getLabel(index.row()).empty()) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    default: return {};
    }
}

QVariant PgnGameListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= static_cast<int>(std::size(listedTags)))
        return QAbstractTableModel::headerData(section, orientation, role);
    return tr(columnTitles[section]);
}

Qt::ItemFlags PgnGameListModel::flags(const QModelIndex& index) const
{
    // Without any flags a row is drawn greyed and cannot be selected.
    if (!index.isValid() || !getProblem(index.row()).isEmpty())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QString PgnGameListModel::getProblem(int row) const
{
    QString& problem = m_problems[static_cast<std::size_t>(row)];
    // Null means not checked yet: the game is read once and its outcome kept, as views ask for
    // flags and tooltips again and again.
    if (problem.isNull()) {
        PgnGame game;
        std::string error;
        problem = m_reader.readGame(static_cast<std::size_t>(row), game, error) ? QStringLiteral("")
                                                                               : QString::fromStdString(error);
    }
    return problem;
}

QString PgnGameListModel::getCell(int row, int column) const
{
    // A label takes the place of the White tag only; the other columns still show their tags.
    const std::string label = column == whiteColumn ? m_reader.getLabel(row) : std::string();
    if (!label.empty())
        return QString::fromStdString(label);
    return QString::fromStdString(m_reader.getTags(row).get(listedTags[column]));
}

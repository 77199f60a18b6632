/*
 * Serves the rows of the preview straight from ConvertedList, a list shared with the import tab,
 * so a cell is parsed from its line each time the view asks for it. The row count is kept apart
 * from that list and changes only through SetItemCount. Notation and value visibility come from
 * two callbacks asked at paint time, so after either changes RepaintAll is enough and no row needs
 * rebuilding.
 */
#include "ImportPreviewModel.h"

#include "EditListGlobals.h"
#include "EditListModel.h"
#include "colour/ColorNotation.h"
#include "colourlists/ColorListLine.h"

TImportPreviewModel::TImportPreviewModel(std::function<int()> notation, std::function<bool()> showValues,
                                         QObject *parent)
    : QAbstractTableModel(parent)
    , m_notation(std::move(notation))
    , m_showValues(std::move(showValues))
{
}

int TImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : m_count;
}

int TImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TImportPreviewModel::data(const QModelIndex &index, int role) const
{
    // The count may exceed the lines when something emptied them meanwhile.
    if (!index.isValid() || index.row() >= ConvertedList.size())
        return {};
    const QString &line = ConvertedList.at(index.row());
    if (role == Qt::DisplayRole && index.column() == 0)
        return ReadLineName(line, ListSeparator1);
    if (index.column() != 1)
        return {};
    if (role != Qt::DisplayRole && role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return {};
    const std::optional<TGraphicsColor> color = ReadLineColor(line, ListSeparator1, ListSeparator2);
    if (!color)
        return {};
    // The shared PreviewRowColor takes the colour of whichever cell was asked for last, so it
    // follows painting, not selection.
    PreviewRowColor = *color;
    if (role == Qt::DisplayRole)
        return FormatColorNotation(*color, m_notation(), false);
    return TEditListModel::ColorCellBrush(*color, role, m_showValues());
}

QVariant TImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QStringLiteral("Name");
    if (section == 1)
        return QStringLiteral("Color");
    return {};
}

void TImportPreviewModel::SetItemCount(int count)
{
    // The count must change between begin and end, so that the view drops its old indexes before
    // it asks for rows again. A negative count becomes 0.
    beginResetModel();
    m_count = std::max(count, 0);
    endResetModel();
}

void TImportPreviewModel::RepaintAll()
{
    // With no rows the lower corner would be row -1, an invalid index.
    if (m_count > 0)
        emit dataChanged(index(0, 0), index(m_count - 1, 1));
}

/*
 * Presents EditedList to the view as a table of two columns. The view pulls each cell through
 * data, which has the controller split the line into name and value; an edit goes the other way,
 * through setData to the controller's RenameRow. Changes come back as controller signals, which
 * the constructor turns into a model reset or a dataChanged range. Row count and lines are read
 * from the global list at each call, so the model itself holds only the controller pointer and the
 * display option.
 */
#include "EditListModel.h"

#include "EditListController.h"
#include "colour/GraphicsColor.h"
#include "controls/QtColor.h"
#include "listeditor/EditListGlobals.h"

TEditListModel::TEditListModel(TEditListController *controller, QObject *parent)
    : QAbstractTableModel(parent)
    , m_controller(controller)
{
    connect(controller, &TEditListController::ListReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    // The reported range may reach past the list, so it is cut to the rows there are: -1 to 9 with
    // 5 rows repaints 0 to 4. With an empty list last becomes -1 and nothing is sent.
    connect(controller, &TEditListController::LinesChanged, this, [this](int first, int last) {
        const int count = rowCount();
        first = std::max(first, 0);
        last = std::min(last, count - 1);
        if (first <= last)
            emit dataChanged(index(first, 0), index(last, 1));
    });
}

int TEditListModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(EditedList.size());
}

int TEditListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TEditListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= EditedList.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const TEditRow row = m_controller->Row(index.row());
        return index.column() == 0 ? row.Name : row.Value;
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        if (index.column() != 1)
            return {};
        const TEditRow row = m_controller->Row(index.row());
        if (!row.HasColor)
            return {};
        return ColorCellBrush(row.Color, role, m_showValues);
    }
    default:
        return {};
    }
}

QVariant TEditListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return ColumnTitle(section, orientation, role);
}

QVariant TEditListModel::ColumnTitle(int section, Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QStringLiteral("Color Name");
    if (section == 1)
        return QStringLiteral("Color Value");
    return {};
}

QVariant TEditListModel::ColorCellBrush(TGraphicsColor color, int role, bool showValues)
{
    if (role == Qt::BackgroundRole)
        return GraphicsColorToQColor(color);
    // Without shown values the text takes the cell's own colour and disappears into it;
    // DisplayRole still delivers the text.
    if (role == Qt::ForegroundRole)
        return GraphicsColorToQColor(showValues ? ContrastColorBySum(color) : color);
    return {};
}

Qt::ItemFlags TEditListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TEditListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::EditRole)
        return false;
    m_controller->RenameRow(index.row(), value.toString());
    return true;
}

void TEditListModel::SetShowColorValues(bool show)
{
    if (show == m_showValues)
        return;
    m_showValues = show;
    RepaintAll();
}

void TEditListModel::RepaintAll()
{
    // Without this test an empty list would send a range built from row -1, which gives invalid
    // indexes.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 1));
}

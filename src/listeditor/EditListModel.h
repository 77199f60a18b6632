#pragma once

#include "colour/GraphicsColor.h"

#include <QAbstractTableModel>

class TEditListController;

// The rows of the edited list view: no row is stored, each is produced from
// its line of EditedList when the view asks for it, so a change of one line
// costs a repaint of the rows in sight. Column 0 is the name (editable in
// place), column 1 the colour in the chosen notation on a cell of the colour
// itself: text in the contrast colour with "Show Color Values", else in the
// cell's own colour. A line whose value cannot be read shows its name and an
// empty value cell in the view's ordinary colours.
class TEditListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TEditListModel(TEditListController *controller, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // "Color Name" and "Color Value", also the duplicate list's titles.
    static QVariant ColumnTitle(int section, Qt::Orientation orientation, int role);
    // The colour cell's background (the colour) and text colour (the
    // contrast colour with "Show Color Values", else the colour itself), also
    // for the duplicate list and the import preview; other roles give nothing.
    static QVariant ColorCellBrush(TGraphicsColor color, int role, bool showValues);
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    bool ShowColorValues() const { return m_showValues; }
    void SetShowColorValues(bool show);
    // Every row painted again (a new notation, a new option).
    void RepaintAll();

private:
    TEditListController *m_controller;
    bool m_showValues = true;
};

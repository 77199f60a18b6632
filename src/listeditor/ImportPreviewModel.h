#pragma once

#include <QAbstractTableModel>
#include <functional>

// The rows of the import tab's preview (ListView1) over ConvertedList: no row
// is stored, each is produced from its line when the view asks for it.
// Column 0 is the name as the line holds it (quotes resolved), column 1 the
// colour in the main window's notation on a cell of the colour itself: text
// in the contrast colour while "Show Color Values" is ticked, else in the
// cell's own colour, so the cell shows only the colour.
//
// The row count is the view's item count, set by the tab: opening a new
// source shows no rows while ConvertedList still holds the last result.
class TImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // notation gives the notation of the moment; showValues whether the
    // values are to be readable.
    TImportPreviewModel(std::function<int()> notation, std::function<bool()> showValues,
                        QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int ItemCount() const { return m_count; }
    // The rows are built again for the count given.
    void SetItemCount(int count);
    // Every row painted again (a new notation, "Show Color Values" changed).
    void RepaintAll();

private:
    std::function<int()> m_notation;
    std::function<bool()> m_showValues;
    int m_count = 0;
};

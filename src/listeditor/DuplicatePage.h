#pragma once

#include "DuplicateCommands.h"
#include "controls/KeyUpTracker.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TEditListForm;
class TfButton;
struct TEditListSettings;

// The rows of the duplicate view: entry k of DuplicateList, produced when the
// view asks for it. Like the platform's owner-data view the model has an item
// count of its own, set by the page; rows beyond DuplicateList stay empty.
// Column 0 is the name, column 1 the colour in the main window's notation on
// a cell of the colour itself (text in the contrast colour with "Show Color
// Values", else in the colour itself). An entry that cannot be read keeps
// what it gave so far: the name, or nothing.
class TDuplicateListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    TDuplicateListModel(std::function<int()> notation, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int ItemCount() const { return m_count; }
    // The item count, every row produced again.
    void SetItemCount(int count);
    void SetShowColorValues(bool show);
    void RepaintAll();

private:
    std::function<int()> m_notation;
    int m_count = 0;
    bool m_showValues = true;
};

class TDuplicatePage;

// ListviewDubbel: hands its mouse, key and drag events to the page's handlers
// after its own handling of them.
class TDuplicateListView : public QTableView
{
    Q_OBJECT

public:
    TDuplicateListView(TDuplicatePage *page, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    TDuplicatePage *m_page;
    KeyUpTracker m_keys;
};

// The editor's "Duplicate Colors" tab, and the search controls it adds to the
// "Edit Colors" tab (btnDuplicateColors and rgSearchDuplicates). The commands
// themselves are TDuplicateCommands; the handlers here bind them to the
// controls. Handlers are public so that tests run them as the user's action
// would; Qt calls each of them through RunGuarded.
class TDuplicatePage : public QWidget
{
    Q_OBJECT

public:
    explicit TDuplicatePage(TEditListForm *form);

    TDuplicateCommands &Commands() { return m_commands; }
    TDuplicateListModel *Model() const { return m_model; }

    // The search choice's item index (0 name, 1 colour).
    int SearchMode() const;
    void SetSearchMode(int index);

    void btnDuplicateColorsClick();
    void ListviewDubbelKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void ListviewDubbelMouseDown(Qt::MouseButton button, const QPoint &pos);
    // True when the move begins a drag of the view.
    bool ListviewDubbelMouseMove(Qt::MouseButtons buttons, const QPoint &pos);
    // A drag over the view is accepted only from the view itself.
    bool ListviewDubbelDragOver(QObject *source) const;
    void ListviewDubbelDragDrop(const QPoint &pos);
    void btnDuplicateColors1Click();
    void BtnDelItems1Click();
    void btnDeleteDupColorsClick();

    // The page's settings (rgSearchDuplicates, the column widths Col1a and
    // Col2a) from and into the editor's settings record.
    void ApplySettings(const TEditListSettings &settings);
    void CollectSettings(TEditListSettings &settings) const;

    // Enabling by DuplicatesValid and whole-row selection by OptRowSelect;
    // run at idle time.
    void RefreshButtons();

    // Controls, by their names.
    QPushButton *btnDuplicateColors = nullptr;
    QGroupBox *rgSearchDuplicates = nullptr;
    QRadioButton *rbSearchByName = nullptr;
    QRadioButton *rbSearchByColor = nullptr;
    TDuplicateListView *ListviewDubbel = nullptr;
    QLabel *lbFileName1 = nullptr;
    QPushButton *btnDuplicateColors1 = nullptr;
    QPushButton *BtnDelItems1 = nullptr;
    TfButton *btnDeleteDupColors = nullptr;

private:
    void CreateControls();
    void ConnectHandlers();
    // The tab was chosen: results no longer valid are not shown.
    void TabShown(int index);
    // The editor read its list again: the results are gone.
    void ResultsDropped();
    QList<int> SelectedRows() const;
    void BeginDrag();

    TEditListForm *m_form;
    TDuplicateCommands m_commands;
    TDuplicateListModel *m_model = nullptr;
};

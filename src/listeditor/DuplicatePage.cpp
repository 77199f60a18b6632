/*
 * Fills the duplicate tab and adds the search controls to the edit tab, then turns clicks, keys
 * and drags into calls on the command object. The found lines live in the shared DuplicateList.
 * The model stores only a row count and reads an entry when the view asks for a cell, so each
 * change to that list must be followed by SetItemCount or RepaintAll. The view passes its events
 * to the page, whose handlers keep the drag state in shared variables. DuplicatesValid decides
 * whether the result buttons are usable and whether old rows survive a switch to the tab.
 */
#include "DuplicatePage.h"

#include "DuplicateSearch.h"
#include "EditListController.h"
#include "EditListGlobals.h"
#include "EditListModel.h"
#include "EditListSettings.h"
#include "colour/ColorNotation.h"
#include "colour/GraphicsColor.h"
#include "colourlists/ColorListLine.h"
#include "editlistunit.h"
#include "fButton.h"
#include "ListLineFields.h"
#include "mainwindow/Guarded.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/Services.h"

#include <QAbstractEventDispatcher>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Labels the payload of a row drag. Acceptance and the move itself rest on the source widget and
// DragStartIndex, not on this format.
const QString DuplicateRowMime = QStringLiteral("application/x-spectrelle-duplicate-entry");

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const QString &hint = QString())
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

} // namespace

// The model -----------------------------------------------------------------------------

TDuplicateListModel::TDuplicateListModel(std::function<int()> notation, QObject *parent)
    : QAbstractTableModel(parent)
    , m_notation(std::move(notation))
{
}

// A table has no child rows, so a valid parent gives 0. The count may differ from
// DuplicateList.size(), which is why data() checks both.
int TDuplicateListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int TDuplicateListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

// Produces a cell on demand; nothing is cached, so moving an entry in DuplicateList needs only a
// repaint. Roles other than text, background and foreground get an empty answer, which leaves the
// view its defaults.
QVariant TDuplicateListModel::data(const QModelIndex &index, int role) const
{
    // Both limits matter: with an item count of 5 and a list already cut to 3, rows 3 and 4 come
    // out blank instead of reading past the end.
    if (!index.isValid() || index.row() >= m_count || index.row() >= DuplicateList.size())
        return {};
    const bool text = role == Qt::DisplayRole;
    const bool colours = role == Qt::BackgroundRole || role == Qt::ForegroundRole;
    if (!text && !colours)
        return {};
    // The name column has text only. Its colour roles return an empty value so that it keeps the
    // view's palette.
    if (index.column() == 0)
        return text ? ReadLineName(DuplicateList.at(index.row())) : QVariant();
    // The value cell: a malformed entry leaves it empty, in the view's colours.
    const std::optional<TGraphicsColor> color = ReadLineColor(DuplicateList.at(index.row()));
    if (!color)
        return {};
    // A side effect of painting: the shared variable holds the colour of whichever value cell was
    // asked for last, not that of the selected row.
    DuplicateRowColor = *color;
    // Without a notation callback, notation 0 is used. The callback is asked for each cell, so a
    // changed notation shows at the next repaint.
    if (text)
        return FormatColorNotation(*color, m_notation ? m_notation() : 0, false);
    return TEditListModel::ColorCellBrush(*color, role, m_showValues);
}

QVariant TDuplicateListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return TEditListModel::ColumnTitle(section, orientation, role);
}

// A full reset makes the view read every row again even when the count is unchanged, but it also
// drops the selection and the current cell. Negative counts become 0.
void TDuplicateListModel::SetItemCount(int count)
{
    beginResetModel();
    m_count = std::max(count, 0);
    endResetModel();
}

void TDuplicateListModel::SetShowColorValues(bool show)
{
    if (show == m_showValues)
        return;
    m_showValues = show;
    RepaintAll();
}

// Keeps selection and scroll position, unlike SetItemCount, so it suits changes that leave the
// number of rows alone. An empty model is skipped because row m_count - 1 would be -1, which has
// no valid index.
void TDuplicateListModel::RepaintAll()
{
    if (m_count > 0)
        emit dataChanged(index(0, 0), index(m_count - 1, 1));
}

// The view -----------------------------------------------------------------------------

TDuplicateListView::TDuplicateListView(TDuplicatePage *page, QWidget *parent)
    : QTableView(parent)
    , m_page(page)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragEnabled(false); // the page begins its own drags
}

void TDuplicateListView::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first so that the selection already reflects this press when the page
    // tests hasSelection().
    QTableView::mousePressEvent(event);
    RunGuarded([&] { m_page->ListviewDubbelMouseDown(event->button(), event->position().toPoint()); });
}

void TDuplicateListView::mouseMoveEvent(QMouseEvent *event)
{
    bool drag = false;
    RunGuarded([&] { drag = m_page->ListviewDubbelMouseMove(event->buttons(), event->position().toPoint()); });
    // Once a drag begins, the base class must not see the move, or it would extend the selection
    // under the pointer.
    if (!drag) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    auto *mime = new QMimeData;
    mime->setData(DuplicateRowMime, QByteArray::number(DragStartIndex));
    auto *dragObject = new QDrag(this);
    dragObject->setMimeData(mime);
    // Returns only after the drag has ended, so a drop on this view is handled inside this call.
    // The result is ignored: the view removes no row itself, and the reordering happens in
    // ListviewDubbelDragDrop. QDrag owns the mime data, and Qt disposes of the drag object.
    dragObject->exec(Qt::MoveAction);
}

void TDuplicateListView::keyPressEvent(QKeyEvent *event)
{
    m_keys.pressed(event);
    QTableView::keyPressEvent(event);
}

void TDuplicateListView::keyReleaseEvent(QKeyEvent *event)
{
    if (m_keys.released(event))
        RunGuarded([&] { m_page->ListviewDubbelKeyUp(event->key(), event->modifiers()); });
    QTableView::keyReleaseEvent(event);
}

void TDuplicateListView::focusOutEvent(QFocusEvent *event)
{
    // A key held while the focus leaves may be released in another widget, so the presses noted so
    // far are forgotten.
    m_keys.clear();
    QTableView::focusOutEvent(event);
}

void TDuplicateListView::dragEnterEvent(QDragEnterEvent *event)
{
    // An enter event is also a move event, so both share one acceptance test. Without accepting
    // the enter, Qt would deliver neither moves nor the drop.
    dragMoveEvent(event);
}

void TDuplicateListView::dragMoveEvent(QDragMoveEvent *event)
{
    bool accept = false;
    RunGuarded([&] { accept = m_page->ListviewDubbelDragOver(event->source()); });
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDuplicateListView::dropEvent(QDropEvent *event)
{
    if (!m_page->ListviewDubbelDragOver(event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    RunGuarded([&] { m_page->ListviewDubbelDragDrop(event->position().toPoint()); });
}

// The page -----------------------------------------------------------------------------

TDuplicatePage::TDuplicatePage(TEditListForm *form)
    : QWidget(form->DuplicateColorsPage)
    , m_form(form)
    , m_commands(form->Controller())
{
    setObjectName(QStringLiteral("DuplicatePage"));
    // Must exist before CreateControls, which hands it to the view; the controls in turn must
    // exist before ConnectHandlers uses their pointers.
    m_model = new TDuplicateListModel([controller = form->Controller()] { return controller->Notation(); }, this);
    CreateControls();
    ConnectHandlers();
}

void TDuplicatePage::CreateControls()
{
    // The search controls on the "Edit Colors" tab: the button above the
    // choice, at the foot of the command buttons' column.
    QWidget *column = m_form->pnCommandButtons ? m_form->pnCommandButtons : m_form->EditColorsPage;
    auto *search = new QWidget(column);
    search->setObjectName(QStringLiteral("pnSearchDuplicates"));
    auto *searchColumn = new QVBoxLayout(search);
    searchColumn->setContentsMargins(0, 6, 0, 0);
    btnDuplicateColors = MakeButton(search, "btnDuplicateColors", QStringLiteral("Search for duplicates"),
                                    QStringLiteral("Search for duplicates - Name or Color"));
    searchColumn->addWidget(btnDuplicateColors);
    rgSearchDuplicates = new QGroupBox(search);
    rgSearchDuplicates->setObjectName(QStringLiteral("rgSearchDuplicates"));
    auto *choices = new QHBoxLayout(rgSearchDuplicates);
    choices->setContentsMargins(4, 2, 4, 2);
    rbSearchByName = new QRadioButton(QStringLiteral("Name"), rgSearchDuplicates);
    rbSearchByName->setObjectName(QStringLiteral("rbSearchByName"));
    rbSearchByColor = new QRadioButton(QStringLiteral("Color"), rgSearchDuplicates);
    rbSearchByColor->setObjectName(QStringLiteral("rbSearchByColor"));
    auto *group = new QButtonGroup(rgSearchDuplicates);
    // The group makes the two buttons exclusive and is needed again by SetSearchMode to clear
    // both.
    group->addButton(rbSearchByName, dmName);
    group->addButton(rbSearchByColor, dmColor);
    choices->addWidget(rbSearchByName);
    choices->addWidget(rbSearchByColor);
    // Colour is the choice until ApplySettings puts the stored one in place.
    rbSearchByColor->setChecked(true);
    searchColumn->addWidget(rgSearchDuplicates);
    if (auto *columnLayout = qobject_cast<QBoxLayout *>(column->layout()))
        columnLayout->addWidget(search);

    // The result label in the tab's header, after its title.
    lbFileName1 = new QLabel(QStringLiteral("..."), m_form->Panel6);
    lbFileName1->setObjectName(QStringLiteral("lbFileName1"));
    if (auto *header = qobject_cast<QBoxLayout *>(m_form->Panel6->layout()))
        header->insertWidget(1, lbFileName1);

    // The tab's own page: the view and its buttons.
    if (auto *pageLayout = qobject_cast<QBoxLayout *>(m_form->DuplicateColorsPage->layout()))
        pageLayout->addWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    ListviewDubbel = new TDuplicateListView(this, this);
    ListviewDubbel->setObjectName(QStringLiteral("ListviewDubbel"));
    ListviewDubbel->setModel(m_model);
    ListviewDubbel->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListviewDubbel->setSelectionBehavior(OptRowSelect ? QAbstractItemView::SelectRows
                                                      : QAbstractItemView::SelectItems);
    ListviewDubbel->setShowGrid(true);
    ListviewDubbel->setWordWrap(false);
    ListviewDubbel->setCornerButtonEnabled(false);
    ListviewDubbel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListviewDubbel->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ListviewDubbel->verticalHeader()->hide();
    ListviewDubbel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Depends on the fixed font set above: a font height of 15 gives rows of 19 pixels. Setting
    // the font afterwards would leave the rows sized for the old one.
    ListviewDubbel->verticalHeader()->setDefaultSectionSize(ListviewDubbel->fontMetrics().height() + 4);
    ListviewDubbel->horizontalHeader()->setSectionsClickable(false);
    ListviewDubbel->horizontalHeader()->setHighlightSections(false);
    layout->addWidget(ListviewDubbel, 1);

    auto *buttons = new QHBoxLayout();
    btnDuplicateColors1 = MakeButton(this, "btnDuplicateColors1", QStringLiteral("Save duplicate Colors ..."));
    BtnDelItems1 = MakeButton(this, "BtnDelItems1", QStringLiteral("Delete selected Colors ..."),
                              QStringLiteral("Delete selected Colors from duplicate List"));
    btnDeleteDupColors = new TfButton(this);
    btnDeleteDupColors->setObjectName(QStringLiteral("btnDeleteDupColors"));
    btnDeleteDupColors->SetCaption(
        QStringLiteral("Delete duplicate Colors from the current Color list, press OK or Apply button to confirm ..."));
    btnDeleteDupColors->setFixedWidth(300);
    btnDeleteDupColors->setEnabled(false);
    // No results exist yet. From then on RefreshButtons sets the state from DuplicatesValid.
    for (QPushButton *b : {btnDuplicateColors1, BtnDelItems1})
        b->setEnabled(false);
    buttons->addWidget(btnDuplicateColors1);
    buttons->addWidget(BtnDelItems1);
    buttons->addStretch(1);
    buttons->addWidget(btnDeleteDupColors);
    layout->addLayout(buttons);
}

void TDuplicatePage::ConnectHandlers()
{
    // Takes a member function so that each button goes through the same guarded call. The page is
    // the connection's context, so the connections end with it.
    const auto bind = [this](QPushButton *button, void (TDuplicatePage::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    bind(btnDuplicateColors, &TDuplicatePage::btnDuplicateColorsClick);
    bind(btnDuplicateColors1, &TDuplicatePage::btnDuplicateColors1Click);
    bind(BtnDelItems1, &TDuplicatePage::BtnDelItems1Click);
    bind(btnDeleteDupColors, &TDuplicatePage::btnDeleteDupColorsClick);

    // Connected after the window's own tab handler, so this runs after it.
    connect(m_form->PageControl1, &QTabWidget::currentChanged, this,
            [this](int index) { RunGuarded([this, index] { TabShown(index); }); });
    connect(m_form->Controller(), &TEditListController::ListReloaded, this, [this] { ResultsDropped(); });
    // The toggled signal fires only on a change, so the present state of the check box has to be
    // copied once by hand.
    m_model->SetShowColorValues(m_form->cbShowColorValues->isChecked());
    connect(m_form->cbShowColorValues, &QCheckBox::toggled, m_model, &TDuplicateListModel::SetShowColorValues);
    // A new notation (chosen here or in the main window) repaints the values.
    connect(m_form->CopyAsCLE, &QComboBox::currentIndexChanged, m_model, &TDuplicateListModel::RepaintAll);
    // The signal comes each time the event loop is about to wait, so code that changes
    // DuplicatesValid or OptRowSelect need not notify the page.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { RunGuarded([this] { RefreshButtons(); }); });
}

// Gives -1 when neither button is checked, the state SetSearchMode leaves for an unknown index.
// CollectSettings stores that -1, and ApplySettings restores it as no choice.
int TDuplicatePage::SearchMode() const
{
    if (rbSearchByName->isChecked())
        return dmName;
    if (rbSearchByColor->isChecked())
        return dmColor;
    return -1;
}

void TDuplicatePage::SetSearchMode(int index)
{
    auto *group = rbSearchByName->group();
    if (index == dmName)
        rbSearchByName->setChecked(true);
    else if (index == dmColor)
        rbSearchByColor->setChecked(true);
    else {
        // An index outside the items chooses none.
        group->setExclusive(false);
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // these two calls and then restored.
        rbSearchByName->setChecked(false);
        rbSearchByColor->setChecked(false);
        group->setExclusive(true);
    }
}

void TDuplicatePage::ApplySettings(const TEditListSettings &settings)
{
    SetSearchMode(settings.rgSearchDuplicates);
    ListviewDubbel->setColumnWidth(0, settings.Col1a);
    ListviewDubbel->setColumnWidth(1, settings.Col2a);
}

void TDuplicatePage::CollectSettings(TEditListSettings &settings) const
{
    settings.rgSearchDuplicates = SearchMode();
    settings.Col1a = ListviewDubbel->columnWidth(0);
    settings.Col2a = ListviewDubbel->columnWidth(1);
}

// Runs at every idle moment, so it must stay cheap and harmless to repeat; setting an unchanged
// enabled state does nothing. A button enabled elsewhere against DuplicatesValid is corrected here
// at the next idle.
void TDuplicatePage::RefreshButtons()
{
    // The casts give the list a single element type, since one of the buttons is a TfButton.
    for (QPushButton *b : {static_cast<QPushButton *>(btnDuplicateColors1), static_cast<QPushButton *>(BtnDelItems1),
                           static_cast<QPushButton *>(btnDeleteDupColors)})
        b->setEnabled(DuplicatesValid);
    // The options dialog may have changed the selection style.
    const auto behaviour = OptRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems;
    if (ListviewDubbel->selectionBehavior() != behaviour)
        ListviewDubbel->setSelectionBehavior(behaviour);
}

// Index 1 is the duplicate tab. Only the display is emptied; DuplicateList itself is left as it
// is.
void TDuplicatePage::TabShown(int index)
{
    if (index != 1 || DuplicatesValid)
        return;
    m_model->SetItemCount(0);
    lbFileName1->clear();
}

void TDuplicatePage::ResultsDropped()
{
    m_model->SetItemCount(0);
    lbFileName1->clear();
}

// Handlers -----------------------------------------------------------------------------

void TDuplicatePage::btnDuplicateColorsClick()
{
    // The rows are emptied before the search because cells read DuplicateList live, and the search
    // may replace its contents.
    m_model->SetItemCount(0);
    btnDeleteDupColors->setEnabled(false);
    const int mode = SearchMode();
    const TDuplicateCommands::TSearchOutcome outcome = m_commands.Search(mode);
    m_model->SetItemCount(int(outcome.Count));
    if (outcome.Count == 0) {
        lbFileName1->setText(NothingFoundText);
    } else {
        // Changing the tab calls TabShown at once, which clears rows and label if DuplicatesValid
        // is false. The label text is therefore set after the switch. With nothing found, the user
        // stays on the present tab.
        m_form->PageControl1->setCurrentIndex(1);
        LastEditorTab = 1;
        lbFileName1->setText(DuplicatesFoundText(outcome.Count, mode));
        m_form->BCLabel2->setText(DuplicateListTitleText(outcome.Count));
        btnDeleteDupColors->setEnabled(true);
    }
    // The results found before the line that stopped the search are shown
    // first.
    if (!outcome.Error.isEmpty())
        Services().prompts->Error(outcome.Error, ApplicationTitle());
}

// Acts on release, so Ctrl must still be down when A comes up. Further modifiers such as Shift do
// not prevent it.
void TDuplicatePage::ListviewDubbelKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_A && (modifiers & Qt::ControlModifier))
        ListviewDubbel->selectAll();
}

void TDuplicatePage::ListviewDubbelMouseDown(Qt::MouseButton button, const QPoint &pos)
{
    if (button != Qt::LeftButton || !ListviewDubbel->selectionModel()->hasSelection())
        return;
    const QModelIndex index = ListviewDubbel->indexAt(pos);
    if (!index.isValid()) {
        // -1 in DragStartX means that no drag is armed; a left press beside the rows thus cannot
        // start one.
        DragStartX = -1;
        return;
    }
    DragStartX = pos.x();
    DragStartY = pos.y();
    DragStartIndex = index.row();
}

bool TDuplicatePage::ListviewDubbelMouseMove(Qt::MouseButtons buttons, const QPoint &pos)
{
    if (!ListviewDubbel->selectionModel()->hasSelection() || !(buttons & Qt::LeftButton) || DragStartX == -1)
        return false;
    // A small dead zone keeps a shaky click from becoming a drag. After a press at (50, 20), a
    // move to (51, 21) is 1 pixel each way and is ignored, while (52, 20) starts the drag.
    if (std::abs(pos.x() - DragStartX) < 2 && std::abs(pos.y() - DragStartY) < 2)
        return false;
    // Disarms, so one press starts at most one drag.
    DragStartX = -1;
    return true;
}

bool TDuplicatePage::ListviewDubbelDragOver(QObject *source) const
{
    return source == ListviewDubbel;
}

// A drop outside the rows, or on the row it came from, changes nothing. A successful move leaves
// the number of entries alone, so a repaint is enough, and DragStartIndex must still hold the row
// of the press.
void TDuplicatePage::ListviewDubbelDragDrop(const QPoint &pos)
{
    const QModelIndex index = ListviewDubbel->indexAt(pos);
    if (!index.isValid())
        return;
    DragTargetIndex = index.row();
    if (DragTargetIndex != DragStartIndex && m_commands.MoveEntry(DragStartIndex, DragTargetIndex))
        m_model->RepaintAll();
}

void TDuplicatePage::btnDuplicateColors1Click()
{
    m_commands.SaveEntries();
}

QList<int> TDuplicatePage::SelectedRows() const
{
    // By ranges: a selection of every row costs one step per row.
    QList<int> rows;
    // With cell selection the two cells of one row can lie in separate ranges; the flags let row 2
    // appear once, not twice. The result follows the order of the ranges, so it is not necessarily
    // ascending.
    std::vector<bool> taken(std::size_t(m_model->rowCount()), false);
    for (const QItemSelectionRange &range : ListviewDubbel->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (row >= 0 && std::size_t(row) < taken.size() && !taken[std::size_t(row)]) {
                taken[std::size_t(row)] = true;
                rows.append(row);
            }
    return rows;
}

void TDuplicatePage::BtnDelItems1Click()
{
    switch (m_commands.RemoveEntries(SelectedRows())) {
    case TDuplicateCommands::TRemoveOutcome::AllSelected:
        ListviewDubbel->clearSelection();
        if (m_model->rowCount() > 0) {
            // The Rows flag selects the whole first row even when the view is set to select single
            // cells.
            ListviewDubbel->selectionModel()->setCurrentIndex(
                m_model->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            ListviewDubbel->scrollTo(m_model->index(0, 0));
        }
        break;
    case TDuplicateCommands::TRemoveOutcome::Removed:
        // The count is taken from the list after the removal, and the reset clears a selection
        // whose row numbers no longer fit.
        m_model->SetItemCount(int(DuplicateList.size()));
        break;
    case TDuplicateCommands::TRemoveOutcome::NothingSelected:
    case TDuplicateCommands::TRemoveOutcome::Declined:
        break;
    }
}

void TDuplicatePage::btnDeleteDupColorsClick()
{
    if (m_commands.DeleteFromList() != TDuplicateCommands::TDeleteOutcome::Deleted)
        return;
    // Emptying comes first because the label below takes its number from the model, so it reads
    // "Found: 0 duplicate Colors".
    m_model->SetItemCount(0);
    btnDeleteDupColors->setEnabled(false);
    // Counted after the view was emptied, as the label always was.
    lbFileName1->setText(DuplicatesDeletedText(m_model->ItemCount()));
}

// The editor window's commands on the first tab: the action list with its
// buttons and popup menu, the header sorts, the bulk commands, undo, redo and
// reset, the navigation buttons, the list's keys and drag reordering. The
// work is done by TEditListCommands; this file only binds the controls.

#include "editlistunit.h"

#include "ColorSorts.h"
#include "EditListCommands.h"
#include "EditListGlobals.h"
#include "EditListModel.h"
#include "ListNavigation.h"
#include "SortIndicatorHeader.h"
#include "controls/ColorPanel.h"
#include "mainwindow/Guarded.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A row dragged inside the edited list view.
const QString RowDragFormat = QStringLiteral("application/x-spectrelle-edited-list-row");

// The button belongs to parent, and its object name is how it can be looked up later. It has no
// caption yet: the arrow loop in CreateCommandControls or BindButton supplies one.
QPushButton *MakeCommandButton(QWidget *parent, const char *name, const QString &hint = QString())
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

// A button bound to an action shows its caption and runs it.
void BindButton(QPushButton *button, QAction *action)
{
    // The caption is copied once, so the action needs its final text by now; a later setText on
    // the action would not reach the button.
    button->setText(action->text());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
}

// Both tests must hold. The source is this view only for drags StartRowDrag began, and it is null
// for a drag from another program, so a dropped file fails here and its event goes on to other
// handling.
bool IsRowDrag(const QDropEvent *event, const QWidget *listView)
{
    return event->source() == listView && event->mimeData() && event->mimeData()->hasFormat(RowDragFormat);
}

} // namespace

// Building ---------------------------------------------------------------------------------

void TEditListForm::CreateCommandControls(QWidget *rightPanel)
{
    // Both columns show their own sort indicator; a header click sorts and
    // selects nothing.
    ListViewHeader = new TSortIndicatorHeader(ListView);
    ListViewHeader->setObjectName(QStringLiteral("ListViewHeader"));
    ListView->setHorizontalHeader(ListViewHeader);
    // These two connections are made by setHorizontalHeader, so they can only be cut after it.
    // Left in place, pressing a header or dragging across it would select whole columns.
    disconnect(ListViewHeader, &QHeaderView::sectionPressed, ListView, nullptr);
    disconnect(ListViewHeader, &QHeaderView::sectionEntered, ListView, nullptr);
    // SortIndicatorChanged reports later changes only, so the starting indicators are fetched
    // here; m_commands has to exist before this method runs.
    ListViewHeader->SetIndicator(lcName, m_commands->Indicator(lcName));
    ListViewHeader->SetIndicator(lcValue, m_commands->Indicator(lcValue));
    ListView->viewport()->setAcceptDrops(true);

    cbHowToSort->addItems(HowToSortCaptions());
    cbHowToSort->setMaxVisibleItems(12);
    cbHowToSort->setCurrentIndex(0);
    // Strong focus takes in Tab and click but not the wheel, which fits the event filter that
    // swallows wheel events on this box.
    cbHowToSort->setFocusPolicy(Qt::StrongFocus);

    auto *column = new QVBoxLayout(rightPanel);
    column->setContentsMargins(4, 0, 0, 0);
    pnNavigation = new QWidget(rightPanel);
    pnNavigation->setObjectName(QStringLiteral("pnNavigation"));
    auto *navigation = new QHBoxLayout(pnNavigation);
    navigation->setContentsMargins(0, 0, 0, 0);
    navigation->setSpacing(2);
    btnFirst = MakeCommandButton(pnNavigation, "btnFirst", QStringLiteral("First"));
    btnPrevious = MakeCommandButton(pnNavigation, "btnPrevious", QStringLiteral("Previous"));
    btnNext = MakeCommandButton(pnNavigation, "btnNext", QStringLiteral("Next"));
    btnLast = MakeCommandButton(pnNavigation, "btnLast", QStringLiteral("Last"));
    const QString arrows[] = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|")};
    int i = 0;
    // The arrow texts are paired with the buttons by position, so both lists must keep the same
    // order: btnFirst takes item 0, "|<", and btnLast item 3, ">|".
    for (QPushButton *b : {btnFirst, btnPrevious, btnNext, btnLast}) {
        b->setFixedSize(46, 24);
        b->setText(arrows[i++]);
        // Without focus of their own, the buttons leave the keyboard where it was, so the list's
        // keys go on working after a click.
        b->setFocusPolicy(Qt::NoFocus);
        navigation->addWidget(b);
    }
    column->addWidget(pnNavigation);

    BtnCapitalizeColors = MakeCommandButton(rightPanel, "BtnCapitalizeColors");
    BtnUPPERCaseColors = MakeCommandButton(rightPanel, "BtnUPPERCaseColors");
    BtnLowerCaseColors = MakeCommandButton(rightPanel, "BtnLowerCaseColors");
    BtnRemoveSpaces = MakeCommandButton(rightPanel, "BtnRemoveSpaces");
    BtnReplNamesValues = MakeCommandButton(rightPanel, "BtnReplNamesValues");
    BtnInvertColors = MakeCommandButton(rightPanel, "BtnInvertColors");
    BtnDelItems = MakeCommandButton(rightPanel, "BtnDelItems");
    btnNewColorList = MakeCommandButton(rightPanel, "btnNewColorList");
    btnSaveAs = MakeCommandButton(rightPanel, "btnSaveAs");
    // Captions are still empty here; CreateActions copies them from the actions.
    for (QPushButton *b : {BtnCapitalizeColors, BtnUPPERCaseColors, BtnLowerCaseColors, BtnRemoveSpaces,
                           BtnReplNamesValues, BtnInvertColors, BtnDelItems, btnNewColorList, btnSaveAs}) {
        b->setMinimumWidth(196);
        column->addWidget(b);
    }
    column->addStretch(1);
}

// Runs after CreateCommandControls, because BindButton dereferences the buttons made there, and
// before ConnectCommandHandlers, which connects the actions made here. Button and menu item share
// one action, so each command needs a single handler and a single enabled state.
void TEditListForm::CreateActions()
{
    // The action comes in by reference to a pointer, so the call fills the form's member itself.
    // The form owns the action, and ActionList1 holds it in the order of creation.
    const auto make = [this](QAction *&action, const char *name, const QString &caption) {
        action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        ActionList1.append(action);
    };
    make(act_capitalize, "act_capitalize", QStringLiteral("Capitalize Color Names"));
    make(act_UPPERCASE, "act_UPPERCASE", QStringLiteral("UPPERCASE Color Names"));
    make(act_lowercase, "act_lowercase", QStringLiteral("lowercase Color Names"));
    make(act_removespaces, "act_removespaces", QStringLiteral("Remove Spaces from Names"));
    make(act_replacenamesvalues, "act_replacenamesvalues", QStringLiteral("Replace Names with Color Values"));
    make(act_invertcolors, "act_invertcolors", QStringLiteral("Invert selected Colors"));
    make(act_newcolorlist, "act_newcolorlist", QStringLiteral("New List with selected Colors ..."));
    make(act_saveas, "act_saveas", QStringLiteral("Save Color List as ..."));
    make(act_delselectedcolors, "act_delselectedcolors", QStringLiteral("Delete selected Colors ..."));
    make(act_copycolortoclipboard, "act_copycolortoclipboard", QStringLiteral("Copy Color to Clipboard"));
    make(act_opencolorfile, "act_opencolorfile", QStringLiteral("Open Color File"));
    make(act_undo, "act_undo", QStringLiteral("Undo"));
    make(act_redo, "act_redo", QStringLiteral("Redo"));
    make(act_reset, "act_reset", QStringLiteral("Reset"));
    // It has no command.
    act_opencolorfile->setEnabled(false);
    // These are second names for the same two objects, not further actions: enabling or disabling
    // one name affects the other, and deleting through either would leave both dangling.
    MenuItem12 = act_copycolortoclipboard;
    MenuItem14 = act_redo;

    BindButton(BtnCapitalizeColors, act_capitalize);
    BindButton(BtnUPPERCaseColors, act_UPPERCASE);
    BindButton(BtnLowerCaseColors, act_lowercase);
    BindButton(BtnRemoveSpaces, act_removespaces);
    BindButton(BtnReplNamesValues, act_replacenamesvalues);
    BindButton(BtnInvertColors, act_invertcolors);
    BindButton(BtnDelItems, act_delselectedcolors);
    BindButton(btnNewColorList, act_newcolorlist);
    BindButton(btnSaveAs, act_saveas);
    BindButton(btnUndo, act_undo);
    BindButton(btnRedo, act_redo);
    BindButton(btnReset, act_reset);
    btnReset->setToolTip(QStringLiteral("Remove all undo and redo items"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({act_capitalize, act_UPPERCASE, act_lowercase, act_removespaces, act_replacenamesvalues,
                            act_invertcolors});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({act_newcolorlist, act_saveas, act_delselectedcolors});
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(act_copycolortoclipboard);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(act_opencolorfile);
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({act_undo, act_redo});
    // The menu creates and owns this action. It is not put in ActionList1, so a loop over that
    // list does not reach it.
    MenuUndoAllChanges = PopupMenu1->addAction(QStringLiteral("Undo all Changes"));
    MenuUndoAllChanges->setObjectName(QStringLiteral("MenuUndoAllChanges"));
}

// Connects the controls once; a second call would make every bound command run twice. The
// controls, the actions, m_commands, m_controller and m_model must all exist by then.
void TEditListForm::ConnectCommandHandlers()
{
    // The handler pointer is copied into the lambda, which outlives this call. RunGuarded
    // surrounds the whole handler because an exception must not travel out through Qt's signal
    // delivery. With the form as context, the connection ends when the form is destroyed.
    const auto bind = [this](QAction *action, void (TEditListForm::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    bind(act_capitalize, &TEditListForm::BtnCapitalizeColorsClick);
    bind(act_UPPERCASE, &TEditListForm::BtnUPPERCaseColorsClick);
    bind(act_lowercase, &TEditListForm::BtnLowerCaseColorsClick);
    bind(act_removespaces, &TEditListForm::BtnRemoveSpacesClick);
    bind(act_replacenamesvalues, &TEditListForm::BtnReplNamesValuesClick);
    bind(act_invertcolors, &TEditListForm::InvertColors);
    bind(act_newcolorlist, &TEditListForm::btnNewColorListClick);
    bind(act_saveas, &TEditListForm::btnSaveAsClick);
    bind(act_delselectedcolors, &TEditListForm::BtnDelItemsClick);
    bind(act_copycolortoclipboard, &TEditListForm::MenuItem12Click);
    bind(act_undo, &TEditListForm::act_undoExecute);
    bind(act_redo, &TEditListForm::MenuItem14Click);
    bind(act_reset, &TEditListForm::act_resetExecute);

    // For buttons without an action. Buttons bound to an action must not be connected here as
    // well, or one click would run the command twice.
    const auto click = [this](QPushButton *button, void (TEditListForm::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    click(btnFirst, &TEditListForm::btnFirstClick);
    click(btnLast, &TEditListForm::btnLastClick);
    // Next and Previous act on press and release of any mouse button.
    btnNext->installEventFilter(this);
    // Their clicked signal is left unconnected: it comes only for the left button and only after
    // the release, while CommandEventFilter needs the press and the release separately.
    btnPrevious->installEventFilter(this);

    // The sort choice is read from cbHowToSort when the header is clicked, so changing the box
    // alone sorts nothing.
    connect(ListViewHeader, &QHeaderView::sectionClicked, this,
            [this](int section) { RunGuarded([this, section] { ListViewColumnClick(section); }); });
    connect(m_commands, &TEditListCommands::SortIndicatorChanged, this,
            [this](int column, TSortIndicator indicator) { ListViewHeader->SetIndicator(column, indicator); });
    connect(m_commands, &TEditListCommands::CurrentRowStepped, this, [this](int row) {
        const QModelIndex index = m_model->index(row, 0);
        // ClearAndSelect with Rows leaves exactly this one row selected across all columns and
        // makes it current, so a former multiple selection is dropped.
        ListView->selectionModel()->setCurrentIndex(index,
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ListView->scrollTo(index, QAbstractItemView::EnsureVisible);
    });
    // The row argument is ignored on purpose: this signal refreshes the boxes and the swatch while
    // the view's selection stays where it is.
    connect(m_controller, &TEditListController::BoxesRefreshed, this,
            [this](int, const QString &name, const QString &value, TGraphicsColor color) {
                SetBoxText(Edit1, name);
                SetBoxText(Edit3, value);
                NewColorPanel->setColor(color);
            });

    // The popup menu opens on the list, the tab's panels and the header label.
    for (QWidget *w : {static_cast<QWidget *>(Panel1), pnCommandButtons, static_cast<QWidget *>(BCLabel1)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the coordinates of the widget that was clicked, so that widget
        // is captured to convert it; popup expects screen coordinates.
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &pos) { PopupMenu1->popup(w->mapToGlobal(pos)); });
    }

    cbHowToSort->installEventFilter(this);
    // The view and its viewport are watched separately because key and focus events reach the
    // view, while mouse and drag events reach the viewport.
    ListView->installEventFilter(this);
    ListView->viewport()->installEventFilter(this);
}

// Events -------------------------------------------------------------------------------------

bool TEditListForm::CommandEventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the event, false lets the control handle it as usual. The branches
    // mostly return false, so the controls keep their own behaviour beside the commands.
    const QEvent::Type type = event->type();
    if (watched == cbHowToSort)
        return type == QEvent::Wheel; // the wheel changes nothing
    if (watched == btnNext || watched == btnPrevious) {
        const bool next = watched == btnNext;
        // Qt delivers the second press of a quick pair as a double click instead of a press.
        // Without that case, every other step of fast clicking would be lost.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            RunGuarded([this, next] { next ? m_commands->NextPressed() : m_commands->PreviousPressed(); });
        else if (type == QEvent::MouseButtonRelease)
            RunGuarded([this, next] { next ? m_commands->NextReleased() : m_commands->PreviousReleased(); });
        return false;
    }
    if (watched == ListView) {
        if (type == QEvent::KeyPress) {
            // Presses are only noted here; the command waits for the release and runs if
            // m_listViewKeys accepts it. Losing the focus clears the notes, since the matching
            // release may then go to another window.
            m_listViewKeys.pressed(static_cast<QKeyEvent *>(event));
        } else if (type == QEvent::FocusOut) {
            m_listViewKeys.clear();
        } else if (type == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (m_listViewKeys.released(key))
                RunGuarded([this, code = key->key(), modifiers = key->modifiers()] { ListViewKeyUp(code, modifiers); });
        }
        // The view still gets its keys, so arrow keys and its other navigation have already acted
        // on the press when ListViewKeyUp runs on the release.
        return false;
    }
    if (watched == ListView->viewport())
        return ListViewDragEvent(event);
    return false;
}

// ListViewMouseDown, ListViewMouseMove, ListViewDragOver, ListViewDragDrop and
// ListViewEndDrag.
bool TEditListForm::ListViewDragEvent(QEvent *event)
{
    // A row drag passes through three states: a press on a row stores the start, a first movement
    // arms m_dragPending, and a longer one starts the drag. DragStartX of -1 means that no start
    // is stored.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_dragPending = false;
        const QPoint pos = mouse->position().toPoint();
        const QModelIndex index = ListView->indexAt(pos);
        if (mouse->button() != Qt::LeftButton || !index.isValid()) {
            // A press with another button or below the last row clears the start, so the moves
            // that follow cannot arm a drag with the row of an earlier press.
            DragStartX = -1;
            return false;
        }
        DragStartX = pos.x();
        DragStartY = pos.y();
        // The drop handler takes the source row from here, so it has to stay unchanged until the
        // drag has ended.
        DragStartIndex = index.row();
        m_dragPress = pos;
        // The view must see the press too: it selects the row, and the move branch arms a drag
        // only when something is selected.
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        // The button may have been released where the viewport did not see it, so a move without
        // the left button disarms the drag.
        if (!mouse->buttons().testFlag(Qt::LeftButton)) {
            m_dragPending = false;
            return false;
        }
        if (DragStartX != -1 && ListView->selectionModel()->hasSelection()
            && DragDistanceReached(m_dragPress, pos)) {
            // Using up the start makes arming happen once for each press. From here m_dragPending
            // carries the state, and m_dragPress still holds the point to measure from.
            DragStartX = -1;
            m_dragPending = true;
        }
        if (!m_dragPending)
            return false;
        // The view does not stretch its selection while a row is dragged.
        if ((pos - m_dragPress).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the call because StartRowDrag returns only when the drag is over, and
            // the mouse release may never arrive here. The distance is horizontal plus vertical:
            // with a start distance of 10, a move of 6 right and 4 down reaches it.
            m_dragPending = false;
            StartRowDrag();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragPending = false;
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // The cast suits both events, since Qt's drag enter and drag move events derive from
        // QDropEvent. Drags of other kinds are left unanswered here.
        if (!IsRowDrag(drag, ListView))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!IsRowDrag(drop, ListView))
            return false;
        drop->acceptProposedAction();
        // Below the last row indexAt gives an invalid index, whose row is -1; DropRow receives
        // that value and decides. Dragging row 2 onto row 5 calls DropRow(2, 5) and, if it
        // succeeds, selects row 5.
        const int target = ListView->indexAt(drop->position().toPoint()).row();
        RunGuarded([this, target] {
            if (!m_commands->DropRow(DragStartIndex, target))
                return;
            ListView->selectionModel()->setCurrentIndex(m_model->index(target, 0),
                                                        QItemSelectionModel::ClearAndSelect
                                                            | QItemSelectionModel::Rows);
        });
        // The event is consumed even when DropRow refuses, so the view's own drop handling does
        // not run on it as well.
        return true;
    }
    default:
        return false;
    }
}

void TEditListForm::StartRowDrag()
{
    // Neither object is deleted here: setMimeData hands the data to the drag, and Qt disposes of
    // the drag object once it has finished.
    auto *drag = new QDrag(ListView);
    auto *mime = new QMimeData;
    // The row travels as text, row 12 as "12", but the drop checks only that the format is present
    // and reads the row from DragStartIndex.
    mime->setData(RowDragFormat, QByteArray::number(DragStartIndex));
    drag->setMimeData(mime);
    // Blocks in its own event loop until the drop or the cancel, so the Drop branch of
    // ListViewDragEvent has already moved the line when this returns.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    // ListViewEndDrag, dropped or cancelled: every row painted afresh.
    m_model->RepaintAll();
}

// Handlers ------------------------------------------------------------------------------------

QList<int> TEditListForm::SelectedRows() const
{
    QList<int> rows;
    const QItemSelection selection = ListView->selectionModel()->selection();
    for (const QItemSelectionRange &range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    // Ranges come in the order they were selected and can cover a row twice, once for each column.
    // Ranges 5 to 6, then 2, then 5 again give 5, 6, 2, 5 and end as 2, 5, 6. The sort must come
    // first, because unique removes only neighbouring duplicates.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TEditListForm::ShowRow(int row)
{
    // Undo and redo can hand over a row that is not in the list, such as -1. ShowLineInBoxes then
    // empties the boxes and sets SelectedIndex to -1, so later typing cannot rename a line that is
    // no longer shown.
    if (row < 0 || row >= m_model->rowCount()) {
        m_controller->ShowLineInBoxes(row);
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    // Set before the selection moves, because setCurrentIndex emits its signals at once and their
    // handlers should already find the new row.
    SelectedIndex = row;
    ListView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView->setFocus();
    ListView->scrollTo(index);
    // Called directly because setCurrentIndex signals no change when the row was already current,
    // although an undo may just have changed that line's text.
    ListViewClick();
}

void TEditListForm::ListViewColumnClick(int column)
{
    m_commands->ListViewColumnClick(column, cbHowToSort->currentIndex());
}

void TEditListForm::ColorSortMadeElsewhere()
{
    m_commands->ColorSortMadeElsewhere();
    // A sort made elsewhere alters no row through the model here, so the visible rows are asked to
    // repaint.
    ListView->viewport()->update();
}

// The name commands differ only in the value they pass to NameCommand. None of them passes the
// selected rows, unlike InvertColors and BtnDelItemsClick.
void TEditListForm::BtnCapitalizeColorsClick()
{
    m_commands->NameCommand(TNameCommand::Capitalize);
}

void TEditListForm::BtnLowerCaseColorsClick()
{
    m_commands->NameCommand(TNameCommand::LowerCase);
}

void TEditListForm::BtnUPPERCaseColorsClick()
{
    m_commands->NameCommand(TNameCommand::UpperCase);
}

void TEditListForm::BtnRemoveSpacesClick()
{
    m_commands->NameCommand(TNameCommand::RemoveSpaces);
}

void TEditListForm::BtnReplNamesValuesClick()
{
    m_commands->NameCommand(TNameCommand::ReplaceWithValues);
}

void TEditListForm::InvertColors()
{
    // The result lists the rows that were really inverted. Those lose their selection below, while
    // selected rows missing from it stay selected.
    const QList<int> inverted = m_commands->InvertColors(SelectedRows());
    QItemSelection done;
    // Each range covers every column, as a row with one cell still selected would turn up in
    // SelectedRows again. The rows are merged first so that the view gets one selection change
    // instead of one for each row.
    for (int row : inverted)
        done.merge(QItemSelection(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1)),
                   QItemSelectionModel::Select);
    if (!done.isEmpty())
        ListView->selectionModel()->select(done, QItemSelectionModel::Deselect);
}

void TEditListForm::BtnDelItemsClick()
{
    // The selection is read before the command runs, as its row numbers hold only for the list
    // before deletion. On RefusedAll the selection shrinks to the first row, which needs the count
    // test because an empty list has no row 0.
    if (m_commands->DeleteSelectedColors(SelectedRows()) == TDeleteOutcome::RefusedAll && m_model->rowCount() > 0) {
        const QModelIndex first = m_model->index(0, 0);
        ListView->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ListView->scrollTo(first);
    }
}

void TEditListForm::btnNewColorListClick()
{
    m_commands->NewListWithSelected(SelectedRows());
    ListView->viewport()->update();
}

void TEditListForm::act_undoExecute()
{
    // UndoCommand returns the row to show, and ShowRow runs after the list has changed, so it
    // checks that row against the new length.
    ShowRow(m_commands->UndoCommand());
}

void TEditListForm::act_redoExecute()
{
    ShowRow(m_commands->RedoCommand());
}

void TEditListForm::MenuItem14Click()
{
    act_redoExecute();
}

void TEditListForm::act_resetExecute()
{
    m_commands->ResetCommand();
}

void TEditListForm::btnFirstClick()
{
    if (!m_commands->First())
        return;
    // SelectedIndex is read only after First has succeeded; when it returns false, scroll position
    // and focus stay as they were.
    ListView->scrollTo(m_model->index(SelectedIndex, 0));
    ListView->setFocus();
}

void TEditListForm::btnLastClick()
{
    if (!m_commands->Last())
        return;
    ListView->scrollTo(m_model->index(SelectedIndex, 0));
    ListView->setFocus();
}

void TEditListForm::ListViewKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    // One key can stand for several commands, which run in the order given. An undo or a delete
    // may change the list, so later ones read the selection afresh instead of relying on rows
    // found earlier.
    for (TListKeyCommand command : ListViewKeyCommands(key, modifiers)) {
        switch (command) {
        case TListKeyCommand::Undo:
            act_undoExecute();
            break;
        case TListKeyCommand::Redo:
            act_redoExecute();
            break;
        case TListKeyCommand::SelectAll:
            ListView->selectAll();
            break;
        case TListKeyCommand::DeleteSelected:
            BtnDelItemsClick();
            break;
        case TListKeyCommand::TakeSelectedRow: {
            const QModelIndex current = ListView->currentIndex();
            int row = -1;
            // The current row need not be selected: a Ctrl+click can deselect it and leave it
            // current. Then the topmost selected row counts: with row 4 current but deselected and
            // rows 7 and 2 selected, row 2 is taken.
            if (current.isValid() && ListView->selectionModel()->rowIntersectsSelection(current.row()))
                row = current.row();
            else if (const QList<int> rows = SelectedRows(); !rows.isEmpty())
                row = rows.constFirst();
            // With nothing selected the row is still -1 and the command is skipped.
            if (row >= 0)
                m_commands->TakeSelectedRow(row);
            break;
        }
        case TListKeyCommand::FollowSelection:
            ListViewClick();
            break;
        }
    }
}

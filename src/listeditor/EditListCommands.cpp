/*
 * Runs the whole-list and multi-row commands on the global EditedList. A command checks its input
 * first, then records the old state, changes the list and refills the boxes from SelectedIndex.
 * Sorts and name commands replace the list here and raise the controller's signals themselves,
 * while invert, delete and drop go through ReplaceLines, DeleteLines and MoveLine, which do their
 * own recording. Navigation steps move SelectedIndex alone, and the boxes catch up when the repeat
 * stops. EditedList, SelectedIndex, DuplicatesValid and the sort flags are shared state outside
 * this class, so the order of these steps matters.
 */
#include "EditListCommands.h"

#include "ColorSorts.h"
#include "EditListController.h"
#include "EditListGlobals.h"
#include "colour/ConversionError.h"
#include "colour/MyIniFiles.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/ColorListLine.h"
#include "colourlists/ExcludedExtensions.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/Services.h"

#include <QFileInfo>

namespace {

// Widens the view's int rows and passes them through SelectedPositions together with the current
// list size. Call it right before use, since the result fits only the list as it is at that
// moment.
QList<qsizetype> Positions(const QList<int> &rows)
{
    QList<qsizetype> out;
    out.reserve(rows.size());
    for (int row : rows)
        out.append(row);
    return SelectedPositions(std::move(out), EditedList.size());
}

QList<int> IntPositions(const QList<qsizetype> &positions)
{
    QList<int> out;
    out.reserve(positions.size());
    for (qsizetype p : positions)
        out.append(int(p));
    return out;
}

} // namespace

// The timers are created before MakeRepeats runs, because the repeats are built on them.
TEditListCommands::TEditListCommands(TEditListController *controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_nextTimer(std::make_unique<TQtRepeatTimer>())
    , m_previousTimer(std::make_unique<TQtRepeatTimer>())
{
    MakeRepeats();
}

// Members are destroyed in reverse order of declaration, so the two repeats go before the timers
// they were built on.
TEditListCommands::~TEditListCommands() = default;

// The lines the boxes show after a command: the line now at SelectedIndex.
void TEditListCommands::ShowBoxes()
{
    m_controller->ShowLineInBoxes(SelectedIndex);
}

// Sorting ------------------------------------------------------------------------------

TSortIndicator TEditListCommands::Indicator(int column) const
{
    // m_indicator has two entries indexed by the column number, so any other column must be turned
    // away before the lookup.
    if (column != lcName && column != lcValue)
        return TSortIndicator::None;
    return m_indicator[column];
}

void TEditListCommands::ListViewColumnClick(int column, int howToSort)
{
    if (column != lcName && column != lcValue)
        return;
    // The record is taken before the sort is tried, so it stays on the undo stack even when the
    // sort stops on a line.
    m_controller->slUndoRedoVM.RecordText(EditedList, true);
    m_controller->UpdateEditorCaption();

    // A reference, so that the test after the sort sees whether the sort flipped the flag, also
    // when it ended with an exception.
    bool &flag = column == lcName ? lSortNameAZ : lSortColorLD;
    const bool before = flag;
    // The sorts leave their target whole when they stop on a line, so the
    // list is only replaced by a complete result.
    QStringList sorted = EditedList;
    QString error;
    try {
        if (column == lcName)
            SortByName(EditedList, sorted, lSortNameAZ);
        else
            SortByHowToSort(howToSort, EditedList, sorted, lSortColorLD);
    } catch (const ConversionError &e) {
        // Only the message is kept here, because the indicator still has to follow the flag before
        // the error box is shown and the method returns.
        error = e.message();
    }
    if (flag != before) {
        // The indicator shows the direction of the sort just made.
        m_indicator[column] = flag ? TSortIndicator::Descending : TSortIndicator::Ascending;
        emit SortIndicatorChanged(column, m_indicator[column]);
    }
    if (!error.isEmpty()) {
        Services().prompts->Error(error, ApplicationTitle());
        return;
    }
    // No range is marked for the backup comparison: the assignment brings in another array, and
    // the controller's ForeignChange notices the new address.
    EditedList = std::move(sorted);
    // Same number of rows: the view keeps the selected row positions.
    if (!EditedList.isEmpty())
        emit m_controller->LinesChanged(0, int(EditedList.size()) - 1);
    m_controller->SetChanged(true);
    // Duplicate results are tied to line positions, which a sort rearranges.
    DuplicatesValid = false;
    ShowBoxes();
}

void TEditListCommands::ColorSortMadeElsewhere()
{
    // A flag that is now true gives Descending, the same mapping as after a header click. Call
    // this after the flag has flipped, as it reads the current value.
    m_indicator[lcValue] = lSortColorLD ? TSortIndicator::Descending : TSortIndicator::Ascending;
    emit SortIndicatorChanged(lcValue, m_indicator[lcValue]);
}

// Bulk commands --------------------------------------------------------------------------

void TEditListCommands::NameCommand(TNameCommand command)
{
    const int notation = m_controller->Notation();
    // The refusal is asked for before anything is recorded, so a refused command leaves the list,
    // the undo stack and the changed flag alone.
    const QString refusal = NameCommandRefusal(command, notation);
    if (!refusal.isEmpty()) {
        Services().prompts->Information(refusal, InformationTitle());
        return;
    }
    // The result is computed into a separate list, so EditedList still holds the old text when
    // RecordText copies it to the undo stack.
    TListEdit edit = ApplyNameCommand(EditedList, command, notation);
    m_controller->slUndoRedoVM.RecordText(EditedList, true);
    m_controller->UpdateEditorCaption();
    EditedList = std::move(edit.Lines);
    if (!EditedList.isEmpty())
        emit m_controller->LinesChanged(0, int(EditedList.size()) - 1);
    m_controller->SetChanged(true);
    ShowBoxes();
    // The error box comes last, so the user sees the partly renamed list and the refilled boxes
    // behind it.
    if (!edit.Error.isEmpty())
        Services().prompts->Error(edit.Error, ApplicationTitle());
}

QList<int> TEditListCommands::InvertColors(const QList<int> &selectedRows)
{
    const QList<qsizetype> positions = Positions(selectedRows);
    if (positions.isEmpty()) {
        Services().prompts->Information(SelectToConvertText, InformationTitle());
        return {};
    }
    const TListEdit edit = InvertSelected(EditedList, positions);
    // edit.Positions names the lines that were really inverted, which can be fewer than the
    // selected ones when the command stops with an error.
    const QList<int> changed = IntPositions(edit.Positions);
    if (!changed.isEmpty()) {
        QStringList lines;
        lines.reserve(changed.size());
        // edit.Lines is indexed by position in the whole list, not by place in the selection. With
        // changed rows 2 and 5, entries 2 and 5 are picked and handed over as a list of two.
        for (int p : changed)
            lines.append(edit.Lines.at(p));
        // ReplaceLines records the old texts, marks the range and sets the changed flag, so none
        // of that is repeated here.
        m_controller->ReplaceLines(changed, lines);
    } else {
        m_controller->UpdateEditorCaption();
        m_controller->SetChanged(true);
    }
    ShowBoxes();
    if (!edit.Error.isEmpty())
        Services().prompts->Error(edit.Error, ApplicationTitle());
    return changed;
}

TDeleteOutcome TEditListCommands::DeleteSelectedColors(const QList<int> &selectedRows)
{
    Prompts *prompts = Services().prompts;
    // Rows beyond the list (a selection left from a longer list) count for
    // nothing.
    const QList<qsizetype> positions = Positions(selectedRows);
    // Both refusals return before the caption signal at the end, so the window caption changes
    // only after the question was really asked.
    switch (CheckDeleteSelected(EditedList.size(), positions.size())) {
    case TDeleteCheck::NothingSelected:
        prompts->Information(SelectToRemoveText, InformationTitle());
        return TDeleteOutcome::NothingSelected;
    case TDeleteCheck::AllSelected:
        prompts->Information(CannotRemoveAllText, InformationTitle());
        return TDeleteOutcome::RefusedAll;
    case TDeleteCheck::Ask:
        break;
    }
    TDeleteOutcome outcome = TDeleteOutcome::Declined;
    if (prompts->ConfirmYesNo(ConfirmDeleteItemsText(positions.size()), ConfirmationTitle())) {
        m_controller->DeleteLines(IntPositions(positions));
        outcome = TDeleteOutcome::Deleted;
        ShowBoxes();
    }
    emit m_controller->WindowCaptionChanged(QStringLiteral("[") + QString::number(EditedList.size())
                                            + QStringLiteral(" Colors] ") + CurrentListFile);
    return outcome;
}

bool TEditListCommands::NewListWithSelected(const QList<int> &selectedRows)
{
    Prompts *prompts = Services().prompts;
    const QList<qsizetype> positions = Positions(selectedRows);
    if (positions.isEmpty()) {
        prompts->Information(SelectForNewListText, InformationTitle());
        return false;
    }
    FileDialogRequest request;
    request.title = NewListWithSelectedTitle;
    request.folder = DataDir;
    request.filter = ColorListFileFilter;
    request.filterIndex = ReadFilesInteger(NewListFilterIndexKey, SettingsFile);
    request.fileName = ReadFilesString(NewListFileNameKey, SettingsFile);
    request.overwritePrompt = true;
    // Nothing has been written or remembered up to here, so cancelling the dialog leaves no trace.
    const std::optional<FileDialogResult> answer = prompts->SaveFile(request);
    if (!answer)
        return false;
    const QString path = answer->fileName;
    if (RefusedForSave(*prompts, path))
        return false;
    // The choice is remembered once the name passes the extension test, even if one of the later
    // questions is answered No.
    WriteFilesInteger(answer->filterIndex, NewListFilterIndexKey, SettingsFile);
    WriteFilesName(path, NewListFileNameKey, SettingsFile);

    const QStringList lines = SelectedLines(EditedList, positions);
    // constFirst needs a non-empty list, which the test for empty positions above provides for.
    if (!IsColorListLine(lines.constFirst())
        && !prompts->ConfirmYesNo(FirstLineNotAColorListText(path), ConfirmationTitle()))
        return false;
    // The edited list is replaced by the new one: edits not saved are asked
    // for before anything is written.
    if (m_controller->ListChanged() && !prompts->ConfirmYesNo(DropUnsavedEditsText, ConfirmationTitle()))
        return false;
    // The new file first: when it cannot be written the edited list stays.
    const TColorListWriteResult written = WriteColorListFile(path, lines, m_controller->Encoding());
    if (!written.Ok) {
        prompts->Error(written.Message, ApplicationTitle());
        return false;
    }
    TEditListHost *host = m_controller->Host();
    // The host has to open the file first, because the reload below reads whatever CurrentListFile
    // names.
    if (!host || !host->LoadColorList(path))
        return false;
    // The user agreed to drop the old edits; the editor now shows the new list.
    m_controller->SetChanged(false);
    if (!m_controller->ReloadFromCurrentFile())
        return false;
    emit m_controller->ListReloaded();
    // Row 0 is selected for a list with lines; -1 makes SelectLine report an empty row.
    m_controller->SelectLine(EditedList.isEmpty() ? -1 : 0);
    return true;
}

// Undo, redo and reset --------------------------------------------------------------------

int TEditListCommands::UndoCommand()
{
    // Leaving early keeps an idle undo from refreshing all rows and recomputing the changed flag,
    // which Replay does on each call.
    if (m_controller->slUndoRedoVM.UndoCount() == 0)
        return -1;
    return m_controller->Undo();
}

int TEditListCommands::RedoCommand()
{
    if (m_controller->slUndoRedoVM.RedoCount() == 0)
        return -1;
    return m_controller->Redo();
}

void TEditListCommands::ResetCommand()
{
    // The backup is not renewed here, so a later undo or redo still compares with the lines last
    // taken by TakeBackup.
    m_controller->SetChanged(false);
    m_controller->ClearUndoMemory();
}

// Navigation ----------------------------------------------------------------------------------

void TEditListCommands::MakeRepeats()
{
    // The callbacks capture this, which holds because the repeats are owned by this object. One
    // Step method serves both directions, and both repeats end in the same NavigationStopped.
    m_next = std::make_unique<TNavigationRepeat>(*m_nextTimer);
    m_next->Step = [this] { Step(true); };
    m_next->Stopped = [this] { NavigationStopped(); };
    m_previous = std::make_unique<TNavigationRepeat>(*m_previousTimer);
    m_previous->Step = [this] { Step(false); };
    m_previous->Stopped = [this] { NavigationStopped(); };
}

void TEditListCommands::SetNavigationTimers(std::unique_ptr<TRepeatTimer> next, std::unique_ptr<TRepeatTimer> previous)
{
    // The old repeats must go before their timers are replaced; otherwise they would refer to
    // timers already destroyed.
    m_next.reset();
    m_previous.reset();
    m_nextTimer = std::move(next);
    m_previousTimer = std::move(previous);
    MakeRepeats();
}

bool TEditListCommands::First()
{
    if (EditedList.isEmpty())
        return false;
    m_controller->SelectLine(0);
    return true;
}

bool TEditListCommands::Last()
{
    if (EditedList.isEmpty())
        return false;
    m_controller->SelectLine(int(EditedList.size()) - 1);
    return true;
}

void TEditListCommands::Step(bool forward)
{
    const qsizetype count = EditedList.size();
    // A negative result means there is no row to step to, and then neither the index nor the view
    // moves.
    const qsizetype row = forward ? NextRowIndex(SelectedIndex, count) : PreviousRowIndex(SelectedIndex, count);
    if (row < 0)
        return;
    // The index is set directly instead of through SelectLine, so that fast stepping does not
    // reread and reformat a line for the boxes at each tick.
    SelectedIndex = int(row);
    emit CurrentRowStepped(SelectedIndex);
}

void TEditListCommands::NavigationStopped()
{
    // The list may be empty or the index out of range when the button is released, and then the
    // boxes are left as they are.
    if (SelectedLine() >= 0)
        m_controller->SelectLine(SelectedIndex);
}

void TEditListCommands::NextPressed()
{
    m_next->Press();
}

void TEditListCommands::NextReleased()
{
    m_next->Release();
}

void TEditListCommands::PreviousPressed()
{
    m_previous->Press();
}

void TEditListCommands::PreviousReleased()
{
    m_previous->Release();
}

bool TEditListCommands::IsRepeating() const
{
    return m_next->IsRepeating() || m_previous->IsRepeating();
}

// Keys ------------------------------------------------------------------------------------------

void TEditListCommands::TakeSelectedRow(int row)
{
    if (row < 0 || row >= EditedList.size())
        return;
    // The index comes first, because SetSelectedName below takes no row and works on the selected
    // line.
    SelectedIndex = row;
    // The name is written back as typed names are; when that changes the
    // line (blanks trimmed, quotes, fields after the value dropped) the
    // change is recorded like any other, so it can be taken back and OK
    // does not write it unnoticed.
    const QString before = EditedList.at(row);
    m_controller->SetSelectedName(m_controller->Row(row).Name);
    const QString after = EditedList.at(row);
    if (after != before) {
        // SetSelectedName has already changed the line, while RecordEdit needs the list as it was
        // before. The old text is put back for the moment of recording and then replaced again.
        EditedList[row] = before;
        m_controller->slUndoRedoVM.RecordEdit(EditedList, row, true);
        EditedList[row] = after;
        m_controller->SetChanged(true);
        m_controller->UpdateEditorCaption();
    }
    m_controller->SelectLine(row);
}

// Drag reordering ----------------------------------------------------------------------------------

bool TEditListCommands::DropRow(int from, int target)
{
    // Only the target is tested here; a bad from is refused by MoveLine, which then changes
    // nothing.
    if (target < 0 || target >= EditedList.size() || target == from)
        return false;
    DragTargetIndex = target;
    if (!m_controller->MoveLine(from, target))
        return false;
    // The moved line, at its new place, is the one the boxes edit.
    m_controller->SelectLine(target);
    return true;
}

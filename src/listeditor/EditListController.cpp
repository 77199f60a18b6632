/*
 * Holds the editing session of one colour list: loading it, editing lines with undo, telling
 * whether it differs from its backup, and writing it back. A load fills EditedList and
 * EditBackupList and clears the undo memory. Change calls then record the old state, alter
 * EditedList, mark the touched range and end in AfterChange, which signals the view. Undo and redo
 * use the marked range and the array address to decide cheaply whether the list equals the backup
 * again. Code that assigns EditedList from outside is caught by that address, but has to do its
 * own recording and signalling.
 */
#include "EditListController.h"

#include "EditListGlobals.h"
#include "colour/ColorNotation.h"
#include "colour/MyIniFiles.h"
#include "colour/NewCSV.h"
#include "colourlists/ColorListLine.h"
#include "colourlists/ExcludedExtensions.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/Services.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace {

// Lines compared as the user sees them; lines that still share their text
// (most of them, after a copy) compare without reading the characters.
bool SameLines(const QStringList &a, const QStringList &b)
{
    // Two lists sharing one array are equal without looking at a line.
    if (a.isSharedWith(b))
        return true;
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString &x = a.at(i);
        const QString &y = b.at(i);
        // Strings that share their characters have the same data pointer. The size is compared
        // too, so the shortcut never rests on the pointer alone.
        if (x.constData() == y.constData() && x.size() == y.size())
            continue;
        if (x != y)
            return false;
    }
    return true;
}

bool SamePath(const QString &a, const QString &b)
{
    // Relative names are resolved against the current directory before comparing. Symbolic links
    // are not followed, so a link and its target count as different files.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

QString FirstLineNotAColorListText(const QString &fileName)
{
    return QStringLiteral("The first line of the list is not a Color List line, so the file cannot be opened again "
                          "as a Color List:")
           + QLatin1Char('\n') + fileName + QLatin1Char('\n') + QStringLiteral("Write it anyway?");
}

QString FileChangedOnDiskText(const QString &fileName)
{
    return QStringLiteral("The Color List file has been changed by another program since the editor read it:")
           + QLatin1Char('\n') + fileName + QLatin1Char('\n') + QStringLiteral("Overwrite it with your edits?");
}

TEditListController::TEditListController(TEditListHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
    // ReplaceLines and DeleteLines also read this limit, to choose between one record per line and
    // a single record of the whole text.
    slUndoRedoVM.MaxUndo = EditorMaxUndo;
}

void TEditListController::SetChanged(bool value)
{
    // The signal goes out even when the value stays the same, so receivers must cope with repeats.
    m_listChanged = value;
    emit ChangedFlagChanged(value);
}

void TEditListController::TakeBackup()
{
    // Its own array: a line the editor changes in place then never makes
    // EditedList leave a shared array, so a new array always means a change
    // made past the change calls (see ForeignChange).
    EditBackupList = EditedList;
    // Detaching copies the array but not the characters: the strings stay shared between both
    // lists, which is what lets the later comparisons skip untouched lines by pointer.
    EditBackupList.detach();
    MarkSameAsBackup();
}

void TEditListController::ForeignChange()
{
    // constData is used because it never detaches, so looking at the address cannot change it. A
    // new address alone does not prove a difference; it only makes the next comparison cover the
    // whole list, so a false alarm costs time and not correctness.
    if (EditedList.constData() != m_trackedArray)
        m_diffAnywhere = true;
    m_trackedArray = EditedList.constData();
}

void TEditListController::MarkDiffers(int first, int last)
{
    ForeignChange();
    if (m_diffFirst > m_diffLast) {
        m_diffFirst = first;
        m_diffLast = last;
        return;
    }
    m_diffFirst = std::min(m_diffFirst, first);
    m_diffLast = std::max(m_diffLast, last);
}

void TEditListController::MarkSameAsBackup()
{
    // Lines outside the marked range are taken to equal the backup, so this may be called only
    // when both lists are known to hold the same text.
    m_diffFirst = 0;
    m_diffLast = -1;
    m_diffAnywhere = false;
    m_trackedArray = EditedList.constData();
}

void TEditListController::MarkReplayed(bool undo)
{
    // This reads the group about to be replayed, so it must run before Undo or Redo takes the
    // records off the stack.
    const std::deque<TStringState> &stack = undo ? slUndoRedoVM.UndoStack() : slUndoRedoVM.RedoStack();
    // The walk starts at the newest record and ends with the one that opens the group, so older
    // groups are not marked.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        switch (it->StateKind) {
        case skEditLine:
        case skReplaceLine:
            MarkDiffers(it->LineIndex, it->LineIndex);
            break;
        case skMoveLine:
            MarkDiffers(std::min(it->LineIndex, it->FromIndex), std::max(it->LineIndex, it->FromIndex));
            break;
        default:
            // Other kinds of record can shift lines or replace the whole text, so no range would
            // describe them.
            MarkDiffersAnywhere();
            break;
        }
        if (it->GroupStart)
            break;
    }
}

bool TEditListController::DiffersFromBackup()
{
    ForeignChange();
    bool differs = false;
    // With different sizes the positions no longer match up, so the range is of no use; SameLines
    // then settles it by the size alone.
    if (m_diffAnywhere || EditedList.size() != EditBackupList.size()) {
        differs = !SameLines(EditedList, EditBackupList);
    } else {
        // The range can reach past the end or be empty, so it is clipped to the list. An empty
        // range of 0 to -1 runs no loop and reports no difference.
        const int last = std::min(m_diffLast, int(EditedList.size()) - 1);
        for (int i = std::max(m_diffFirst, 0); i <= last && !differs; ++i) {
            const QString &x = EditedList.at(i);
            const QString &y = EditBackupList.at(i);
            differs = !(x.constData() == y.constData() && x.size() == y.size()) && x != y;
        }
    }
    // After an edit and its undo the marked lines match again. Emptying the range here keeps it
    // from growing over a long session, and later comparisons stay short.
    if (!differs)
        MarkSameAsBackup();
    return differs;
}

void TEditListController::UpdateEditorCaption()
{
    emit EditorCaptionChanged();
}

int TEditListController::Notation() const
{
    // Without a host the notation falls back to 0.
    return m_host ? m_host->Notation() : 0;
}

QString TEditListController::WindowCaption() const
{
    return CurrentListFile + QStringLiteral(" - ") + QString::number(EditedList.size());
}

QString TEditListController::HeaderCaption() const
{
    return QStringLiteral("Color List Editor - ") + QString::number(EditedList.size());
}

// Rows -----------------------------------------------------------------------------

TEditRow TEditListController::Row(int i) const
{
    TEditRow row;
    // An index outside the list gives a default row, so callers can pass -1 without a test of
    // their own.
    if (i < 0 || i >= EditedList.size())
        return row;
    const QString &line = EditedList.at(i);
    row.Name = ReadLineName(line, ListSeparator1);
    if (const std::optional<TGraphicsColor> color = ReadLineColor(line, ListSeparator1, ListSeparator2)) {
        row.Color = *color;
        row.HasColor = true;
        // Value is the colour written in the current notation, not the text stored in the line, so
        // it changes with the notation while the line stays. A line whose colour cannot be read
        // keeps HasColor unset.
        row.Value = FormatColorNotation(*color, Notation(), false);
    }
    return row;
}

// Selection ------------------------------------------------------------------------

// SelectedIndex, RowColor, the remembered texts and the swatch for the line
// at row; an empty row (and SelectedIndex -1) when it is outside the list.
TEditRow TEditListController::TakeLine(int row)
{
    if (row < 0 || row >= EditedList.size()) {
        SelectedIndex = -1;
        return TEditRow();
    }
    SelectedIndex = row;
    TEditRow r = Row(row);
    // A line without a readable colour leaves RowColor alone, so the swatch goes on showing the
    // colour of the row before.
    if (r.HasColor)
        RowColor = r.Color;
    // The remembered texts are what the boxes start from; NameBoxChanged gives the name back when
    // the box is emptied.
    RememberedValueText = TrimBlanksAndControls(r.Value);
    RememberedNameText = TrimBlanksAndControls(r.Name);
    m_swatch = RowColor;
    return r;
}

void TEditListController::SelectLine(int row)
{
    const TEditRow r = TakeLine(row);
    // SelectLine and ShowLineInBoxes take the line in the same way and differ only in the signal:
    // this one announces a selection, the other only refreshes the boxes.
    emit LineSelected(SelectedIndex, r.Name, r.Value, m_swatch);
}

void TEditListController::ShowLineInBoxes(int row)
{
    const TEditRow r = TakeLine(row);
    emit BoxesRefreshed(SelectedIndex, r.Name, r.Value, m_swatch);
}

// Line editing ---------------------------------------------------------------------

void TEditListController::SetSelectedName(const QString &name)
{
    // Nothing is recorded here and the changed flag is not set; both are left to the callers,
    // which have to arrange for the old text to reach the undo stack.
    const int i = SelectedLine();
    if (i < 0)
        return;
    TNewCSV csv;
    csv.SetSeparator(ListSeparator1);
    csv.SetSourceString(EditedList.at(i));
    QString line = QuoteNameIfNeeded(name, ListSeparator1);
    // A line without a value keeps having none, rather than gaining an
    // empty one.
    if (csv.FieldList().size() > 1)
        line += ListSeparator1 + csv.FieldList().at(1);
    // Only the first two fields survive: a line with a name, a value and a third field becomes the
    // new name and the old value.
    EditedList[i] = line;
    MarkDiffers(i, i);
    emit LinesChanged(i, i);
}

QString TEditListController::NameBoxChanged(const QString &boxText)
{
    // The result is the text to put back into the box. An emptied box gets the remembered name and
    // the line stays as it is; an empty result means there is nothing to put back.
    if (boxText.isEmpty())
        return RememberedNameText;
    const int i = SelectedLine();
    if (i < 0)
        return QString();
    // The record must be made while the line still has its old text, so it comes before
    // SetSelectedName.
    slUndoRedoVM.RecordEdit(EditedList, i, true);
    UpdateEditorCaption();
    SetSelectedName(boxText);
    SetChanged(true);
    return QString();
}

void TEditListController::RenameRow(int row, const QString &name)
{
    if (row < 0 || row >= EditedList.size())
        return;
    // Ending an in-place edit without a change should leave no undo step, so the names are
    // compared before anything is recorded.
    if (ReadLineName(EditedList.at(row), ListSeparator1) == name)
        return;
    // SetSelectedName works on the selected line, so the renamed row has to become the selected
    // one first.
    SelectedIndex = row;
    slUndoRedoVM.RecordEdit(EditedList, row, true);
    UpdateEditorCaption();
    SetSelectedName(name);
    SetChanged(true);
    SelectLine(row);
}

void TEditListController::ValueBoxEnter(const QString &boxText)
{
    const int i = SelectedLine();
    TGraphicsColor color = m_swatch;
    try {
        // Having no selected line or no host is thrown into the same handler as text that cannot
        // be parsed, so all three cases restore the display in one place.
        if (i < 0 || !m_host)
            throw std::exception();
        color = m_host->ParseColorText(TrimBlanksAndControls(boxText), m_swatch);
    } catch (const std::exception &) {
        // The swatch returns to the colour of the row and the line is announced again, so the view
        // drops the rejected input. Nothing has been recorded at this point.
        m_swatch = RowColor;
        emit SwatchChanged(m_swatch);
        if (i >= 0)
            emit LinesChanged(i, i);
        return;
    }
    m_swatch = color;
    emit SwatchChanged(color);
    // Recording waits until the parse has succeeded, so rejected text leaves no undo step.
    slUndoRedoVM.RecordEdit(EditedList, i, true);
    UpdateEditorCaption();
    TNewCSV csv;
    csv.SetSeparator(QStringLiteral(","));
    csv.SetSourceString(EditedList.at(i));
    // The line is rebuilt from its first field and the three colour parts with blanks between
    // them. The text typed into the box is never stored, and further fields are dropped.
    EditedList[i] = QuoteNameIfNeeded(csv.FieldList().at(0), u",") + QLatin1Char(',') + RedAsText(color)
                    + QLatin1Char(' ') + GreenAsText(color) + QLatin1Char(' ') + BlueAsText(color);
    MarkDiffers(i, i);
    SetChanged(true);
    // Every row shows the notation the parser may have switched to.
    emit LinesChanged(0, int(EditedList.size()) - 1);
}

QString TEditListController::CopyColorText() const
{
    // In the percent notation the fixed word is returned in place of a colour. In the others the
    // swatch is used, which may differ from the colour in the selected line.
    if (Notation() == cnRGBPercent)
        return QStringLiteral("nothing");
    return TrimBlanksAndControls(FormatColorNotation(m_swatch, Notation(), false));
}

// Change calls -----------------------------------------------------------------------

void TEditListController::AfterChange(bool countChanged, int first, int last, bool linesMoved)
{
    // Duplicate results hold positions, so they are dropped when lines have moved or gone.
    if (linesMoved)
        DuplicatesValid = false;
    // A changed count needs a full reset of the view, while an equal count needs only the touched
    // range. Callers that ask for a reset pass 0 and -1, an empty range.
    if (countChanged)
        emit ListReset();
    else if (first <= last)
        emit LinesChanged(first, last);
    SetChanged(true);
    UpdateEditorCaption();
}

bool TEditListController::ReplaceLines(const QList<int> &positions, const QStringList &lines)
{
    // All positions are checked before the first line changes, so a refusal leaves the list and
    // the undo stack untouched.
    if (positions.size() != lines.size() || positions.isEmpty())
        return false;
    for (int p : positions)
        if (p < 0 || p >= EditedList.size())
            return false;
    // One record per line would exceed the undo limit here. If MaxUndo were 100, 100 lines would
    // get a record each and 101 lines one record of the whole text. A limit of 0 or less never
    // takes the whole-text way.
    const bool whole = slUndoRedoVM.MaxUndo > 0 && positions.size() > slUndoRedoVM.MaxUndo;
    if (whole)
        slUndoRedoVM.RecordText(EditedList, true);
    // Each line is recorded just before it changes, so a position named
    // twice undoes to its first text.
    for (qsizetype k = 0; k < positions.size(); ++k) {
        // The first record opens the group and the others join it, so a single undo takes back all
        // the lines.
        if (!whole)
            slUndoRedoVM.RecordReplace(EditedList, positions.at(k), k == 0);
        EditedList[positions.at(k)] = lines.at(k);
    }
    const auto [lo, hi] = std::minmax_element(positions.begin(), positions.end());
    MarkDiffers(*lo, *hi);
    AfterChange(false, *lo, *hi, false);
    return true;
}

bool TEditListController::DeleteLines(const QList<int> &positions)
{
    if (positions.isEmpty())
        return false;
    QList<int> order = positions;
    // Duplicates are removed because each record must stand for one real deletion: positions 4, 1
    // and 4 become 4 and 1. With a repeat left in, the second record for 4 would describe a line
    // that was not removed.
    std::sort(order.begin(), order.end(), std::greater<int>());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    // In descending order the first entry is the largest and the last the smallest, so these two
    // tests cover all positions.
    if (order.first() >= EditedList.size() || order.last() < 0)
        return false;
    if (slUndoRedoVM.MaxUndo > 0 && order.size() > slUndoRedoVM.MaxUndo) {
        slUndoRedoVM.RecordText(EditedList, true);
    } else {
        // From the bottom up: a deletion never moves the lines above it, so
        // each record holds the position and text the list has at its turn.
        bool first = true;
        for (int p : order) {
            slUndoRedoVM.RecordDelete(EditedList, p, first);
            first = false;
        }
    }
    // One pass over the list instead of one removal per line.
    QStringList kept;
    kept.reserve(EditedList.size() - order.size());
    qsizetype next = order.size() - 1; // the smallest position to delete
    for (qsizetype i = 0; i < EditedList.size(); ++i) {
        if (next >= 0 && order.at(next) == i) {
            --next;
            continue;
        }
        kept.append(EditedList.at(i));
    }
    EditedList = std::move(kept);
    // Lines below a deletion move up, so positions no longer match the backup and a range would
    // not do.
    MarkDiffersAnywhere();
    AfterChange(true, 0, -1, true);
    return true;
}

bool TEditListController::MoveLine(int from, int to)
{
    if (from < 0 || from >= EditedList.size() || to < 0 || to >= EditedList.size())
        return false;
    EditedList.move(from, to);
    // Unlike the other records this one is made after the change and is handed the list with the
    // line at its new place.
    slUndoRedoVM.RecordMove(EditedList, to, from, true);
    MarkDiffers(std::min(from, to), std::max(from, to));
    AfterChange(false, std::min(from, to), std::max(from, to), true);
    return true;
}

void TEditListController::ReplaceAllLines(const QStringList &lines)
{
    // The old text has to be recorded before the assignment drops it.
    slUndoRedoVM.RecordText(EditedList, true);
    EditedList = lines;
    MarkDiffersAnywhere();
    AfterChange(true, 0, -1, true);
}

int TEditListController::Replay(bool undo)
{
    const qsizetype count = EditedList.size();
    // An array swapped in since the last check must be noticed now, because the tracked address is
    // overwritten after the replay and the change would then go unseen.
    ForeignChange();
    MarkReplayed(undo);
    const int result = undo ? slUndoRedoVM.Undo(EditedList) : slUndoRedoVM.Redo(EditedList);
    // A whole-list replay brings a new array; the lines it touched are marked.
    m_trackedArray = EditedList.constData();
    DuplicatesValid = false;
    if (EditedList.size() != count)
        emit ListReset();
    else if (count > 0)
        emit LinesChanged(0, int(count) - 1);
    // The flag follows the text and not the number of steps: undoing back to the backup clears it,
    // and a redo sets it again.
    SetChanged(DiffersFromBackup());
    UpdateEditorCaption();
    return result;
}

int TEditListController::Undo()
{
    return Replay(true);
}

int TEditListController::Redo()
{
    return Replay(false);
}

void TEditListController::ClearUndoMemory()
{
    slUndoRedoVM.Clear();
    UpdateEditorCaption();
}

// Loading ----------------------------------------------------------------------------

QString TEditListController::CurrentListPath() const
{
    return ListFilePath(CurrentListFile);
}

void TEditListController::LoadLines(const TColorListText &text, const QString &fileName,
                                    const TFileStamp &stamp)
{
    EditedList = text.Lines;
    // The backup is taken right after the assignment, so both lists start equal and the marked
    // range starts empty.
    TakeBackup();
    m_encoding = text.Encoding;
    m_loadedFile = fileName;
    m_stamp = stamp;
    // The records refer to positions and texts of the former list and would damage the new one if
    // replayed.
    slUndoRedoVM.Clear();
    DuplicateList.clear();
    DuplicateIndexList.clear();
    DuplicatesValid = false;
    // No row is selected here, so SelectedIndex may still point into the old list; callers select
    // a row once the load is done.
    emit ListReset();
    emit WindowCaptionChanged(WindowCaption());
    SetChanged(false);
    UpdateEditorCaption();
}

bool TEditListController::ReloadFromCurrentFile()
{
    const QString path = CurrentListPath();
    const TColorListFileRead read = ReadColorListFile(path);
    // A failed read returns before LoadLines, so the current list, its undo memory and its flag
    // survive.
    if (read.State != TColorListFileState::Read) {
        Services().prompts->Error(read.Message.isEmpty() ? CannotReadFileText(path) : read.Message,
                                  ApplicationTitle());
        return false;
    }
    LoadLines(read.Text, CurrentListFile, read.Stamp);
    return true;
}

bool TEditListController::MayDiscardChanges()
{
    if (!m_listChanged)
        return true;
    return Services().prompts->ConfirmYesNo(DiscardAndReloadText, ConfirmationTitle());
}

void TEditListController::SelectAfterReload(int preferredRow)
{
    // A row that no longer exists falls back to the first line: row 7 in a list of five gives row
    // 0, and an empty list gives -1.
    if (preferredRow >= 0 && preferredRow < EditedList.size())
        SelectLine(preferredRow);
    else
        SelectLine(EditedList.isEmpty() ? -1 : 0);
}

void TEditListController::Activate()
{
    // The row is noted before the reload, whose signals may make the view move the selection.
    const int previous = SelectedIndex;
    if (SkipEditorReload) {
        // The skip holds for one activation only, so the flag is cleared as soon as it has been
        // used.
        SkipEditorReload = false;
        SelectAfterReload(SelectedLine());
        return;
    }
    bool reload = true;
    if (m_listChanged) {
        const bool otherFile = CurrentListFile != m_loadedFile;
        // Unsaved edits are questioned only when there is a reason to reload, that is another
        // current file or a changed file on disk. The stamp belongs to m_loadedFile, so that file
        // is tested and not the current one. Answering No keeps the edits.
        reload = (otherFile || FileChangedSince(ListFilePath(m_loadedFile), m_stamp)) && MayDiscardChanges();
    }
    if (reload && ReloadFromCurrentFile()) {
        LastDuplicatesFile = QStringLiteral("[none]");
        emit ListReloaded();
    }
    ListEditorOpen = true;
    SkipEditorReload = false;
    SelectAfterReload(previous);
}

bool TEditListController::RefreshListEditor()
{
    if (!MayDiscardChanges())
        return false;
    if (!ReloadFromCurrentFile())
        return false;
    emit ListReloaded();
    SelectAfterReload(0);
    return true;
}

// Hand-back ----------------------------------------------------------------------------

bool TEditListController::WriteEditedList(const QString &fileName, bool sameFile)
{
    const QString path = ListFilePath(fileName);
    Prompts *prompts = Services().prompts;
    // The test for an empty list has to come first, because constFirst needs at least one line.
    if ((EditedList.isEmpty() || !IsColorListLine(EditedList.constFirst()))
        && !prompts->ConfirmYesNo(FirstLineNotAColorListText(path), ConfirmationTitle()))
        return false;
    // m_stamp describes the file the list was loaded from, so the comparison makes sense only when
    // that same file is written.
    if (sameFile && FileChangedSince(path, m_stamp)
        && !prompts->ConfirmYesNo(FileChangedOnDiskText(path), ConfirmationTitle()))
        return false;
    const TColorListWriteResult written = WriteColorListFile(path, EditedList, m_encoding);
    if (!written.Ok) {
        prompts->Error(written.Message, ApplicationTitle());
        return false;
    }
    if (sameFile) {
        m_encoding = written.Encoding;
        // The new stamp keeps the editor's own write from looking like a change by another program
        // at the next save or activation.
        m_stamp = CurrentFileStamp(path);
    }
    return true;
}

// The file the edited list came from: OK and Apply write there, also when the
// main window has made another file current meanwhile.
static QString EditedFile(const QString &loadedFile)
{
    return loadedFile.isEmpty() ? CurrentListFile : loadedFile;
}

bool TEditListController::OK()
{
    const QString file = EditedFile(m_loadedFile);
    // The write comes before anything else: if it fails or is declined, the editor stays open with
    // its edits and its changed flag.
    if (!WriteEditedList(file, true))
        return false;
    if (m_host)
        m_host->LoadColorList(file);
    // The file now holds the list: the next activation reloads it.
    TakeBackup();
    SetChanged(false);
    ListEditorOpen = false;
    return true;
}

bool TEditListController::Apply()
{
    if (!Services().prompts->ConfirmYesNo(ApplyQuestionText, ConfirmationTitle()))
        return false;
    const QString file = EditedFile(m_loadedFile);
    if (!WriteEditedList(file, true))
        return false;
    if (m_host)
        m_host->LoadColorList(file);
    const QString path = ListFilePath(file);
    const TColorListFileRead read = ReadColorListFile(path);
    // The list is read back so that the editor shows what the file really holds. If that read
    // fails, the lines in memory stay and become the backup.
    if (read.State == TColorListFileState::Read) {
        EditedList = read.Text.Lines;
        emit ListReset();
    }
    emit WindowCaptionChanged(WindowCaption());
    TakeBackup();
    SetChanged(false);
    DuplicatesValid = false;
    UpdateEditorCaption();
    // The boxes are filled again from the list just read; an index that no longer fits gives -1.
    SelectLine(SelectedIndex);
    return true;
}

void TEditListController::Close()
{
    // Nothing is asked or dropped here: unsaved edits and their flag remain, and Activate deals
    // with them next time.
    ListEditorOpen = false;
}

void TEditListController::UndoAllChanges()
{
    if (!m_listChanged)
        return;
    if (!Services().prompts->ConfirmYesNo(UndoAllQuestionText, ConfirmationTitle()))
        return;
    EditedList = EditBackupList;
    // The edited list keeps an array of its own (see TakeBackup).
    EditedList.detach();
    MarkSameAsBackup();
    emit ListReset();
    UpdateEditorCaption();
    DuplicatesValid = false;
    // SelectLine runs after the lines are restored, so the boxes show the restored text, or
    // nothing if the row is now beyond the end.
    if (SelectedIndex != -1)
        SelectLine(SelectedIndex);
    SetChanged(false);
    // The records describe steps from lines that were just thrown away, so they cannot be replayed
    // on the backup text.
    slUndoRedoVM.Clear();
    UpdateEditorCaption();
}

void TEditListController::SaveAs()
{
    FileDialogRequest request;
    request.title = SaveListAsTitle;
    request.folder = DataDir;
    request.filter = ColorListFileFilter;
    request.filterIndex = ReadFilesInteger(SaveListAsFilterKey, SettingsFile);
    request.fileName = QFileInfo(CurrentListFile).fileName();
    request.overwritePrompt = true;
    const std::optional<FileDialogResult> answer = Services().prompts->SaveFile(request);
    if (!answer)
        return;
    // The filter choice is remembered even when the file name is refused right after.
    WriteFilesInteger(answer->filterIndex, SaveListAsFilterKey, SettingsFile);
    if (RefusedForSave(*Services().prompts, answer->fileName))
        return;
    // Choosing the file being edited makes this an ordinary save, with the test for changes on
    // disk; another path skips that test.
    const bool sameFile = SamePath(answer->fileName, ListFilePath(EditedFile(m_loadedFile)));
    if (!WriteEditedList(answer->fileName, sameFile))
        return;
    // The stamp is taken before the host opens the file, so a change made after this point still
    // counts as one by another program.
    const TFileStamp stamp = CurrentFileStamp(answer->fileName);
    if (m_host && m_host->LoadColorList(answer->fileName)) {
        // The edited list now belongs to the new file.
        m_loadedFile = CurrentListFile;
        m_stamp = stamp;
    }
    emit WindowCaptionChanged(WindowCaption());
    TakeBackup();
}

bool TEditListController::OpenDroppedFile(const QString &fileName)
{
    if (!MayDiscardChanges())
        return false;
    // The host opens the file before it is read here, because CurrentListPath follows
    // CurrentListFile. If it refuses, the edited list is still untouched.
    if (!m_host || !m_host->LoadColorList(fileName))
        return false;
    const TColorListFileRead read = ReadColorListFile(CurrentListPath());
    // A failed read shows no box here, unlike in ReloadFromCurrentFile; the caller learns of it
    // from the result, and the old lines stay.
    if (read.State != TColorListFileState::Read)
        return false;
    LoadLines(read.Text, CurrentListFile, read.Stamp);
    emit ListReloaded();
    SelectAfterReload(0);
    return true;
}

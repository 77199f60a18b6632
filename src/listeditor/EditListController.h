#pragma once

// The colour-list editor's logic, without a widget: the edited list
// (EditedList), its backup, the selection, the changed flag, the undo memory
// and the hand-back to the file (OK, Apply, Close, "Undo all Changes",
// "Save as", reloads and dropped files). The window (editlistunit) binds its
// controls to it and repaints on its signals; tests drive it directly.
//
// Adding a command (sorting, bulk operations, duplicates, imports ...):
//  - Compute the new lines from EditedList (and the selection) first, so a
//    failure leaves everything as it was.
//  - Hand the change to ONE of the change calls below. Each records the
//    change in slUndoRedoVM as one undo group, changes EditedList, tells the
//    view (ListReset or LinesChanged), calls SetChanged(true) and
//    UpdateEditorCaption. Do not touch EditedList directly: an unrecorded
//    change breaks undo.
//      ReplaceLines(positions, new lines)  one or more lines get new text
//      DeleteLines(positions)              lines removed
//      MoveLine(from, to)                  one line moved (drag reordering)
//      ReplaceAllLines(lines)              the whole list rewritten (sorts)
//  - Then, if the command moved or removed lines, SelectLine(SelectedIndex)
//    so the boxes show the line now at that position (or nothing).
//  - Ask questions through Services().prompts; never open a window here.
// Commands that reload the list from a file without recording use
// ReloadFromCurrentFile / LoadLines, which empty the undo memory.

#include "colour/GraphicsColor.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/FileStamp.h"
#include "EditListGlobals.h"
#include "myStringListUnRe.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// What the editor needs from the main window. The window passes the real
// main window; tests pass a fake.
class TEditListHost
{
public:
    virtual ~TEditListHost() = default;
    // Makes the file the main window's open list (its own acceptance test
    // and messages); true when it became the open list.
    virtual bool LoadColorList(const QString &fileName) = 0;
    // The main window's notation (its CopyAs item index).
    virtual int Notation() = 0;
    // Reads a typed colour text with the main window's parser (which may
    // switch the main window's notation). May throw ConversionError.
    virtual TGraphicsColor ParseColorText(const QString &text, TGraphicsColor fallback) = 0;
};

// One row of the edited list view.
struct TEditRow
{
    QString Name;  // the name, quotes resolved
    QString Value; // the colour in the current notation; empty when unreadable
    TGraphicsColor Color = clBlack;
    bool HasColor = false; // false: the value could not be read
};

// The undo memory's limit in the editor.
constexpr int EditorMaxUndo = 5000;

class TEditListController : public QObject
{
    Q_OBJECT

public:
    explicit TEditListController(TEditListHost *host, QObject *parent = nullptr);

    TEditListHost *Host() const { return m_host; }
    // The host is going away: from now on the editor works without it (the
    // first notation, no file opened in the main window).
    void DetachHost() { m_host = nullptr; }

    // The list undo memory (slUndoRedoVM); MaxUndo is EditorMaxUndo.
    TmyStringListUndoRedo slUndoRedoVM;

    // The changed flag (ListChanged): true while EditedList differs from what
    // was last loaded, applied or restored.
    bool ListChanged() const { return m_listChanged; }
    void SetChanged(bool value);
    // Tells the window to refresh its caption label and undo buttons.
    void UpdateEditorCaption();

    // The notation the value column shows (the main window's CopyAs).
    int Notation() const;

    // Rows --------------------------------------------------------------------
    int RowCount() const { return int(EditedList.size()); }
    // Row i of EditedList; never throws (an unreadable value gives an empty
    // value text and HasColor false; a bad row or notation empty texts).
    TEditRow Row(int i) const;

    // Selection -----------------------------------------------------------------
    // The selection routine: SelectedIndex := row (-1 when row is outside
    // the list), the remembered texts and RowColor are set, the swatch takes
    // the row's colour, and LineSelected tells the window.
    void SelectLine(int row);
    // The colour of the swatch (NewColorPanel).
    TGraphicsColor SwatchColor() const { return m_swatch; }
    // After a command moved, removed or rewrote lines: the name and value
    // boxes and the swatch show the line now at row (nothing, and
    // SelectedIndex -1, when row is outside the list), so the next keystroke
    // renames the line the boxes show. The view's selection is left alone
    // (BoxesRefreshed, not LineSelected).
    void ShowLineInBoxes(int row);

    // Line editing ----------------------------------------------------------------
    // The name of the line at SelectedIndex := name (QuoteNameIfNeeded), its
    // value kept, further fields dropped. Records nothing (SetSelectedName).
    void SetSelectedName(const QString &name);
    // A change of the name box's text: one undo record, the rename,
    // SetChanged(true). Nothing happens without a selected line. Returns the
    // text the box must show instead when it was emptied (RememberedNameText),
    // else a null string.
    QString NameBoxChanged(const QString &boxText);
    // An in-place rename of a row's name: the row becomes the selected line,
    // one undo record for that row, the rename, SetChanged(true). A name that
    // did not change records and changes nothing.
    void RenameRow(int row, const QString &name);
    // Enter in the value box: the text is parsed (the swatch's colour the
    // fallback) and becomes the selected line's value, one undo record.
    // A failure leaves the line as it was and the swatch at RowColor.
    void ValueBoxEnter(const QString &boxText);
    // The text a copy puts on the clipboard: "nothing" in "RGB %", else the
    // trimmed swatch colour in the current notation.
    QString CopyColorText() const;

    // Change calls for commands (see the top of this file) ----------------------
    // Each is one undo group and returns false (changing nothing) when a
    // position is outside the list. A command that would need more than
    // MaxUndo records records the whole list instead, so that one undo
    // always takes the whole command back.
    bool ReplaceLines(const QList<int> &positions, const QStringList &lines);
    bool DeleteLines(const QList<int> &positions);
    bool MoveLine(int from, int to);
    void ReplaceAllLines(const QStringList &lines);
    // Undo and redo of one group: the result is the LineIndex of the last
    // record replayed, -1 when nothing was replayed. ListChanged becomes
    // whether the list differs from EditBackupList.
    int Undo();
    int Redo();
    // Empties the undo memory ("Reset", and the main window's open dialog).
    void ClearUndoMemory();

    // Loading ---------------------------------------------------------------------
    // The list file as the editor resolves it (a bare name in the current folder).
    QString CurrentListPath() const;
    // The encoding the edited list's file was read in (and is written back in).
    TListEncoding Encoding() const { return m_encoding; }
    // EditedList := the lines of CurrentListFile, EditBackupList the same;
    // the undo memory emptied, ListChanged false, duplicates invalid.
    // A file that cannot be read shows its error and changes nothing (false).
    bool ReloadFromCurrentFile();
    // Activation: reloads (as above, then the window's caption and the
    // selection) when there are no unsaved edits; with unsaved edits only
    // when another file became current or the file changed on disk, and then
    // only after "Discard your changes and reload it?" was answered Yes.
    // After a hide for the tray it keeps everything. In every case
    // ListEditorOpen is set, SkipEditorReload cleared, and the selection and
    // boxes agree afterwards.
    void Activate();
    // RefreshListEditor: the main window made another file current or
    // changed the open one; the editor reloads it (undo memory emptied).
    // False when nothing was reloaded (unsaved edits kept, or the file could
    // not be read).
    bool RefreshListEditor();
    // True when the user agrees to drop unsaved edits (asks only when there
    // are any).
    bool MayDiscardChanges();

    // Hand-back -------------------------------------------------------------------
    // OK: writes EditedList to CurrentListFile (even when unchanged), the main
    // window opens it, ListEditorOpen := false. False when nothing was
    // written (the window then stays open).
    bool OK();
    // Apply: asks; on Yes writes, the main window opens it, EditedList is
    // read back, EditBackupList := EditedList, ListChanged false. The undo
    // memory stays.
    bool Apply();
    // Close: ListEditorOpen := false; nothing is written or asked.
    void Close();
    // "Undo all Changes": only while ListChanged; asks, then restores
    // EditBackupList and empties the undo memory.
    void UndoAllChanges();
    // "Save as": the save dialog, the excluded-extension test, the write, and
    // the main window opens the new file.
    void SaveAs();
    // A file dropped on the window (not onto the import tab): with unsaved
    // edits it asks first; the main window opens the file and the editor
    // reloads the list that is then current. True when it reloaded.
    bool OpenDroppedFile(const QString &fileName);

    // The window's caption: CurrentListFile + " - " + count.
    QString WindowCaption() const;
    // BCLabel1's caption: "Color List Editor - " + count.
    QString HeaderCaption() const;

signals:
    // The whole list changed (its length, or lines everywhere): rebuild the rows.
    void ListReset();
    // Lines first .. last changed their text: repaint those rows.
    void LinesChanged(int first, int last);
    // The changed flag changed (pnChanged's colour).
    void ChangedFlagChanged(bool changed);
    // UpdateEditorCaption: BCLabel1 and the undo and redo buttons.
    void EditorCaptionChanged();
    // The window's own caption changed.
    void WindowCaptionChanged(const QString &caption);
    // The selection routine ran: the view's selected row, the name and value
    // boxes and the swatch show this line (row -1: none, empty texts).
    void LineSelected(int row, const QString &name, const QString &value, TGraphicsColor color);
    // The swatch's colour changed without a new selection.
    void SwatchChanged(TGraphicsColor color);
    // ShowLineInBoxes ran: the boxes and the swatch show this line (row -1:
    // none, empty texts); the view's selection stays as it is.
    void BoxesRefreshed(int row, const QString &name, const QString &value, TGraphicsColor color);
    // The editor reloaded after a new file became current: duplicate results
    // are gone and the first tab is to be shown.
    void ListReloaded();

private:
    // Writes EditedList to the file after the checks (first line, changed on
    // disk); false when not written (the failure was shown).
    bool WriteEditedList(const QString &fileName, bool sameFile);
    // EditedList := lines, with the file's encoding and stamp.
    void LoadLines(const TColorListText &text, const QString &fileName, const TFileStamp &stamp);
    int Replay(bool undo);
    void AfterChange(bool countChanged, int first, int last, bool linesMoved);
    void SelectAfterReload(int preferredRow);
    TEditRow TakeLine(int row);

    // Where EditedList may differ from EditBackupList: lines m_diffFirst ..
    // m_diffLast (none while first > last), or anywhere once lines were
    // inserted, deleted or the whole list rewritten. Undo and redo decide
    // ListChanged from these lines alone, so that undoing one typed
    // character does not read the whole list.
    // Lines changed without the change calls (EditedList assigned a new
    // list) may differ anywhere: seen by the list's array changing.
    void ForeignChange();
    void MarkDiffers(int first, int last);
    void MarkDiffersAnywhere()
    {
        m_diffAnywhere = true;
        m_trackedArray = EditedList.constData();
    }
    void MarkSameAsBackup();
    // The lines the next Undo (Redo) replays, marked as differing.
    void MarkReplayed(bool undo);
    bool DiffersFromBackup();
    // EditBackupList := EditedList, as its own copy.
    void TakeBackup();

    TEditListHost *m_host = nullptr;
    bool m_listChanged = false;
    int m_diffFirst = 0;
    int m_diffLast = -1;
    bool m_diffAnywhere = false;
    const QString *m_trackedArray = nullptr;
    TGraphicsColor m_swatch = clBlack;
    // The file the edited list was read from, its encoding and stamp.
    QString m_loadedFile;
    TListEncoding m_encoding = TListEncoding::Utf8;
    TFileStamp m_stamp;
};

// Texts of the editor's questions and messages.
inline const QString ApplyQuestionText =
    QStringLiteral("All changes are now saved in the active Color List. Are you sure?");
inline const QString UndoAllQuestionText = QStringLiteral("All changes will be undone. Are you sure?");
inline const QString DiscardAndReloadText =
    QStringLiteral("The Color List has changed. Discard your changes and reload it?");
inline const QString SaveListAsTitle = QStringLiteral("Save Color List as");
inline const QString SaveListAsFilterKey = QStringLiteral("FfIst");
// Asked before writing a list whose first line would make the program refuse
// to open it again.
QString FirstLineNotAColorListText(const QString &fileName);
// Asked before writing over a file that something else wrote since the editor read it.
QString FileChangedOnDiskText(const QString &fileName);

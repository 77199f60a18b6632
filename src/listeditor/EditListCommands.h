#pragma once

// The commands of the editor's first tab that act on the list as a whole or
// on the selected lines, without a widget: the header sorts with their two
// direction indicators, the name commands, invert, delete and "New List with
// selected Colors ...", undo, redo and reset, the navigation buttons with
// their auto-repeat, the Enter key and dropping a dragged row. The window
// (editlistunit) hands in the selected rows and reflects the signals; tests
// drive it directly.
//
// Every command that changes EditedList goes through the controller's
// change calls or records before it changes (one undo group per command),
// and afterwards the name and value boxes show the line now at
// SelectedIndex, or nothing when that is outside the list.

#include "ListCommands.h"
#include "ListNavigation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class TEditListController;

// What a column header shows.
enum class TSortIndicator { None, Ascending, Descending };

// The two columns of the edited list view (their Tag).
enum TListColumn : int { lcName = 0, lcValue = 1 };

// What a delete of the selected lines ended with.
enum class TDeleteOutcome {
    NothingSelected, // "Select one or more Colors to remove"
    RefusedAll,      // "You cannot remove all Colors": only row 0 is to stay selected
    Declined,        // the question was answered No
    Deleted,
};

// The question asked before "New List with selected Colors ..." drops edits
// of the current list that were not saved.
inline const QString DropUnsavedEditsText = QStringLiteral(
    "The Color List has changes that are not saved. They are lost when the new Color List is opened. Go on?");
inline const QString NewListWithSelectedTitle = QStringLiteral("Create new Color List");
inline const QString NewListFilterIndexKey = QStringLiteral("FfIss");
inline const QString NewListFileNameKey = QStringLiteral("FNIss");

class TEditListCommands : public QObject
{
    Q_OBJECT

public:
    explicit TEditListCommands(TEditListController *controller, QObject *parent = nullptr);
    ~TEditListCommands() override;

    // Sorting -------------------------------------------------------------------------
    // A click on a column header (ListViewColumnClick): one whole-text undo
    // record, then the name sort (lcName) or the colour sort chosen by
    // howToSort (cbHowToSort's item index, lcValue). A sort that stops on a
    // line leaves the list exactly as it was and shows the error box naming
    // the line; its direction flag and indicator change all the same, the
    // changed flag and the duplicate results stay.
    void ListViewColumnClick(int column, int howToSort);
    TSortIndicator Indicator(int column) const;
    // A colour sort made elsewhere (the main window's stack sort) flipped
    // lSortColorLD: the value column's indicator follows it.
    void ColorSortMadeElsewhere();

    // Bulk commands -------------------------------------------------------------------
    // One of the five name commands over every line: one whole-text record,
    // the list marked changed, also for an empty list. A line without a value
    // field (or, replacing names, a value that is not three integers) stops
    // the command there with an error box; lines before it keep their new
    // names.
    void NameCommand(TNameCommand command);
    // "Invert selected Colors": the rows whose lines were inverted (to be
    // deselected); an information box when nothing is selected.
    QList<int> InvertColors(const QList<int> &selectedRows);
    // "Delete selected Colors ...": its refusals and question; on Yes the
    // lines go in one pass as one undo group. On Yes and No the window's
    // caption becomes "[" + count + " Colors] " + CurrentListFile.
    TDeleteOutcome DeleteSelectedColors(const QList<int> &selectedRows);
    // "New List with selected Colors ...": the save dialog (keys FfIss and
    // FNIss), the extension test, a question before unsaved edits are
    // dropped, then the selected lines are written to the chosen file
    // (atomically, checked) before anything of the edited list changes; the
    // main window opens the new file and the editor reloads it with an
    // empty undo memory. True when the new list became the edited one.
    bool NewListWithSelected(const QList<int> &selectedRows);

    // Undo, redo and reset ------------------------------------------------------------
    // One undo (redo) group; the row to show, -1 when there was nothing to
    // replay.
    int UndoCommand();
    int RedoCommand();
    // "Reset": both stacks emptied and the list shown unchanged; its lines stay.
    void ResetCommand();

    // Navigation ----------------------------------------------------------------------
    // First and Last: the selection routine on the first or last line; false
    // (nothing done) for an empty list.
    bool First();
    bool Last();
    // Next and Previous held down: a step every 125 ms while held; the
    // release fills the boxes and the swatch from the row reached.
    void NextPressed();
    void NextReleased();
    void PreviousPressed();
    void PreviousReleased();
    bool IsRepeating() const;
    // Tests put fake clocks in place of the two timers.
    void SetNavigationTimers(std::unique_ptr<TRepeatTimer> next, std::unique_ptr<TRepeatTimer> previous);

    // Keys ----------------------------------------------------------------------------
    // Enter on the list: the row becomes the one edited and its name is
    // written back as a typed name is (trimmed, quoted as needed). When that
    // changes the line it is one undo record and the list counts as changed.
    void TakeSelectedRow(int row);

    // Drag reordering -----------------------------------------------------------------
    // A row dragged from `from` dropped on row `target`: the line moves there
    // (one move record) and becomes the edited line. False, with nothing
    // changed, for no target row or a drop on the row itself.
    bool DropRow(int from, int target);

signals:
    void SortIndicatorChanged(int column, TSortIndicator indicator);
    // A navigation step: the row becomes the current row of the view and is
    // scrolled fully into sight; the boxes are not touched.
    void CurrentRowStepped(int row);

private:
    void MakeRepeats();
    void Step(bool forward);
    void NavigationStopped();
    void ShowBoxes();

    TEditListController *m_controller;
    TSortIndicator m_indicator[2] = {TSortIndicator::Ascending, TSortIndicator::Ascending};
    std::unique_ptr<TRepeatTimer> m_nextTimer;
    std::unique_ptr<TRepeatTimer> m_previousTimer;
    std::unique_ptr<TNavigationRepeat> m_next;
    std::unique_ptr<TNavigationRepeat> m_previous;
};

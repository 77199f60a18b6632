#pragma once

#include <QList>
#include <QString>

class TEditListController;

// The commands of the editor's duplicate tab, without a widget. They work on
// the editor's globals DuplicateList and DuplicateIndexList (always changed
// together), DuplicatesValid and LastDuplicatesFile, and change EditedList
// only through the controller, so that deleting the duplicates is an edit
// like any other: one undo step, the changed flag set, written by OK or
// Apply. Questions and messages go through Services().prompts.
class TDuplicateCommands
{
public:
    explicit TDuplicateCommands(TEditListController *controller);

    struct TSearchOutcome
    {
        qsizetype Count = 0; // entries found
        int Mode = 1;        // the mode searched
        QString Error;       // the search stopped on this line (for the error box); the entries stand
    };
    // The search over EditedList: the previous results are dropped, the new
    // ones fill the two lists; DuplicatesValid is set when it found any.
    TSearchOutcome Search(int mode);

    enum class TRemoveOutcome {
        NothingSelected, // told "Select one or more Colors to remove from duplicate List"
        AllSelected,     // told "You cannot remove all Colors"; nothing removed
        Declined,        // the question was answered No
        Removed,
    };
    // Removes the entries at the rows from the duplicate list (asks first).
    // EditedList is not touched and nothing is recorded.
    TRemoveOutcome RemoveEntries(const QList<int> &rows);

    // Moves the entry at from to position to in both lists (drag reordering);
    // false when either is outside the list or they are the same.
    bool MoveEntry(int from, int to);

    // "Save duplicate Colors ...": the save dialog (keys FIss and FnnIss),
    // the extension test and the write of DuplicateList as a colour list.
    // Nothing happens while the list is empty. True when written.
    bool SaveEntries();

    enum class TDeleteOutcome {
        Nothing,  // no valid results to delete
        Outdated, // the list no longer matches the results; told so, nothing deleted
        Declined, // the question was answered No
        Deleted,
    };
    // "Delete duplicate Colors ...": checks that every listed position still
    // holds a duplicate as listed, asks, and deletes those lines from
    // EditedList as one undo step. The results are emptied afterwards.
    TDeleteOutcome DeleteFromList();

    // The mode of the search that made the current results.
    int LastMode() const { return m_lastMode; }

private:
    bool ResultsMatchList() const;

    TEditListController *m_controller;
    int m_lastMode = 1;
};

// Texts and keys of the duplicate tab's commands.
inline const QString SelectToRemoveFromDuplicatesText =
    QStringLiteral("Select one or more Colors to remove from duplicate List");
// "Are you sure you want to delete " + count + " Color(s) from duplicate List?"
QString ConfirmRemoveDuplicateEntriesText(qsizetype count);
// "Are you sure you want to delete " + count + " Color(s) from Color List: " + file name + " ?"
QString ConfirmDeleteDuplicatesText(qsizetype count, const QString &fileName);
inline const QString DuplicatesOutdatedText =
    QStringLiteral("The Color List has changed since the search for duplicates. Please search again.");
inline const QString SaveDuplicatesTitle = QStringLiteral("Create Color List with duplicate Colors");
inline const QString SaveDuplicatesFilterKey = QStringLiteral("FIss");
inline const QString SaveDuplicatesNameKey = QStringLiteral("FnnIss");

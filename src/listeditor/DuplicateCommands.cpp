/*
 * Runs the duplicate tab's actions on two parallel global lists: entry k of DuplicateList is the
 * text and entry k of DuplicateIndexList the position in EditedList of one found line. A search
 * fills both, removing and reordering change them in step, and saving writes the texts to a file
 * of their own. Deletion is the one action that reaches EditedList. It relies on the mode
 * remembered by the last search, because it repeats that search to prove that the stored positions
 * still hold before it hands them to the controller.
 */
#include "DuplicateCommands.h"

#include "DuplicateSearch.h"
#include "EditListController.h"
#include "EditListGlobals.h"
#include "ListCommands.h"
#include "colour/MyIniFiles.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/ExcludedExtensions.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/Services.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

QString ConfirmRemoveDuplicateEntriesText(qsizetype count)
{
    return QStringLiteral("Are you sure you want to delete ") + QString::number(count)
           + QStringLiteral(" Color(s) from duplicate List?");
}

QString ConfirmDeleteDuplicatesText(qsizetype count, const QString &fileName)
{
    return QStringLiteral("Are you sure you want to delete ") + QString::number(count)
           + QStringLiteral(" Color(s) from Color List: ") + fileName + QStringLiteral(" ?");
}

// The controller is kept as a plain pointer and not deleted here; it has to be alive whenever
// DeleteFromList runs.
TDuplicateCommands::TDuplicateCommands(TEditListController *controller)
    : m_controller(controller)
{
}

TDuplicateCommands::TSearchOutcome TDuplicateCommands::Search(int mode)
{
    // Dropped before the search starts, so that no older result counts as valid while the lists
    // are empty.
    DuplicatesValid = false;
    DuplicateList.clear();
    DuplicateIndexList.clear();
    TDuplicateSearchResult found = FindDuplicates(EditedList, mode);
    DuplicateList = std::move(found.Entries);
    DuplicateIndexList = std::move(found.Indexes);
    // Stored even when nothing was found; ResultsMatchList has to search with the same mode to get
    // comparable entries.
    m_lastMode = mode;
    // The entries found before a line that stopped the search are real
    // duplicates: they stand as a complete result.
    DuplicatesValid = !DuplicateList.isEmpty();
    TSearchOutcome outcome;
    outcome.Count = DuplicateList.size();
    outcome.Mode = mode;
    outcome.Error = std::move(found.Error);
    return outcome;
}

TDuplicateCommands::TRemoveOutcome TDuplicateCommands::RemoveEntries(const QList<int> &rows)
{
    Prompts *prompts = Services().prompts;
    QList<int> order;
    for (int row : rows)
        if (row >= 0 && row < DuplicateList.size())
            order.append(row);
    // The pass below walks the rows with one cursor, and the test for a full selection compares
    // counts, so the rows must be ascending and distinct. With five entries, the rows 3, 1, 1, 9
    // become 1, 3, and entries 0, 2 and 4 stay.
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    if (order.isEmpty()) {
        prompts->Information(SelectToRemoveFromDuplicatesText, InformationTitle());
        return TRemoveOutcome::NothingSelected;
    }
    if (order.size() == DuplicateList.size()) {
        prompts->Information(CannotRemoveAllText, InformationTitle());
        return TRemoveOutcome::AllSelected;
    }
    if (!prompts->ConfirmYesNo(ConfirmRemoveDuplicateEntriesText(order.size()), ConfirmationTitle()))
        return TRemoveOutcome::Declined;
    // One pass keeps both lists in step.
    QStringList entries;
    QList<int> indexes;
    entries.reserve(DuplicateList.size() - order.size());
    indexes.reserve(DuplicateList.size() - order.size());
    qsizetype next = 0;
    for (qsizetype k = 0; k < DuplicateList.size(); ++k) {
        if (next < order.size() && order.at(next) == k) {
            ++next;
            continue;
        }
        entries.append(DuplicateList.at(k));
        // A missing position becomes -1, which ResultsMatchList rejects, so such an entry can
        // never lead to a deletion.
        indexes.append(DuplicateIndexList.value(k, -1));
    }
    DuplicateList = std::move(entries);
    DuplicateIndexList = std::move(indexes);
    return TRemoveOutcome::Removed;
}

bool TDuplicateCommands::MoveEntry(int from, int to)
{
    // The shorter list sets the limit, since QList::move needs both positions to exist in each
    // list.
    const qsizetype count = std::min(DuplicateList.size(), DuplicateIndexList.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return false;
    DuplicateList.move(from, to);
    DuplicateIndexList.move(from, to);
    return true;
}

bool TDuplicateCommands::SaveEntries()
{
    if (DuplicateList.isEmpty())
        return false;
    Prompts *prompts = Services().prompts;
    FileDialogRequest request;
    request.title = SaveDuplicatesTitle;
    request.folder = DataDir;
    request.filter = ColorListFileFilter;
    request.filterIndex = ReadFilesInteger(SaveDuplicatesFilterKey, SettingsFile);
    request.fileName = ReadFilesString(SaveDuplicatesNameKey, SettingsFile);
    // The remembered name is offered again: writing over an existing file
    // (perhaps a colour list the user keeps) is confirmed first.
    request.overwritePrompt = true;
    const std::optional<FileDialogResult> answer = prompts->SaveFile(request);
    if (!answer)
        return false;
    // Tested before the settings are written, so a refused name is not offered next time. A failed
    // write further down does leave the new name and filter remembered.
    if (RefusedForSave(*prompts, answer->fileName))
        return false;
    WriteFilesInteger(answer->filterIndex, SaveDuplicatesFilterKey, SettingsFile);
    WriteFilesName(answer->fileName, SaveDuplicatesNameKey, SettingsFile);
    const TColorListWriteResult written = WriteColorListFile(answer->fileName, DuplicateList);
    if (!written.Ok) {
        prompts->Error(written.Message, ApplicationTitle());
        return false;
    }
    LastDuplicatesFile = answer->fileName;
    return true;
}

bool TDuplicateCommands::ResultsMatchList() const
{
    if (DuplicateIndexList.size() != DuplicateList.size())
        return false;
    for (int p : DuplicateIndexList)
        if (p < 0 || p >= EditedList.size())
            return false;
    // A rename or a new value since the search can have made a listed line,
    // or the earlier line it repeats, unique: a fresh search must still list
    // each position with the same entry. A fresh search that stops on a line
    // only confirms the positions before that line.
    const TDuplicateSearchResult fresh = FindDuplicates(EditedList, m_lastMode);
    // Maps a line position to its place in the fresh result. The listed entries may have been
    // reordered or thinned out since the search: positions 7, 2 still match a fresh 2, 5, 7, and
    // the extra 5 does no harm.
    QHash<int, qsizetype> freshAt;
    freshAt.reserve(fresh.Indexes.size());
    for (qsizetype k = 0; k < fresh.Indexes.size(); ++k)
        freshAt.insert(fresh.Indexes.at(k), k);
    for (qsizetype k = 0; k < DuplicateIndexList.size(); ++k) {
        const auto it = freshAt.constFind(DuplicateIndexList.at(k));
        if (it == freshAt.cend() || fresh.Entries.at(*it) != DuplicateList.at(k))
            return false;
    }
    return true;
}

TDuplicateCommands::TDeleteOutcome TDuplicateCommands::DeleteFromList()
{
    if (!DuplicatesValid || DuplicateIndexList.isEmpty())
        return TDeleteOutcome::Nothing;
    Prompts *prompts = Services().prompts;
    // Checked before the question, so the user is not asked to confirm a deletion that cannot go
    // ahead.
    if (!ResultsMatchList()) {
        prompts->Information(DuplicatesOutdatedText, InformationTitle());
        return TDeleteOutcome::Outdated;
    }
    const QString fileName = QFileInfo(CurrentListFile).fileName();
    if (!prompts->ConfirmYesNo(ConfirmDeleteDuplicatesText(DuplicateList.size(), fileName), ConfirmationTitle()))
        return TDeleteOutcome::Declined;
    // When the controller declines, the results stay as they are and no message is shown from
    // here.
    if (!m_controller->DeleteLines(DuplicateIndexList))
        return TDeleteOutcome::Outdated;
    // The positions counted lines of the list before the deletion and would now point at other
    // lines, so they must not outlive it.
    DuplicateIndexList.clear();
    DuplicateList.clear();
    DuplicatesValid = false;
    m_controller->SelectLine(SelectedIndex);
    return TDeleteOutcome::Deleted;
}

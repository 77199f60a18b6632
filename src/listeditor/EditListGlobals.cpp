/*
 * Gives the list editor's shared variables their storage and starting values, with a check for
 * characters refused in names, a range check on the selection and a reset.
 */
#include "EditListGlobals.h"

QStringList EditedList;
QStringList EditBackupList;
QStringList DuplicateList;
QList<int> DuplicateIndexList;
QStringList ImportLines;
QStringList ConvertedList;
int SelectedIndex = -1;
TGraphicsColor RowColor = 0;
TGraphicsColor DuplicateRowColor = 0;
TGraphicsColor PreviewRowColor = 0;
int DragStartIndex = 0;
int DragTargetIndex = 0;
int DragStartX = 0;
int DragStartY = 0;
QString RememberedNameText;
QString RememberedValueText;
QString LastDuplicatesFile;
bool DuplicatesValid = false;
int LastEditorTab = 0;
bool lSortNameAZ = true;

bool IsRefusedNameChar(QChar c)
{
    return c == u'"' || c == u'\'' || c == u',' || c == u'.';
}

int SelectedLine()
{
    // The size is tested at each call, so an index left over from a longer list reads as no
    // selection: with 3 lines, 2 stays 2 and 3 gives -1.
    return SelectedIndex >= 0 && SelectedIndex < EditedList.size() ? SelectedIndex : -1;
}

// Repeats the initialisers above; a new shared variable needs a line in both, or its old value
// outlives the reset.
void InitialiseEditListUnit()
{
    EditedList.clear();
    EditBackupList.clear();
    DuplicateList.clear();
    DuplicateIndexList.clear();
    ImportLines.clear();
    ConvertedList.clear();
    SelectedIndex = -1;
    RowColor = 0;
    DuplicateRowColor = 0;
    PreviewRowColor = 0;
    DragStartIndex = 0;
    DragTargetIndex = 0;
    DragStartX = 0;
    DragStartY = 0;
    RememberedNameText.clear();
    RememberedValueText.clear();
    LastDuplicatesFile.clear();
    DuplicatesValid = false;
    LastEditorTab = 0;
    lSortNameAZ = true;
}

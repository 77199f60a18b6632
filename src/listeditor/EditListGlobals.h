#pragma once

#include "colour/GraphicsColor.h"

#include <QList>
#include <QString>
#include <QStringList>

// The shared state of the colour-list editor, used by every part of it (the
// window, its commands, duplicates, imports and exports). The main window's
// globals it shares (CurrentListFile, ListEditorOpen, lSortColorLD,
// EditorToggledOn, SkipEditorReload, OptRowSelect) are in
// mainwindow/MainGlobals.h. InitialiseEditListUnit gives them their starting
// values (the program once before the windows, tests before each test).

// The lines of the colour list being edited.
extern QStringList EditedList;
// The list as last loaded, applied or saved under a new name; "Undo all
// Changes" restores it.
extern QStringList EditBackupList;
// Duplicate search results, and the EditedList positions of the duplicates.
extern QStringList DuplicateList;
extern QList<int> DuplicateIndexList;
// The lines of an import source file, and the colour-list lines an import made.
extern QStringList ImportLines;
extern QStringList ConvertedList;
// The line shown in the name and value boxes; -1 for none. Any value outside
// EditedList counts as -1 (see SelectedLine()).
extern int SelectedIndex;
// Colour of the row whose data was produced last in each list view.
extern TGraphicsColor RowColor;
extern TGraphicsColor DuplicateRowColor;
extern TGraphicsColor PreviewRowColor;
// Row where a drag started and row under the last drop.
extern int DragStartIndex;
extern int DragTargetIndex;
// Mouse position of the press that may start a drag; DragStartX is -1 once
// the drag began.
extern int DragStartX;
extern int DragStartY;
// Trimmed name and value box texts at the last selection.
extern QString RememberedNameText;
extern QString RememberedValueText;
// File of the last saved duplicate list.
extern QString LastDuplicatesFile;
// The duplicate results still match the positions in EditedList.
extern bool DuplicatesValid;
// The tab chosen last; shown again when the window is shown.
extern int LastEditorTab;
// Direction of the next name sort (A to Z while true).
extern bool lSortNameAZ;

// Characters refused in typed names: double quote, single quote, comma, point.
bool IsRefusedNameChar(QChar c);

// SelectedIndex when it names a line of EditedList, else -1.
int SelectedLine();

void InitialiseEditListUnit();

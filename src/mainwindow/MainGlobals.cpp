/*
 * Defines the main window's shared state and puts it back to its starting values. The definitions
 * and InitialiseMainUnit give the same values, so a window built later in the same process starts
 * just as the first one did. A variable added here therefore needs its value in both places, or it
 * carries over from one window to the next. FinaliseMainUnit empties only the strings, the lists
 * and the panel table.
 */
#include "MainGlobals.h"

QString DataDir;
QString SettingsFile;
QString PortableMarkerFile;
bool PortableMode = false;
QString CurrentListFile;

TStackPanels StackPanels;
QStringList StackList;
QStringList ColorListLines;
TListEncoding ColorListEncoding = TListEncoding::Utf8;

int CollapsedWidth = 0;
int NormalWidth = 0;
int FullWidth = 0;
int FullClientHeight = 0;

bool OptStayOnTop = false;
bool OptFullWindow = false;
bool OptAutoCopy = false;
bool OptShowColorNames = false;
bool OptShowTitleBar = false;
bool OptRowSelect = false;
int OptEscapeAction = eaNothing;

bool HSLPercentSelected = false;
std::array<bool, ModuleCount> ModuleFlags{};
bool lSortColorLD = false;

bool DraggingWindow = false;
int MoveStartX = 0;
int MoveStartY = 0;

bool ValuesHidden = true;
bool EditorToggledOn = false;
bool NewListToggledOn = false;
bool ListEditorOpen = false;
bool SkipEditorReload = false;

std::optional<TGraphicsColor> PickStartColor;

void InitialiseMainUnit()
{
    DataDir.clear();
    SettingsFile.clear();
    PortableMarkerFile.clear();
    PortableMode = false;
    CurrentListFile.clear();
    // Sets the 16 pointers to null without deleting a panel; whoever owns the panels destroys
    // them.
    StackPanels.clear();
    StackList.clear();
    ColorListLines.clear();
    ColorListEncoding = TListEncoding::Utf8;
    CollapsedWidth = 0;
    NormalWidth = 0;
    FullWidth = 0;
    FullClientHeight = 0;
    OptStayOnTop = false;
    OptFullWindow = false;
    OptAutoCopy = false;
    OptShowColorNames = false;
    OptShowTitleBar = false;
    OptRowSelect = false;
    OptEscapeAction = eaNothing;
    HSLPercentSelected = false;
    ModuleFlags.fill(false);
    lSortColorLD = false;
    DraggingWindow = false;
    MoveStartX = 0;
    MoveStartY = 0;
    ValuesHidden = true;
    EditorToggledOn = false;
    NewListToggledOn = false;
    ListEditorOpen = false;
    SkipEditorReload = false;
    PickStartColor.reset();
}

// Flags, widths and PickStartColor keep their last values, so InitialiseMainUnit must run again
// before another window is built.
void FinaliseMainUnit()
{
    StackPanels.clear();
    StackList.clear();
    ColorListLines.clear();
    DataDir.clear();
    SettingsFile.clear();
    PortableMarkerFile.clear();
    CurrentListFile.clear();
}

#pragma once

#include "colour/GraphicsColor.h"
#include "colourlists/ColorListFile.h" // TListEncoding
#include "colourlists/ColorListLine.h" // ListSeparator1, ListSeparator2

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

class TColorPanel;

// The shared state of the main window's unit: the paths every window uses to
// find its files, the open list, the stacks and the options. They live for
// the whole run; InitialiseMainUnit gives them their starting values (the
// program calls it once before the windows are created, tests before each
// window they build) and FinaliseMainUnit releases them after the windows
// are gone.

// Folder of the settings file, of the built-in colour lists and the start
// folder of the file dialogs; ends with a separator. The program folder in
// portable mode, else the per-user data folder.
extern QString DataDir;
// DataDir + "Spectrelle.ini".
extern QString SettingsFile;
// Program folder + "tn_portable.ini".
extern QString PortableMarkerFile;
// Portable mode, fixed for a run when the main window is created.
extern bool PortableMode;
// The open colour list's file as held (a bare name is looked for in the
// current folder).
extern QString CurrentListFile;

// The stack panels pStack1 .. pStack16, addressed by slot number 1 .. 16.
class TStackPanels
{
public:
    TColorPanel *&operator[](int slot)
    {
        Q_ASSERT(slot >= 1 && slot <= Count);
        return m_panels[std::size_t(slot - 1)];
    }
    TColorPanel *operator[](int slot) const
    {
        Q_ASSERT(slot >= 1 && slot <= Count);
        return m_panels[std::size_t(slot - 1)];
    }
    auto begin() const { return m_panels.begin(); }
    auto end() const { return m_panels.end(); }
    void clear() { m_panels.fill(nullptr); }

    static constexpr int Count = 16;

private:
    std::array<TColorPanel *, Count> m_panels{};
};
extern TStackPanels StackPanels;
// The 16 stack entry texts, one per slot, rebuilt after every change of a slot.
extern QStringList StackList;
// The lines of the open colour list.
extern QStringList ColorListLines;
// The encoding the open list's file was read in, which its writes keep.
extern TListEncoding ColorListEncoding;

// Window widths: collapsed to the toolbar, normal, with all colour values.
extern int CollapsedWidth;
extern int NormalWidth;
extern int FullWidth;
// The client height LayoutModules computed for the chosen modules: the
// window's height when full.
extern int FullClientHeight;

extern bool OptStayOnTop;
extern bool OptFullWindow;
extern bool OptAutoCopy;
extern bool OptShowColorNames;
extern bool OptShowTitleBar;
extern bool OptRowSelect;

// What Esc does.
enum TEscapeAction : int { eaNothing = 0, eaClose = 1, eaToTray = 2 };
extern int OptEscapeAction;

extern bool HSLPercentSelected;

// Which module panels the main window shows.
enum TModule : int { mdAll = 0, mdBasic, mdRGB, mdHSV, mdStacks, mdBottom };
constexpr int ModuleCount = 6;
extern std::array<bool, ModuleCount> ModuleFlags;

// Direction of the next colour sort: dark to light while true.
extern bool lSortColorLD;

// A window move by mouse is in progress; the press point that started it, in
// the pressed control's coordinates.
extern bool DraggingWindow;
extern int MoveStartX;
extern int MoveStartY;

// The all-values panel is hidden (the value fields are not refilled).
extern bool ValuesHidden;
// The colour-list editor, the new-list window beside the main window.
extern bool EditorToggledOn;
extern bool NewListToggledOn;
// The colour-list editor window is open.
extern bool ListEditorOpen;
// The editor was hidden for the tray and keeps its unsaved list.
extern bool SkipEditorReload;

// Screen picker: the current colour at the last left press on the picker;
// empty before the first one.
extern std::optional<TGraphicsColor> PickStartColor;

void InitialiseMainUnit();
void FinaliseMainUnit();

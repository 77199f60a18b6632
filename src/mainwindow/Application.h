#pragma once

#include <functional>

class TEditListForm;
class TMainForm;
class TModuleForm;
class TNewListForm;

// The program's permanent windows. They are created once at start, in this
// order, and destroyed after the event loop in the reverse order, so the
// main window, destroyed last, saves its settings after the other windows
// saved theirs and keeps their keys. Null outside RunApplication. The main
// window comes first and alone; the other three follow its first paint (or
// the first command that needs one of them, see CreateSideWindows).
extern TMainForm *MainForm;
extern TNewListForm *NewListForm;
extern TEditListForm *EditListForm;
extern TModuleForm *ModuleForm;

// What the application object needs before any window: the name
// "Spectrelle" (which also names the settings file and the per-user
// folder), system colours read from the palette, and an event loop that ends
// when the main window closes (not when its last visible window goes: the
// main window may hide in the tray).
void ConfigureApplication();

// Makes those of the new-list window, the editor and the modules dialog that
// do not exist yet, in that order; does nothing outside RunApplication (tests
// that build the windows themselves keep them as they made them).
void CreateSideWindows();

// Runs the program over an existing QApplication whose services are
// installed: gives the main unit its starting state, creates and shows the
// main window, calls `started` (tests drive and close the program
// from there), runs the event loop until the main window closes, destroys the
// windows and releases the unit's state. Returns the loop's exit code.
int RunApplication(const std::function<void()> &started = {});

// The whole program: the application object, the real services, then
// RunApplication.
int SpectrelleMain(int argc, char *argv[]);

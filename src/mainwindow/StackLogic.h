#pragma once

#include "colour/GraphicsColor.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The 16 stack slots of the main window without their widgets: the slot
// colours as an array (index 0 is slot 1), the stack entry texts and the
// list StackList that mirrors them, and the operations that change slot
// colours. Every operation that changes slot colours rebuilds StackList
// before it returns.

constexpr int StackCount = 16;
using TStackColors = std::array<TGraphicsColor, StackCount>;

// "color N" for slot N (1 .. 16).
QString StackEntryName(int slot);

// "color N,R G B": the name, ListSeparator1, then red, green and blue in
// decimal separated by ListSeparator2. The colour is taken as stored (a
// system colour is not resolved): red is its low byte.
QString StackEntryText(int slot, TGraphicsColor color);

// The 16 entry texts in slot order joined by "/", with no "/" before the
// first or after the last.
QString BuildStackText(const TStackColors &colors);

// StackList for these colours: the stack text split at "/", one entry per
// line, line N - 1 for slot N.
QStringList RebuildStackList(const TStackColors &colors);

// The colour of line `index` of a list of "name,R G B" lines, split at the
// fixed "," and " " (each value reduced to its low byte: 256 reads as 0).
// nullopt when the index is outside the list or the line does not hold a
// name and three integer values.
std::optional<TGraphicsColor> ListLineToColor(const QStringList &list, qsizetype index);

// Colours the slots from StackList (a slot whose line does not read keeps its
// colour), then rebuilds StackList from the slots.
void ApplyStackList(TStackColors &colors, QStringList &StackList);

// Stores a colour in slot N (1 .. 16; other numbers change nothing) and
// rebuilds StackList. Returns whether a slot was addressed.
bool StoreInStack(TStackColors &colors, QStringList &StackList, int slot, TGraphicsColor color);

// A drop of slot `source` on slot `target` exchanges them only with Ctrl held
// at the drop and two different slots 1 .. 16.
bool StackDropExchanges(int source, int target, bool ctrlHeld);

// The Ctrl-drop of one slot on another: when StackDropExchanges holds, lines
// source - 1 and target - 1 of StackList trade places and ApplyStackList
// runs, so the two slots trade colours and every other slot keeps its own.
// Returns whether anything changed.
bool ExchangeStacks(TStackColors &colors, QStringList &StackList, int source, int target, bool ctrlHeld);

// The lines the brightness sort of the stacks sorts: "i,R G B" for slot i + 1
// (the names are the numbers 0 to 15).
QStringList StackSortLines(const TStackColors &colors);

// Sorts the 16 slots by lightness through the list editor's SortByBrightness:
// dark to light when the flag is true, light to dark when it is false; the
// flag flips. Then StackList is rebuilt.
void SortStackBrightness(TStackColors &colors, QStringList &StackList, bool &lSortColorLD);

// The image of the menu item "Sort Stack Colors on Brightness" for the
// direction of the next sort: 54 when it runs dark to light, 53 otherwise.
constexpr int SortDarkToLightImageIndex = 54;
constexpr int SortLightToDarkImageIndex = 53;
int SortStackImageIndex(bool lSortColorLD);

// "Get 16 Colors from List to Stacks": slot i + 1 takes the colour of line
// selected + i of the combo's colour list, i = 0 .. 15 (selected is its
// item index, -1 when none is selected). A slot whose line does not exist or
// does not read keeps its colour; nothing outside the list is read. Then
// StackList is rebuilt. Returns the number of slots that took a colour.
int Get16Colors(TStackColors &colors, QStringList &StackList, const QStringList &lines, qsizetype selected);

// "Move Undo Colors to Stack": slot i takes undo colour i - 1 (oldest first)
// for i = 1 .. the smaller of their count and 16; later slots keep their
// colours. Then StackList is rebuilt. Returns the number of slots filled.
int MoveColorsToStack(TStackColors &colors, QStringList &StackList, const QList<TGraphicsColor> &undoColors);

// The texts of slot N's controls: the button's caption "N >" and hint "Save
// current Color to Stack N" (slot 1's reads "Save current Color to Stack1",
// as it always has), and the swatch's hint.
QString StackButtonCaption(int slot);
QString StackButtonHint(int slot);
inline QString StackPanelHint() { return QStringLiteral("Set as current Color"); }

// The hint of the button that fills the stacks from the open list.
inline QString Get16ColorsHint() { return QStringLiteral("Get 16 Colors from List to Stacks"); }

// The popup item that sorts the stacks.
inline QString SortStackCaption() { return QStringLiteral("Sort Stack Colors on Brightness"); }

// Where slot N's controls sit in the stack panel: four columns of four slots
// numbered down the columns, rows 24 apart, the 35 x 23 button at x = 0, 92,
// 184 or 276 and the 55 x 23 swatch directly right of it.
constexpr int StackButtonWidth = 35;
constexpr int StackPanelWidth = 55;
constexpr int StackSlotHeight = 23;
QRect StackButtonRect(int slot);
QRect StackPanelRect(int slot);

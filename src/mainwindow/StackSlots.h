#pragma once

#include "mainwindow/StackLogic.h"

#include <array>

class QAction;
class QMenu;
class QWidget;
class TStackButton;
class TStackPanel;

// The controls of the 16 stack slots inside the stack module panel: the
// buttons btnStack1 .. btnStack16 and the swatches pStack1 .. pStack16 (the
// window's StackPanels), placed on their grid. The window connects them:
//   Buttons[i] clicked          -> btnStackClick (store in slot i + 1)
//   Panels[i] slotClicked(n)    -> pStackClick (make slot n current)
//   Panels[i] exchangeRequested -> the Ctrl-drop exchange (ExchangeStacks)
// and makes the current-colour panel a drop target with TStackDropTarget.
struct TStackSlotControls
{
    std::array<TStackButton *, StackCount> Buttons{};
    std::array<TStackPanel *, StackCount> Panels{};

    // The slot colours, index 0 for slot 1.
    TStackColors Colors() const;
    void SetColors(const TStackColors &colors) const;
};

// Creates the 32 controls as children of pnStack, with their object names,
// slot numbers, texts and places.
TStackSlotControls CreateStackSlots(QWidget *pnStack);

// The item "Sort Stack Colors on Brightness" (SortStackonBrightness) added at
// the end of the popup menu pmAlgemeen; the window connects its triggered
// signal to SortStackBrightness.
QAction *CreateSortStackAction(QMenu *pmAlgemeen);

// pmAlgemeenPopup: before the menu opens the item shows the direction of the
// next sort, image 54 (dark to light) when the flag is true, else 53, from
// the window's image list. The index is kept in the item's "ImageIndex"
// property.
void UpdateSortStackAction(QAction *SortStackonBrightness, bool lSortColorLD);

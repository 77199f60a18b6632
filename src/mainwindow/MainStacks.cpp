// The sixteen stack slots: storing the current colour, making a slot's colour
// current, exchanging two slots by a Ctrl-drag, the lightness sort of the
// general popup menu, filling the slots from the open list or from the undo
// memory, and StackList, which mirrors the slots after every change.
//
// The slot colours live in the swatches (StackPanels); each handler reads
// them, lets the stack logic change them together with StackList, and shows
// the result.

#include "main.h"

#include "Guarded.h"
#include "StackLogic.h"
#include "StackSlots.h"
#include "colourlists/qvmColorComboBoxEX.h"
#include "controls/ColorPanel.h"
#include "controls/PanelUndoRedo.h"
#include "controls/StackButton.h"
#include "controls/StackPanel.h"
#include "listeditor/editlistunit.h"
#include "Application.h"

#include <QAbstractButton>
#include <QMenu>
#include <QToolButton>

namespace {

TStackColors SlotColors()
{
    TStackColors colors{};
    for (int slot = 1; slot <= StackCount; ++slot)
        colors[std::size_t(slot - 1)] = StackPanels[slot]->color();
    return colors;
}

void ShowSlotColors(const TStackColors &colors)
{
    for (int slot = 1; slot <= StackCount; ++slot)
        StackPanels[slot]->setColor(colors[std::size_t(slot - 1)]);
}

} // namespace

void TMainForm::ConnectStackHandlers()
{
    for (int slot = 1; slot <= StackCount; ++slot) {
        connect(btnStack[std::size_t(slot - 1)], &QAbstractButton::clicked, this,
                [this, slot] { RunGuarded([this, slot] { btnStackClick(slot); }); });
        TStackPanel *panel = pStack[std::size_t(slot - 1)];
        connect(panel, &TStackPanel::slotClicked, this,
                [this](int clicked) { RunGuarded([this, clicked] { pStackClick(clicked); }); });
        connect(panel, &TStackPanel::exchangeRequested, this, [this](int source, int target) {
            RunGuarded([this, source, target] { pStack1DragDrop(source, target); });
        });
    }

    // The current colour takes dragged slots; a drop with Ctrl makes the
    // slot's colour current.
    auto *newColorTarget = new TStackDropTarget(pnNewColor);
    connect(newColorTarget, &TStackDropTarget::stackCtrlDropped, this,
            [this](int slot) { RunGuarded([this, slot] { pnNewColorDragDrop(slot); }); });

    Bind(SortStackonBrightness, &QAction::triggered, &TMainForm::SortStackBrightness);
    Bind(pmAlgemeen, &QMenu::aboutToShow, &TMainForm::pmAlgemeenPopup);
    Bind(btnGet16Colors, &QToolButton::clicked, &TMainForm::btnGet16ColorsClick);
}

void TMainForm::btnStackClick(int slot)
{
    TStackColors colors = SlotColors();
    if (StoreInStack(colors, StackList, slot, CurrentColor()))
        ShowSlotColors(colors);
}

void TMainForm::pStackClick(int slot)
{
    if (slot < 1 || slot > StackCount)
        return;
    using S = TCommitStep;
    CommitCurrentColor(StackPanels[slot]->color(), {S::pn, S::pv, S::pk, S::ac, S::un});
}

void TMainForm::pStack1DragDrop(int source, int target)
{
    // The swatch reports only drops made with Ctrl held.
    TStackColors colors = SlotColors();
    if (ExchangeStacks(colors, StackList, source, target, true))
        ShowSlotColors(colors);
}

void TMainForm::pnNewColorDragDrop(int slot)
{
    if (slot < 1 || slot > StackCount)
        return;
    using S = TCommitStep;
    CommitCurrentColor(StackPanels[slot]->color(), {S::pn, S::pv, S::pk, S::ac, S::un});
}

void TMainForm::SortStackBrightness()
{
    TStackColors colors = SlotColors();
    ::SortStackBrightness(colors, StackList, lSortColorLD);
    ShowSlotColors(colors);
    // The editor's colour sorts share the direction: its value column shows it.
    if (EditListForm)
        EditListForm->ColorSortMadeElsewhere();
}

void TMainForm::pmAlgemeenPopup()
{
    UpdateSortStackAction(SortStackonBrightness, lSortColorLD);
}

void TMainForm::btnGet16ColorsClick()
{
    // The combo's own lines: the items the user sees and selected from.
    TStackColors colors = SlotColors();
    Get16Colors(colors, StackList, QVMColorComboBoxEX->ColorList(), QVMColorComboBoxEX->ItemIndex());
    ShowSlotColors(colors);
}

void TMainForm::MoveUndoColorsToStack()
{
    TStackColors colors = SlotColors();
    MoveColorsToStack(colors, StackList, pnUndoRedo->UndoColors());
    ShowSlotColors(colors);
}

QString TMainForm::BuildStackText() const
{
    return ::BuildStackText(SlotColors());
}

void TMainForm::RebuildStackList()
{
    StackList = ::RebuildStackList(SlotColors());
}

void TMainForm::ApplyStackList()
{
    TStackColors colors = SlotColors();
    ::ApplyStackList(colors, StackList);
    ShowSlotColors(colors);
}

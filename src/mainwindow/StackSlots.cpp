/*
 * Builds the button and swatch pair of each stack slot and carries colours between the swatches
 * and a TStackColors array. The swatch widgets themselves hold the slot colours, so a change made
 * in an array shows only after SetColors. The sort item is created without an icon;
 * UpdateSortStackAction gives it one and has to run again whenever the direction flag changes.
 */
#include "StackSlots.h"

#include "controls/ImageList.h"
#include "controls/StackButton.h"
#include "controls/StackPanel.h"

#include <QAction>
#include <QMenu>

// The Panels entries start as null and are used unchecked, so this needs a struct filled by
// CreateStackSlots.
TStackColors TStackSlotControls::Colors() const
{
    TStackColors colors{};
    for (int i = 0; i < StackCount; ++i)
        colors[size_t(i)] = Panels[size_t(i)]->color();
    return colors;
}

void TStackSlotControls::SetColors(const TStackColors &colors) const
{
    for (int i = 0; i < StackCount; ++i)
        Panels[size_t(i)]->setColor(colors[size_t(i)]);
}

TStackSlotControls CreateStackSlots(QWidget *pnStack)
{
    TStackSlotControls controls;
    for (int slot = 1; slot <= StackCount; ++slot) {
        auto *button = new TStackButton(pnStack);
        button->setObjectName(QStringLiteral("btnStack%1").arg(slot));
        button->setSlot(slot);
        button->setGeometry(StackButtonRect(slot));

        auto *panel = new TStackPanel(pnStack);
        panel->setObjectName(QStringLiteral("pStack%1").arg(slot));
        panel->setTag(slot);
        panel->setGeometry(StackPanelRect(slot));

        // Slots count from 1 and the arrays from 0: slot 16 lands at index 15. The widgets belong
        // to pnStack; the struct holds plain pointers.
        controls.Buttons[size_t(slot - 1)] = button;
        controls.Panels[size_t(slot - 1)] = panel;
    }
    return controls;
}

QAction *CreateSortStackAction(QMenu *pmAlgemeen)
{
    auto *action = new QAction(SortStackCaption(), pmAlgemeen);
    action->setObjectName(QStringLiteral("SortStackonBrightness"));
    pmAlgemeen->addAction(action);
    return action;
}

void UpdateSortStackAction(QAction *SortStackonBrightness, bool lSortColorLD)
{
    const int index = SortStackImageIndex(lSortColorLD);
    SortStackonBrightness->setProperty("ImageIndex", index);
    SortStackonBrightness->setIcon(ImageListIcon(index));
}

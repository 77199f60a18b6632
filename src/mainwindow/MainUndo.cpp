// The colour undo memory pnUndoRedo as the main window uses it.

#include "main.h"

#include "controls/ColorPanel.h"
#include "controls/PanelUndoRedo.h"

void TMainForm::ConnectUndoHandlers()
{
}

void TMainForm::InitialiseUndoMemory(TGraphicsColor startColor)
{
    // The first assignment records the design colour, which the second
    // clearing removes again.
    pnUndoRedo->ClearHistory();
    pnUndoRedo->SetColor(startColor);
    pnUndoRedo->ClearHistory();
    pnUndoRedo->SetColor(startColor);
}

void TMainForm::UndoStep()
{
    pnUndoRedo->SetColor(CurrentColor());
}

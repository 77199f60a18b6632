#pragma once

#include <QIcon>

// The program's button images, painted in code so that they stay sharp at
// every pixel density. Buttons whose image changes with their state name it
// by index (see ImageListIcon); the others by kind.
enum class TIconKind {
    Copy,
    Paste,
    StayOnTop,
    ToTray,
    Collapse,
    Expand,
    TitleBar,
    ColorDialog,
    Options,
    Modules,
    About,
    Help,
    Close,
    RandomColor,
    InvertColor,
    ShowAllValues,
    HideAllValues,
    SortDarkToLight,
    SortLightToDark,
    GetStackColors,
    OpenColorList,
    AddColorToList,
    DeleteColorFromList,
    NewColorLists,
    EditColorList,
    Undo,
    Redo,
};

QIcon PaintedIcon(TIconKind kind);
// Undo or Redo with its arrow in the given colour, for buttons that sit on a
// colour of the user's choosing; disabled, the arrow is drawn at a third of
// its strength.
QIcon PaintedArrowIcon(TIconKind kind, const QColor &ink);

// The images that buttons switch between by index: 4 and 5 (show or hide all
// colour values), 53 and 54 (sort light to dark, dark to light), 59 and 60
// (expand, collapse the window). Any other index gives an empty icon.
QIcon ImageListIcon(int index);

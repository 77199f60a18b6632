#pragma once

#include "colour/GraphicsColor.h"

#include <QColor>

class QPalette;

// TGraphicsColor is $00BBGGRR (red in the low byte) while QColor/QRgb put red
// high, so every crossing between the two goes through these two functions and
// never through a raw integer cast.

// The colour as it is shown: a system colour ($80 in the top byte) is resolved
// through ResolveColor first, so it follows the installed resolver.
QColor GraphicsColorToQColor(TGraphicsColor color);

// Red, green and blue of an opaque colour; alpha is dropped.
TGraphicsColor QColorToGraphicsColor(const QColor &color);

// Windows' COLOR_* slot numbers taken from a palette: 15 button face, 5 window,
// 8 window text, 18 button text, 13/14 highlight and its text, 23/24 tooltip
// text and background, 17 grey (disabled) text, 4/7 menu and menu text; other
// slots keep DefaultSystemColor.
TGraphicsColor PaletteSystemColor(const QPalette &palette, int slot);

// Makes ResolveColor read system colours from the application palette (called
// once at start-up, after the QApplication exists). Without an application the
// resolver falls back to DefaultSystemColor.
void InstallPaletteSystemColorResolver();

// The system colours the controls start with (slots of the user's scheme).
constexpr TGraphicsColor clWindow = TGraphicsColor(0x80000005u);
constexpr TGraphicsColor clWindowText = TGraphicsColor(0x80000008u);
constexpr TGraphicsColor clBtnFace = TGraphicsColor(0x8000000Fu);

#pragma once

#include "colour/GraphicsColor.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

// The colour sorts of colour-list lines ("name,R G B"), shared by the list
// editor and the main window's stack sort.
//
// All colour sorts share one direction flag (the editor's lSortColorLD), passed
// in by reference: true means the next sort runs ascending (for lightness: dark
// to light). Every sort of two or more lines flips it, so the next colour sort,
// wherever it is made, runs the other way.

// The key of one line, built from the three value texts red, green and blue as
// written in the line. Throws ConversionError when they do not make a colour.
using TColorKeyBuilder = std::function<QString(const QString &R, const QString &G, const QString &B)>;

// The frame every colour sort runs in. With fewer than two source lines
// nothing happens: target is not touched and the flag stays. Otherwise each
// line is split at "," and its value at " " (quotes resolved), its key is built
// and carries the line's position; the keys are sorted with SortListAscending
// when the flag is true, else SortListDescending (lines of equal key end where
// that quick sort leaves them); target becomes source's lines, unchanged, in
// key order; then the flag flips. Target may be the same list as source.
//
// A line without a value field, a value of fewer than three parts or a key
// that cannot be built throws ConversionError after the flag has flipped; the
// target then keeps all the lines it had, so nothing of the list is lost.
void SortByColorKey(const QStringList &Source, QStringList &Target, bool &lSortColorLD, const TColorKeyBuilder &key);

// The HSL lightness 0..1 in single precision: red, green and blue bytes each
// divided by 255, (max + min) * 0.5.
float ColorLightness(TGraphicsColor color);

// A lightness as sort-key text: rounded to 10 significant digits, written in
// fixed point with the locale's decimal separator, trailing zeros and a
// trailing separator dropped. Black gives "0", pure red "0.5", white "1", a
// grey of 128 "0.501960814". Every lightness key is "0", "1" or "0" followed
// by the separator and digits, so comparing the texts orders the colours as
// comparing the numbers would.
QString LightnessKeyText(float lightness, const QLocale &locale = QLocale());

// The lightness key of a line's value texts: each converted to an integer
// (ConversionError when one is not), their low bytes make the colour.
QString BrightnessKey(const QString &R, const QString &G, const QString &B);

// Sorts by lightness (the frame above with BrightnessKey): dark to light when
// the flag is true, light to dark when it is false. Colours of equal lightness
// get equal keys (pure red and the orange 255 128 0 are both "0.5").
void SortByBrightness(const QStringList &Source, QStringList &Target, bool &lSortColorLD);

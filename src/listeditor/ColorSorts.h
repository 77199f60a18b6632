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
// Every key is built before a line moves: a line without a value field, a
// value of fewer than three parts or a key that cannot be built throws
// ConversionError (its message names the line) after the flag has flipped,
// and the target then keeps all the lines it had, so nothing of the list is
// lost.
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

// The keys of the other colour sorts, from a line's value texts. Each part
// that is no integer throws ConversionError.

// Which of hue, saturation and value leads an HSV key.
enum class THsvKeyOrder { Hue, Saturation, Value };
// Hue, saturation and value from RGBToHSVInt of the low bytes, three digits
// each, in the order: H S V (hue), S H V (saturation), V H S (value). Red
// 255 0 1 has hue 360.
QString HsvKey(const QString &R, const QString &G, const QString &B, THsvKeyOrder order);

enum class TRgbKeyOrder { Red, Green, Blue };
// The three texts as written, each padded on the left with "0" to three
// characters (never cut), in the order R G B, G R B or B R G: "5" and "005"
// give the same key, "0005" a longer one.
QString RgbKey(const QString &R, const QString &G, const QString &B, TRgbKeyOrder order);

// The colour integer R + 256 G + 65536 B of the low bytes, eight digits.
QString IntegerKey(const QString &R, const QString &G, const QString &B);

void SortByHsvKey(const QStringList &Source, QStringList &Target, bool &lSortColorLD, THsvKeyOrder order);
void SortByRgbKey(const QStringList &Source, QStringList &Target, bool &lSortColorLD, TRgbKeyOrder order);
void SortByIntegerKey(const QStringList &Source, QStringList &Target, bool &lSortColorLD);

// The choices of the editor's cbHowToSort, by item index.
enum THowToSort : int {
    stHue = 0,
    stSaturation,
    stValue,
    stRed,
    stGreen,
    stBlue,
    stInteger,
    stBrightness,
};
QStringList HowToSortCaptions();

// The key builder of a cbHowToSort item index; empty for an index that names
// none.
TColorKeyBuilder HowToSortKey(int howToSort);
// The colour sort of a cbHowToSort item index; false (and nothing done) for
// an index that names none.
bool SortByHowToSort(int howToSort, const QStringList &Source, QStringList &Target, bool &lSortColorLD);

// The name sort: the key of each line is its name (quotes resolved), "," and
// its value text, so names decide and equal names go by value. Runs for any
// number of lines (no guard: even an empty list flips the flag). Sorted with
// SortListAscending when lSortNameAZ is true, else SortListDescending; target
// becomes source's lines, unchanged, in key order; the flag flips. A line
// without a value field throws ConversionError naming the line, after the
// flag has flipped, and the target keeps its lines.
void SortByName(const QStringList &Source, QStringList &Target, bool &lSortNameAZ);

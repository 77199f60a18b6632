#pragma once

#include "ColorListLine.h"
#include "colour/GraphicsColor.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The parts of the named-colour combo box and of the main window's handlers
// for it that need no widget.

// The combo's hint for a line: a blank, the line with every "," replaced by
// "  [", then "] ". "Snow,255 250 250" gives " Snow  [255 250 250] ".
QString ColorComboHintText(const QString &line);

// The width of the drop-down list: it starts at the combo's width and, item
// by item in order, grows to text width + 55 + round(rectWidth / 2) + 10
// whenever the item's text width + 55 exceeds the width so far less 5.
// textWidth measures an item's whole text in the combo's font.
using TTextWidthMeasure = std::function<int(const QString &text)>;
int DropDownListWidth(int comboWidth, int rectWidth, const QStringList &items, const TTextWidthMeasure &textWidth);
// The same rule where measuring is costly: `bound` gives, cheaply, a width
// no smaller than textWidth's for the item, and an item whose bound cannot
// widen the list is not measured. The result is the same as without the
// bound as long as the bound holds.
int DropDownListWidth(int comboWidth, int rectWidth, const QStringList &items, const TTextWidthMeasure &textWidth,
                      const TTextWidthMeasure &bound);

// The colour of line `index`, or nullopt when the index is outside the list
// or the line cannot be read.
std::optional<TGraphicsColor> ComboItemColor(const QStringList &lines, qsizetype index,
                                             const QString &separator1 = ListSeparator1,
                                             const QString &separator2 = ListSeparator2);

// "#" and six upper-case hexadecimal digits, red, green, blue; a system
// colour is first resolved to its current value.
QString ColorToHTMLcolor(TGraphicsColor color);

// Reads characters 6-7, 4-5 and 2-3 (blue, green, red; UTF-8 bytes, counted
// from 1) as one hexadecimal number; the first character is not looked at
// and a shorter text gives fewer digits. Throws ConversionError when those
// characters are not hexadecimal digits.
TGraphicsColor HTMLcolorToColor(const QString &text);

// The index of the last line whose colour is the given one, or -1.
qsizetype FindLastColorItem(const QStringList &lines, TGraphicsColor color,
                            const QString &separator1 = ListSeparator1,
                            const QString &separator2 = ListSeparator2);

// The line with its values replaced by the colour's (SpacedRGBText), keeping
// its name; a name that holds the separator or a double quote stays quoted.
QString LineWithColor(const QString &line, TGraphicsColor color, const QString &separator1 = ListSeparator1);

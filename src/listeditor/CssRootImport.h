#pragma once

#include "colour/ColorOKLCH.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The import of colours from the ":root" rule blocks of a style sheet (or of
// any text holding style rules, such as an HTML page): source lines in,
// colour-list lines ("name,R G B") out.
//
// Blocks are read at the outermost level only; every declaration of a block
// whose selector holds ":root" (ASCII case ignored) whose value holds a colour
// in one of five forms gives one line, in the order of the blocks and
// declarations. Numbers are read with a point as decimal mark, whatever the
// locale. A declaration whose colour has a number that is not a number
// ("1.2.3", "."), lies beyond the double range, or whose OKLCH arithmetic
// overflows, gives no line; the import goes on.
QStringList ImportCssRootBlocks(const QStringList &source);

// The lines of one block body, appended to the target.
void ParseCssRootDeclarations(QStringView body, QStringList &target);

// The line without its "/*" ... "*/" comments; a comment left open runs to
// the end of the line. The same as deleting the first comment again and again
// (so a "/" before a comment and a "*" after it form a new opening), in one
// pass.
QString StripCssComments(const QString &line);

// A number: digits with at most one point and a digit on at least one side;
// with "%" after it, divided by 100.
std::optional<double> ParseCssNumberOrPercent(QStringView text);
// A red, green or blue value: the number, or the percentage of 255, rounded
// and limited to 0..255.
std::optional<int> ParseCssRgbComponent(QStringView text);
// Hue in degrees (any value), saturation and lightness 0..1 (limited).
TRGB CssHslToRgb(double H, double S, double L);
// "#" and three or six hexadecimal digits.
TRGB CssHexToRgb(QStringView text);

// The five colour forms in the order they are tried. For the first four the
// match gives three number texts; the hexadecimal form gives the matched
// text ("#" and its digits) as its only group.
enum class TCssColorForm { Oklch, Rgb, Hsl, Hex, DisplayP3 };

struct TCssColorMatch
{
    TCssColorForm Form = TCssColorForm::Oklch;
    QStringList Groups;
};

// The leftmost match of one form in a value, or nullopt.
std::optional<TCssColorMatch> MatchCssColorForm(TCssColorForm form, QStringView value);
// The first form that matches, in the order above.
std::optional<TCssColorMatch> MatchCssColor(QStringView value);

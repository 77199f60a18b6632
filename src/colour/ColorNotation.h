#pragma once

#include "GraphicsColor.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The fifteen text notations of a colour, in the order of the notation
// chooser `CopyAs` (its item index is the notation).
enum TColorNotation : int {
    cnHashHex = 0,
    cnHex,
    cnDecimal,
    cnRGB,
    cnRGBPercent,
    cnOKLCH,
    cnHSV,
    cnHSVPercent,
    cnHSLPercent,
    cnCMYK,
    cnCMYKPercent,
    cnCppHex,
    cnVBHex,
    cnDelphiHex,
    cnInteger,
};

constexpr int ColorNotationCount = 15;

// The chooser may hold no selection (index -1) or an index read from a
// damaged settings file: only 0..14 name a notation.
constexpr bool IsColorNotation(int index)
{
    return index >= cnHashHex && index <= cnInteger;
}

// "# hex", "hex", "decimal", ... as the chooser lists them; empty for an
// index that names no notation.
QString NotationCaption(int notation);
QStringList NotationCaptions();

// Shown when the chooser holds no notation while a colour is to be written.
inline QString SelectColorTypeText()
{
    return QStringLiteral("Select Color Type: #hex decimal or ....");
}

// The text of a colour in a notation. The hexadecimal forms, "RGB" and
// "RGB %" resolve a system colour first; the others read the three low bytes
// as they stand, and "Integer" prints the whole value as signed. WithUnits
// adds "%" after the percentage components of "RGB %", "HSV %", "HSL %" and
// "CMYK %". Only "OKLCH" uses the locale (its decimal mark); "RGB %" always
// writes a point. An index that names no notation gives an empty text.
QString FormatColorNotation(TGraphicsColor color, int notation, bool WithUnits);
QString FormatColorNotation(TGraphicsColor color, int notation, bool WithUnits, const QLocale &locale);

// The hints that go with a notation: the colour edit box's and the red,
// green and blue sliders'. Empty for notations that have none.
struct TNotationHints
{
    QString EdColor;
    QString Red;
    QString Green;
    QString Blue;
    friend bool operator==(const TNotationHints &, const TNotationHints &) = default;
};
TNotationHints NotationHintText(TGraphicsColor color, int notation, const QLocale &locale = QLocale());

// Six upper-case digits, red, green, blue, of the resolved colour.
QString ColorToHexRGB(TGraphicsColor color);
// "$00" then the last two, the middle two and the first two characters:
// RRGGBB becomes $00BBGGRR. The pieces are taken with LeftStr and RightStr
// (UTF-8 bytes, whole characters only); a text shorter than six gives
// overlapping pieces.
QString HexRGBToDollarHex(const QString &text);
// The resolved bytes as "R,G,B".
QString ColorToRGBText(TGraphicsColor color);
// Each resolved byte as x / 255 x 100 (single precision) with Decimals
// decimals and a point, joined by ","; WithUnits puts "%" after each.
// Decimals is a number 0 to 99; anything else throws ConversionError.
QString ColorToRGBPercentText(TGraphicsColor color, const QString &Decimals, bool WithUnits);
// "#RRGGBB" gives its colour; a text of any other length (in UTF-8 bytes)
// gives black. A seven-byte text that is not "#" and six hexadecimal digits
// throws ConversionError.
TGraphicsColor HashHexToColor(const QString &text);
// The bytes of HashHexToColor as "R G B" ("#FF8000" gives "255 128 0").
QString HashHexToRGBText(const QString &text);

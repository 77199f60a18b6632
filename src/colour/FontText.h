#pragma once

#include "GraphicsColor.h"

#include <QString>
#include <QtGlobal>

// A font as the program stores it, without any GUI type, so that the settings
// code and its tests stay below the widget line. The editor maps it to and
// from the real font of its list view.
//
// Character set and pitch are kept as they were read, also where the GUI has
// no such notion, so that a font read from the settings file is written back
// with the same fields.
enum class TFontPitch : int { fpDefault = 0, fpVariable = 1, fpFixed = 2 };

// Height, size and pixels per inch are linked the way the classic desktop font
// object links them, reduced to what the font text needs:
// - SetSize stores the size in points and derives the height in pixels as
//   -round(size * pixelsPerInch / 72) (negative: a character height, not a
//   cell height), rounded to the nearest, ties to even.
// - SetHeight stores the height and derives the size back as
//   -round(height * 72 / pixelsPerInch) (left as it is while pixels per inch
//   is not positive).
// - SetPixelsPerInch only stores the density; the height follows when the
//   size is set next.
// So reading a whole font text (height, then pixels per inch, then size)
// leaves the height that the size gives, whatever height the text held.
// Derived values are clamped to the int range.
class TFontRecord
{
public:
    TGraphicsColor Color = clBlack;
    QString Name;
    TFontPitch Pitch = TFontPitch::fpDefault;
    quint8 CharSet = 1; // the platform's "default character set"
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    int Height() const { return m_height; }
    void SetHeight(int height);
    int PixelsPerInch() const { return m_pixelsPerInch; }
    void SetPixelsPerInch(int pixelsPerInch) { m_pixelsPerInch = pixelsPerInch; }
    int Size() const { return m_size; }
    void SetSize(int size);

    friend bool operator==(const TFontRecord &, const TFontRecord &) = default;

private:
    int m_height = -13;
    int m_pixelsPerInch = 96;
    int m_size = 10;
};

// The font as one line: colour, height, name, pitch, pixels per inch, size and
// character set, each followed by "|", then "y" or "n" for bold, italic,
// underline and strike-out: '0|-13|Segoe UI|0|96|10|1|ynnn'.
QString FontToText(const TFontRecord &font);

// Applies a font text to the font field by field, in the order above. An
// empty text changes nothing. Fields are taken with NextToken, so an empty
// field (an empty name) is skipped and every later field shifts by one. The
// first field that is not a decimal integer (or a pitch outside 0..2) ends
// the reading silently: the fields before it stay applied, the style is left
// as it was. The character set keeps the low byte of its number (modulo 256).
// After all seven fields the style is cleared and set from the 2nd to 5th
// bytes of what remains ("|ynnn"): each that exists and is "y" adds bold,
// italic, underline, strike-out.
void TextToFont(const QString &text, TFontRecord &font);

#pragma once

#include "ColorNotation.h"
#include "ConversionError.h"
#include "GraphicsColor.h"

#include <QLocale>
#include <QString>
#include <QStringView>

class TNewCSV;

// Whole-text, case-insensitive match of Text against a regular expression
// (compiled for this call; the validators below keep theirs compiled).
bool MatchesPattern(const QString &Text, const QString &Pattern);

// The validators of the typed colour forms. Their patterns admit ASCII text
// only, and letters are compared without regard to ASCII case; a text with
// any other character fails (so no Unicode case folding lets a Kelvin sign
// pass for the "k" of "cmyk(").
bool IsHashHexText(QStringView Text);     // "#" and 3 or 6 hex digits
bool IsHexText(QStringView Text);         // 3 or 6 hex digits
bool IsCppHexText(QStringView Text);      // "0x" and 6 or 8 hex digits
bool IsDollarHexText(QStringView Text);   // "$" and 6 or 8 hex digits
bool IsCMYKText(QStringView Text);        // c,m,y,k or cmyk(c,m,y,k), each 0..255
bool IsCMYKPercentText(QStringView Text); // the same, each 0..100

// The patterns themselves, exactly as the validators use them.
QString HashHexPattern();
QString HexPattern();
QString CppHexPattern();
QString DollarHexPattern();
QString CMYKPattern();
QString CMYKPercentPattern();

// What a colour text turned out to be.
struct TParsedColorText
{
    TGraphicsColor Color = 0; // the colour read, or the fallback after a revert
    int CopyAs = 0;           // the notation index the chooser is to hold now
    bool Reverted = false;    // the text was refused: CopyAs is the index on entry
                              // and the caller shows its colour again in it
};

// A conversion that the parser does not guard (a bad digit after "&h", a
// field that is not a number or is missing in the comma-separated forms, an
// integer beyond 32 bits). CopyAs() is the notation index the chooser holds
// at that moment; a caller that keeps the chooser sets it before passing the
// error on.
class NotationConversionError : public ConversionError
{
public:
    NotationConversionError(const QString &message, int copyAs) : ConversionError(message), m_copyAs(copyAs) {}
    int CopyAs() const { return m_copyAs; }

private:
    int m_copyAs;
};

// Reads a typed or pasted colour text. CopyAsOnEntry is the chooser's index
// when the text arrives (it may be -1); comma-separated numbers are read in
// that notation, every other form is recognised by its shape. Texts that are
// refused give Fallback with Reverted set. The locale gives the decimal mark
// of "HSV %" numbers; "OKLCH" numbers take a point or a comma in any locale,
// and the locale's mark as well. CSV, when given, is the splitter the caller keeps
// (its Separator is set before each split); otherwise a private one is used.
// Throws NotationConversionError for the unguarded conversions above.
TParsedColorText ParseNotationText(const QString &Text, int CopyAsOnEntry, TGraphicsColor Fallback,
                                   const QLocale &locale = QLocale(), TNewCSV *CSV = nullptr);

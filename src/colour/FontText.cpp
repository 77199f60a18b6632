/*
 * Writes a font record as one line of fields and reads such a line back into an existing record.
 * Both directions rely on the same field order, so a change to one needs the same change in the
 * other. Reading goes through the setters, which derive height and size from each other, so the
 * order of those calls decides which values remain.
 */
#include "FontText.h"

#include "ConversionError.h"
#include "Rounding.h"
#include "StrictConvert.h"
#include "TextHelpers.h"

#include <algorithm>
#include <limits>

namespace {

// -round(x), kept within [-INT_MAX, INT_MAX] so that the negation cannot
// overflow.
int NegatedRounded(double x)
{
    // The range is symmetric because -INT_MIN does not fit in an int.
    constexpr qint64 limit = std::numeric_limits<int>::max();
    const qint64 r = std::clamp(RoundHalfEven(x), -limit, limit);
    return int(-r);
}

TFontPitch PitchFromInt(int value)
{
    switch (value) {
    case 0:
        return TFontPitch::fpDefault;
    case 1:
        return TFontPitch::fpVariable;
    case 2:
        return TFontPitch::fpFixed;
    default:
        throw ConversionError(QStringLiteral("'%1' is not a valid font pitch").arg(value));
    }
}

QChar StyleLetter(bool on)
{
    return on ? QLatin1Char('y') : QLatin1Char('n');
}

} // namespace

void TFontRecord::SetHeight(int height)
{
    m_height = height;
    // Height -13 at 96 pixels per inch gives -9.75, which rounds to -10 and is stored as size 10.
    // The test also prevents a division by zero.
    if (m_pixelsPerInch > 0)
        m_size = NegatedRounded(double(height) * 72.0 / double(m_pixelsPerInch));
}

void TFontRecord::SetSize(int size)
{
    m_size = size;
    m_height = NegatedRounded(double(size) * double(m_pixelsPerInch) / 72.0);
}

QString FontToText(const TFontRecord &font)
{
    const QChar bar = QLatin1Char('|');
    QString text;
    text += QString::number(font.Color) + bar;
    text += QString::number(font.Height()) + bar;
    text += font.Name + bar;
    text += QString::number(int(font.Pitch)) + bar;
    text += QString::number(font.PixelsPerInch()) + bar;
    text += QString::number(font.Size()) + bar;
    text += QString::number(font.CharSet) + bar;
    text += StyleLetter(font.Bold);
    text += StyleLetter(font.Italic);
    text += StyleLetter(font.Underline);
    text += StyleLetter(font.StrikeOut);
    return text;
}

void TextToFont(const QString &text, TFontRecord &font)
{
    if (text.isEmpty())
        return;
    const QString bar = QStringLiteral("|");
    QString rest = text;
    try {
        font.Color = StrToInt(NextToken(bar, rest));
        // The size derived here still uses the font's previous density; SetSize below replaces
        // both values once the new density is stored.
        font.SetHeight(StrToInt(NextToken(bar, rest)));
        font.Name = NextToken(bar, rest);
        font.Pitch = PitchFromInt(StrToInt(NextToken(bar, rest)));
        font.SetPixelsPerInch(StrToInt(NextToken(bar, rest)));
        font.SetSize(StrToInt(NextToken(bar, rest)));
        font.CharSet = quint8(StrToInt(NextToken(bar, rest)) & 0xFF);
    } catch (const ConversionError &) {
        // A malformed setting keeps what was read so far; nobody is told.
        return;
    }

    // The style letters sit at fixed byte positions 1 to 4 of the rest (after
    // its leading "|"); a multi-byte character takes several positions and is
    // never a "y".
    bool *const styles[] = {&font.Bold, &font.Italic, &font.Underline, &font.StrikeOut};
    for (bool *style : styles)
        *style = false;
    qsizetype bytePos = 0;
    for (qsizetype i = 0; i < rest.size() && bytePos <= 4;) {
        // A surrogate pair is measured as one character, because neither half has a UTF-8 form of
        // its own. In "|éy" the é fills positions 1 and 2, so the y at 3 sets underline.
        const qsizetype units =
            (rest.at(i).isHighSurrogate() && i + 1 < rest.size() && rest.at(i + 1).isLowSurrogate()) ? 2 : 1;
        if (bytePos >= 1 && rest.at(i) == QLatin1Char('y'))
            *styles[bytePos - 1] = true;
        bytePos += Utf8Length(QStringView(rest).sliced(i, units));
        i += units;
    }
}

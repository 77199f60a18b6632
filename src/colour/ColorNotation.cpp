/*
 * Writes a colour value in any of the fifteen notations, builds the matching hint texts, and reads
 * "#RRGGBB" back into a colour. The public formatters lead to Format or RGBPercentText, which
 * assemble plain ASCII in a fixed stack buffer and convert it to a QString at the end. The
 * percentage notations and their hints use the same rounding helpers, so the numbers shown in both
 * agree. Where a locale matters, the text is first written with a point and the mark is replaced
 * afterwards.
 */
#include "ColorNotation.h"

#include "ColorOKLCH.h"
#include "ConversionError.h"
#include "Rounding.h"
#include "StrictConvert.h"
#include "TextHelpers.h"

#include <QByteArray>
#include <array>
#include <charconv>

namespace {

// Indexed directly by notation, so the order must follow TColorNotation; moving an entry in only
// one of the two mislabels the chooser.
constexpr std::array<const char *, ColorNotationCount> kCaptions = {
    "# hex", "hex",    "decimal", "RGB",    "RGB %",   "OKLCH",  "HSV",       "HSV %",
    "HSL %", "CMYK",   "CMYK %",  "C++ hex", "VB hex", "Delphi hex", "Integer",
};

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char16_t kCR = u'\r';

// A short ASCII text built in place. The longest text it ever holds is an
// "RGB %" text with 99 decimals and units (about 320 characters).
class AsciiBuffer
{
public:
    // Both put functions and putHexByte write without checking for room, so any new text has to
    // fit the 400 characters. The present maximum is three parts of "100." plus 99 decimals and
    // "%", with two commas: 3 x 104 + 2 = 314.
    AsciiBuffer &put(char c)
    {
        *m_p++ = c;
        return *this;
    }
    AsciiBuffer &put(const char *s)
    {
        while (*s)
            *m_p++ = *s++;
        return *this;
    }
    AsciiBuffer &putInt(qint64 v)
    {
        m_p = std::to_chars(m_p, m_end, v).ptr;
        return *this;
    }
    AsciiBuffer &putHexByte(int b)
    {
        *m_p++ = kHexDigits[(b >> 4) & 0xF];
        *m_p++ = kHexDigits[b & 0xF];
        return *this;
    }
    // Fixed notation, correctly rounded with ties to even, point as mark.
    AsciiBuffer &putFixed(double v, int decimals)
    {
        // Adding 0.0 turns a negative zero into a positive one; otherwise a hue of -0.0 would
        // print as "-0.00".
        m_p = std::to_chars(m_p, m_end, v + 0.0, std::chars_format::fixed, decimals).ptr;
        return *this;
    }
    QString text() const { return QString::fromLatin1(m_data, m_p - m_data); }

private:
    char m_data[400];
    // Both pointers refer to this object's own array, so a copy of the buffer would go on writing
    // into the original. Pass it by reference, as the chained calls do.
    char *m_p = m_data;
    char *const m_end = m_data + sizeof m_data;
};

// A byte as a percentage, computed in single precision as x / 255 x 100.
float BytePercentSingle(int x)
{
    const float quotient = static_cast<float>(x) / 255.0f;
    return quotient * 100.0f;
}

// Rounds the single-precision percentage to a whole number: 128 gives 50.196 and so 50.
qint64 RoundedBytePercent(int x)
{
    return RoundHalfEven(BytePercentSingle(x));
}

// H is in degrees, while S and V are on the scale the caller asked for, 255 or 100. Nothing wraps
// the hue after rounding, so a fraction of 0.999 becomes 359.64 and then 360.
struct HSVRounded
{
    qint64 H, S, V;
};

HSVRounded RoundedHSV(TGraphicsColor color, double saturationValueScale)
{
    const TRGBBytes b = UnpackRGB(color);
    const THSVFloat hsv = RGBToHSVFloat(b.R, b.G, b.B);
    return {RoundHalfEven(hsv.H * 360), RoundHalfEven(hsv.S * saturationValueScale),
            RoundHalfEven(hsv.V * saturationValueScale)};
}

struct OklchDegrees
{
    double L, C, H;
};

OklchDegrees ColorOklch(TGraphicsColor color)
{
    const TRGBBytes b = UnpackRGB(color);
    const TOklch lch = RGBToOklch({quint8(b.R), quint8(b.G), quint8(b.B)});
    return {lch.L, lch.C, OklchHueDegrees(lch)};
}

// A text written with a point, given the locale's decimal mark.
QString WithDecimalMark(QString text, const QLocale &locale)
{
    const QString mark = locale.decimalPoint();
    if (mark != QLatin1String("."))
        text.replace(u'.', mark);
    return text;
}

// A null locale means the default QLocale. Spaces separate the three numbers, so a decimal comma
// stays unambiguous: black reads "0,000 0,000 0,00" in a locale that uses one.
QString OklchText(TGraphicsColor color, const QLocale *locale)
{
    const OklchDegrees o = ColorOklch(color);
    AsciiBuffer buf;
    buf.putFixed(o.L, 3).put(' ').putFixed(o.C, 3).put(' ').putFixed(o.H, 2);
    return locale ? WithDecimalMark(buf.text(), *locale) : WithDecimalMark(buf.text(), QLocale());
}

// Resolves the colour itself because ColorToRGBPercentText calls it directly, without going
// through Format. The bytes 255, 128, 0 with one decimal and units give "100.0%,50.2%,0.0%".
QString RGBPercentText(TGraphicsColor color, int decimals, bool WithUnits)
{
    const TRGBBytes b = UnpackRGB(ResolveColor(color));
    AsciiBuffer buf;
    const int bytes[3] = {b.R, b.G, b.B};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            buf.put(',');
        buf.putFixed(BytePercentSingle(bytes[i]), decimals);
        if (WithUnits)
            buf.put('%');
    }
    return buf.text();
}

QString Format(TGraphicsColor color, int notation, bool WithUnits, const QLocale *locale)
{
    AsciiBuffer buf;
    // These ranges rely on the order of TColorNotation: a notation inserted inside one of them is
    // resolved too, and one placed elsewhere is not. A negative index also passes the test but
    // still ends in the default branch with an empty text.
    const bool resolves = notation <= cnRGBPercent || (notation >= cnCppHex && notation <= cnDelphiHex);
    const TRGBBytes rgb = UnpackRGB(resolves ? ResolveColor(color) : color);
    switch (notation) {
    case cnHashHex:
        buf.put('#').putHexByte(rgb.R).putHexByte(rgb.G).putHexByte(rgb.B);
        break;
    case cnHex:
        buf.putHexByte(rgb.R).putHexByte(rgb.G).putHexByte(rgb.B);
        break;
    case cnDecimal:
    case cnDelphiHex:
        // Blue comes first and red last. The colour "#FF8000" is written "$000080FF" here,
        // "0x000080FF" in the C++ form and "&h0080FF" in the VB form, which has no leading zero
        // byte.
        buf.put("$00").putHexByte(rgb.B).putHexByte(rgb.G).putHexByte(rgb.R);
        break;
    case cnCppHex:
        buf.put("0x00").putHexByte(rgb.B).putHexByte(rgb.G).putHexByte(rgb.R);
        break;
    case cnVBHex:
        buf.put("&h").putHexByte(rgb.B).putHexByte(rgb.G).putHexByte(rgb.R);
        break;
    case cnRGB:
        buf.putInt(rgb.R).put(',').putInt(rgb.G).put(',').putInt(rgb.B);
        break;
    case cnRGBPercent:
        return RGBPercentText(color, 1, WithUnits);
    case cnOKLCH:
        return OklchText(color, locale);
    case cnHSV: {
        const HSVRounded h = RoundedHSV(color, 255);
        buf.putInt(h.H).put(',').putInt(h.S).put(',').putInt(h.V);
        break;
    }
    case cnHSVPercent: {
        const HSVRounded h = RoundedHSV(color, 100);
        // The unit of S is part of the separator and that of V is added afterwards; the hue is in
        // degrees and gets no "%".
        buf.putInt(h.H).put(',').putInt(h.S).put(WithUnits ? "%," : ",").putInt(h.V);
        if (WithUnits)
            buf.put('%');
        break;
    }
    case cnHSLPercent: {
        const THSLInt h = ColorToHSLInt(color);
        buf.putInt(h.H).put(',').putInt(h.S).put(WithUnits ? "%," : ",").putInt(h.L);
        if (WithUnits)
            buf.put('%');
        break;
    }
    case cnCMYK: {
        const TCMYK c = ColorToCMYK(color);
        buf.putInt(c.C).put(',').putInt(c.M).put(',').putInt(c.Y).put(',').putInt(c.K);
        break;
    }
    case cnCMYKPercent: {
        const TCMYK c = ColorToCMYK(color);
        const int parts[4] = {c.C, c.M, c.Y, c.K};
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                buf.put(',');
            // The CMYK parts are bytes here, so 255 becomes 100 and 128 becomes 50.
            buf.putInt(RoundedBytePercent(parts[i]));
            if (WithUnits)
                buf.put('%');
        }
        break;
    }
    case cnInteger:
        buf.putInt(color);
        break;
    default:
        return QString();
    }
    return buf.text();
}

} // namespace

QString NotationCaption(int notation)
{
    // The test has to come before the lookup, since an index of -1 would turn into a huge array
    // position.
    return IsColorNotation(notation) ? QString::fromLatin1(kCaptions[size_t(notation)]) : QString();
}

QStringList NotationCaptions()
{
    QStringList captions;
    for (const char *c : kCaptions)
        captions.append(QString::fromLatin1(c));
    return captions;
}

QString FormatColorNotation(TGraphicsColor color, int notation, bool WithUnits)
{
    return Format(color, notation, WithUnits, nullptr);
}

QString FormatColorNotation(TGraphicsColor color, int notation, bool WithUnits, const QLocale &locale)
{
    return Format(color, notation, WithUnits, &locale);
}

TNotationHints NotationHintText(TGraphicsColor color, int notation, const QLocale &locale)
{
    TNotationHints hints;
    const TRGBBytes b = UnpackRGB(color);
    switch (notation) {
    case cnRGBPercent: {
        const auto slider = [](const char *name, int x) {
            // Computed in double precision, unlike RoundedBytePercent, yet the two agree for every
            // byte: an exact half would need 40x to equal an odd multiple of 51, which is
            // impossible, so no value lies close enough to a tie for the precision to matter.
            return QStringLiteral("%1: %2 % [selected]").arg(QLatin1String(name)).arg(RoundHalfEven(x * 100 / 255.0));
        };
        hints.Red = slider("Red", b.R);
        hints.Green = slider("Green", b.G);
        hints.Blue = slider("Blue", b.B);
        // Each arg call fills the lowest-numbered marker still present, so the calls must keep
        // this order. The last one puts the carriage return into both places marked %4, and a "%"
        // with no digit after it stays as text.
        hints.EdColor = QStringLiteral("R = %1% %4G = %2% %4B = %3%")
                            .arg(RoundedBytePercent(b.R))
                            .arg(RoundedBytePercent(b.G))
                            .arg(RoundedBytePercent(b.B))
                            .arg(QChar(kCR));
        break;
    }
    case cnOKLCH: {
        const OklchDegrees o = ColorOklch(color);
        // The same decimals as in OklchText, so the hint repeats the digits of the colour text.
        AsciiBuffer L, C, H;
        L.putFixed(o.L, 3);
        C.putFixed(o.C, 3);
        H.putFixed(o.H, 2);
        hints.EdColor = QStringLiteral("OKLCH color: %4L = %1%4C = %2%4H = %3\u00B0 degrees ")
                            .arg(WithDecimalMark(L.text(), locale), WithDecimalMark(C.text(), locale),
                                 WithDecimalMark(H.text(), locale), QString(QChar(kCR)));
        break;
    }
    case cnHSVPercent: {
        const HSVRounded h = RoundedHSV(color, 100);
        hints.EdColor = QStringLiteral("H = %1\u00B0%4S = %2% %4V = %3%").arg(h.H).arg(h.S).arg(h.V).arg(QChar(kCR));
        break;
    }
    case cnHSLPercent: {
        const THSLInt h = ColorToHSLInt(color);
        hints.EdColor = QStringLiteral("H = %1\u00B0%4S = %2% %4L = %3%").arg(h.H).arg(h.S).arg(h.L).arg(QChar(kCR));
        break;
    }
    case cnCMYKPercent: {
        const TCMYK c = ColorToCMYK(color);
        hints.EdColor = QStringLiteral("C = %1% %5M = %2% %5Y =  %3% %5K = %4%")
                            .arg(RoundedBytePercent(c.C))
                            .arg(RoundedBytePercent(c.M))
                            .arg(RoundedBytePercent(c.Y))
                            .arg(RoundedBytePercent(c.K))
                            .arg(QChar(kCR));
        break;
    }
    default:
        break;
    }
    return hints;
}

QString ColorToHexRGB(TGraphicsColor color)
{
    return Format(color, cnHex, false, nullptr);
}

QString HexRGBToDollarHex(const QString &text)
{
    // "FF8000" is cut into "00", "80" and "FF" and gives "$000080FF". The three-character text
    // "ABC" gives "BC", "BC" and "AB", so "$00BCBCAB".
    return QStringLiteral("$00") + RightStr(text, 2) + RightStr(LeftStr(text, 4), 2) + LeftStr(text, 2);
}

QString ColorToRGBText(TGraphicsColor color)
{
    return Format(color, cnRGB, false, nullptr);
}

QString ColorToRGBPercentText(TGraphicsColor color, const QString &Decimals, bool WithUnits)
{
    qint32 decimals = -1;
    // Only plain ASCII digits pass, which rules out signs, spaces and prefixes before the
    // conversion is tried. The conversion then catches numbers that are too large, and the limit
    // of 99 keeps the result within the capacity of AsciiBuffer.
    bool digitsOnly = !Decimals.isEmpty();
    for (QChar c : Decimals)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    if (!digitsOnly || !TryStrToInt(Decimals, decimals) || decimals > 99)
        throw ConversionError(QStringLiteral("Format '%.%1f' invalid or incompatible with argument").arg(QuotedInMessage(Decimals)));
    return RGBPercentText(color, decimals, WithUnits);
}

TGraphicsColor HashHexToColor(const QString &text)
{
    // The length is counted in UTF-8 bytes, so a text with accented letters can have seven bytes
    // with fewer characters. It then gets past the length test and fails at the "#" or digit test,
    // which throws instead of giving black.
    const QByteArray t = text.toUtf8();
    if (t.size() != 7)
        return clBlack;
    // Red, green and blue pairs follow the "#".
    int bytes[3] = {0, 0, 0};
    bool ok = t[0] == '#';
    for (int i = 0; i < 3 && ok; ++i) {
        const int hi = HexDigitValue(QChar::fromLatin1(t[1 + 2 * i]));
        const int lo = HexDigitValue(QChar::fromLatin1(t[2 + 2 * i]));
        ok = hi >= 0 && lo >= 0;
        // With an invalid digit this value is meaningless, but ok is then false, the loop ends and
        // the throw below discards it. For valid digits, "80" gives 8 x 16 + 0 = 128.
        bytes[i] = hi * 16 + lo;
    }
    if (!ok)
        throw ConversionError(QStringLiteral("\"%1\" is not a valid colour text").arg(QuotedInMessage(text)));
    return PackRGB(bytes[0], bytes[1], bytes[2]);
}

// Inherits both outcomes of HashHexToColor: a text of the wrong length gives "0 0 0", and a
// malformed seven-byte text throws.
QString HashHexToRGBText(const QString &text)
{
    const TRGBBytes b = UnpackRGB(HashHexToColor(text));
    AsciiBuffer buf;
    buf.putInt(b.R).put(' ').putInt(b.G).put(' ').putInt(b.B);
    return buf.text();
}

/*
 * Turns the text of a value field into the text to copy. The notation selects a family, the
 * family's style index selects a pattern, and the comma-separated fields are trimmed and set into
 * that pattern. Style 0 and unknown numbers pass the text through without splitting it, so only
 * the patterns that take single fields can throw for a short text. A last step tightens the commas
 * and trims the ends, whichever way was taken.
 */
#include "ValueFieldCopy.h"

#include "colour/ConversionError.h"
#include "colour/NewCSV.h"

#include <QLocale>
#include <QStringList>

namespace {

// Blanks and control characters removed from both ends.
QString trimControl(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Everything up to and including the space goes, so tabs and line ends too; a text of blanks
    // alone gives an empty result.
    while (begin < end && text.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

// The fields of one text, split once at construction and checked for presence only when read. A
// missing field therefore surfaces as a ConversionError while the pattern is being built.
class Fields
{
public:
    explicit Fields(const QString &text)
    {
        TNewCSV csv;
        csv.SetSeparator(QStringLiteral(","));
        csv.SetSourceString(text);
        m_fields = csv.FieldList();
    }
    QString raw(qsizetype i) const
    {
        if (i >= m_fields.size())
            throw ConversionError(QStringLiteral("List index out of bounds (%1)").arg(i));
        return m_fields.at(i);
    }
    QString trimmed(qsizetype i) const { return trimControl(raw(i)); }

private:
    QStringList m_fields;
};

// Three fields with text before, between and after them: "255, 128, 0" with "rgb(", " ", " " and
// ")" gives "rgb(255 128 0)". A fourth field would be ignored.
QString wrap3(const char *open, const Fields &t, const char *sep1, const char *sep2, const char *close)
{
    return QLatin1String(open) + t.trimmed(0) + QLatin1String(sep1) + t.trimmed(1) + QLatin1String(sep2)
           + t.trimmed(2) + QLatin1String(close);
}

QString styledText(int notation, const QString &T, const TCopyStyles &styles, int alphaPercent)
{
    const QString A = AlphaText(alphaPercent);
    switch (notation) {
    case 3: // "RGB"
        // An index without a case, such as -1, leaves the inner switch and reaches the final
        // return of the unchanged text.
        switch (styles.rgb) {
        case 0: return T;
        case 1: return wrap3("rgb(", Fields(T), ",", ",", ")");
        case 2: return wrap3("rgb(", Fields(T), " ", " ", ")");
        case 3: return wrap3("rgba(", Fields(T), ",", ",", ",") + A + QLatin1Char(')');
        }
        break;
    case 4: // "RGB %"
        switch (styles.rgb) {
        case 0: return T;
        // Both styles give the same comma form here; the percentages have no variant separated by
        // blanks.
        case 1:
        case 2: return wrap3("rgb(", Fields(T), "%,", "%,", "%)");
        case 3: return wrap3("rgba(", Fields(T), "%,", "%,", "%,") + A + QLatin1Char(')');
        }
        break;
    case 5: // "OKLCH"
        // No style index applies to this notation. Every comma is taken as a decimal mark: "0,63
        // 0,26 29" becomes "oklch(0.63 0.26 29)".
        return QLatin1String("oklch(") + QString(T).replace(QLatin1Char(','), QLatin1Char('.')) + QLatin1Char(')');
    case 6: // "HSV"
        if (styles.hsv == 0)
            return T;
        if (styles.hsv == 1)
            return wrap3("hsv(", Fields(T), ",", ",", ")");
        break;
    case 7: // "HSV %"
        if (styles.hsv == 0)
            return T;
        if (styles.hsv == 1)
            return wrap3("hsv(", Fields(T), ",", "%,", "%)");
        break;
    case 8: // "HSL %"
        switch (styles.hsl) {
        case 0: return T;
        case 1: return wrap3("hsl(", Fields(T), ",", "%,", "%)");
        case 2: return wrap3("hsla(", Fields(T), ",", "%,", "%,") + A + QLatin1Char(')');
        }
        break;
    case 9: // "CMYK"
        if (styles.cmyk == 0)
            return trimControl(T);
        // The text is wrapped whole, so the number of fields does not matter, unlike in the
        // percent form below, which needs four.
        if (styles.cmyk == 1)
            return QLatin1String("cmyk(") + trimControl(T) + QLatin1Char(')');
        break;
    case 10: // "CMYK %"
        if (styles.cmyk == 0)
            return trimControl(T);
        if (styles.cmyk == 1) {
            // The fields of the trimmed text, not trimmed themselves.
            const Fields f(trimControl(T));
            return QLatin1String("cmyk(") + f.raw(0) + QLatin1String("%,") + f.raw(1) + QLatin1String("%,")
                   + f.raw(2) + QLatin1String("%,") + f.raw(3) + QLatin1String("%)");
        }
        break;
    default:
        break;
    }
    return T;
}

} // namespace

QString AlphaText(int alphaPercent)
{
    QString text = QString::number(alphaPercent / 100.0, 'f', 2);
    // Under a locale with a decimal comma 0.50 turns into 0,50 and back into 0.50; a mark that is
    // neither point nor comma stays in the result.
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

QString ValueFieldCopyText(int notation, const QString &fieldText, const TCopyStyles &styles, int alphaPercent)
{
    QString S = styledText(notation, fieldText, styles, alphaPercent);
    // Applies to style 0 as well: "255, 128, 0" is copied as "255,128,0".
    S.replace(QLatin1String(", "), QLatin1String(","));
    return trimControl(S);
}

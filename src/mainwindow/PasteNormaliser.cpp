#include "PasteNormaliser.h"

#include "colour/ConversionError.h"
#include "colour/NewCSV.h"
#include "colour/Rounding.h"
#include "colour/StrictConvert.h"

#include <algorithm>

// The small text routines below follow the parser's: counting and replacing
// left to right, "any case" comparing ASCII-lower-cased copies (the patterns
// are all ASCII, and a fold that changes lengths could not map positions
// back). They are to be replaced by the shared ones when both meet.
namespace {

char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

QString asciiLowerCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = QChar(asciiLower(c.unicode()));
    return out;
}

bool lowerStartsWith(const QString &text, QLatin1String prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (asciiLower(text.at(i).unicode()) != char16_t(prefix.at(i).unicode()))
            return false;
    return true;
}

// Occurrences of a one-character text, from position `from` on.
qsizetype countChar(const QString &text, QChar c, qsizetype from = 0)
{
    return from >= text.size() ? 0 : QStringView(text).mid(from).count(c);
}

QString replaceAll(const QString &text, const QString &old, const QString &replacement)
{
    if (old.isEmpty())
        return text;
    QString out = text;
    out.replace(old, replacement, Qt::CaseSensitive);
    return out;
}

// Every occurrence of old (ASCII letters compared in any case) removed.
QString removeAllAnyCase(const QString &text, QLatin1String old)
{
    const QString lowered = asciiLowerCase(text);
    const QString oldLowered = asciiLowerCase(QString(old));
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = lowered.indexOf(oldLowered, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        out.append(QStringView(text).mid(from, at - from));
        from = at + oldLowered.size();
    }
    out.append(QStringView(text).mid(from));
    return out;
}

QString removeAll(const QString &text, QLatin1String old)
{
    return replaceAll(text, QString(old), QString());
}

bool isTrimmed(QChar c)
{
    return c.unicode() <= u' ';
}

// Blanks and control characters removed from both ends.
QString trimControl(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString listIndexMessage(qsizetype index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

// S holds three commas: keeps its first three fields and hands the fourth to
// the alpha percentage.
QString takeAlpha(const QString &S, const TPasteHooks &hooks)
{
    TNewCSV csv;
    csv.SetSeparator(QStringLiteral(","));
    csv.SetSourceString(S);
    const QStringList &f = csv.FieldList();
    // Quotes can hide commas from the splitter.
    if (f.size() < 4)
        throw ConversionError(listIndexMessage(f.size()));
    const QString kept = f.at(0) + QLatin1Char(',') + f.at(1) + QLatin1Char(',') + f.at(2);
    const int alpha = PastedAlphaPercent(f.at(3));
    if (hooks.setAlpha)
        hooks.setAlpha(alpha);
    return kept;
}

} // namespace

int PastedAlphaPercent(const QString &field)
{
    QString text = trimControl(field);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double a = 0;
    if (!TryStrToFloat(text, QLatin1Char('.'), a))
        throw ConversionError(InvalidFloatMessage(field));
    // Clamped before the conversion, so no value can overflow it.
    const double percent = std::clamp(a * 100, 0.0, 100.0);
    return int(RoundHalfEven(percent));
}

QString NormalisePastedColorText(const QString &editText, const TPasteHooks &hooks)
{
    const QChar comma(u',');
    const QChar blank(u' ');
    const QChar percent(u'%');

    QString S = trimControl(editText);

    // An OKLCH text written with decimal commas.
    if (countChar(S, comma) == 3 && countChar(S, blank) == 2)
        S.replace(comma, QLatin1Char('.'));

    if (S.startsWith(QLatin1String("oklch("))) {
        S = removeAllAnyCase(S, QLatin1String("oklch("));
        S = removeAll(S, QLatin1String(")"));
    }

    if (lowerStartsWith(S, QLatin1String("hsl(")) || lowerStartsWith(S, QLatin1String("hsla("))) {
        if (lowerStartsWith(S, QLatin1String("hsl("))) {
            S = removeAll(S, QLatin1String("%"));
            S = removeAllAnyCase(S, QLatin1String("hsl("));
            S = removeAll(S, QLatin1String(")"));
        }
        if (lowerStartsWith(S, QLatin1String("hsla("))) {
            S = removeAll(S, QLatin1String("%"));
            S = removeAllAnyCase(S, QLatin1String("hsla("));
            S = removeAll(S, QLatin1String(")"));
        }
        if (countChar(S, comma) == 3)
            S = takeAlpha(S, hooks);
    }

    // The "%" counts below skip the first character (these texts start with
    // a letter).
    const qsizetype rgbPercents = countChar(S, percent, 1);
    if ((lowerStartsWith(S, QLatin1String("rgb(")) || lowerStartsWith(S, QLatin1String("rgba(")))
        && (rgbPercents == 0 || rgbPercents == 3)) {
        S.replace(blank, comma);
        S = removeAllAnyCase(S, QLatin1String("rgb("));
        S = removeAll(S, QLatin1String(")"));
        S = removeAllAnyCase(S, QLatin1String("rgba("));
        S = removeAll(S, QLatin1String(")"));
        if (countChar(S, comma) == 3)
            S = takeAlpha(S, hooks);
    }

    if (lowerStartsWith(S, QLatin1String("cmyk(")) && countChar(S, percent, 1) == 0) {
        S = removeAllAnyCase(S, QLatin1String("cmyk("));
        S = removeAll(S, QLatin1String(")"));
        if (hooks.setNotation)
            hooks.setNotation(9);
    } else if (S.startsWith(QLatin1String("cmyk(")) && countChar(S, percent, 1) == 4) {
        S = removeAllAnyCase(S, QLatin1String("cmyk("));
        S = removeAll(S, QLatin1String(")"));
        S = removeAll(S, QLatin1String("%"));
        if (hooks.setNotation)
            hooks.setNotation(10);
    }
    return S;
}

QString PastedLine(const QString &text)
{
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    const QChar *p = std::find_if(begin, end, [](QChar c) { return c == u'\r' || c == u'\n'; });
    return p == end ? text : text.left(p - begin);
}

QString LimitHintText(const QString &text)
{
    if (text.size() <= MaxHintLength)
        return text;
    qsizetype length = MaxHintLength;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString PasteButtonHint(const std::optional<QString> &clipboardText)
{
    return clipboardText ? LimitHintText(*clipboardText) : NoTextOnClipboardText();
}

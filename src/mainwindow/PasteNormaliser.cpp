/*
 * Rewrites a pasted colour text step by step into a bare list of values and prepares texts for the
 * edit box and hints. Each step works on what the one before it left, so their order matters: the
 * decimal-comma rewrite comes first, then each notation strips its own prefix, brackets and, where
 * needed, percent signs. A fourth hsl or rgb value leaves the text and goes to the window through
 * a hook instead.
 */
#include "PasteNormaliser.h"

#include "colour/ConversionError.h"
#include "colour/NewCSV.h"
#include "colour/Rounding.h"
#include "colour/StrictConvert.h"
#include "colour/TextRoutines.h"

#include <algorithm>

namespace {

// "Any case" compares ASCII letters only: the prefixes are all ASCII.
bool lowerStartsWith(const QString &text, QLatin1String prefix)
{
    // Only as many characters as the prefix has are lowered, so a huge paste costs no more than a
    // short one.
    return StartsWith(AsciiLower(QStringView(text).left(prefix.size())), QString(prefix));
}

qsizetype countChar(const QString &text, QChar c)
{
    // The one-character view points at the by-value parameter c, which lives until the call has
    // returned.
    return CountOccurrences(QStringView(&c, 1), text);
}

qsizetype countCharAfterFirst(const QString &text, QChar c)
{
    return CountOccurrencesAfterFirst(QStringView(&c, 1), text);
}

QString removeAll(const QString &text, QLatin1String old)
{
    return ReplaceAll(text, QString(old), QString());
}

QString removeAllAnyCase(const QString &text, QLatin1String old)
{
    return ReplaceAllIgnoreCase(text, QString(old), QString());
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
    // Parsed before the hook is looked at, so a bad alpha throws without setAlpha having run.
    const int alpha = PastedAlphaPercent(f.at(3));
    if (hooks.setAlpha)
        hooks.setAlpha(alpha);
    return kept;
}

} // namespace

int PastedAlphaPercent(const QString &field)
{
    // Only this working copy is changed; the error message below quotes the field as it was
    // pasted.
    QString text = TrimControlAndBlanks(field).toString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double a = 0;
    if (!TryStrToFloat(text, QLatin1Char('.'), a))
        throw ConversionError(InvalidFloatMessage(field));
    // Clamped before the conversion, so no value can overflow it.
    const double percent = std::clamp(a * 100, 0.0, 100.0);
    // "0,125" becomes 0.125, then 12.5, and the tie goes to the even 12; "1.7" gives 170 and is
    // clamped to 100.
    return int(RoundHalfEven(percent));
}

QString NormalisePastedColorText(const QString &editText, const TPasteHooks &hooks)
{
    const QChar comma(u',');
    const QChar blank(u' ');
    const QChar percent(u'%');

    // Trimmed first because the prefix tests look at the very start of the text, and blanks around
    // it would upset the count of two below. "0,7 0,1 120,5" then becomes "0.7 0.1 120.5".
    QString S = TrimControlAndBlanks(editText).toString();

    // An OKLCH text written with decimal commas.
    if (countChar(S, comma) == 3 && countChar(S, blank) == 2)
        S.replace(comma, QLatin1Char('.'));

    if (S.startsWith(QLatin1String("oklch("))) {
        S = removeAllAnyCase(S, QLatin1String("oklch("));
        S = removeAll(S, QLatin1String(")"));
    }

    // The bracket is part of each prefix, so "hsl(" does not match "hsla(" and both need a test.
    // "hsla(120,50%,50%,0.5)" is stripped to "120,50,50,0.5"; its three commas send it to
    // takeAlpha, which reports 50 and leaves "120,50,50".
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
    const qsizetype rgbPercents = countCharAfterFirst(S, percent);
    // Either no channel or all three carry a percent sign; a text with one or two is left whole
    // for the parser. The signs stay in, unlike in the hsl branch.
    if ((lowerStartsWith(S, QLatin1String("rgb(")) || lowerStartsWith(S, QLatin1String("rgba(")))
        && (rgbPercents == 0 || rgbPercents == 3)) {
        // Turns "rgb(10 20 30)" into comma form, and lets "rgba(10 20 30 0.5)" reach the three
        // commas that mark an alpha.
        S.replace(blank, comma);
        S = removeAllAnyCase(S, QLatin1String("rgb("));
        S = removeAll(S, QLatin1String(")"));
        S = removeAllAnyCase(S, QLatin1String("rgba("));
        S = removeAll(S, QLatin1String(")"));
        if (countChar(S, comma) == 3)
            S = takeAlpha(S, hooks);
    }

    // The number of percent signs picks the notation, and the hook reports it before the text is
    // returned for parsing. "cmyk(10%,20%,30,40)" fits neither branch and passes through
    // unchanged.
    if (lowerStartsWith(S, QLatin1String("cmyk(")) && countCharAfterFirst(S, percent) == 0) {
        S = removeAllAnyCase(S, QLatin1String("cmyk("));
        S = removeAll(S, QLatin1String(")"));
        if (hooks.setNotation)
            hooks.setNotation(9);
    } else if (S.startsWith(QLatin1String("cmyk(")) && countCharAfterFirst(S, percent) == 4) {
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
    // Stopping at either character handles all line endings; a text that starts with a line break
    // gives an empty line.
    const QChar *p = std::find_if(begin, end, [](QChar c) { return c == u'\r' || c == u'\n'; });
    return p == end ? text : text.left(p - begin);
}

QString LimitHintText(const QString &text)
{
    if (text.size() <= MaxHintLength)
        return text;
    qsizetype length = MaxHintLength;
    // If index 499 holds the first half of a pair, its second half lies at 500, beyond the cut, so
    // the text ends at 499 characters.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString PasteButtonHint(const std::optional<QString> &clipboardText)
{
    return clipboardText ? LimitHintText(*clipboardText) : NoTextOnClipboardText();
}

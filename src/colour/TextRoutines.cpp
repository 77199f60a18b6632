/*
 * Searches, replaces, trims and changes the case of text, one UTF-16 code unit at a time. The
 * three string replacements share the replaceMatching template and differ in the equality test
 * they hand to it; the ASCII case functions reuse the same one-unit helpers. No state is kept
 * between calls. TrimControlAndBlanks returns a view into the caller's characters, so that text
 * must outlive the result; the other text results are strings of their own.
 */
#include "TextRoutines.h"

namespace {

inline char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

inline char16_t asciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// A surrogate comes back unchanged because half a pair has no case of its own. Characters beyond
// U+FFFF therefore match only when both of their units are equal.
inline char16_t simpleUpper(char16_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
    if (QChar::isSurrogate(c))
        return c;
    return QChar::toUpper(c);
}

// Replaces every non-overlapping occurrence of Old, where equal() decides
// whether two code units match.
template <typename Equal>
QString replaceMatching(const QString &Text, QStringView Old, QStringView New, Equal equal)
{
    const qsizetype n = Text.size();
    const qsizetype m = Old.size();
    // An empty Old has to leave here: it would match at once and "i += m" would not advance, so
    // the loop would not end.
    if (m == 0 || m > n)
        return Text;
    const char16_t *t = reinterpret_cast<const char16_t *>(Text.constData());
    const char16_t *o = Old.utf16();
    QString out;
    // End of the last replaced occurrence; the units from here up to i still have to be copied.
    // For "a--b" with "-" replaced by "+", the match at 1 appends "a" and "+", the match at 2
    // appends nothing and "+", and the tail "b" follows after the loop.
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i + m <= n) {
        qsizetype j = 0;
        while (j < m && equal(t[i + j], o[j]))
            ++j;
        if (j == m) {
            if (out.isNull())
                out.reserve(n);
            out.append(QStringView(t + copied, i - copied));
            out.append(New);
            i += m;
            copied = i;
        } else {
            ++i;
        }
    }
    // A match ends at 1 or later, so 0 means nothing was found and the text is returned without
    // building a copy.
    if (copied == 0)
        return Text;
    out.append(QStringView(t + copied, n - copied));
    return out;
}

} // namespace

qsizetype CountOccurrences(QStringView Sub, QStringView Text)
{
    if (Sub.isEmpty())
        return 0;
    qsizetype count = 0;
    for (qsizetype at = Text.indexOf(Sub); at >= 0; at = Text.indexOf(Sub, at + 1))
        ++count;
    return count;
}

qsizetype CountOccurrencesAfterFirst(QStringView Sub, QStringView Text)
{
    if (Sub.isEmpty() || Text.isEmpty())
        return 0;
    qsizetype count = 0;
    // Starting at 1 skips only a match at index 0; one that overlaps it still counts, so "aa" in
    // "aaa" gives 1.
    for (qsizetype at = Text.indexOf(Sub, 1); at >= 0; at = Text.indexOf(Sub, at + 1))
        ++count;
    return count;
}

QString ReplaceChar(const QString &Text, QChar Old, QChar New)
{
    QString out = Text;
    if (New == u' ')
        out.remove(Old, Qt::CaseSensitive);
    else
        out.replace(Old, New, Qt::CaseSensitive);
    return out;
}

QString ReplaceAll(const QString &Text, QStringView Old, QStringView New)
{
    return replaceMatching(Text, Old, New, [](char16_t a, char16_t b) { return a == b; });
}

QString ReplaceAllIgnoreCase(const QString &Text, QStringView Old, QStringView New)
{
    return replaceMatching(Text, Old, New, [](char16_t a, char16_t b) { return asciiLower(a) == asciiLower(b); });
}

QString ReplaceAllEx(const QString &Text, QStringView Old, QStringView New, bool IgnoreCase)
{
    if (!IgnoreCase)
        return ReplaceAll(Text, Old, New);
    // Units are compared one to one, so a match is as long as Old: "ß" does not match "SS".
    return replaceMatching(Text, Old, New, [](char16_t a, char16_t b) { return a == b || simpleUpper(a) == simpleUpper(b); });
}

bool StartsWith(QStringView Text, QStringView Prefix)
{
    // The size test must come first, because first() requires a length that lies within the view.
    return Text.size() >= Prefix.size() && Text.first(Prefix.size()) == Prefix;
}

bool EndsWith(QStringView Text, QStringView Suffix)
{
    return Text.size() >= Suffix.size() && Text.last(Suffix.size()) == Suffix;
}

QString CleanInsideParens(const QString &Text, QChar Ch)
{
    const qsizetype open = Text.indexOf(u'(');
    const qsizetype close = Text.indexOf(u')');
    // Only the first of each parenthesis is looked at, so "a)b(c)" is returned unchanged.
    if (open < 0 || close < 0 || open > close)
        return Text;
    QStringView inner = QStringView(Text).sliced(open + 1, close - open - 1);
    while (!inner.isEmpty() && inner.front() == Ch)
        inner = inner.sliced(1);
    while (!inner.isEmpty() && inner.back() == Ch)
        inner.chop(1);
    QString out;
    out.reserve(Text.size());
    out.append(QStringView(Text).first(open + 1));
    // Remembers whether the last unit was Ch, so that only the first of a run is kept. With a
    // blank as Ch, "rgb( 1,  2 )" is trimmed to "1,  2" inside and ends as "rgb(1, 2)".
    bool previousWasCh = false;
    for (QChar c : inner) {
        const bool isCh = c == Ch;
        if (!(isCh && previousWasCh))
            out.append(c);
        previousWasCh = isCh;
    }
    out.append(QStringView(Text).sliced(close));
    return out;
}

QStringView TrimControlAndBlanks(QStringView Text)
{
    qsizetype b = 0;
    qsizetype e = Text.size();
    while (b < e && Text[b].unicode() < 33)
        ++b;
    while (e > b && Text[e - 1].unicode() < 33)
        --e;
    return Text.sliced(b, e - b);
}

QString AsciiLower(QStringView Text)
{
    // The buffer may start uninitialised because ASCII folding keeps the length and the loop
    // writes each unit.
    QString out(Text.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < Text.size(); ++i)
        o[i] = asciiLower(Text[i].unicode());
    return out;
}

QString AsciiUpper(QStringView Text)
{
    QString out(Text.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < Text.size(); ++i)
        o[i] = asciiUpper(Text[i].unicode());
    return out;
}

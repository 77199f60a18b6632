/*
 * Measures, cuts, pads and splits UTF-16 text by whole characters, with lengths and limits counted
 * in the bytes the text would take in UTF-8. The extent helpers decide where each character ends
 * and what it costs, and the cutting, padding and splitting functions step by their answer, so a
 * surrogate pair is not split. A lone surrogate counts as one character of one byte.
 */
#include "TextHelpers.h"

namespace {

// One character of a UTF-16 text: how many code units it spans and how many
// bytes it takes in UTF-8.
struct CharExtent
{
    qsizetype units;
    qsizetype bytes;
};

// Needs i < n. A high surrogate in the last position has no partner within n and counts as lone.
CharExtent ExtentAt(const char16_t *p, qsizetype n, qsizetype i)
{
    const char16_t c = p[i];
    if (c < 0x80)
        return {1, 1};
    if (c < 0x800)
        return {1, 2};
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1]))
        return {2, 4};
    if (QChar::isSurrogate(c))
        return {1, 1}; // written as "?"
    return {1, 3};
}

// The character that ends just before position end.
CharExtent ExtentBefore(const char16_t *p, qsizetype end)
{
    const char16_t c = p[end - 1];
    if (QChar::isLowSurrogate(c) && end >= 2 && QChar::isHighSurrogate(p[end - 2]))
        return {2, 4};
    // Passing end as the length hides the units after it, so a high surrogate here is measured
    // alone.
    return ExtentAt(p, end, end - 1);
}

const char16_t *Units(QStringView text)
{
    return text.utf16();
}

bool IsDelimiter(QStringView character, QStringView delimiters)
{
    const char16_t *d = Units(delimiters);
    const qsizetype n = delimiters.size();
    // Stepping by whole characters keeps a lone surrogate from matching half of a pair in the
    // delimiters.
    for (qsizetype i = 0; i < n;) {
        const qsizetype units = ExtentAt(d, n, i).units;
        if (delimiters.sliced(i, units) == character)
            return true;
        i += units;
    }
    return false;
}

} // namespace

qsizetype Utf8Length(QStringView text)
{
    const char16_t *p = Units(text);
    const qsizetype n = text.size();
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < n;) {
        const CharExtent e = ExtentAt(p, n, i);
        bytes += e.bytes;
        i += e.units;
    }
    return bytes;
}

QString LeftStr(const QString &text, qsizetype count)
{
    if (count < 0)
        return QString();
    const qsizetype n = text.size();
    // No UTF-16 unit takes more than three bytes.
    if (count / 3 >= n)
        return text;
    const char16_t *p = Units(text);
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < n) {
        const CharExtent e = ExtentAt(p, n, i);
        // A character that does not fit whole ends the cut, so the result can be shorter than
        // count: "aé" with count 2 gives "a", as é needs two bytes.
        if (bytes + e.bytes > count)
            break;
        bytes += e.bytes;
        i += e.units;
    }
    return i == n ? text : text.left(i);
}

QString RightStr(const QString &text, qsizetype count)
{
    if (count < 0)
        return QString();
    const qsizetype n = text.size();
    if (count / 3 >= n)
        return text;
    const char16_t *p = Units(text);
    qsizetype bytes = 0;
    qsizetype start = n;
    while (start > 0) {
        const CharExtent e = ExtentBefore(p, start);
        if (bytes + e.bytes > count)
            break;
        bytes += e.bytes;
        start -= e.units;
    }
    return start == 0 ? text : text.sliced(start);
}

QString PadLeft(const QString &text, qsizetype width, QChar pad)
{
    const qsizetype length = Utf8Length(text);
    if (length >= width)
        return text;
    // Half a surrogate pair is no character, and two such halves could join
    // into one (a pad in front of a lone low surrogate).
    if (pad.isSurrogate())
        pad = QChar::ReplacementCharacter;
    const qsizetype padBytes = Utf8Length(QStringView(&pad, 1));
    // Rounded up, so a wide pad can overshoot: width 8, length 3 and a three-byte pad give (5 + 2)
    // / 3 = 2 pads, 9 bytes in all.
    const qsizetype pads = (width - length + padBytes - 1) / padBytes;
    return QString(pads, pad) + text;
}

bool InDelimiters(QStringView character, QStringView delimiters)
{
    if (character.isEmpty())
        return false;
    if (ExtentAt(Units(character), character.size(), 0).units != character.size())
        return false;
    return IsDelimiter(character, delimiters);
}

QString NextToken(QStringView delimiters, QString &text)
{
    if (text.isEmpty())
        return QString();
    const char16_t *p = Units(text);
    const qsizetype n = text.size();
    qsizetype start = 0;
    // Leading delimiters are skipped, so a run of them yields no empty tokens; a text of
    // delimiters alone gives one empty token and leaves text empty.
    while (start < n) {
        const qsizetype units = ExtentAt(p, n, start).units;
        if (!IsDelimiter(QStringView(text).sliced(start, units), delimiters))
            break;
        start += units;
    }
    qsizetype end = start;
    while (end < n) {
        const qsizetype units = ExtentAt(p, n, end).units;
        if (IsDelimiter(QStringView(text).sliced(end, units), delimiters))
            break;
        end += units;
    }
    QString token = text.sliced(start, end - start);
    // The delimiter that ended the token stays in front for the next call to skip: "a,b" split at
    // "," leaves ",b". The token must be cut out before text is replaced.
    text = text.sliced(end);
    return token;
}

QString QuotedInMessage(QStringView text)
{
    constexpr int MaxCharacters = 60;
    qsizetype end = 0;
    for (int characters = 0; characters < MaxCharacters && end < text.size(); ++characters) {
        // A pair counts as one of the 60 characters, so the cut cannot fall inside it.
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    if (end == text.size())
        return text.toString();
    return text.first(end).toString() + QChar(0x2026);
}

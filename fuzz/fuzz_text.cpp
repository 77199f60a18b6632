/*
 * Runs the text helpers, the font text conversion and the list sorts on arbitrary text and aborts
 * as soon as a result breaks a property that must hold for every input. The first three bytes
 * become options and a signed count, and the rest becomes one text that is handed to the checks in
 * turn. Most checks test a result against the definition of the operation; the sort is also
 * compared with a reference implementation. The default locale has to be set before the first
 * input, because the collation order depends on it.
 */
#include "colour/FontText.h"
#include "colour/SortLists.h"
#include "colour/TextHelpers.h"
#include "support/ReferenceSort.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// Input: byte 0 chooses the options, bytes 1-2 a signed count, the rest is
// the text (UTF-8, or raw UTF-16 when bit 0 of the options is set, so lone
// surrogates get through too).
namespace {

void Check(bool ok)
{
    if (!ok)
        abort();
}

// A high surrogate followed by its low surrogate at position i means the
// cut at i splits a character.
bool SplitsPair(const QString &text, qsizetype i)
{
    return i > 0 && i < text.size() && text.at(i - 1).isHighSurrogate() && text.at(i).isLowSurrogate();
}

// The count is a budget in UTF-8 bytes, while the sizes of the returned strings are in UTF-16
// units. Both cuts must return the longest run of whole characters that fits. With a text that
// starts with U+00E9 and a count of 1, LeftStr must return nothing, since that character alone
// takes two bytes.
void CheckLeftRight(const QString &text, qsizetype count)
{
    const qsizetype length = Utf8Length(text);
    Check(length == text.toUtf8().size());

    const QString left = LeftStr(text, count);
    Check(text.left(left.size()) == left);
    Check(!SplitsPair(text, left.size()));
    if (count < 0) {
        Check(left.isEmpty());
    } else if (count >= length) {
        Check(left == text);
    } else {
        Check(Utf8Length(left) <= count);
        // Nothing more would have fitted.
        const qsizetype next = left.size() + (SplitsPair(text, left.size() + 1) ? 2 : 1);
        Check(Utf8Length(QStringView(text).left(next)) > count);
    }

    const QString right = RightStr(text, count);
    Check(text.right(right.size()) == right);
    Check(!SplitsPair(text, text.size() - right.size()));
    if (count < 0) {
        Check(right.isEmpty());
    } else if (count >= length) {
        Check(right == text);
    } else {
        Check(Utf8Length(right) <= count);
        const qsizetype start = text.size() - right.size();
        // Steps back over one whole character, two units for a surrogate pair, to prove that one
        // more would have exceeded the count.
        const qsizetype previous = start - (SplitsPair(text, start - 1) ? 2 : 1);
        Check(Utf8Length(QStringView(text).sliced(previous)) > count);
    }
}

void CheckPadLeft(const QString &text, qsizetype width, QChar pad)
{
    const QString padded = PadLeft(text, width, pad);
    Check(padded.endsWith(text) || text.isEmpty());
    const qsizetype length = Utf8Length(text);
    if (length >= width) {
        Check(padded == text);
    } else {
        // A surrogate cannot stand alone as padding, so the expected pad is then U+FFFD, which
        // takes three bytes.
        const QChar used = pad.isSurrogate() ? QChar(QChar::ReplacementCharacter) : pad;
        const qsizetype padBytes = Utf8Length(QStringView(&used, 1));
        // Padding stops at the first length that reaches the width. A one-byte text padded to 5
        // with a three-byte character ends at 7 bytes, below the bound of 5 + 3.
        Check(Utf8Length(padded) >= width && Utf8Length(padded) < width + padBytes);
    }
}

// Takes the text by value because NextToken removes what it has read from its second argument. The
// delimiter that ended a token stays at the front of the remainder, and an empty token is allowed
// only when nothing is left.
void CheckTokens(QString text, const QString &delimiters)
{
    const qsizetype limit = text.size() + 1;
    for (qsizetype round = 0; !text.isEmpty(); ++round) {
        Check(round <= limit);
        const qsizetype before = text.size();
        const QString token = NextToken(delimiters, text);
        Check(text.size() < before);
        if (token.isEmpty()) {
            Check(text.isEmpty());
        }
        for (qsizetype i = 0; i < token.size(); ++i) {
            const qsizetype units = (token.at(i).isHighSurrogate() && i + 1 < token.size()
                                     && token.at(i + 1).isLowSurrogate())
                ? 2
                : 1;
            Check(!InDelimiters(QStringView(token).sliced(i, units), delimiters));
            // The loop adds the other unit, so a pair is tested once as a whole and its low half
            // never on its own.
            i += units - 1;
        }
        if (!text.isEmpty())
            Check(InDelimiters(QStringView(text).left(text.at(0).isHighSurrogate() && text.size() > 1
                                                           && text.at(1).isLowSurrogate()
                                                       ? 2
                                                       : 1),
                               delimiters));
    }
}

void CheckFont(const QString &text)
{
    TFontRecord font;
    TextToFont(text, font);
    const QString written = FontToText(font);
    TFontRecord reread;
    TextToFont(written, reread);
    // A text that yields no font name is only required to get through the conversions; the round
    // trip is checked for named fonts.
    if (!font.Name.isEmpty()) {
        // A whole font text reads back as the font, except that the height is
        // the one its size gives.
        TFontRecord expected = font;
        expected.SetSize(font.Size());
        Check(reread == expected);
        TFontRecord again;
        TextToFont(FontToText(reread), again);
        Check(again == reread);
    }
}

void CheckSort(const QString &text, bool ascending)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    if (parts.size() > 200)
        return;
    // Object holds the original index of each line, which lets the check below prove that sorting
    // lost, repeated or altered no line.
    TSortLines lines;
    for (qsizetype i = 0; i < parts.size(); ++i)
        lines.append({parts.at(i), i});
    TSortLines sorted = lines;
    if (ascending)
        SortListAscending(sorted);
    else
        SortListDescending(sorted);
    Check(sorted.size() == lines.size());
    std::vector<bool> seen(size_t(lines.size()), false);
    for (const TSortLine &line : sorted) {
        Check(line.Object >= 0 && line.Object < lines.size() && !seen[size_t(line.Object)]);
        seen[size_t(line.Object)] = true;
        Check(line.Text == lines.at(line.Object).Text);
    }
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        const int c = collator.compare(sorted.at(i - 1).Text, sorted.at(i).Text);
        Check(ascending ? c <= 0 : c >= 0);
    }
    // The neighbour test accepts either order for lines that differ only in case, so the
    // comparison with ReferenceSort is what pins the order of ties.
    TSortLines expected = lines;
    ReferenceSort(expected, 0, expected.size() - 1, collator, ascending ? 1 : -1);
    Check(sorted == expected);
}

} // namespace

// libFuzzer calls this once before any input. The fixed locale makes a failing input reproducible
// on a machine with other regional settings.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const uint8_t options = data[0];
    // Little-endian and signed: the bytes FF FF give -1, which reaches the negative-count
    // branches.
    const qsizetype count = qint16(quint16(data[1]) | quint16(data[2]) << 8);
    const char *bytes = reinterpret_cast<const char *>(data + 3);
    const qsizetype byteCount = qsizetype(size - 3);

    QString text;
    if (options & 1) {
        // An odd last byte is dropped. The units are copied with memcpy because the address three
        // bytes into the input need not be aligned for 16-bit reads.
        text.resize(byteCount / 2);
        std::memcpy(text.data(), bytes, size_t(text.size()) * 2);
    } else {
        text = QString::fromUtf8(bytes, byteCount);
    }

    static const QString delimiterSets[] = {QStringLiteral("|"), QStringLiteral(" ,"), QStringLiteral("\u00e9|"),
                                            QStringLiteral("\U0001F600"), QString()};
    static const QChar pads[] = {QLatin1Char('0'), QLatin1Char(' '), QChar(0x00E9), QChar(0x20AC), QChar(0xD800)};

    CheckLeftRight(text, count);
    // The remainder keeps its sign, so the width stays within -299 to 299 and the padding stays
    // short.
    CheckPadLeft(text, count % 300, pads[(options >> 1) % 5]);
    CheckTokens(text, delimiterSets[(options >> 4) % 5]);
    CheckFont(text);
    if (options & 0x80)
        CheckSort(text, (options & 0x40) != 0);
    return 0;
}

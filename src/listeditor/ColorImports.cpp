/*
 * Turns imported text into colour-list lines along two separate paths. Hexadecimal text goes
 * through ConvertHexLines, and code-first text reaches it by way of SwapConvertHexLines, which
 * only reorders the fields. Palettes go through ReadGimpPalette, which skips the first line
 * without looking at it, so the caller has to ask IsGimpPaletteHeader beforehand. The functions
 * keep no state between calls; a line that yields no colour is skipped and the rest still
 * converted.
 */
#include "ColorImports.h"

#include "colour/ColorNotation.h"
#include "colour/ConversionError.h"
#include "colour/NewCSV.h"
#include "colour/StrictConvert.h"
#include "colour/TextRoutines.h"
#include "colourlists/ColorListLine.h"

#include <algorithm>

namespace {

bool BeginsWithHash(QStringView line)
{
    return TrimControlAndBlanks(line).startsWith(u'#');
}

bool IsCommentLine(QStringView line)
{
    return line.startsWith(u"//");
}

// True for an empty word as well; ReadGimpPalette passes only words from SplitWords, which are
// never empty.
bool AllDigits(QStringView word)
{
    for (QChar c : word) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Three of these words are the values, so a colour name keeps at most 57 words.
constexpr int MaxGimpWords = 60;

} // namespace

const QStringList &ImportSeparatorItems()
{
    static const QStringList items = {
        QStringLiteral(" - space"), QStringLiteral(", - comma"), QStringLiteral("; - semicolon"),
        QStringLiteral("| - pipe"), QStringLiteral(": - colon"), QStringLiteral(". - dot"),
        QStringLiteral("    tab"),
    };
    return items;
}

QString ImportSeparator(int index)
{
    static const QString separators[] = {
        QStringLiteral(" "), QStringLiteral(","), QStringLiteral(";"), QStringLiteral("|"),
        QStringLiteral(":"), QStringLiteral("."), QStringLiteral("\t"),
    };
    if (index < 0 || index >= int(std::size(separators)))
        return QString();
    return separators[index];
}

QString FoundColorsText(qsizetype count)
{
    return QStringLiteral("Found Colors: ") + QString::number(count);
}

bool HasCodeFirstLine(const QStringList &lines)
{
    return std::any_of(lines.cbegin(), lines.cend(), [](const QString &l) { return BeginsWithHash(l); });
}

std::optional<QStringList> ConvertHexLines(const QStringList &importLines, int separatorIndex)
{
    // The name is taken from before the "#", so a code-first line would lose its name; one such
    // line refuses the whole text.
    if (importLines.isEmpty() || HasCodeFirstLine(importLines))
        return std::nullopt;
    const QString separator = ImportSeparator(separatorIndex);
    TNewCSV csv;
    csv.SetSeparator(QStringLiteral("#"));
    QStringList converted;
    converted.reserve(importLines.size());
    for (const QString &source : importLines) {
        // The replacement covers the whole line, so a separator inside a name turns into a blank
        // too.
        const QString line = ReplaceAll(source, separator, u" ");
        if (IsCommentLine(line) || !line.contains(u'#'))
            continue;
        csv.SetSourceString(line);
        // A "#" that stands only inside double quotes leaves no code.
        if (csv.FieldCount() < 2)
            continue;
        // Splitting at "#" removes the sign, so it is put back in front of the trimmed code.
        const QString code = QStringLiteral("#") + TrimControlAndBlanks(csv.FieldList().at(1)).toString();
        QString rgb;
        try {
            rgb = HashHexToRGBText(code);
        } catch (const ConversionError &) {
            continue; // six characters, but not hexadecimal digits
        }
        // With a separator other than the comma, a name may still hold commas; unquoted, they
        // would shift the value fields.
        converted.append(QuoteNameIfNeeded(csv.FieldList().at(0), ListSeparator1) + u',' + rgb);
    }
    return converted;
}

std::optional<QStringList> SwapConvertHexLines(const QStringList &importLines, int separatorIndex)
{
    if (!HasCodeFirstLine(importLines))
        return std::nullopt;
    TNewCSV csv;
    csv.SetSeparator(ImportSeparator(separatorIndex));
    QStringList swapped;
    swapped.reserve(importLines.size());
    for (const QString &line : importLines) {
        if (IsCommentLine(line))
            continue;
        // Only fields 0 and 1 are used below: with the blank separator, "#FF0000 Dark Red" becomes
        // "Dark,#FF0000".
        csv.SetSourceString(TrimControlAndBlanks(line).toString());
        // Without the separator (an empty line too) there is no name to swap.
        if (csv.FieldCount() < 2)
            continue;
        swapped.append(TrimControlAndBlanks(csv.FieldList().at(1)).toString() + u','
                       + TrimControlAndBlanks(csv.FieldList().at(0)).toString());
    }
    // Index 1 is the comma written above. If every line was dropped, the list is empty and the
    // result is nullopt, not an empty list.
    return ConvertHexLines(swapped, 1);
}

bool IsGimpPaletteHeader(const QStringList &lines)
{
    return !lines.isEmpty() && lines.first() == GimpPaletteHeader;
}

QStringList SplitWords(QStringView line)
{
    QStringList words;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n && words.size() < MaxGimpWords) {
        while (i < n && (line[i] == u' ' || line[i] == u'\t'))
            ++i;
        const qsizetype start = i;
        while (i < n && line[i] != u' ' && line[i] != u'\t')
            ++i;
        // Trailing blanks leave i equal to start, so no empty word is added.
        if (i > start)
            words.append(line.sliced(start, i - start).toString());
    }
    return words;
}

bool IsGimpColorLine(const QStringList &words)
{
    if (words.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        qint32 value = 0;
        // Passing this test means the later StrToInt on the same words meets only valid integers.
        if (!TryStrToInt(words.at(i), value) || value < 0 || value > 255)
            return false;
    }
    return true;
}

// Longer text is left uncut: "7" gives "007", while "0255" stays as it is.
QString ZeroPad3(QStringView word)
{
    QString padded;
    for (qsizetype i = word.size(); i < 3; ++i)
        padded.append(u'0');
    return padded.append(word);
}

QStringList ReadGimpPalette(const QStringList &source)
{
    QStringList target;
    int n = 1;
    for (qsizetype i = 1; i < source.size(); ++i) {
        const QStringView line = TrimControlAndBlanks(source.at(i));
        if (line.isEmpty() || line.front() == u'#')
            continue;
        const QStringList words = SplitWords(line);
        if (!IsGimpColorLine(words))
            continue;
        // Joining with one blank collapses runs of blanks and TABs inside a name. Since n grows
        // only with accepted lines, comments use up no number.
        const QString name =
            words.size() == 3 ? QStringLiteral("Color_") + QString::number(n) : words.mid(3).join(u' ');
        QString out = QuoteNameIfNeeded(name, ListSeparator1) + u',';
        for (int c = 0; c < 3; ++c) {
            const QString &word = words.at(c);
            // A signed word would be padded into something no reader takes
            // ("0+5"); its decimal value is written instead.
            out += AllDigits(word) ? ZeroPad3(word) : ZeroPad3(QString::number(StrToInt(word)));
            if (c < 2)
                out += u' ';
        }
        target.append(out);
        ++n;
    }
    return target;
}

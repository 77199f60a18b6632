/*
 * Turns a list of lines and a command into a TListEdit: the new lines, the undo record they call
 * for and, if a line could not be read, the error text. The input lines are never altered, so the
 * caller can still make its undo records from them. Selected positions are expected as
 * SelectedPositions returns them, since the functions below index with them unchecked. Name
 * commands and inversion work line by line through one TColorLineSplitter and stop at the first
 * ConversionError, keeping what was done before it.
 */
#include "ListCommands.h"

#include "ListLineFields.h"
#include "colour/ColorNotation.h"
#include "colour/StrictConvert.h"
#include "colour/TextRoutines.h"
#include "colourlists/ColorListLine.h"

#include <algorithm>

QList<qsizetype> SelectedPositions(QList<qsizetype> rows, qsizetype count)
{
    // Sorting has to come before unique, which drops only neighbouring duplicates. With count 5,
    // the rows 4, 2, 2, 5, -1 become 2, 4.
    rows.removeIf([count](qsizetype row) { return row < 0 || row >= count; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Names ---------------------------------------------------------------------------

namespace {

// Applies a mapping of code points to the text, one code point at a time
// (a surrogate pair is one code point; a lone surrogate stays as it is).
template <typename Map>
QString MapCodePoints(QStringView text, Map map)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // The map gets the index of the pair's first half, so looking one unit back from it
            // reaches the character before the pair.
            const char32_t mapped = map(QChar::surrogateToUcs4(c, text[i + 1]), i);
            out.append(QChar::fromUcs4(mapped));
            // Skips the low half, which would otherwise be mapped again as a lone surrogate.
            ++i;
        } else {
            out.append(QChar::fromUcs4(map(c.unicode(), i)));
        }
    }
    return out;
}

} // namespace

QString CapitalizeName(QStringView name)
{
    // The word test looks at the original name and not at the output, so it holds even where a
    // mapping changes a character. "dARK sea-GREEN" becomes "Dark Sea-green", because a hyphen
    // does not start a word.
    return MapCodePoints(name, [name](char32_t c, qsizetype i) {
        const bool startsWord = i == 0 || name[i - 1] == u' ';
        return startsWord ? QChar::toUpper(c) : QChar::toLower(c);
    });
}

QString RemoveBlanks(QStringView name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name)
        if (c != u' ')
            out.append(c);
    return out;
}

QString ColorValueName(TGraphicsColor color, int notation)
{
    // Without ListSeparator1 in it, the text can stand as a name without needing quotes on that
    // account.
    return ReplaceAll(FormatColorNotation(color, notation, false), ListSeparator1, ListSeparator2);
}

QString NameCommandRefusal(TNameCommand command, int notation)
{
    if (command == TNameCommand::ReplaceWithValues && !IsColorNotation(notation))
        return SelectColorTypeText();
    return QString();
}

namespace {

QString NewName(TNameCommand command, const QString &name, TColorLineSplitter &splitter, int notation)
{
    switch (command) {
    case TNameCommand::Capitalize:
        return CapitalizeName(name);
    case TNameCommand::LowerCase:
        return AsciiLower(name);
    case TNameCommand::UpperCase:
        return AsciiUpper(name);
    case TNameCommand::RemoveSpaces:
        return RemoveBlanks(name);
    case TNameCommand::ReplaceWithValues:
        // Only this command reads the value, so the others also accept lines whose value is not
        // three integers. SplitValue refills the value splitter alone, which leaves the name taken
        // from the other one intact.
        splitter.SplitValue();
        return ColorValueName(PackRGB(StrToInt(splitter.R()), StrToInt(splitter.G()), StrToInt(splitter.B())),
                              notation);
    }
    return name;
}

} // namespace

TListEdit ApplyNameCommand(const QStringList &lines, TNameCommand command, int notation)
{
    TListEdit edit;
    edit.Record = TListRecordKind::WholeText;
    // The copy shares its data until the first line is assigned, and that write detaches it, so
    // lines keeps the text from before the command.
    edit.Lines = lines;
    TColorLineSplitter splitter;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        try {
            splitter.SplitLine(line);
            const QString name = NewName(command, splitter.Name(), splitter, notation);
            // Only the name is rewritten: the value field and anything after
            // it stay exactly as they were.
            QString rewritten = WriteLineName(name);
            rewritten += ListSeparator1;
            // SplitLine has already thrown for a line without a value field, so a start position
            // exists here.
            rewritten += QStringView(line).sliced(ValueFieldStart(line));
            edit.Lines[i] = std::move(rewritten);
        } catch (const ConversionError &error) {
            // The line is assigned last, after everything that can throw, so the failing line and
            // those after it keep their old text.
            edit.Error = LineErrorText(error.message(), i, line);
            break;
        }
    }
    return edit;
}

// Selected lines ------------------------------------------------------------------

QString ConfirmDeleteItemsText(qsizetype count)
{
    return QStringLiteral("Are you sure you want to delete %1 item(s)?").arg(count);
}

TListEdit InvertSelected(const QStringList &lines, const QList<qsizetype> &selected)
{
    TListEdit edit;
    edit.Record = TListRecordKind::ReplacedLines;
    edit.Lines = lines;
    TColorLineSplitter splitter;
    for (qsizetype j : selected) {
        const QString &line = lines.at(j);
        try {
            // ReadColor must run before Name is used, because it loads this line into the
            // splitter. Unlike a rename, the rewritten line consists of name and value only:
            // fields after the value are dropped.
            const TGraphicsColor inverse = InvertColor(splitter.ReadColor(line));
            edit.Lines[j] = WriteLineName(splitter.Name()) + ListSeparator1 + RedAsText(inverse) + ListSeparator2
                            + GreenAsText(inverse) + ListSeparator2 + BlueAsText(inverse);
            // Recorded only once the line is rewritten, so a line that fails gets no undo record.
            edit.Positions.append(j);
        } catch (const ConversionError &error) {
            edit.Error = LineErrorText(error.message(), j, line);
            break;
        }
    }
    // When the first selected line already fails, nothing changed and nothing is to be recorded,
    // though Error is still set.
    if (edit.Positions.isEmpty())
        edit.Record = TListRecordKind::None;
    return edit;
}

TDeleteCheck CheckDeleteSelected(qsizetype lineCount, qsizetype selectedCount)
{
    // Tested first, so an empty list with no selection counts as nothing selected rather than all
    // selected.
    if (selectedCount <= 0)
        return TDeleteCheck::NothingSelected;
    if (selectedCount >= lineCount)
        return TDeleteCheck::AllSelected;
    return TDeleteCheck::Ask;
}

TListEdit DeleteSelected(const QStringList &lines, const QList<qsizetype> &selected)
{
    TListEdit edit;
    if (selected.isEmpty()) {
        edit.Lines = lines;
        return edit;
    }
    edit.Record = TListRecordKind::DeletedLines;
    edit.Lines.reserve(lines.size() - selected.size());
    // Walks both lists in step, which works only for ascending positions without duplicates: a
    // repeated one would never match again and would block all those after it. From a, b, c, d
    // with 1 and 3 selected, a and c remain and Positions becomes 3, 1.
    qsizetype next = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (next < selected.size() && selected.at(next) == i)
            ++next;
        else
            edit.Lines.append(lines.at(i));
    }
    edit.Positions.reserve(selected.size());
    for (qsizetype k = selected.size() - 1; k >= 0; --k)
        edit.Positions.append(selected.at(k));
    return edit;
}

QStringList SelectedLines(const QStringList &lines, const QList<qsizetype> &selected)
{
    QStringList out;
    out.reserve(selected.size());
    // The result follows the order of the positions, so it is in list order only when they ascend.
    for (qsizetype j : selected)
        out.append(lines.at(j));
    return out;
}

// Moving a line ---------------------------------------------------------------------

TListEdit MoveLine(const QStringList &lines, qsizetype from, qsizetype to)
{
    TListEdit edit;
    edit.Lines = lines;
    if (from < 0 || to < 0 || from >= lines.size() || to >= lines.size() || from == to)
        return edit;
    // Here to is the index the line has afterwards: moving 0 to 2 in a, b, c, d gives b, c, a, d.
    edit.Lines.move(from, to);
    edit.Record = TListRecordKind::MovedLine;
    edit.MovedFrom = from;
    edit.MovedTo = to;
    return edit;
}

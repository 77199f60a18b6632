/*
 * Turns one line of a colour list into a name and a colour, and back into text. Reading a colour
 * goes through ReadLine, which slices simple lines in place and hands the rest to the TNewCSV
 * splitter; both ways must give the same result for a line either could read. The name-only reader
 * and the acceptance test use the splitter directly. Writing puts quotes only round names that the
 * splitter would otherwise cut or alter. No state is kept between calls.
 */
#include "ColorListLine.h"

#include "colour/NewCSV.h"
#include "colour/StrictConvert.h"

namespace {

constexpr QChar DoubleQuote = u'"';

bool NeedsQuotes(QStringView name, QStringView separator)
{
    // An empty separator has to be ruled out first: contains() finds an empty string in every
    // text, so every name would get quotes.
    return (!separator.isEmpty() && name.contains(separator)) || name.contains(DoubleQuote);
}

} // namespace

namespace {

bool IsOneAsciiChar(const QString &separator)
{
    return separator.size() == 1 && separator.at(0).unicode() < 0x80;
}

// The general reading, through the splitter.
bool ReadWithSplitter(QStringView line, const QString &separator1, const QString &separator2, QString *name,
                      qint32 (&rgb)[3])
{
    TNewCSV csv;
    csv.SetSeparator(separator1);
    csv.SetSourceString(line.toString());
    if (csv.FieldCount() < 2)
        return false;
    if (name)
        *name = csv.FieldList().at(0);
    // Copied out before the splitter is reused, because after the next SetSourceString its field
    // list holds the parts of the value instead of the fields of the line.
    const QString value = csv.FieldList().at(1);

    csv.SetSeparator(separator2);
    csv.SetSourceString(value);
    if (csv.FieldCount() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        // A failure here can leave the name and the earlier parts already stored, so callers must
        // drop both when the result is false.
        if (!TryStrToInt(csv.FieldList().at(i), rgb[i]))
            return false;
    }
    return true;
}

// The same result without building field lists, for a line without quotes
// and one-character ASCII separators (the splitter then cuts at every
// separator character and changes nothing else). Lists are read line by line
// when the combo paints and when a colour is looked up in the whole list.
bool ReadPlain(QStringView line, QChar separator1, QChar separator2, QString *name, qint32 (&rgb)[3])
{
    QStringView nameField;
    QStringView valueField;
    if (!ReadUnquotedLineFields(line, separator1, separator2, nameField, valueField, rgb))
        return false;
    if (name)
        *name = nameField.toString();
    return true;
}

bool ReadLine(QStringView line, const QString &separator1, const QString &separator2, QString *name,
              qint32 (&rgb)[3])
{
    // One quote anywhere rules out slicing, since a separator between quotes must not cut. In
    // "Red, dark",200 0 0 the first comma belongs to the name, and slicing there would take the
    // value from the wrong place.
    if (IsOneAsciiChar(separator1) && IsOneAsciiChar(separator2) && !line.contains(u'"'))
        return ReadPlain(line, separator1.at(0), separator2.at(0), name, rgb);
    return ReadWithSplitter(line, separator1, separator2, name, rgb);
}

} // namespace

bool ReadUnquotedLineFields(QStringView line, QChar separator1, QChar separator2, QStringView &name,
                            QStringView &value, qint32 (&rgb)[3])
{
    const qsizetype nameEnd = line.indexOf(separator1);
    if (nameEnd < 0)
        return false;
    QStringView rest = line.sliced(nameEnd + 1);
    // Cuts off further fields: for Alice Blue,240 248 255,x the rest is 240 248 255,x, the comma
    // is found at 11, and 240 248 255 remains.
    const qsizetype valueEnd = rest.indexOf(separator1);
    if (valueEnd >= 0)
        rest.truncate(valueEnd);
    const QStringView valueField = rest;
    for (int i = 0; i < 3; ++i) {
        const qsizetype partEnd = rest.indexOf(separator2);
        // Red and green must be followed by a separator, while blue may end with the field. In 1 2
        // 3 4 blue stops at the third blank and the 4 is ignored.
        if (partEnd < 0 && i < 2)
            return false;
        if (!TryStrToInt(partEnd < 0 ? rest : rest.first(partEnd), rgb[i]))
            return false;
        if (partEnd >= 0)
            rest = rest.sliced(partEnd + 1);
    }
    // The two views are set only on success, but rgb may be partly filled after a failure. Both
    // views point into the caller's text and must not outlive it.
    name = line.first(nameEnd);
    value = valueField;
    return true;
}

std::optional<TColorListLine> TColorListLine::Read(QStringView line, const QString &separator1,
                                                   const QString &separator2)
{
    TColorListLine result;
    qint32 rgb[3] = {};
    if (!ReadLine(line, separator1, separator2, &result.Name, rgb))
        return std::nullopt;
    result.Color = PackRGB(rgb[0], rgb[1], rgb[2]);
    return result;
}

QString TColorListLine::Text() const
{
    const QString name = NeedsQuotes(Name, ListSeparator1) ? QuoteString(Name, DoubleQuote) : Name;
    const TRGBBytes c = UnpackRGB(Color);
    return name + ListSeparator1 + QString::number(c.R) + ListSeparator2 + QString::number(c.G) + ListSeparator2
           + QString::number(c.B);
}

bool IsColorListLine(QStringView line)
{
    TNewCSV csv;
    csv.SetSeparator(ListSeparator1);
    csv.SetSourceString(line.toString());
    // Only the number of fields counts, so a,b passes although Read finds no colour in it, and a
    // line with a third field fails although Read would take it.
    return csv.FieldCount() == 2;
}

QString ReadLineName(QStringView line, const QString &separator1)
{
    TNewCSV csv;
    csv.SetSeparator(separator1);
    csv.SetSourceString(line.toString());
    // Relies on the splitter giving at least one field, even for an empty line.
    return csv.FieldList().at(0);
}

std::optional<TGraphicsColor> ReadLineColor(QStringView line, const QString &separator1,
                                            const QString &separator2)
{
    qint32 rgb[3] = {};
    // The null name spares copying the name out when only the colour is wanted.
    if (!ReadLine(line, separator1, separator2, nullptr, rgb))
        return std::nullopt;
    return PackRGB(rgb[0], rgb[1], rgb[2]);
}

QString QuoteString(QStringView text, QChar quote)
{
    QString result;
    result.reserve(text.size() + 2);
    result.append(quote);
    for (QChar c : text) {
        result.append(c);
        if (c == quote)
            result.append(quote);
    }
    result.append(quote);
    return result;
}

QStringView TrimmedOfBlanksAndControls(QStringView text)
{
    // Text of nothing but blanks moves first up to last, so the second loop does not run and the
    // view is empty.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 0x20)
        ++first;
    while (last > first && text[last - 1].unicode() <= 0x20)
        --last;
    return text.sliced(first, last - first);
}

QString TrimBlanksAndControls(QStringView text)
{
    return TrimmedOfBlanksAndControls(text).toString();
}

QString QuoteNameIfNeeded(QStringView name, QStringView separator)
{
    // Trimming comes before the quote test, so a separator that stands only at the ends, such as a
    // blank, does not cause quotes.
    const QString trimmed = TrimBlanksAndControls(name);
    return NeedsQuotes(trimmed, separator) ? QuoteString(trimmed, DoubleQuote) : trimmed;
}

QString SpacedRGBText(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    return QString::number(c.R) + u' ' + QString::number(c.G) + u' ' + QString::number(c.B);
}

/*
 * Splits a colour-list line in two stages, first into name and value, then the value into its
 * parts, and writes names back so that they split the same way again. The splitter holds one line
 * at a time: SplitLine comes before Name, Value and SplitValue, and SplitValue before R, G and B.
 */
#include "ListLineFields.h"

#include "colour/StrictConvert.h"
#include "colourlists/ColorListLine.h"

QString ListIndexErrorText(qsizetype index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

QString LineErrorText(const QString &message, qsizetype index, const QString &line)
{
    // The line's text is filled in last, so a "%1" inside it is not taken for a placeholder.
    return message + QStringLiteral("\n\nLine %1: %2").arg(index + 1).arg(line);
}

ConversionError LineError(const ConversionError &error, qsizetype index, const QString &line)
{
    return ConversionError(LineErrorText(error.message(), index, line));
}

TColorLineSplitter::TColorLineSplitter()
{
    m_nameAndValue.SetSeparator(ListSeparator1);
    m_values.SetSeparator(ListSeparator2);
}

void TColorLineSplitter::SplitLine(const QString &line)
{
    m_nameAndValue.SetSourceString(line);
    if (m_nameAndValue.FieldCount() < 2)
        throw ConversionError(ListIndexErrorText(1));
}

void TColorLineSplitter::SplitValue()
{
    m_values.SetSourceString(Value());
    // The count is also the index of the first missing part: "10 20" has two parts and reports
    // index 2.
    if (m_values.FieldCount() < 3)
        throw ConversionError(ListIndexErrorText(m_values.FieldCount()));
}

TGraphicsColor TColorLineSplitter::ReadColor(const QString &line)
{
    SplitLine(line);
    SplitValue();
    return PackRGB(StrToInt(R()), StrToInt(G()), StrToInt(B()));
}

QString WriteLineName(const QString &name)
{
    // A quote alone also forces quoting, since a bare one would flip the splitter's quote state.
    if (name.contains(ListSeparator1) || name.contains(u'"'))
        return QuoteString(name, u'"');
    return name;
}

qsizetype ValueFieldStart(QStringView line)
{
    // The splitter's quotes flip at every quote character (a doubled one
    // inside quotes flips twice), so only their parity matters here.
    const QChar separator = ListSeparator1.at(0);
    // For "a,b",1 2 3 the comma at index 2 lies inside quotes and the one at index 5 ends the
    // name, so the result is 6.
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"')
            inQuotes = !inQuotes;
        else if (c == separator && !inQuotes)
            return i + 1;
    }
    return -1;
}

#include "ColorListLine.h"

#include "colour/NewCSV.h"
#include "colour/StrictConvert.h"

namespace {

constexpr QChar DoubleQuote = u'"';

bool NeedsQuotes(QStringView name, QStringView separator)
{
    return (!separator.isEmpty() && name.contains(separator)) || name.contains(DoubleQuote);
}

} // namespace

std::optional<TColorListLine> TColorListLine::Read(QStringView line, const QString &separator1,
                                                   const QString &separator2)
{
    TNewCSV csv;
    csv.SetSeparator(separator1);
    csv.SetSourceString(line.toString());
    if (csv.FieldCount() < 2)
        return std::nullopt;
    const QString name = csv.FieldList().at(0);
    const QString value = csv.FieldList().at(1);

    csv.SetSeparator(separator2);
    csv.SetSourceString(value);
    if (csv.FieldCount() < 3)
        return std::nullopt;
    qint32 rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!TryStrToInt(csv.FieldList().at(i), rgb[i]))
            return std::nullopt;
    }
    return TColorListLine{name, PackRGB(rgb[0], rgb[1], rgb[2])};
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
    return csv.FieldCount() == 2;
}

QString ReadLineName(QStringView line, const QString &separator1)
{
    TNewCSV csv;
    csv.SetSeparator(separator1);
    csv.SetSourceString(line.toString());
    return csv.FieldList().at(0);
}

std::optional<TGraphicsColor> ReadLineColor(QStringView line, const QString &separator1,
                                            const QString &separator2)
{
    const auto read = TColorListLine::Read(line, separator1, separator2);
    if (!read)
        return std::nullopt;
    return read->Color;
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

QString TrimBlanksAndControls(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 0x20)
        ++first;
    while (last > first && text[last - 1].unicode() <= 0x20)
        --last;
    return text.mid(first, last - first).toString();
}

QString QuoteNameIfNeeded(QStringView name, QStringView separator)
{
    const QString trimmed = TrimBlanksAndControls(name);
    return NeedsQuotes(trimmed, separator) ? QuoteString(trimmed, DoubleQuote) : trimmed;
}

QString SpacedRGBText(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    return QString::number(c.R) + u' ' + QString::number(c.G) + u' ' + QString::number(c.B);
}

#include "ColorExports.h"

#include "colour/ColorNotation.h"
#include "colour/NewCSV.h"
#include "colour/StrictConvert.h"
#include "colour/TextRoutines.h"
#include "colourlists/ColorListLine.h"

#include <QStringEncoder>

#include <optional>

namespace {

// One source line read for an export: the name as the list holds it (quotes
// resolved, not trimmed) and the three value parts as written.
struct TExportLine
{
    QStringView Name;
    QStringView Parts[3];
    qint32 Values[3] = {};
};

bool ReadParts(QStringView value, TExportLine &out)
{
    for (int i = 0; i < 3; ++i) {
        const qsizetype end = value.indexOf(u' ');
        if (end < 0 && i < 2)
            return false;
        const QStringView part = end < 0 ? value : value.first(end);
        out.Parts[i] = TrimControlAndBlanks(part);
        if (!TryStrToInt(out.Parts[i], out.Values[i]))
            return false;
        if (end >= 0)
            value = value.sliced(end + 1);
    }
    return true;
}

// The line split at "," (double quotes honoured) into name and value, and the
// value at " "; nullopt when it does not hold three integer parts. The value
// text is kept in `valueText`, which the parts point into.
std::optional<TExportLine> ReadExportLine(const QString &line, QString &nameText, QString &valueText)
{
    TExportLine out;
    if (!line.contains(u'"')) {
        // No quotes: the splitter would cut at every comma and change nothing
        // else, so the fields are read in place (exports run over whole lists).
        const qsizetype nameEnd = line.indexOf(u',');
        if (nameEnd < 0)
            return std::nullopt;
        QStringView value = QStringView(line).sliced(nameEnd + 1);
        const qsizetype valueEnd = value.indexOf(u',');
        if (valueEnd >= 0)
            value.truncate(valueEnd);
        if (!ReadParts(value, out))
            return std::nullopt;
        out.Name = QStringView(line).first(nameEnd);
        return out;
    }
    TNewCSV csv;
    csv.SetSourceString(line);
    if (csv.FieldCount() < 2)
        return std::nullopt;
    valueText = csv.FieldList().at(1);
    // A quoted value may hold a blank inside quotes; the splitter at " "
    // would resolve those quotes, so such a value is split by it.
    if (valueText.contains(u'"')) {
        csv.SetSeparator(QStringLiteral(" "));
        csv.SetSourceString(valueText);
        if (csv.FieldCount() < 3)
            return std::nullopt;
        valueText = csv.FieldList().mid(0, 3).join(u' ');
        // Parts that held blanks no longer read as one integer each.
        for (int i = 0; i < 3; ++i) {
            if (csv.FieldList().at(i).contains(u' '))
                return std::nullopt;
        }
    }
    if (!ReadParts(valueText, out))
        return std::nullopt;
    nameText = csv.FieldList().at(0);
    out.Name = nameText;
    return out;
}

TGraphicsColor LineColor(const TExportLine &line)
{
    return PackRGB(line.Values[0] & 0xFF, line.Values[1] & 0xFF, line.Values[2] & 0xFF);
}

bool IsAsciiDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A palette value as other programs read it, padded on the left with blanks
// to three characters: a plain number 0 .. 255 keeps its text, any other
// integer becomes its low byte.
void AppendPaletteValue(QString &out, QStringView part, qint32 value)
{
    if (value >= 0 && value <= 255 && IsAsciiDigits(part)) {
        for (qsizetype pad = part.size(); pad < 3; ++pad)
            out.append(u' ');
        out.append(part);
        return;
    }
    const int byte = value & 0xFF;
    const char digits[3] = {char('0' + byte / 100), char('0' + byte / 10 % 10), char('0' + byte % 10)};
    const int first = byte >= 100 ? 0 : byte >= 10 ? 1 : 2;
    for (int i = 0; i < first; ++i)
        out.append(u' ');
    out.append(QLatin1StringView(digits + first, 3 - first));
}

struct TCssForm
{
    QString Prefix;
    QString Suffix;
    bool Units = false; // the notation has percentages, written with "%" when asked
};

TCssForm CssForm(int notation)
{
    const QString close = QStringLiteral(");");
    switch (notation) {
    case cnRGB:
        return {QStringLiteral(": rgb("), close, false};
    case cnRGBPercent:
        return {QStringLiteral(": rgb("), close, true};
    case cnOKLCH:
        return {QStringLiteral(": oklch("), close, false};
    case cnHSV:
        return {QStringLiteral(": hsv("), close, false};
    case cnHSVPercent:
        return {QStringLiteral(": hsv("), close, true};
    case cnHSLPercent:
        return {QStringLiteral(": hsl("), close, true};
    case cnCMYK:
        return {QStringLiteral(": cmyk("), close, false};
    case cnCMYKPercent:
        return {QStringLiteral(": cmyk("), close, true};
    default:
        return {QStringLiteral(": "), QStringLiteral(";"), false};
    }
}

bool TakesAlpha(int notation)
{
    return notation == cnRGB || notation == cnRGBPercent || notation == cnHSLPercent;
}

QString FirstLine(const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
        ++end;
    return text.first(end);
}

} // namespace

QStringList StackTextLines(const QString &stackText)
{
    TNewCSV csv;
    csv.SetSeparator(QStringLiteral("/"));
    csv.SetSourceString(stackText);
    QStringList lines = csv.FieldList();
    for (QString &line : lines)
        line = TrimControlAndBlanks(line).toString();
    return lines;
}

TExportSource ChooseExportSource(int createFrom, const QStringList &colorListLines, const QString &currentListFile,
                                 const QString &stackText)
{
    TExportSource source;
    switch (createFrom) {
    case int(TExportSourceKind::ColorList):
        source.Kind = TExportSourceKind::ColorList;
        source.Lines = colorListLines;
        source.FileName = currentListFile;
        break;
    case int(TExportSourceKind::Stacks):
        source.Kind = TExportSourceKind::Stacks;
        source.Lines = StackTextLines(stackText);
        break;
    default:
        break;
    }
    return source;
}

QString CssRootText(const TExportSource &source, const TCssRootOptions &options)
{
    const TCssForm form = CssForm(options.Notation);
    const bool withUnits = form.Units && options.ShowPercent;
    const bool oklch = options.Notation == cnOKLCH;
    const bool alpha = options.ShowAlpha && TakesAlpha(options.Notation);

    // The whole text is one string: a list of 100,000 colours costs one
    // growing buffer, not a string per line.
    QString out;
    out.reserve(64 + source.FileName.size() + source.Lines.size() * 40);
    out.append(QLatin1String(":root {\n"));
    const qsizetype commentStart = out.size();
    switch (source.Kind) {
    case TExportSourceKind::ColorList:
        out.append(QLatin1String("   /* source: "))
            .append(ReplaceAll(source.FileName, u"*/", u"* /"))
            .append(QLatin1String(" */"));
        break;
    case TExportSourceKind::Stacks:
        out.append(QLatin1String("   /* Stack Colors */"));
        break;
    case TExportSourceKind::None:
        break;
    }
    // OKLCH: every comma of the text becomes a point, the comment's too.
    const auto commasToPoints = [&out, oklch](qsizetype from) {
        if (!oklch)
            return;
        QChar *data = out.data();
        for (qsizetype i = from; i < out.size(); ++i) {
            if (data[i] == u',')
                data[i] = u'.';
        }
    };
    commasToPoints(commentStart);
    out.append(u'\n');

    // The alpha ends every property line, so it replaces the suffix ");" of
    // rgb() and hsl() as it is built.
    const QString suffix = alpha ? u',' + QString::number(options.Alpha / 100.0, 'f', 2) + QStringLiteral(");")
                                 : form.Suffix;
    // OKLCH is written with points whatever the locale (that is what the
    // comma rewrite is for), so it is formatted with points to begin with.
    const QLocale locale = oklch ? QLocale::c() : options.Locale;
    const QLatin1String lead("   --");
    QString nameText;
    QString valueText;
    for (const QString &line : source.Lines) {
        const std::optional<TExportLine> read = ReadExportLine(line, nameText, valueText);
        if (!read)
            continue;
        const QString text = FormatColorNotation(LineColor(*read), options.Notation, withUnits, locale);
        out.append(lead);
        const qsizetype nameStart = out.size();
        out.append(read->Name);
        commasToPoints(nameStart);
        out.append(form.Prefix).append(text).append(suffix).append(u'\n');
    }
    out.append(u'}');
    return out;
}

QStringList BuildCssRoot(const TExportSource &source, const TCssRootOptions &options)
{
    return CssRootText(source, options).split(u'\n');
}

QString GimpPaletteText(const TExportSource &source)
{
    // The colours first, as one string; the header, which counts them,
    // goes in front at the end.
    QString colours;
    colours.reserve(96 + source.FileName.size() + source.Lines.size() * 32);
    qsizetype count = 0;
    QString nameText;
    QString valueText;
    for (const QString &line : source.Lines) {
        const std::optional<TExportLine> read = ReadExportLine(line, nameText, valueText);
        if (!read)
            continue;
        colours.append(u'\n');
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                colours.append(u' ');
            AppendPaletteValue(colours, read->Parts[i], read->Values[i]);
        }
        colours.append(u'\t').append(read->Name);
        ++count;
    }

    QString header = QStringLiteral("GIMP Palette\n");
    switch (source.Kind) {
    case TExportSourceKind::ColorList:
        header.append(QLatin1String("# ")).append(source.FileName);
        break;
    case TExportSourceKind::Stacks:
        header.append(QLatin1String("# Stack Colors"));
        break;
    case TExportSourceKind::None:
        break;
    }
    header.append(u'\n');
    if (source.Kind != TExportSourceKind::None)
        header.append(QLatin1String("# ")).append(QString::number(count)).append(QLatin1String(" colors"));
    header.append(QLatin1String("\n#"));
    return colours.insert(0, header);
}

QStringList BuildGimpPalette(const TExportSource &source)
{
    return GimpPaletteText(source).split(u'\n');
}

bool IsCssRootText(const QString &text)
{
    const QString first = AsciiLower(FirstLine(text));
    return first.startsWith(QLatin1String(":root {")) || first.startsWith(QLatin1String(":root{"));
}

bool IsGimpPaletteText(const QString &text)
{
    return TrimControlAndBlanks(FirstLine(text)) == QLatin1String("GIMP Palette");
}

QStringList TextLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.sliced(start));
    return lines;
}

QByteArray ExportFileBytes(const QStringList &lines)
{
    if (lines.isEmpty())
        return QByteArray();
    // Every line is encoded straight into the file's bytes: no joined copy
    // of the whole text, no conversion per line.
    qsizetype chars = 0;
    for (const QString &line : lines)
        chars += line.size();
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray bytes(utf8.requiredSpace(chars) + 2 * lines.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QString &line : lines) {
        out = utf8.appendToBuffer(out, line);
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

QByteArray GimpPaletteFileBytes(const QStringList &lines)
{
    QStringList trimmed = lines;
    if (!trimmed.isEmpty())
        trimmed.first() = TrimControlAndBlanks(trimmed.first()).toString();
    return ExportFileBytes(trimmed);
}

QByteArray ExportTextBytes(QStringView text, bool trimFirstLine)
{
    if (text.isEmpty())
        return QByteArray();
    // The size of the bytes, from above: one byte per ASCII character, two
    // up to U+07FF, three for the rest (a surrogate pair takes four, a lone
    // half is written as the three bytes of U+FFFD); a line end becomes CR
    // LF, and the last line gets one. Close to the real size, so a long
    // export does not hold three times the memory it needs.
    qsizetype size = 2;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        size += u < 0x80 ? (u == u'\r' || u == u'\n' ? 2 : 1) : u < 0x800 ? 2 : 3;
    }
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    bool first = true;
    const auto writeLine = [&](QStringView line) {
        if (first && trimFirstLine)
            line = TrimControlAndBlanks(line);
        first = false;
        out = utf8.appendToBuffer(out, line);
        *out++ = '\r';
        *out++ = '\n';
    };
    qsizetype start = 0;
    const qsizetype n = text.size();
    const QChar *data = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = data[i];
        if (c != u'\r' && c != u'\n')
            continue;
        writeLine(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        writeLine(text.sliced(start));
    bytes.truncate(out - bytes.data());
    return bytes;
}

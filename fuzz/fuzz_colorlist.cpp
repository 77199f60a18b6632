// Feeds arbitrary bytes to the colour-list reader and checks what must hold
// for any file: saving what was read and reading it again gives the same
// lines in the same encoding, every line reads the same by the quick path
// and by the splitter, and any name survives being written into a line.
#include "colour/ConversionError.h"
#include "colour/NewCSV.h"
#include "colour/StrictConvert.h"
#include "colourlists/ColorComboLogic.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/ColorListLine.h"

#include <cstdlib>
#include <optional>

namespace {

std::optional<TColorListLine> ReferenceRead(const QString &line)
{
    TNewCSV csv;
    csv.SetSourceString(line);
    if (csv.FieldCount() < 2)
        return std::nullopt;
    const QString name = csv.FieldList().at(0);
    csv.SetSeparator(QStringLiteral(" "));
    csv.SetSourceString(QString(csv.FieldList().at(1)));
    if (csv.FieldCount() < 3)
        return std::nullopt;
    qint32 v[3];
    for (int i = 0; i < 3; ++i) {
        if (!TryStrToInt(csv.FieldList().at(i), v[i]))
            return std::nullopt;
    }
    return TColorListLine{name, PackRGB(v[0], v[1], v[2])};
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TColorListText text = DecodeColorListBytes(bytes);

    TListEncoding encoding = text.Encoding;
    const QByteArray saved = EncodeColorListLines(text.Lines, encoding);
    Check(encoding == text.Encoding); // what was read always fits its own encoding
    const TColorListText again = DecodeColorListBytes(saved);
    const bool leadingMark = text.Encoding == TListEncoding::Utf8 && !text.Lines.isEmpty()
                             && text.Lines.first().startsWith(QChar(0xFEFF));
    if (!leadingMark) {
        Check(again.Lines == text.Lines);
        Check(again.Encoding == text.Encoding);
    }

    int checked = 0;
    for (const QString &line : text.Lines) {
        if (++checked > 64)
            break;
        const auto read = TColorListLine::Read(line);
        Check(read == ReferenceRead(line));
        Check(ReadLineColor(line) == (read ? std::optional(read->Color) : std::nullopt));

        const TColorListLine asName{line, PackRGB(1, 2, 3)};
        Check(TColorListLine::Read(asName.Text()) == std::optional(asName));
        const QString quoted = QuoteNameIfNeeded(line, ListSeparator1) + QStringLiteral(",1 2 3");
        Check(IsColorListLine(quoted));
        Check(ReadLineName(quoted) == TrimBlanksAndControls(line));

        (void)ColorComboHintText(line);
        try {
            (void)HTMLcolorToColor(line);
        } catch (const ConversionError &) {
        }
    }
    return 0;
}

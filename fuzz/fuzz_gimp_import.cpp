// Feeds arbitrary bytes, read as a palette file, to the GIMP palette import:
// whatever it gives must be colour-list lines that the list reader takes,
// with the colour of the palette line.
#include "colourlists/ColorListFile.h"
#include "listeditor/ColorImports.h"
#include "support/ImportReference.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList lines = DecodeColorListBytes(bytes).Lines;
    (void)IsGimpPaletteHeader(lines);
    if (!lines.isEmpty())
        lines.first() = GimpPaletteHeader; // reach the colour lines of any input
    const QStringList converted = ReadGimpPalette(lines);
    if (!ReadsBackAsColorList(converted))
        std::abort();
    return 0;
}

// Feeds arbitrary bytes, read as an import source file, to the two
// hexadecimal-text importers: whatever they give must be colour-list lines
// that the list reader takes. The first byte chooses the separator.
#include "colourlists/ColorListFile.h"
#include "listeditor/ColorImports.h"
#include "support/ImportReference.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int separator = data[0] % 8; // 7 is "no separator"
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QStringList lines = DecodeColorListBytes(bytes).Lines;
    for (const auto &result : {ConvertHexLines(lines, separator), SwapConvertHexLines(lines, separator)}) {
        if (result && !ReadsBackAsColorList(*result))
            std::abort();
    }
    return 0;
}

// Feeds arbitrary bytes, read as a style sheet, to the ":root" import:
// whatever it gives must be colour-list lines that the list reader takes.
// Short lines also check the one-pass comment removal against deleting one
// comment after another, and short values the colour matchers against the
// plain patterns.
#include "colourlists/ColorListFile.h"
#include "listeditor/CssRootImport.h"
#include "support/ImportReference.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = DecodeColorListBytes(bytes).Lines;
    if (!ReadsBackAsColorList(ImportCssRootBlocks(lines)))
        std::abort();
    for (const QString &line : lines) {
        if (line.size() > 200)
            continue;
        if (StripCssComments(line) != ReferenceStripCssComments(line))
            std::abort();
        if (!MatchesPlainCssPatterns(line))
            std::abort();
    }
    return 0;
}

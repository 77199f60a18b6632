#include "colour/ConversionError.h"
#include "mainwindow/PasteNormaliser.h"
#include "mainwindow/ValueFieldCopy.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

// Any pasted text: the normaliser either refuses it with a ConversionError or
// returns a text no longer than the input, with alpha values 0 .. 100 and
// only the two CMYK notations chosen. The value-field copy of the same text
// in every notation and style refuses or returns.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    TPasteHooks hooks;
    hooks.setAlpha = [](int a) {
        if (a < 0 || a > 100)
            abort();
    };
    hooks.setNotation = [](int n) {
        if (n != 9 && n != 10)
            abort();
    };
    try {
        const QString out = NormalisePastedColorText(text, hooks);
        if (out.size() > text.size())
            abort();
    } catch (const ConversionError &) {
    }

    if (LimitHintText(text).size() > MaxHintLength)
        abort();
    if (PastedLine(text).contains(QLatin1Char('\n')))
        abort();

    const int style = size ? data[0] % 5 - 1 : 0;
    TCopyStyles styles;
    styles.rgb = styles.hsv = styles.hsl = styles.cmyk = style;
    for (int notation = 0; notation < 15; ++notation) {
        try {
            ValueFieldCopyText(notation, text, styles, 50);
        } catch (const ConversionError &) {
        }
    }
    return 0;
}

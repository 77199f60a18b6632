#include "colour/ColorNotation.h"
#include "colour/NotationParser.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <exception>

// The first byte chooses the notation on entry (-1 to 15, so "no selection"
// and an index beyond the list are covered) and the locale; the rest is the
// typed text, as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const QLocale point(QLocale::English, QLocale::UnitedStates);
    static const QLocale comma(QLocale::German, QLocale::Germany);
    const int entry = int(data[0] % 17) - 1;
    const QLocale &locale = (data[0] & 0x80) ? comma : point;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    constexpr TGraphicsColor fallback = 0x123456;

    try {
        const TParsedColorText r = ParseNotationText(text, entry, fallback, locale);
        if (r.Reverted) {
            if (r.Color != fallback || r.CopyAs != entry)
                abort();
        } else {
            if (!IsColorNotation(r.CopyAs))
                abort();
            // Whatever was read can be written again.
            if (FormatColorNotation(r.Color, r.CopyAs, false, locale).isEmpty())
                abort();
            NotationHintText(r.Color, r.CopyAs, locale);
        }
    } catch (const NotationConversionError &e) {
        // Only the "&h" form, the comma-separated forms read in the chosen
        // notation and digit strings raise.
        if (e.CopyAs() != cnVBHex && e.CopyAs() != cnInteger && e.CopyAs() != entry)
            abort();
    } catch (...) {
        abort();
    }
    return 0;
}

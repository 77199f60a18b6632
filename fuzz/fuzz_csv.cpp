#include "colour/NewCSV.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

// The first byte chooses the separator and quote; the rest is the line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const char *const separators[] = {",", " ", "", ", ", ";", "\t", "\xc3\xa9"};
    const uint8_t selector = data[0];
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    TNewCSV csv;
    csv.SetSeparator(QString::fromUtf8(separators[selector % 7]));
    csv.SetDQ((selector & 0x80) ? '\'' : '"');
    csv.SetSourceString(line);

    // Every split gives at least one field, and the fields never hold more
    // characters than the line (quotes and separators are only ever dropped).
    if (csv.FieldCount() < 1 || csv.FieldCount() != csv.FieldList().size())
        abort();
    qsizetype total = 0;
    for (const QString &f : csv.FieldList())
        total += f.size();
    if (total > line.size())
        abort();
    return 0;
}

#pragma once

// The duplicate search done the slow, obvious way, for tests and benchmarks to
// compare the editor's search with: keys kept in a sorted string list that
// refuses a key equal to one it holds (ASCII letters without regard to case),
// each line split with TNewCSV and its numbers read with StrToInt.

#include "colour/ColorNotation.h"
#include "colour/ConversionError.h"
#include "colour/GraphicsColor.h"
#include "colour/NewCSV.h"
#include "colour/StrictConvert.h"
#include "colourlists/ColorListLine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>

struct ReferenceDuplicates
{
    QStringList entries;
    QList<int> indexes;
    int stoppedAt = -1; // the line that stopped the search, -1 when none did
};

inline int ReferenceCompareText(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// mode 1: by colour; otherwise by name.
inline ReferenceDuplicates ReferenceFindDuplicates(const QStringList &lines, int mode)
{
    ReferenceDuplicates result;
    QStringList keys; // sorted
    TNewCSV fields;
    fields.SetSeparator(ListSeparator1);
    TNewCSV parts;
    parts.SetSeparator(ListSeparator2);
    for (int i = 0; i < lines.size(); ++i) {
        QString colorKey;
        try {
            fields.SetSourceString(lines.at(i));
            if (fields.FieldCount() < 2)
                throw ConversionError(QStringLiteral("no value"));
            parts.SetSourceString(fields.FieldList().at(1));
            if (parts.FieldCount() < 3)
                throw ConversionError(QStringLiteral("too few parts"));
            colorKey = ColorToHexRGB(PackRGB(StrToInt(parts.FieldList().at(0)), StrToInt(parts.FieldList().at(1)),
                                             StrToInt(parts.FieldList().at(2))));
        } catch (const ConversionError &) {
            result.stoppedAt = i;
            return result;
        }
        const QString name = TrimBlanksAndControls(fields.FieldList().at(0));
        const QString key = mode == 1 ? colorKey : name;
        const auto at = std::lower_bound(keys.begin(), keys.end(), key, [](const QString &a, const QString &b) {
            return ReferenceCompareText(a, b) < 0;
        });
        if (at != keys.end() && ReferenceCompareText(*at, key) == 0) {
            result.entries.append(QuoteNameIfNeeded(name, ListSeparator1) + ListSeparator1
                                  + TrimBlanksAndControls(fields.FieldList().at(1)));
            result.indexes.append(i);
        } else {
            keys.insert(at, key);
        }
    }
    return result;
}

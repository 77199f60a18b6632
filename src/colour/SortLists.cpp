#include "SortLists.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <vector>

namespace {

// What the quick sort moves around: the line's collation key and where the
// line stood. All plain values, so an exchange is a few word swaps.
struct KeyedPosition
{
    const QCollatorSortKey *key;
    qsizetype position;
    bool empty;
};

// The collator's own comparison, from the keys: QCollator::compare puts an
// empty text before every other text, also before one that collates as
// nothing at all (only ignorable characters such as U+0000 or a soft
// hyphen), whose key equals the empty text's key.
int CompareKeyed(const KeyedPosition &a, const KeyedPosition &b)
{
    const int c = a.key->compare(*b.key);
    if (c != 0)
        return c;
    return int(b.empty) - int(a.empty);
}

void SortList(TSortLines &list, bool ascending)
{
    if (list.isEmpty())
        return;

    // Collation keys compare exactly as the collator compares the texts, so
    // each text is collated once instead of at every comparison.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(list.size()));
    for (const TSortLine &line : std::as_const(list))
        keys.push_back(collator.sortKey(line.Text));

    std::vector<KeyedPosition> order;
    order.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        order.push_back({&keys[i], qsizetype(i), list.at(qsizetype(i)).Text.isEmpty()});

    const qsizetype last = qsizetype(order.size()) - 1;
    if (ascending) {
        QuickSortRange(order.data(), 0, last,
                       [](const KeyedPosition &a, const KeyedPosition &b) { return CompareKeyed(a, b); });
    } else {
        QuickSortRange(order.data(), 0, last,
                       [](const KeyedPosition &a, const KeyedPosition &b) { return CompareKeyed(b, a); });
    }

    TSortLines sorted;
    sorted.reserve(list.size());
    for (const KeyedPosition &entry : order)
        sorted.append(std::move(list[entry.position]));
    list = std::move(sorted);
}

} // namespace

void SortListAscending(TSortLines &list)
{
    SortList(list, true);
}

void SortListDescending(TSortLines &list)
{
    SortList(list, false);
}

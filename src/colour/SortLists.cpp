#include "SortLists.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <vector>

namespace {

// What the quick sort moves around: the line's collation key and where the
// line stood. Both are plain values, so an exchange is two word swaps.
struct KeyedPosition
{
    const QCollatorSortKey *key;
    qsizetype position;
};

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
        order.push_back({&keys[i], qsizetype(i)});

    const qsizetype last = qsizetype(order.size()) - 1;
    if (ascending) {
        QuickSortRange(order.data(), 0, last, [](const KeyedPosition &a, const KeyedPosition &b) {
            return a.key->compare(*b.key);
        });
    } else {
        QuickSortRange(order.data(), 0, last, [](const KeyedPosition &a, const KeyedPosition &b) {
            return b.key->compare(*a.key);
        });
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

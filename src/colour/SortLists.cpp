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

// Whether the collator's keys ignore case as its comparison does. ICU's
// collators of real locales do; the C locale's keys are the texts' bytes,
// though its comparison folds case.
bool KeysIgnoreCase(const QCollator &collator)
{
    return collator.sortKey(QStringLiteral("a")).compare(collator.sortKey(QStringLiteral("A"))) == 0
        && collator.sortKey(QStringLiteral("b")).compare(collator.sortKey(QStringLiteral("A"))) > 0;
}

template <typename T, typename Compare>
void SortInDirection(std::vector<T> &order, bool ascending, const Compare &compare)
{
    const qsizetype last = qsizetype(order.size()) - 1;
    if (ascending)
        QuickSortRange(order.data(), 0, last, [&compare](const T &a, const T &b) { return compare(a, b); });
    else
        QuickSortRange(order.data(), 0, last, [&compare](const T &a, const T &b) { return compare(b, a); });
}

void TakeInOrder(TSortLines &list, const std::vector<qsizetype> &positions)
{
    TSortLines sorted;
    sorted.reserve(list.size());
    for (qsizetype position : positions)
        sorted.append(std::move(list[position]));
    list = std::move(sorted);
}

// Where the keys cannot be used, the texts are compared at every step: by
// the collator when its comparison ignores case, else by code points with
// case folded.
void SortByComparison(TSortLines &list, bool ascending, const QCollator &collator)
{
    const bool collatorIgnoresCase = collator.compare(QStringLiteral("a"), QStringLiteral("A")) == 0;
    std::vector<qsizetype> order(size_t(list.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    SortInDirection(order, ascending, [&](qsizetype a, qsizetype b) {
        const QString &left = list.at(a).Text;
        const QString &right = list.at(b).Text;
        return collatorIgnoresCase ? collator.compare(left, right) : left.compare(right, Qt::CaseInsensitive);
    });
    TakeInOrder(list, order);
}

void SortList(TSortLines &list, bool ascending)
{
    if (list.isEmpty())
        return;

    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    if (!KeysIgnoreCase(collator)) {
        SortByComparison(list, ascending, collator);
        return;
    }

    // Collation keys compare exactly as the collator compares the texts, so
    // each text is collated once instead of at every comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(list.size()));
    for (const TSortLine &line : std::as_const(list))
        keys.push_back(collator.sortKey(line.Text));

    std::vector<KeyedPosition> order;
    order.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        order.push_back({&keys[i], qsizetype(i), list.at(qsizetype(i)).Text.isEmpty()});
    SortInDirection(order, ascending, CompareKeyed);

    std::vector<qsizetype> positions;
    positions.reserve(order.size());
    for (const KeyedPosition &entry : order)
        positions.push_back(entry.position);
    TakeInOrder(list, positions);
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

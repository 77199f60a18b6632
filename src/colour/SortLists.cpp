#include "SortLists.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <thread>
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

// How many threads a pass over count lines is worth: one per 16,384 lines,
// at most eight.
qsizetype ThreadsFor(qsizetype count)
{
    constexpr qsizetype linesPerThread = 16384;
    const qsizetype hardware = qsizetype(std::max(1u, std::thread::hardware_concurrency()));
    return std::max<qsizetype>(1, std::min<qsizetype>({hardware, 8, count / linesPerThread}));
}

// work(slice, from, to) for each of `slices` equal slices of 0..count, the
// first on this thread, the others on threads of their own.
template <typename Work>
void InSlices(qsizetype count, qsizetype slices, const Work &work)
{
    const qsizetype size = (count + slices - 1) / slices;
    std::vector<std::thread> workers;
    workers.reserve(size_t(slices));
    for (qsizetype slice = 1; slice < slices; ++slice) {
        const qsizetype from = std::min(count, slice * size);
        const qsizetype to = std::min(count, from + size);
        workers.emplace_back([&work, slice, from, to] { work(slice, from, to); });
    }
    work(qsizetype(0), qsizetype(0), std::min(count, size));
    for (std::thread &worker : workers)
        worker.join();
}

// Collating the texts is most of a short list's sort, and each text is
// collated on its own, so a long list is collated in slices at once, each
// thread with a collator of its own (a copy would share the first one's
// state). The keys are the same as collated one by one.
std::vector<QCollatorSortKey> CollationKeys(const TSortLines &list, const QCollator &collator)
{
    const qsizetype count = list.size();
    std::vector<std::optional<QCollatorSortKey>> collated(static_cast<size_t>(count));
    InSlices(count, ThreadsFor(count), [&](qsizetype slice, qsizetype from, qsizetype to) {
        std::optional<QCollator> own;
        if (slice > 0) {
            own.emplace(collator.locale());
            own->setCaseSensitivity(collator.caseSensitivity());
            own->setNumericMode(collator.numericMode());
            own->setIgnorePunctuation(collator.ignorePunctuation());
        }
        const QCollator &use = own ? *own : collator;
        for (qsizetype i = from; i < to; ++i)
            collated[size_t(i)].emplace(use.sortKey(list.at(i).Text));
    });

    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(count));
    for (std::optional<QCollatorSortKey> &key : collated)
        keys.push_back(std::move(*key));
    return keys;
}

// What the quick sort moves around in a long list: a rank that orders the
// lines exactly as their keys do (equal keys, equal ranks) and where the line
// stood. Comparing two keys chases three pointers into memory spread over the
// whole list; comparing two ranks chases none.
struct RankedPosition
{
    qsizetype rank;
    qsizetype position;
};

int CompareRanked(const RankedPosition &a, const RankedPosition &b)
{
    return a.rank < b.rank ? -1 : (a.rank > b.rank ? 1 : 0);
}

// The ranks come from sorting the keys in slices at once and merging the
// slices pairwise; the order among equal keys does not matter here, so any
// sort gives the same ranks.
std::vector<RankedPosition> RankByKeys(const std::vector<KeyedPosition> &entries, qsizetype slices)
{
    const qsizetype count = qsizetype(entries.size());
    std::vector<qsizetype> byKey(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        byKey[size_t(i)] = i;
    const auto less = [&entries](qsizetype a, qsizetype b) {
        return CompareKeyed(entries[size_t(a)], entries[size_t(b)]) < 0;
    };
    InSlices(count, slices, [&](qsizetype, qsizetype from, qsizetype to) {
        std::sort(byKey.begin() + from, byKey.begin() + to, less);
    });
    const qsizetype sliceSize = (count + slices - 1) / slices;
    for (qsizetype run = sliceSize; run < count; run *= 2) {
        const qsizetype pairs = (count + 2 * run - 1) / (2 * run);
        InSlices(pairs, pairs, [&](qsizetype pair, qsizetype, qsizetype) {
            const qsizetype from = pair * 2 * run;
            const qsizetype middle = std::min(count, from + run);
            const qsizetype to = std::min(count, from + 2 * run);
            std::inplace_merge(byKey.begin() + from, byKey.begin() + middle, byKey.begin() + to, less);
        });
    }

    std::vector<RankedPosition> ranked(static_cast<size_t>(count));
    qsizetype rank = 0;
    for (qsizetype k = 0; k < count; ++k) {
        if (k > 0 && less(byKey[size_t(k - 1)], byKey[size_t(k)]))
            ++rank;
        ranked[size_t(byKey[size_t(k)])] = {rank, byKey[size_t(k)]};
    }
    return ranked;
}

template <typename T>
std::vector<qsizetype> PositionsOf(const std::vector<T> &order)
{
    std::vector<qsizetype> positions;
    positions.reserve(order.size());
    for (const T &entry : order)
        positions.push_back(entry.position);
    return positions;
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
    const std::vector<QCollatorSortKey> keys = CollationKeys(list, collator);

    std::vector<KeyedPosition> order;
    order.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        order.push_back({&keys[i], qsizetype(i), list.at(qsizetype(i)).Text.isEmpty()});

    // The quick sort sees only the signs of its comparisons, so ranks that
    // compare as the keys do give it exactly the same order.
    const qsizetype threads = ThreadsFor(list.size());
    if (threads > 1) {
        std::vector<RankedPosition> ranked = RankByKeys(order, threads);
        SortInDirection(ranked, ascending, CompareRanked);
        TakeInOrder(list, PositionsOf(ranked));
        return;
    }
    SortInDirection(order, ascending, CompareKeyed);
    TakeInOrder(list, PositionsOf(order));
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

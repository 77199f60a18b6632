#pragma once

#include "ConversionError.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <utility>

// One line of a list to sort, with the value that travels with it (the colour
// sorts attach the line's original position, so the sorted keys lead back to
// the lines they came from).
struct TSortLine
{
    QString Text;
    qint64 Object = 0;

    friend bool operator==(const TSortLine &, const TSortLine &) = default;
};
using TSortLines = QList<TSortLine>;

// Sort the lines in place by the user's locale (the default QLocale), ignoring
// case; each line keeps its Object. The order that lines comparing equal end
// up in is part of what the user sees in a sorted colour list, so it is fixed
// by the quick sort below, not left to a library sort: 'b', 'B', 'a' sorts to
// 'a', 'B', 'b'. An empty list is left as it is.
void SortListAscending(TSortLines &list);
void SortListDescending(TSortLines &list);

// The quick sort both use, on positions left .. right of items, with a
// three-way comparison of which only the sign counts (ascending: negative
// when a comes first):
//   the pivot is a copy of the item at the middle position (left + right) / 2,
//   taken once per partition; the left scan moves on while an item compares
//   less than the pivot, the right scan while one compares greater; items
//   where both scans stopped are exchanged, also when the two positions are the
//   same; then the parts left .. J and I .. right are sorted the same way.
// Items equal to the pivot stop both scans and are exchanged, so the sort is
// not stable. Sorting the smaller part first (and looping on the larger one)
// bounds the recursion depth; the parts are disjoint, so the order in which
// they are sorted does not change the result. The scans are kept within
// left .. right, which a consistent comparison never leaves anyway. A
// ConversionError from the comparison ends the work of the level it happened
// in and nothing else.
template <typename T, typename Compare>
void QuickSortRange(T *items, qsizetype left, qsizetype right, const Compare &compare)
{
    try {
        while (left < right) {
            qsizetype i = left;
            qsizetype j = right;
            const T pivot = items[left + (right - left) / 2];
            do {
                while (i < right && compare(items[i], pivot) < 0)
                    ++i;
                while (j > left && compare(items[j], pivot) > 0)
                    --j;
                if (i <= j) {
                    if (i != j) {
                        using std::swap;
                        swap(items[i], items[j]);
                    }
                    ++i;
                    --j;
                }
            } while (i <= j);

            if (j - left < right - i) {
                if (left < j)
                    QuickSortRange(items, left, j, compare);
                left = i;
            } else {
                if (i < right)
                    QuickSortRange(items, i, right, compare);
                right = j;
            }
        }
    } catch (const ConversionError &) {
    }
}

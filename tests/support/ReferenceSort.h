#pragma once

// The quick sort exactly as the list editor's sorts have always run it,
// written the plain way: the collator compares the texts at every step, the
// scans are unbounded, the recursion goes left and the loop goes right. The
// sorts under test must leave exactly the order it leaves.

#include "colour/SortLists.h"

#include <QCollator>
#include <QLocale>

inline void ReferenceSort(TSortLines &list, qsizetype l, qsizetype r, const QCollator &collator, int direction)
{
    qsizetype i = 0;
    do {
        i = l;
        qsizetype j = r;
        const QString pivot = list.at((l + r) / 2).Text;
        do {
            while (direction * collator.compare(list.at(i).Text, pivot) < 0)
                ++i;
            while (direction * collator.compare(list.at(j).Text, pivot) > 0)
                --j;
            if (i <= j) {
                list.swapItemsAt(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j)
            ReferenceSort(list, l, j, collator, direction);
        l = i;
    } while (i < r);
}

// The whole list with the default locale's collator, case ignored;
// direction 1 ascending, -1 descending.
inline void ReferenceSort(TSortLines &list, int direction)
{
    if (list.isEmpty())
        return;
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    ReferenceSort(list, 0, list.size() - 1, collator, direction);
}

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The duplicate search of the colour-list editor: lines that repeat an
// earlier line's key, by name or by colour. The first line with a key stays;
// every later line with the same key is a duplicate, in list order.
//
// Keys:
//  - by name: the name field (quotes resolved) without the characters up to
//    U+0020 at both ends; ASCII letters compare without regard to case,
//    every other character exactly ("é" and "É" differ);
//  - by colour: the colour built from the low bytes of the three value
//    numbers ("255 000 000" is "255 0 0", "256 0 0" is "0 0 0").
// The colour is read in both modes, so a line whose value is not three
// integers stops either search.
//
// The keys live in hash sets: the work grows with the list's length, not
// with its square.

// The items of the choice between the two searches (rgSearchDuplicates).
enum TDuplicateMode {
    dmName = 0,
    dmColor = 1,
};

struct TDuplicateSearchResult
{
    // One entry per duplicate: the trimmed name, quoted when it holds the
    // list separator or a double quote, the list separator, then the value
    // field trimmed (a colour-list line).
    QStringList Entries;
    // Entry k's position in the searched list.
    QList<int> Indexes;
    // Set when the search stopped on a line it could not read: the message,
    // naming the line. The entries found before it are complete.
    QString Error;
};

// Searches the lines; mode is the choice's item index (1 searches by colour,
// anything else by name).
TDuplicateSearchResult FindDuplicates(const QStringList &lines, int mode);

// Texts of the duplicate tab.
inline const QString NothingFoundText = QStringLiteral("Nothing found");
inline const QString DuplicateListTitle = QStringLiteral("List Duplicate Colors");
// count + " duplicate Colors found" + " by Name" (mode 0) or " by Color" (mode 1).
QString DuplicatesFoundText(qsizetype count, int mode);
// "List Duplicate Colors " + count.
QString DuplicateListTitleText(qsizetype count);
// "Found: " + count + " duplicate Colors": the label after the duplicates
// were deleted from the list.
QString DuplicatesDeletedText(qsizetype count);

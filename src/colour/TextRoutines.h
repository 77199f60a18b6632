#pragma once

#include "TextHelpers.h"

#include <QChar>
#include <QString>
#include <QStringView>

// Small text routines shared by the colour parser, the paste normaliser and
// the colour-list editor.
//
// Lengths and positions are those of the UTF-8 text. The routines compare
// UTF-16 code units, which for valid text finds exactly the matches a byte
// comparison finds: a UTF-8 sequence can only match where a character starts.

// Number of positions at which Sub occurs in Text; each search starts one
// character after the previous match began, so overlapping matches count
// ("aa" occurs twice in "aaa"). An empty Sub occurs nowhere.
qsizetype CountOccurrences(QStringView Sub, QStringView Text);
// The same, but a match at the very first character is not counted.
qsizetype CountOccurrencesAfterFirst(QStringView Sub, QStringView Text);

// Every Old replaced by New; when New is a blank, every Old is deleted.
QString ReplaceChar(const QString &Text, QChar Old, QChar New);

// Every occurrence of Old, found left to right without overlap, replaced by
// New (which may be empty). An empty Old leaves Text unchanged.
QString ReplaceAll(const QString &Text, QStringView Old, QStringView New);
// As ReplaceAll, occurrences found with ASCII letters compared without
// regard to case (other characters must be equal).
QString ReplaceAllIgnoreCase(const QString &Text, QStringView Old, QStringView New);
// Replace-all as the general string replacement does it; with IgnoreCase,
// characters are equal when their simple upper-case forms are ("é" matches
// "É"; the Kelvin sign, its own upper case, stays apart from "k").
QString ReplaceAllEx(const QString &Text, QStringView Old, QStringView New, bool IgnoreCase);

// Case-sensitive; an empty prefix or suffix gives true.
bool StartsWith(QStringView Text, QStringView Prefix);
bool EndsWith(QStringView Text, QStringView Suffix);

// When Text holds a "(" before its first ")", the part between the first "("
// and the first ")" loses its leading and trailing Ch and every run of Ch
// inside it shrinks to one; everything else is kept as it is.
QString CleanInsideParens(const QString &Text, QChar Ch);

// Helpers the notation code shares; not routines of their own elsewhere.
// Text without its leading and trailing characters below code 33.
QStringView TrimControlAndBlanks(QStringView Text);
// ASCII letters folded to lower case, every other character kept.
QString AsciiLower(QStringView Text);
// ASCII letters raised to upper case, every other character kept.
QString AsciiUpper(QStringView Text);

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The import tab's engines for hexadecimal colour texts and GIMP palettes:
// source lines in, colour-list lines ("name,R G B") out. Every line they give
// reads back as a colour-list line: names that hold a comma or a double quote
// are quoted (QuoteNameIfNeeded).

// The separator chooser: its item texts, and the separator of an item index
// (blank, comma, semicolon, bar, colon, point, TAB; any other index gives no
// separator at all).
const QStringList &ImportSeparatorItems();
QString ImportSeparator(int index);

// "Found Colors: " and the count.
QString FoundColorsText(qsizetype count);

// Some line, trimmed, begins with "#": the text is code-first.
bool HasCodeFirstLine(const QStringList &lines);

// Name-first hexadecimal text ("Red;#FF0000" with the separator ";").
// Gives nothing (nullopt: the converted list stays as it was) when there is
// no line or when any line, trimmed, begins with "#" (the text is code-first).
// Otherwise every occurrence of the separator becomes a blank, and each line
// that does not begin with "//" and holds a "#" outside double quotes gives
// its name (before the "#", trimmed) and the colour of the six digits after
// it; a code of another length gives "0 0 0", a six-character code that is
// not hexadecimal gives no line.
std::optional<QStringList> ConvertHexLines(const QStringList &importLines, int separatorIndex);

// Code-first hexadecimal text ("#FF0000 Red" with the blank separator): each
// line that is not a "//" line is trimmed and split at the separator, and its
// second and first fields (trimmed) swapped into "name,code"; a line without
// a second field is dropped. The swapped lines are then converted as
// ConvertHexLines does with the comma as separator. Gives nothing when there
// is no line, when no line begins with "#", or when a swapped line still
// begins with "#" (the source mixed code-first and name-first lines).
std::optional<QStringList> SwapConvertHexLines(const QStringList &importLines, int separatorIndex);

// GIMP palettes ----------------------------------------------------------------

inline const QString GimpPaletteHeader = QStringLiteral("GIMP Palette");
inline const QString GimpHeaderRefusedText =
    QStringLiteral("The first line of a Palette File should start with GIMP Palette");

// The first line is exactly "GIMP Palette" (an empty file has none).
bool IsGimpPaletteHeader(const QStringList &lines);

// Runs of characters other than blank and TAB; at most the first 60.
QStringList SplitWords(QStringView line);
// At least three words, the first three integers 0 to 255.
bool IsGimpColorLine(const QStringList &words);
// "0" put in front until the text has three characters.
QString ZeroPad3(QStringView word);

// The colour lines of a palette (the first line, the header, is not read):
// "name,RRR GGG BBB" with each value padded to three digits; an unnamed
// colour is "Color_" + its position among all colour lines. A value written
// with a sign ("+5") is written as its decimal value ("005"), so the line
// reads back.
QStringList ReadGimpPalette(const QStringList &source);

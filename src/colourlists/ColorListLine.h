#pragma once

#include "colour/GraphicsColor.h"

#include <QString>
#include <QStringView>
#include <optional>

// One colour of a colour list as a line of text: the name, ListSeparator1,
// then red, green and blue in decimal separated by ListSeparator2, as in
// "Alice Blue,240 248 255". A name that holds the separator or a double quote
// is stored between double quotes with each inner double quote doubled.
//
// Lines are split with TNewCSV: nothing is trimmed, quotes are resolved, and
// an unquoted separator always starts a new field.

inline const QString ListSeparator1 = QStringLiteral(",");
inline const QString ListSeparator2 = QStringLiteral(" ");

struct TColorListLine
{
    QString Name; // as the user sees it: quotes resolved
    TGraphicsColor Color = clBlack;

    // Reads a line: field 1 is the name, field 2 the value text, whose first
    // three parts are red, green and blue (further parts and further fields
    // are ignored). Each part is a decimal integer with an optional sign in
    // the 32-bit range; only its low 8 bits count, so "005" is 5, "256" is 0
    // and "-1" is 255. Fails (nullopt) when the line has fewer than two
    // fields, the value fewer than three parts, or a part is no integer (an
    // empty part, from two blanks in a row, is none).
    static std::optional<TColorListLine> Read(QStringView line,
                                              const QString &separator1 = ListSeparator1,
                                              const QString &separator2 = ListSeparator2);

    // The line text: the name exactly as held (not trimmed), quoted only when
    // it holds ListSeparator1 or a double quote, then the three values.
    QString Text() const;

    friend bool operator==(const TColorListLine &, const TColorListLine &) = default;
};

// The acceptance test of a colour-list file's first line: true when the line
// splits at ListSeparator1 into exactly two fields, whatever they hold.
bool IsColorListLine(QStringView line);

// Field 1 of a line split at the separator, quotes resolved (the name).
QString ReadLineName(QStringView line, const QString &separator1 = ListSeparator1);

// A line without double quotes, with one-character separators, read without
// the splitter: the name and value fields as slices of the line (the value
// field ends at the next separator1) and the first three value parts as
// integers; false when the line does not read that way.
bool ReadUnquotedLineFields(QStringView line, QChar separator1, QChar separator2, QStringView &name,
                            QStringView &value, qint32 (&rgb)[3]);

// The colour of a line (see TColorListLine::Read), or nullopt.
std::optional<TGraphicsColor> ReadLineColor(QStringView line,
                                            const QString &separator1 = ListSeparator1,
                                            const QString &separator2 = ListSeparator2);

// The text enclosed in the quote character, each quote character inside
// doubled.
QString QuoteString(QStringView text, QChar quote);

// Removes leading and trailing blanks and control characters (every
// character up to U+0020), nothing else.
QString TrimBlanksAndControls(QStringView text);
// The same as a view into the text.
QStringView TrimmedOfBlanksAndControls(QStringView text);

// A name as it is written into a line: trimmed, and enclosed in double quotes
// (QuoteString) when it holds the separator or a double quote.
QString QuoteNameIfNeeded(QStringView name, QStringView separator);

// "R G B": the low, middle and high bytes of the colour in decimal, joined by
// single blanks.
QString SpacedRGBText(TGraphicsColor color);

#pragma once

#include "colour/ConversionError.h"
#include "colour/GraphicsColor.h"
#include "colour/NewCSV.h"

#include <QString>
#include <QStringView>

// How the editor's list commands read and write the fields of a colour-list
// line ("name,R G B"): the line split at ListSeparator1, its value at
// ListSeparator2, quotes resolved, nothing trimmed.

// The run time's message for a field that is not there.
QString ListIndexErrorText(qsizetype index);

// A command that stops on a line says which line: the message, a blank line,
// then "Line " with the 1-based line number, ": " and the line's text.
QString LineErrorText(const QString &message, qsizetype index, const QString &line);
ConversionError LineError(const ConversionError &error, qsizetype index, const QString &line);

// One splitter pair, reused line after line.
class TColorLineSplitter
{
public:
    TColorLineSplitter();

    // Splits the line at the list separator. Throws ConversionError when it
    // has no value field.
    void SplitLine(const QString &line);
    // The name, quotes resolved.
    const QString &Name() const { return m_nameAndValue.FieldList().at(0); }
    // Field 1 of the line: the value text.
    const QString &Value() const { return m_nameAndValue.FieldList().at(1); }

    // Splits the value at the value separator. Throws ConversionError when it
    // has fewer than three parts (two blanks in a row make an empty part).
    void SplitValue();
    const QString &R() const { return m_values.FieldList().at(0); }
    const QString &G() const { return m_values.FieldList().at(1); }
    const QString &B() const { return m_values.FieldList().at(2); }

    // SplitLine, SplitValue, then red, green and blue converted to integers
    // (ConversionError when one is not) with their low bytes packed.
    TGraphicsColor ReadColor(const QString &line);

private:
    TNewCSV m_nameAndValue;
    TNewCSV m_values;
};

// A name as the bulk commands write it back: enclosed in double quotes, each
// inner double quote doubled, when it holds ListSeparator1 or a double quote;
// otherwise exactly as it is (not trimmed).
QString WriteLineName(const QString &name);

// Where the line's value field starts: just after the first ListSeparator1
// outside quotes; -1 when there is none. Everything from there on (the value
// and any further fields, quotes and all) is what a rename must keep.
qsizetype ValueFieldStart(QStringView line);

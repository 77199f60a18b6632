#pragma once

#include <QString>
#include <QStringList>

// Splits one line into fields at a one-character separator, honouring fields
// enclosed in the quote character. Setting SourceString splits at once.
//
// Only a separator of exactly one ASCII character ever matches (a separator of
// several characters, or of one non-ASCII character, which is several bytes in
// UTF-8, leaves the line in one field). The quote character is one ASCII
// character; a byte of 0x80 or above as quote character quotes nothing (in
// UTF-8 it could only match part of a character). Fields are never trimmed.
class TNewCSV
{
public:
    TNewCSV();

    const QString &SourceString() const { return m_source; }
    void SetSourceString(const QString &text);

    const QString &Separator() const { return m_separator; }
    void SetSeparator(const QString &separator) { m_separator = separator; }

    char DQ() const { return m_dq; }
    void SetDQ(char dq) { m_dq = dq; }

    const QStringList &FieldList() const { return m_fields; }
    int FieldCount() const { return m_fieldCount; }

private:
    QString m_source;
    QString m_separator = QStringLiteral(",");
    QStringList m_fields;
    int m_fieldCount = 1;
    char m_dq = '"';
};

#include "NewCSV.h"

TNewCSV::TNewCSV()
{
    SetSourceString(QStringLiteral("one,two,three"));
    SetSourceString(QString());
}

void TNewCSV::SetSourceString(const QString &text)
{
    m_fieldCount = 0;
    m_fields.clear();
    m_source = text;

    // Working on UTF-16 code units gives the same fields as working on UTF-8
    // bytes, because the separator and quote are ASCII and no unit of a
    // non-ASCII character equals an ASCII one.
    const bool canSplit = m_separator.size() == 1 && m_separator.at(0).unicode() < 0x80;
    const char16_t sep = canSplit ? m_separator.at(0).unicode() : 0;
    // A quote byte of 0x80 or above would only ever match part of a
    // multi-byte character, so such a quote character quotes nothing.
    const bool canQuote = static_cast<unsigned char>(m_dq) < 0x80;
    const char16_t dq = char16_t(static_cast<unsigned char>(m_dq));

    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    QString field;
    bool inQuotes = false;
    qsizetype runStart = 0; // start of the run of plain characters not yet copied
    const auto flushRun = [&](qsizetype end) {
        if (end > runStart)
            field.append(QStringView(p + runStart, end - runStart));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (canQuote && c == dq) {
            flushRun(i);
            if (inQuotes && i + 1 < n && p[i + 1] == dq) {
                field.append(QChar(dq));
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
            runStart = i + 1;
        } else if (canSplit && c == sep && !inQuotes) {
            flushRun(i);
            m_fields.append(field);
            field.clear();
            runStart = i + 1;
        }
    }
    flushRun(n);
    m_fields.append(field);
    m_fieldCount = int(m_fields.size());
}

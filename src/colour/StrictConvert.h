#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// Strict conversions of text to numbers. No blanks are skipped, no base
// prefixes are guessed and nothing out of range is wrapped: callers that must
// trim do so themselves. The Str* forms throw ConversionError, the Try* forms
// report failure.

// Optional '+' or '-' and ASCII digits, within the signed 32-bit range.
bool TryStrToInt(QStringView text, qint32 &value);
qint32 StrToInt(QStringView text);

// Optional '+' or '-' and ASCII digits, within the signed 64-bit range.
bool TryStrToInt64(QStringView text, qint64 &value);
qint64 StrToInt64(QStringView text);

// Hexadecimal digits only (no prefix, no sign); at most 32 bits, taken as the
// two's-complement value, so "FFFFFFFF" gives -1.
bool TryHexToInt(QStringView digits, qint32 &value);
qint32 HexToInt(QStringView digits);

// The value of one hexadecimal digit (either case); -1 for any other
// character.
inline int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A decimal number with the given decimal mark: optional sign, digits with at
// most one mark, at least one digit, an optional exponent ("e5", "E-3").
// NaN, infinities and numbers too large for a double are refused; a number
// too small for one reads as zero (with its sign), its nearest double.
bool TryStrToFloat(QStringView text, QChar decimalMark, double &value);
double StrToFloat(QStringView text, QChar decimalMark);

QString InvalidIntegerMessage(QStringView text);
QString InvalidFloatMessage(QStringView text);

#include "StrictConvert.h"

#include "ConversionError.h"
#include "TextHelpers.h"

#include <QByteArray>
#include <cmath>
#include <charconv>
#include <limits>

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

} // namespace

QString InvalidIntegerMessage(QStringView text)
{
    return QStringLiteral("\"%1\" is an invalid integer").arg(QuotedInMessage(text));
}

QString InvalidFloatMessage(QStringView text)
{
    return QStringLiteral("\"%1\" is an invalid float").arg(QuotedInMessage(text));
}

bool TryStrToInt64(QStringView text, qint64 &value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return false;
    // Accumulate negatively so that the most negative value fits.
    qint64 acc = 0;
    constexpr qint64 minValue = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i]))
            return false;
        const int digit = text[i].unicode() - '0';
        if (acc < (minValue + digit) / 10)
            return false;
        acc = acc * 10 - digit;
    }
    if (!negative) {
        if (acc == minValue)
            return false;
        acc = -acc;
    }
    value = acc;
    return true;
}

qint64 StrToInt64(QStringView text)
{
    qint64 v = 0;
    if (!TryStrToInt64(text, v))
        throw ConversionError(InvalidIntegerMessage(text));
    return v;
}

bool TryStrToInt(QStringView text, qint32 &value)
{
    // 11 characters hold every 32-bit value with its sign; longer digit
    // strings can only fit with leading zeros, which the 64-bit path handles.
    qint64 v = 0;
    if (!TryStrToInt64(text, v))
        return false;
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return false;
    value = static_cast<qint32>(v);
    return true;
}

qint32 StrToInt(QStringView text)
{
    qint32 v = 0;
    if (!TryStrToInt(text, v))
        throw ConversionError(InvalidIntegerMessage(text));
    return v;
}

bool TryHexToInt(QStringView digits, qint32 &value)
{
    if (digits.isEmpty())
        return false;
    quint64 acc = 0;
    for (QChar c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0)
            return false;
        acc = acc * 16 + quint64(d);
        if (acc > 0xFFFFFFFFull)
            return false;
    }
    value = static_cast<qint32>(static_cast<quint32>(acc));
    return true;
}

qint32 HexToInt(QStringView digits)
{
    qint32 v = 0;
    if (!TryHexToInt(digits, v))
        throw ConversionError(InvalidIntegerMessage(digits));
    return v;
}

bool TryStrToFloat(QStringView text, QChar decimalMark, double &value)
{
    // Validate the shape by hand, then read an ASCII copy with a point: the
    // library readers alone would accept blanks, "nan" or "inf".
    QByteArray ascii;
    ascii.reserve(text.size());
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ascii.append(char(text[i++].unicode()));
    }
    int digits = 0;
    // The power of ten of the first non-zero digit, counted apart from the
    // exponent; only its sign matters (see below), so it saturates.
    constexpr qint64 kSaturated = qint64(1) << 40;
    qint64 leadPower = 0;
    bool nonZeroSeen = false;
    while (i < n && isAsciiDigit(text[i])) {
        if (nonZeroSeen)
            leadPower = qMin(leadPower + 1, kSaturated);
        else if (text[i] != u'0')
            nonZeroSeen = true;
        ascii.append(char(text[i++].unicode()));
        ++digits;
    }
    if (i < n && text[i] == decimalMark) {
        ascii.append('.');
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            if (!nonZeroSeen) {
                leadPower = qMax(leadPower - 1, -kSaturated);
                nonZeroSeen = text[i] != u'0';
            }
            ascii.append(char(text[i++].unicode()));
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    qint64 exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ascii.append('e');
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ascii.append(char(text[i++].unicode()));
        }
        int expDigits = 0;
        while (i < n && isAsciiDigit(text[i])) {
            exponent = qMin(exponent * 10 + (text[i].unicode() - '0'), kSaturated);
            ascii.append(char(text[i++].unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n)
        return false;
    // from_chars ignores the C locale, which Qt sets from the environment.
    double v = 0;
    const char *first = ascii.constData();
    if (*first == '+') // from_chars takes no plus sign
        ++first;
    const char *last = ascii.constData() + ascii.size();
    const auto [end, ec] = std::from_chars(first, last, v);
    if (ec == std::errc::result_out_of_range && end == last && nonZeroSeen && leadPower + exponent < 0) {
        // Too small for a double: the nearest double is zero. Only numbers
        // too large for a double are refused.
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (ec != std::errc() || end != last || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double StrToFloat(QStringView text, QChar decimalMark)
{
    double v = 0;
    if (!TryStrToFloat(text, decimalMark, v))
        throw ConversionError(InvalidFloatMessage(text));
    return v;
}

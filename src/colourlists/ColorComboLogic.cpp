/*
 * Works out the texts and widths the colour combo box needs and converts between list lines,
 * colour values and HTML notation, without widgets or stored state. Lines are taken apart by
 * ReadLineColor and ReadLineName. A line without a readable colour gives an empty result, whereas
 * bad HTML digits throw.
 */
#include "ColorComboLogic.h"

#include "colour/ConversionError.h"
#include "colour/Rounding.h"
#include "colour/StrictConvert.h"

#include <algorithm>
#include <limits>

QString ColorComboHintText(const QString &line)
{
    QString text = line;
    text.replace(u',', QStringLiteral("  ["));
    return u' ' + text + QStringLiteral("] ");
}

int DropDownListWidth(int comboWidth, int rectWidth, const QStringList &items, const TTextWidthMeasure &textWidth)
{
    return DropDownListWidth(comboWidth, rectWidth, items, textWidth, {});
}

int DropDownListWidth(int comboWidth, int rectWidth, const QStringList &items, const TTextWidthMeasure &textWidth,
                      const TTextWidthMeasure &bound)
{
    const qint64 half = RoundHalfEven(rectWidth * 0.5);
    // With a combo width of 100 and a rectWidth of 20, a text of 60 gives iw = 115, which exceeds
    // 95, so w becomes 115 + 10 + 10 = 135. A following text of 70 gives 125, which is within 130
    // and changes nothing. The sums are 64-bit so that large measures cannot overflow before the
    // final clamp.
    qint64 w = comboWidth;
    for (const QString &item : items) {
        // The reverse of the widening test below, applied to the bound: an item skipped here could
        // not have widened the list.
        if (bound && qint64(bound(item)) + 55 <= w - 5)
            continue;
        const qint64 iw = qint64(textWidth(item)) + 55;
        if (w - 5 < iw)
            w = iw + half + 10;
    }
    return int(std::clamp<qint64>(w, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<TGraphicsColor> ComboItemColor(const QStringList &lines, qsizetype index,
                                             const QString &separator1, const QString &separator2)
{
    if (index < 0 || index >= lines.size())
        return std::nullopt;
    return ReadLineColor(lines.at(index), separator1, separator2);
}

QString ColorToHTMLcolor(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(ResolveColor(color));
    return QStringLiteral("#%1%2%3")
        .arg(c.R, 2, 16, QLatin1Char('0'))
        .arg(c.G, 2, 16, QLatin1Char('0'))
        .arg(c.B, 2, 16, QLatin1Char('0'))
        .toUpper();
}

TGraphicsColor HTMLcolorToColor(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Characters `from` and `from + 1`, counted from 1, as far as they exist.
    const auto pair = [&bytes](qsizetype from) { return bytes.mid(from - 1, 2); };
    // "#FF8000" gives "00" + "00" + "80" + "FF", so red ends up in the lowest byte and the top
    // byte stays zero. mid() past the end gives nothing, so "#12" becomes "0012".
    const QByteArray digits = "00" + pair(6) + pair(4) + pair(2);
    qint32 value = 0;
    if (!TryHexToInt(QString::fromLatin1(digits), value))
        throw ConversionError(InvalidIntegerMessage(u'$' + QString::fromUtf8(digits)));
    return value;
}

qsizetype FindLastColorItem(const QStringList &lines, TGraphicsColor color, const QString &separator1,
                            const QString &separator2)
{
    // Runs backwards so that the last of several equal colours wins; an unreadable line equals no
    // colour and is passed over.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (ReadLineColor(lines.at(i), separator1, separator2) == color)
            return i;
    }
    return -1;
}

QString LineWithColor(const QString &line, TGraphicsColor color, const QString &separator1)
{
    const QString name = ReadLineName(line, separator1);
    // An unquoted separator inside the name would be taken for the end of the name on the next
    // read. The isEmpty() test is needed because every string contains the empty string.
    const bool quote = (!separator1.isEmpty() && name.contains(separator1)) || name.contains(u'"');
    return (quote ? QuoteString(name, u'"') : name) + separator1 + SpacedRGBText(color);
}

#include "ColorSorts.h"

#include "colour/ConversionError.h"
#include "colour/NewCSV.h"
#include "colour/SortLists.h"
#include "colour/StrictConvert.h"

#include <algorithm>
#include <cmath>

namespace {

QString ListIndexError(qsizetype index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

const QString &Field(const TNewCSV &csv, qsizetype index)
{
    if (index >= csv.FieldList().size())
        throw ConversionError(ListIndexError(index));
    return csv.FieldList().at(index);
}

} // namespace

void SortByColorKey(const QStringList &Source, QStringList &Target, bool &lSortColorLD, const TColorKeyBuilder &key)
{
    if (Source.size() < 2)
        return;

    TNewCSV nameAndValue;
    nameAndValue.SetSeparator(QStringLiteral(","));
    TNewCSV values;
    values.SetSeparator(QStringLiteral(" "));

    TSortLines keys;
    keys.reserve(Source.size());
    try {
        for (qsizetype i = 0; i < Source.size(); ++i) {
            nameAndValue.SetSourceString(Source.at(i));
            values.SetSourceString(Field(nameAndValue, 1));
            keys.append({key(Field(values, 0), Field(values, 1), Field(values, 2)), i});
        }
    } catch (const ConversionError &) {
        // The direction flips as after every sort that got this far; the list
        // itself stays whole.
        lSortColorLD = !lSortColorLD;
        throw;
    }

    if (lSortColorLD)
        SortListAscending(keys);
    else
        SortListDescending(keys);

    QStringList output;
    output.reserve(keys.size());
    for (const TSortLine &entry : std::as_const(keys))
        output.append(Source.at(entry.Object));
    Target = std::move(output);
    lSortColorLD = !lSortColorLD;
}

float ColorLightness(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    const float r = float(c.R) / 255.0f;
    const float g = float(c.G) / 255.0f;
    const float b = float(c.B) / 255.0f;
    const float maximum = std::max({r, g, b});
    const float minimum = std::min({r, g, b});
    return (maximum + minimum) * 0.5f;
}

QString LightnessKeyText(float lightness, const QLocale &locale)
{
    constexpr int SignificantDigits = 10;
    const double value = double(lightness);
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0)
        return QStringLiteral("0");

    // "d.ddddddddde±x": the ten significant digits, rounded, and where the
    // decimal point belongs.
    const QString scientific = QString::number(std::fabs(value), 'e', SignificantDigits - 1);
    const qsizetype ePos = scientific.indexOf(u'e');
    const QString digits = scientific.left(1) + scientific.mid(2, ePos - 2);
    const int exponent = scientific.mid(ePos + 1).toInt();

    QString integerPart;
    QString fraction;
    if (exponent < 0) {
        integerPart = QStringLiteral("0");
        fraction = QString(-exponent - 1, u'0') + digits;
    } else if (exponent + 1 >= digits.size()) {
        integerPart = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        integerPart = digits.left(exponent + 1);
        fraction = digits.mid(exponent + 1);
    }
    while (fraction.endsWith(u'0'))
        fraction.chop(1);

    QString text = value < 0 ? locale.negativeSign() : QString();
    text += integerPart;
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    return text;
}

QString BrightnessKey(const QString &R, const QString &G, const QString &B)
{
    const TGraphicsColor color = PackRGB(StrToInt(R), StrToInt(G), StrToInt(B));
    return LightnessKeyText(ColorLightness(color));
}

void SortByBrightness(const QStringList &Source, QStringList &Target, bool &lSortColorLD)
{
    SortByColorKey(Source, Target, lSortColorLD, BrightnessKey);
}

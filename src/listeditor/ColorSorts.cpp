#include "ColorSorts.h"

#include "colour/ConversionError.h"
#include "colourlists/ColorListLine.h"
#include "colour/SortLists.h"
#include "colour/StrictConvert.h"
#include "colour/TextHelpers.h"
#include "ListLineFields.h"

#include <algorithm>
#include <vector>
#include <cmath>

namespace {

QStringList LinesInKeyOrder(const QStringList &Source, const TSortLines &keys)
{
    QStringList output;
    output.reserve(keys.size());
    for (const TSortLine &entry : keys)
        output.append(Source.at(entry.Object));
    return output;
}

// A colour key packed for comparing by code points: up to 16 ASCII
// characters, big-endian, padded with zero bytes (which sort a shorter key
// before a longer one it begins).
struct TPackedKey
{
    quint64 High = 0;
    quint64 Low = 0;
    qint64 Position = 0;
};

int ComparePacked(const TPackedKey &a, const TPackedKey &b)
{
    if (a.High != b.High)
        return a.High < b.High ? -1 : 1;
    if (a.Low != b.Low)
        return a.Low < b.Low ? -1 : 1;
    return 0;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The colour keys are digits, or (the lightness keys) a digit, the decimal
// separator and digits. For such keys the collator's order is the order of
// their code points: digits collate in numeric order, none is ignorable,
// none differs by case, and the one separator stands at the same place in
// every key that has it. So the same quick sort, comparing packed keys
// instead of collation keys, leaves exactly the same order, without
// collating a single key. False, with nothing done, for keys of any other
// shape (a sign or more than 16 characters in a value text), which then go
// through the collator.
bool SortDigitKeys(TSortLines &keys, bool ascending)
{
    std::vector<TPackedKey> packed;
    packed.reserve(size_t(keys.size()));
    QChar separator;
    for (const TSortLine &entry : std::as_const(keys)) {
        const QString &text = entry.Text;
        if (text.size() > 16)
            return false;
        TPackedKey key;
        key.Position = entry.Object;
        for (qsizetype i = 0; i < 16; ++i) {
            quint64 byte = 0;
            if (i < text.size()) {
                const QChar c = text.at(i);
                if (!IsAsciiDigit(c)) {
                    if (i != 1 || c.unicode() >= 0x80 || (!separator.isNull() && c != separator))
                        return false;
                    separator = c;
                }
                byte = c.unicode();
            }
            if (i < 8)
                key.High |= byte << (8 * (7 - i));
            else
                key.Low |= byte << (8 * (15 - i));
        }
        if (text.isEmpty())
            return false;
        packed.push_back(key);
    }

    const qsizetype last = qsizetype(packed.size()) - 1;
    if (ascending)
        QuickSortRange(packed.data(), 0, last, ComparePacked);
    else
        QuickSortRange(packed.data(), 0, last, [](const TPackedKey &a, const TPackedKey &b) { return ComparePacked(b, a); });

    TSortLines sorted;
    sorted.reserve(keys.size());
    for (const TPackedKey &key : packed)
        sorted.append({QString(), key.Position});
    keys = std::move(sorted);
    return true;
}

QString Digits(int value, qsizetype width)
{
    return PadLeft(QString::number(value), width, u'0');
}

} // namespace

void SortByColorKey(const QStringList &Source, QStringList &Target, bool &lSortColorLD, const TColorKeyBuilder &key)
{
    if (Source.size() < 2)
        return;

    TColorLineSplitter splitter;
    TSortLines keys;
    keys.reserve(Source.size());
    for (qsizetype i = 0; i < Source.size(); ++i) {
        try {
            splitter.SplitLine(Source.at(i));
            splitter.SplitValue();
            keys.append({key(splitter.R(), splitter.G(), splitter.B()), i});
        } catch (const ConversionError &error) {
            // The direction flips as after every sort that got this far; the
            // list itself stays whole, as every key is built before a line
            // moves.
            lSortColorLD = !lSortColorLD;
            throw LineError(error, i, Source.at(i));
        }
    }

    if (!SortDigitKeys(keys, lSortColorLD)) {
        if (lSortColorLD)
            SortListAscending(keys);
        else
            SortListDescending(keys);
    }
    Target = LinesInKeyOrder(Source, keys);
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

QString HsvKey(const QString &R, const QString &G, const QString &B, THsvKeyOrder order)
{
    const TRGBBytes c = UnpackRGB(PackRGB(StrToInt(R), StrToInt(G), StrToInt(B)));
    const THSVInt hsv = RGBToHSVInt(c.R, c.G, c.B);
    switch (order) {
    case THsvKeyOrder::Saturation:
        return Digits(hsv.S, 3) + Digits(hsv.H, 3) + Digits(hsv.V, 3);
    case THsvKeyOrder::Value:
        return Digits(hsv.V, 3) + Digits(hsv.H, 3) + Digits(hsv.S, 3);
    case THsvKeyOrder::Hue:
        break;
    }
    return Digits(hsv.H, 3) + Digits(hsv.S, 3) + Digits(hsv.V, 3);
}

QString RgbKey(const QString &R, const QString &G, const QString &B, TRgbKeyOrder order)
{
    // Converted only to check them: the key keeps the texts as written.
    StrToInt(R);
    StrToInt(G);
    StrToInt(B);
    const QString r = PadLeft(R, 3, u'0');
    const QString g = PadLeft(G, 3, u'0');
    const QString b = PadLeft(B, 3, u'0');
    switch (order) {
    case TRgbKeyOrder::Green:
        return g + r + b;
    case TRgbKeyOrder::Blue:
        return b + r + g;
    case TRgbKeyOrder::Red:
        break;
    }
    return r + g + b;
}

QString IntegerKey(const QString &R, const QString &G, const QString &B)
{
    return Digits(int(PackRGB(StrToInt(R), StrToInt(G), StrToInt(B))), 8);
}

void SortByHsvKey(const QStringList &Source, QStringList &Target, bool &lSortColorLD, THsvKeyOrder order)
{
    SortByColorKey(Source, Target, lSortColorLD,
                   [order](const QString &R, const QString &G, const QString &B) { return HsvKey(R, G, B, order); });
}

void SortByRgbKey(const QStringList &Source, QStringList &Target, bool &lSortColorLD, TRgbKeyOrder order)
{
    SortByColorKey(Source, Target, lSortColorLD,
                   [order](const QString &R, const QString &G, const QString &B) { return RgbKey(R, G, B, order); });
}

void SortByIntegerKey(const QStringList &Source, QStringList &Target, bool &lSortColorLD)
{
    SortByColorKey(Source, Target, lSortColorLD, IntegerKey);
}

TColorKeyBuilder HowToSortKey(int howToSort)
{
    const auto hsv = [](THsvKeyOrder order) -> TColorKeyBuilder {
        return [order](const QString &R, const QString &G, const QString &B) { return HsvKey(R, G, B, order); };
    };
    const auto rgb = [](TRgbKeyOrder order) -> TColorKeyBuilder {
        return [order](const QString &R, const QString &G, const QString &B) { return RgbKey(R, G, B, order); };
    };
    switch (howToSort) {
    case stHue: return hsv(THsvKeyOrder::Hue);
    case stSaturation: return hsv(THsvKeyOrder::Saturation);
    case stValue: return hsv(THsvKeyOrder::Value);
    case stRed: return rgb(TRgbKeyOrder::Red);
    case stGreen: return rgb(TRgbKeyOrder::Green);
    case stBlue: return rgb(TRgbKeyOrder::Blue);
    case stInteger: return IntegerKey;
    case stBrightness: return BrightnessKey;
    default: return {};
    }
}

bool SortByHowToSort(int howToSort, const QStringList &Source, QStringList &Target, bool &lSortColorLD)
{
    const TColorKeyBuilder key = HowToSortKey(howToSort);
    if (!key)
        return false;
    SortByColorKey(Source, Target, lSortColorLD, key);
    return true;
}

QStringList HowToSortCaptions()
{
    return {QStringLiteral("Sort on Hue"),     QStringLiteral("Sort on Saturation"), QStringLiteral("Sort on Value"),
            QStringLiteral("Sort on Red"),     QStringLiteral("Sort on Green"),      QStringLiteral("Sort on Blue"),
            QStringLiteral("Sort on Integer"), QStringLiteral("Sort on Brightness")};
}

static QString NameKey(const QString &line, TColorLineSplitter &splitter)
{
    // Without quotes the key is the line itself up to a second separator:
    // the same text the splitter would give, without building it.
    if (!line.contains(u'"')) {
        const qsizetype first = line.indexOf(ListSeparator1);
        if (first >= 0) {
            const qsizetype second = line.indexOf(ListSeparator1, first + 1);
            return second < 0 ? line : line.left(second);
        }
    }
    splitter.SplitLine(line);
    return splitter.Name() + ListSeparator1 + splitter.Value();
}

void SortByName(const QStringList &Source, QStringList &Target, bool &lSortNameAZ)
{
    TColorLineSplitter splitter;
    TSortLines keys;
    keys.reserve(Source.size());
    for (qsizetype i = 0; i < Source.size(); ++i) {
        try {
            keys.append({NameKey(Source.at(i), splitter), i});
        } catch (const ConversionError &error) {
            lSortNameAZ = !lSortNameAZ;
            throw LineError(error, i, Source.at(i));
        }
    }

    if (lSortNameAZ)
        SortListAscending(keys);
    else
        SortListDescending(keys);
    Target = LinesInKeyOrder(Source, keys);
    lSortNameAZ = !lSortNameAZ;
}

/*
 * Stateless helpers for the current colour: integer arithmetic on unpacked channels, random draws
 * from the caller's Chance, and the texts built around a value.
 */
#include "CurrentColorLogic.h"

#include "Services.h"
#include "colour/Rounding.h"

TGraphicsColor BlendPercent(TGraphicsColor A, TGraphicsColor B, int P)
{
    // The mask wraps P, so 256 counts as 0; 101 to 255 stay and push the mix beyond A.
    const int p = P & 0xFF;
    const TRGBBytes a = UnpackRGB(A);
    const TRGBBytes b = UnpackRGB(B);
    // p weighs A's channel x: with x = 255, y = 0 and p = 50 this is 12750 / 100 = 127.
    const auto mix = [p](int x, int y) { return (y * (100 - p) + x * p) / 100; };
    return PackRGB(mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B));
}

int AlphaOpacity(int P)
{
    // Above 100 percent the mask wraps: 101 gives 257.55, rounded to 258, kept as 2.
    return int(RoundHalfEven(P / 100.0 * 255)) & 0xFF;
}

TGraphicsColor RandomColor(Chance &chance)
{
    // Separate statements fix the draw order; C++ leaves the evaluation order of function
    // arguments unspecified.
    const int blue = chance.Random(256);
    const int green = chance.Random(256);
    const int red = chance.Random(256);
    return PackRGB(red, green, blue);
}

QList<TGraphicsColor> ColorDialogCustomColors()
{
    return {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
            0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
            0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};
}

QString HueHint(const QString &text)
{
    return QStringLiteral("Hue = ") + text + QStringLiteral("\u00B0 ");
}

QString SaturationHint(const QString &text)
{
    return QStringLiteral("Saturation = ") + text + QLatin1Char(' ');
}

QString ValueHint(const QString &text)
{
    return QStringLiteral("Value = ") + text + QLatin1Char(' ');
}

QString AlphaLabelCaption(int opacity)
{
    return QStringLiteral("A: ") + QString::number(opacity);
}

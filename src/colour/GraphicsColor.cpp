/*
 * Converts packed $00BBGGRR colours to and from HSV, HSL, CMYK and percentages, and picks black or
 * white to contrast with a colour. Most conversions unpack a colour into channels, compute in
 * floating point, round half to even and pack the result again. Packing keeps the low byte of each
 * channel, so a result outside 0 to 255 wraps unless it was clamped before. System colours get
 * their real value only through ResolveColor, which asks the one resolver shared by the whole
 * program; functions that unpack directly see the raw bits.
 */
#include "GraphicsColor.h"

#include "Rounding.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

// Windows' default scheme, written as $BBGGRR, indexed by COLOR_* number.
constexpr std::array<TGraphicsColor, 31> kDefaultScheme = {
    0xC8C8C8, // 0 scroll bar
    0x000000, // 1 desktop
    0xD1B499, // 2 active caption
    0xDBCDBF, // 3 inactive caption
    0xF0F0F0, // 4 menu
    0xFFFFFF, // 5 window
    0x646464, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0x000000, // 9 caption text
    0xB4B4B4, // 10 active border
    0xFCF7F4, // 11 inactive border
    0xABABAB, // 12 application workspace
    0xD77800, // 13 highlight
    0xFFFFFF, // 14 highlighted text
    0xF0F0F0, // 15 button face
    0xA0A0A0, // 16 button shadow
    0x6D6D6D, // 17 grey text
    0x000000, // 18 button text
    0x000000, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x696969, // 21 3D dark shadow
    0xE3E3E3, // 22 3D light
    0x000000, // 23 tooltip text
    0xE1FFFF, // 24 tooltip background
    0x000000, // 25 unused
    0xCC6600, // 26 hot-tracked item
    0xEAD1B9, // 27 gradient of the active caption
    0xF2E4D7, // 28 gradient of the inactive caption
    0xFF9933, // 29 menu highlight
    0xF0F0F0, // 30 menu bar
};

// A local static is built on first use, so a resolver can be installed even while other globals
// are still being initialised.
SystemColorResolver &resolver()
{
    static SystemColorResolver r;
    return r;
}

} // namespace

TGraphicsColor DefaultSystemColor(int slot)
{
    if (slot < 0 || slot >= int(kDefaultScheme.size()))
        return clBlack;
    return kDefaultScheme[size_t(slot)];
}

// Installing an empty function brings back the fixed default table, because ResolveColor tests the
// resolver before calling it.
void SetSystemColorResolver(SystemColorResolver r)
{
    resolver() = std::move(r);
}

TGraphicsColor ResolveColor(TGraphicsColor color)
{
    if (IsSystemColor(color)) {
        const int slot = color & 0xFF;
        const SystemColorResolver &r = resolver();
        color = r ? r(slot) : DefaultSystemColor(slot);
    }
    // The mask also applies to ordinary colours, so clNone ($1FFFFFFF) comes out as white.
    return color & 0xFFFFFF;
}

TGraphicsColor InvertColor(TGraphicsColor color)
{
    // XOR with $FFFFFF turns each channel x into 255 - x, so $C8C8C8 becomes $373737.
    return ResolveColor(color) ^ 0xFFFFFF;
}

QString RedAsText(TGraphicsColor color)
{
    return QString::number(color & 0xFF);
}

QString GreenAsText(TGraphicsColor color)
{
    return QString::number((color >> 8) & 0xFF);
}

QString BlueAsText(TGraphicsColor color)
{
    return QString::number((color >> 16) & 0xFF);
}

TGraphicsColor RGBPercentToColor(float R, float G, float B)
{
    const auto channel = [](float x) {
        const float clamped = ClampSingle(x, 0, 100);
        const float scaled = static_cast<float>(PercentOf(clamped, 255));
        // 50 percent scales to 127.5, and the tie goes to the even 128.
        return RoundHalfEven(scaled);
    };
    return PackRGB(channel(R), channel(G), channel(B));
}

// Hue is returned as a fraction of a turn, saturation and value as 0 to 1 for channels of 0 to
// 255. Greys leave early with hue 0, which also keeps black from dividing by a zero maximum.
THSVFloat RGBToHSVFloat(int R, int G, int B)
{
    const double r = R / 255.0;
    const double g = G / 255.0;
    const double b = B / 255.0;
    const double Max = std::max({r, g, b});
    const double Min = std::min({r, g, b});
    const double D = Max - Min;
    THSVFloat out;
    if (D == 0) {
        out.H = 0;
        out.S = 0;
    } else {
        double H = 0;
        if (r == Max) {
            H = (g - b) / D;
            // With red largest and blue above green the quotient is negative; adding 6 sectors
            // moves it to the end of the circle. For 255, 0, 128 it goes from about -0.5 to 5.5, a
            // hue of about 0.916.
            if (b > g)
                H = H + 6;
        } else if (g == Max) {
            H = (b - r) / D + 2;
        } else {
            H = (r - g) / D + 4;
        }
        out.H = H / 6;
        out.S = D / Max;
    }
    out.V = Max;
    return out;
}

TRGBBytes HSVFloatToRGB(double H, double S, double V)
{
    const double i = std::floor(6 * H);
    // Converting NaN or infinity to int is undefined, so such a hue ends here as black.
    if (!std::isfinite(i))
        return {0, 0, 0};
    // f is the position inside the sector. H 0.25 with S and V at 1 gives i = 1, f = 0.5, q = 0.5
    // and p = 0, hence 128, 255, 0.
    const double f = 6 * H - i;
    const double p = (1 - S) * V;
    const double q = (1 - f * S) * V;
    const double t = (1 - (1 - f) * S) * V;
    // The remainder of truncating division keeps the sign of i.
    const int sector = static_cast<int>(std::fmod(i, 6.0));
    double r = 0, g = 0, b = 0;
    switch (sector) {
    case 0: r = V; g = t; b = p; break;
    case 1: r = q; g = V; b = p; break;
    case 2: r = p; g = V; b = t; break;
    case 3: r = p; g = q; b = V; break;
    case 4: r = t; g = p; b = V; break;
    case 5: r = V; g = p; b = q; break;
    // Reached when a negative hue leaves a sector of -1 to -5. A hue of exactly 1 leaves sector 0
    // and is red again.
    default: return {0, 0, 0};
    }
    const auto toInt = [](double x) { return static_cast<int>(std::clamp<qint64>(RoundHalfEven(x * 255), INT_MIN, INT_MAX)); };
    return {toInt(r), toInt(g), toInt(b)};
}

TGraphicsColor HSVFloatToColor(double H, double S, double V)
{
    const TRGBBytes c = HSVFloatToRGB(H, S, V);
    return PackRGB(c.R, c.G, c.B);
}

// Hue is in degrees, saturation and value run from 0 to 255 for byte channels. The hue can round
// up to 360: 255, 0, 1 gives 359.76. HSVIntToRGBTriple accepts that as 0.
THSVInt RGBToHSVInt(int R, int G, int B)
{
    const int V = std::max({R, G, B});
    const int Min = std::min({R, G, B});
    const double D = V - Min;
    const double S1 = V == 0 ? 0.0 : D / V;
    double H1 = 0;
    if (S1 != 0) {
        if (R == V)
            H1 = 60 * (G - B) / D;
        else if (G == V)
            H1 = 60 * (B - R) / D + 120;
        else
            H1 = 60 * (R - G) / D + 240;
        if (H1 < 0)
            H1 = H1 + 360;
    }
    return {int(RoundHalfEven(H1)), int(RoundHalfEven(S1 * 255)), V};
}

int GetHSVHue(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    return RGBToHSVInt(c.R, c.G, c.B).H;
}

int GetHSVSaturation(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    return RGBToHSVInt(c.R, c.G, c.B).S;
}

int GetHSVValue(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    return RGBToHSVInt(c.R, c.G, c.B).V;
}

TRGBTriple HSVIntToRGBTriple(int Hin, int Sin, int Vin)
{
    qint64 H = Hin;
    const qint64 S = Sin;
    const qint64 V = Vin;
    // Only one turn is removed or added, which covers -360 to 720. A larger hue leaves a sector
    // above 5 and ends in the default case as black.
    if (H > 360)
        H = H - 360;
    if (H < 0)
        H = H + 360;
    if (S == 0)
        return MakeRGBTriple(V, V, V);
    // 360 / 60 would be sector 6, which has no case below.
    if (H == 360)
        H = 0;
    const qint64 f = H % 60;
    const qint64 sector = H / 60;
    const qint64 SV = S * V;
    const qint64 p = V - SV / 255;
    // f counts to 60 and S to 255, so their product is divided by 60 * 255. For H 30, S 255, V 255
    // the term in t is 1950750 / 15300 = 127 after truncation, so t is 128 and the result 255,
    // 128, 0.
    const qint64 q = V - (SV * f) / HSVIntDivisor;
    const qint64 t = V - ((60 - f) * SV) / HSVIntDivisor;
    switch (sector) {
    case 0: return MakeRGBTriple(V, t, p);
    case 1: return MakeRGBTriple(q, V, p);
    case 2: return MakeRGBTriple(p, V, t);
    case 3: return MakeRGBTriple(p, q, V);
    case 4: return MakeRGBTriple(t, p, V);
    case 5: return MakeRGBTriple(V, p, q);
    default: return MakeRGBTriple(0, 0, 0);
    }
}

TRGBBytes HSVIntToRGB(int H, int S, int V)
{
    const TRGBTriple t = HSVIntToRGBTriple(H, S, V);
    return {t.rgbtRed, t.rgbtGreen, t.rgbtBlue};
}

THSLInt ColorToHSLInt(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    const double r = c.R / 255.0;
    const double g = c.G / 255.0;
    const double b = c.B / 255.0;
    const double Max = std::max({r, g, b});
    const double Min = std::min({r, g, b});
    const double L = (Max + Min) * 0.5;
    double H = 0;
    double S = 0;
    if (Max != Min) {
        const double D = Max - Min;
        // Max and Min differ here, so neither divisor can be zero. Pure red has L 0.5 and takes
        // the second form, 1 / (2 - 1), which gives 100 percent.
        S = L < 0.5 ? D / (Max + Min) : D / (2 - Max - Min);
        if (r == Max)
            H = (g - b) / D;
        else if (g == Max)
            H = (b - r) / D + 2;
        else
            H = (r - g) / D + 4;
        H = H / 6;
        if (H < 0)
            H = H + 1;
    }
    return {int(RoundHalfEven(360 * H)), int(RoundHalfEven(100 * S)), int(RoundHalfEven(100 * L))};
}

TGraphicsColor HSLIntToColor(int H, int S, int L)
{
    // Saturation and lightness are clamped but the hue is not; HueToChannel folds it back by one
    // turn at most.
    S = std::clamp(S, 0, 100);
    L = std::clamp(L, 0, 100);
    return HSLToColor(H / 360.0, S / 100.0, L / 100.0);
}

// Follows one channel around the hue circle: it rises from p to q in the first sixth, stays at q
// up to one half, falls back by two thirds and rests at p. The caller shifts x by a third of a
// turn to get red and blue from the same curve.
int HueToChannel(double p, double q, double x)
{
    if (x < 0)
        x = x + 1;
    else if (x > 1)
        x = x - 1;
    double v;
    if (6 * x < 1)
        v = (q - p) * x * 6 + p;
    else if (2 * x < 1)
        v = q;
    else if (3 * x < 2)
        v = (2.0 / 3 - x) * (q - p) * 6 + p;
    else
        v = p;
    return RoundToByte(v * 255);
}

TGraphicsColor HSLToColor(double H, double S, double L)
{
    if (S == 0) {
        const qint64 grey = RoundHalfEven(L * 255);
        return PackRGB(grey, grey, grey);
    }
    // q is the highest channel and p the lowest, with L as their mean. H 0, S 1, L 0.5 gives q = 1
    // and p = 0, so red is 255 and the others 0.
    const double q = L <= 0.5 ? (1 + S) * L : (L + S) - L * S;
    const double p = 2 * L - q;
    return PackRGB(HueToChannel(p, q, H + 1.0 / 3), HueToChannel(p, q, H), HueToChannel(p, q, H - 1.0 / 3));
}

TCMYK ColorToCMYK(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    // For black K would be 1 and the divisions by 1 - K below would be 0 / 0.
    if (c.R == 0 && c.G == 0 && c.B == 0)
        return {0, 0, 0, 255};
    const double r = c.R / 255.0;
    const double g = c.G / 255.0;
    const double b = c.B / 255.0;
    // K is the darkness common to the three channels, and each ink is what remains, relative to 1
    // - K. 255, 128, 0 gives K 0 and the inks 0, 127, 255.
    const double K = std::min({1 - r, 1 - g, 1 - b});
    const double C = (1 - r - K) / (1 - K);
    const double M = (1 - g - K) / (1 - K);
    const double Y = (1 - b - K) / (1 - K);
    return {int(RoundHalfEven(255 * C)), int(RoundHalfEven(255 * M)), int(RoundHalfEven(255 * Y)),
            int(RoundHalfEven(255 * K))};
}

TGraphicsColor CMYKToColor(qint64 C, qint64 M, qint64 Y, qint64 K)
{
    // Callers pass values read from text; keep the products inside 64 bits.
    const auto clampArg = [](qint64 v) { return std::clamp<qint64>(v, -(qint64(1) << 31), qint64(1) << 31); };
    C = clampArg(C);
    M = clampArg(M);
    Y = clampArg(Y);
    K = clampArg(K);
    // With each factor at most 2^31 + 255 in size, the product stays just above 2^62 and fits. The
    // results are not clamped: C = -1 with K = 0 gives 256, which PackRGB stores as 0.
    const qint64 R = (255 - C) * (255 - K) / 255;
    const qint64 G = (255 - M) * (255 - K) / 255;
    const qint64 B = (255 - Y) * (255 - K) / 255;
    return PackRGB(R, G, B);
}

TGraphicsColor ContrastColor(TGraphicsColor color)
{
    // System colours have the top bit set and are negative, so they get white here without being
    // resolved, as does black.
    if (color <= 0)
        return clWhite;
    if (color == clWhite)
        return clBlack;
    const TRGBBytes c = UnpackRGB(color);
    // x is the weighted darkness: yellow gives about 0.11 and gets black, pure red about 0.70 and
    // gets white.
    const double x = 1 - (c.R * 0.299 + c.G * 0.587 + c.B * 0.114) / 255;
    return x < 0.5 ? clBlack : clWhite;
}

TGraphicsColor ContrastColorBySum(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(ResolveColor(color));
    // 384 is 3 * 128, so the unweighted mean decides. Pure green sums to 255 and gets white here,
    // while ContrastColor, which weights green most, answers black.
    return c.R + c.G + c.B >= 384 ? clBlack : clWhite;
}

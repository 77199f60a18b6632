/*
 * Converts between sRGB and OKLCH by way of linear light and Oklab, in which lightness, a and b
 * are rectangular coordinates and chroma and hue their polar form. There are two ways back, and
 * they are not interchangeable: OklchToColor takes the hue in radians and applies the piecewise
 * sRGB curve, while OklchToRGBGamma takes degrees and a plain 1/2.2 power. Each has a Try form
 * that rejects values which are not finite before converting.
 */
#include "ColorOKLCH.h"

#include "Rounding.h"

#include <cmath>

namespace {

constexpr double kOneThird = 0.3333333333333333;
constexpr double kInvGamma24 = 0.4166666666666667;
constexpr double kInvGamma22 = 0.45454545454545453;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;

// Components may fall below 0 or above 1 when the OKLCH colour lies outside sRGB; the callers
// clamp them.
struct Linear
{
    double r, g, b;
};

// L, a, b -> linear sRGB through the cube-root responses, cubed as x*x*x.
Linear OklabToLinear(double L, double a, double b)
{
    const double l_ = 1 * L + 0.3963377774 * a + 0.2158037573 * b;
    const double m_ = 1 * L + -0.1055613458 * a + -0.0638541728 * b;
    const double s_ = 1 * L + -0.0894841775 * a + -1.2914855480 * b;
    const double l = l_ * l_ * l_;
    const double m = m_ * m_ * m_;
    const double s = s_ * s_ * s_;
    return {
        4.0767416621 * l + -3.3077115913 * m + 0.2309699292 * s,
        -1.2684380046 * l + 2.6097574011 * m + -0.3413193965 * s,
        -0.0041960863 * l + -0.7034186147 * m + 1.7076147010 * s,
    };
}

double NormaliseByte(quint8 v)
{
    // Divided in single precision, then widened.
    return static_cast<double>(static_cast<float>(v) / 255.0f);
}

} // namespace

double SRGBToLinear(double x)
{
    if (x > 0.04045)
        return std::pow((x + 0.055) / 1.055, 2.4);
    return x / 12.92;
}

double LinearToSRGB(double x)
{
    // Negative input takes the straight segment below, so pow never gets a negative base, which
    // would give NaN.
    if (x > 0.0031308)
        return 1.055 * std::pow(x, kInvGamma24) - 0.055;
    return 12.92 * x;
}

// A NaN fails both comparisons and comes back as Hi, whereas Clamp01 returns it unchanged.
double ClampRange(double x, double Lo, double Hi)
{
    if (x < Lo)
        return Lo;
    if (x <= Hi)
        return x;
    return Hi;
}

double Clamp01(double x)
{
    if (x < 0)
        return 0;
    if (x > 1)
        return 1;
    return x;
}

TOklab RGBNormToOklab(const TRGBNorm &rgb)
{
    const double r = SRGBToLinear(rgb.red);
    const double g = SRGBToLinear(rgb.green);
    const double b = SRGBToLinear(rgb.blue);
    const double l = 0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b;
    const double m = 0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b;
    const double s = 0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b;
    // The weights above are all positive, so components from 0 to 1 never give a negative base
    // here.
    const double l_ = std::pow(l, kOneThird);
    const double m_ = std::pow(m, kOneThird);
    const double s_ = std::pow(s, kOneThird);
    return {
        0.2104542553 * l_ + 0.7936177850 * m_ + -0.0040720468 * s_,
        1.9779984951 * l_ + -2.4285922050 * m_ + 0.4505937099 * s_,
        0.0259040371 * l_ + 0.7827717662 * m_ + -0.8086757660 * s_,
    };
}

TOklch OklabToOklch(const TOklab &lab)
{
    const double C = std::sqrt(lab.b * lab.b + lab.a * lab.a);
    // atan2 returns -pi to pi, and the shift brings negative angles into the upper half of the
    // circle: -pi/2 becomes 3pi/2, or 270 degrees. For greys a and b are close to zero, so the
    // angle carries no meaning.
    double H = std::atan2(lab.b, lab.a);
    if (H < 0)
        H = H + kTwoPi;
    return {lab.L, C, H};
}

TOklch RGBToOklch(const TRGB &rgb)
{
    const TRGBNorm norm{NormaliseByte(rgb.red), NormaliseByte(rgb.green), NormaliseByte(rgb.blue)};
    return OklabToOklch(RGBNormToOklab(norm));
}

double OklchHueDegrees(const TOklch &lch)
{
    return lch.H * kRadToDeg;
}

TGraphicsColor OklchToColor(double L, double C, double h)
{
    const double a = C * std::cos(h);
    const double b = C * std::sin(h);
    const Linear lin = OklabToLinear(L, a, b);
    // Each channel is clipped on its own, so a colour outside sRGB can change in hue as well as in
    // strength.
    const auto channel = [](double x) { return RoundHalfEven(Clamp01(LinearToSRGB(x)) * 255); };
    return PackRGB(channel(lin.r), channel(lin.g), channel(lin.b));
}

TRGB OklchToRGBGamma(double L, double C, double hueDegrees)
{
    const double h = hueDegrees * kDegToRad;
    const double a = C * std::cos(h);
    const double b = C * std::sin(h);
    const Linear lin = OklabToLinear(L, a, b);
    const auto channel = [](double x) {
        // The result differs from OklchToColor for the same light: a linear 0.5 gives 186 here and
        // 188 with the sRGB curve.
        return static_cast<quint8>(RoundHalfEven(std::pow(ClampRange(x, 0, 1), kInvGamma22) * 255) & 0xFF);
    };
    return {channel(lin.r), channel(lin.g), channel(lin.b)};
}

bool TryOklchToRGBGamma(double L, double C, double hueDegrees, TRGB &rgb)
{
    if (!std::isfinite(L) || !std::isfinite(C) || !std::isfinite(hueDegrees))
        return false;
    const double h = hueDegrees * kDegToRad;
    const Linear lin = OklabToLinear(L, C * std::cos(h), C * std::sin(h));
    // Finite input can still overflow when the responses are cubed, as a lightness of 1e200 does,
    // so the linear values are tested too. On failure rgb keeps its old value.
    if (!std::isfinite(lin.r) || !std::isfinite(lin.g) || !std::isfinite(lin.b))
        return false;
    rgb = OklchToRGBGamma(L, C, hueDegrees);
    return true;
}

// Here h is in radians, unlike hueDegrees in TryOklchToRGBGamma. The color argument is written
// only on success.
bool TryOklchToColor(double L, double C, double h, TGraphicsColor &color)
{
    if (!std::isfinite(L) || !std::isfinite(C) || !std::isfinite(h))
        return false;
    const Linear lin = OklabToLinear(L, C * std::cos(h), C * std::sin(h));
    if (!std::isfinite(lin.r) || !std::isfinite(lin.g) || !std::isfinite(lin.b))
        return false;
    color = OklchToColor(L, C, h);
    return true;
}

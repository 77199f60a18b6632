#pragma once

#include "GraphicsColor.h"

#include <QtGlobal>

// 8-bit sRGB <-> OKLab / OKLCH. The conversions are plain value types: every
// result is returned by value, so nothing needs to be freed.

struct TRGB
{
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    friend bool operator==(const TRGB &, const TRGB &) = default;
};

// Gamma-encoded sRGB components, 0 to 1.
struct TRGBNorm
{
    double red = 0;
    double green = 0;
    double blue = 0;
};

struct TOklab
{
    double L = 0;
    double a = 0;
    double b = 0;
};

// H in radians, 0 to below 2 pi.
struct TOklch
{
    double L = 0;
    double C = 0;
    double H = 0;
};

double SRGBToLinear(double x);
double LinearToSRGB(double x);
double ClampRange(double x, double Lo, double Hi);
double Clamp01(double x);

TOklab RGBNormToOklab(const TRGBNorm &rgb);
TOklch OklabToOklch(const TOklab &lab);
TOklch RGBToOklch(const TRGB &rgb);
double OklchHueDegrees(const TOklch &lch);

// L, C and a hue in radians; sRGB transfer, then clamped per channel.
TGraphicsColor OklchToColor(double L, double C, double h);
// L, C and a hue in degrees; clamped per channel, then a plain 1/2.2 gamma.
// Gives visibly different bytes from OklchToColor; the CSS import relies on it.
TRGB OklchToRGBGamma(double L, double C, double hueDegrees);
// As OklchToRGBGamma, but refuses input that is not finite or whose
// arithmetic leaves the finite range, instead of clamping what is left.
bool TryOklchToRGBGamma(double L, double C, double hueDegrees, TRGB &rgb);

// As OklchToColor, but refuses input that is not finite or whose arithmetic
// leaves the finite range (a huge L or C), instead of clamping what is left.
bool TryOklchToColor(double L, double C, double h, TGraphicsColor &color);

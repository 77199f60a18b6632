#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// A colour as the whole program passes it around: a signed 32-bit value laid
// out $00BBGGRR (red in the LOW byte, the reverse of QRgb). A value whose top
// byte is $80 names a slot of the user's colour scheme (a system colour).
using TGraphicsColor = qint32;

constexpr int HSLHueScale = 360;
constexpr int HSLSaturationScale = 100;
constexpr int HSLLightnessScale = 100;
constexpr int HSVIntDivisor = 15300; // 60 * 255

constexpr TGraphicsColor clBlack = 0x000000;
constexpr TGraphicsColor clWhite = 0xFFFFFF;
// The toolkit's "no colour".
constexpr TGraphicsColor clNone = 0x1FFFFFFF;

// Windows bitmap triple order: blue, green, red.
struct TRGBTriple
{
    quint8 rgbtBlue = 0;
    quint8 rgbtGreen = 0;
    quint8 rgbtRed = 0;
};

struct TRGBBytes
{
    int R = 0;
    int G = 0;
    int B = 0;
    friend bool operator==(const TRGBBytes &, const TRGBBytes &) = default;
};

struct THSVFloat
{
    double H = 0;
    double S = 0;
    double V = 0;
};

struct THSVInt
{
    int H = 0;
    int S = 0;
    int V = 0;
    friend bool operator==(const THSVInt &, const THSVInt &) = default;
};

struct THSLInt
{
    int H = 0;
    int S = 0;
    int L = 0;
    friend bool operator==(const THSLInt &, const THSLInt &) = default;
};

struct TCMYK
{
    int C = 0;
    int M = 0;
    int Y = 0;
    int K = 0;
    friend bool operator==(const TCMYK &, const TCMYK &) = default;
};

// System colours -------------------------------------------------------------

inline bool IsSystemColor(TGraphicsColor color)
{
    return (quint32(color) >> 24) == 0x80;
}

// Maps a scheme slot (the low byte of a system colour, numbered as Windows'
// COLOR_* constants) to its current $00BBGGRR value. The GUI installs one that
// reads the application palette; the default is a fixed table of the Windows
// defaults, so results without a GUI are reproducible.
using SystemColorResolver = std::function<TGraphicsColor(int slot)>;
void SetSystemColorResolver(SystemColorResolver resolver);
TGraphicsColor DefaultSystemColor(int slot);

// A system colour replaced by its current value, an ordinary colour unchanged;
// the result keeps its low 24 bits only.
TGraphicsColor ResolveColor(TGraphicsColor color);

// Packing -----------------------------------------------------------------------

// Each argument contributes its low byte.
inline TGraphicsColor PackRGB(qint64 R, qint64 G, qint64 B)
{
    return TGraphicsColor((R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16));
}

inline TRGBBytes UnpackRGB(TGraphicsColor color)
{
    return {int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)};
}

inline TRGBTriple MakeRGBTriple(qint64 R, qint64 G, qint64 B)
{
    return {quint8(B & 0xFF), quint8(G & 0xFF), quint8(R & 0xFF)};
}

TGraphicsColor InvertColor(TGraphicsColor color);

QString RedAsText(TGraphicsColor color);
QString GreenAsText(TGraphicsColor color);
QString BlueAsText(TGraphicsColor color);

// Arithmetic helpers --------------------------------------------------------------

inline double PercentOf(double a, double b)
{
    return a * b / 100;
}

inline float ClampSingle(float x, float Lo, float Hi)
{
    if (x < Lo)
        return Lo;
    if (x <= Hi)
        return x;
    return Hi;
}

// Conversions ---------------------------------------------------------------------

TGraphicsColor RGBPercentToColor(float R, float G, float B);

THSVFloat RGBToHSVFloat(int R, int G, int B);
TRGBBytes HSVFloatToRGB(double H, double S, double V);
TGraphicsColor HSVFloatToColor(double H, double S, double V);

THSVInt RGBToHSVInt(int R, int G, int B);
int GetHSVHue(TGraphicsColor color);
int GetHSVSaturation(TGraphicsColor color);
int GetHSVValue(TGraphicsColor color);
TRGBTriple HSVIntToRGBTriple(int H, int S, int V);
TRGBBytes HSVIntToRGB(int H, int S, int V);

THSLInt ColorToHSLInt(TGraphicsColor color);
TGraphicsColor HSLIntToColor(int H, int S, int L);
TGraphicsColor HSLToColor(double H, double S, double L);
int HueToChannel(double p, double q, double x);

TCMYK ColorToCMYK(TGraphicsColor color);
TGraphicsColor CMYKToColor(qint64 C, qint64 M, qint64 Y, qint64 K);

TGraphicsColor ContrastColor(TGraphicsColor color);
TGraphicsColor ContrastColorBySum(TGraphicsColor color);

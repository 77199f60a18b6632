/*
 * Implements sliders for hue, saturation and value on a shared base that stores a fraction and
 * converts it to an integer scale on reading. Writes of integers go through the relative setters,
 * which clamp, ignore unchanged values and then repaint or invalidate the gradient. The slider's
 * own quantity and its own hue emit changed(); the brightness or saturation that merely tints a
 * gradient does not. Each fillGradient varies one component along the track and holds the other
 * two fixed.
 */
#include "HSVColorPickers.h"

#include "colour/GraphicsColor.h"
#include "colour/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHueScale = 360;
// 359/360, about 0.9972: a relative hue of 1 would be the same red as 0.
constexpr double kMaxRelativeHue = (kHueScale - 1) / double(kHueScale);

// The clamped value, or `current` for NaN (which no slider can show).
double clampRelative(double relative, double maxRelative, double current)
{
    // std::clamp would let NaN through, and since NaN never equals itself, the setters' unchanged
    // test would fail on every later call.
    if (std::isnan(relative))
        return current;
    return std::clamp(relative, 0.0, maxRelative);
}

int onScale(double relative, int scale)
{
    // Ties go to the even neighbour: 0.5 on scale 255 is 127.5 and gives 128.
    return int(RoundHalfEven(relative * scale));
}

// Position i of `width` pixels as a fraction 0..1 of the track.
double fractionAt(int i, int width)
{
    // Dividing by width - 1 makes the last pixel exactly 1: with 101 pixels, i = 50 gives 0.5. A
    // single pixel gives 0 instead of dividing by zero.
    return width > 1 ? double(i) / (width - 1) : 0.0;
}

QRgb hsvPixel(double h, double s, double v)
{
    const TRGBBytes c = HSVFloatToRGB(h, s, v);
    return qRgb(c.R, c.G, c.B);
}

} // namespace

// TRelativeColorPicker ------------------------------------------------------------

TRelativeColorPicker::TRelativeColorPicker(int scale, double maxRelative, const QString &hintFormat, QWidget *parent)
    : TSliderPicker(parent)
    , m_scale(scale)
    , m_maxRelative(maxRelative)
{
    setHintFormat(hintFormat);
}

void TRelativeColorPicker::setRelativeValue(double relative)
{
    relative = clampRelative(relative, m_maxRelative, m_relative);
    if (relative == m_relative)
        return;
    m_relative = relative;
    update();
    emit changed();
}

int TRelativeColorPicker::value() const
{
    return onScale(m_relative, m_scale);
}

void TRelativeColorPicker::setValue(int value)
{
    // Writing back a value just read can move the fraction: 0.5 reads as 128 on scale 255, and
    // writing 128 stores 128/255, about 0.502, which emits changed().
    setRelativeValue(double(value) / m_scale);
}

int TRelativeColorPicker::maxPosition() const
{
    // For hue this is 359 rather than 360, matching the highest value that can be read back.
    return onScale(m_maxRelative, m_scale);
}

QString TRelativeColorPicker::valueText() const
{
    return QString::number(value());
}

// THColorPicker -------------------------------------------------------------------

THColorPicker::THColorPicker(QWidget *parent)
    : TRelativeColorPicker(kHueScale, kMaxRelativeHue, QStringLiteral("Hue: %value\u00B0 [selected]"), parent)
{
}

void THColorPicker::fillGradient(QRgb *line, int width) const
{
    for (int i = 0; i < width; ++i)
        line[i] = hsvPixel(fractionAt(i, width) * maxRelative(), 1, 1);
}

// TOwnHueColorPicker --------------------------------------------------------------

TOwnHueColorPicker::TOwnHueColorPicker(int scale, const QString &hintFormat, QWidget *parent)
    : TRelativeColorPicker(scale, 1.0, hintFormat, parent)
{
}

void TOwnHueColorPicker::setRelativeHue(double relative)
{
    relative = clampRelative(relative, kMaxRelativeHue, m_relativeHue);
    if (relative == m_relativeHue)
        return;
    m_relativeHue = relative;
    // The gradient is marked stale before the signal, so slots run with the new hue already in
    // effect.
    invalidateGradient();
    emit changed();
}

int TOwnHueColorPicker::hue() const
{
    return onScale(m_relativeHue, kHueScale);
}

void TOwnHueColorPicker::setHue(int hue)
{
    // A hue of 360 becomes 1.0, is clamped to 359/360 and reads back as 359; negative hues become
    // 0 and do not wrap round.
    setRelativeHue(double(hue) / kHueScale);
}

// TSColorPicker -------------------------------------------------------------------

TSColorPicker::TSColorPicker(QWidget *parent)
    : TOwnHueColorPicker(255, QStringLiteral("Saturation: %value [selected]"), parent)
{
}

void TSColorPicker::setRelativeBrightness(double relative)
{
    relative = clampRelative(relative, 1.0, m_relativeBrightness);
    if (relative == m_relativeBrightness)
        return;
    m_relativeBrightness = relative;
    // No changed() here, since the selected saturation is still the same; only the track's colours
    // differ.
    invalidateGradient();
}

int TSColorPicker::brightness() const
{
    return onScale(m_relativeBrightness, 255);
}

void TSColorPicker::setBrightness(int value)
{
    setRelativeBrightness(double(value) / 255);
}

void TSColorPicker::fillGradient(QRgb *line, int width) const
{
    for (int i = 0; i < width; ++i)
        line[i] = hsvPixel(relativeHue(), fractionAt(i, width), m_relativeBrightness);
}

// TLVColorPicker ------------------------------------------------------------------

TLVColorPicker::TLVColorPicker(QWidget *parent)
    : TOwnHueColorPicker(255, QStringLiteral("Value: %v"), parent)
{
}

void TLVColorPicker::setRelativeSaturation(double relative)
{
    relative = clampRelative(relative, 1.0, m_relativeSaturation);
    if (relative == m_relativeSaturation)
        return;
    m_relativeSaturation = relative;
    // The stored value is untouched, so the track is redrawn without a signal.
    invalidateGradient();
}

int TLVColorPicker::saturation() const
{
    return onScale(m_relativeSaturation, 255);
}

void TLVColorPicker::setSaturation(int value)
{
    setRelativeSaturation(double(value) / 255);
}

void TLVColorPicker::fillGradient(QRgb *line, int width) const
{
    for (int i = 0; i < width; ++i)
        line[i] = hsvPixel(relativeHue(), m_relativeSaturation, fractionAt(i, width));
}

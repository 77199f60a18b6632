#pragma once

#include "SliderPicker.h"

// A slider that keeps its quantity as a relative double and shows it as an
// integer on a scale: reading gives relative * scale rounded to the nearest
// integer, ties to even; writing an integer sets relative := integer / scale.
// The relative value is clamped to 0 .. maxRelative (1 for saturation and
// value; 1 - 1/360 for hue, so a hue of 360 written reads back as 359).
class TRelativeColorPicker : public TSliderPicker
{
    Q_OBJECT

public:
    double relativeValue() const { return m_relative; }
    // Clamped; NaN is ignored. Emits changed() when the relative value changes.
    void setRelativeValue(double relative);

    int value() const;
    void setValue(int value);

    int scale() const { return m_scale; }
    double maxRelative() const { return m_maxRelative; }

protected:
    TRelativeColorPicker(int scale, double maxRelative, const QString &hintFormat, QWidget *parent);

    int maxPosition() const override;
    int position() const override { return value(); }
    void setPosition(int p) override { setValue(p); }
    QString valueText() const override;

private:
    int m_scale;
    double m_maxRelative;
    double m_relative = 0;
};

// Hue, scale 360, kept below 1 - 1/360. Its gradient is the full hue circle.
class THColorPicker : public TRelativeColorPicker
{
    Q_OBJECT
public:
    explicit THColorPicker(QWidget *parent = nullptr);

protected:
    void fillGradient(QRgb *line, int width) const override;
};

// The saturation and value sliders also hold a hue of their own that colours
// their gradient. A change of that hue counts as a change of the slider: it
// emits changed() (the window recomputes the colour on it), exactly when the
// relative hue changes. The hue is clamped as the hue slider's is.
class TOwnHueColorPicker : public TRelativeColorPicker
{
    Q_OBJECT

public:
    double relativeHue() const { return m_relativeHue; }
    void setRelativeHue(double relative);
    // On the hue scale 360, rounded ties to even.
    int hue() const;
    void setHue(int hue);

protected:
    TOwnHueColorPicker(int scale, const QString &hintFormat, QWidget *parent);

private:
    double m_relativeHue = 0;
};

// Saturation, scale 255; the gradient runs saturation 0..1 at its own hue and
// its own value (brightness, 1 unless set). The brightness only colours the
// gradient: changing it emits nothing.
class TSColorPicker : public TOwnHueColorPicker
{
    Q_OBJECT
public:
    explicit TSColorPicker(QWidget *parent = nullptr);

    double relativeBrightness() const { return m_relativeBrightness; }
    void setRelativeBrightness(double relative);
    int brightness() const;
    void setBrightness(int value);

protected:
    void fillGradient(QRgb *line, int width) const override;

private:
    double m_relativeBrightness = 1;
};

// Value (brightness), in value mode, scale 255; the gradient runs value 0..1
// at its own hue and its own saturation (1 unless set). The saturation only
// colours the gradient: changing it emits nothing.
class TLVColorPicker : public TOwnHueColorPicker
{
    Q_OBJECT
public:
    explicit TLVColorPicker(QWidget *parent = nullptr);

    double relativeSaturation() const { return m_relativeSaturation; }
    void setRelativeSaturation(double relative);
    int saturation() const;
    void setSaturation(int value);

protected:
    void fillGradient(QRgb *line, int width) const override;

private:
    double m_relativeSaturation = 1;
};

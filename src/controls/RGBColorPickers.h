#pragma once

#include "SliderPicker.h"
#include "colour/GraphicsColor.h"

// A slider for one channel of red, green or blue: an integer 0..255 (values
// outside are clamped). Its gradient runs its own channel from 0 to 255 over
// the other two channels of the colour set with setGradientColor, so the
// window keeps it following the current colour.
class TChannelColorPicker : public TSliderPicker
{
    Q_OBJECT

public:
    int value() const { return m_value; }
    // Emits changed() when the clamped value differs from the present one.
    void setValue(int value);

    TGraphicsColor gradientColor() const { return m_gradientColor; }
    // Only the two other channels count; a system colour is resolved first.
    // Repaints lazily; emits nothing.
    void setGradientColor(TGraphicsColor color);

protected:
    // channel: 0 red, 1 green, 2 blue (the byte of TGraphicsColor it owns).
    TChannelColorPicker(int channel, const QString &hintFormat, QWidget *parent);

    int maxPosition() const override { return 255; }
    int position() const override { return m_value; }
    void setPosition(int p) override { setValue(p); }
    QString valueText() const override;
    void fillGradient(QRgb *line, int width) const override;

private:
    int m_channel;
    int m_value = 0;
    TGraphicsColor m_gradientColor = 0;
};

class TRColorPicker : public TChannelColorPicker
{
    Q_OBJECT
public:
    explicit TRColorPicker(QWidget *parent = nullptr);
};

class TGColorPicker : public TChannelColorPicker
{
    Q_OBJECT
public:
    explicit TGColorPicker(QWidget *parent = nullptr);
};

class TBColorPicker : public TChannelColorPicker
{
    Q_OBJECT
public:
    explicit TBColorPicker(QWidget *parent = nullptr);
};

/*
 * Implements the sliders for red, green and blue on one shared class, in which the channel number
 * selects both the byte masked out of the gradient colour and the component that varies along the
 * track. Value and gradient colour are independent: setting one leaves the other alone.
 */
#include "RGBColorPickers.h"

#include "colour/Rounding.h"

#include <algorithm>

TChannelColorPicker::TChannelColorPicker(int channel, const QString &hintFormat, QWidget *parent)
    : TSliderPicker(parent)
    , m_channel(channel)
{
    setHintFormat(hintFormat);
}

void TChannelColorPicker::setValue(int value)
{
    value = std::clamp(value, 0, 255);
    if (value == m_value)
        return;
    m_value = value;
    update();
    emit changed();
}

void TChannelColorPicker::setGradientColor(TGraphicsColor color)
{
    // Clears the picker's own byte: for channel 1, 0x123456 becomes 0x120056. A colour that
    // differs in that channel alone compares equal below and costs no repaint.
    const TGraphicsColor others = ResolveColor(color) & ~(0xFF << (8 * m_channel));
    if (others == m_gradientColor)
        return;
    m_gradientColor = others;
    invalidateGradient();
}

QString TChannelColorPicker::valueText() const
{
    return QString::number(m_value);
}

void TChannelColorPicker::fillGradient(QRgb *line, int width) const
{
    const TRGBBytes base = UnpackRGB(m_gradientColor);
    int rgb[3] = {base.R, base.G, base.B};
    for (int i = 0; i < width; ++i) {
        // At width 256 pixel i gets the value i; at 190 pixel 189 still gets 255. A single pixel
        // shows 0, avoiding a division by zero.
        rgb[m_channel] = width > 1 ? int(RoundHalfEven(255.0 * i / (width - 1))) : 0;
        line[i] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
}

TRColorPicker::TRColorPicker(QWidget *parent)
    : TChannelColorPicker(0, QStringLiteral("Red: %value [selected]"), parent)
{
}

TGColorPicker::TGColorPicker(QWidget *parent)
    : TChannelColorPicker(1, QStringLiteral("Green: %value [selected]"), parent)
{
}

TBColorPicker::TBColorPicker(QWidget *parent)
    : TChannelColorPicker(2, QStringLiteral("Blue: %value [selected]"), parent)
{
}

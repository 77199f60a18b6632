/*
 * Gives the slider base class a clamped percentage, its text and the drawing of groove and thumb.
 * Changes made through setPosition() end in setValue(), so they share its clamping and its single
 * changed() signal, sent after the new value is stored.
 */
#include "AlphaSlider.h"

#include "QtColor.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kGrooveHeight = 6;
constexpr int kThumbHalfWidth = 4;
} // namespace

TAlphaSlider::TAlphaSlider(QWidget *parent)
    : TSliderPicker(parent)
{
}

void TAlphaSlider::setValue(int value)
{
    value = std::clamp(value, 0, 100);
    if (value == m_value)
        return;
    m_value = value;
    update();
    emit changed();
}

void TAlphaSlider::setColor(TGraphicsColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QString TAlphaSlider::valueText() const
{
    return QString::number(m_value);
}

void TAlphaSlider::paintTrack(QPainter &painter, const QRect &track)
{
    const int top = track.top() + (track.height() - kGrooveHeight) / 2;
    // The half-pixel inset puts the one-pixel outline on pixel centres. With a track 20 high, top
    // is 7 and the outline runs from 7.5 to 12.5, covering six rows.
    const QRectF groove(track.left() + 0.5, top + 0.5, track.width() - 1, kGrooveHeight - 1);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(GraphicsColorToQColor(m_color));
    painter.drawRoundedRect(groove, 2, 2);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void TAlphaSlider::paintMarker(QPainter &painter, const QRect &track, int x)
{
    // Centred on pixel x: for x = 50 it spans 46.5 to 54.5.
    const QRectF thumb(x - kThumbHalfWidth + 0.5, track.top() + 0.5, 2 * kThumbHalfWidth, track.height() - 1);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Dark));
    painter.setBrush(palette().color(QPalette::Button));
    painter.drawRoundedRect(thumb, 2, 2);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

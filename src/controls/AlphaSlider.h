#pragma once

#include "SliderPicker.h"
#include "colour/GraphicsColor.h"

// The alpha-percentage slider: an integer 0..100 in steps of 1 (clamped),
// drawn as a clear slider (no background of its own) whose groove shows
// `color` — the window sets it to the current colour blended with white by the
// percentage. Emits changed() only when the value changes.
class TAlphaSlider : public TSliderPicker
{
    Q_OBJECT

public:
    explicit TAlphaSlider(QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);

    TGraphicsColor color() const { return m_color; }
    // Repaints only; emits nothing.
    void setColor(TGraphicsColor color);

protected:
    int maxPosition() const override { return 100; }
    int position() const override { return m_value; }
    void setPosition(int p) override { setValue(p); }
    QString valueText() const override;
    void paintTrack(QPainter &painter, const QRect &track) override;
    void paintMarker(QPainter &painter, const QRect &track, int x) override;

private:
    int m_value = 0;
    TGraphicsColor m_color = clWhite;
};

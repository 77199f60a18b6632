#pragma once

#include <QImage>
#include <QWidget>

// Common ground of the horizontal slider pickers (red, green, blue, hue,
// saturation, value) and the alpha slider: a track with a marker, set by mouse
// press and drag or by the keyboard, with change and mouse-release signals.
//
// The marker moves on an integer grid 0 .. maxPosition() spread over the
// track's width; each picker maps grid positions to its own value.
//
// Hints: a picker has a hint format (as "Red: %value [selected]") and a Hint
// text that the window may set. The tooltip shows the Hint when one is set;
// with no Hint it shows the hint format with "%value" (and "%v") replaced by
// the selected value, so "[selected]" stays as written and marks that the
// number is the selected one, not the one under the pointer. The window's
// "RGB %" hints ("Red: 100 % [selected]") use the same form with percentages.
class TSliderPicker : public QWidget
{
    Q_OBJECT

public:
    QString hint() const { return m_hint; }
    void setHint(const QString &hint) { m_hint = hint; }
    QString hintFormat() const { return m_hintFormat; }
    void setHintFormat(const QString &format) { m_hintFormat = format; }
    // The text the tooltip shows (see above); empty means no tooltip.
    QString hintText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The value changed, whoever changed it; never for a value set to itself.
    void changed();
    // A mouse button pressed on the picker was released (any button).
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);

protected:
    explicit TSliderPicker(QWidget *parent = nullptr);

    virtual int maxPosition() const = 0;
    virtual int position() const = 0;
    // The user chose grid position p (already clamped); the picker sets its
    // value from it, emitting changed() when the value changes.
    virtual void setPosition(int p) = 0;
    // The selected value as the hint shows it.
    virtual QString valueText() const = 0;

    // Fills one line of `width` pixels; pixel i shows the colour at
    // i / (width - 1) of the range. Called from paintEvent only, and only when
    // the width changed or invalidateGradient() was called.
    virtual void fillGradient(QRgb *line, int width) const;
    void invalidateGradient();

    virtual void paintTrack(QPainter &painter, const QRect &track);
    virtual void paintMarker(QPainter &painter, const QRect &track, int x);

    QRect trackRect() const;
    int markerX(const QRect &track) const;
    int positionAt(double x) const;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    void moveTo(int p);

    QString m_hint;
    QString m_hintFormat;
    QImage m_gradient;
    bool m_gradientStale = true;
    bool m_dragging = false;
};

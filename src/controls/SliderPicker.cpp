/*
 * Draws a horizontal slider and turns mouse and keyboard input into grid positions. Input passes
 * through moveTo, which clamps it and calls the subclass's setPosition; painting goes the other
 * way, from position() through markerX to a pixel. Both directions share trackRect, so the marker
 * appears where a click would select it. The gradient is kept as a one-pixel-high image and
 * refilled when it is stale or the track width changes.
 */
#include "SliderPicker.h"

#include "colour/Rounding.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {
// The arrow reaches 4 pixels to either side of the marker, so at the left end, x = 5, it starts at
// pixel 1 and is not cut off.
constexpr int kSideMargin = 5; // half the marker's width, so the ends stay reachable
constexpr int kArrowHeight = 5;
constexpr int kPageStep = 10;
} // namespace

TSliderPicker::TSliderPicker(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString TSliderPicker::hintText() const
{
    if (!m_hint.isEmpty())
        return m_hint;
    if (m_hintFormat.isEmpty())
        return {};
    QString text = m_hintFormat;
    const QString value = valueText();
    // "%value" must go first: replacing "%v" before it would turn "%value" into the number
    // followed by "alue".
    text.replace(QLatin1String("%value"), value);
    text.replace(QLatin1String("%v"), value);
    return text;
}

QSize TSliderPicker::sizeHint() const
{
    return {200, 20};
}

QSize TSliderPicker::minimumSizeHint() const
{
    // 30 x 15 pixels, which leaves trackRect a track of 20 x 7.
    return {2 * kSideMargin + 20, 4 + kArrowHeight + 6};
}

void TSliderPicker::fillGradient(QRgb *line, int width) const
{
    std::fill(line, line + width, palette().color(QPalette::Button).rgb());
}

void TSliderPicker::invalidateGradient()
{
    // Just marks the line and schedules a paint, so several calls before the next paint cost one
    // refill.
    m_gradientStale = true;
    update();
}

QRect TSliderPicker::trackRect() const
{
    // At least one pixel each way, so a widget squeezed below its minimum still gives a valid
    // track and gradient image.
    const int w = std::max(1, width() - 2 * kSideMargin);
    const int h = std::max(1, height() - kArrowHeight - 3);
    return {kSideMargin, 1, w, h};
}

int TSliderPicker::markerX(const QRect &track) const
{
    const int maxPos = maxPosition();
    if (maxPos <= 0)
        return track.left();
    // Position 0 falls on the first track pixel and maxPosition() on the last. In a widget 200
    // wide the track is 190 from x = 5, so position 128 of 255 gives 5 + 95 = 100.
    return track.left() + int(RoundHalfEven(double(position()) * (track.width() - 1) / maxPos));
}

int TSliderPicker::positionAt(double x) const
{
    const QRect track = trackRect();
    const int maxPos = maxPosition();
    if (track.width() <= 1)
        return 0;
    // The inverse of markerX: on that 190 pixel track x = 100 gives 95 * 255 / 189 = 128.2, so
    // 128. Where the grid is finer than the track, some positions cannot be hit with the mouse,
    // but the arrow keys reach them.
    const double p = (x - track.left()) * maxPos / (track.width() - 1);
    // A pointer dragged beyond the track gives a value outside the grid, which is held at the
    // nearer end.
    return int(std::clamp<qint64>(RoundHalfEven(p), 0, maxPos));
}

void TSliderPicker::paintTrack(QPainter &painter, const QRect &track)
{
    if (m_gradientStale || m_gradient.width() != track.width()) {
        if (m_gradient.width() != track.width())
            m_gradient = QImage(track.width(), 1, QImage::Format_RGB32);
        fillGradient(reinterpret_cast<QRgb *>(m_gradient.scanLine(0)), track.width());
        m_gradientStale = false;
    }
    // Stretches the single line over the full height of the track.
    painter.drawImage(track, m_gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    // drawRect covers width + 1 pixels: this frames the track from outside.
    painter.drawRect(track.adjusted(-1, -1, 0, 0));
}

void TSliderPicker::paintMarker(QPainter &painter, const QRect &track, int x)
{
    // White lines on both sides of the black one keep the marker visible over dark and light
    // gradients alike.
    painter.setPen(Qt::white);
    painter.drawLine(x - 1, track.top(), x - 1, track.bottom());
    painter.drawLine(x + 1, track.top(), x + 1, track.bottom());
    painter.setPen(Qt::black);
    painter.drawLine(x, track.top(), x, track.bottom());

    const int top = track.bottom() + 2;
    const QPoint arrow[3] = {{x, top}, {x - kArrowHeight + 1, top + kArrowHeight - 1}, {x + kArrowHeight - 1, top + kArrowHeight - 1}};
    // The arrow's colour is what shows the keyboard focus.
    const QColor fill = hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::WindowText);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawPolygon(arrow, 3);
}

void TSliderPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect track = trackRect();
    paintTrack(painter, track);
    paintMarker(painter, track, markerX(track));
}

void TSliderPicker::moveTo(int p)
{
    // Callers may pass positions off the grid: Page Up from 250 on a 0..255 slider asks for 260
    // and gets 255.
    setPosition(std::clamp(p, 0, maxPosition()));
}

void TSliderPicker::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    moveTo(positionAt(event->position().x()));
}

void TSliderPicker::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // The button state is tested as well as the flag, so a drag whose release never arrived does
    // not go on following the pointer.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        moveTo(positionAt(event->position().x()));
}

void TSliderPicker::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        // The final move comes before mouseReleased, so a receiver of that signal already finds
        // the final value.
        moveTo(positionAt(event->position().x()));
    }
    emit mouseReleased(event->button(), event->modifiers(), event->position().toPoint());
}

void TSliderPicker::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        moveTo(position() - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        moveTo(position() + 1);
        break;
    case Qt::Key_PageDown:
        moveTo(position() - kPageStep);
        break;
    case Qt::Key_PageUp:
        moveTo(position() + kPageStep);
        break;
    case Qt::Key_Home:
        moveTo(0);
        break;
    case Qt::Key_End:
        moveTo(maxPosition());
        break;
    default:
        // Returns without accepting, so a key the slider does not use can travel on to the parent
        // widget.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TSliderPicker::wheelEvent(QWheelEvent *event)
{
    // A wheel passing over the window must not change the colour.
    event->ignore();
}

bool TSliderPicker::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // Built when the tooltip is requested, so it carries the value of that moment.
        const QString text = hintText();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

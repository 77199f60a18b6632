/*
 * Draws a solid colour with an optional bevel and a centred caption, and turns mouse events into
 * signals. A left press arms a click; the matching release reports it if it lands inside the panel
 * and the click has not been cancelled in between. The setters ignore an unchanged value, and the
 * font colour's also announces the change.
 */
#include "ColorPanel.h"

#include "QtColor.h"

#include <QMouseEvent>
#include <QPainter>

TColorPanel::TColorPanel(QWidget *parent)
    : QWidget(parent)
{
    // Promises Qt that paintEvent covers every pixel, which its full fillRect does; without that
    // fill, stale pixels could remain.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void TColorPanel::setColor(TGraphicsColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TColorPanel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TColorPanel::setFontColor(TGraphicsColor color)
{
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    update();
    emit fontColorChanged(color);
}

void TColorPanel::setBevel(bool on)
{
    if (on == m_bevel)
        return;
    m_bevel = on;
    update();
}

void TColorPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, GraphicsColorToQColor(m_color));
    // A panel one pixel wide or high would be all bevel and show no colour.
    if (m_bevel && r.width() > 1 && r.height() > 1) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette().color(QPalette::Dark));
        // Drawn after the light edges, so the bottom-left and top-right corners end up dark.
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    if (!m_caption.isEmpty()) {
        painter.setPen(GraphicsColorToQColor(m_fontColor));
        painter.drawText(r, Qt::AlignCenter, m_caption);
    }
}

void TColorPanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_clickArmed = true;
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void TColorPanel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMoved(event->buttons(), event->modifiers(), event->position().toPoint());
}

void TColorPanel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    // Only the release point is tested: leaving the panel and coming back before releasing still
    // clicks.
    const bool click = event->button() == Qt::LeftButton && m_clickArmed && rect().contains(pos);
    // Disarmed before any signal goes out, so a slot finds no press pending.
    if (event->button() == Qt::LeftButton)
        m_clickArmed = false;
    // As on the desktop toolkits: the click is reported before the release.
    if (click)
        emit clicked();
    emit mouseReleased(event->button(), event->modifiers(), pos);
}

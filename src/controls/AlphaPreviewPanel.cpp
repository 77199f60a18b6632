/*
 * Paints a fill of adjustable opacity with a centred caption on top. The setters store a value and
 * request a repaint, skipping both when nothing changes; paintEvent later reads the stored values
 * together.
 */
#include "AlphaPreviewPanel.h"

#include "QtColor.h"

#include <QPainter>

#include <algorithm>

TAlphaPreviewPanel::TAlphaPreviewPanel(QWidget *parent)
    : QWidget(parent)
{
    // Transparent over the parent: no automatic background fill.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TAlphaPreviewPanel::setBackgroundColor(TGraphicsColor color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    update();
}

void TAlphaPreviewPanel::setOpacity(int opacity)
{
    // Clamping comes before the comparison, so 300 on a panel already at 255 becomes 255 and
    // causes no repaint.
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

void TAlphaPreviewPanel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TAlphaPreviewPanel::setTextColor(TGraphicsColor color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    update();
}

void TAlphaPreviewPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor fill = GraphicsColorToQColor(m_backgroundColor);
    // The opacity goes into the fill alone, so the caption does not fade with it.
    fill.setAlpha(m_opacity);
    painter.fillRect(rect(), fill);
    if (!m_caption.isEmpty()) {
        painter.setPen(GraphicsColorToQColor(m_textColor));
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}

#include "ZoomPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

QPoint pixelAt(const QPointF &p)
{
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

} // namespace

TZoomPanel::TZoomPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlZoom"));
    resize(DesignSize, DesignSize);
    setMouseTracking(true);
    // The whole surface is painted here, opaque.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZoomPanel::ShowImage(const QImage &image)
{
    m_image = image;
    repaint();
}

void TZoomPanel::ClearImage()
{
    m_image = QImage();
    repaint();
}

void TZoomPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(BackgroundColor));
    if (!m_image.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), m_image);
    }
}

void TZoomPanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit MouseDown(event->button(), pixelAt(event->position()));
}

void TZoomPanel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit MouseMove(pixelAt(event->position()));
}

void TZoomPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // The panel's own: not passed on to the window beneath.
    event->accept();
}

void TZoomPanel::wheelEvent(QWheelEvent *event)
{
    // Reported, then left as it came: not accepted, so it goes on to the
    // parent as any unhandled wheel event does.
    emit MouseWheel(event->angleDelta().y());
    event->ignore();
}

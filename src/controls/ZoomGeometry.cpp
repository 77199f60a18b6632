#include "ZoomGeometry.h"

#include <QtGlobal>

int ZoomHalfSize(int zoom)
{
    // Written as a difference of 64-bit values so extreme spin values cannot
    // overflow before the clamp.
    const qint64 k = 26 - qint64(zoom);
    if (k < 1)
        return 1;
    if (k > ZoomGrabRadius)
        return ZoomGrabRadius;
    return int(k);
}

QRect ZoomGrabRect(QPoint pointer, const QRect &virtualScreen)
{
    // Exclusive right and bottom edges, as the shifting rules are stated.
    qint64 left = qint64(pointer.x()) - ZoomGrabRadius;
    qint64 top = qint64(pointer.y()) - ZoomGrabRadius;
    const qint64 L = virtualScreen.x();
    const qint64 T = virtualScreen.y();
    const qint64 R = L + virtualScreen.width();
    const qint64 B = T + virtualScreen.height();
    if (left < L)
        left = L;
    if (top < T)
        top = T;
    if (left + ZoomGrabSize > R)
        left = R - ZoomGrabSize;
    if (top + ZoomGrabSize > B)
        top = B - ZoomGrabSize;
    return QRect(int(left), int(top), ZoomGrabSize, ZoomGrabSize);
}

int ZoomGrabIndex(int pos, int extent, int halfSize)
{
    if (extent < 1)
        return -1;
    const qint64 first = ZoomGrabCentre - halfSize;
    const qint64 n = 2 * qint64(halfSize) + 1;
    // C++ integer division truncates toward zero, as required for points
    // left of or above the panel.
    return int(first + (qint64(pos) * n) / extent);
}

QPoint ZoomPickIndex(QPoint panelPoint, QSize panelSize, int halfSize)
{
    return QPoint(ZoomGrabIndex(panelPoint.x(), panelSize.width(), halfSize),
                  ZoomGrabIndex(panelPoint.y(), panelSize.height(), halfSize));
}

QList<QPoint> ZoomMarkerOutline(QPoint centre, QSize panelSize)
{
    QList<QPoint> outline;
    outline.reserve(16);
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (dx != -2 && dx != 2 && dy != -2 && dy != 2)
                continue; // the 3 x 3 inside keeps its pixels
            const qint64 x = qint64(centre.x()) + dx;
            const qint64 y = qint64(centre.y()) + dy;
            if (x < 0 || y < 0 || x >= panelSize.width() || y >= panelSize.height())
                continue;
            outline.append(QPoint(int(x), int(y)));
        }
    }
    return outline;
}

int ZoomWheelStep(int delta)
{
    if (delta == ZoomWheelNotch)
        return 1;
    if (delta == -ZoomWheelNotch)
        return -1;
    return 0;
}

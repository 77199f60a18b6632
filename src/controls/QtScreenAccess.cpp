/*
 * Reads the desktop through Qt and hands it out as RGB32 images with one pixel per requested
 * point. Capture takes a rectangle from one monitor when it fits there, otherwise it assembles the
 * monitors' shares on a black image. Both paths go through grabPart, which corrects the origin and
 * brings a scaled grab back to the requested size. QtScreenServices makes this reader the current
 * one for as long as it lives.
 */
#include "QtScreenAccess.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegion>
#include <QScreen>

#include <cstring>
#include <vector>

namespace {

bool desktopRefusesCapture()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Qt's platforms disagree on the origin of QScreen::grabWindow(0, x, y, ...):
// most take x and y relative to the screen, the offscreen platform takes
// global coordinates.
QPoint grabOrigin(const QScreen *screen)
{
    // With a screen at (1920, 0), the point (2000, 10) is asked for as (80, 10) on most platforms
    // but stays (2000, 10) here.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return QPoint(0, 0);
    return screen->geometry().topLeft();
}

} // namespace

QImage SampleDevicePixels(const QImage &device, QSize size)
{
    const QImage source = device.convertToFormat(QImage::Format_RGB32);
    QImage out(size, QImage::Format_RGB32);
    // Checked before the column table is made: a negative width cast to size_t would ask for an
    // enormous vector.
    if (source.isNull() || out.isNull() || size.isEmpty())
        return QImage();
    std::vector<int> column(size_t(size.width()));
    // The source column depends on x alone, so it is worked out once for all rows. From 200 device
    // pixels to 100, x = 3 reads column 6; the 64-bit product cannot overflow on wide images.
    for (int x = 0; x < size.width(); ++x)
        column[size_t(x)] = int(qint64(x) * source.width() / size.width());
    for (int y = 0; y < size.height(); ++y) {
        const int sy = int(qint64(y) * source.height() / size.height());
        const auto *src = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            dst[x] = src[column[size_t(x)]];
    }
    return out;
}

namespace {

// The pixels of part, which lies on screen.
std::optional<QImage> grabPart(QScreen *screen, const QRect &part)
{
    const QPoint at = part.topLeft() - grabOrigin(screen);
    const QPixmap pixmap = screen->grabWindow(0, at.x(), at.y(), part.width(), part.height());
    if (pixmap.isNull())
        return std::nullopt;
    QImage image = pixmap.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    // The sizes differ when the device pixel ratio is not 1. Sampling already yields RGB32, so the
    // other branch converts just the grabs that came in another format; Capture's row copy relies
    // on that format.
    if (image.size() != part.size())
        image = SampleDevicePixels(image, part.size());
    else if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

QRect QtScreenAccess::VirtualScreen()
{
    QRect bounds;
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Uniting with a null QRect gives the other rectangle, so the empty start does not pull (0, 0)
    // into the bounds.
    for (const QScreen *screen : screens)
        bounds |= screen->geometry();
    return bounds;
}

QPoint QtScreenAccess::PointerPos()
{
    return QCursor::pos();
}

std::optional<QImage> QtScreenAccess::Capture(const QRect &rect)
{
    if (rect.isEmpty() || desktopRefusesCapture())
        return std::nullopt;
    const QList<QScreen *> screens = QGuiApplication::screens();

    // The common case, one monitor holding the whole rectangle, needs no copy.
    for (QScreen *screen : screens)
        if (screen->geometry().contains(rect))
            return grabPart(screen, rect);

    QImage out(rect.size(), QImage::Format_RGB32);
    if (out.isNull())
        return std::nullopt;
    out.fill(QColor(Qt::black));
    QRegion covered; // mirrored monitors share their area: grab it once
    for (QScreen *screen : screens) {
        const QRect part = rect & screen->geometry();
        // A part that is wholly covered is skipped; one that is partly covered is grabbed again in
        // full.
        if (part.isEmpty() || (QRegion(part) - covered).isEmpty())
            continue;
        const std::optional<QImage> pixels = grabPart(screen, part);
        // One monitor that cannot be read fails the whole capture, so its share is never passed
        // off as black.
        if (!pixels)
            return std::nullopt;
        const QPoint to = part.topLeft() - rect.topLeft();
        const size_t rowBytes = size_t(part.width()) * sizeof(QRgb);
        // Both images hold four bytes per pixel. For a rectangle starting at x = 1900 and a
        // monitor starting at 1920, each row lands 20 pixels, or 80 bytes, into the output line.
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(out.scanLine(to.y() + y) + size_t(to.x()) * sizeof(QRgb), pixels->constScanLine(y), rowBytes);
        covered += part;
    }
    return out;
}

QtScreenServices::QtScreenServices()
    : m_previous(ScreenServices())
{
    ScreenServices().screen = &m_screen;
}

QtScreenServices::~QtScreenServices()
{
    // Puts back what was installed before, while m_screen still exists, so the global pointer does
    // not outlive its target. Nested instances must therefore end in reverse order of creation.
    ScreenServices() = m_previous;
}

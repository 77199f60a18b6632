#pragma once

#include "colour/GraphicsColor.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>

// Reading the screen: the one seam through which the screen picker and the
// magnifier see the desktop. The application installs QtScreenAccess once;
// tests install FakeScreenAccess, a screen they paint themselves.
//
// All positions are in the coordinate space of the pointer (Qt's global,
// device-independent coordinates); a desktop whose leftmost or topmost
// monitor lies left of or above the primary one has negative coordinates.
class ScreenAccess
{
public:
    virtual ~ScreenAccess() = default;

    // The bounding rectangle of all monitors.
    virtual QRect VirtualScreen() = 0;

    // The pointer's position.
    virtual QPoint PointerPos() = 0;

    // The pixels of rect, which may span several monitors: an image of
    // exactly rect.size() pixels in QImage::Format_RGB32 whose pixel (0, 0)
    // is the screen point rect.topLeft(). Points that lie on no monitor read
    // as black. std::nullopt when the desktop refuses to be read (the result
    // is then never a black stand-in) or when rect is empty.
    virtual std::optional<QImage> Capture(const QRect &rect) = 0;
};

struct TScreenServices
{
    ScreenAccess *screen = nullptr;
};

// The screen access in use, set once by the application (or a test) before
// any window is created.
TScreenServices &ScreenServices();

// The colour of one pixel of a captured image, alpha ignored; black for a
// point outside the image. Constant time for Format_RGB32 and Format_ARGB32.
inline TGraphicsColor CapturedPixelColor(const QImage &image, QPoint p)
{
    if (p.x() < 0 || p.y() < 0 || p.x() >= image.width() || p.y() >= image.height())
        return clBlack;
    QRgb rgb;
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        rgb = reinterpret_cast<const QRgb *>(image.constScanLine(p.y()))[p.x()];
    else
        rgb = image.pixel(p);
    return PackRGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

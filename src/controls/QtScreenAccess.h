#pragma once

#include "ScreenAccess.h"

// The real screen, read through Qt's screens.
//
// Several monitors: each monitor's share of a rectangle is grabbed on its own
// and put in place; points on no monitor stay black.
//
// Device pixel ratio: at a ratio of 1 every captured pixel is the
// framebuffer's pixel. At another ratio a monitor's framebuffer has more (or
// fewer) pixels than the rectangle asks for; each requested pixel then takes
// the one framebuffer pixel at the top-left corner of its area, never a blend
// of several. So the picker reads the framebuffer pixel under the pointer's
// hot spot, and the magnifier shows the same 51 x 51 area as at ratio 1, one
// framebuffer pixel per requested pixel: at ratio 2 a line one framebuffer
// pixel wide can fall between the pixels on show.
//
// Refusal: on Wayland a client may not read the screen without a portal; Qt
// then hands back no pixels, and so do other platforms that cannot grab.
// Capture answers std::nullopt instead of a black image.
class QtScreenAccess : public ScreenAccess
{
public:
    QRect VirtualScreen() override;
    QPoint PointerPos() override;
    std::optional<QImage> Capture(const QRect &rect) override;
};

// A grab at a device pixel ratio other than 1 made into size pixels, each
// the device pixel at the top-left corner of its area: pixel (x, y) is device
// pixel (x * deviceWidth / width, y * deviceHeight / height), divisions
// truncating. Format_RGB32; null when an image cannot be made.
QImage SampleDevicePixels(const QImage &device, QSize size);

// Owns a QtScreenAccess and installs it in ScreenServices() for its lifetime.
class QtScreenServices
{
public:
    QtScreenServices();
    ~QtScreenServices();
    QtScreenServices(const QtScreenServices &) = delete;
    QtScreenServices &operator=(const QtScreenServices &) = delete;

private:
    QtScreenAccess m_screen;
    TScreenServices m_previous;
};

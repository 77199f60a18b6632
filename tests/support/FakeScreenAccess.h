#pragma once

#include "colour/GraphicsColor.h"
#include "controls/ScreenAccess.h"

#include <QImage>
#include <QList>
#include <QMouseEvent>
#include <QWidget>

// A desktop for tests: an image the test paints, laid over the virtual
// screen rectangle (which may start at negative coordinates), a pointer the
// test places, and a switch that makes every capture fail as a desktop that
// refuses to be read does. Installs itself in ScreenServices() for its
// lifetime.
class FakeScreenAccess : public ScreenAccess
{
public:
    explicit FakeScreenAccess(const QRect &virtualScreen = QRect(0, 0, 640, 480))
        : virtualScreen(virtualScreen)
        , desktop(virtualScreen.size(), QImage::Format_RGB32)
        , m_previous(ScreenServices())
    {
        desktop.fill(QColor(Qt::black));
        ScreenServices().screen = this;
    }
    ~FakeScreenAccess() override { ScreenServices() = m_previous; }
    FakeScreenAccess(const FakeScreenAccess &) = delete;
    FakeScreenAccess &operator=(const FakeScreenAccess &) = delete;

    QRect virtualScreen;
    QImage desktop; // pixel (0, 0) is virtualScreen.topLeft()
    QPoint pointer;
    bool refuse = false;
    QList<QRect> captures; // every rectangle asked for, refused or not

    // A colour that differs for every point with coordinates -2048..2047.
    static TGraphicsColor PatternColor(QPoint p)
    {
        const int x = p.x() & 0xFFF;
        const int y = p.y() & 0xFFF;
        return PackRGB(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
    }
    // Paints every point of the desktop with PatternColor.
    void FillWithPattern()
    {
        for (int y = 0; y < desktop.height(); ++y)
            for (int x = 0; x < desktop.width(); ++x)
                desktop.setPixel(x, y, toRgb(PatternColor(virtualScreen.topLeft() + QPoint(x, y))));
    }
    void Paint(const QRect &area, TGraphicsColor color)
    {
        const QRect inside = area.translated(-virtualScreen.topLeft()) & desktop.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                desktop.setPixel(x, y, toRgb(color));
    }
    TGraphicsColor ColorAt(QPoint p) const
    {
        return CapturedPixelColor(desktop, p - virtualScreen.topLeft());
    }

    QRect VirtualScreen() override { return virtualScreen; }
    QPoint PointerPos() override { return pointer; }
    std::optional<QImage> Capture(const QRect &rect) override
    {
        captures.append(rect);
        if (refuse || rect.isEmpty())
            return std::nullopt;
        QImage out(rect.size(), QImage::Format_RGB32);
        out.fill(QColor(Qt::black));
        const QRect inside = rect & virtualScreen;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                out.setPixel(x - rect.x(), y - rect.y(),
                             desktop.pixel(x - virtualScreen.x(), y - virtualScreen.y()));
        return out;
    }

    static QRgb toRgb(TGraphicsColor c)
    {
        const TRGBBytes b = UnpackRGB(c);
        return qRgb(b.R, b.G, b.B);
    }

private:
    TScreenServices m_previous;
};

// The picker tests' desktop: a monitor left of and above the primary one, so
// the virtual screen starts at negative coordinates.
inline const QRect NegativeOriginVirtualScreen(-1024, -200, 2304, 1224);

// A top-level window that counts the mouse presses and releases that travel
// on to it from its children.
class MouseCountingWindow : public QWidget
{
public:
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

#pragma once

// A frameless window that stands in for the desktop in tests of screen
// capture: its pixel at each global point p is patternAt(p), a colour that
// differs for every point with coordinates -2048 .. 2047.

#include <QImage>
#include <QPainter>
#include <QWidget>

inline QRgb patternAt(QPoint p)
{
    const int x = p.x() & 0xFFF;
    const int y = p.y() & 0xFFF;
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
}

class PatternWindow : public QWidget
{
public:
    explicit PatternWindow(const QRect &geometry, Qt::WindowFlags extraFlags = {})
    {
        setWindowFlags(Qt::FramelessWindowHint | extraFlags);
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_image = QImage(geometry.size(), QImage::Format_RGB32);
        for (int y = 0; y < geometry.height(); ++y)
            for (int x = 0; x < geometry.width(); ++x)
                m_image.setPixel(x, y, patternAt(geometry.topLeft() + QPoint(x, y)));
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

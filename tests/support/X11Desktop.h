#pragma once

// A desktop for tests on a real X server: the root window painted one colour
// with xsetroot, and probe windows painted with a colour per pixel, so that
// every pixel read from the screen can be checked against what the server
// shows there.

#include "controls/QtScreenAccess.h"

#include <QPainter>
#include <QProcess>
#include <QWidget>

// The colour paintRoot gives the root window.
inline const QRgb rootColour = qRgb(0x12, 0x34, 0x56);

// The colour of a probe's pixel at local.
inline QRgb probeColour(QPoint local)
{
    return qRgb(local.x() * 4, local.y() * 4, 0x5A);
}

// Runs a program to its end; true when it succeeded.
inline bool runProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// Real pointer and key events for the window under test.
inline bool xdotool(const QStringList &arguments)
{
    return runProgram(QStringLiteral("xdotool"), arguments);
}

inline bool paintRoot()
{
    return runProgram(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), QStringLiteral("#123456")});
}

// A window with no frame that the window manager leaves where it is put.
class Probe : public QWidget
{
public:
    explicit Probe(const QRect &geometry)
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(geometry);
    }
    // What the screen shows at a global point: this probe or the root.
    QRgb expectedAt(QPoint global) const
    {
        return geometry().contains(global) ? probeColour(global - geometry().topLeft()) : rootColour;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                painter.fillRect(x, y, 1, 1, QColor::fromRgb(probeColour(QPoint(x, y))));
    }
};

// The screen under rect as the server has it now.
inline QImage grabNow(const QRect &rect)
{
    QtScreenAccess access;
    return access.Capture(rect).value_or(QImage());
}

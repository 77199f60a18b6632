#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a side window (the colour-list editor, the new-list window) goes
// beside the main window: 2 pixels right of it, or, when it would reach past
// the right edge of the screen, 6 pixels left of it; level with the main
// window's top. With keepAboveScreenBottom (the editor) a window that would
// reach past the bottom of the screen is moved up until its bottom edge is
// 70 pixels above the screen's.
struct TSideWindowGeometry
{
    int MainLeft = 0;
    int MainTop = 0;
    int MainWidth = 0;
    int WindowWidth = 0;
    int WindowHeight = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
};

QPoint SideWindowPosition(const TSideWindowGeometry &g, bool keepAboveScreenBottom);

// Whether a window at `position` with `size` overlaps any of the screens, so
// the user can see and reach it. Computed in 64 bits: a stored position near
// the integer limits must not wrap round onto a screen.
bool WindowReachesAScreen(QPoint position, QSize size, const QList<QRect> &screens);

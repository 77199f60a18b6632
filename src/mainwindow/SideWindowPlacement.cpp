/*
 * Computes a side window's position beside the main window and tests whether a window overlaps a
 * screen. Both work on plain numbers, without asking Qt for the real screens.
 */
#include "SideWindowPlacement.h"

#include <algorithm>
#include <limits>

QPoint SideWindowPosition(const TSideWindowGeometry &g, bool keepAboveScreenBottom)
{
    // 64-bit sums: a window stored far off the screen must not wrap around.
    qint64 left = qint64(g.MainLeft) + g.MainWidth + 2;
    // With the main window at 1500, 400 wide, and a side window of 300, the sum 2200 exceeds a
    // 1920 screen, so left becomes 1500 - 306 = 1194.
    if (qint64(g.WindowWidth) + g.MainLeft + g.MainWidth > g.ScreenWidth)
        left = qint64(g.MainLeft) - (qint64(g.WindowWidth) + 6);
    qint64 top = g.MainTop;
    if (keepAboveScreenBottom && top + g.WindowHeight > g.ScreenHeight)
        top = qint64(g.ScreenHeight) - g.WindowHeight - 70;
    // Brings the 64-bit results back into int range, since a plain cast could change their sign.
    const auto clampInt = [](qint64 v) {
        return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    return {clampInt(left), clampInt(top)};
}

bool WindowReachesAScreen(QPoint position, QSize size, const QList<QRect> &screens)
{
    const qint64 left = position.x();
    const qint64 top = position.y();
    // An empty size counts as one pixel, so the position alone decides.
    const qint64 right = left + qMax(size.width(), 1);   // exclusive
    const qint64 bottom = top + qMax(size.height(), 1); // exclusive
    for (const QRect &screen : screens) {
        const qint64 screenLeft = screen.x();
        const qint64 screenTop = screen.y();
        const qint64 screenRight = screenLeft + screen.width();
        const qint64 screenBottom = screenTop + screen.height();
        // Strict comparisons: a window starting at 1920 only touches a screen that ends there and
        // does not reach it.
        if (left < screenRight && screenLeft < right && top < screenBottom && screenTop < bottom)
            return true;
    }
    return false;
}

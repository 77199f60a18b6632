#include "SideWindowPlacement.h"

#include <algorithm>
#include <limits>

QPoint SideWindowPosition(const TSideWindowGeometry &g, bool keepAboveScreenBottom)
{
    // 64-bit sums: a window stored far off the screen must not wrap around.
    qint64 left = qint64(g.MainLeft) + g.MainWidth + 2;
    if (qint64(g.WindowWidth) + g.MainLeft + g.MainWidth > g.ScreenWidth)
        left = qint64(g.MainLeft) - (qint64(g.WindowWidth) + 6);
    qint64 top = g.MainTop;
    if (keepAboveScreenBottom && top + g.WindowHeight > g.ScreenHeight)
        top = qint64(g.ScreenHeight) - g.WindowHeight - 70;
    const auto clampInt = [](qint64 v) {
        return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    return {clampInt(left), clampInt(top)};
}

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The magnifier's arithmetic: which screen pixels one tick grabs, which of
// them the panel shows, and which grabbed pixel lies under a panel point.
// The enlargement and the pick share ZoomGrabIndex, so a press always takes
// the pixel that is on show under the pointer.

constexpr int ZoomGrabRadius = 25;                      // pixels on each side of the centre
constexpr int ZoomGrabSize = 2 * ZoomGrabRadius + 1;    // 51
constexpr int ZoomGrabCentre = ZoomGrabRadius;          // index of the pointer's pixel
constexpr int ZoomMinValue = 1;                         // seZoom's range
constexpr int ZoomMaxValue = 25;
constexpr int ZoomTimerInterval = 50;                   // ms between two grabs
constexpr int ZoomWheelNotch = 120;                     // one notch of a classic wheel

// Half size k of the square shown for a zoom value: 26 - zoom, kept within
// 1..25, so zoom 1 shows the whole grab and zoom 25 a 3 x 3 square.
int ZoomHalfSize(int zoom);

// The 51 x 51 rectangle around the pointer, shifted (never shrunk) into the
// virtual screen: left edge first, then top, right and bottom. Near an edge
// the pointer therefore is no longer at index 25 of the grab.
QRect ZoomGrabRect(QPoint pointer, const QRect &virtualScreen);

// The grab index shown at panel position pos along one axis of a panel of
// the given extent: (25 - k) + pos * (2k + 1) / extent, the product in 64
// bits and the division truncating toward zero. -1 for an empty panel.
int ZoomGrabIndex(int pos, int extent, int halfSize);

// Both axes of ZoomGrabIndex.
QPoint ZoomPickIndex(QPoint panelPoint, QSize panelSize, int halfSize);

// The pixels of the one-pixel outline of the 5 x 5 square from centre - 2 to
// centre + 2 inclusive, each once (corners too), those outside the panel left
// out. The 3 x 3 inside is not part of it.
QList<QPoint> ZoomMarkerOutline(QPoint centre, QSize panelSize);

// The zoom step of one wheel event: +1 for a delta of exactly 120, -1 for
// exactly -120, 0 for anything else (multiples, smooth-scrolling deltas).
int ZoomWheelStep(int delta);

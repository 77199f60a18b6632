/*
 * Checks the integer arithmetic of a magnifier: which 51 x 51 square of the desktop is grabbed
 * around the pointer, and which of its pixels lies under a point of the zoom panel. ZoomHalfSize
 * turns a zoom level into k, and the pick functions then spread the 2k + 1 pixels around index 25,
 * the centre of the grab, over the panel. The marker outline and the wheel step are tested on
 * their own. Most tests take their rows from the function of the same name ending in _data, which
 * Qt Test runs first.
 */
#include "controls/ZoomGeometry.h"

#include <QSet>
#include <QTest>

class TestZoomGeometry : public QObject
{
    Q_OBJECT

private slots:
    // The rows fit k = 26 - zoom, with zoom first held to 1 .. 25: 18 gives 8, 0 counts as 1 and
    // gives 25, 30 counts as 25 and gives 1.
    void halfSize_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("k");
        QTest::newRow("zoom 1 shows the whole grab") << 1 << 25;
        QTest::newRow("zoom 18, the default") << 18 << 8;
        QTest::newRow("zoom 20, the layout value") << 20 << 6;
        QTest::newRow("zoom 25 shows 3 x 3") << 25 << 1;
        QTest::newRow("zoom 0 behaves as 1") << 0 << 25;
        QTest::newRow("negative zoom behaves as 1") << -7 << 25;
        QTest::newRow("zoom 30, the layout maximum, behaves as 25") << 30 << 1;
        // The limit has to be applied before the subtraction, because 26 minus the smallest
        // integer does not fit an int.
        QTest::newRow("smallest integer") << std::numeric_limits<int>::min() << 25;
        QTest::newRow("largest integer") << std::numeric_limits<int>::max() << 1;
    }
    void halfSize()
    {
        QFETCH(int, zoom);
        QFETCH(int, k);
        QCOMPARE(ZoomHalfSize(zoom), k);
    }

    void grabRect_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("topLeft");
        const QRect single(0, 0, 1280, 1024);
        // The grab reaches 25 pixels to each side of its centre, so its corner is at 640 - 25 =
        // 615 and 512 - 25 = 487.
        QTest::newRow("pointer in the middle: centred") << single << QPoint(640, 512) << QPoint(615, 487);
        QTest::newRow("exactly 25 from the top-left corner: not shifted") << single << QPoint(25, 25) << QPoint(0, 0);
        QTest::newRow("near the left edge: shifted right") << single << QPoint(3, 500) << QPoint(0, 475);
        QTest::newRow("near the top edge: shifted down") << single << QPoint(600, 10) << QPoint(575, 0);
        // The last column is 1279 and the last row 1023; 1254 + 25 and 998 + 25 just reach them,
        // so this is the last position without a shift.
        QTest::newRow("exactly 25 from the bottom-right corner: not shifted")
            << single << QPoint(1254, 998) << QPoint(1229, 973);
        // Centred, the grab would end at 1279 + 25 = 1304. It is moved left until it ends at 1279,
        // which puts its left edge at 1280 - 51 = 1229.
        QTest::newRow("near the right edge: shifted left") << single << QPoint(1279, 300) << QPoint(1229, 275);
        QTest::newRow("near the bottom edge: shifted up") << single << QPoint(200, 1023) << QPoint(175, 973);
        QTest::newRow("bottom-right corner: shifted both ways") << single << QPoint(1279, 1023) << QPoint(1229, 973);
        QTest::newRow("pointer outside, far left and above") << single << QPoint(-500, -500) << QPoint(0, 0);
        // This desktop covers x from -1024 to 1279 and y from -200 to 1023, so the limits have to
        // come from the rectangle's own edges and not from zero.
        const QRect leftAbove(-1024, -200, 2304, 1224);
        QTest::newRow("monitor at negative coordinates: centred")
            << leftAbove << QPoint(-512, -100) << QPoint(-537, -125);
        QTest::newRow("negative coordinates, at the left edge")
            << leftAbove << QPoint(-1024, -100) << QPoint(-1024, -125);
        QTest::newRow("negative coordinates, at the top edge")
            << leftAbove << QPoint(-512, -190) << QPoint(-537, -200);
        QTest::newRow("negative coordinates, across the zero line")
            << leftAbove << QPoint(-10, 5) << QPoint(-35, -20);
        // Left and top are tested before right and bottom: on a desktop
        // narrower than the grab the right edge wins.
        QTest::newRow("desktop narrower than the grab: aligned to its right")
            << QRect(100, 0, 40, 1000) << QPoint(110, 500) << QPoint(89, 475);
        // Rows run from -10 to 19. The top test moves the grab from -25 to -10, where it would end
        // at 40; the bottom test then moves it to 19 - 50 = -31.
        QTest::newRow("desktop lower than the grab: aligned to its bottom")
            << QRect(0, -10, 1000, 30) << QPoint(500, 0) << QPoint(475, -31);
    }
    void grabRect()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, topLeft);
        const QRect grab = ZoomGrabRect(pointer, screen);
        QCOMPARE(grab.topLeft(), topLeft);
        QCOMPARE(grab.size(), QSize(51, 51)); // shifted, never shrunk
        // A desktop smaller than 51 pixels either way cannot contain the grab, so the two rows
        // with such desktops check position and size only.
        if (screen.width() >= 51 && screen.height() >= 51) {
            QVERIFY(screen.contains(grab));
            // A pointer off the desktop, as in the row at (-500, -500), cannot lie inside a grab
            // that stays on it.
            if (screen.contains(pointer))
                QVERIFY(grab.contains(pointer));
        }
    }

    void pickIndex_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("panelPoint");
        QTest::addColumn<QPoint>("index");
        QTest::newRow("zoom 1, top-left") << 1 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("zoom 1, bottom-right") << 1 << QPoint(179, 179) << QPoint(50, 50);
        QTest::newRow("zoom 1, middle") << 1 << QPoint(90, 90) << QPoint(25, 25);
        // At zoom 18, k is 8 and 17 pixels are shown, so the indices run from 25 - 8 = 17 to 25 +
        // 8 = 33.
        QTest::newRow("zoom 18, top-left is index 17") << 18 << QPoint(0, 0) << QPoint(17, 17);
        QTest::newRow("zoom 18, bottom-right is index 33") << 18 << QPoint(179, 179) << QPoint(33, 33);
        // The index is 17 + x * 17 / 180 in integers: x = 10 gives 170 / 180 = 0 and stays at 17,
        // while y = 11 gives 187 / 180 = 1 and moves on to 18.
        QTest::newRow("zoom 18, last pixel of the first cell") << 18 << QPoint(10, 11) << QPoint(17, 18);
        QTest::newRow("zoom 25, three cells of 60") << 25 << QPoint(59, 60) << QPoint(24, 25);
        QTest::newRow("zoom 25, last cell") << 25 << QPoint(120, 179) << QPoint(26, 26);
        // Integer division drops the fraction toward zero: -59 * 3 / 180 is 0, so up to 59 pixels
        // left of the panel still give the first cell, 24. From -60 on the result is 23.
        QTest::newRow("left of the panel truncates toward zero") << 25 << QPoint(-1, -59) << QPoint(24, 24);
        QTest::newRow("far left of the panel") << 25 << QPoint(-60, -61) << QPoint(23, 23);
        // The result is not held to the square: 180 * 51 / 180 = 51 is already past the last
        // index, 50. A caller has to check the range before reading a pixel.
        QTest::newRow("right of the panel maps past the square") << 1 << QPoint(180, 360) << QPoint(51, 102);
    }
    void pickIndex()
    {
        QFETCH(int, zoom);
        QFETCH(QPoint, panelPoint);
        QFETCH(QPoint, index);
        QCOMPARE(ZoomPickIndex(panelPoint, QSize(180, 180), ZoomHalfSize(zoom)), index);
    }

    // Over the panel every zoom shows each pixel of its square, in order, as
    // cells whose widths differ by at most one.
    void pickIndexCoversTheSquare()
    {
        for (int zoom = 1; zoom <= 25; ++zoom) {
            const int k = ZoomHalfSize(zoom);
            const int n = 2 * k + 1;
            QList<int> cellWidths(n, 0);
            int previous = 25 - k;
            for (int x = 0; x < 180; ++x) {
                const int g = ZoomGrabIndex(x, 180, k);
                // Steps of 0 or 1 mean that no pixel is skipped and none comes out of order.
                QVERIFY(g == previous || g == previous + 1);
                QVERIFY(g >= 25 - k && g <= 25 + k);
                ++cellWidths[g - (25 - k)];
                previous = g;
            }
            QCOMPARE(previous, 25 + k);
            const auto [lo, hi] = std::minmax_element(cellWidths.begin(), cellWidths.end());
            // At zoom 18, 180 panel pixels are shared by 17 cells, so widths of 10 and 11 are
            // expected. A skipped first cell would have width 0 and fail here.
            QVERIFY2(*hi - *lo <= 1, qPrintable(QStringLiteral("zoom %1").arg(zoom)));
        }
    }

    void emptyPanelMapsNowhere()
    {
        // There is nothing to divide by when the panel has no width; -1 is the answer, which lies
        // outside the grab's indices 0 .. 50.
        QCOMPARE(ZoomGrabIndex(0, 0, 8), -1);
        QCOMPARE(ZoomPickIndex(QPoint(5, 5), QSize(0, 180), 8).x(), -1);
    }

    void markerOutline_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("count");
        // The ring is the border of a 5 x 5 square: 25 pixels less the inner 9 leaves 16.
        QTest::newRow("inside the panel: all 16") << QPoint(90, 90) << 16;
        QTest::newRow("at (2, 2): touching the corner, all 16") << QPoint(2, 2) << 16;
        // Only offsets from 0 to 2 remain inside: three pixels in the right column and two more in
        // the bottom row make 5.
        QTest::newRow("at (0, 0): the bottom-right quarter") << QPoint(0, 0) << 5;
        QTest::newRow("at (179, 179): the top-left quarter") << QPoint(179, 179) << 5;
        // The left column falls on x = -1, so its 5 pixels are dropped from the 16.
        QTest::newRow("at (1, 90): the left column is cut off") << QPoint(1, 90) << 11;
        QTest::newRow("at (178, 90): the right column is cut off") << QPoint(178, 90) << 11;
        QTest::newRow("at (90, -2): only the bottom row") << QPoint(90, -2) << 5;
        QTest::newRow("wholly outside") << QPoint(-3, 90) << 0;
        // Two pixels left of the smallest integer is no longer an int, yet the expected answer is
        // simply an empty outline.
        QTest::newRow("far outside") << QPoint(std::numeric_limits<int>::min(), 0) << 0;
    }
    void markerOutline()
    {
        QFETCH(QPoint, centre);
        QFETCH(int, count);
        const QSize panel(180, 180);
        const QList<QPoint> outline = ZoomMarkerOutline(centre, panel);
        QCOMPARE(outline.size(), count);
        QSet<QPair<int, int>> seen;
        for (const QPoint &p : outline) {
            QVERIFY(QRect(QPoint(0, 0), panel).contains(p));
            const int dx = p.x() - centre.x();
            const int dy = p.y() - centre.y();
            QVERIFY(std::max(std::abs(dx), std::abs(dy)) == 2); // the ring, not the inside
            QVERIFY(!seen.contains({p.x(), p.y()}));            // each pixel once
            seen.insert({p.x(), p.y()});
        }
    }

    void markerOutlineCorners()
    {
        const QList<QPoint> outline = ZoomMarkerOutline(QPoint(50, 60), QSize(180, 180));
        for (const QPoint corner : {QPoint(48, 58), QPoint(52, 58), QPoint(48, 62), QPoint(52, 62)})
            QVERIFY(outline.contains(corner));
        QVERIFY(!outline.contains(QPoint(50, 60)));
        // (49, 59) is one pixel from the centre both ways, so it belongs to the inside, which the
        // outline must leave free.
        QVERIFY(!outline.contains(QPoint(49, 59)));
    }

    // Only a delta of exactly 120 or -120 makes a step. Larger deltas are not divided into several
    // steps and smaller ones give 0.
    void wheelStep_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("step");
        QTest::newRow("one notch up") << 120 << 1;
        QTest::newRow("one notch down") << -120 << -1;
        QTest::newRow("two notches at once") << 240 << 0;
        QTest::newRow("two notches down at once") << -240 << 0;
        QTest::newRow("half a notch from a smooth wheel") << 60 << 0;
        QTest::newRow("a small smooth-scrolling delta") << 8 << 0;
        QTest::newRow("nearly a notch") << 119 << 0;
        QTest::newRow("nothing") << 0 << 0;
    }
    void wheelStep()
    {
        QFETCH(int, delta);
        QFETCH(int, step);
        QCOMPARE(ZoomWheelStep(delta), step);
    }
};

QTEST_GUILESS_MAIN(TestZoomGeometry)
#include "tst_ZoomGeometry.moc"

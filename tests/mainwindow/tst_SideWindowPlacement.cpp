/*
 * Checks two pure geometry functions: one places a side window next to the main window, the other
 * tells whether a window's rectangle touches one of the screens. Both get plain numbers and no
 * real window, so a main function without a GUI is enough. The data rows step over the limits by
 * single pixels and go near the ends of int.
 */
#include "mainwindow/SideWindowPlacement.h"

#include <QTest>

class TestSideWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void position_data()
    {
        QTest::addColumn<int>("mainLeft");
        QTest::addColumn<int>("mainTop");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<bool>("keepAboveBottom");
        QTest::addColumn<QPoint>("expected");

        // Main window 569 wide on a 1920 x 1080 screen.
        QTest::newRow("room on the right") << 100 << 50 << 700 << 600 << true << QPoint(671, 50);
        // The fit leaves out the gap: 651 + 569 + 700 = 1920 still fits, although the window then
        // starts 2 pixels further right, at 1222.
        QTest::newRow("exactly to the screen edge stays right") << 651 << 50 << 700 << 600 << true << QPoint(1222, 50);
        // 652 + 569 + 700 = 1921 no longer fits, so the window goes to the left with a gap of 6:
        // 652 - 700 - 6 = -54. The negative result is kept, not clamped to the screen.
        QTest::newRow("one pixel past the edge goes left") << 652 << 50 << 700 << 600 << true << QPoint(-54, 50);
        // 600 + 600 = 1200 passes the bottom at 1080, so the top becomes 1080 - 600 - 70 = 410.
        QTest::newRow("editor too tall moves up to 70 above the bottom")
            << 100 << 600 << 700 << 600 << true << QPoint(671, 410);
        QTest::newRow("editor exactly to the bottom stays") << 100 << 480 << 700 << 600 << true << QPoint(671, 480);
        QTest::newRow("new-list window keeps the main window's top")
            << 100 << 600 << 700 << 600 << false << QPoint(671, 600);
        QTest::newRow("main window far off the screen") << -3000 << -200 << 700 << 600 << true << QPoint(-2429, -200);
    }

    void position()
    {
        QFETCH(int, mainLeft);
        QFETCH(int, mainTop);
        QFETCH(int, windowWidth);
        QFETCH(int, windowHeight);
        QFETCH(bool, keepAboveBottom);
        TSideWindowGeometry g;
        g.MainLeft = mainLeft;
        g.MainTop = mainTop;
        g.MainWidth = 569;
        g.WindowWidth = windowWidth;
        g.WindowHeight = windowHeight;
        g.ScreenWidth = 1920;
        g.ScreenHeight = 1080;
        QTEST(SideWindowPosition(g, keepAboveBottom), "expected");
    }

    void extremeValuesDoNotWrap()
    {
        TSideWindowGeometry g;
        // Adding the main window's width of 569 to this left edge would overflow int. The expected
        // answer is the left side, 700 + 6 = 706 pixels back.
        g.MainLeft = std::numeric_limits<int>::max() - 10;
        g.MainWidth = 569;
        g.WindowWidth = 700;
        g.ScreenWidth = 1920;
        g.ScreenHeight = 1080;
        const QPoint p = SideWindowPosition(g, true);
        QCOMPARE(p.x(), std::numeric_limits<int>::max() - 10 - 706);
    }

    // A stored position anywhere, near the integer limits too, is judged
    // without wrapping round.
    void windowReachesAScreen_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("reaches");
        constexpr int Max = std::numeric_limits<int>::max();
        constexpr int Min = std::numeric_limits<int>::min();
        QTest::newRow("on the screen") << QPoint(100, 100) << QSize(569, 400) << true;
        // The window covers columns -568 to 0, so a single shared column counts; one step further
        // left it ends at -1 and misses.
        QTest::newRow("one pixel over the left edge") << QPoint(-568, 0) << QSize(569, 400) << true;
        QTest::newRow("just left of the screen") << QPoint(-569, 0) << QSize(569, 400) << false;
        QTest::newRow("just below the screen") << QPoint(0, 1080) << QSize(569, 400) << false;
        QTest::newRow("on the second screen") << QPoint(2000, 500) << QSize(569, 400) << true;
        QTest::newRow("left near the largest integer") << QPoint(Max - 10, 0) << QSize(569, 400) << false;
        QTest::newRow("top near the largest integer") << QPoint(0, Max - 10) << QSize(569, 400) << false;
        QTest::newRow("left at the smallest integer") << QPoint(Min, 0) << QSize(569, 400) << false;
        // Position plus size lies beyond int here, and a wrapped sum would put the far edges at
        // negative coordinates.
        QTest::newRow("size at the largest integer") << QPoint(Max - 10, Max - 10) << QSize(Max, Max) << false;
    }
    void windowReachesAScreen()
    {
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QTEST(WindowReachesAScreen(position, size, screens), "reaches");
    }
};

QTEST_GUILESS_MAIN(TestSideWindowPlacement)
#include "tst_SideWindowPlacement.moc"

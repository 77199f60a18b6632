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
        QTest::newRow("exactly to the screen edge stays right") << 651 << 50 << 700 << 600 << true << QPoint(1222, 50);
        QTest::newRow("one pixel past the edge goes left") << 652 << 50 << 700 << 600 << true << QPoint(-54, 50);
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
        g.MainLeft = std::numeric_limits<int>::max() - 10;
        g.MainWidth = 569;
        g.WindowWidth = 700;
        g.ScreenWidth = 1920;
        g.ScreenHeight = 1080;
        const QPoint p = SideWindowPosition(g, true);
        QCOMPARE(p.x(), std::numeric_limits<int>::max() - 10 - 706);
    }
};

QTEST_GUILESS_MAIN(TestSideWindowPlacement)
#include "tst_SideWindowPlacement.moc"

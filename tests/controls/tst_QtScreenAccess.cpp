/*
 * Captures known pixels through QtScreenAccess and compares them one by one with what was painted.
 * main writes the monitor layout to a temporary file and names it in the environment before
 * QApplication is built, because the platform is chosen and set up at that point. initTestCase
 * then shows one pattern window across the seam, and the capture rows read pieces of it. The
 * device pixel rows need no window: they run SampleDevicePixels on an image made in the test.
 */
#include "controls/QtScreenAccess.h"
#include "support/PatternWindow.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// Runs on the offscreen platform with two monitors: "left" at (-1024, -200),
// 1024 x 768, and "main" at (0, 0), 1280 x 1024. Between them, left of "main"
// below y 568 and above "main" right of x 0, lie points on no monitor.
// The offscreen platform's screens show the windows on them, so a frameless
// window painted with a known pattern stands in for the desktop.

namespace {

const char screensJson[] = R"({ "screens": [
  { "name": "left", "x": -1024, "y": -200, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
  { "name": "main", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })";

// QRect::contains counts the edge pixels: (-1, 567) is on "left", while (-1, 568) and (0, -1) are
// on no monitor.
bool onAMonitor(QPoint p)
{
    return QRect(-1024, -200, 1024, 768).contains(p) || QRect(0, 0, 1280, 1024).contains(p);
}

} // namespace

class TestQtScreenAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        // Spans x -300 to 299 and y -150 to 299, so it holds the rectangles of capture_data whole.
        // A new row has to stay inside it, or its pixels will not match the pattern.
        m_window = std::make_unique<PatternWindow>(QRect(-300, -150, 600, 450));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanupTestCase() { m_window.reset(); }

    void virtualScreenIsTheBoundsOfAllMonitors()
    {
        QtScreenAccess screen;
        // Left and top come from "left", the far edges from "main": 1280 + 1024 = 2304 wide and
        // 1024 + 200 = 1224 high.
        QCOMPARE(screen.VirtualScreen(), QRect(-1024, -200, 2304, 1224));
    }

    void capture_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::newRow("on the monitor at negative coordinates") << QRect(-200, -80, 51, 51);
        QTest::newRow("on the primary monitor") << QRect(20, 30, 51, 51);
        // The quarter with x 0 to 59 and y -40 to -1 is on no monitor. The window reaches over it,
        // yet its 60 x 40 pixels must come back black.
        QTest::newRow("across both monitors and the empty corner above the primary")
            << QRect(-60, -40, 120, 80);
        QTest::newRow("one pixel each side of the seam") << QRect(-1, 10, 2, 1);
    }
    void capture()
    {
        QFETCH(QRect, rect);
        QtScreenAccess screen;
        const std::optional<QImage> image = screen.Capture(rect);
        QVERIFY(image.has_value());
        QCOMPARE(image->size(), rect.size());
        QCOMPARE(image->format(), QImage::Format_RGB32);
        for (int y = 0; y < rect.height(); ++y) {
            for (int x = 0; x < rect.width(); ++x) {
                const QPoint at = rect.topLeft() + QPoint(x, y);
                const QRgb expected = onAMonitor(at) ? patternAt(at) : qRgb(0, 0, 0);
                if (image->pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel at (%1, %2): %3 instead of %4")
                                         .arg(at.x()).arg(at.y())
                                         .arg(image->pixel(x, y), 8, 16)
                                         .arg(expected, 8, 16)));
            }
        }
    }

    void emptyRectangleIsNoCapture()
    {
        QtScreenAccess screen;
        QVERIFY(!screen.Capture(QRect(10, 10, 0, 5)).has_value());
    }

    void installsAndRestores()
    {
        ScreenAccess *before = ScreenServices().screen;
        {
            // The inner block ends this object's life before the last comparison, which checks
            // that its destructor put the earlier pointer back.
            QtScreenServices services;
            QVERIFY(ScreenServices().screen != nullptr);
            QVERIFY(ScreenServices().screen != before);
        }
        QCOMPARE(ScreenServices().screen, before);
    }

    // At a device pixel ratio other than 1 each requested pixel takes one
    // device pixel, the one at its top-left corner; none is a blend.
    void devicePixelsSampled_data()
    {
        QTest::addColumn<QSize>("device");
        QTest::addColumn<QSize>("requested");
        QTest::newRow("ratio 2") << QSize(102, 102) << QSize(51, 51);
        // The fraction is dropped: column 50 reads device column 50 * 77 / 51 = 75, and row 39
        // reads 39 * 60 / 40 = 58.
        QTest::newRow("ratio 1.5") << QSize(77, 60) << QSize(51, 40);
        QTest::newRow("ratio 1.25, whole screen") << QSize(2400, 1350) << QSize(1920, 1080);
        // Device pixels repeat here: columns 0 and 1 both read device column 0, and column 2 reads
        // 2 * 30 / 51 = 1.
        QTest::newRow("ratio below 1") << QSize(30, 30) << QSize(51, 51);
    }
    void devicePixelsSampled()
    {
        QFETCH(QSize, device);
        QFETCH(QSize, requested);
        QImage grab(device, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x)
                grab.setPixel(x, y, patternAt(QPoint(x, y)));
        const QImage out = SampleDevicePixels(grab, requested);
        QCOMPARE(out.size(), requested);
        QCOMPARE(out.format(), QImage::Format_RGB32);
        for (int y = 0; y < requested.height(); ++y)
            for (int x = 0; x < requested.width(); ++x) {
                const QPoint source(int(qint64(x) * device.width() / requested.width()),
                                    int(qint64(y) * device.height() / requested.height()));
                if (out.pixel(x, y) != patternAt(source))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
    }

private:
    std::unique_ptr<PatternWindow> m_window;
};

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(screensJson) < 0)
        return 2;
    // Closing flushes the buffered text to disk, so the platform finds the whole layout when
    // QApplication is built.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestQtScreenAccess test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_QtScreenAccess.moc"

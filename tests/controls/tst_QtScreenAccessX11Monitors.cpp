/*
 * Starts an X server, splits its screen into two monitors and checks that captures return the
 * painted pixels on them and black elsewhere. Control begins in main, where the order matters: the
 * server reports its display number, xrandr splits the screen on that display, and QApplication
 * connects after that, so it finds both monitors at its start. The tests then read one pattern
 * window that lies across the seam.
 */
#include "controls/QtScreenAccess.h"
#include "support/PatternWindow.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Two monitors side by side on a real X server of its own (Xvfb, one root
// window of 2304 x 1024 split with xrandr): "left" 1024 x 768 at (0, 0) and
// "right" 1280 x 1024 at (1024, 0). Below "left" the root window has pixels,
// but they lie on no monitor. X puts every screen at non-negative
// coordinates; negative ones are covered by tst_QtScreenAccess.

namespace {

bool onAMonitor(QPoint p)
{
    return QRect(0, 0, 1024, 768).contains(p) || QRect(1024, 0, 1280, 1024).contains(p);
}

} // namespace

class TestQtScreenAccessX11Monitors : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PatternWindow> window;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::screens().size(), 2);
        // The window also covers x 900 to 1023 below y 767, where the root has pixels but no
        // monitor lies. The black expected there has to come from Capture, not from an unpainted
        // root.
        window = std::make_unique<PatternWindow>(QRect(900, 100, 300, 800), Qt::X11BypassWindowManagerHint);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QtScreenAccess screen;
        // (1199, 899) is the window's last pixel: 900 + 300 - 1 and 100 + 800 - 1. Exposure alone
        // does not prove that the server has drawn it, so the capture is repeated for up to five
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(screen.Capture(QRect(1199, 899, 1, 1)).value_or(QImage()).pixel(0, 0)
                                     == patternAt(QPoint(1199, 899)),
                                 5000);
    }
    void cleanupTestCase() { window.reset(); }

    void virtualScreenIsTheBoundsOfBothMonitors()
    {
        QtScreenAccess screen;
        QCOMPARE(screen.VirtualScreen(), QRect(0, 0, 2304, 1024));
    }

    void capture_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::newRow("on the right monitor alone") << QRect(1050, 200, 51, 51);
        QTest::newRow("on the left monitor alone") << QRect(910, 300, 51, 51);
        QTest::newRow("across the seam") << QRect(1000, 120, 51, 51);
        // Columns 1000 to 1023 of rows 768 to 790 lie below "left": 24 x 23 pixels that must be
        // black.
        QTest::newRow("across the seam and below the left monitor") << QRect(1000, 740, 51, 51);
    }
    void capture()
    {
        QFETCH(QRect, rect);
        QtScreenAccess screen;
        const std::optional<QImage> image = screen.Capture(rect);
        QVERIFY(image.has_value());
        QCOMPARE(image->size(), rect.size());
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x) {
                const QPoint at = rect.topLeft() + QPoint(x, y);
                const QRgb expected = onAMonitor(at) ? patternAt(at) : qRgb(0, 0, 0);
                if (image->pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel at (%1, %2): %3 instead of %4")
                                         .arg(at.x()).arg(at.y())
                                         .arg(image->pixel(x, y), 8, 16).arg(expected, 8, 16)));
            }
    }
};

int main(int argc, char *argv[])
{
    QProcess server;
    // -displayfd 1 lets the server choose a free display and print its number to standard output.
    // -noreset keeps it from resetting when its last client leaves, which would undo the monitors
    // once xrandr exits.
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("2304x1024x24"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server.waitForStarted(10000)) {
        qWarning("Xvfb did not start");
        return 1;
    }
    QByteArray number;
    // The number may arrive in pieces, and the newline marks its end: "99" and a newline become
    // ":99" below.
    while (!number.contains('\n') && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    const QByteArray display = ':' + number.trimmed();
    if (number.trimmed().isEmpty()) {
        qWarning("Xvfb named no display");
        return 1;
    }
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    const auto xrandr = [](const QStringList &arguments) {
        return QProcess::execute(QStringLiteral("xrandr"), arguments) == 0;
    };
    if (!xrandr({"--setmonitor", "left", "1024/270x768/200+0+0", "screen"})
        || !xrandr({"--setmonitor", "right", "1280/340x1024/270+1024+0", "none"})) {
        qWarning("xrandr could not split the screen");
        return 1;
    }
    int result = 1;
    {
        // The block destroys the application, and with it the X connection, before the server is
        // stopped.
        QApplication app(argc, argv);
        TestQtScreenAccessX11Monitors test;
        result = QTest::qExec(&test, argc, argv);
    }
    server.terminate();
    server.waitForFinished(5000);
    return result;
}

#include "tst_QtScreenAccessX11Monitors.moc"

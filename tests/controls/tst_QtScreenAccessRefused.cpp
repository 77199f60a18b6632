#include "controls/QtScreenAccess.h"

#include <QApplication>
#include <QTest>

// A platform that cannot read the screen (here the minimal one, whose grabs
// hand back no pixels, as Wayland's do) makes every capture a refusal, never
// a black image.
class TestQtScreenAccessRefused : public QObject
{
    Q_OBJECT

private slots:
    void captureIsRefused()
    {
        QtScreenAccess screen;
        const QRect all = screen.VirtualScreen();
        QVERIFY(!all.isEmpty());
        QVERIFY(!screen.Capture(all).has_value());
        QVERIFY(!screen.Capture(QRect(all.topLeft(), QSize(51, 51))).has_value());
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    TestQtScreenAccessRefused test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_QtScreenAccessRefused.moc"

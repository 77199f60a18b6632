/*
 * Renders the two panel widgets into images and compares single pixels, then drives TColorPanel
 * with simulated mouse events. The alpha tests put a preview on a Scene parent of known colour,
 * because the blend is visible only against what lies behind it. The click test needs a shown
 * window and counts signals through spies whose totals carry on from step to step.
 */
#include "controls/AlphaPreviewPanel.h"
#include "controls/ColorPanel.h"
#include "controls/QtColor.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QColor kParentColour(10, 200, 30);

// A parent with a plain background and the widget placed at (10, 10).
struct Scene
{
    // Children created with this parent are deleted along with the Scene, so the tests allocate
    // previews with new and never delete them.
    QWidget parent;
    Scene()
    {
        parent.setAutoFillBackground(true);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, kParentColour);
        parent.setPalette(pal);
        parent.resize(160, 80);
    }
    // Grabs the parent with its children at each call, so it reflects the latest setters even
    // though the window is never shown. Coordinates are those of the parent: a preview placed at
    // (10, 10) has its first pixel there.
    QColor pixel(int x, int y) { return parent.grab().toImage().pixelColor(x, y); }
};

} // namespace

class TestColorPanels : public QObject
{
    Q_OBJECT

private slots:
    void alphaPreviewBlendsOverTheParent_data()
    {
        QTest::addColumn<int>("opacity");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("opacity 0 shows the parent") << 0 << kParentColour;
        QTest::newRow("opacity 255 shows the colour") << 255 << QColor(255, 128, 0);
        // 128/255 of (255,128,0) over (10,200,30), within a step of rounding.
        QTest::newRow("opacity 128 mixes both") << 128 << QColor(133, 164, 15);
        // An opacity of 300 must look like 255; the getter is also checked to stay within 0..255.
        QTest::newRow("above 255 is clamped") << 300 << QColor(255, 128, 0);
    }
    void alphaPreviewBlendsOverTheParent()
    {
        QFETCH(int, opacity);
        QFETCH(QColor, expected);
        Scene scene;
        auto *preview = new TAlphaPreviewPanel(&scene.parent);
        preview->setGeometry(10, 10, 120, 40);
        preview->setBackgroundColor(PackRGB(255, 128, 0));
        preview->setOpacity(opacity);
        QVERIFY(preview->opacity() >= 0 && preview->opacity() <= 255);
        const QColor got = scene.pixel(12, 12);
        // At opacity 128 the red channel is (255 * 128 + 10 * 127) / 255 = 132.98, against an
        // expected 133. One step of slack per channel allows for truncation or rounding in the
        // painting.
        QVERIFY2(qAbs(got.red() - expected.red()) <= 1 && qAbs(got.green() - expected.green()) <= 1
                     && qAbs(got.blue() - expected.blue()) <= 1,
                 qPrintable(got.name()));
        // Outside the preview the parent is untouched.
        QCOMPARE(scene.pixel(5, 5), kParentColour);
    }

    void alphaPreviewDrawsItsCaptionInTheTextColour()
    {
        Scene scene;
        auto *preview = new TAlphaPreviewPanel(&scene.parent);
        preview->setGeometry(10, 10, 120, 40);
        preview->setBackgroundColor(clBlack);
        preview->setOpacity(255);
        // Taken before the caption is set, as proof that the bright pixels counted later come from
        // the text.
        const QImage plain = scene.parent.grab().toImage();
        preview->setCaption(QStringLiteral("Alpha Color"));
        preview->setTextColor(clWhite);
        const QImage captioned = scene.parent.grab().toImage();
        // Antialiased glyphs: count the pixels that came out near white.
        int whiteish = 0;
        // The loops cover exactly the preview, x 10..129 and y 10..49 in the parent.
        for (int y = 10; y < 50; ++y)
            for (int x = 10; x < 130; ++x)
                if (captioned.pixelColor(x, y).lightness() > 200)
                    ++whiteish;
        QVERIFY(whiteish > 10);
        // (70, 30) is the centre of the preview, where the caption will be drawn.
        QCOMPARE(plain.pixelColor(70, 30), QColor(0, 0, 0));
        // The caption sits in the middle: the corners stay the colour.
        QCOMPARE(captioned.pixelColor(12, 12), QColor(0, 0, 0));
        QCOMPARE(captioned.pixelColor(127, 47), QColor(0, 0, 0));
    }

    void colorPanelShowsItsColour()
    {
        TColorPanel panel;
        panel.resize(100, 60);
        QCOMPARE(panel.color(), clBtnFace);
        panel.setColor(PackRGB(48, 249, 14));
        panel.setCaption(QStringLiteral("Current Color"));
        // The caption needs a colour that differs from the panel's, or the search below would
        // match the background.
        panel.setFontColor(ContrastColor(PackRGB(48, 249, 14)));
        const QImage img = panel.grab().toImage();
        QCOMPARE(img.pixelColor(5, 5), QColor(48, 249, 14));
        bool captionDrawn = false;
        const QColor text = GraphicsColorToQColor(panel.fontColor());
        // Looks through the middle rows 20..39 of the 60 pixel high panel for an exact match, so
        // at least one glyph pixel must be fully covered. Both loops end at the first hit.
        for (int y = 20; y < 40 && !captionDrawn; ++y)
            for (int x = 0; x < 100 && !captionDrawn; ++x)
                captionDrawn = img.pixelColor(x, y) == text;
        QVERIFY(captionDrawn);
    }

    void colorPanelClicks()
    {
        TColorPanel panel;
        panel.resize(55, 23);
        panel.show();
        // The mouse events are sent once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy clicked(&panel, &TColorPanel::clicked);
        QSignalSpy pressed(&panel, &TColorPanel::mousePressed);
        QSignalSpy released(&panel, &TColorPanel::mouseReleased);

        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);

        // Only the left button clicks.
        QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        // The release signal is not limited to the left button: the right click raises it from 1
        // to 2 while clicked stays at 1.
        QCOMPARE(released.count(), 2);

        // A press released outside the panel is no click.
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        // x = 200 lies far beyond the panel width of 55.
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(200, 10));
        QCOMPARE(clicked.count(), 1);

        // A release without a press on the panel is no click either.
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        // The outside release must also have ended the earlier press, otherwise this release would
        // complete it and count as a click.
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestColorPanels)
#include "tst_ColorPanels.moc"

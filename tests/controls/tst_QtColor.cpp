/*
 * Checks the conversion between TGraphicsColor and QColor, and the lookup of system colours by
 * slot number. A system colour goes through a replaceable resolver before it is converted, and one
 * such resolver reads the application's palette. Both the resolver and that palette are global
 * state, so the tests put them back after use.
 */
#include "controls/QtColor.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

class TestQtColor : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row. An empty resolver brings back the built-in scheme,
    // which systemColoursAreResolved expects at its start.
    void cleanup() { SetSystemColorResolver({}); }

    void redIsTheLowByte_data()
    {
        QTest::addColumn<TGraphicsColor>("color");
        QTest::addColumn<QColor>("qcolor");
        QTest::newRow("pure red") << TGraphicsColor(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("pure blue") << TGraphicsColor(0xFF0000) << QColor(0, 0, 255);
        QTest::newRow("mixed") << PackRGB(48, 249, 14) << QColor(48, 249, 14);
        QTest::newRow("white") << clWhite << QColor(255, 255, 255);
    }
    void redIsTheLowByte()
    {
        QFETCH(TGraphicsColor, color);
        QFETCH(QColor, qcolor);
        QCOMPARE(GraphicsColorToQColor(color), qcolor);
        QCOMPARE(QColorToGraphicsColor(qcolor), color);
    }

    // The alpha of 40 is lost on the way in, and the way back gives 255. A QColor held as HSV is
    // converted to RGB first: hue 0 at full saturation and value becomes (255, 0, 0).
    void conversionDropsAlphaAndOtherSpecs()
    {
        QCOMPARE(QColorToGraphicsColor(QColor(1, 2, 3, 40)), PackRGB(1, 2, 3));
        QCOMPARE(QColorToGraphicsColor(QColor::fromHsv(0, 255, 255)), PackRGB(255, 0, 0));
        QCOMPARE(GraphicsColorToQColor(PackRGB(1, 2, 3)).alpha(), 255);
    }

    void systemColoursAreResolved()
    {
        QCOMPARE(GraphicsColorToQColor(clBtnFace), QColor(0xF0, 0xF0, 0xF0)); // the built-in scheme
        // This resolver returns the slot number as the red part, so the result reveals which slot
        // was asked for: 15 for clBtnFace and 8 for clWindowText.
        SetSystemColorResolver([](int slot) { return PackRGB(slot, 0, 0); });
        QCOMPARE(GraphicsColorToQColor(clBtnFace), QColor(15, 0, 0));
        QCOMPARE(GraphicsColorToQColor(clWindowText), QColor(8, 0, 0));
    }

    void paletteSlots_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::newRow("15 button face") << 15 << int(QPalette::Active) << int(QPalette::Button);
        QTest::newRow("5 window") << 5 << int(QPalette::Active) << int(QPalette::Base);
        QTest::newRow("8 window text") << 8 << int(QPalette::Active) << int(QPalette::WindowText);
        QTest::newRow("18 button text") << 18 << int(QPalette::Active) << int(QPalette::ButtonText);
        QTest::newRow("13 highlight") << 13 << int(QPalette::Active) << int(QPalette::Highlight);
        QTest::newRow("14 highlighted text") << 14 << int(QPalette::Active) << int(QPalette::HighlightedText);
        QTest::newRow("23 tooltip text") << 23 << int(QPalette::Active) << int(QPalette::ToolTipText);
        QTest::newRow("24 tooltip background") << 24 << int(QPalette::Active) << int(QPalette::ToolTipBase);
        QTest::newRow("17 grey text") << 17 << int(QPalette::Disabled) << int(QPalette::Text);
        QTest::newRow("4 menu") << 4 << int(QPalette::Active) << int(QPalette::Window);
        QTest::newRow("7 menu text") << 7 << int(QPalette::Active) << int(QPalette::WindowText);
    }
    void paletteSlots()
    {
        QFETCH(int, slot);
        QFETCH(int, group);
        QFETCH(int, role);
        // Every role a different colour, so a slot mapped to the wrong role shows.
        QPalette pal;
        // Red encodes the role and green the group, so a wrong group shows as well. Button is role
        // 1, which gives (9, 5, 77) in the Active group but (9, 45, 77) in Disabled.
        for (int g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (int r = 0; r < QPalette::NColorRoles; ++r)
                pal.setColor(QPalette::ColorGroup(g), QPalette::ColorRole(r), QColor(r * 9, g * 40 + 5, 77));
        const QColor expected = pal.color(QPalette::ColorGroup(group), QPalette::ColorRole(role));
        QCOMPARE(PaletteSystemColor(pal, slot), QColorToGraphicsColor(expected));
    }

    // Slots without a palette role, including numbers as high as 99, must ignore the palette and
    // give the default colour.
    void unmappedSlotsKeepTheBuiltInScheme()
    {
        QPalette pal(QColor(1, 2, 3));
        QCOMPARE(PaletteSystemColor(pal, 2), DefaultSystemColor(2));
        QCOMPARE(PaletteSystemColor(pal, 30), DefaultSystemColor(30));
        QCOMPARE(PaletteSystemColor(pal, 99), DefaultSystemColor(99));
    }

    void installedResolverReadsTheApplicationPalette()
    {
        const QPalette saved = QApplication::palette();
        QPalette pal = saved;
        pal.setColor(QPalette::Button, QColor(11, 22, 33));
        QApplication::setPalette(pal);
        InstallPaletteSystemColorResolver();
        QCOMPARE(ResolveColor(clBtnFace), PackRGB(11, 22, 33));
        QCOMPARE(GraphicsColorToQColor(clBtnFace), QColor(11, 22, 33));
        // Later palette changes are followed.
        pal.setColor(QPalette::Button, QColor(44, 55, 66));
        // The resolver is not installed again here. The new colour must come through because the
        // palette is read at each lookup, not copied at installation.
        QApplication::setPalette(pal);
        QCOMPARE(ResolveColor(clBtnFace), PackRGB(44, 55, 66));
        QApplication::setPalette(saved);
    }
};

QTEST_MAIN(TestQtColor)
#include "tst_QtColor.moc"

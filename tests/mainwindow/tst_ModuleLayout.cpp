/*
 * Checks ComputeModuleLayout, which turns a set of ticked modules into panel visibility, panel
 * tops and a client height. Qt Test runs layout() once for each row of layout_data(), comparing
 * the result with sums worked out by hand. shownPanelsNeverOverlap() then walks through every
 * combination of flags and checks the order of the panels instead of exact numbers. Both use the
 * heights from design(), so a change there shifts the expected values in the rows.
 */
#include "mainwindow/ModuleLayout.h"

#include <QTest>

namespace {

using Flags = std::array<bool, ModuleCount>;

// The design heights under a toolbar of 30.
TModuleHeights design()
{
    return {30, 33, 115, 90, 105, 30};
}

// Builds the flags from the modules named, with all others false. The enum value serves as the
// array index, so each TModule passed must be below ModuleCount.
Flags only(std::initializer_list<TModule> modules)
{
    Flags f{};
    for (TModule m : modules)
        f[std::size_t(m)] = true;
    return f;
}

} // namespace

// Lets addColumn and QFETCH carry Flags through the meta-type system. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Flags)

class TestModuleLayout : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<Flags>("flags");
        QTest::addColumn<QList<bool>>("visible"); // Basic, RGB, HSV, Stacks, Bottom
        QTest::addColumn<int>("rgbTop");
        QTest::addColumn<int>("hsvTop");
        QTest::addColumn<int>("stackTop");
        QTest::addColumn<int>("clientHeight");

        // Full stack: 30 of toolbar + 33 = 63 for RGB, + 115 = 178 for HSV, + 90 = 268 for Stacks,
        // + 105 = 373. The bottom panel's 30 and a margin of 2 make 405.
        const QList<bool> all = {true, true, true, true, true};
        QTest::newRow("All alone") << only({mdAll}) << all << 63 << 178 << 268 << 405;
        QTest::newRow("the five without All")
            << only({mdBasic, mdRGB, mdHSV, mdStacks, mdBottom}) << all << 63 << 178 << 268 << 405;
        QTest::newRow("All with every other ticked counts no panel twice")
            << Flags{true, true, true, true, true, true} << all << 63 << 178 << 268 << 405;
        QTest::newRow("All with Stacks ticked")
            << only({mdAll, mdStacks}) << all << 63 << 178 << 268 << 405;
        // A hidden panel takes no room, so Stacks starts at 30 + 115 = 145. The HSV top in this
        // row is a filler, as layout() skips the tops of hidden panels.
        QTest::newRow("RGB and Stacks follow each other")
            << only({mdRGB, mdStacks}) << QList<bool>{false, true, false, true, false} << 30 << 30 << 145
            << 30 + 115 + 105;
        QTest::newRow("HSV under Basic")
            << only({mdBasic, mdHSV}) << QList<bool>{true, false, true, false, false} << 30 << 63 << 30
            << 30 + 33 + 90;
        QTest::newRow("Bottom alone adds its height and the margin")
            << only({mdBottom}) << QList<bool>{false, false, false, false, true} << 30 << 30 << 30 << 62;
        QTest::newRow("nothing chosen leaves the toolbar")
            << Flags{} << QList<bool>{false, false, false, false, false} << 30 << 30 << 30 << 30;
    }

    void layout()
    {
        QFETCH(Flags, flags);
        QFETCH(QList<bool>, visible);
        QFETCH(int, rgbTop);
        QFETCH(int, hsvTop);
        QFETCH(int, stackTop);
        QFETCH(int, clientHeight);

        const TModuleLayout l = ComputeModuleLayout(flags, design());
        for (int i = 0; i < 5; ++i)
            QCOMPARE(l.Visible[std::size_t(i)], visible.at(i));
        if (l.Visible[1])
            QCOMPARE(l.RGBTop, rgbTop);
        if (l.Visible[2])
            QCOMPARE(l.HSVTop, hsvTop);
        if (l.Visible[3])
            QCOMPARE(l.StackTop, stackTop);
        QCOMPARE(l.ClientHeight, clientHeight);
        // Holds for a hidden bottom panel too: with nothing chosen the client height is 30 and
        // BottomTop is 0.
        QCOMPARE(l.BottomTop, clientHeight - 30);
    }

    // Whatever is chosen, the shown panels never overlap and none reaches
    // past the bottom panel.
    void shownPanelsNeverOverlap()
    {
        const TModuleHeights h = design();
        // Each bit of the counter stands for one module flag, so the loop covers the empty set up
        // to all modules ticked.
        for (int bits = 0; bits < (1 << ModuleCount); ++bits) {
            Flags f{};
            for (int i = 0; i < ModuleCount; ++i)
                f[std::size_t(i)] = bits & (1 << i);
            const TModuleLayout l = ComputeModuleLayout(f, h);
            // The lower edge of what is placed so far. Basic has no top to compare, so it is taken
            // to sit directly under the toolbar.
            int end = h.ToolBar;
            if (l.Visible[0])
                end += h.Basic;
            const std::array<std::pair<int, int>, 3> placed = {
                std::pair{l.RGBTop, h.RGB}, std::pair{l.HSVTop, h.HSV}, std::pair{l.StackTop, h.Stack}};
            for (std::size_t i = 0; i < placed.size(); ++i) {
                // Visible starts with Basic, hence the offset of one from the index in placed.
                if (!l.Visible[i + 1])
                    continue;
                // The number printed on failure is the bit pattern, from which the failing
                // combination can be rebuilt.
                QVERIFY2(placed[i].first >= end, qPrintable(QString::number(bits)));
                end = placed[i].first + placed[i].second;
            }
            // With the bottom panel hidden, BottomTop may lie above the last panel, so the client
            // height is the limit to check.
            if (l.Visible[4])
                QVERIFY(l.BottomTop >= end);
            else
                QVERIFY(l.ClientHeight >= end);
        }
    }
};

QTEST_APPLESS_MAIN(TestModuleLayout)
#include "tst_ModuleLayout.moc"

// Real drags between stack swatches, run by the platform's drag and drop.
#include "controls/ColorPanel.h"
#include "controls/StackPanel.h"
#include "mainwindow/StackLogic.h"
#include "mainwindow/StackSlots.h"
#include "support/SwatchDrag.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Builds the widgets one drag needs: a strip of swatches on the left and the current-colour panel
// beside it, both children of one shown window. Slots are numbered from 1 while Panels and
// TStackColors are indexed from 0, so slot 4 is Panels[3].
struct Window
{
    QWidget window;
    QWidget *pnStack = nullptr;
    TColorPanel *pnNewColor = nullptr;
    TStackDropTarget *newColorTarget = nullptr;
    TStackSlotControls stacks;
    QStringList StackList;

    Window()
    {
        window.resize(520, 200);
        pnStack = new QWidget(&window);
        pnStack->setGeometry(0, 0, 400, 105);
        stacks = CreateStackSlots(pnStack);
        TStackColors colors{};
        // Slot i + 1 gets red 10 * i, so slot 1 is black and slot 2 has red 10. The colours all
        // differ, which makes an exchange visible.
        for (int i = 0; i < StackCount; ++i)
            colors[size_t(i)] = PackRGB(10 * i, 0, 0);
        stacks.SetColors(colors);
        StackList = RebuildStackList(colors);
        pnNewColor = new TColorPanel(&window);
        pnNewColor->setGeometry(410, 0, 100, 60);
        newColorTarget = new TStackDropTarget(pnNewColor);
        // The window's Ctrl-drop exchange, as thin as it is meant to be.
        for (TStackPanel *panel : stacks.Panels) {
            QObject::connect(panel, &TStackPanel::exchangeRequested, &window, [this](int source, int target) {
                // The exchange works on a local copy together with StackList; the panels take the
                // new colours only through SetColors.
                TStackColors c = stacks.Colors();
                ExchangeStacks(c, StackList, source, target, true);
                stacks.SetColors(c);
            });
        }
        window.show();
    }

    // Drags the swatch of slot `from` onto `to`; false when no drag ran.
    [[nodiscard]] bool drag(int from, QWidget *to, Qt::KeyboardModifiers atDrop)
    {
        return dragSwatch(&window, stacks.Panels[size_t(from - 1)], to, atDrop);
    }
};

} // namespace

class TestStackDrag : public QObject
{
    Q_OBJECT

private slots:
    void ctrlDropOnAnotherSlotExchangesTheTwo()
    {
        Window w;
        // The drag needs the window on screen, so each test first waits until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QVERIFY(w.drag(1, w.stacks.Panels[1], Qt::ControlModifier));
        const TStackColors colors = w.stacks.Colors();
        QCOMPARE(colors[0], PackRGB(10, 0, 0));
        QCOMPARE(colors[1], PackRGB(0, 0, 0));
        QCOMPARE(colors[2], PackRGB(20, 0, 0));
        // StackList has to follow the exchange, so it is compared with a list built afresh from
        // the new colours.
        QCOMPARE(w.StackList, RebuildStackList(colors));
    }

    void dropWithoutCtrlOrOnItselfChangesNothing_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("another slot, without Ctrl") << 6 << Qt::KeyboardModifiers();
        QTest::newRow("the slot itself, Ctrl") << 1 << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void dropWithoutCtrlOrOnItselfChangesNothing()
    {
        QFETCH(int, target);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const TStackColors before = w.stacks.Colors();
        // This spy watches the target panel only. An exchange of slots 1 and 6 signalled by
        // another panel would still show in the colour comparison below.
        QSignalSpy exchange(w.stacks.Panels[size_t(target - 1)], &TStackPanel::exchangeRequested);
        // Slot 1 receives the press; a press that becomes a drag must not count as a click too.
        QSignalSpy clicked(w.stacks.Panels[0], &TStackPanel::slotClicked);
        QVERIFY(w.drag(1, w.stacks.Panels[size_t(target - 1)], modifiers));
        QCOMPARE(exchange.count(), 0);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(w.stacks.Colors(), before);
    }

    void ctrlDropOnTheCurrentColourReportsTheSlot()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy dropped(w.newColorTarget, &TStackDropTarget::stackCtrlDropped);
        // The drag without Ctrl runs first on the same spy, so the later count of 1 comes from the
        // Ctrl drag alone.
        QVERIFY(w.drag(4, w.pnNewColor, Qt::NoModifier));
        QCOMPARE(dropped.count(), 0);
        QVERIFY(w.drag(4, w.pnNewColor, Qt::ControlModifier));
        QCOMPARE(dropped.count(), 1);
        // The signal carries the slot number counted from 1, so 4 and not the panel index 3.
        QCOMPARE(dropped.at(0).at(0).toInt(), 4);
    }
};

QTEST_MAIN(TestStackDrag)
#include "tst_StackDrag.moc"

// Real drags of stack swatches inside the main window, run by the platform's
// drag and drop under X11.

#include "controls/PanelUndoRedo.h"
#include "controls/StackPanel.h"
#include "support/MainFormFixture.h"
#include "support/SwatchDrag.h"

#include <QTest>

#include <memory>

namespace {

// Drags the swatch of slot `from` onto `to`; false when no drag ran.
[[nodiscard]] bool drag(QWidget *form, int from, QWidget *to, Qt::KeyboardModifiers atDrop)
{
    return dragSwatch(form, swatch(form, from), to, atDrop);
}

} // namespace

class TestMainStacksDrag : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

private slots:
    void init()
    {
        // The unit comes up before the window is built on it, and cleanup() takes the two down in
        // the reverse order.
        startMainUnit();
        form = std::make_unique<TMainForm>();
        form->show();
        // The platform's drag works on windows that are really on the screen, so no test starts
        // before this one is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        form.reset();
        stopMainUnit();
    }

    void ctrlDragOntoAnotherSlotExchangesThem()
    {
        const QList<TGraphicsColor> before = slotColors(form.get());
        const int steps = control<TPanelUndoRedo>(form.get(), QStringLiteral("pnUndoRedo"))->UndoCount();
        QVERIFY(drag(form.get(), 1, swatch(form.get(), 2), Qt::ControlModifier));
        QList<TGraphicsColor> expected = before;
        // Slots count from 1 but the list from 0, so slots 1 and 2 stand at 0 and 1.
        expected.swapItemsAt(0, 1);
        QCOMPARE(slotColors(form.get()), expected);
        // StackList keeps the slots as text beside the swatches; this fails if the exchange
        // recoloured the widgets alone.
        QCOMPARE(StackList.first(), QStringLiteral("color 1,176 224 230"));
        QCOMPARE(control<TPanelUndoRedo>(form.get(), QStringLiteral("pnUndoRedo"))->UndoCount(), steps);
    }

    void dragOntoTheCurrentColourTakesItOnlyWithCtrl()
    {
        auto *pnNewColor = control<QWidget>(form.get(), QStringLiteral("pnNewColor"));
        auto *undo = control<TPanelUndoRedo>(form.get(), QStringLiteral("pnUndoRedo"));
        const TGraphicsColor start = form->CurrentColor();
        const int steps = undo->UndoCount();

        // drag() returns true for a drag that ran, whether or not the drop changed anything, so
        // the two checks below show the refusal itself and not a drag that did not begin.
        QVERIFY(drag(form.get(), 4, pnNewColor, Qt::NoModifier));
        QCOMPARE(form->CurrentColor(), start);
        QCOMPARE(undo->UndoCount(), steps);

        // The same drag with Ctrl sets the colour and costs one undo step.
        QVERIFY(drag(form.get(), 4, pnNewColor, Qt::ControlModifier));
        QCOMPARE(form->CurrentColor(), swatch(form.get(), 4)->color());
        QCOMPARE(undo->UndoCount(), steps + 1);
    }
};

QTEST_MAIN(TestMainStacksDrag)
#include "tst_MainStacksDrag.moc"

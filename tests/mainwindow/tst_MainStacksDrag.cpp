// Real drags of stack swatches inside the main window, run by the platform's
// drag and drop under X11 (the drag runs its own loop, which the scripted
// mouse events below drive).

#include "controls/PanelUndoRedo.h"
#include "controls/StackPanel.h"
#include "support/MainFormFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Presses on the swatch of slot `from`, moves over `to` and lets go there
// with the given keys held. The drag runs inside the move that starts it, so
// the rest of the gesture comes from timers. False when no drag ran.
[[nodiscard]] bool drag(QWidget *form, int from, QWidget *to, Qt::KeyboardModifiers atDrop)
{
    // The previous drag is wound up by events still queued; a new drag
    // started before they ran ends at once.
    QTest::qWait(100);
    TStackPanel *source = swatch(form, from);
    const QPoint start = source->mapTo(form, QPoint(10, 10));
    const QPoint end = to->mapTo(form, QPoint(to->width() / 2, to->height() / 2));
    bool released = false;
    QTimer::singleShot(50, form, [&] {
        QTest::mouseMove(form, (start + end) / 2);
        QTest::mouseMove(form, end);
        QTimer::singleShot(50, form, [&] {
            QTest::mouseRelease(form, Qt::LeftButton, atDrop, end);
            released = true;
        });
    });
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(source, QPoint(12 + QApplication::startDragDistance(), 10));
    const bool dragRan = released;
    return QTest::qWaitFor([&] { return released; }, 5000) && dragRan;
}

} // namespace

class TestMainStacksDrag : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

private slots:
    void init()
    {
        startMainUnit();
        form = std::make_unique<TMainForm>();
        form->show();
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
        expected.swapItemsAt(0, 1);
        QCOMPARE(slotColors(form.get()), expected);
        QCOMPARE(StackList.first(), QStringLiteral("color 1,176 224 230"));
        QCOMPARE(control<TPanelUndoRedo>(form.get(), QStringLiteral("pnUndoRedo"))->UndoCount(), steps);
    }

    void dragOntoTheCurrentColourTakesItOnlyWithCtrl()
    {
        auto *pnNewColor = control<QWidget>(form.get(), QStringLiteral("pnNewColor"));
        auto *undo = control<TPanelUndoRedo>(form.get(), QStringLiteral("pnUndoRedo"));
        const TGraphicsColor start = form->CurrentColor();
        const int steps = undo->UndoCount();

        QVERIFY(drag(form.get(), 4, pnNewColor, Qt::NoModifier));
        QCOMPARE(form->CurrentColor(), start);
        QCOMPARE(undo->UndoCount(), steps);

        QVERIFY(drag(form.get(), 4, pnNewColor, Qt::ControlModifier));
        QCOMPARE(form->CurrentColor(), swatch(form.get(), 4)->color());
        QCOMPARE(undo->UndoCount(), steps + 1);
    }
};

QTEST_MAIN(TestMainStacksDrag)
#include "tst_MainStacksDrag.moc"

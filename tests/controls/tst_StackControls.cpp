/*
 * Checks the sixteen colour slots of the stack, each a store button beside a swatch, along with
 * drag and drop between them and the action that sorts them. Small widgets are tested alone first:
 * painting, clicks, slot numbers, payloads and the answers to drag events. StackWindow then joins
 * the real controls, a current-colour panel and an undo panel, so that a click or drop can be
 * followed from its signal through a handler to the colours, the text list and the undo count.
 * Slots are numbered from 1 in signals and payloads but from 0 in the arrays.
 */
#include "controls/ColorPanel.h"
#include "controls/PanelUndoRedo.h"
#include "controls/QtColor.h"
#include "controls/StackButton.h"
#include "controls/StackPanel.h"
#include "mainwindow/StackSlots.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <memory>

namespace {

// A swatch whose drag is recorded instead of run by the platform (a real
// drag is modal).
class RecordingStackPanel : public TStackPanel
{
public:
    using TStackPanel::TStackPanel;
    // One entry for each drag started; an empty optional means the payload could not be read back
    // as a slot.
    QList<std::optional<int>> draggedSlots;

protected:
    // The payload is decoded while the drag still exists. Using deleteLater keeps the object alive
    // until the event loop runs again, so the caller's pointer stays valid when this returns.
    // IgnoreAction reports that nothing took the drop.
    Qt::DropAction execDrag(QDrag *drag) override
    {
        draggedSlots.append(DraggedStackSlot(drag->mimeData()));
        drag->deleteLater();
        return Qt::IgnoreAction;
    }
};

// Expected colours go through the conversion helper so that they can be compared with the QColor
// values read from a grabbed image.
QColor Shown(TGraphicsColor color)
{
    return GraphicsColorToQColor(color);
}

// What the platform delivers while a slot is dragged over a widget and let go.
struct DragResult
{
    bool enterAccepted = false;
    bool moveAccepted = false;
    bool dropAccepted = false;
};

// Sends enter, move and drop to the middle of the target, in that order. The drop is sent even
// when the enter was refused, so a test can check that the target refuses each stage by itself.
// Both move and copy are offered, and the drop names no held button because letting go is what
// causes it.
DragResult DragOnto(QWidget *target, const QMimeData *mime, Qt::KeyboardModifiers modifiers)
{
    DragResult result;
    const QPoint pos(target->width() / 2, target->height() / 2);
    const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(pos, actions, mime, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(target, &enter);
    result.enterAccepted = enter.isAccepted();
    QDragMoveEvent move(pos, actions, mime, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(target, &move);
    result.moveAccepted = move.isAccepted();
    QDropEvent drop(QPointF(pos), actions, mime, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(target, &drop);
    result.dropAccepted = drop.isAccepted();
    return result;
}

DragResult DragSlotOnto(QWidget *target, int slot, Qt::KeyboardModifiers modifiers)
{
    // The mime data stays owned here; it has to outlive the three events, and these are delivered
    // synchronously inside DragOnto.
    std::unique_ptr<QMimeData> mime(CreateStackSlotMimeData(slot));
    return DragOnto(target, mime.get(), modifiers);
}

// The main window's stack handlers wired as thinly as they are meant to be,
// over a real undo panel.
struct StackWindow
{
    // The parent of the panels created below. As a member held by value, it deletes those children
    // when the StackWindow goes out of scope.
    QWidget window;
    QWidget *pnStack = nullptr;
    TColorPanel *pnNewColor = nullptr;
    TPanelUndoRedo *pnUndoRedo = nullptr;
    TStackDropTarget *newColorTarget = nullptr;
    TStackSlotControls stacks;
    // The text form of the colours, one entry per slot, such as "color 5,200 100 50" at index 4.
    // Handlers have to change it together with the swatches, otherwise the two drift apart.
    QStringList StackList;

    StackWindow()
    {
        pnStack = new QWidget(&window);
        stacks = CreateStackSlots(pnStack);
        TStackColors colors{};
        // Gives each slot a colour of its own, so a mix-up of slots shows: slot n starts with a
        // red part of 10 * (n - 1), which is 20 for slot 3 and 70 for slot 8.
        for (int i = 0; i < StackCount; ++i)
            colors[size_t(i)] = PackRGB(10 * i, 5, 5);
        stacks.SetColors(colors);
        StackList = RebuildStackList(colors);
        pnNewColor = new TColorPanel(&window);
        pnNewColor->resize(100, 60);
        pnUndoRedo = new TPanelUndoRedo(&window);
        // Sets a first current colour and then drops the history it may have left, so that tests
        // count undo steps from 0. Swapping these two calls would let the setup show up in the
        // count.
        commit(PackRGB(1, 2, 3));
        pnUndoRedo->ClearHistory();
        newColorTarget = new TStackDropTarget(pnNewColor);

        // n is the slot number and n - 1 its array index. The lambda captures n by value because
        // it runs long after the loop has ended.
        for (int n = 1; n <= StackCount; ++n) {
            QObject::connect(stacks.Buttons[size_t(n - 1)], &QAbstractButton::clicked, &window, [this, n] {
                // Works on a copy: Colors() reads the swatches, StoreInStack changes the copy and
                // StackList together, and SetColors writes the copy back. Without the last call
                // the list would change but the swatch would not.
                TStackColors c = stacks.Colors();
                StoreInStack(c, StackList, n, pnNewColor->color());
                stacks.SetColors(c);
            });
            TStackPanel *panel = stacks.Panels[size_t(n - 1)];
            // The slot number comes from the signal's argument, so the same handler body suits
            // each panel. A click makes that slot's colour current through commit, which also
            // hands it to the undo panel.
            QObject::connect(panel, &TStackPanel::slotClicked, &window,
                             [this](int slot) { commit(stacks.Panels[size_t(slot - 1)]->color()); });
            // Follows the same read, change and write-back pattern as storing, and leaves commit
            // out, since an exchange does not alter the current colour.
            QObject::connect(panel, &TStackPanel::exchangeRequested, &window, [this](int source, int target) {
                TStackColors c = stacks.Colors();
                ExchangeStacks(c, StackList, source, target, true);
                stacks.SetColors(c);
            });
        }
        // A Ctrl drop on the current colour takes the same path as a click on the swatch, so both
        // have the same effect on the undo memory.
        QObject::connect(newColorTarget, &TStackDropTarget::stackCtrlDropped, &window,
                         [this](int slot) { commit(stacks.Panels[size_t(slot - 1)]->color()); });
        window.resize(520, 200);
        window.show();
    }

    // The steps of making a colour current that matter here: the panel, then
    // the undo memory.
    void commit(TGraphicsColor color)
    {
        pnNewColor->setColor(color);
        pnUndoRedo->SetColor(color);
    }
};

} // namespace

class TestStackControls : public QObject
{
    Q_OBJECT

private slots:
    void buttonTexts_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("slot 1, hint without the blank") << 1 << "1 >" << "Save current Color to Stack1";
        QTest::newRow("slot 2") << 2 << "2 >" << "Save current Color to Stack 2";
        QTest::newRow("slot 16") << 16 << "16 >" << "Save current Color to Stack 16";
    }
    void buttonTexts()
    {
        QFETCH(int, slot);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        TStackButton button;
        // Caption, hint and slot() all follow from this one number.
        button.setSlot(slot);
        QCOMPARE(button.text(), caption);
        QCOMPARE(button.toolTip(), hint);
        QCOMPARE(button.slot(), slot);
    }

    void buttonStates_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<TStackButton::State>("state");
        QTest::addColumn<TGraphicsColor>("color");
        QTest::addColumn<TGraphicsColor>("border");
        using S = TStackButton::State;
        QTest::newRow("normal") << true << false << false << S::Normal << 14803425 << 11382189;
        QTest::newRow("mouse over it") << true << true << false << S::Hover << 16511461 << 14120960;
        QTest::newRow("pressed") << true << true << true << S::Active << 16245964 << 10048512;
        QTest::newRow("disabled") << false << false << false << S::Disabled << 13421772 << 12566463;
        // Being disabled takes precedence over hovering: the expected colours are those of the
        // plain disabled row.
        QTest::newRow("disabled under the mouse") << false << true << false << S::Disabled << 13421772 << 12566463;
    }
    void buttonStates()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, hovered);
        QFETCH(bool, pressed);
        QFETCH(TStackButton::State, state);
        QFETCH(TGraphicsColor, color);
        QFETCH(TGraphicsColor, border);

        TStackButton button;
        button.setSlot(3);
        // The size must be exactly 35 by 23, because the pixel checks below rely on it: the last
        // column is 34 and the last row is 22.
        button.resize(button.sizeHint());
        QCOMPARE(button.size(), QSize(35, 23));
        button.setEnabled(enabled);
        // An enter event sent directly stands for the mouse, so the result does not depend on
        // where the real pointer is, and the button need not be shown.
        if (hovered) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(&button, &enter);
        }
        if (pressed)
            button.setDown(true);

        QCOMPARE(button.state(), state);
        const QImage image = button.grab().toImage();
        // A one-pixel border all round, the state colour inside it.
        QCOMPARE(image.pixelColor(0, 0), Shown(border));
        // The far corner and the middle of the right edge prove that the border reaches the last
        // pixels. One step further in, (1, 1) and (33, 21) must already have the state colour,
        // which fixes the border at one pixel.
        QCOMPARE(image.pixelColor(34, 22), Shown(border));
        QCOMPARE(image.pixelColor(34, 11), Shown(border));
        QCOMPARE(image.pixelColor(1, 1), Shown(color));
        QCOMPARE(image.pixelColor(33, 21), Shown(color));
        // Black text on it.
        bool black = false;
        // Looks for a single pure black pixel well inside the border and stops at the first. The
        // position of the glyphs depends on the font, so no fixed pixel could be tested. The
        // disabled rows pass through here too, so their caption must be black rather than greyed.
        for (int y = 2; y < 21 && !black; ++y)
            for (int x = 2; x < 33 && !black; ++x)
                black = image.pixelColor(x, y) == QColor(Qt::black);
        QVERIFY(black);
    }

    void buttonLeavesHover()
    {
        TStackButton button;
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&button, &enter);
        QCOMPARE(button.state(), TStackButton::State::Hover);
        // Leaving must undo the hover state at once, without any other event in between.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        QCOMPARE(button.state(), TStackButton::State::Normal);
    }

    void buttonClicksWithTheLeftButtonOnly()
    {
        TStackButton button;
        button.setSlot(4);
        button.resize(35, 23);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        // Right and middle clicks land on the same point as the left click that follows, so the
        // button used is the one difference between them.
        QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(10, 10));
        QTest::mouseClick(&button, Qt::MiddleButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        // Without a focus policy, clicking a store button leaves the keyboard focus where it was.
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    }

    void slotsSitOnTheirGrid()
    {
        QWidget pnStack;
        const TStackSlotControls stacks = CreateStackSlots(&pnStack);
        for (int n = 1; n <= 16; ++n) {
            // Looks the controls up by object name and compares them with the returned arrays, so
            // names and array order have to agree.
            auto *button = pnStack.findChild<TStackButton *>(QStringLiteral("btnStack%1").arg(n));
            auto *panel = pnStack.findChild<TStackPanel *>(QStringLiteral("pStack%1").arg(n));
            QVERIFY(button);
            QVERIFY(panel);
            QCOMPARE(stacks.Buttons[size_t(n - 1)], button);
            QCOMPARE(stacks.Panels[size_t(n - 1)], panel);
            QCOMPARE(button->slot(), n);
            QCOMPARE(button->text(), QStringLiteral("%1 >").arg(n));
            QCOMPARE(panel->tag(), n);
            QCOMPARE(panel->toolTip(), QStringLiteral("Set as current Color"));
            QCOMPARE(panel->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(panel->size(), QSize(55, 23));
            QCOMPARE(button->size(), QSize(35, 23));
            // Numbered down the columns, each swatch right of its button.
            const int column = (n - 1) / 4;
            // For n = 7 the column is 6 / 4 = 1 and the row 6 % 4 = 2, so the button sits at (92,
            // 48) and the swatch at (127, 48). The column pitch of 92 is 35 + 55 plus a gap of 2,
            // and the row pitch of 24 is the height 23 plus 1.
            const int row = (n - 1) % 4;
            QCOMPARE(button->pos(), QPoint(92 * column, 24 * row));
            QCOMPARE(panel->pos(), QPoint(92 * column + 35, 24 * row));
        }
        QCOMPARE(pnStack.findChildren<TStackPanel *>().size(), 16);
    }

    void colorsGoToAndComeFromTheSwatches()
    {
        QWidget pnStack;
        const TStackSlotControls stacks = CreateStackSlots(&pnStack);
        TStackColors colors{};
        // Different values in all slots make the round trip sensitive to order. Index 4 holds (4,
        // 8, 12), which is checked on its swatch before everything is read back.
        for (int i = 0; i < 16; ++i)
            colors[size_t(i)] = PackRGB(i, 2 * i, 3 * i);
        stacks.SetColors(colors);
        QCOMPARE(stacks.Panels[4]->color(), PackRGB(4, 8, 12));
        QCOMPARE(stacks.Colors(), colors);
    }

    void clickOnASwatchReportsItsSlot()
    {
        TStackPanel panel;
        // The tag is the slot number that slotClicked reports, so it has to be set before a click
        // means anything.
        panel.setTag(9);
        panel.resize(panel.sizeHint());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy clicked(&panel, &TStackPanel::slotClicked);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 9);
        QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(20, 10));
        QCOMPARE(clicked.count(), 1);
    }

    void pressAndMoveDragsTheSlotInsteadOfClicking()
    {
        RecordingStackPanel panel;
        panel.setTag(6);
        panel.resize(55, 23);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy clicked(&panel, &TStackPanel::slotClicked);
        // Taken from the application's setting instead of a fixed number, so that the move below
        // is measured against the threshold in force.
        const int distance = QApplication::startDragDistance();

        // A small wobble stays a click.
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        // Built by hand because the list of held buttons matters: a move event names no button of
        // its own, yet must say that the left one is down.
        QMouseEvent wobble(QEvent::MouseMove, QPointF(11, 10), panel.mapToGlobal(QPointF(11, 10)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &wobble);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(11, 10));
        QCOMPARE(panel.draggedSlots.size(), 0);
        QCOMPARE(clicked.count(), 1);

        // Moving by the drag distance starts a drag of slot 6; letting go then
        // is no click.
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        // Exactly the drag distance away, so the threshold counts as reached at equality: with a
        // distance of 10 the mouse goes from x = 10 to x = 20.
        const QPointF far(10 + distance, 10);
        QMouseEvent move(QEvent::MouseMove, far, panel.mapToGlobal(far), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &move);
        QCOMPARE(panel.draggedSlots, (QList<std::optional<int>>{6}));
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, far.toPoint());
        QCOMPARE(clicked.count(), 1);

        // Moving without a button held drags nothing.
        QMouseEvent hover(QEvent::MouseMove, far, panel.mapToGlobal(far), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &hover);
        QCOMPARE(panel.draggedSlots.size(), 1);
    }

    void mimeDataCarriesOnlyOurSlots_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("slot"); // 0: refused
        // A payload is the process id, a colon and the slot number. The id is read at run time,
        // since rows for our own slots must match the running process.
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
        QTest::newRow("slot 1 of this process") << pid + ":1" << 1;
        QTest::newRow("slot 16 of this process") << pid + ":16" << 16;
        // Slot 3 would be fine by itself; the foreign process id alone must cause the refusal.
        QTest::newRow("slot of another process") << QByteArray::number(QCoreApplication::applicationPid() + 1) + ":3"
                                                 << 0;
        QTest::newRow("slot 0") << pid + ":0" << 0;
        QTest::newRow("slot 17") << pid + ":17" << 0;
        QTest::newRow("no slot") << pid + ":" << 0;
        QTest::newRow("no separator") << pid << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void mimeDataCarriesOnlyOurSlots()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, slot);
        QMimeData mime;
        mime.setData(StackSlotMimeType(), payload);
        // Refusal comes back as an empty optional and is mapped to 0, which cannot be mistaken for
        // a slot because these run from 1 to 16.
        QCOMPARE(DraggedStackSlot(&mime).value_or(0), slot);
    }

    void slotDraggedOverASlotIsAcceptedWithOrWithoutCtrl_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("another slot") << 3 << Qt::KeyboardModifiers();
        QTest::newRow("another slot, Ctrl") << 3 << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("the slot itself") << 5 << Qt::KeyboardModifiers();
    }
    void slotDraggedOverASlotIsAcceptedWithOrWithoutCtrl()
    {
        QFETCH(int, source);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TStackPanel target;
        // The target is slot 5, so source 5 is the slot dropped on itself. Acceptance says only
        // that the payload is a slot; whether a drop has an effect is tested separately in
        // dropOnASlot.
        target.setTag(5);
        target.resize(55, 23);
        const DragResult result = DragSlotOnto(&target, source, modifiers);
        QVERIFY(result.enterAccepted);
        QVERIFY(result.moveAccepted);
        QVERIFY(result.dropAccepted);
    }

    void otherDataIsRefused()
    {
        TStackPanel target;
        target.setTag(5);
        target.resize(55, 23);
        QSignalSpy exchange(&target, &TStackPanel::exchangeRequested);
        QMimeData text;
        // Plain text laid out like a stack list entry, dropped with Ctrl held: what it lacks is
        // the slot format, so a text that merely looks right must not pass.
        text.setText(QStringLiteral("color 3,255 0 0"));
        const DragResult result = DragOnto(&target, &text, Qt::ControlModifier);
        QVERIFY(!result.enterAccepted);
        QVERIFY(!result.dropAccepted);
        QCOMPARE(exchange.count(), 0);
    }

    void dropOnASlot_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("exchanges");
        QTest::newRow("Ctrl, another slot") << 3 << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        // Ctrl has to be among the modifiers but need not be alone, so a comparison for equality
        // with ControlModifier would fail this row.
        QTest::newRow("Ctrl and Shift, another slot")
            << 3 << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("without Ctrl") << 3 << Qt::KeyboardModifiers() << false;
        QTest::newRow("Shift only") << 3 << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl, on the slot itself") << 5 << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    }
    void dropOnASlot()
    {
        QFETCH(int, source);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, exchanges);
        TStackPanel target;
        target.setTag(5);
        target.resize(55, 23);
        QSignalSpy exchange(&target, &TStackPanel::exchangeRequested);
        DragSlotOnto(&target, source, modifiers);
        QCOMPARE(exchange.count(), exchanges ? 1 : 0);
        if (exchanges) {
            // The dragged slot comes first and the slot dropped on second; the handler in
            // StackWindow takes them in that order.
            QCOMPARE(exchange.at(0).at(0).toInt(), source);
            QCOMPARE(exchange.at(0).at(1).toInt(), 5);
        }
    }

    void currentColourTakesCtrlDropsOfSlots()
    {
        TColorPanel pnNewColor;
        pnNewColor.resize(100, 60);
        auto *target = new TStackDropTarget(&pnNewColor);
        // Creating the target on the panel must turn on its drop handling, without which Qt would
        // not offer it any drag.
        QVERIFY(pnNewColor.acceptDrops());
        QSignalSpy dropped(target, &TStackDropTarget::stackCtrlDropped);

        // Without Ctrl the slot is still accepted, but no signal follows.
        DragResult result = DragSlotOnto(&pnNewColor, 7, Qt::NoModifier);
        QVERIFY(result.enterAccepted);
        QVERIFY(result.moveAccepted);
        QCOMPARE(dropped.count(), 0);

        result = DragSlotOnto(&pnNewColor, 7, Qt::ControlModifier);
        QVERIFY(result.dropAccepted);
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.at(0).at(0).toInt(), 7);

        QMimeData text;
        text.setText(QStringLiteral("7"));
        result = DragOnto(&pnNewColor, &text, Qt::ControlModifier);
        QVERIFY(!result.enterAccepted);
        QVERIFY(!result.dropAccepted);
        // Still the one signal from the Ctrl drop above; the text "7" has added none.
        QCOMPARE(dropped.count(), 1);
    }

    void clickAndCtrlDropOnTheCurrentColourEachAddOneUndoStep()
    {
        StackWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(w.pnUndoRedo->UndoCount(), 0);

        // Index 2 is slot 3, whose red part is 20. The drop that follows names slot 8 directly,
        // whose red part is 70, and the undo count rises by one each time.
        QTest::mouseClick(w.stacks.Panels[2], Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(w.pnNewColor->color(), PackRGB(20, 5, 5));
        QCOMPARE(w.pnUndoRedo->UndoCount(), 1);

        DragSlotOnto(w.pnNewColor, 8, Qt::ControlModifier);
        QCOMPARE(w.pnNewColor->color(), PackRGB(70, 5, 5));
        QCOMPARE(w.pnUndoRedo->UndoCount(), 2);
    }

    void dropsWithoutEffectRecordNoUndoStep_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("target"); // object name
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("slot on another slot, without Ctrl") << 1 << "pStack2" << Qt::KeyboardModifiers();
        QTest::newRow("slot on itself, Ctrl") << 2 << "pStack2" << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("slot on the current colour, without Ctrl") << 1 << "pnNewColor" << Qt::KeyboardModifiers();
    }
    void dropsWithoutEffectRecordNoUndoStep()
    {
        QFETCH(int, source);
        QFETCH(QString, target);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        StackWindow w;
        // StackWindow leaves this panel unnamed, and the lookup by object name below needs the
        // name for the last row.
        w.pnNewColor->setObjectName(QStringLiteral("pnNewColor"));
        const TStackColors before = w.stacks.Colors();
        const QStringList listBefore = w.StackList;
        const TGraphicsColor current = w.pnNewColor->color();
        QWidget *targetWidget = w.window.findChild<QWidget *>(target);
        QVERIFY(targetWidget);
        // The drop must be accepted although it changes nothing. That shows the event reached the
        // target, so the unchanged state checked next is the target's own decision.
        QVERIFY(DragSlotOnto(targetWidget, source, modifiers).dropAccepted);
        QCOMPARE(w.stacks.Colors(), before);
        QCOMPARE(w.StackList, listBefore);
        QCOMPARE(w.pnNewColor->color(), current);
        QCOMPARE(w.pnUndoRedo->UndoCount(), 0);
    }

    void storeInFiveThenExchangeOneAndTwo()
    {
        StackWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const TStackColors before = w.stacks.Colors();
        // Makes the colour current first, because the store button saves whatever pnNewColor holds
        // at the moment of the click.
        w.commit(PackRGB(200, 100, 50));
        QTest::mouseClick(w.stacks.Buttons[4], Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(w.stacks.Panels[4]->color(), PackRGB(200, 100, 50));
        QCOMPARE(w.StackList.at(4), QStringLiteral("color 5,200 100 50"));

        const int undoSteps = w.pnUndoRedo->UndoCount();
        // Drags slot 1 onto index 1, which is slot 2. Afterwards slot 1 holds (10, 5, 5) and slot
        // 2 holds (0, 5, 5), as the swap in the expected colours says.
        DragSlotOnto(w.stacks.Panels[1], 1, Qt::ControlModifier);
        TStackColors expected = before;
        expected[4] = PackRGB(200, 100, 50);
        std::swap(expected[0], expected[1]);
        QCOMPARE(w.stacks.Colors(), expected);
        // The list edited in two steps by the handlers must equal one built afresh from the final
        // colours.
        QCOMPARE(w.StackList, RebuildStackList(expected));
        // Neither storing nor exchanging touches the current colour's memory.
        QCOMPARE(w.pnUndoRedo->UndoCount(), undoSteps);
    }

    void sortItemShowsTheNextDirection()
    {
        QMenu pmAlgemeen;
        QAction *item = CreateSortStackAction(&pmAlgemeen);
        QCOMPARE(item->objectName(), QStringLiteral("SortStackonBrightness"));
        QCOMPARE(item->text(), QStringLiteral("Sort Stack Colors on Brightness"));
        QCOMPARE(pmAlgemeen.actions().last(), item);

        // Samples the icon near its top and bottom at x = 4. The icon is fetched anew on each
        // call, so the lambda has to be called again after each update of the action.
        const auto barTopAndBottom = [item] {
            const QImage image = item->icon().pixmap(16, 16).toImage();
            return std::pair{image.pixelColor(4, 3).lightness(), image.pixelColor(4, 12).lightness()};
        };
        // True must give image 54 with a dark top, and false image 53 with a light top. Checking
        // the pixels as well as the number catches an index that changes without its picture.
        UpdateSortStackAction(item, true);
        QCOMPARE(item->property("ImageIndex").toInt(), 54);
        auto [top, bottom] = barTopAndBottom();
        QVERIFY2(top < bottom, "dark to light");
        UpdateSortStackAction(item, false);
        QCOMPARE(item->property("ImageIndex").toInt(), 53);
        std::tie(top, bottom) = barTopAndBottom();
        QVERIFY2(top > bottom, "light to dark");
    }
};

QTEST_MAIN(TestStackControls)
#include "tst_StackControls.moc"

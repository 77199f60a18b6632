// The stack slots of the main window as the user works them: storing,
// clicking, Ctrl-dragging, sorting from the popup menu, filling from the
// open list and from the undo memory, and the slot colours kept across runs.

#include "mainwindow/MainSettings.h"

#include "colour/MyIniFiles.h"
#include "controls/ActiveCtrls.h"
#include "controls/AlphaPreviewPanel.h"
#include "controls/PanelUndoRedo.h"
#include "controls/RGBColorPickers.h"
#include "controls/StackButton.h"
#include "controls/StackPanel.h"
#include "colourlists/qvmColorComboBoxEX.h"
#include "listeditor/ColorSorts.h"
#include "support/LocaleScope.h"
#include "support/MainFormFixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// The low byte is red, then green, then blue: 0x0080FF is red 0xFF, green 0x80, blue 0.
constexpr TGraphicsColor kRed = 0x0000FF;
constexpr TGraphicsColor kOrange = 0x0080FF; // (255, 128, 0): as light as red

// Slots are numbered from 1, as in the control names: slot 7 is btnStack7.
TStackButton *storeButton(QWidget *form, int slot)
{
    return control<TStackButton>(form, QStringLiteral("btnStack%1").arg(slot));
}

TPanelUndoRedo *undoMemory(QWidget *form)
{
    return control<TPanelUndoRedo>(form, QStringLiteral("pnUndoRedo"));
}

// The entry texts the slots show now, one per slot.
QStringList entriesOf(const QList<TGraphicsColor> &colors)
{
    // Built from the colours alone, so that comparing the result with StackList shows whether the
    // text list still agrees with the swatches.
    QStringList entries;
    for (int slot = 1; slot <= colors.size(); ++slot) {
        // Slot numbers start at 1 and list indexes at 0. For slot 7 holding 0x38220C the bytes
        // from low to high are 12, 34 and 56, giving "color 7,12 34 56".
        const TGraphicsColor c = colors.at(slot - 1);
        entries.append(QStringLiteral("color %1,%2 %3 %4")
                           .arg(slot)
                           .arg(c & 0xFF)
                           .arg((c >> 8) & 0xFF)
                           .arg((c >> 16) & 0xFF));
    }
    return entries;
}

// What the platform delivers while a slot is dragged over a widget and let
// go there with the given keys held.
void dragSlotOnto(int slot, QWidget *target, Qt::KeyboardModifiers modifiers)
{
    // The drag events only point to the mime data, so it has to live until the drop has been
    // handled.
    std::unique_ptr<QMimeData> mime(CreateStackSlotMimeData(slot));
    const QPoint pos(target->width() / 2, target->height() / 2);
    const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(pos, actions, mime.get(), Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(target, &enter);
    // Enter and move must be accepted whatever keys are held, also for drops that end up changing
    // nothing; whether the slot's colour is used is seen only after the drop.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(pos, actions, mime.get(), Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(target, &move);
    QVERIFY(move.isAccepted());
    // The button has been let go by the time of a drop, so none is listed as held, while the keys
    // still count.
    QDropEvent drop(QPointF(pos), actions, mime.get(), Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(target, &drop);
}

} // namespace

// Each test works on a new form and compares three things that have to stay in step: the swatch
// colours, the StackList entries made from them, and the undo memory, which changes to the slots
// must leave alone.
class TestMainStacks : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    // A previous form must be reset first. The assignment builds the new window before it destroys
    // the old one, so the new one could read the slots from the settings before the old one's were
    // saved.
    void start()
    {
        form = std::make_unique<TMainForm>();
        form->show();
    }

    // Makes c current as the colour dialog does when the user confirms it.
    void makeCurrent(TGraphicsColor c)
    {
        // A new colour committed this way adds an undo step, so tests take UndoCount after their
        // last call to this and not before.
        commitThroughDialog(*form, c);
        QCOMPARE(form->CurrentColor(), c);
    }

    // Goes the user's way through the current colour, which is therefore c afterwards; only the
    // click on the button changes the slot.
    void store(int slot, TGraphicsColor c)
    {
        makeCurrent(c);
        QTest::mouseClick(storeButton(form.get(), slot), Qt::LeftButton);
        QCOMPARE(swatch(form.get(), slot)->color(), c);
    }

    // Fills from slot 1 upward and leaves the last colour of the list current. Slots beyond the
    // end of the list keep what they had.
    void fillSlots(const QList<TGraphicsColor> &colors)
    {
        for (int slot = 1; slot <= colors.size(); ++slot)
            store(slot, colors.at(slot - 1));
    }

    // Right-clicks a stack swatch: the general popup menu opens; returns the
    // image index its sort item shows, and closes the menu again.
    int sortItemImageOnPopup()
    {
        auto *menu = control<QMenu>(form.get(), QStringLiteral("pmAlgemeen"));
        TStackPanel *target = swatch(form.get(), 1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(target, &event);
        // -1 stands for a menu that did not open, so a comparison with an image index fails
        // instead of reading an old value.
        if (!menu->isVisible())
            return -1;
        // Read while the menu is open, so that the image is the one the user would see. Hiding the
        // menu does not run the sort; tests trigger the action themselves.
        const int image = sortItem()->property("ImageIndex").toInt();
        menu->hide();
        return image;
    }

    QAction *sortItem() { return control<QAction>(form.get(), QStringLiteral("SortStackonBrightness")); }

    // The open list as loading it leaves it: its lines, one combo item each.
    void openList(const QStringList &lines, int selected)
    {
        // The lines go both to the global list and to the combo, which keeps the two in agreement.
        // The index is set last because it refers to the items just loaded; -1 selects nothing.
        ColorListLines = lines;
        auto *combo = control<TQVMColorComboBoxEX>(form.get(), QStringLiteral("QVMColorComboBoxEX"));
        combo->SetColorList(lines);
        combo->SetItemIndex(selected);
    }

private slots:
    void init()
    {
        startMainUnit();
        start();
    }

    // The form goes before the main unit stops, the reverse of init.
    void cleanup()
    {
        form.reset();
        stopMainUnit();
    }

    void slotControls_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // The slots fill columns of four, each 92 wide with rows 24 apart. Slot 16 is the fourth
        // row of the fourth column: x = 3 * 92 = 276 and y = 3 * 24 = 72.
        QTest::newRow("slot 1: its hint has no blank before the number")
            << 1 << QRect(0, 0, 35, 23) << "1 >" << "Save current Color to Stack1";
        QTest::newRow("slot 4, bottom of the first column")
            << 4 << QRect(0, 72, 35, 23) << "4 >" << "Save current Color to Stack 4";
        QTest::newRow("slot 5, top of the second column")
            << 5 << QRect(92, 0, 35, 23) << "5 >" << "Save current Color to Stack 5";
        QTest::newRow("slot 16, last") << 16 << QRect(276, 72, 35, 23) << "16 >" << "Save current Color to Stack 16";
    }
    void slotControls()
    {
        QFETCH(int, slot);
        QFETCH(QRect, button);
        auto *pnStack = control<QWidget>(form.get(), QStringLiteral("pnStack"));
        TStackButton *b = storeButton(form.get(), slot);
        TStackPanel *p = swatch(form.get(), slot);
        QCOMPARE(b->parentWidget(), pnStack);
        QCOMPARE(p->parentWidget(), pnStack);
        QCOMPARE(b->geometry(), button);
        // QRect::right() is the last column inside the button, so one more is the first free one:
        // for slot 1 it is 34 + 1 = 35, and the swatch touches its button.
        QCOMPARE(p->geometry(), QRect(button.right() + 1, button.y(), 55, 23));
        QTEST(b->text(), "caption");
        QTEST(b->toolTip(), "hint");
        QCOMPARE(p->tag(), slot);
        QCOMPARE(p->toolTip(), QStringLiteral("Set as current Color"));
        QCOMPARE(p->cursor().shape(), Qt::PointingHandCursor);
        // StackPanels is indexed by the slot number itself, not by the number less one. The cast
        // gives both sides of the comparison the same pointer type.
        QCOMPARE(StackPanels[slot], static_cast<TColorPanel *>(p));
        QCOMPARE(control<QToolButton>(form.get(), QStringLiteral("btnGet16Colors"))->toolTip(),
                 QStringLiteral("Get 16 Colors from List to Stacks"));
    }

    // Start-up ends with StackList made from the slots read from the settings.
    void stackListAfterStartUp()
    {
        QCOMPARE(StackList.size(), 16);
        // The two literal entries fix the format and the end slots without help from entriesOf;
        // the comparison after them covers the slots in between.
        QCOMPARE(StackList.first(), QStringLiteral("color 1,176 196 222"));
        QCOMPARE(StackList.last(), QStringLiteral("color 16,0 0 255"));
        QCOMPARE(StackList, entriesOf(slotColors(form.get())));
    }

    void stackTextHasNoSlashAtEitherEnd()
    {
        // One colour differs from the rest, so the first entry shows both the order of the
        // channels and that the text starts at slot 1.
        QList<TGraphicsColor> colors(16, clBlack);
        colors[0] = kRed;
        fillSlots(colors);
        const QString text = form->BuildStackText();
        QVERIFY2(text.startsWith(QStringLiteral("color 1,255 0 0/color 2,0 0 0/")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("/color 16,0 0 0")), qPrintable(text));
        // Sixteen entries need fifteen separators. One more slash at either end would also make
        // the split below give an empty seventeenth entry.
        QCOMPARE(text.count(u'/'), 15);
        QCOMPARE(StackList, text.split(u'/'));
    }

    // Storing records no undo step and leaves the current colour.
    void storeTakesTheCurrentColour()
    {
        makeCurrent(PackRGB(12, 34, 56));
        // Counted after makeCurrent, whose own step must not be taken for one made by storing.
        const int steps = undoMemory(form.get())->UndoCount();
        QTest::mouseClick(storeButton(form.get(), 7), Qt::LeftButton);
        QCOMPARE(swatch(form.get(), 7)->color(), PackRGB(12, 34, 56));
        QCOMPARE(StackList.at(6), QStringLiteral("color 7,12 34 56"));
        QCOMPARE(StackList, entriesOf(slotColors(form.get())));
        QCOMPARE(undoMemory(form.get())->UndoCount(), steps);
        QCOMPARE(form->CurrentColor(), PackRGB(12, 34, 56));
    }

    void ctrlDropExchangesTwoSlotsAndLeavesTheOthers()
    {
        // Slot 5 gets a colour of its own, so that a change reaching beyond the two exchanged
        // slots would show.
        store(5, PackRGB(9, 99, 199));
        const QList<TGraphicsColor> before = slotColors(form.get());
        const int steps = undoMemory(form.get())->UndoCount();
        const TGraphicsColor current = form->CurrentColor();

        dragSlotOnto(1, swatch(form.get(), 2), Qt::ControlModifier);

        QList<TGraphicsColor> expected = before;
        // Indexes 0 and 1 are slots 1 and 2. The whole list is compared, which also proves that
        // the other fourteen kept their colours.
        expected.swapItemsAt(0, 1);
        QCOMPARE(slotColors(form.get()), expected);
        QCOMPARE(swatch(form.get(), 5)->color(), PackRGB(9, 99, 199));
        QCOMPARE(StackList, entriesOf(expected));
        QCOMPARE(undoMemory(form.get())->UndoCount(), steps);
        QCOMPARE(form->CurrentColor(), current);
    }

    void dropsThatChangeNothing_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
        // Without Ctrl a drop is ignored on a slot and on the current colour alike, and Shift does
        // not stand in for it. With Ctrl, a slot dropped on itself has nothing to exchange.
        QTest::newRow("on another slot without Ctrl") << 1 << "pStack6" << none;
        QTest::newRow("on the slot itself with Ctrl") << 3 << "pStack3" << ctrl;
        QTest::newRow("on the slot itself without Ctrl") << 3 << "pStack3" << none;
        QTest::newRow("on the current colour without Ctrl") << 4 << "pnNewColor" << none;
        QTest::newRow("on the current colour with Shift") << 4 << "pnNewColor"
                                                           << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
    void dropsThatChangeNothing()
    {
        QFETCH(int, source);
        QFETCH(QString, target);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // All four states are copied before the drop, since a change in just one of them, such as
        // an added undo step for an unchanged colour, is a failure too.
        const QList<TGraphicsColor> before = slotColors(form.get());
        const QStringList list = StackList;
        const TGraphicsColor current = form->CurrentColor();
        const int steps = undoMemory(form.get())->UndoCount();

        dragSlotOnto(source, control<QWidget>(form.get(), target), modifiers);

        QCOMPARE(slotColors(form.get()), before);
        QCOMPARE(StackList, list);
        QCOMPARE(form->CurrentColor(), current);
        QCOMPARE(undoMemory(form.get())->UndoCount(), steps);
        QVERIFY(services->prompts.records.isEmpty());
    }

    void slotColourBecomesCurrent_data()
    {
        QTest::addColumn<bool>("byDrop");
        QTest::addColumn<bool>("autoCopy");
        QTest::newRow("click on the swatch") << false << false;
        QTest::newRow("Ctrl-drop on the current colour") << true << false;
        QTest::newRow("click, copying automatically") << false << true;
        QTest::newRow("Ctrl-drop, copying automatically") << true << true;
    }
    void slotColourBecomesCurrent()
    {
        QFETCH(bool, byDrop);
        QFETCH(bool, autoCopy);
        // Set before the colours are prepared, so the preparation runs under the same option as
        // the action tested.
        OptAutoCopy = autoCopy;
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        const TGraphicsColor c = PackRGB(200, 100, 50);
        store(9, c);
        // Another colour has to be current first, or taking slot 9's colour would change nothing
        // and could not be told from doing nothing.
        makeCurrent(PackRGB(1, 2, 3));
        // Storing and committing change the current colour and can copy it too, so the marker text
        // is put back before the action under test.
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        const int steps = undoMemory(form.get())->UndoCount();

        if (byDrop)
            dragSlotOnto(9, control<QWidget>(form.get(), QStringLiteral("pnNewColor")), Qt::ControlModifier);
        else
            QTest::mouseClick(swatch(form.get(), 9), Qt::LeftButton);

        // Click and drop must have the same result: one undo step, and the picker, edit field and
        // preview all following. In hexadecimal 200, 100 and 50 are C8, 64 and 32, hence #C86432.
        QCOMPARE(form->CurrentColor(), c);
        QCOMPARE(undoMemory(form.get())->UndoCount(), steps + 1);
        QCOMPARE(undoMemory(form.get())->Color(), c);
        QCOMPARE(control<TRColorPicker>(form.get(), QStringLiteral("RedColorPicker"))->value(), 200);
        QCOMPARE(control<QLineEdit>(form.get(), QStringLiteral("EdColor"))->text(), QStringLiteral("#C86432"));
        QCOMPARE(control<TAlphaPreviewPanel>(form.get(), QStringLiteral("BCPanel"))->backgroundColor(), c);
        // Auto copy writes at the end of the event-loop pass.
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 autoCopy ? QStringLiteral("#C86432") : QStringLiteral("untouched"));
        // The slots stay as they were.
        QCOMPARE(swatch(form.get(), 9)->color(), c);
        QCOMPARE(StackList, entriesOf(slotColors(form.get())));
    }

    void twoSortsRunOppositeWaysWithTheirImages_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The order must be the same whichever decimal sign the locale uses.
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("decimal comma") << QLocale(QLocale::German, QLocale::Germany);
    }
    void twoSortsRunOppositeWaysWithTheirImages()
    {
        QFETCH(QLocale, locale);
        // The scope object lives to the end of the test, so filling the slots and both sorts run
        // under this locale.
        LocaleScope scope(locale);
        // Sixteen different lightnesses.
        const QList<TGraphicsColor> colors{clWhite, PackRGB(0, 0, 128), PackRGB(128, 128, 128), clBlack,
                                           PackRGB(1, 0, 0), PackRGB(255, 255, 254), PackRGB(10, 200, 30),
                                           PackRGB(250, 240, 230), PackRGB(60, 60, 60), PackRGB(0, 0, 3),
                                           PackRGB(100, 0, 200), PackRGB(90, 90, 90), PackRGB(30, 30, 31),
                                           PackRGB(2, 0, 0), PackRGB(254, 254, 254), PackRGB(127, 127, 127)};
        fillSlots(colors);
        // While this flag is true the next sort runs from dark to light, and the menu item shows
        // image 54. Each sort turns the flag over, and image 53 belongs to the opposite direction.
        QVERIFY(lSortColorLD);

        QCOMPARE(sortItemImageOnPopup(), 54);
        sortItem()->trigger();
        const QList<TGraphicsColor> darkToLight = slotColors(form.get());
        // The comparison is strict, so it also proves that no two colours are equally light. The
        // second half needs this: with equal colours the second sort need not be the exact reverse
        // of the first.
        for (int i = 1; i < 16; ++i)
            QVERIFY2(ColorLightness(darkToLight[i - 1]) < ColorLightness(darkToLight[i]), qPrintable(QString::number(i)));
        QCOMPARE(darkToLight.first(), clBlack);
        QCOMPARE(darkToLight.at(1), PackRGB(1, 0, 0));
        QCOMPARE(darkToLight.last(), clWhite);
        QCOMPARE(StackList, entriesOf(darkToLight));
        QVERIFY(!lSortColorLD);

        QCOMPARE(sortItemImageOnPopup(), 53);
        sortItem()->trigger();
        QList<TGraphicsColor> lightToDark = slotColors(form.get());
        // StackList is compared before the reversal below, which only changes the test's own copy
        // and no slot.
        QCOMPARE(StackList, entriesOf(lightToDark));
        std::reverse(lightToDark.begin(), lightToDark.end());
        QCOMPARE(lightToDark, darkToLight);
        QVERIFY(lSortColorLD);
        QCOMPARE(sortItemImageOnPopup(), 54);
    }

    // Red in slot 1 and the equally light orange in slot 16, black in
    // between: the quick sort (pivot black, then red) exchanges the two, so
    // they end in the opposite of their first order, where a stable sort
    // would keep red first.
    void equalLightnessEndsWhereTheQuickSortLeavesIt()
    {
        QList<TGraphicsColor> colors(16, clBlack);
        colors[0] = kRed;
        colors[15] = kOrange;
        fillSlots(colors);
        // The flag is true on a new form, so this sort puts dark first: the fourteen blacks move
        // down to slots 1 to 14 and leave the last two places to the equally light pair.
        sortItem()->trigger();
        QList<TGraphicsColor> expected(16, clBlack);
        // Index 14 is slot 15 and index 15 is slot 16. A sort that keeps equal colours in their
        // order would give red and then orange and fail here.
        expected[14] = kOrange;
        expected[15] = kRed;
        QCOMPARE(slotColors(form.get()), expected);
    }

    void get16Colors_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("firstSlotTaken"); // slots before it keep their colours
        QTest::addColumn<int>("lastSlotTaken");  // and so do the slots after it
        // The list has 20 colours; item k is (k, 2k, 100).
        QTest::newRow("exactly 16 items from the selected one to the end") << 4 << 1 << 16;
        QTest::newRow("the last item selected") << 19 << 1 << 1;
        QTest::newRow("10 items to the end") << 10 << 1 << 10;
        // With index -1 slot 1 would need item -1, which does not exist, so it keeps its colour.
        // Slot 2 takes item 0 and slot 16 takes item 14.
        QTest::newRow("nothing selected") << -1 << 2 << 16;
    }
    void get16Colors()
    {
        QFETCH(int, selected);
        QFETCH(int, firstSlotTaken);
        QFETCH(int, lastSlotTaken);
        QStringList lines;
        // Each line is a name, a comma and the three channels: item 3 is "Item 3,3 6 100". No two
        // items share a colour, so a shift by one item shows.
        for (int k = 0; k < 20; ++k)
            lines.append(QStringLiteral("Item %1,%1 %2 100").arg(k).arg(2 * k));
        openList(lines, selected);
        const QList<TGraphicsColor> before = slotColors(form.get());
        const int steps = undoMemory(form.get())->UndoCount();

        control<QToolButton>(form.get(), QStringLiteral("btnGet16Colors"))->click();

        for (int slot = 1; slot <= 16; ++slot) {
            // For selected 4 and slot 16 this is item 19, the last. Outside the range of slots
            // taken the number may not be a real item and is not used.
            const int item = selected + slot - 1;
            const TGraphicsColor expected = slot >= firstSlotTaken && slot <= lastSlotTaken
                ? PackRGB(item, 2 * item, 100)
                : before.at(slot - 1);
            QCOMPARE(swatch(form.get(), slot)->color(), expected);
        }
        QCOMPARE(StackList, entriesOf(slotColors(form.get())));
        QCOMPARE(undoMemory(form.get())->UndoCount(), steps);
        QVERIFY(services->prompts.records.isEmpty());
    }

    // When no list could be opened at start the combo still shows its own
    // colours; the slots take what the user sees and selected there.
    void get16ColorsTakesTheCombosItems()
    {
        // With the global lines empty and the combo filled, the colours can only come from the
        // combo's items.
        ColorListLines.clear();
        auto *combo = control<TQVMColorComboBoxEX>(form.get(), QStringLiteral("QVMColorComboBoxEX"));
        combo->SetColorList(DesignColorList());
        combo->SetItemIndex(3);
        // Starting at item 3, sixteen slots need items 3 to 18, so at least 19 must be there.
        QVERIFY(combo->count() >= 19);

        control<QToolButton>(form.get(), QStringLiteral("btnGet16Colors"))->click();

        for (int slot = 1; slot <= 16; ++slot)
            QCOMPARE(swatch(form.get(), slot)->color(), combo->ColorOfItem(3 + slot - 1));
        QCOMPARE(StackList, entriesOf(slotColors(form.get())));
    }

    void undoColoursMoveIntoTheFirstSlots()
    {
        // Three commits remember the three colours that were current before them, so the last one,
        // (3, 0, 0), is current but not among the undo colours.
        makeCurrent(PackRGB(1, 0, 0));
        makeCurrent(PackRGB(2, 0, 0));
        makeCurrent(PackRGB(3, 0, 0));
        TPanelUndoRedo *undo = undoMemory(form.get());
        const QList<TGraphicsColor> remembered = undo->UndoColors();
        QCOMPARE(remembered.size(), 3);
        const QList<TGraphicsColor> before = slotColors(form.get());

        form->MoveUndoColorsToStack();

        QList<TGraphicsColor> expected = before;
        // The undo colours go in from slot 1, oldest first, and slots 4 to 16 keep theirs.
        for (int i = 0; i < 3; ++i)
            expected[i] = remembered.at(i);
        QCOMPARE(slotColors(form.get()), expected);
        QCOMPARE(swatch(form.get(), 1)->color(), TGraphicsColor(0x1313E8)); // the oldest: the start colour
        QCOMPARE(StackList, entriesOf(expected));
        // The colours are copied and not taken out: the undo memory is the same afterwards.
        QCOMPARE(undo->UndoColors(), remembered);
    }

    // The slots come back at the next start; the sort direction is not the
    // main window's to save, so it starts from the stored value again.
    void slotsAreKeptAcrossAnExit()
    {
        // The slots are changed by storing, by exchanging and by sorting before the exit, so what
        // is saved has to be their final state and not an earlier one.
        store(2, PackRGB(255, 0, 0));
        store(16, PackRGB(0, 128, 255));
        dragSlotOnto(2, swatch(form.get(), 3), Qt::ControlModifier);
        sortItem()->trigger();
        QVERIFY(!lSortColorLD);
        const QList<TGraphicsColor> kept = slotColors(form.get());
        // The form must be gone before the settings are opened, so that everything it writes on
        // its way out is in the file.
        form.reset();

        const TIniFile ini(userSettings());
        // The keys are St1 to St16. The default -1 lies outside the range of colours made of three
        // bytes, so a missing key cannot pass for a saved one.
        for (int slot = 1; slot <= 16; ++slot)
            QCOMPARE(TGraphicsColor(ini.ReadInteger(QStringLiteral("StackColors"), QStringLiteral("St%1").arg(slot), -1)),
                     kept.at(slot - 1));
        // The default text comes back only when the key is missing, which shows that the form did
        // not write the flag.
        QCOMPARE(ini.ReadString(QStringLiteral("Options"), QStringLiteral("lSortColorLD"), QStringLiteral("absent")),
                 QStringLiteral("absent"));

        start();
        QCOMPARE(slotColors(form.get()), kept);
        QCOMPARE(StackList, entriesOf(kept));
        // The flag was false when the first form went away, so true here shows that the start set
        // it again and did not just leave the old value.
        QVERIFY(lSortColorLD);
    }
};

// Makes the main function with the application object that the widgets need. The moc file is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestMainStacks)
#include "tst_MainStacks.moc"

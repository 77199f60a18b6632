// The main window's frame: module layout, widths and collapsing, the
// all-values panel, moving and the side windows, keys, help, the tray, the
// caption switches, the wheel guard and the modules dialog.

#include "mainwindow/Application.h"
#include "mainwindow/MainSettings.h"
#include "mainwindow/moduleunit.h"

#include "colour/ColorNotation.h"

#include "colour/MyIniFiles.h"
#include "controls/ActiveCtrls.h"
#include "controls/AlphaPreviewPanel.h"
#include "controls/ColorPanel.h"
#include "controls/PanelUndoRedo.h"
#include "controls/ToolButton.h"
#include "controls/uScreenColorPicker.h"
#include "listeditor/editlistunit.h"
#include "listeditor/newformunit.h"
#include "support/FakeScreenAccess.h"
#include "support/MainFormFixture.h"
#include "support/QuietMouseGrab.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

using Flags = std::array<bool, ModuleCount>;

// Delivers one synthetic event straight to the widget and returns only after its handlers have
// run, so a test can check the window's state on the next line without running the event loop.
void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, QPoint local)
{
    // Qt reports in buttons() what is held after the event, so a release of the only pressed
    // button carries none, while a press carries the button itself.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A drag of the window by one of its moving controls, from a point of its
// bare background, by dx.
void dragBy(QWidget *w, QPoint start, QPoint dx)
{
    // The screen position is taken once, before the press. The window moves under the pointer
    // during the drag, so mapping the point again afterwards would count the movement twice.
    const QPoint global = w->mapToGlobal(start);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(start), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // A move names no button as its cause and reports the left one as held, which is how Qt
    // describes a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(start + dx), QPointF(global + dx), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(start + dx), QPointF(global + dx), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Sends a single half of a keystroke, which lets the Escape test deliver a release that had no
// press before it.
void key(QWidget *w, QEvent::Type type, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(type, k, modifiers);
    QApplication::sendEvent(w, &event);
}

// Both halves go to the same widget even if the press moves the focus or hides something, unlike
// real keys, which follow the focus.
void keyClick(QWidget *w, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    key(w, QEvent::KeyPress, k, modifiers);
    key(w, QEvent::KeyRelease, k, modifiers);
}

constexpr int ToolBarHeight = 30;
// The toolbar and every module together. The heights used by the tests below add up to it: 30 + 33
// + 115 + 90 + 105 + 30 + 2 = 405. If one module's height changes, this sum and the tests naming
// that height change with it.
constexpr int FullHeight = 405;

} // namespace

// The macro needs the alias, since the comma in std::array<bool, ModuleCount> would split its
// argument in two. It also has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Flags)

class TestMainChrome : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    // The test owns the side windows through these pointers, and the program's globals only borrow
    // them. The new-list window and the modules dialog are built with the main window, so
    // cleanup() destroys them before it.
    std::unique_ptr<TEditListForm> editor;
    std::unique_ptr<TNewListForm> newList;
    std::unique_ptr<TModuleForm> modules;

    // Stores the given settings text, if there is any, and then makes the four windows without
    // showing them. Each test shows the main window itself, so it can first move it or look at its
    // state straight after construction.
    void startWith(const QByteArray &settings = {})
    {
        // Empty text writes no file at all, which is how the tests get the program's defaults.
        if (!settings.isEmpty()) {
            QDir().mkpath(userFolder());
            QFile f(userSettings());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(settings);
        }
        // The settings file went out of scope above, so its text is flushed and closed before the
        // main window is made from it.
        form = std::make_unique<TMainForm>();
        editor = std::make_unique<TEditListForm>();
        newList = std::make_unique<TNewListForm>(*form);
        modules = std::make_unique<TModuleForm>(form.get());
        // Small enough to fit right of the main window on the test screen.
        editor->resize(150, 200);
        newList->resize(120, 150);
        // The globals are set by hand because the test, not RunApplication, makes the windows. The
        // program's code reaches the side windows through them, so they have to be set before a
        // test clicks anything.
        MainForm = form.get();
        EditListForm = editor.get();
        NewListForm = newList.get();
        ModuleForm = modules.get();
    }

    // Key tests need the window active and not merely visible: QApplication::focusWidget() gives a
    // widget only while one of the program's windows has the focus.
    void showActive()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Falls back to the main window when nothing has the focus, so a key press always has a
    // receiver.
    QWidget *focused() const
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w : form.get();
    }

    QRect screen() const { return QGuiApplication::primaryScreen()->geometry(); }

    // The number in the box's name is the index into Flags, while the settings keys count from
    // one: cb0 goes with Module01, cb2 with Module03.
    QCheckBox *box(int i) { return control<QCheckBox>(modules.get(), QStringLiteral("cb%1").arg(i)); }

    // The ticks as they stand in the dialog now. They can differ from ModuleFlags and from the
    // file until the dialog is closed.
    Flags checks() const { return modules->Checks(); }

    // Opens the file anew on each call, so it shows what has really been written and not what the
    // program holds in memory.
    Flags storedModules() const { return ReadModuleFlags(TIniFile(SettingsFile)); }

private slots:
    void initTestCase() { QuietMouseGrabWarnings(); }

    void init() { startMainUnit(); }

    // Runs after every test and every data row, also after a failed one. A test may already have
    // destroyed the main window to look at the saved settings; resetting an empty pointer does
    // nothing.
    void cleanup()
    {
        // The globals are cleared first so that none of them dangles while the windows are being
        // destroyed.
        ModuleForm = nullptr;
        EditListForm = nullptr;
        NewListForm = nullptr;
        MainForm = nullptr;
        modules.reset();
        editor.reset();
        newList.reset();
        // The main window goes after the side windows that refer to it, and before stopMainUnit(),
        // because destroying it still writes its settings.
        form.reset();
        stopMainUnit();
    }

    // Layout and widths ---------------------------------------------------------------

    void moduleHeights_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("no settings: All") << QByteArray() << FullHeight
                                          << QStringList{"pnBasic", "pnRGB", "pnHSV", "pnStack", "pnBottomPanel"};
        // Module01=0 switches All off so that the single modules count: 30 + 115 + 105 = 250.
        QTest::newRow("RGB and Stacks") << QByteArray("[Module]\nModule01=0\nModule03=1\nModule05=1\n")
                                        << ToolBarHeight + 115 + 105 << QStringList{"pnRGB", "pnStack"};
        // Module01 stands for All and wins over any single modules set beside it, so the height is
        // the full 405 and not a sum of the listed ones.
        QTest::newRow("All with others from a hand-edited file")
            << QByteArray("[Module]\nModule01=1\nModule02=1\nModule05=1\nModule06=1\n") << FullHeight
            << QStringList{"pnBasic", "pnRGB", "pnHSV", "pnStack", "pnBottomPanel"};
        // With All off and no other module on, only the toolbar's 30 pixels remain. An empty
        // choice is valid and is not turned back into All.
        QTest::newRow("nothing") << QByteArray("[Module]\nModule01=0\n") << ToolBarHeight << QStringList{};
    }

    void moduleHeights()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, clientHeight);
        QFETCH(QStringList, shown);
        startWith(settings);
        form->show();
        QCOMPARE(form->height(), clientHeight);
        // The global has to follow the layout too, not just the window.
        QCOMPARE(FullClientHeight, clientHeight);
        for (const char *name : {"pnBasic", "pnRGB", "pnHSV", "pnStack", "pnBottomPanel"})
            QCOMPARE(control<QWidget>(form.get(), name)->isVisible(), shown.contains(QLatin1String(name)));
        // Hidden panels leave no gap: RGB starts right under the toolbar at 30 and the stack right
        // under RGB at 30 + 115 = 145, although the HSV module lies between them in the full
        // layout.
        if (shown == QStringList{"pnRGB", "pnStack"}) {
            QCOMPARE(form->pnRGB->y(), ToolBarHeight);
            QCOMPARE(form->pnStack->y(), ToolBarHeight + 115);
        }
    }

    void collapseAndExpand()
    {
        startWith();
        form->show();
        // The toggles are set by hand because the placing methods are called directly here,
        // without the buttons that go with them.
        EditorToggledOn = true;
        form->PlaceEditListForm();
        NewListToggledOn = true;
        form->PlaceNewListForm();
        form->mnShowModulesClick();
        QVERIFY(editor->isVisible() && newList->isVisible() && modules->isVisible());

        auto *plusMin = control<TToolButton>(form.get(), "btnPlusMin");
        plusMin->click();
        QVERIFY(!OptFullWindow);
        QCOMPARE(form->width(), CollapsedWidth);
        // Pins the constant itself, since comparing the window's width with it would pass for any
        // value.
        QCOMPARE(CollapsedWidth, 374);
        QCOMPARE(form->height(), ToolBarHeight);
        QCOMPARE(plusMin->ImageIndex(), 59);
        // Collapsing must clear the toggles along with hiding the windows; otherwise a later
        // placing would still count them as switched on.
        QVERIFY(!editor->isVisible() && !EditorToggledOn);
        QVERIFY(!newList->isVisible() && !NewListToggledOn);
        QVERIFY(!modules->isVisible());

        plusMin->click();
        QVERIFY(OptFullWindow);
        QCOMPARE(form->width(), NormalWidth);
        QCOMPARE(form->height(), FullHeight);
        QCOMPARE(plusMin->ImageIndex(), 60);
        // QRect::bottom() is the last row inside the rectangle, so a panel that ends flush with a
        // height of 405 gives 404.
        QCOMPARE(form->pnBottomPanel->geometry().bottom(), FullHeight - 1);
        // Expanding brings no side window back.
        QVERIFY(!editor->isVisible() && !newList->isVisible());

        // With all values shown the window expands to its full width.
        control<QToolButton>(form.get(), "btnShowAll")->click();
        // The first click collapses the window and the second expands it, this time to FullWidth
        // because the values panel was open.
        plusMin->click();
        plusMin->click();
        QCOMPARE(form->width(), FullWidth);
    }

    void storedSmallWindowStartsCollapsed()
    {
        startWith("[Options]\nBigSmall=0\n");
        form->show();
        QVERIFY(!OptFullWindow);
        QCOMPARE(form->width(), CollapsedWidth);
        QCOMPARE(form->height(), ToolBarHeight);
        control<QToolButton>(form.get(), "btnPlusMin")->click();
        QCOMPARE(form->height(), FullHeight);
        QCOMPARE(form->width(), NormalWidth);
        control<QToolButton>(form.get(), "btnPlusMin")->click();
        // Destroying the main window writes its settings, so the file can be read on the next
        // line.
        form.reset();
        // The default is true, so a missing key would fail the check as surely as a wrong value.
        QVERIFY(!TIniFile(userSettings()).ReadBool("Options", "BigSmall", true));
    }

    void showAllValues()
    {
        startWith();
        form->show();
        // TGraphicsColor keeps red in the lowest byte: 0x563412 is red 12, green 34, blue 56,
        // hence "#123456" below. It is committed while the panel is hidden, so opening the panel
        // has to fill the fields.
        commitThroughDialog(*form, 0x563412);
        auto *button = control<TToolButton>(form.get(), "btnShowAll");
        QVERIFY(button->isVisible());
        QCOMPARE(button->toolTip(), QStringLiteral("Show all Color Values "));
        button->click();
        QVERIFY(!ValuesHidden);
        QCOMPARE(form->width(), FullWidth);
        QVERIFY(form->pnColorNames->isVisible());
        QCOMPARE(button->ImageIndex(), 5);
        QCOMPARE(button->toolTip(), QStringLiteral("Hide all Color Values "));
        QCOMPARE(valueField(form.get(), cnHashHex)->text(), QStringLiteral("#123456"));
        // Kept current while shown.
        commitThroughDialog(*form, 0xABCDEF);
        QCOMPARE(valueField(form.get(), cnHashHex)->text(), QStringLiteral("#EFCDAB"));
        button->click();
        QVERIFY(ValuesHidden);
        QCOMPARE(form->width(), NormalWidth);
        QVERIFY(!form->pnColorNames->isVisible());
        QCOMPARE(button->ImageIndex(), 4);
    }

    // Moving and the side windows -----------------------------------------------------

    void movingByTheBackgroundBringsTheSideWindowsAlong()
    {
        startWith();
        form->move(20, 100);
        form->show();
        control<QToolButton>(form.get(), "btnEditColors")->click();
        // A function and not a stored point, so each comparison uses the main window's position
        // and width at that moment. The editor stands 2 pixels to the right of the frame.
        const auto besideRight = [this] { return form->pos() + QPoint(form->frameGeometry().width() + 2, 0); };
        QCOMPARE(editor->pos(), besideRight());

        // The point lies in the strip at the right edge that no module panel covers. From (20,
        // 100) the drag by (40, 30) ends at (60, 130).
        dragBy(form->MovePanel, QPoint(NormalWidth - 6, 200), QPoint(40, 30));
        QCOMPARE(form->pos(), QPoint(60, 130));
        QVERIFY(!DraggingWindow);
        QCOMPARE(form->windowOpacity(), 1.0);
        QCOMPARE(editor->pos(), besideRight());

        // By the toolbar the editor stays where it was.
        const QPoint editorBefore = editor->pos();
        // Only the main window moves here, by (-20, 10) from (60, 130) to (40, 140).
        dragBy(form->ToolBar1, QPoint(500, 15), QPoint(-20, 10));
        QCOMPARE(form->pos(), QPoint(40, 140));
        QCOMPARE(editor->pos(), editorBefore);

        // The all-values panel moves the window as the background does; the
        // wider window leaves no room on the right of this screen.
        control<QToolButton>(form.get(), "btnShowAll")->click();
        // Checks the test's own premise: if the screen had room on the right, the left placement
        // expected below would not be put to the test.
        QVERIFY(40 + form->frameGeometry().width() + editor->frameGeometry().width() > screen().width());
        dragBy(form->pnColorNames, QPoint(259, 100), QPoint(10, 0));
        QCOMPARE(form->pos(), QPoint(50, 140));
        // On the left the distance is 6 pixels instead of 2, and the result is not held inside the
        // screen: with an editor frame 150 wide, x is 50 - 156 = -106. The drag also brings the
        // editor back beside the window after the toolbar left it behind.
        QCOMPARE(editor->pos(), QPoint(50 - (editor->frameGeometry().width() + 6), 140));
    }

    void dragIsTranslucentAndOnlyTheLeftButtonMoves()
    {
        startWith();
        form->move(50, 60);
        form->show();
        const QPoint background(NormalWidth - 6, 200);
        sendMouse(form->MovePanel, QEvent::MouseButtonPress, Qt::LeftButton, background);
        QVERIFY(DraggingWindow);
        // Qt keeps a window's opacity in steps of 1/255, so the expected value is written as such
        // a fraction.
        QCOMPARE(form->windowOpacity(), 200 / 255.0);
        sendMouse(form->MovePanel, QEvent::MouseButtonRelease, Qt::LeftButton, background);
        QCOMPARE(form->windowOpacity(), 1.0);

        // Only the left button starts a drag, so the flag has to stay off from the press onwards.
        sendMouse(form->MovePanel, QEvent::MouseButtonPress, Qt::MiddleButton, background);
        QVERIFY(!DraggingWindow);
        // A press on a module panel is not a press on the background.
        sendMouse(form->pnRGB, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(2, 2));
        QVERIFY(!DraggingWindow);
        // Here the background itself receives the press, but at a point covered by the RGB panel.
        // The receiving widget alone is not enough to decide; the position counts too.
        sendMouse(form->MovePanel, QEvent::MouseButtonPress, Qt::LeftButton, form->pnRGB->geometry().center());
        QVERIFY(!DraggingWindow);
    }

    void sideWindowPlacement_data()
    {
        QTest::addColumn<bool>("editorWindow");
        QTest::addColumn<bool>("nearRightEdge");
        QTest::addColumn<bool>("nearBottom");
        QTest::newRow("editor right") << true << false << false;
        QTest::newRow("editor left when there is no room") << true << true << false;
        QTest::newRow("editor raised from the bottom") << true << false << true;
        QTest::newRow("new list keeps the main window's top") << false << false << true;
        QTest::newRow("new list left when there is no room") << false << true << false;
    }

    void sideWindowPlacement()
    {
        QFETCH(bool, editorWindow);
        QFETCH(bool, nearRightEdge);
        QFETCH(bool, nearBottom);
        startWith();
        // Leaves 100 pixels to the right of the main window, too few for the editor's 150. The
        // other rows start near the top left corner.
        const int left = nearRightEdge ? screen().width() - NormalWidth - 100 : 20;
        // Leaves 100 pixels below the main window's top, fewer than the editor's height of 200, so
        // an unraised editor would run off the screen.
        const int top = nearBottom ? screen().height() - 100 : 20;
        form->move(left, top);
        form->show();
        QWidget *side = editorWindow ? static_cast<QWidget *>(editor.get()) : newList.get();
        const int w = side->frameGeometry().width();
        const int h = side->frameGeometry().height();
        (editorWindow ? EditorToggledOn : NewListToggledOn) = true;
        if (editorWindow)
            form->PlaceEditListForm();
        else
            form->PlaceNewListForm();
        QVERIFY(side->isVisible());
        // The new-list window has a fixed size that finds no room on the right
        // of the small test screen.
        const bool roomRight = left + form->frameGeometry().width() + w <= screen().width();
        // Confirms that the row really sets up the case it is named for, before the position is
        // compared.
        QCOMPARE(roomRight, !nearRightEdge && editorWindow);
        // The same distances as for a drag: 2 pixels on the right, 6 on the left.
        QCOMPARE(side->x(), roomRight ? left + form->frameGeometry().width() + 2 : left - (w + 6));
        // Only the editor is raised, to end 70 pixels above the screen's bottom: on a screen 600
        // high, an editor of 200 gets y = 330. The new-list window keeps the main window's top
        // even where it hangs over the edge.
        QCOMPARE(side->y(), editorWindow && nearBottom ? screen().height() - h - 70 : top);
    }

    void modulesDialogBesideTheWindow()
    {
        startWith();
        form->move(30, 40);
        form->show();
        control<QToolButton>(form.get(), "btnModules")->click();
        QVERIFY(modules->isVisible());
        QCOMPARE(modules->pos(), QPoint(30 + form->frameGeometry().width() + 2, 40));
        // Without stored settings the dialog opens with just the All box ticked, matching the
        // layout in use.
        QCOMPARE(checks(), (Flags{true, false, false, false, false, false}));
    }

    // Stay on top and the title bar ---------------------------------------------------

    void stayOnTop()
    {
        startWith("[Options]\nlOnTop=1\n");
        // Checked before show(), so the stored choice must already be applied while the window is
        // being made.
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        auto *button = control<QToolButton>(form.get(), "btnOnTop");
        QVERIFY(button->isChecked());
        form->show();
        button->click();
        QVERIFY(!OptStayOnTop);
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!button->isChecked());
        // Qt hides a window when its flags are changed, so the switch has to show it again.
        QVERIFY(form->isVisible());
        button->click();
        QVERIFY(OptStayOnTop && button->isChecked());
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void titleBarSwitch()
    {
        startWith();
        form->move(70, 80);
        form->show();
        QVERIFY(!form->windowFlags().testFlag(Qt::FramelessWindowHint));
        control<QToolButton>(form.get(), "btnShowTitleBar")->click();
        QVERIFY(!OptShowTitleBar);
        QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(form->isVisible());
        // Changing the flags may also make the window jump; the position must survive the change.
        QCOMPARE(form->pos(), QPoint(70, 80));
        // Without a title bar the toolbar's tooltip takes over the caption: program, list file and
        // number of lines. It is empty again once the title bar is back.
        QCOMPARE(form->ToolBar1->toolTip(),
                 QStringLiteral("Spectrelle 1.0 - tnc_colors.kll - %1").arg(ColorListLines.size()));
        control<QToolButton>(form.get(), "btnShowTitleBar")->click();
        QVERIFY(form->ToolBar1->toolTip().isEmpty());
    }

    // Keys --------------------------------------------------------------------------

    void ctrlZUndoesWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("colour edit box") << "EdColor";
        QTest::newRow("notation chooser") << "CopyAs";
        QTest::newRow("red spin edit") << "spRed";
        QTest::newRow("colour combo") << "QVMColorComboBoxEX";
    }

    void ctrlZUndoesWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        startWith();
        showActive();
        const TGraphicsColor start = form->CurrentColor();
        // Two steps above the starting colour, enough for two undos and a redo.
        commitThroughDialog(*form, 0x112233);
        commitThroughDialog(*form, 0x445566);
        QWidget *target = control<QWidget>(form.get(), focus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);

        // The bare letter must not act as a command, whatever the focused control does with it.
        keyClick(target, Qt::Key_Z);
        QCOMPARE(form->CurrentColor(), TGraphicsColor(0x445566));
        keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->CurrentColor(), TGraphicsColor(0x112233));
        // Shift changes nothing: Ctrl+Shift+Z undoes once more, back to the starting colour. Redo
        // is Ctrl+Y.
        keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->CurrentColor(), start);
        keyClick(target, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->CurrentColor(), TGraphicsColor(0x112233));
    }

    // Ctrl+X has two meanings by focus: in a text box it cuts the selected text, elsewhere it
    // empties the undo list. The box must get the key first, or cutting text would lose the undo
    // steps.
    void ctrlXInATextBoxCutsTextOnly()
    {
        startWith();
        showActive();
        commitThroughDialog(*form, 0x112233);
        auto *undo = control<TPanelUndoRedo>(form.get(), "pnUndoRedo");
        QCOMPARE(undo->UndoCount(), 1);
        form->EdColor->setFocus();
        form->EdColor->selectAll();
        keyClick(form->EdColor, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(undo->UndoCount(), 1);
        QVERIFY(form->EdColor->text().isEmpty());

        form->pnBasic->setFocus();
        keyClick(form->pnBasic, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(undo->UndoCount(), 0);
    }

    void escape_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("toTray");
        QTest::newRow("no task") << 0 << false << false;
        QTest::newRow("close") << 1 << true << false;
        QTest::newRow("to the tray") << 2 << false << true;
    }

    void escape()
    {
        QFETCH(int, action);
        QFETCH(bool, closes);
        QFETCH(bool, toTray);
        // The stored number picks the task of the Escape key, as in the data rows: 0 none, 1
        // close, 2 to the tray.
        startWith(QStringLiteral("[Options]\niEscapeButton=%1\n").arg(action).toLatin1());
        showActive();
        QSignalSpy closed(form.get(), &TMainForm::Closed);
        form->pnBasic->setFocus();

        // A release whose press went elsewhere (a dialog closed by it) does
        // nothing.
        key(form->pnBasic, QEvent::KeyRelease, Qt::Key_Escape);
        QCOMPARE(closed.count(), 0);
        // The tray's hint names Tintoria from start-up and changes to Spectrelle when the window
        // is sent to the tray, so the hint tells whether that has happened.
        QVERIFY(!services->tray.hint.contains("Spectrelle"));

        keyClick(form->pnBasic, Qt::Key_Escape);
        QCOMPARE(closed.count(), closes ? 1 : 0);
        QCOMPARE(services->tray.hint == "Click to open Spectrelle", toTray);
    }

    void escapeDuringAPickDoesNothingHere()
    {
        FakeScreenAccess screenAccess;
        screenAccess.FillWithPattern();
        // Escape is set to close the window, so a key that got past the running pick would show up
        // as a Closed signal.
        startWith("[Options]\niEscapeButton=1\n");
        showActive();
        QSignalSpy closed(form.get(), &TMainForm::Closed);
        auto *picker = control<TScreenColorPicker>(form.get(), "ScreenColorPicker1");
        sendMouse(picker, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
        QVERIFY(picker->IsPicking());
        keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key_Escape);
        QCOMPARE(closed.count(), 0);
        sendMouse(picker, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));
    }

    // Help ------------------------------------------------------------------------------

    void help()
    {
        startWith();
        showActive();
        const QString path = programFolder() + QStringLiteral("SpectrelleHelp.chm");
        control<QToolButton>(form.get(), "btnHelp")->click();
        // While the help file is missing the user is told its full path and nothing is launched.
        QCOMPARE(services->prompts.records.size(), 1);
        QCOMPARE(services->prompts.records[0].kind, QStringLiteral("information"));
        QCOMPARE(services->prompts.records[0].text, QStringLiteral("Help File\r\n") + path + "\r\ndoes not exist");
        QVERIFY(services->launcher.opened.isEmpty());

        // An empty file will do, since only its existence is looked at before it is handed to the
        // launcher.
        QFile help(path);
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        keyClick(focused(), Qt::Key_F1);
        QCOMPARE(services->launcher.opened, QStringList{path});
        // Still the one message from before: opening the file brings up no second one.
        QCOMPARE(services->prompts.records.size(), 1);
    }

    // Tray --------------------------------------------------------------------------------

    void trayFromStartUp()
    {
        startWith();
        QVERIFY(services->tray.visible);
        QCOMPARE(services->tray.hint, QStringLiteral("Click to open Tintoria"));
        QCOMPARE(services->tray.handlers.MenuCaptions, (QStringList{"Show Tintoria", "Close Tintoria"}));
        form.reset();
        QVERIFY(!services->tray.visible);
    }

    void toTheTrayAndBack()
    {
        startWith();
        form->show();
        ListEditorOpen = true;
        control<QToolButton>(form.get(), "btnEditColors")->click();
        control<QToolButton>(form.get(), "btnCreateNewLists")->click();
        QVERIFY(editor->isVisible() && newList->isVisible());

        control<QToolButton>(form.get(), "btnOnTray")->click();
        QVERIFY(!form->isVisible());
        QVERIFY(!editor->isVisible());
        // Both side windows are hidden but treated differently: the editor comes back with the
        // main window, while the new-list window loses its toggle and stays closed.
        QVERIFY(SkipEditorReload);
        QVERIFY(!newList->isVisible() && !NewListToggledOn);
        QCOMPARE(services->tray.hint, QStringLiteral("Click to open Spectrelle"));
        QCOMPARE(services->tray.balloons, (QList<QStringList>{{QString(), QString()}}));
        QVERIFY(services->tray.visible);

        services->tray.click();
        QVERIFY(form->isVisible());
        QVERIFY(editor->isVisible());
        // The icon is shown only while the window is away, and each return removes it again.
        QVERIFY(!services->tray.visible);

        control<QToolButton>(form.get(), "btnOnTray")->click();
        services->tray.choose("Show Tintoria");
        QVERIFY(form->isVisible() && editor->isVisible());

        QSignalSpy closed(form.get(), &TMainForm::Closed);
        control<QToolButton>(form.get(), "btnOnTray")->click();
        services->tray.choose("Close Tintoria");
        QCOMPARE(closed.count(), 1);
    }

    // The two ways back differ for a collapsed window: the menu entry keeps the collapsed width, a
    // click on the icon gives the normal width. Either way the window stays collapsed, at the
    // toolbar's height.
    void collapsedWindowThroughTheTray()
    {
        startWith();
        form->show();
        control<QToolButton>(form.get(), "btnPlusMin")->click();
        control<QToolButton>(form.get(), "btnOnTray")->click();
        services->tray.choose("Show Tintoria");
        QCOMPARE(form->width(), CollapsedWidth);
        control<QToolButton>(form.get(), "btnOnTray")->click();
        services->tray.click();
        QCOMPARE(form->width(), NormalWidth);
        QCOMPARE(form->height(), ToolBarHeight);
        QVERIFY(!OptFullWindow);
    }

    void withoutATrayTheWindowIsMinimised()
    {
        // Set before the main window is made, so it finds no tray from the start.
        services->tray.available = false;
        startWith("[Options]\niEscapeButton=2\n");
        showActive();
        // The window is asked to minimise (which a platform without a window
        // manager may not do); it is never hidden.
        control<QToolButton>(form.get(), "btnOnTray")->click();
        QVERIFY(form->isVisible());
        QVERIFY(form->windowState().testFlag(Qt::WindowMinimized));
        QVERIFY(!services->tray.hint.contains("Spectrelle"));
        QVERIFY(services->tray.balloons.isEmpty());
        // Undoes the first minimising; otherwise the check after Escape would pass on the state
        // left by the button.
        form->setWindowState(Qt::WindowNoState);
        showActive();
        keyClick(focused(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QVERIFY(form->windowState().testFlag(Qt::WindowMinimized));
        QVERIFY(!services->tray.hint.contains("Spectrelle"));
    }

    // Caption switches and the wheel guard ------------------------------------------------

    void captionSwitches()
    {
        startWith();
        form->show();
        sendMouse(form->pnNewColor, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(90, 10));
        sendMouse(form->pnNewColor, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(90, 10));
        QVERIFY(form->pnNewColor->caption().isEmpty());
        sendMouse(form->BCPanel, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10));
        sendMouse(form->BCPanel, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(10, 10));
        QVERIFY(form->BCPanel->caption().isEmpty());
        sendMouse(form->pnNewColor, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(90, 10));
        sendMouse(form->pnNewColor, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(90, 10));
        QCOMPARE(form->pnNewColor->caption(), QStringLiteral("Current Color"));
        form.reset();
        const TIniFile ini(userSettings());
        // The default "x" would come back if the key were missing. That is how the empty caption
        // on the next line is known to have been stored and not just absent.
        QCOMPARE(ini.ReadString("Options", "CCCaption", "x"), QStringLiteral("Current Color"));
        QCOMPARE(ini.ReadString("Options", "BCPanel", "x"), QString());
    }

    void wheelOverTheNotationChooserChangesNothing()
    {
        startWith();
        form->show();
        form->CopyAs->setCurrentIndex(3);
        const QPointF at(10, 10);
        // An angle of -120 is one notch of an ordinary wheel downwards, which would move an
        // unguarded combo box from entry 3 to 4.
        QWheelEvent wheel(at, form->CopyAs->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->CopyAs, &wheel);
        QCOMPARE(form->CopyAs->currentIndex(), 3);
    }

    // The modules dialog -----------------------------------------------------------------

    void modulesDialogTicksAreExclusiveAndPreviewLive()
    {
        startWith();
        form->show();
        form->mnShowModulesClick();
        // Ticking a single module takes the tick off All, and the main window is laid out again at
        // once: 30 + 115 = 145.
        box(2)->setChecked(true);
        QCOMPARE(checks(), (Flags{false, false, true, false, false, false}));
        QCOMPARE(form->height(), ToolBarHeight + 115);
        QVERIFY(!form->pnBasic->isVisible() && form->pnRGB->isVisible());
        box(4)->setChecked(true);
        QCOMPARE(form->height(), ToolBarHeight + 115 + 105);
        QCOMPARE(form->pnStack->y(), ToolBarHeight + 115);
        // The last tick may be removed too; All does not come back by itself and only the toolbar
        // is left.
        box(2)->setChecked(false);
        box(4)->setChecked(false);
        QCOMPARE(form->height(), ToolBarHeight);
        box(0)->setChecked(true);
        box(3)->setChecked(true);
        QCOMPARE(checks(), (Flags{false, false, false, true, false, false}));
        // The other direction: ticking All clears every single module.
        box(0)->setChecked(true);
        QCOMPARE(checks(), (Flags{true, false, false, false, false, false}));
        QCOMPARE(form->height(), FullHeight);
        // Nothing stored while the dialog is open.
        QCOMPARE(ModuleFlags, (Flags{true, false, false, false, false, false}));
    }

    void modulesDialogCancelRestoresThePanels_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Esc") << true;
    }

    void modulesDialogCancelRestoresThePanels()
    {
        QFETCH(bool, byEscape);
        startWith("[Module]\nModule01=0\nModule02=1\nModule06=1\n");
        form->show();
        // Basic and the bottom panel: 30 + 33 + 30 + 2 = 95. Cancelling has to return to this
        // height.
        QCOMPARE(form->height(), ToolBarHeight + 33 + 30 + 2);
        form->mnShowModulesClick();
        // Changes the layout before cancelling, so there is a preview to take back.
        box(0)->setChecked(true);
        QCOMPARE(form->height(), FullHeight);
        if (byEscape)
            keyClick(box(0), Qt::Key_Escape);
        else
            control<QPushButton>(modules.get(), "btnCancelModuleUnit1")->click();
        QVERIFY(!modules->isVisible());
        QCOMPARE(form->height(), ToolBarHeight + 33 + 30 + 2);
        QVERIFY(!form->pnRGB->isVisible());
        // File and memory are checked separately, since either could have taken over the previewed
        // choice.
        QCOMPARE(storedModules(), (Flags{false, true, false, false, false, true}));
        QCOMPARE(ModuleFlags, (Flags{false, true, false, false, false, true}));
    }

    void modulesDialogClosingStores_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }

    // The close box counts as OK and not as Cancel; just the Cancel button and Esc discard the
    // ticks.
    void modulesDialogClosingStores()
    {
        QFETCH(bool, byCloseBox);
        startWith();
        form->show();
        form->mnShowModulesClick();
        box(3)->setChecked(true);
        box(5)->setChecked(true);
        if (byCloseBox)
            modules->close();
        else
            control<QPushButton>(modules.get(), "btnOKModuleUnit")->click();
        QVERIFY(!modules->isVisible());
        const Flags chosen{false, false, false, true, false, true};
        QCOMPARE(storedModules(), chosen);
        QCOMPARE(ModuleFlags, chosen);
        QCOMPARE(form->height(), ToolBarHeight + 90 + 30 + 2);
        // The choice holds when the window is shown again.
        form->hide();
        // Showing the window lays it out anew, so the height has to come from the stored choice
        // and not from the preview left behind: 30 + 90 + 30 + 2 = 152.
        form->show();
        QCOMPARE(form->height(), ToolBarHeight + 90 + 30 + 2);
    }
};

// Makes a full QApplication, which widgets need, and runs every private slot as a test, with
// init() and cleanup() around each data row.
QTEST_MAIN(TestMainChrome)
#include "tst_MainChrome.moc"

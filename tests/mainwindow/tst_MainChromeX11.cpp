// The main window's frame on a real X server, driven by real pointer and
// keyboard events (xdotool): dragging the window by its background brings the
// editor along, and Ctrl+Z typed into the colour edit box undoes a colour.

#include "mainwindow/Application.h"

#include "controls/ActiveCtrls.h"
#include "listeditor/editlistunit.h"
#include "support/MainFormFixture.h"
#include "support/X11Desktop.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

QString number(int n)
{
    return QString::number(n);
}

} // namespace

class TestMainChromeX11 : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    // Declared after form, so the editor is destroyed first if cleanup() has not already reset
    // both. MainForm and EditListForm merely point at these two windows and own nothing.
    std::unique_ptr<TEditListForm> editor;

private slots:
    void initTestCase()
    {
        // A skip raised here in initTestCase() skips the whole class, so no window is built where
        // xdotool has nothing to drive.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool");
    }

    void init()
    {
        startMainUnit();
        form = std::make_unique<TMainForm>();
        editor = std::make_unique<TEditListForm>();
        editor->resize(300, 200);
        MainForm = form.get();
        EditListForm = editor.get();
        form->move(100, 100);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        // The globals go first: code that runs while the windows are destroyed then finds null,
        // not a dying window.
        EditListForm = nullptr;
        MainForm = nullptr;
        editor.reset();
        form.reset();
        stopMainUnit();
    }

    void draggingTheBackgroundBringsTheEditorAlong()
    {
        control<QToolButton>(form.get(), "btnEditColors")->click();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        const QPoint start = form->pos();
        // The editor docks 2 pixels right of the window's outer frame. The server places windows
        // asynchronously, hence the retrying compare.
        QTRY_COMPARE(editor->pos(), start + QPoint(form->frameGeometry().width() + 2, 0));

        // The strip of bare background right of the colour column.
        const QPoint grip = form->MovePanel->mapToGlobal(QPoint(NormalWidth - 6, 200));
        // The grip must hit MovePanel itself; a child control at that point would take the press
        // and no drag would start.
        QCOMPARE(form->childAt(form->mapFromGlobal(grip)), form->MovePanel);
        QVERIFY(xdotool({"mousemove", number(grip.x()), number(grip.y())}));
        QTest::qWait(50);
        QVERIFY(xdotool({"mousedown", "1"}));
        QTRY_VERIFY(DraggingWindow);
        QVERIFY(form->windowOpacity() < 1.0);
        // Six steps of 10 across and 5 down end at (60, 30), the offset expected of the window
        // below.
        for (int step = 1; step <= 6; ++step) {
            QVERIFY(xdotool({"mousemove", number(grip.x() + 10 * step), number(grip.y() + 5 * step)}));
            QTest::qWait(20);
        }
        QVERIFY(xdotool({"mouseup", "1"}));
        QTRY_VERIFY(!DraggingWindow);
        QCOMPARE(form->windowOpacity(), 1.0);
        QTRY_COMPARE(form->pos(), start + QPoint(60, 30));
        QTRY_COMPARE(editor->pos(), form->pos() + QPoint(form->frameGeometry().width() + 2, 0));
    }

    void ctrlZFromTheKeyboardUndoesAColour()
    {
        const TGraphicsColor start = form->CurrentColor();
        commitThroughDialog(*form, 0x102030);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->EdColor->setFocus();
        // xdotool types into whatever has the keyboard, so both the active window and the focused
        // box are confirmed before the key is sent.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->EdColor));
        QVERIFY(xdotool({"key", "--clearmodifiers", "ctrl+z"}));
        QTRY_COMPARE(form->CurrentColor(), start);
    }
};

QTEST_MAIN(TestMainChromeX11)
#include "tst_MainChromeX11.moc"

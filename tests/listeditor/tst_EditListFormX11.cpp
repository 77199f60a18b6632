// The editor on a real X server beside the main window, driven by real
// pointer and keyboard events (xdotool): the main window's editor button
// shows it beside itself, a row is renamed in place and in the name box, and
// a trip to the main window and back keeps the unsaved edits.

#include "listeditor/editlistunit.h"

#include "listeditor/EditListGlobals.h"
#include "listeditor/EditListModel.h"
#include "mainwindow/Application.h"
#include "support/MainFormFixture.h"
#include "support/X11Desktop.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

bool clickAt(const QPoint &global)
{
    return xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())})
           && xdotool({"click", "1"});
}

} // namespace

class TestEditListFormX11 : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TEditListForm> editor;

    QString ownList() const { return services->folders.root.path() + QStringLiteral("/lists/own.kll"); }

    QPoint rowCentre(int row) const
    {
        const QRect rect = editor->ListView->visualRect(editor->ListModel()->index(row, 0));
        return editor->ListView->viewport()->mapToGlobal(rect.center());
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool");
    }

    void init()
    {
        startMainUnit();
        InitialiseEditListUnit();
        form = std::make_unique<TMainForm>();
        editor = std::make_unique<TEditListForm>();
        // Narrow enough to fit right of the main window on the test screen.
        editor->resize(600, 500);
        MainForm = form.get();
        EditListForm = editor.get();
        writeAll(ownList(), "Snow,255 250 250\r\nRed,255 0 0\r\nNavy,0 0 128\r\n");
        QVERIFY(form->LoadColorList(ownList()));
        form->move(40, 40);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        EditListForm = nullptr;
        MainForm = nullptr;
        editor.reset();
        form.reset();
        InitialiseEditListUnit();
        stopMainUnit();
    }

    void renameBesideTheMainWindowWithRealKeys()
    {
        // The main window's editor button shows the editor beside it.
        clickAt(control<QToolButton>(form.get(), "btnEditColors")->mapToGlobal(QPoint(5, 5)));
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        QTRY_COMPARE(editor->pos(), form->pos() + QPoint(form->frameGeometry().width() + 2, 0));
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        QTRY_COMPARE(EditedList.size(), qsizetype(3));
        QCOMPARE(editor->windowTitle(), ownList() + " - 3");

        // A click selects the row; F2 renames it in place.
        QVERIFY(clickAt(rowCentre(1)));
        QTRY_COMPARE(SelectedIndex, 1);
        QTRY_COMPARE(editor->Edit1->text(), QStringLiteral("Red"));
        QVERIFY(xdotool({"key", "F2"}));
        QTRY_VERIFY(editor->ListView->viewport()->findChild<QLineEdit *>());
        QVERIFY(xdotool({"type", "--delay", "20", "Crimson, deep"}));
        QVERIFY(xdotool({"key", "Return"}));
        QTRY_COMPARE(EditedList.at(1), QStringLiteral("\"Crimson, deep\",255 0 0"));
        QTRY_COMPARE(editor->Edit1->text(), QStringLiteral("Crimson, deep"));

        // In the name box, a refused character is kept out and named.
        QVERIFY(clickAt(editor->Edit1->mapToGlobal(QPoint(editor->Edit1->width() - 4, editor->Edit1->height() / 2))));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor->Edit1));
        QVERIFY(xdotool({"key", "End"}));
        QVERIFY(xdotool({"type", "--delay", "20", "er."}));
        QTRY_COMPARE(EditedList.at(1), QStringLiteral("\"Crimson, deeper\",255 0 0"));
        QTRY_VERIFY(editor->Label2->isVisible());
        QCOMPARE(editor->Edit1->text(), QStringLiteral("Crimson, deeper"));

        // To the main window and back: the edits stay, nothing is asked.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(clickAt(editor->BCLabel1->mapToGlobal(QPoint(5, 5))));
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        QCOMPARE(EditedList.at(1), QStringLiteral("\"Crimson, deeper\",255 0 0"));
        QVERIFY(editor->Controller()->ListChanged());
        QVERIFY(services->prompts.ofKind(QStringLiteral("yesno")).isEmpty());

        // Undo takes the last key back; OK writes the list and closes.
        QVERIFY(clickAt(editor->btnUndo->mapToGlobal(editor->btnUndo->rect().center())));
        QTRY_COMPARE(EditedList.at(1), QStringLiteral("\"Crimson, deepe\",255 0 0"));
        QVERIFY(clickAt(editor->BtnOK->mapToGlobal(editor->BtnOK->rect().center())));
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(readAll(ownList()), QByteArray("Snow,255 250 250\r\n\"Crimson, deepe\",255 0 0\r\nNavy,0 0 128\r\n"));
        QCOMPARE(ColorListLines.at(1), QStringLiteral("\"Crimson, deepe\",255 0 0"));
    }
};

QTEST_MAIN(TestEditListFormX11)
#include "tst_EditListFormX11.moc"

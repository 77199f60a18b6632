// Reordering the edited list by dragging a row with the mouse, through the
// platform's own drag and drop on a real X server (the drag runs its own
// loop, which the scripted mouse events drive).

#include "listeditor/EditListController.h"
#include "listeditor/EditListGlobals.h"
#include "listeditor/editlistunit.h"
#include "mainwindow/MainGlobals.h"
#include "support/EditorLists.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

class TestEditListDragX11 : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<TEditListForm> form;
    QTableView *view = nullptr;

    void open(const QStringList &lines)
    {
        const QString path = services->folders.root.path() + QStringLiteral("/list.kll");
        writeAll(path, ListFileBytes(lines));
        CurrentListFile = path;
        form = std::make_unique<TEditListForm>();
        QVERIFY(form->Controller()->ReloadFromCurrentFile());
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        view = form->findChild<QTableView *>(QStringLiteral("ListView"));
        QVERIFY(view);
    }

    QPoint rowCentre(int row) const { return view->visualRect(view->model()->index(row, 0)).center(); }

    // Presses on row `from`, moves over row `to` and lets go there. False
    // when no platform drag ran.
    [[nodiscard]] bool dragRow(int from, int to)
    {
        // The previous drag is wound up by events still queued.
        QTest::qWait(100);
        QWidget *viewport = view->viewport();
        const QPoint start = rowCentre(from);
        const QPoint end = rowCentre(to);
        bool released = false;
        QTimer::singleShot(50, form.get(), [&] {
            QTest::mouseMove(viewport, (start + end) / 2);
            QTest::mouseMove(viewport, end);
            QTimer::singleShot(50, form.get(), [&] {
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
                released = true;
            });
        });
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // Past 2 pixels and the platform's start distance in one move: the
        // drag runs inside it.
        QTest::mouseMove(viewport, start + QPoint(QApplication::startDragDistance() + 3, 0));
        const bool dragRan = released;
        return QTest::qWaitFor([&] { return released; }, 5000) && dragRan;
    }

private slots:
    void init()
    {
        services = std::make_unique<FakeServices>();
        InitialiseMainUnit();
        InitialiseEditListUnit();
    }
    void cleanup()
    {
        form.reset();
        FinaliseMainUnit();
        services.reset();
    }

    void draggingARowMovesItsLine()
    {
        open(NumberedLines(6));
        QVERIFY(dragRow(1, 4));
        QCOMPARE(EditedList, (QStringList{"c0,0 0 0", "c2,2 0 0", "c3,3 0 0", "c4,4 0 0", "c1,1 0 0", "c5,5 0 0"}));
        QCOMPARE(view->currentIndex().row(), 4);
        QCOMPARE(form->SelectedRows(), QList<int>{4});
        QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("c1"));
        QVERIFY(form->Controller()->ListChanged());
        QCOMPARE(form->Controller()->slUndoRedoVM.UndoCount(), 1);

        // Undo moves the line back and selects the row it had been dragged to.
        form->act_undoExecute();
        QCOMPARE(EditedList, NumberedLines(6));
        QCOMPARE(view->currentIndex().row(), 4);
        QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("c4"));
    }

    void droppingARowOnItselfChangesNothing()
    {
        open(NumberedLines(4));
        QVERIFY(dragRow(2, 2));
        QCOMPARE(EditedList, NumberedLines(4));
        QCOMPARE(form->Controller()->slUndoRedoVM.UndoCount(), 0);
        QVERIFY(!form->Controller()->ListChanged());
    }
};

QTEST_MAIN(TestEditListDragX11)
#include "tst_EditListDragX11.moc"

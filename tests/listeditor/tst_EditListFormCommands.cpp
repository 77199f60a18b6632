// The editor window's first-tab commands as the user reaches them: the
// buttons and popup menu of the action list, the header clicks with their two
// indicators, the keys of the list, the navigation buttons held down and the
// start of a row drag. The work behind them is tested in tst_EditListCommands.

#include "listeditor/ColorSorts.h"
#include "listeditor/EditListCommands.h"
#include "listeditor/EditListController.h"
#include "listeditor/EditListGlobals.h"
#include "listeditor/SortIndicatorHeader.h"
#include "listeditor/editlistunit.h"
#include "mainwindow/MainGlobals.h"
#include "support/FakeRepeatTimer.h"
#include "support/EditorLists.h"
#include "support/FakeServices.h"
#include "support/LocaleScope.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

Q_DECLARE_METATYPE(TSortIndicator)

namespace {

template<typename T>
T *control(QWidget *form, const char *name)
{
    T *c = form->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control named %s", name);
    return c;
}

} // namespace

class TestEditListFormCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<LocaleScope> locale;
    std::unique_ptr<TEditListForm> form;
    QTableView *view = nullptr;
    FakeRepeatTimer *nextTimer = nullptr;

    // The editor shown with these lines, the list view focused.
    void open(const QStringList &lines)
    {
        const QString path = services->folders.root.path() + QStringLiteral("/list.kll");
        writeAll(path, ListFileBytes(lines));
        CurrentListFile = path;
        form = std::make_unique<TEditListForm>();
        auto next = std::make_unique<FakeRepeatTimer>();
        nextTimer = next.get();
        form->Commands()->SetNavigationTimers(std::move(next), std::make_unique<FakeRepeatTimer>());
        QVERIFY(form->Controller()->ReloadFromCurrentFile());
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        view = control<QTableView>(form.get(), "ListView");
        view->setFocus();
        QCOMPARE(EditedList, lines);
    }
    void selectRows(const QList<int> &rows)
    {
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QString nameBox() { return control<QLineEdit>(form.get(), "Edit1")->text(); }

private slots:
    void init()
    {
        locale = std::make_unique<LocaleScope>(QLocale(QLocale::English, QLocale::UnitedStates));
        services = std::make_unique<FakeServices>();
        InitialiseMainUnit();
        InitialiseEditListUnit();
        lSortColorLD = true;
        lSortNameAZ = true;
    }
    void cleanup()
    {
        form.reset();
        FinaliseMainUnit();
        services.reset();
        locale.reset();
    }

    // Every command has its caption on its button and in the popup menu, in
    // the menu's order; no action has a shortcut.
    void actionsButtonsAndPopupMenu()
    {
        open({"a,1 1 1"});
        const QStringList menu{"Capitalize Color Names", "UPPERCASE Color Names", "lowercase Color Names",
                               "Remove Spaces from Names", "Replace Names with Color Values", "Invert selected Colors",
                               "", "New List with selected Colors ...", "Save Color List as ...",
                               "Delete selected Colors ...", "", "Copy Color to Clipboard", "", "Open Color File", "",
                               "Undo", "Redo", "Undo all Changes"};
        QStringList shown;
        for (QAction *a : control<QMenu>(form.get(), "PopupMenu1")->actions()) {
            shown << a->text();
            QVERIFY(a->shortcut().isEmpty());
        }
        QCOMPARE(shown, menu);
        QVERIFY(!control<QAction>(form.get(), "act_opencolorfile")->isEnabled());

        const struct {
            const char *button;
            const char *caption;
        } buttons[] = {
            {"BtnCapitalizeColors", "Capitalize Color Names"}, {"BtnUPPERCaseColors", "UPPERCASE Color Names"},
            {"BtnLowerCaseColors", "lowercase Color Names"},   {"BtnRemoveSpaces", "Remove Spaces from Names"},
            {"BtnReplNamesValues", "Replace Names with Color Values"},
            {"BtnInvertColors", "Invert selected Colors"},     {"BtnDelItems", "Delete selected Colors ..."},
            {"btnNewColorList", "New List with selected Colors ..."},
            {"btnSaveAs", "Save Color List as ..."},           {"btnUndo", "Undo"},
            {"btnRedo", "Redo"},                               {"btnReset", "Reset"},
        };
        for (const auto &b : buttons)
            QCOMPARE(control<QPushButton>(form.get(), b.button)->text(), QString::fromLatin1(b.caption));
        QCOMPARE(control<QPushButton>(form.get(), "btnReset")->toolTip(),
                 QStringLiteral("Remove all undo and redo items"));
        const char *navigation[] = {"btnFirst", "btnPrevious", "btnNext", "btnLast"};
        const QStringList hints{"First", "Previous", "Next", "Last"};
        for (int i = 0; i < 4; ++i) {
            auto *b = control<QPushButton>(form.get(), navigation[i]);
            QCOMPARE(b->toolTip(), hints.at(i));
            QCOMPARE(b->size(), QSize(46, 24));
        }

        auto *how = control<QComboBox>(form.get(), "cbHowToSort");
        QStringList items;
        for (int i = 0; i < how->count(); ++i)
            items << how->itemText(i);
        QCOMPARE(items, (QStringList{"Sort on Hue", "Sort on Saturation", "Sort on Value", "Sort on Red",
                                     "Sort on Green", "Sort on Blue", "Sort on Integer", "Sort on Brightness"}));
        QCOMPARE(how->maxVisibleItems(), 12);
    }

    // A button runs its command: "Capitalize Color Names" renames every line.
    void buttonsRunTheirCommands()
    {
        open({"dark RED,1 1 1", "blue,0 0 255"});
        control<QPushButton>(form.get(), "BtnCapitalizeColors")->click();
        QCOMPARE(EditedList, (QStringList{"Dark Red,1 1 1", "Blue,0 0 255"}));
        control<QPushButton>(form.get(), "btnUndo")->click();
        QCOMPARE(EditedList, (QStringList{"dark RED,1 1 1", "blue,0 0 255"}));
        QVERIFY(control<QPushButton>(form.get(), "btnRedo")->isEnabled());
        control<QPushButton>(form.get(), "btnReset")->click();
        QVERIFY(!control<QPushButton>(form.get(), "btnUndo")->isEnabled());
        QVERIFY(!control<QPushButton>(form.get(), "btnRedo")->isEnabled());
    }

    // A header click sorts by its column and selects nothing; each column
    // keeps its own indicator.
    void headerClicksSortAndShowBothIndicators()
    {
        open({"b,0 0 200", "c,200 0 0", "a,9 9 9"});
        control<QComboBox>(form.get(), "cbHowToSort")->setCurrentIndex(stRed);
        auto *header = control<TSortIndicatorHeader>(form.get(), "ListViewHeader");
        view->clearSelection();
        const auto clickSection = [&](int section) {
            const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        };
        clickSection(lcName);
        QCOMPARE(EditedList, (QStringList{"a,9 9 9", "b,0 0 200", "c,200 0 0"}));
        QVERIFY(!view->selectionModel()->hasSelection());
        clickSection(lcValue); // red sort, ascending: its flag is its own
        QCOMPARE(EditedList, (QStringList{"b,0 0 200", "a,9 9 9", "c,200 0 0"}));
        clickSection(lcName);  // name sort, descending
        QCOMPARE(EditedList, (QStringList{"c,200 0 0", "b,0 0 200", "a,9 9 9"}));
        QCOMPARE(header->Indicator(lcName), TSortIndicator::Descending);
        QCOMPARE(header->Indicator(lcValue), TSortIndicator::Ascending);
        QCOMPARE(form->Controller()->slUndoRedoVM.UndoCount(), 3);
        // The main window's stack sort flips the shared flag: the value
        // column follows it.
        lSortColorLD = false;
        form->ColorSortMadeElsewhere();
        QCOMPARE(header->Indicator(lcValue), TSortIndicator::Ascending);
        lSortColorLD = true;
        form->ColorSortMadeElsewhere();
        QCOMPARE(header->Indicator(lcValue), TSortIndicator::Descending);
    }

    // The wheel over the sort chooser changes nothing.
    void wheelLeavesTheSortChoice()
    {
        open({"a,1 1 1"});
        auto *how = control<QComboBox>(form.get(), "cbHowToSort");
        how->setCurrentIndex(3);
        QWheelEvent wheel(QPointF(5, 5), how->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(how, &wheel);
        QCOMPARE(how->currentIndex(), 3);
    }

    // The keys act on release, each only after its own press.
    void keysOfTheList()
    {
        open(NumberedLines(5));
        selectRows({1, 3});
        services->prompts.answers.push_back(true);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(services->prompts.ofKind("yesno").size(), 1);
        QCOMPARE(EditedList.size(), 3);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(EditedList, NumberedLines(5));
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(EditedList.size(), 3);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form->SelectedRows(), (QList<int>{0, 1, 2}));

        // A release whose press went elsewhere does nothing.
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(EditedList, NumberedLines(5));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Y, Qt::ControlModifier);
        QApplication::sendEvent(view, &release);
        QCOMPARE(EditedList, NumberedLines(5));

        // Down moves the selection, and the boxes follow it.
        view->setCurrentIndex(view->model()->index(1, 0));
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(SelectedIndex, 2);
        QCOMPARE(nameBox(), QStringLiteral("c2"));
    }

    // Enter takes the selected row as the one edited.
    void enterTakesTheSelectedRow()
    {
        open({"a,1 1 1", "  b ,2 2 2"});
        view->setCurrentIndex(view->model()->index(1, 0));
        SelectedIndex = 0;
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(SelectedIndex, 1);
        QCOMPARE(EditedList.at(1), QStringLiteral("b,2 2 2"));
        QCOMPARE(nameBox(), QStringLiteral("b"));
    }

    // Deleting every line is refused and leaves only row 0 selected.
    void deletingEveryRowLeavesRowZeroSelected()
    {
        open(NumberedLines(4));
        view->selectAll();
        control<QPushButton>(form.get(), "BtnDelItems")->click();
        QCOMPARE(services->prompts.records.first().text, QStringLiteral("You cannot remove all Colors"));
        QCOMPARE(form->SelectedRows(), QList<int>{0});
        QCOMPARE(EditedList, NumberedLines(4));
    }

    void invertDeselectsTheInvertedRows()
    {
        open(NumberedLines(4));
        selectRows({0, 2});
        control<QPushButton>(form.get(), "BtnInvertColors")->click();
        QCOMPARE(EditedList.at(2), QStringLiteral("c2,253 255 255"));
        QVERIFY(form->SelectedRows().isEmpty());
    }

    // Held down, Next steps every 125 ms without touching the boxes; letting
    // go fills them from the row reached. Any mouse button does it.
    void nextHeldDownRepeats_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button") << Qt::RightButton;
    }
    void nextHeldDownRepeats()
    {
        QFETCH(Qt::MouseButton, button);
        open(NumberedLines(5));
        form->btnFirstClick();
        QCOMPARE(nameBox(), QStringLiteral("c0"));
        auto *next = control<QPushButton>(form.get(), "btnNext");
        QTest::mousePress(next, button);
        nextTimer->Advance(250);
        QCOMPARE(view->currentIndex().row(), 2);
        QCOMPARE(nameBox(), QStringLiteral("c0"));
        QTest::mouseRelease(next, button);
        QCOMPARE(nameBox(), QStringLiteral("c2"));
        form->btnLastClick();
        QCOMPARE(nameBox(), QStringLiteral("c4"));
        QCOMPARE(view->currentIndex().row(), 4);
    }

    // A drag needs the pointer 2 pixels away from the press on a row before
    // the platform's own start distance counts.
    void dragStartsOnlyAfterTwoPixels()
    {
        open(NumberedLines(4));
        QWidget *viewport = view->viewport();
        const QPoint press = view->visualRect(view->model()->index(1, 0)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, press);
        QCOMPARE(DragStartIndex, 1);
        QCOMPARE(DragStartX, press.x());
        QTest::mouseMove(viewport, press + QPoint(1, 1));
        QCOMPARE(DragStartX, press.x());
        QTest::mouseMove(viewport, press + QPoint(2, 0));
        QCOMPARE(DragStartX, -1); // the drag is on its way: the view's selection stays as it is
        QCOMPARE(form->SelectedRows(), QList<int>{1});
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, press + QPoint(2, 0));
        QCOMPARE(EditedList, NumberedLines(4));

        // A press below the last row starts nothing.
        const QPoint empty(press.x(), viewport->height() - 2);
        QVERIFY(!view->indexAt(empty).isValid());
        QTest::mousePress(viewport, Qt::LeftButton, {}, empty);
        QCOMPARE(DragStartX, -1);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, empty);
    }
};

QTEST_MAIN(TestEditListFormCommands)
#include "tst_EditListFormCommands.moc"

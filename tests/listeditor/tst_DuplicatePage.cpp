// The editor's duplicate tab in the window: the search button and choice, the
// labels and captions, the results view, removing and reordering entries,
// Ctrl+A, deleting the duplicates from the list and undoing it, and OK
// writing the result; the settings of the page.

#include "listeditor/DuplicatePage.h"

#include "colour/MyIniFiles.h"
#include "listeditor/EditListGlobals.h"
#include "listeditor/EditListModel.h"
#include "listeditor/editlistunit.h"
#include "listeditor/fButton.h"
#include "mainwindow/MainGlobals.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// Both search modes find two duplicates here, but not the same ones. By name, rows 2 and 4 repeat
// row 0, since "red " is trimmed and case is ignored. By colour, row 2 repeats row 0 because 000
// reads as 0, and row 6 repeats row 5 because 256 has the low byte 0. A test that mixed up the
// modes would therefore still count two, so the tests check names or remaining lines as well.
const QStringList demoLines = {
    QStringLiteral("Red,255 0 0"),   QStringLiteral("Green,0 255 0"), QStringLiteral("red ,255 000 000"),
    QStringLiteral("Blue,0 0 255"),  QStringLiteral("RED,1 1 1"),     QStringLiteral("Black,0 0 0"),
    QStringLiteral("Over,256 0 0"),
};

// Gives the exact bytes expected on disk: UTF-8 with CR LF after every line, the last one
// included. An empty list gives no bytes at all. It serves both to write the input file and to
// check what OK wrote.
QByteArray fileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace

class TestDuplicatePage : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeServices> services;
    // The form owns the page, so the page pointer below is only borrowed and is valid just as long
    // as the form.
    std::unique_ptr<TEditListForm> form;
    TDuplicatePage *page = nullptr;

    QString listFile() const { return services->folders.root.path() + QStringLiteral("/lists/demo.kll"); }
    QList<PromptRecord> boxes(const char *kind) const { return services->prompts.ofKind(QString::fromLatin1(kind)); }

    // Builds the window without showing it or loading a list, which is enough for tests of texts
    // and settings. A failed check here returns from this helper only, not from the test that
    // called it.
    void makeForm()
    {
        form = std::make_unique<TEditListForm>();
        page = form->DuplicatePage;
        QVERIFY(page);
    }

    // The window shown with the list read from its file.
    void open(const QStringList &lines = demoLines)
    {
        // The file has to exist and CurrentListFile has to name it before the reload, which takes
        // no path of its own.
        writeAll(listFile(), fileBytes(lines));
        CurrentListFile = listFile();
        makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(form->Controller()->ReloadFromCurrentFile());
        QCOMPARE(EditedList, lines);
        // Prompts recorded while opening are dropped, so that a test can count boxes from zero.
        services->prompts.records.clear();
    }

    // Goes through the real button, so the mode must be chosen before the click. RefreshButtons is
    // called by hand because the tests do not wait for the window to update the enabled states
    // itself.
    void search(int mode)
    {
        page->SetSearchMode(mode);
        page->btnDuplicateColors->click();
        page->RefreshButtons();
    }

    QString cell(int row, int column) const
    {
        return page->Model()->index(row, column).data().toString();
    }

    // The centre of a row's name cell in viewport coordinates, the form in which the mouse and
    // drop handlers are given their points. The window must have been shown, or the rectangles are
    // not laid out.
    QPoint rowPoint(int row) const { return page->ListviewDubbel->visualRect(page->Model()->index(row, 0)).center(); }

private slots:
    void init()
    {
        // The services come first because DataDir and the list file both lie in their root folder.
        // DataDir is assigned after the two initialising calls, so the test folder stands whatever
        // those calls set.
        services = std::make_unique<FakeServices>();
        InitialiseMainUnit();
        InitialiseEditListUnit();
        DataDir = services->folders.root.path() + QStringLiteral("/data/");
        QDir().mkpath(DataDir);
    }
    void cleanup()
    {
        // Takes things down in the reverse order: the form is destroyed while the globals and the
        // fake services still exist, and the borrowed page pointer is cleared before its owner
        // goes.
        page = nullptr;
        form.reset();
        InitialiseEditListUnit();
        FinaliseMainUnit();
        services.reset();
    }

    // Checks the page as constructed, with no list loaded and no search made, so each action on
    // duplicates has to be disabled.
    void controlsAndTexts()
    {
        makeForm();
        QCOMPARE(page->btnDuplicateColors->objectName(), QStringLiteral("btnDuplicateColors"));
        QCOMPARE(page->btnDuplicateColors->text(), QStringLiteral("Search for duplicates"));
        QCOMPARE(page->btnDuplicateColors->toolTip(), QStringLiteral("Search for duplicates - Name or Color"));
        QVERIFY(form->tabEditColors->isAncestorOf(page->btnDuplicateColors));
        QVERIFY(form->tabEditColors->isAncestorOf(page->rgSearchDuplicates));
        QCOMPARE(page->rbSearchByName->text(), QStringLiteral("Name"));
        QCOMPARE(page->rbSearchByColor->text(), QStringLiteral("Color"));
        // A first start searches by colour.
        QCOMPARE(page->SearchMode(), 1);
        QVERIFY(form->tabDuplicateColors->isAncestorOf(page->ListviewDubbel));
        QCOMPARE(page->ListviewDubbel->objectName(), QStringLiteral("ListviewDubbel"));
        QCOMPARE(page->Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Color Name"));
        QCOMPARE(page->Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Color Value"));
        QCOMPARE(page->ListviewDubbel->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(page->ListviewDubbel->columnWidth(1), 1180);
        QVERIFY(form->Panel6->isAncestorOf(page->lbFileName1));
        QCOMPARE(page->lbFileName1->text(), QStringLiteral("..."));
        QCOMPARE(form->BCLabel2->text(), QStringLiteral("List Duplicate Colors"));
        QCOMPARE(page->btnDuplicateColors1->text(), QStringLiteral("Save duplicate Colors ..."));
        QCOMPARE(page->BtnDelItems1->text(), QStringLiteral("Delete selected Colors ..."));
        QCOMPARE(page->BtnDelItems1->toolTip(), QStringLiteral("Delete selected Colors from duplicate List"));
        QCOMPARE(page->btnDeleteDupColors->Caption(),
                 QStringLiteral("Delete duplicate Colors from the current Color list, press OK or Apply button to "
                                "confirm ..."));
        QVERIFY(page->btnDeleteDupColors->Multiline());
        QVERIFY(!page->btnDeleteDupColors->isEnabled());
        // The delete button is checked above without a refresh; the save and remove buttons get
        // their state from this call.
        page->RefreshButtons();
        QVERIFY(!page->btnDuplicateColors1->isEnabled());
        QVERIFY(!page->BtnDelItems1->isEnabled());
    }

    // Rows 2 and 4 of the demo list are found. The first cell reads "red" without the blank that
    // the line has before its comma, because the view shows the cleaned entry and not the original
    // text.
    void searchByNameShowsTheResults()
    {
        open();
        search(0);
        QCOMPARE(form->PageControl1->currentIndex(), 1);
        QCOMPARE(LastEditorTab, 1);
        QCOMPARE(page->lbFileName1->text(), QStringLiteral("2 duplicate Colors found by Name"));
        QCOMPARE(form->BCLabel2->text(), QStringLiteral("List Duplicate Colors 2"));
        // These two controls serve both tabs: once the results tab is in front they have to sit in
        // its panel.
        QCOMPARE(form->cbShowColorValues->parentWidget(), form->Panel6);
        QCOMPARE(form->CopyAsCLE->parentWidget(), form->Panel6);
        QCOMPARE(page->Model()->rowCount(), 2);
        QCOMPARE(cell(0, 0), QStringLiteral("red"));
        QCOMPARE(cell(1, 0), QStringLiteral("RED"));
        QVERIFY(page->btnDeleteDupColors->isEnabled());
        QVERIFY(page->btnDuplicateColors1->isEnabled());
        QVERIFY(page->BtnDelItems1->isEnabled());
    }

    // The value column follows the chosen notation and shows the colour as it is used, not as it
    // is written: "256 0 0" appears as #000000.
    void searchByColorShowsValuesInTheNotation()
    {
        open();
        form->CopyAsCLE->setCurrentIndex(0); // "# hex"
        search(1);
        QCOMPARE(page->lbFileName1->text(), QStringLiteral("2 duplicate Colors found by Color"));
        QCOMPARE(cell(0, 0), QStringLiteral("red"));
        QCOMPARE(cell(0, 1), QStringLiteral("#FF0000"));
        QCOMPARE(cell(1, 0), QStringLiteral("Over"));
        QCOMPARE(cell(1, 1), QStringLiteral("#000000"));
        QCOMPARE(page->Model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
        // Values hidden: the text takes the cell's own colour.
        form->cbShowColorValues->setChecked(false);
        // Equal text and background colours make the value unreadable while the cell keeps its
        // text. Switching values on again must give a text colour that differs from the red cell.
        QCOMPARE(page->Model()->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
        form->cbShowColorValues->setChecked(true);
        QVERIFY(page->Model()->index(0, 1).data(Qt::ForegroundRole).value<QColor>() != QColor(255, 0, 0));
    }

    // The two lines differ in name and in colour, so the search ends with no entries. The editor
    // then stays on tab 0, and only the label reports the outcome.
    void nothingFoundLeavesTheTab()
    {
        open(QStringList{"A,1 1 1", "B,2 2 2"});
        search(1);
        QCOMPARE(form->PageControl1->currentIndex(), 0);
        QCOMPARE(page->lbFileName1->text(), QStringLiteral("Nothing found"));
        QVERIFY(!DuplicatesValid);
        QVERIFY(!page->btnDeleteDupColors->isEnabled());
        QCOMPARE(page->Model()->rowCount(), 0);
    }

    void stoppedSearchShowsWhatItFoundThenTheError()
    {
        open(QStringList{"A,1 1 1", "a,2 2 2", "B,1 2", "b,3 3 3"});
        search(0);
        QCOMPARE(page->Model()->rowCount(), 1);
        QCOMPARE(page->lbFileName1->text(), QStringLiteral("1 duplicate Colors found by Name"));
        QCOMPARE(boxes("error").size(), 1);
        QCOMPARE(boxes("error").first().title, QStringLiteral("Spectrelle"));
        QVERIFY(boxes("error").first().text.endsWith(QStringLiteral("Line 3: B,1 2")));
    }

    // Follows one deletion through its whole life: confirmed, shown in both tabs, undone, redone
    // and written. By colour rows 2 and 6 go, which takes seven lines down to five.
    void deleteUndoAndOK()
    {
        open();
        const QByteArray onDisk = readAll(listFile());
        search(1);
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is being handled.
        services->prompts.answers.push_back(true);
        page->btnDeleteDupColors->click();
        QCOMPARE(boxes("yesno").size(), 1);
        QCOMPARE(boxes("yesno").first().text,
                 QStringLiteral("Are you sure you want to delete 2 Color(s) from Color List: demo.kll ?"));
        const QStringList shorter = {"Red,255 0 0", "Green,0 255 0", "Blue,0 0 255", "RED,1 1 1", "Black,0 0 0"};
        QCOMPARE(EditedList, shorter);
        QCOMPARE(form->ListModel()->rowCount(), 5);
        QCOMPARE(page->Model()->rowCount(), 0);
        QCOMPARE(page->lbFileName1->text(), QStringLiteral("Found: 0 duplicate Colors"));
        QVERIFY(!page->btnDeleteDupColors->isEnabled());
        QVERIFY(form->Controller()->ListChanged());
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("Color List Editor - 5"));
        // Deleting changes only the list in memory; the file must still hold its old bytes until
        // OK.
        QCOMPARE(readAll(listFile()), onDisk);
        page->RefreshButtons();
        form->RefreshEditorButtons();
        QVERIFY(!page->btnDuplicateColors1->isEnabled());
        QVERIFY(form->BtnApply->isEnabled());
        QVERIFY(form->btnUndo->isEnabled());

        // One undo brings back both lines.
        form->btnUndoClick();
        QCOMPARE(EditedList, demoLines);
        form->btnRedoClick();
        QCOMPARE(EditedList, shorter);

        // OK writes the result; Close without it would have written nothing.
        form->BtnOKClick();
        QCOMPARE(readAll(listFile()), fileBytes(shorter));
    }

    // After a No the results have to stay complete and usable, so that the user can press the
    // button again without a new search.
    void deleteAnsweredNoChangesNothing()
    {
        open();
        search(1);
        services->prompts.answers.push_back(false);
        page->btnDeleteDupColorsClick();
        QCOMPARE(EditedList, demoLines);
        QCOMPARE(page->Model()->rowCount(), 2);
        QVERIFY(page->btnDeleteDupColors->isEnabled());
        QVERIFY(!form->Controller()->ListChanged());
    }

    // Closing discards an edit that was confirmed but not applied: the answer Yes covers the list
    // in memory, not the file.
    void closeAfterDeleteKeepsTheFile()
    {
        open();
        const QByteArray onDisk = readAll(listFile());
        search(1);
        services->prompts.answers.push_back(true);
        page->btnDeleteDupColorsClick();
        form->BtnCLoseClick();
        QCOMPARE(readAll(listFile()), onDisk);
    }

    // Removing an entry only spares its line from a later deletion. Entry 0 stands for row 2 of
    // the list; without it just "Over" is left, so the next question speaks of one colour and the
    // list shrinks from seven lines to six.
    void removeSelectedEntries()
    {
        open();
        search(1);
        page->ListviewDubbel->selectRow(0);
        services->prompts.answers.push_back(true);
        page->BtnDelItems1->click();
        QCOMPARE(boxes("yesno").last().text,
                 QStringLiteral("Are you sure you want to delete 1 Color(s) from duplicate List?"));
        QCOMPARE(page->Model()->rowCount(), 1);
        QCOMPARE(cell(0, 0), QStringLiteral("Over"));
        QCOMPARE(EditedList, demoLines);
        // The removed one stays in the list when the rest are deleted.
        services->prompts.answers.push_back(true);
        page->btnDeleteDupColorsClick();
        QVERIFY(boxes("yesno").last().text.contains(QStringLiteral("delete 1 Color(s) from Color List")));
        QCOMPARE(EditedList.size(), demoLines.size() - 1);
        QVERIFY(EditedList.contains(QStringLiteral("red ,255 000 000")));
        QVERIFY(!EditedList.contains(QStringLiteral("Over,256 0 0")));
    }

    // Each refusal shows an information box and leaves both entries alone. Removing everything is
    // refused because at least one entry has to remain.
    void removeRefusesNoneAndAll()
    {
        open();
        search(1);
        page->ListviewDubbel->clearSelection();
        page->BtnDelItems1Click();
        QCOMPARE(boxes("information").last().text,
                 QStringLiteral("Select one or more Colors to remove from duplicate List"));
        page->ListviewDubbel->selectAll();
        page->BtnDelItems1Click();
        QCOMPARE(boxes("information").last().text, QStringLiteral("You cannot remove all Colors"));
        QCOMPARE(page->Model()->rowCount(), 2);
        // Refusing a full selection also cuts it back to the first row, so pressing the button
        // again would act on that row only.
        const QModelIndexList selected = page->ListviewDubbel->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 0);
    }

    // The shortcut works on the results view with Shift held as well, and must select both entries
    // found. The selection is cleared first so that the count can come only from the key.
    void ctrlShiftASelectsEveryRow()
    {
        open();
        search(1);
        page->ListviewDubbel->setFocus();
        page->ListviewDubbel->clearSelection();
        QTest::keyClick(page->ListviewDubbel, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(page->ListviewDubbel->selectionModel()->selectedRows().size(), 2);
        // A release without its press does nothing.
        page->ListviewDubbel->clearSelection();
        QTest::keyRelease(page->ListviewDubbel, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(page->ListviewDubbel->selectionModel()->selectedRows().size(), 0);
    }

    // Calls the mouse and drop handlers directly, in the order of a real drag: press, move, drag
    // over, drop. The entries found are rows 1, 3 and 5.
    void dragReordersAndDeletesTheSameLines()
    {
        open(QStringList{"A,1 1 1", "a,2 2 2", "B,3 3 3", "b,4 4 4", "C,5 5 5", "c,6 6 6"});
        search(0);
        QCOMPARE(page->Model()->rowCount(), 3);
        page->ListviewDubbel->selectRow(2);
        page->ListviewDubbelMouseDown(Qt::LeftButton, rowPoint(2));
        QCOMPARE(DragStartIndex, 2);
        // Both offsets have a Manhattan length of 2, yet only the second starts a drag. One pixel
        // along each axis is thus still a click, while two pixels along one axis is a drag.
        QVERIFY(!page->ListviewDubbelMouseMove(Qt::LeftButton, rowPoint(2) + QPoint(1, 1)));
        QVERIFY(page->ListviewDubbelMouseMove(Qt::LeftButton, rowPoint(2) + QPoint(0, 2)));
        // Starting the drag disarms it, so further moves of the same press cannot start another.
        QCOMPARE(DragStartX, -1);
        QVERIFY(page->ListviewDubbelDragOver(page->ListviewDubbel));
        // Only drags that come from the results view itself are accepted; the main list is refused
        // as a source.
        QVERIFY(!page->ListviewDubbelDragOver(form->ListView));
        page->ListviewDubbelDragDrop(rowPoint(0));
        QCOMPARE(DragTargetIndex, 0);
        // Entries and positions have to move together, since entry n is tied to its line by the
        // position at n. Moving only one of the lists would make the deletion hit other lines.
        QCOMPARE(DuplicateList, (QStringList{"c,6 6 6", "a,2 2 2", "b,4 4 4"}));
        QCOMPARE(DuplicateIndexList, (QList<int>{5, 1, 3}));
        QCOMPARE(cell(0, 0), QStringLiteral("c"));
        QVERIFY(DuplicatesValid);
        services->prompts.answers.push_back(true);
        page->btnDeleteDupColorsClick();
        // The positions now read 5, 1, 3. Taken one by one in that order, the last step would
        // remove "C" instead of "b", because the lines have already shifted. The result shows that
        // the order of entries does not matter.
        QCOMPARE(EditedList, (QStringList{"A,1 1 1", "B,3 3 3", "C,5 5 5"}));
    }

    void pressBelowTheRowsArmsNoDrag()
    {
        open();
        search(1);
        page->ListviewDubbel->selectRow(0);
        // A leftover value from an earlier press. The press below the last row has to clear it, or
        // the following move would drag a row that was not pressed.
        DragStartX = 5;
        const QRect last = page->ListviewDubbel->visualRect(page->Model()->index(1, 0));
        page->ListviewDubbelMouseDown(Qt::LeftButton, QPoint(last.center().x(), last.bottom() + 20));
        QCOMPARE(DragStartX, -1);
        QVERIFY(!page->ListviewDubbelMouseMove(Qt::LeftButton, QPoint(200, 200)));
        // A drop outside every row moves nothing.
        const QStringList before = DuplicateList;
        page->ListviewDubbelDragDrop(QPoint(last.center().x(), last.bottom() + 20));
        QCOMPARE(DuplicateList, before);
    }

    // Swapping lines leaves the stored positions pointing at other lines, so the results may be
    // neither shown nor deleted from.
    void resultsNoLongerValidAreNotShown()
    {
        open();
        search(1);
        form->Controller()->MoveLine(0, 1); // a move invalidates the positions
        QVERIFY(!DuplicatesValid);
        // The search left tab 1 in front, and choosing the current tab again signals no change.
        // Leaving it and coming back makes the page read the results anew.
        form->PageControl1->setCurrentIndex(0);
        form->PageControl1->setCurrentIndex(1);
        QCOMPARE(page->Model()->rowCount(), 0);
        QCOMPARE(page->lbFileName1->text(), QString());
        QCOMPARE(form->BCLabel2->text(), QStringLiteral("List Duplicate Colors"));
        page->RefreshButtons();
        QVERIFY(!page->btnDeleteDupColors->isEnabled());
    }

    // A reload may bring other lines, so unlike a move it must empty the stored entries and
    // positions, and the view and its label with them.
    void reloadDropsTheResults()
    {
        open();
        search(1);
        form->RefreshListEditor();
        QVERIFY(DuplicateList.isEmpty());
        QVERIFY(DuplicateIndexList.isEmpty());
        QCOMPARE(page->Model()->rowCount(), 0);
        QCOMPARE(page->lbFileName1->text(), QString());
    }

    void searchChoiceAndColumnsAreSettings()
    {
        // The settings file has to be in place before the form is built, because the mode and
        // column widths are expected right after construction. The values differ from the defaults
        // of 1 and 1180, so defaults cannot pass for them.
        SettingsFile = DataDir + QStringLiteral("Spectrelle.ini");
        writeAll(SettingsFile, "[Options]\r\nrgSearchDuplicates=0\r\n[EdWindow]\r\nCol1a=111\r\nCol2a=222\r\n");
        makeForm();
        QCOMPARE(page->SearchMode(), 0);
        QCOMPARE(page->ListviewDubbel->columnWidth(0), 111);
        QCOMPARE(page->ListviewDubbel->columnWidth(1), 222);
        page->SetSearchMode(1);
        page->ListviewDubbel->setColumnWidth(0, 150);
        form->FormDeactivate();
        const TIniFile ini(SettingsFile);
        // The fallback of -5 is a value the page never writes here, so a missing key fails the
        // check. Deactivating the form is enough to save; it need not be closed.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Options"), QStringLiteral("rgSearchDuplicates"), -5), 1);
        QCOMPARE(ini.ReadInteger(QStringLiteral("EdWindow"), QStringLiteral("Col1a"), -5), 150);
    }
};

// Widgets need the QApplication that this macro creates. The include after it is required because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDuplicatePage)
#include "tst_DuplicatePage.moc"

// The editor's whole-list and selected-line commands as the user runs them:
// header sorts, name commands, invert, delete, a new list of the selected
// colours, undo, redo, reset, navigation, Enter and dropping a dragged row.
// The editor is driven through its controller with fake boxes and dialogs;
// files are checked by their bytes on disk.

#include "colour/ColorNotation.h"
#include "colour/MyIniFiles.h"
#include "colourlists/ColorListFile.h"
#include "listeditor/ColorSorts.h"
#include "listeditor/EditListCommands.h"
#include "listeditor/EditListController.h"
#include "listeditor/EditListGlobals.h"
#include "mainwindow/MainGlobals.h"
#include "support/EditorLists.h"
#include "support/FakeRepeatTimer.h"
#include "support/FakeServices.h"
#include "support/LocaleScope.h"
#include "support/TestFiles.h"

#include <QSignalSpy>
#include <QTest>

// Checks the list editor's commands without a window: a test writes a list file, loads it through
// the controller, calls the commands object and then compares the edited lines, undo counts,
// emitted signals and recorded message boxes with what is expected. Commands work on the
// controller, which works on a fake host, while the edited list, selected index, sort directions
// and settings path are globals shared with the program. That is why init builds the objects and
// sets those globals afresh for each test or data row, and cleanup takes the objects down in
// reverse order. Functions ending in _data supply the rows that the function of the same name
// fetches.
Q_DECLARE_METATYPE(TSortIndicator)

class TestEditListCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<FakeEditListHost> host;
    std::unique_ptr<TEditListController> controller;
    std::unique_ptr<TEditListCommands> commands;
    std::unique_ptr<LocaleScope> locale;
    // Plain pointers to the timers handed to the commands object in init. They own nothing and may
    // be used only while that object lives, so no test can touch them after cleanup has reset it.
    FakeRepeatTimer *nextTimer = nullptr;
    FakeRepeatTimer *previousTimer = nullptr;
    QString listPath;

    // The editor holding these lines, read from its file; nothing selected.
    void open(const QStringList &lines)
    {
        // The lines go through a real file so that the editor starts as it does after loading: not
        // changed, with an empty undo memory. A failed check in here returns from this helper
        // alone; the calling test still runs on, already marked as failed.
        writeAll(listPath, ListFileBytes(lines));
        CurrentListFile = listPath;
        QVERIFY(controller->ReloadFromCurrentFile());
        QCOMPARE(EditedList, lines);
    }
    FakePrompts &prompts() { return services->prompts; }
    // Queues the reply to a yes/no box. It has to be called before the command that asks, because
    // the command runs to its end within the call.
    void answer(bool yes) { prompts().answers.push_back(yes); }
    // Argument 1 of BoxesRefreshed is the name shown in the name box. The spy must have caught at
    // least one signal, as last() on an empty spy is not allowed.
    QString boxesName(QSignalSpy &spy) { return spy.last().at(1).toString(); }

private slots:
    void init()
    {
        locale = std::make_unique<LocaleScope>(QLocale(QLocale::English, QLocale::UnitedStates));
        services = std::make_unique<FakeServices>();
        // Both calls come before the assignments to the globals below. Whatever they set, the
        // test's own folder, settings file and sort directions then stand; in the other order they
        // could be overwritten.
        InitialiseMainUnit();
        InitialiseEditListUnit();
        DataDir = services->folders.root.path() + QStringLiteral("/data/");
        QDir().mkpath(DataDir);
        SettingsFile = DataDir + QStringLiteral("Spectrelle.ini");
        listPath = DataDir + QStringLiteral("edited.kll");
        // True means that the next sort is ascending, and a sort flips the flag. Starting from
        // true, one click leaves false and a second click leaves true again, which the sorting
        // tests rely on.
        lSortColorLD = true;
        lSortNameAZ = true;
        host = std::make_unique<FakeEditListHost>();
        // With RGB notation, values read and written by the commands have the form 255 0 0, the
        // form used in all the lines below.
        host->notation = cnRGB;
        controller = std::make_unique<TEditListController>(host.get());
        commands = std::make_unique<TEditListCommands>(controller.get());
        auto next = std::make_unique<FakeRepeatTimer>();
        auto previous = std::make_unique<FakeRepeatTimer>();
        // The addresses have to be taken before the move, because the local unique pointers are
        // empty afterwards.
        nextTimer = next.get();
        previousTimer = previous.get();
        commands->SetNavigationTimers(std::move(next), std::move(previous));
    }
    void cleanup()
    {
        // Commands hold a pointer to the controller and the controller holds one to the host, so
        // the user of a pointer goes before its target. The services go after all three, since the
        // test's data folder belongs to them.
        commands.reset();
        controller.reset();
        host.reset();
        services.reset();
        locale.reset();
    }

    // Sorting ------------------------------------------------------------------------

    // Each click sorts the other way, shows the direction just made on its
    // own column, is one undo step, marks the list changed and drops the
    // duplicate results.
    void headerClicksAlternateAndUndoInOneStep_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("howToSort");
        QTest::addColumn<QStringList>("ascending");
        // Ordered by brightness from dark to light. Each row gives the list in ascending order,
        // and the test derives its start and its descending order from that.
        const QStringList dark{"Black,0 0 0", "Red,255 0 0", "White,255 255 255"};
        QTest::newRow("name column") << int(lcName) << 0 << QStringList{"a,9 9 9", "b,0 0 0", "c,5 5 5"};
        QTest::newRow("value column on brightness") << int(lcValue) << int(stBrightness) << dark;
        // Red comes first because the order is that of a packed number with red in the lowest
        // byte: red is 255, green 65280 and blue 16711680. With red in the highest byte the order
        // would be reversed.
        QTest::newRow("value column on integer") << int(lcValue) << int(stInteger)
                                                 << QStringList{"Red,255 0 0", "Green,0 255 0", "Blue,0 0 255"};
    }
    void headerClicksAlternateAndUndoInOneStep()
    {
        QFETCH(int, column);
        QFETCH(int, howToSort);
        QFETCH(QStringList, ascending);
        QStringList start = ascending;
        // With three lines, swapping the ends gives the exact descending order: a, b, c becomes c,
        // b, a. The first click therefore has to move lines, and the second click brings back the
        // starting text although two undo steps now exist.
        std::swap(start.first(), start.last());
        open(start);
        // Set by hand so that the check after the click can see the sort turn it off.
        DuplicatesValid = true;
        QSignalSpy indicators(commands.get(), &TEditListCommands::SortIndicatorChanged);
        const int other = column == lcName ? lcValue : lcName;

        commands->ListViewColumnClick(column, howToSort);
        QCOMPARE(EditedList, ascending);
        QCOMPARE(commands->Indicator(column), TSortIndicator::Ascending); // the sort just made
        // The column that was not clicked still has its starting value, which is also Ascending. A
        // click must not touch the other column's indicator.
        QCOMPARE(commands->Indicator(other), TSortIndicator::Ascending);
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 1);
        QVERIFY(controller->ListChanged());
        QVERIFY(!DuplicatesValid);

        commands->ListViewColumnClick(column, howToSort);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(EditedList, descending);
        QCOMPARE(commands->Indicator(column), TSortIndicator::Descending);
        QCOMPARE(indicators.size(), 2);
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 2);

        commands->UndoCommand();
        QCOMPARE(EditedList, ascending);
        commands->UndoCommand();
        QCOMPARE(EditedList, start);
        // With both steps taken back the list equals what was loaded, so it no longer counts as
        // changed.
        QVERIFY(!controller->ListChanged());
        // Undo leaves the directions alone.
        QCOMPARE(commands->Indicator(column), TSortIndicator::Descending);
        // Two clicks flipped the flag from true to false and back to true. Had the two undo steps
        // flipped it as well, the indicator check above could not hold together with this one in a
        // consistent state: the indicator names the last sort made, the flag the next one.
        QCOMPARE(column == lcName ? lSortNameAZ : lSortColorLD, true);
    }

    // The colour sorts share one direction, with the main window's stack
    // sort as well; changing the sort key does not reset it.
    void colourSortsShareTheDirection()
    {
        open({"b,0 0 200", "a,200 0 0"});
        commands->ListViewColumnClick(lcValue, stHue); // ascending: red (hue 0) before blue
        QCOMPARE(EditedList, (QStringList{"a,200 0 0", "b,0 0 200"}));
        // The order stays the same although the direction turned: by hue ascending, red at 0
        // precedes blue at 240; by red part descending, 200 precedes 0. If a new sort key started
        // at ascending again, b would come first here.
        commands->ListViewColumnClick(lcValue, stRed); // descending now: the red first
        QCOMPARE(EditedList, (QStringList{"a,200 0 0", "b,0 0 200"}));
        QCOMPARE(lSortColorLD, true);
        // A stack sort flips the shared flag; the value column follows.
        QStringList stack = NumberedLines(16);
        QStringList sorted;
        // The flag is passed to the sort, which flips it from true to false. The call that follows
        // tells the commands object that a colour sort was made outside it, and the value column
        // then reads Ascending, the opposite of the Descending left by the last click.
        SortByBrightness(stack, sorted, lSortColorLD);
        commands->ColorSortMadeElsewhere();
        QCOMPARE(lSortColorLD, false);
        QCOMPARE(commands->Indicator(lcValue), TSortIndicator::Ascending);
        commands->ListViewColumnClick(lcValue, stRed); // descending again
        QCOMPARE(EditedList, (QStringList{"a,200 0 0", "b,0 0 200"}));
        QCOMPARE(commands->Indicator(lcValue), TSortIndicator::Descending);
    }

    // A list of one line: the value click still records, marks the list
    // changed and drops the duplicates, but the flag and indicator stay; the
    // name click flips its own.
    void oneLineList()
    {
        open({"Only,1 2 3"});
        DuplicatesValid = true;
        commands->ListViewColumnClick(lcValue, stHue);
        QCOMPARE(EditedList, QStringList{"Only,1 2 3"});
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 1);
        QVERIFY(controller->ListChanged());
        QVERIFY(!DuplicatesValid);
        // With fewer than two lines there is no colour order to turn, so the next value click
        // would still be ascending. The Ascending checked below is the starting value, not the
        // result of this click.
        QCOMPARE(lSortColorLD, true);
        QCOMPARE(commands->Indicator(lcValue), TSortIndicator::Ascending);
        commands->ListViewColumnClick(lcName, 0);
        QCOMPARE(lSortNameAZ, false);
        QCOMPARE(commands->Indicator(lcName), TSortIndicator::Ascending);
        // The second click is what proves the name column flips even with one line, because
        // Ascending after the first click could also be the untouched starting value.
        commands->ListViewColumnClick(lcName, 0);
        QCOMPARE(commands->Indicator(lcName), TSortIndicator::Descending);
    }

    // A sort that meets an unreadable line leaves every line where it was,
    // names the line in its error box, flips its direction and indicator,
    // and leaves the changed flag and duplicate results alone.
    void failingSortLeavesTheListIntact_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("howToSort");
        QTest::addColumn<QString>("bad");
        // The three rows fail at different depths: the first has a value field whose last part
        // cannot be read as a number, the other two have no comma and so no value field at all,
        // which stops the name sort too.
        QTest::newRow("red sort, third part no number") << int(lcValue) << int(stRed) << "Bad,1 2 x";
        QTest::newRow("hue sort, no value field") << int(lcValue) << int(stHue) << "Bad";
        QTest::newRow("name sort, no value field") << int(lcName) << 0 << "Bad";
    }
    void failingSortLeavesTheListIntact()
    {
        QFETCH(int, column);
        QFETCH(int, howToSort);
        QFETCH(QString, bad);
        const QStringList lines{"z,3 3 3", "y,2 2 2", bad, "x,1 1 1"};
        open(lines);
        DuplicatesValid = true;
        commands->ListViewColumnClick(column, howToSort);
        QCOMPARE(EditedList, lines);
        const QList<PromptRecord> errors = prompts().ofKind("error");
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().text.contains(bad) && errors.first().text.contains("Line 3"),
                 qPrintable(errors.first().text));
        QCOMPARE(errors.first().title, QStringLiteral("Spectrelle"));
        // The direction turns even though nothing was sorted, so the next click on this column
        // would sort descending.
        QCOMPARE(column == lcName ? lSortNameAZ : lSortColorLD, false);
        QCOMPARE(commands->Indicator(column), TSortIndicator::Ascending);
        QVERIFY(!controller->ListChanged());
        QVERIFY(DuplicatesValid);
        // The record made before the sort is there; undoing it changes nothing.
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 1);
        commands->UndoCommand();
        QCOMPARE(EditedList, lines);
    }

    // After a sort the boxes show the line now at SelectedIndex, so the next
    // keystroke renames the line the user sees there.
    void boxesFollowTheLineAtTheSelectedIndexAfterASort()
    {
        open({"b,1 1 1", "a,2 2 2"});
        // Row 0 is b before the sort and a after it. The selection keeps its row number and does
        // not travel with the line, so typing ax must change the line with value 2 2 2.
        controller->SelectLine(0);
        QSignalSpy boxes(controller.get(), &TEditListController::BoxesRefreshed);
        commands->ListViewColumnClick(lcName, 0);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxesName(boxes), QStringLiteral("a"));
        QCOMPARE(RememberedNameText, QStringLiteral("a"));
        controller->NameBoxChanged(QStringLiteral("ax"));
        QCOMPARE(EditedList, (QStringList{"ax,2 2 2", "b,1 1 1"}));
    }

    // Name commands -----------------------------------------------------------------

    void nameCommandsAreOneUndoStep_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("after");
        const QStringList names{"DARK slate-BLUE,1 2 3", "\"Red, DARK\",139 0 0", "  red,255 0 0", "Crème,1 1 1"};
        // A word begins after a space, not after a hyphen: slate-BLUE becomes Slate-blue. The
        // remaining letters of a word turn to lower case, and leading blanks and the quotes around
        // a name with a comma stay.
        QTest::newRow("capitalise")
            << int(TNameCommand::Capitalize)
            << QStringList{"Dark Slate-blue,1 2 3", "\"Red, Dark\",139 0 0", "  Red,255 0 0", "Crème,1 1 1"};
        // The accented letter in Crème keeps its lower case while the letters around it change.
        QTest::newRow("upper case, ASCII letters only")
            << int(TNameCommand::UpperCase)
            << QStringList{"DARK SLATE-BLUE,1 2 3", "\"RED, DARK\",139 0 0", "  RED,255 0 0", "CRèME,1 1 1"};
        // Spaces go from the name field alone; those between the parts of the value have to stay.
        // The quoted name keeps its quotes because it still holds a comma.
        QTest::newRow("remove spaces")
            << int(TNameCommand::RemoveSpaces)
            << QStringList{"DARKslate-BLUE,1 2 3", "\"Red,DARK\",139 0 0", "red,255 0 0", "Crème,1 1 1"};
        // The value is written in the host's notation and takes the place of the name. The quotes
        // around the second name disappear, as 139 0 0 holds no comma that would need them.
        QTest::newRow("replace names in RGB")
            << int(TNameCommand::ReplaceWithValues)
            << QStringList{"1 2 3,1 2 3", "139 0 0,139 0 0", "255 0 0,255 0 0", "1 1 1,1 1 1"};
    }
    void nameCommandsAreOneUndoStep()
    {
        QFETCH(int, command);
        QFETCH(QStringList, after);
        // Line for line the input that the expected lists in the data rows were worked out from; a
        // change here has to be carried into all four of them.
        const QStringList before{"DARK slate-BLUE,1 2 3", "\"Red, DARK\",139 0 0", "  red,255 0 0", "Crème,1 1 1"};
        open(before);
        controller->SelectLine(1);
        QSignalSpy boxes(controller.get(), &TEditListController::BoxesRefreshed);
        commands->NameCommand(TNameCommand(command));
        QCOMPARE(EditedList, after);
        QVERIFY(controller->ListChanged());
        // Four lines were handled, but they share one record, so a single undo brings them all
        // back.
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 1);
        QVERIFY(prompts().records.isEmpty());
        // The name box shows the selected line's new name.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxesName(boxes), controller->Row(1).Name);
        commands->UndoCommand();
        QCOMPARE(EditedList, before);
    }

    // A line without a value field stops every name command with an error
    // box naming it, as inversion does; the lines before it keep their new
    // names and one undo takes all of it back.
    void nameCommandStopsOnALineWithoutValue()
    {
        const QStringList before{"red,255 0 0", "no value here", "blue,0 0 255"};
        open(before);
        commands->NameCommand(TNameCommand::UpperCase);
        QCOMPARE(EditedList, (QStringList{"RED,255 0 0", "no value here", "blue,0 0 255"}));
        QCOMPARE(prompts().ofKind("error").size(), 1);
        QVERIFY(prompts().ofKind("error").first().text.contains("no value here"));
        // One renamed line is enough to mark the list as changed, even though the command ended in
        // an error box.
        QVERIFY(controller->ListChanged());
        commands->UndoCommand();
        QCOMPARE(EditedList, before);
    }

    // The undo record and the changed mark do not depend on a line having been renamed: with no
    // lines at all, both are still there afterwards.
    void nameCommandOnAnEmptyListStillRecords()
    {
        open({});
        commands->NameCommand(TNameCommand::Capitalize);
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 1);
        QVERIFY(controller->ListChanged());
    }

    // Invert ----------------------------------------------------------------------------

    void invertSelected()
    {
        open({"Red,255 0 0", "\"Odd, name\",005 010 020", "Keep,1 2 3"});
        controller->SelectLine(1);
        QSignalSpy boxes(controller.get(), &TEditListController::BoxesRefreshed);
        // Rows may arrive in any order and are handed back ascending. Each part becomes 255 minus
        // itself, so 005 010 020 gives 250 245 235; leading zeros are read as plain decimal, and
        // the quoted name is left as it was.
        const QList<int> done = commands->InvertColors({1, 0});
        QCOMPARE(done, (QList<int>{0, 1}));
        QCOMPARE(EditedList, (QStringList{"Red,0 255 255", "\"Odd, name\",250 245 235", "Keep,1 2 3"}));
        QCOMPARE(boxes.size(), 1);
        // Argument 3 of BoxesRefreshed is the colour shown. Row 1 is selected and was inverted, so
        // it has to be the new colour.
        QCOMPARE(boxes.last().at(3).value<TGraphicsColor>(), PackRGB(250, 245, 235));
        commands->UndoCommand();
        QCOMPARE(EditedList, (QStringList{"Red,255 0 0", "\"Odd, name\",005 010 020", "Keep,1 2 3"}));
    }

    void commandsWithNothingSelectedOnlyInform_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("invert") << 0 << "Select one or more Colors to convert";
        QTest::newRow("delete") << 1 << "Select one or more Colors to remove";
        QTest::newRow("new list") << 2 << "Select one or more Colors to add to new Color List";
    }
    void commandsWithNothingSelectedOnlyInform()
    {
        QFETCH(int, which);
        QFETCH(QString, message);
        open({"a,1 1 1", "b,2 2 2"});
        // Rows outside the list count as nothing selected.
        const QList<int> rows{5, -1};
        // The number in the data row picks the command: 0 inverts, 1 deletes, 2 makes a new list.
        // Each reports in its own way that nothing was done: an empty list of rows, an outcome
        // value, or false.
        if (which == 0)
            QVERIFY(commands->InvertColors(rows).isEmpty());
        else if (which == 1)
            QCOMPARE(commands->DeleteSelectedColors(rows), TDeleteOutcome::NothingSelected);
        else
            QVERIFY(!commands->NewListWithSelected(rows));
        // One information box and nothing else: neither a yes/no question nor a file dialog may
        // come up when no valid row is left.
        QCOMPARE(prompts().records.size(), 1);
        QCOMPARE(prompts().records.first().kind, QStringLiteral("information"));
        QCOMPARE(prompts().records.first().text, message);
        QCOMPARE(EditedList, (QStringList{"a,1 1 1", "b,2 2 2"}));
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 0);
    }

    // Delete -----------------------------------------------------------------------------

    void deleteAsksAndUndoesInOneStep()
    {
        const QStringList lines = NumberedLines(10);
        open(lines);
        controller->SelectLine(8);
        QSignalSpy caption(controller.get(), &TEditListController::WindowCaptionChanged);
        QSignalSpy boxes(controller.get(), &TEditListController::BoxesRefreshed);
        answer(true);
        // The rows are given out of order on purpose. They stand for c7, c2 and c4, and the
        // question counts them as 3.
        QCOMPARE(commands->DeleteSelectedColors({7, 2, 4}), TDeleteOutcome::Deleted);
        QCOMPARE(prompts().records.first().text, QStringLiteral("Are you sure you want to delete 3 item(s)?"));
        QCOMPARE(prompts().records.first().kind, QStringLiteral("yesno"));
        QCOMPARE(EditedList.size(), 7);
        QVERIFY(!EditedList.contains("c2,2 0 0") && !EditedList.contains("c7,7 0 0"));
        QCOMPARE(caption.last().at(0).toString(), QStringLiteral("[7 Colors] ") + listPath);
        QVERIFY(!DuplicatesValid);
        // The boxes show the line now at row 8, not the deleted or moved one.
        QCOMPARE(boxesName(boxes), QString());
        // Seven lines leave rows 0 to 6, so the selected row 8 no longer exists. The selection
        // drops to -1 and the name box is emptied.
        QCOMPARE(SelectedIndex, -1);
        // Deleting makes one record for each line, three here, yet they belong together: one undo
        // moves all three to the redo side, and one redo applies them all again.
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 3);
        commands->UndoCommand();
        QCOMPARE(EditedList, lines);
        QCOMPARE(controller->slUndoRedoVM.RedoCount(), 3);
        commands->RedoCommand();
        QCOMPARE(EditedList.size(), 7);
    }

    // Taking out row 1, above the selection, leaves c0, c2, c3, c4. The selected row stays 3 and
    // now means c4 instead of c3, so the boxes and the remembered name have to be filled again.
    void deleteKeepsTheBoxesOnTheLineNowAtTheSelectedIndex()
    {
        open(NumberedLines(5));
        controller->SelectLine(3);
        answer(true);
        commands->DeleteSelectedColors({1});
        QCOMPARE(SelectedIndex, 3);
        QCOMPARE(RememberedNameText, QStringLiteral("c4"));
    }

    void deleteAnsweredNoStillSetsTheCaption()
    {
        open(NumberedLines(10));
        QSignalSpy caption(controller.get(), &TEditListController::WindowCaptionChanged);
        answer(false);
        QCOMPARE(commands->DeleteSelectedColors({1, 2, 3}), TDeleteOutcome::Declined);
        QCOMPARE(EditedList, NumberedLines(10));
        // The caption is sent again after a No, with the count still at 10 because nothing was
        // removed.
        QCOMPARE(caption.last().at(0).toString(), QStringLiteral("[10 Colors] ") + listPath);
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 0);
    }

    void deletingEveryLineIsRefused()
    {
        open(NumberedLines(3));
        QSignalSpy caption(controller.get(), &TEditListController::WindowCaptionChanged);
        // Rows beyond the list do not make the selection partial.
        QCOMPARE(commands->DeleteSelectedColors({0, 1, 2, 9}), TDeleteOutcome::RefusedAll);
        QCOMPARE(prompts().records.size(), 1);
        QCOMPARE(prompts().records.first().text, QStringLiteral("You cannot remove all Colors"));
        QCOMPARE(EditedList, NumberedLines(3));
        QCOMPARE(caption.size(), 0);
    }

    // Undo puts every deleted line back at its place and redo takes the same
    // lines out again, whatever lines were chosen.
    void deleteUndoRedoRoundTrip_data()
    {
        // Rows must be listed in ascending order here, because the test takes the first and last
        // entry as the lowest and highest row when it checks what undo and redo return.
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("first and last line") << QList<int>{0, 19};
        QTest::newRow("a block") << QList<int>{5, 6, 7, 8};
        QTest::newRow("scattered") << QList<int>{1, 3, 4, 10, 17, 18};
        // Row 10 is left out so that one line remains; with it the delete would be refused.
        QTest::newRow("all but one") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    }
    void deleteUndoRedoRoundTrip()
    {
        QFETCH(QList<int>, rows);
        const QStringList lines = NumberedLines(20);
        open(lines);
        // An edit before the delete stays an undo step of its own.
        controller->SelectLine(2);
        controller->NameBoxChanged(QStringLiteral("edited"));
        // The state between the two steps: row 2 renamed, nothing deleted yet. Undoing the delete
        // must stop exactly here and not run on into the rename.
        const QStringList edited = EditedList;
        QStringList expected;
        for (int i = 0; i < edited.size(); ++i)
            if (!rows.contains(i))
                expected << edited.at(i);
        answer(true);
        QCOMPARE(commands->DeleteSelectedColors(rows), TDeleteOutcome::Deleted);
        QCOMPARE(EditedList, expected);
        // Undo returns the highest restored row and redo the lowest removed one. That fits lines
        // being put back from the top down and taken out from the bottom up, an order in which the
        // row numbers still to be handled stay right.
        QCOMPARE(commands->UndoCommand(), rows.last());
        QCOMPARE(EditedList, edited);
        QCOMPARE(commands->RedoCommand(), rows.first());
        QCOMPARE(EditedList, expected);
        commands->UndoCommand();
        commands->UndoCommand();
        QCOMPARE(EditedList, lines);
        commands->RedoCommand();
        commands->RedoCommand();
        QCOMPARE(EditedList, expected);
    }

    // More lines than the undo memory holds records are still taken back by
    // one undo.
    void deletingMoreLinesThanTheUndoLimitUndoesInOneStep()
    {
        // Every second row of twice the limit plus 10 lines gives the limit plus 5 rows, five more
        // than the undo memory's usual number of records, while half the lines remain so that the
        // delete is not refused.
        const QStringList lines = NumberedLines(EditorMaxUndo * 2 + 10);
        open(lines);
        QList<int> rows;
        for (int i = 0; i < lines.size(); i += 2)
            rows << i;
        answer(true);
        QCOMPARE(commands->DeleteSelectedColors(rows), TDeleteOutcome::Deleted);
        QCOMPARE(EditedList.size(), lines.size() - rows.size());
        commands->UndoCommand();
        QCOMPARE(EditedList, lines);
    }

    // New list with the selected colours ---------------------------------------------

    void newListWritesTheFileFirstAndOpensIt()
    {
        const QStringList lines{"a,1 1 1", "b,2 2 2", "\"c, d\",3 3 3", "e,4 4 4"};
        open(lines);
        const QString target = DataDir + QStringLiteral("picked.kll");
        // The second member is the number of the chosen file filter, counted from one: 2 is the
        // text file entry. The name keeps its .kll ending all the same.
        prompts().files.push_back(FileDialogResult{target, 2});
        QVERIFY(commands->NewListWithSelected({2, 0}));
        const FileDialogRequest request = prompts().fileRequests.first();
        QCOMPARE(request.title, QStringLiteral("Create new Color List"));
        QCOMPARE(request.folder, DataDir);
        QCOMPARE(request.filter, QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*"));
        // The rows were passed as 2, 0 but are written in list order. The quoted name keeps its
        // quotes, and the last line ends with a line break too.
        QCOMPARE(readAll(target), QByteArray("a,1 1 1\r\n\"c, d\",3 3 3\r\n"));
        QCOMPARE(readAll(listPath), ListFileBytes(lines)); // the old list's file is untouched
        QCOMPARE(CurrentListFile, target);
        QCOMPARE(EditedList, (QStringList{"a,1 1 1", "\"c, d\",3 3 3"}));
        // After opening, the backup equals the edited list and the undo memory is empty, so the
        // new list begins as an unchanged one and no undo can lead back into the old list.
        QCOMPARE(EditBackupList, EditedList);
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 0);
        QCOMPARE(ReadFilesInteger(NewListFilterIndexKey, SettingsFile), 2);
        // The settings keep the bare file name without its folder.
        QCOMPARE(ReadFilesString(NewListFileNameKey, SettingsFile), QStringLiteral("picked.kll"));
        // The next time the dialog offers the name and filter chosen.
        prompts().files.push_back(std::nullopt);
        // The empty result stands for a dialog closed without a choice. The request is recorded
        // all the same, which is how the offered name and filter can be read.
        commands->NewListWithSelected({0});
        QCOMPARE(prompts().fileRequests.last().fileName, QStringLiteral("picked.kll"));
        QCOMPARE(prompts().fileRequests.last().filterIndex, 2);
    }

    // The extension is compared as written.
    void newListRefusesExcludedExtensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::newRow("lower-case exe refused") << "palette.exe" << false;
        QTest::newRow("upper-case EXE accepted") << "palette.EXE" << true;
    }
    void newListRefusesExcludedExtensions()
    {
        QFETCH(QString, name);
        QFETCH(bool, written);
        open({"a,1 1 1", "b,2 2 2"});
        const QString target = DataDir + name;
        prompts().files.push_back(FileDialogResult{target, 3});
        QCOMPARE(commands->NewListWithSelected({1}), written);
        QCOMPARE(QFileInfo::exists(target), written);
        // A refusal leaves no trace: no file, no remembered name and the old list still open.
        if (!written) {
            QCOMPARE(prompts().ofKind("information").first().text, QStringLiteral(".exe is not permitted extension"));
            QCOMPARE(ReadFilesString(NewListFileNameKey, SettingsFile), QString());
            QCOMPARE(EditedList, (QStringList{"a,1 1 1", "b,2 2 2"}));
        }
    }

    // Unsaved edits of the old list are only dropped after a Yes; on No
    // nothing is written.
    void newListAsksBeforeDroppingUnsavedEdits_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the edits") << false;
        QTest::newRow("Yes opens the new list") << true;
    }
    void newListAsksBeforeDroppingUnsavedEdits()
    {
        QFETCH(bool, yes);
        open({"a,1 1 1", "b,2 2 2"});
        controller->SelectLine(0);
        controller->NameBoxChanged(QStringLiteral("ax"));
        const QString target = DataDir + QStringLiteral("new.kll");
        prompts().files.push_back(FileDialogResult{target, 1});
        answer(yes);
        QCOMPARE(commands->NewListWithSelected({1}), yes);
        QCOMPARE(prompts().ofKind("yesno").size(), 1);
        QCOMPARE(prompts().ofKind("yesno").first().text, DropUnsavedEditsText);
        // The file exists only after a Yes, so the question has to be asked before anything is
        // written.
        QCOMPARE(QFileInfo::exists(target), yes);
        if (yes) {
            QCOMPARE(EditedList, QStringList{"b,2 2 2"});
            QVERIFY(!controller->ListChanged());
        } else {
            QCOMPARE(EditedList, (QStringList{"ax,1 1 1", "b,2 2 2"}));
            QVERIFY(controller->ListChanged());
        }
    }

    // A new file that cannot be written leaves the edited list, its undo
    // memory and the current list as they were.
    void newListThatCannotBeWrittenChangesNothing()
    {
        open({"a,1 1 1", "b,2 2 2"});
        controller->SelectLine(0);
        controller->NameBoxChanged(QStringLiteral("ax"));
        // The folder in this path is never created, so opening the file for writing fails. The Yes
        // queued below answers the question about the unsaved rename; even after that consent the
        // rename and its undo record must survive the failure.
        const QString target = DataDir + QStringLiteral("missing folder/new.kll");
        prompts().files.push_back(FileDialogResult{target, 1});
        answer(true);
        QVERIFY(!commands->NewListWithSelected({1}));
        QCOMPARE(prompts().ofKind("error").size(), 1);
        QVERIFY(prompts().ofKind("error").first().text.contains(target));
        QCOMPARE(EditedList, (QStringList{"ax,1 1 1", "b,2 2 2"}));
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 1);
        QCOMPARE(CurrentListFile, listPath);
        QVERIFY(!QFileInfo::exists(target));
    }

    // Undo, redo, reset ---------------------------------------------------------------

    void undoTakesATypedNameBackOneCharacterAtATime()
    {
        open({"Snow,255 250 250"});
        controller->SelectLine(0);
        // Each call stands for one keystroke and makes a record of its own. The first undo
        // therefore leads from Snowabc to Snowab, and the third to the loaded Snow.
        for (const char *typed : {"Snowa", "Snowab", "Snowabc"})
            controller->NameBoxChanged(QString::fromLatin1(typed));
        QCOMPARE(commands->UndoCommand(), 0);
        QCOMPARE(EditedList.first(), QStringLiteral("Snowab,255 250 250"));
        QVERIFY(controller->ListChanged());
        commands->UndoCommand();
        commands->UndoCommand();
        QVERIFY(!controller->ListChanged());
        // A fourth undo finds no record and returns -1 instead of a row. The redo after it applies
        // the oldest change first, giving Snowa.
        QCOMPARE(commands->UndoCommand(), -1);
        QCOMPARE(commands->RedoCommand(), 0);
        QCOMPARE(EditedList.first(), QStringLiteral("Snowa,255 250 250"));
    }

    void resetKeepsTheLinesAndEmptiesTheUndoMemory()
    {
        open({"a,1 1 1", "b,2 2 2"});
        commands->ListViewColumnClick(lcName, 0);
        commands->ListViewColumnClick(lcName, 0);
        // Two sorts and one undo leave one record on the undo side and one on the redo side, so
        // the checks for zero below show that both were emptied.
        commands->UndoCommand();
        const QStringList lines = EditedList;
        commands->ResetCommand();
        QCOMPARE(EditedList, lines);
        QVERIFY(!controller->ListChanged());
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 0);
        QCOMPARE(controller->slUndoRedoVM.RedoCount(), 0);
    }

    // Navigation ------------------------------------------------------------------------

    void holdingNextOrPreviousWraps_data()
    {
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("next on the last line") << true << 3 << 0;
        QTest::newRow("previous on the first line") << false << 0 << 3;
    }
    void holdingNextOrPreviousWraps()
    {
        QFETCH(bool, next);
        QFETCH(int, from);
        QFETCH(int, to);
        open(NumberedLines(4));
        controller->SelectLine(from);
        QSignalSpy stepped(commands.get(), &TEditListCommands::CurrentRowStepped);
        QSignalSpy selected(controller.get(), &TEditListController::LineSelected);
        // The fake timer moves only when told to, so no real waiting is involved. 125 is just
        // enough for one repeat: with four lines, next goes from row 3 to 0 and previous from row
        // 0 to 3.
        next ? commands->NextPressed() : commands->PreviousPressed();
        (next ? nextTimer : previousTimer)->Advance(125);
        QCOMPARE(stepped.size(), 1);
        QCOMPARE(stepped.first().at(0).toInt(), to);
        QCOMPARE(selected.size(), 0); // the boxes stay while the button is held
        next ? commands->NextReleased() : commands->PreviousReleased();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().at(0).toInt(), to);
        QCOMPARE(selected.first().at(1).toString(), QStringLiteral("c%1").arg(to));
        // The numbered lines carry their row number in the name and in the red part, so c3 has the
        // colour 3, 0, 0. The swatch thus proves that the release loaded the right line.
        QCOMPARE(controller->SwatchColor(), PackRGB(to, 0, 0));
    }

    void aShortPressOnlyRefillsTheBoxes()
    {
        open(NumberedLines(4));
        controller->SelectLine(2);
        QSignalSpy selected(controller.get(), &TEditListController::LineSelected);
        commands->NextPressed();
        // One less than a repeat needs, so the row does not move. The release still reports row 2
        // as selected, which fills the boxes again.
        nextTimer->Advance(124);
        commands->NextReleased();
        QCOMPARE(SelectedIndex, 2);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().at(0).toInt(), 2);
        QVERIFY(!commands->IsRepeating());
    }

    void navigationOnAnEmptyListChangesNothing()
    {
        open({});
        QSignalSpy selected(controller.get(), &TEditListController::LineSelected);
        QSignalSpy stepped(commands.get(), &TEditListCommands::CurrentRowStepped);
        QVERIFY(!commands->First());
        QVERIFY(!commands->Last());
        commands->NextPressed();
        // Long enough for several repeats, had there been a row to step to.
        nextTimer->Advance(1000);
        commands->NextReleased();
        commands->TakeSelectedRow(0);
        QVERIFY(!commands->DropRow(0, 1));
        // Neither count can be negative, so a sum of zero shows that neither signal was sent.
        QCOMPARE(selected.size() + stepped.size(), 0);
        QCOMPARE(SelectedIndex, -1);
    }

    // Enter ------------------------------------------------------------------------------------

    void enterWritesTheNameBackAsTyped_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("after");
        QTest::newRow("a clean line stays and records nothing") << "Red,255 0 0" << "Red,255 0 0";
        QTest::newRow("blanks around the name trimmed") << "  Red ,255 0 0" << "Red,255 0 0";
        QTest::newRow("a field after the value dropped") << "Red,255 0 0,note" << "Red,255 0 0";
    }
    void enterWritesTheNameBackAsTyped()
    {
        QFETCH(QString, line);
        QFETCH(QString, after);
        open({"a,1 1 1", line});
        commands->TakeSelectedRow(1);
        QCOMPARE(SelectedIndex, 1);
        QCOMPARE(EditedList.at(1), after);
        // The expected record and changed mark follow from whether the written line differs from
        // the old text. Pressing Enter on a line already in its final form must not cost the user
        // an undo step.
        const bool changed = line != after;
        QCOMPARE(controller->ListChanged(), changed);
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), changed ? 1 : 0);
        if (changed) {
            commands->UndoCommand();
            QCOMPARE(EditedList.at(1), line);
        }
    }

    // Drag reordering --------------------------------------------------------------------

    void dropMovesTheLineAndUndoMovesItBack()
    {
        const QStringList lines = NumberedLines(5);
        open(lines);
        controller->SelectLine(1);
        DuplicatesValid = true;
        QVERIFY(commands->DropRow(1, 3));
        // The target is the row where the line ends up, not a gap to insert before: c1 goes from
        // row 1 to row 3, behind c3. Inserting before the old row 3 would have put it at row 2.
        QCOMPARE(EditedList, (QStringList{"c0,0 0 0", "c2,2 0 0", "c3,3 0 0", "c1,1 0 0", "c4,4 0 0"}));
        QCOMPARE(DragTargetIndex, 3);
        // Here the selection moves along with the line, unlike after a sort or a delete, where it
        // keeps its row number.
        QCOMPARE(SelectedIndex, 3);
        QCOMPARE(RememberedNameText, QStringLiteral("c1"));
        QVERIFY(controller->ListChanged());
        QVERIFY(!DuplicatesValid);
        // Undo selects the row the line had been dragged to.
        QCOMPARE(commands->UndoCommand(), 3);
        QCOMPARE(EditedList, lines);
    }

    // A target of -1 means that the drop hit no row. As with a drop on the starting row, there
    // must be no undo record and no changed mark.
    void dropOnItselfOrNoRowChangesNothing()
    {
        open(NumberedLines(3));
        QVERIFY(!commands->DropRow(1, 1));
        QVERIFY(!commands->DropRow(1, -1));
        QCOMPARE(EditedList, NumberedLines(3));
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), 0);
        QVERIFY(!controller->ListChanged());
    }
};

// Runs the tests with a core application and no GUI, which is enough because boxes and dialogs are
// fakes. The moc output is included below since a class with Q_OBJECT is defined in this source
// file itself.
QTEST_GUILESS_MAIN(TestEditListCommands)
#include "tst_EditListCommands.moc"

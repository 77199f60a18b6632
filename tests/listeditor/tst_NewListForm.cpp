// The new-list dialog: its controls and settings, the empty list and the list
// of stack colours with their save dialog, and appending the stack colours
// to the open list, checked on the files' bytes.

#include "listeditor/newformunit.h"

#include "listeditor/EditListGlobals.h"
#include "listeditor/editlistunit.h"

#include "colour/MyIniFiles.h"
#include "colourlists/qvmColorComboBoxEX.h"
#include "mainwindow/Application.h"
#include "support/FileSizeLimit.h"
#include "support/MainFormFixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScopeGuard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Every line ends in CR LF, the last one too, so tests can append further lines directly when
// building the bytes they expect.
const QByteArray threeColours("Snow,255 250 250\r\nRed,255 0 0\r\nNavy,0 0 128\r\n");

} // namespace

// Each test begins with startWith, which opens a list file and builds the dialog; the fixture
// supplies the services, file helpers and recorded prompts. QObject has to stay the first base
// class, as moc requires.
class TestNewListForm : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    // Declared after the form it is built on, so it is destroyed first.
    std::unique_ptr<TNewListForm> dialog;

    QString listsFolder() const { return services->folders.root.path() + QStringLiteral("/lists/"); }
    QString ownList() const { return listsFolder() + QStringLiteral("own.kll"); }

    // The main window with the given list open, and the dialog beside it.
    void startWith(const QByteArray &bytes)
    {
        // The file has to exist before the main window loads it and before the dialog is built,
        // because the dialog takes the current list's name when created.
        writeAll(ownList(), bytes);
        form = std::make_unique<TMainForm>();
        form->LoadColorList(ownList());
        dialog = std::make_unique<TNewListForm>(*form);
        // The main window is not handed the dialog, yet its button is expected to show this one,
        // so the global has to point to it.
        NewListForm = dialog.get();
        // Whatever was asked or shown during start-up is dropped, so the tests can count prompts
        // from zero.
        services->prompts.records.clear();
        services->prompts.fileRequests.clear();
    }

    // The slots hold 16 known colours: slot N has red N, green 2N, blue 255 - N.
    void fillStacks()
    {
        // Slots count from 1, and slot 16 receives 16, 32, 239. All three channels differ from
        // slot to slot, so swapped slots or channels would show up in the file.
        for (int slot = 1; slot <= 16; ++slot) {
            // The colour must be committed before the stack button is clicked, since the click is
            // given just the slot number.
            commitThroughDialog(*form, PackRGB(slot, 2 * slot, 255 - slot));
            form->btnStackClick(slot);
        }
    }

    // Builds the bytes expected for the colours of fillStacks. The first arg fills both %1 places,
    // so slot 3 gives "color 3,3 6 252".
    static QByteArray stackLines()
    {
        QByteArray bytes;
        for (int slot = 1; slot <= 16; ++slot)
            bytes += QStringLiteral("color %1,%1 %2 %3\r\n").arg(slot).arg(2 * slot).arg(255 - slot).toUtf8();
        return bytes;
    }

    // Queues the answer for the next file dialog, so it has to run before the click that opens it.
    // A file dialog that finds no answer behaves as cancelled.
    void answerSave(const QString &path, int filterIndex = 1)
    {
        services->prompts.files.push_back(FileDialogResult{path, filterIndex});
    }

    // A key that was never written reads as an empty string, which the tests use to show that
    // nothing was stored.
    QString filesKey(const char *key) const { return ReadFilesString(QString::fromLatin1(key), SettingsFile); }

    QList<PromptRecord> boxes(const char *kind) const { return services->prompts.ofKind(QString::fromLatin1(kind)); }

private slots:
    void init() { startMainUnit(); }

    // The global is cleared first so that it never points to a deleted dialog. The dialog then
    // goes before the form it refers to, and the main unit is stopped when both are gone.
    void cleanup()
    {
        NewListForm = nullptr;
        dialog.reset();
        form.reset();
        stopMainUnit();
    }

    void controlsAndTexts()
    {
        startWith(threeColours);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Spectrelle - Create new Color Lists"));
        QCOMPARE(dialog->size(), QSize(373, 377));
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(control<QGroupBox>(dialog.get(), "GroupBox1")->title(), QStringLiteral(" New Color Lists "));
        const QString hint = QStringLiteral("Unauthorized extensions: .exe .dll .jpg .bmp .gif .png .jpeg .doc .docx "
                                            ".xlm .chm .htm .html .css .zip .ini");
        // The hint about extensions belongs to the two buttons that create a file. The append
        // button has no tooltip, as it writes to the list already open.
        const struct
        {
            const char *name;
            const char *caption;
            QString hint;
        } buttons[] = {
            {"BtnEmptyList", "Create a new empty Color List ...", hint},
            {"BtnListwStackColors", "Create a new Color List with Stack Colors ...", hint},
            {"BtnAppendStackColors", "Add Stack Colors to current Color List ...", QString()},
            {"BtnClose", "Close", QStringLiteral("Make all Changes final")},
        };
        for (const auto &b : buttons) {
            auto *button = control<QPushButton>(dialog.get(), b.name);
            QCOMPARE(button->text(), QString::fromLatin1(b.caption));
            QCOMPARE(button->toolTip(), b.hint);
        }
        auto *activate = control<QCheckBox>(dialog.get(), "cbActivate");
        QCOMPARE(activate->text(), QStringLiteral("Make the new Color List active"));
        QVERIFY(activate->isChecked());
        QCOMPARE(control<QLabel>(dialog.get(), "Label1")->text(), QStringLiteral("New Color List Name:"));
        QCOMPARE(control<QLabel>(dialog.get(), "Label2")->text(), QStringLiteral("Current Color List Name:"));
        // The name of a new list stays empty until one has been made active, while the current
        // name shows the full path from the start.
        QCOMPARE(control<QLabel>(dialog.get(), "lbNewColorList")->text(), QString());
        QCOMPARE(control<QLabel>(dialog.get(), "lbCurrentName")->text(), ownList());
        QCOMPARE(control<QLabel>(dialog.get(), "lbCurrentName")->toolTip(), ownList());
    }

    void settingsDefaults()
    {
        // The test writes no [NewWindow] section, so position and check box show their built-in
        // defaults.
        startWith(threeColours);
        QCOMPARE(dialog->pos(), QPoint(10, 10));
        QVERIFY(dialog->cbActivate->isChecked());
    }

    void settingsReadAtCreationAndWrittenAtDeactivation()
    {
        // These settings are read in the dialog's constructor, so they must be in the file before
        // startWith runs.
        writeAll(userSettings(), "[NewWindow]\r\nTop=120\r\nLeft=45\r\ncbActivate=0\r\n");
        startWith(threeColours);
        // Left is x and Top is y, so Top=120 and Left=45 give QPoint(45, 120).
        QCOMPARE(dialog->pos(), QPoint(45, 120));
        QVERIFY(!dialog->cbActivate->isChecked());

        dialog->move(300, 200);
        dialog->cbActivate->setChecked(true);
        // Called directly, so the test does not depend on the window system to deactivate the
        // window.
        dialog->FormDeactivate();
        const QByteArray ini = readAll(userSettings());
        QVERIFY2(ini.contains("[NewWindow]\r\nTop=200\r\nLeft=300\r\ncbActivate=1\r\n"), ini.constData());
    }

    void emptyListBecomesTheOpenList()
    {
        startWith(threeColours);
        const QString path = listsFolder() + QStringLiteral("new.kll");
        // Filter 2 differs from the 0 the first request starts with, so a stored choice can be
        // told from the default.
        answerSave(path, 2);
        dialog->BtnEmptyList->click();

        QCOMPARE(services->prompts.fileRequests.size(), 1);
        const FileDialogRequest &request = services->prompts.fileRequests.first();
        QCOMPARE(request.title, QStringLiteral("Create empty Color List"));
        // The dialog opens in the data folder, although the open list lies in the lists folder.
        QCOMPARE(request.folder, DataDir);
        QCOMPARE(request.filter,
                 QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*"));
        QCOMPARE(request.filterIndex, 0);
        QCOMPARE(request.defaultExtension, QStringLiteral(".kll"));
        QVERIFY(request.overwritePrompt);

        // An "empty" list still holds one line, which is why the title below counts 1.
        QCOMPARE(readAll(path), QByteArray("color,1 1 1\r\n"));
        QCOMPARE(filesKey("FfIs"), QStringLiteral("2"));
        QCOMPARE(CurrentListFile, path);
        QCOMPARE(ColorListLines, QStringList{QStringLiteral("color,1 1 1")});
        QVERIFY(form->windowTitle().endsWith(QStringLiteral("new.kll - 1")));
        QCOMPARE(dialog->lbNewColorList->text(), path);
        QCOMPARE(dialog->lbCurrentName->text(), path);
        QCOMPARE(dialog->lbCurrentName->toolTip(), path);
        // The single record is the save dialog itself, so no message box followed it.
        QCOMPARE(services->prompts.records.size(), 1);

        // The next dialog starts with the stored filter.
        dialog->BtnEmptyList->click();
        // No answer is queued for this second click, so it is cancelled, but its request is
        // recorded all the same and carries the filter index stored by the first.
        QCOMPARE(services->prompts.fileRequests.last().filterIndex, 2);
    }

    void stackListWrittenButNotOpenedWhenNotActivated()
    {
        startWith(threeColours);
        fillStacks();
        // Must be cleared before the click, because the box is checked by default and the new list
        // would then become the open one.
        dialog->cbActivate->setChecked(false);
        const QString path = listsFolder() + QStringLiteral("stacks.txt");
        answerSave(path, 3);
        dialog->BtnListwStackColors->click();

        QCOMPARE(services->prompts.fileRequests.last().title, QStringLiteral("Create Color List with Stack Colors"));
        QCOMPARE(readAll(path), stackLines());
        // The stack list keeps its filter index under a key of its own, so the key of the empty
        // list stays unset.
        QCOMPARE(filesKey("FIs"), QStringLiteral("3"));
        QCOMPARE(filesKey("FfIs"), QString());
        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(ColorListLines.size(), 3);
        // The file has been written, yet the label stays empty: it names a list that was made
        // active.
        QCOMPARE(dialog->lbNewColorList->text(), QString());
    }

    void stackListReplacesAnExistingFile()
    {
        startWith(threeColours);
        fillStacks();
        const QString path = listsFolder() + QStringLiteral("old.kll");
        // The old file has 40 lines against 16 new ones, so a write that did not cut the file to
        // its new length would leave old lines at the end.
        writeAll(path, manyLines(40));
        answerSave(path);
        dialog->BtnListwStackColors->click();
        QCOMPARE(readAll(path), stackLines());
        QCOMPARE(CurrentListFile, path);
        // The check box was left at its default, so the written file is also opened and its 16
        // lines replace the three in memory.
        QCOMPARE(ColorListLines.size(), 16);
    }

    void excludedExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // empty when the list is written
        QTest::newRow(".exe is refused") << "list.exe" << ".exe is not permitted extension";
        QTest::newRow(".ini is refused") << "Spectrelle.ini" << ".ini is not permitted extension";
        // The comparison respects case: ".exe" is refused but ".EXE" goes through and is written.
        QTest::newRow("upper-case .EXE is written") << "list.EXE" << "";
        QTest::newRow(".kll is written") << "list.kll" << "";
    }
    void excludedExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        const bool refused = !refusal.isEmpty();
        startWith(threeColours);
        const QString path = listsFolder() + name;
        answerSave(path, 3);
        dialog->BtnEmptyList->click();

        // The filter index is stored before the test.
        QCOMPARE(filesKey("FfIs"), QStringLiteral("3"));
        // A refusal must come before the file is created, so the path may not exist afterwards.
        QCOMPARE(QFileInfo::exists(path), !refused);
        if (refused) {
            const QList<PromptRecord> info = boxes("information");
            QCOMPARE(info.size(), 1);
            QCOMPARE(info.first().text, refusal);
            QCOMPARE(CurrentListFile, ownList());
            QCOMPARE(dialog->lbNewColorList->text(), QString());
        } else {
            QCOMPARE(CurrentListFile, path);
        }
    }

    void cancelledDialogChangesNothing()
    {
        startWith(threeColours);
        const QByteArray settingsBefore = readAll(userSettings());
        // No answer was queued, so the save dialog returns as cancelled. The settings must then be
        // identical byte for byte, which means that no filter index was stored.
        dialog->BtnListwStackColors->click();
        QCOMPARE(readAll(userSettings()), settingsBefore);
        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(boxes("save").size(), 1);
        QCOMPARE(services->prompts.records.size(), 1);
    }

    void failedWriteIsShownAndChangesNothing()
    {
        startWith(threeColours);
        const QString path = listsFolder() + QStringLiteral("big.kll");
        // The target already exists with 300 lines, so the test can tell whether a failed write
        // has damaged the old content.
        writeAll(path, manyLines(300));
        answerSave(path);
#ifdef Q_OS_UNIX
        {
            // The limit lives just for this block, so it is gone again before the results are read
            // and checked.
            const FileSizeLimit limit(256);
            QVERIFY(limit.ok());
            dialog->BtnListwStackColors->click();
        }
#endif
        const QList<PromptRecord> errors = boxes("error");
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().text, QStringLiteral("Cannot write the file\n") + path);
        QCOMPARE(errors.first().title, QStringLiteral("Spectrelle"));
        // The old file must be whole: a save that emptied it before writing would fail here.
        QCOMPARE(readAll(path), manyLines(300));
        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(dialog->lbNewColorList->text(), QString());
    }

    void appendingAddsTheSixteenStackLines()
    {
        startWith(manyLines(142));
        fillStacks();
        auto *combo = control<TQVMColorComboBoxEX>(form.get(), "QVMColorComboBoxEX");
        // Moves the selection away from 0 so that the reset to 0 checked below is visible.
        combo->SetItemIndex(5);
        services->prompts.answers.push_back(true);
        dialog->BtnAppendStackColors->click();

        const QList<PromptRecord> questions = boxes("yesno");
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions.first().text,
                 QStringLiteral("Are you sure you want to add the Stack Colors to the current Color List?"));
        // The old bytes come first and unchanged, followed by 16 new lines: 142 + 16 = 158, the
        // count in memory and in the title.
        QCOMPARE(readAll(ownList()), manyLines(142) + stackLines());
        QCOMPARE(ColorListLines.size(), 158);
        QCOMPARE(ColorListLines.last(), QStringLiteral("color 16,16 32 239"));
        QCOMPARE(combo->ItemIndex(), 0);
        QVERIFY(form->windowTitle().endsWith(QStringLiteral("own.kll - 158")));
        QCOMPARE(dialog->lbCurrentName->text(), ownList());
    }

    void appendingAnsweredNoChangesNothing()
    {
        startWith(threeColours);
        // With no answer queued the yes/no question counts as answered No.
        dialog->BtnAppendStackColors->click();
        QCOMPARE(readAll(ownList()), threeColours);
        QCOMPARE(ColorListLines.size(), 3);
    }

    // The list is read from its file at the moment of the command: what
    // another program added since the list was opened stays.
    void appendingKeepsWhatAnotherProgramWrote()
    {
        startWith(threeColours);
        fillStacks();
        // Changes the file behind the program's back: memory still holds three lines while the
        // file has four. Writing the memory copy back would lose the fourth, and the right total
        // is 4 + 16 = 20.
        writeAll(ownList(), threeColours + "Added elsewhere,1 2 3\r\n");
        services->prompts.answers.push_back(true);
        dialog->BtnAppendStackColors->click();
        QCOMPARE(readAll(ownList()), threeColours + "Added elsewhere,1 2 3\r\n" + stackLines());
        QCOMPARE(ColorListLines.size(), 20);
    }

    void appendingKeepsALatin1ListsBytes()
    {
        // The bytes FC and DF are ü and ß in Latin-1 and are not valid UTF-8 here, so reading and
        // re-encoding the text would alter them. The last line also has no line end.
        const QByteArray latin1("Gr\xfcn,0 128 0\r\nWei\xdf,255 255 255");
        startWith(latin1);
        fillStacks();
        services->prompts.answers.push_back(true);
        dialog->BtnAppendStackColors->click();
        // A line break is put in before the first new line, or "color 1" would run on from "255
        // 255 255".
        QCOMPARE(readAll(ownList()), latin1 + "\r\n" + stackLines());
    }

    void appendingToAMissingFileOnlyTellsSo()
    {
        startWith(threeColours);
        // The file goes after the list was loaded, so the program still has its path and its three
        // lines in memory.
        QFile::remove(ownList());
        services->prompts.answers.push_back(true);
        dialog->BtnAppendStackColors->click();
        QCOMPARE(boxes("error").size(), 1);
        QVERIFY(boxes("error").first().text.contains(ownList()));
        // The append must not create the file, which would then hold the stack lines without the
        // original list.
        QVERIFY(!QFileInfo::exists(ownList()));
        QCOMPARE(ColorListLines.size(), 3);
    }

    void appendingThatCannotBeWrittenLeavesTheList()
    {
        startWith(manyLines(10));
#ifdef Q_OS_UNIX
        {
            // The limit is lifted at the end of the block. Both the file and the lines in memory
            // must keep their ten entries, so memory may not be changed ahead of a write that can
            // fail.
            const FileSizeLimit limit(300);
            QVERIFY(limit.ok());
            services->prompts.answers.push_back(true);
            dialog->BtnAppendStackColors->click();
        }
#endif
        const QList<PromptRecord> errors = boxes("error");
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().text, QStringLiteral("Cannot write the file\n") + ownList());
        QCOMPARE(readAll(ownList()), manyLines(10));
        QCOMPARE(ColorListLines.size(), 10);
    }

    void closingClearsTheToggleAndTheButtonShowsItAgain()
    {
        startWith(threeColours);
        control<QToolButton>(form.get(), "btnCreateNewLists")->click();
        QVERIFY(dialog->isVisible());
        QVERIFY(NewListToggledOn);
        // Closing the window by any route has to clear the flag. If it stayed set, the next click
        // on the main window's button would hide the hidden window instead of showing it.
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!NewListToggledOn);
        control<QToolButton>(form.get(), "btnCreateNewLists")->click();
        QVERIFY(dialog->isVisible());

        // The dialog's own button must lead to the same state as closing the window.
        dialog->BtnClose->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!NewListToggledOn);
    }

    // The main window's button and its menu item each show the window beside
    // the main window (right of it when it fits on the screen, else left of
    // it, at the same top) and hide it again.
    void mainWindowTogglesItBesideItself_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::addColumn<int>("mainLeft");
        QTest::newRow("button") << false << 4;
        QTest::newRow("menu item") << true << 4;
        QTest::newRow("button, main window further right") << false << 221;
    }
    void mainWindowTogglesItBesideItself()
    {
        QFETCH(bool, menu);
        QFETCH(int, mainLeft);
        startWith(threeColours);
        form->move(mainLeft, 37);
        // The screen differs from machine to machine, so the expected side is worked out from real
        // widths and not fixed in the table.
        const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
        const int mainWidth = form->frameGeometry().width();
        const int width = dialog->frameGeometry().width();
        const bool fits = mainLeft + mainWidth + width <= screenWidth;
        // Both routes go through one function, so the menu item and the button are held to the
        // same results.
        const auto toggle = [&] {
            if (menu)
                control<QAction>(form.get(), "muNewColorList")->trigger();
            else
                control<QToolButton>(form.get(), "btnCreateNewLists")->click();
        };
        toggle();
        QVERIFY(dialog->isVisible());
        QVERIFY(NewListToggledOn);
        // The gap is 2 pixels on the right and 6 on the left. With a main window 400 wide, a
        // dialog 373 wide and a screen of 800, left edge 4 needs 777 and fits, giving x = 406;
        // left edge 221 needs 994, so x = 221 - 379 = -158.
        QCOMPARE(dialog->pos(), QPoint(fits ? mainLeft + mainWidth + 2 : mainLeft - (width + 6), 37));
        toggle();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!NewListToggledOn);
        // A third toggle shows that hiding left the flag and the window ready to be shown again.
        toggle();
        QVERIFY(dialog->isVisible());
    }

private:
    // The editor open beside the main window on the list it shows; the
    // globals go back when the editor goes.
    struct OpenEditor
    {
        // The destructor's body runs before this member is destroyed, so the globals are already
        // cleared when the editor goes.
        TEditListForm editor;
        ~OpenEditor()
        {
            EditListForm = nullptr;
            MainForm = nullptr;
            ListEditorOpen = false;
        }
    };
    std::unique_ptr<OpenEditor> openEditor()
    {
        // The globals are set step by step: the main window before the editor is built, the editor
        // before it is shown, and the open flag before the refresh that fills its rows.
        MainForm = form.get();
        auto open = std::make_unique<OpenEditor>();
        EditListForm = &open->editor;
        open->editor.show();
        ListEditorOpen = true;
        open->editor.RefreshListEditor();
        return open;
    }

private slots:
    // An open editor shows the list that the dialog made current, with an
    // empty undo memory.
    void anOpenEditorFollows_data()
    {
        QTest::addColumn<bool>("append");
        QTest::addColumn<int>("rows");
        // Three lines in the file plus 16 stack lines make 19; the new empty list has its one
        // starting line.
        QTest::newRow("stack colours appended") << true << 19;
        QTest::newRow("new empty list made active") << false << 1;
    }
    void anOpenEditorFollows()
    {
        QFETCH(bool, append);
        QFETCH(int, rows);
        startWith(threeColours);
        // This local is destroyed when the test function returns, before cleanup deletes the form
        // that MainForm points to.
        const auto open = openEditor();
        TEditListForm &editor = open->editor;
        QCOMPARE(editor.Controller()->RowCount(), 3);
        // Puts an entry into the undo memory by hand, so the zero checked at the end means that it
        // was emptied and not that it had never been filled.
        editor.Controller()->slUndoRedoVM.RecordText(QStringList{QStringLiteral("Snow,1 1 1")}, true);
        QVERIFY(editor.Controller()->slUndoRedoVM.UndoCount() > 0);

        if (append) {
            services->prompts.answers.push_back(true);
            dialog->BtnAppendStackColors->click();
        } else {
            answerSave(listsFolder() + QStringLiteral("fresh.kll"));
            dialog->BtnEmptyList->click();
        }
        QCOMPARE(editor.Controller()->RowCount(), rows);
        QCOMPARE(editor.Controller()->slUndoRedoVM.UndoCount(), 0);
        QCOMPARE(boxes("error").size(), 0);
    }

    // Unsaved edits kept by answering No stay undoable: the list undo memory
    // is not emptied for a reload that did not happen.
    void editsKeptByNoStayUndoable()
    {
        startWith(threeColours);
        const auto open = openEditor();
        TEditListForm &editor = open->editor;
        TEditListController *controller = editor.Controller();
        // A copy taken before the rename, to compare with what Undo brings back.
        const QStringList before = EditedList;
        controller->RenameRow(0, QStringLiteral("Renamed"));
        QVERIFY(controller->ListChanged());

        // Two answers are waiting: the path for the save dialog and No for the question about the
        // unsaved edits.
        answerSave(listsFolder() + QStringLiteral("fresh.kll"));
        services->prompts.answers.push_back(false); // keep my changes
        dialog->BtnEmptyList->click();

        // The editor keeps its own three rows and does not take over the single line of the new
        // list.
        QCOMPARE(controller->RowCount(), 3);
        QVERIFY(controller->ListChanged());
        QVERIFY(controller->slUndoRedoVM.UndoCount() > 0);
        controller->Undo();
        QCOMPARE(EditedList, before);
        // Undoing the one edit also clears the changed state, as the list is back to what was
        // loaded.
        QVERIFY(!controller->ListChanged());
    }

    void showingRefreshesTheCurrentName()
    {
        startWith(threeColours);
        const QString other = listsFolder() + QStringLiteral("other.kll");
        writeAll(other, threeColours);
        form->LoadColorList(other);
        // Loading another list in the main window does not reach the hidden dialog, so the label
        // still has the old path until the dialog is shown.
        QCOMPARE(dialog->lbCurrentName->text(), ownList());
        dialog->show();
        QCOMPARE(dialog->lbCurrentName->text(), other);
        QCOMPARE(dialog->lbCurrentName->toolTip(), other);
    }
};

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(TestNewListForm)
#include "tst_NewListForm.moc"

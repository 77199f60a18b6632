// The editor's logic without a window: loading and activation, the hand-back
// commands with their questions and the bytes they leave on disk, dropped
// files, renaming in the name box and in place, Enter in the value box, the
// rows, copying and undo with the changed flag.

#include "listeditor/EditListController.h"

#include "colour/ColorNotation.h"
#include "colour/MyIniFiles.h"
#include "colour/NotationParser.h"
#include "colourlists/ColorListFile.h"
#include "listeditor/EditListGlobals.h"
#include "mainwindow/MainGlobals.h"
#include "support/EditorLists.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Every line ends in a line feed because openWith counts those to learn how many lines to expect.
// The tests rely on the positions, Snow at 0, Red at 1 and Navy at 2, and several compare the file
// with these bytes again to prove that nothing was written.
const QByteArray threeColours("Snow,255 250 250\r\nRed,255 0 0\r\nNavy,0 0 128\r\n");

using FakeHost = FakeEditListHost;

} // namespace

// Qt Test runs init before each test function and cleanup after it, and does so for each data row
// as well. The tests need that, because the controller keeps the list, its backup, the selection
// and the current file in globals such as EditedList, EditBackupList, SelectedIndex and
// CurrentListFile.
class TestEditListController : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeServices> services;
    // The editor is built on a raw pointer to this host, so the host has to outlive it.
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<TEditListController> editor;

    // These paths are built from the fake services' root folder, so they can be used only between
    // init and cleanup. The file behind ownList is written by openWith, the one behind otherList
    // only by the tests that need a second list.
    QString folder() const { return services->folders.root.path() + QStringLiteral("/lists/"); }
    QString ownList() const { return folder() + QStringLiteral("own.kll"); }
    QString otherList() const { return folder() + QStringLiteral("other.kll"); }

    // The editor open on a list holding these bytes.
    void openWith(const QByteArray &bytes)
    {
        // The bytes must be on disk and the path in CurrentListFile before Activate, which reads
        // the list from there.
        writeAll(ownList(), bytes);
        CurrentListFile = ownList();
        editor->Activate();
        // A failing QCOMPARE returns from this helper only. The failure is recorded, but the
        // calling test runs on.
        QCOMPARE(EditedList.size(), qsizetype(bytes.count('\n')));
        // Forgets the boxes shown while opening, so that a test counts only those its own commands
        // raise. Answers already queued are left in place.
        services->prompts.records.clear();
    }

    // The kinds asked for in these tests are "yesno", "information" and "error".
    QList<PromptRecord> boxes(const char *kind) const { return services->prompts.ofKind(QString::fromLatin1(kind)); }

    // Types a name into the name box for the selected line, one key at a time.
    void typeName(const QString &before, const QString &typed)
    {
        // The box hands over its whole text after each key, so "Red" with "dish" typed gives four
        // calls: Redd, Reddi, Reddis and Reddish. An empty return value means that the box may
        // keep its text; a name comes back only when the box was emptied, see
        // emptiedNameBoxGetsTheRememberedName. The line to rename must already be selected.
        QString text = before;
        for (QChar c : typed) {
            text += c;
            QCOMPARE(editor->NameBoxChanged(text), QString());
        }
    }

private slots:
    void init()
    {
        // The services come first because the folders used below are taken from them.
        services = std::make_unique<FakeServices>();
        InitialiseMainUnit();
        InitialiseEditListUnit();
        // The data folder and the settings file are set before the controller exists, so that
        // whatever it stores, such as the filter index of SaveAs, lands in the fake user folder.
        DataDir = services->folders.UserDataFolder();
        QDir().mkpath(DataDir);
        SettingsFile = DataDir + QStringLiteral("Spectrelle.ini");
        host = std::make_unique<FakeHost>();
        editor = std::make_unique<TEditListController>(host.get());
    }

    void cleanup()
    {
        // Taken down in the reverse order of init: the editor before the host it points to, and
        // the services last, after the units that were set up on top of them.
        editor.reset();
        host.reset();
        InitialiseEditListUnit();
        FinaliseMainUnit();
        services.reset();
    }

    // Activation ---------------------------------------------------------------

    void activationReadsTheListAndSelectsALine()
    {
        // The spy has to be connected before the list is opened, since the signal is sent during
        // activation.
        QSignalSpy selected(editor.get(), &TEditListController::LineSelected);
        openWith(threeColours);
        QCOMPARE(EditedList, QStringList({"Snow,255 250 250", "Red,255 0 0", "Navy,0 0 128"}));
        QCOMPARE(EditBackupList, EditedList);
        QVERIFY(ListEditorOpen);
        QVERIFY(!editor->ListChanged());
        QCOMPARE(editor->WindowCaption(), ownList() + " - 3");
        QCOMPARE(editor->HeaderCaption(), QStringLiteral("Color List Editor - 3"));
        // The boxes show the line that typing will change.
        QCOMPARE(SelectedIndex, 0);
        QVERIFY(!selected.isEmpty());
        // The signal carries the position, the name and the value text in the chosen notation.
        // Here 255 250 250 becomes #FFFAFA, as 250 is FA in hexadecimal.
        QCOMPARE(selected.last().at(0).toInt(), 0);
        QCOMPARE(selected.last().at(1).toString(), QStringLiteral("Snow"));
        QCOMPARE(selected.last().at(2).toString(), QStringLiteral("#FFFAFA"));
        QCOMPARE(RememberedNameText, QStringLiteral("Snow"));
    }

    // Without unsaved edits there is nothing to lose, so Activate takes the new contents of the
    // file without a question, here two lines in place of three.
    void unchangedListIsReadAgainAtActivation()
    {
        openWith(threeColours);
        writeAll(ownList(), "Snow,255 250 250\r\nGreen,0 128 0\r\n");
        editor->Activate();
        QCOMPARE(EditedList, QStringList({"Snow,255 250 250", "Green,0 128 0"}));
        QVERIFY(boxes("yesno").isEmpty());
    }

    void unsavedEditsSurviveATripToAnotherWindow()
    {
        openWith(threeColours);
        // The selection is set directly, without SelectLine; NameBoxChanged works on whatever line
        // SelectedIndex names.
        SelectedIndex = 1;
        typeName("Red", "dish");
        // Typing has left its own records, so the count is taken now and compared after
        // activation. A silent reload would show up as a lost name, a cleared flag or an emptied
        // undo memory.
        const int records = editor->slUndoRedoVM.UndoCount();
        editor->Activate();
        QCOMPARE(EditedList.at(1), QStringLiteral("Reddish,255 0 0"));
        QVERIFY(editor->ListChanged());
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), records);
        QVERIFY(services->prompts.records.isEmpty());
        // The selection is still the renamed line, so typing goes on there.
        QCOMPARE(SelectedIndex, 1);
        QCOMPARE(RememberedNameText, QStringLiteral("Reddish"));
    }

    // Two reasons for a reload are crossed with both answers: CurrentListFile names another file,
    // or the same file has other contents. All four rows start from one unsaved rename.
    void reloadOverUnsavedEditsAsksFirst_data()
    {
        QTest::addColumn<bool>("otherFile");
        QTest::addColumn<bool>("answer");
        QTest::newRow("another file became current, keep the edits") << true << false;
        QTest::newRow("another file became current, reload") << true << true;
        QTest::newRow("the file changed on disk, keep the edits") << false << false;
        QTest::newRow("the file changed on disk, reload") << false << true;
    }
    void reloadOverUnsavedEditsAsksFirst()
    {
        QFETCH(bool, otherFile);
        QFETCH(bool, answer);
        openWith(threeColours);
        QVERIFY(editor->ReplaceLines({2}, {"Navy Blue,0 0 128"}));
        const QByteArray fresh("Lime,0 255 0\r\n");
        if (otherFile) {
            writeAll(otherList(), fresh);
            QVERIFY(host->LoadColorList(otherList()));
        } else {
            writeAll(ownList(), fresh + fresh);
        }
        // Answers are queued before the command that asks. A question that finds no queued answer
        // counts as No, which other tests use by pushing nothing.
        services->prompts.answers.push_back(answer);
        editor->Activate();
        const QList<PromptRecord> asked = boxes("yesno");
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().text, DiscardAndReloadText);
        if (answer) {
            // Yes drops the edit together with its undo record, since a record made for the old
            // list would not fit the new one. No leaves the list, the flag and the single record
            // as they were.
            QCOMPARE(EditedList.first(), QStringLiteral("Lime,0 255 0"));
            QVERIFY(!editor->ListChanged());
            QCOMPARE(editor->slUndoRedoVM.UndoCount(), 0);
        } else {
            QCOMPARE(EditedList.at(2), QStringLiteral("Navy Blue,0 0 128"));
            QVERIFY(editor->ListChanged());
            QCOMPARE(editor->slUndoRedoVM.UndoCount(), 1);
        }
    }

    // An unsaved edit and a changed file together would normally raise the question.
    // SkipEditorReload suppresses both the reload and the question, and for one activation only:
    // Activate clears it again.
    void activationAfterATrayHideKeepsEverything()
    {
        openWith(threeColours);
        QVERIFY(editor->ReplaceLines({0}, {"Snow White,255 250 250"}));
        writeAll(ownList(), "Lime,0 255 0\r\n");
        SkipEditorReload = true;
        editor->Activate();
        QCOMPARE(EditedList.first(), QStringLiteral("Snow White,255 250 250"));
        QVERIFY(services->prompts.records.isEmpty());
        QVERIFY(!SkipEditorReload);
    }

    void refreshEmptiesTheUndoMemory()
    {
        openWith(threeColours);
        QVERIFY(editor->ReplaceLines({0}, {"Snow White,255 250 250"}));
        writeAll(otherList(), "Lime,0 255 0\r\n");
        QVERIFY(host->LoadColorList(otherList()));
        // With unsaved edits the reload asks; No keeps them.
        QVERIFY(!editor->RefreshListEditor());
        QCOMPARE(boxes("yesno").size(), 1);
        QCOMPARE(EditedList.first(), QStringLiteral("Snow White,255 250 250"));
        // The first call found no answer and was refused, so it returned false. This answer lets
        // the second call go through, after which list, backup, caption and selection all belong
        // to the other file.
        services->prompts.answers.push_back(true);
        QVERIFY(editor->RefreshListEditor());
        QCOMPARE(EditedList, QStringList({"Lime,0 255 0"}));
        QCOMPARE(EditBackupList, EditedList);
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 0);
        QVERIFY(!editor->ListChanged());
        QCOMPARE(SelectedIndex, 0);
        QCOMPARE(editor->WindowCaption(), otherList() + " - 1");
    }

    // Hand-back ----------------------------------------------------------------

    void okWritesEvenWhenUnchanged()
    {
        // Line feeds only, and a name that must stay quoted: the write is seen
        // in the bytes.
        openWith("\"Red, dark\",139 0 0\nSnow,255 250 250\n");
        // Opening may already have loaded files through the host, so the record is emptied to show
        // that OK itself hands the saved file over exactly once.
        host->loaded.clear();
        QVERIFY(editor->OK());
        // The line feeds have become CR LF, which proves that the file was written although no
        // line was edited. The quotes stay because the name contains a comma, which would
        // otherwise end the name field.
        QCOMPARE(readAll(ownList()), QByteArray("\"Red, dark\",139 0 0\r\nSnow,255 250 250\r\n"));
        QCOMPARE(host->loaded, QStringList{ownList()});
        QVERIFY(!ListEditorOpen);
        QVERIFY(services->prompts.records.isEmpty());
    }

    void applyAsksAndKeepsTheUndoMemory()
    {
        openWith(threeColours);
        QVERIFY(editor->ReplaceLines({1}, {"Crimson,220 20 60"}));
        // No answer is queued, so the question is refused: the file keeps its bytes and the edit
        // stays unsaved.
        QVERIFY(!editor->Apply()); // No
        QCOMPARE(boxes("yesno").first().text, ApplyQuestionText);
        QCOMPARE(readAll(ownList()), threeColours);
        QVERIFY(editor->ListChanged());

        services->prompts.answers.push_back(true);
        QVERIFY(editor->Apply());
        QCOMPARE(readAll(ownList()), QByteArray("Snow,255 250 250\r\nCrimson,220 20 60\r\nNavy,0 0 128\r\n"));
        QVERIFY(!editor->ListChanged());
        // Apply makes the edited list the new backup, which is what the changed flag is measured
        // against from here on. The record of the rename survives, so Undo can step back behind
        // the saved state, and Red then differs from the saved Crimson.
        QCOMPARE(EditBackupList, EditedList);
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 1);
        QVERIFY(ListEditorOpen);
        // Undo steps back past the applied state: the list differs again.
        editor->Undo();
        QCOMPARE(EditedList.at(1), QStringLiteral("Red,255 0 0"));
        QVERIFY(editor->ListChanged());
    }

    // Close is the way out that drops edits: it neither saves nor warns, unlike OK, which writes,
    // and Apply, which asks.
    void closeWritesAndAsksNothing()
    {
        openWith(threeColours);
        QVERIFY(editor->ReplaceLines({1}, {"Crimson,220 20 60"}));
        editor->Close();
        QVERIFY(!ListEditorOpen);
        QCOMPARE(readAll(ownList()), threeColours);
        QVERIFY(services->prompts.records.isEmpty());
    }

    void undoAllChanges()
    {
        openWith(threeColours);
        // Unchanged: nothing asked, nothing done.
        editor->UndoAllChanges();
        QVERIFY(services->prompts.records.isEmpty());

        QVERIFY(editor->ReplaceLines({0}, {"Ivory,255 255 240"}));
        // Refused for want of a queued answer, so the edit to Ivory stays.
        editor->UndoAllChanges(); // No
        QCOMPARE(boxes("yesno").first().text, UndoAllQuestionText);
        QCOMPARE(EditedList.first(), QStringLiteral("Ivory,255 255 240"));

        // After Apply it restores the list as applied, not as first read.
        services->prompts.answers.push_back(true);
        QVERIFY(editor->Apply());
        // With Ivory applied, deleting Navy is the only change since the backup. Restoring
        // therefore brings Navy back but keeps Ivory rather than returning to Snow.
        QVERIFY(editor->DeleteLines({2}));
        services->prompts.answers.push_back(true);
        editor->UndoAllChanges();
        QCOMPARE(EditedList, QStringList({"Ivory,255 255 240", "Red,255 0 0", "Navy,0 0 128"}));
        QVERIFY(!editor->ListChanged());
        // Both directions are emptied, so undoing all changes cannot itself be undone or redone.
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 0);
        QCOMPARE(editor->slUndoRedoVM.RedoCount(), 0);
    }

    void saveAsAsksTheDialog()
    {
        openWith(threeColours);
        // A filter index stored beforehand has to come back as the dialog's preselected filter,
        // see filterIndex below.
        QVERIFY(WriteFilesInteger(2, SaveListAsFilterKey, SettingsFile));
        // With no file result queued the dialog counts as cancelled, but the request is still
        // recorded and can be examined.
        editor->SaveAs(); // cancelled
        QCOMPARE(services->prompts.fileRequests.size(), 1);
        const FileDialogRequest request = services->prompts.fileRequests.first();
        QCOMPARE(request.title, QStringLiteral("Save Color List as"));
        // The dialog starts in the data folder, not in the folder of the current list, which only
        // lends its bare file name.
        QCOMPARE(request.folder, DataDir);
        QCOMPARE(request.filter, QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*"));
        QCOMPARE(request.filterIndex, 2);
        QCOMPARE(request.fileName, QStringLiteral("own.kll"));
        QVERIFY(request.overwritePrompt);
        // The single record stands for the dialog itself, so cancelling brings up no further box.
        QCOMPARE(services->prompts.records.size(), 1);
    }

    void saveAsRefusesExcludedExtensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("settings file") << "saved.ini" << ".ini is not permitted extension";
        QTest::newRow("program") << "saved.exe" << ".exe is not permitted extension";
        QTest::newRow("style sheet") << "saved.css" << ".css is not permitted extension";
    }
    void saveAsRefusesExcludedExtensions()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        openWith(threeColours);
        const QString target = folder() + name;
        // The result holds the chosen path and the filter index the dialog was left on. The index
        // 3 is looked for in the settings file below.
        services->prompts.files.push_back(FileDialogResult{target, 3});
        host->loaded.clear();
        editor->SaveAs();
        QCOMPARE(boxes("information").size(), 1);
        QCOMPARE(boxes("information").first().text, message);
        // The extension is refused before anything is written or loaded, so no empty or partial
        // file is left and the current list stays the same.
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(host->loaded.isEmpty());
        // The dialog's filter index was stored before the test.
        QCOMPARE(ReadFilesInteger(SaveListAsFilterKey, SettingsFile), 3);
        QCOMPARE(CurrentListFile, ownList());
    }

    void saveAsWritesAndOpensTheNewFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("colour list") << "saved.kll";
        // The comparison is exact, as the extension was typed.
        QTest::newRow("upper-case INI is not refused") << "saved.INI";
        QTest::newRow("text file") << "saved.txt";
    }
    void saveAsWritesAndOpensTheNewFile()
    {
        QFETCH(QString, name);
        openWith(threeColours);
        // An unsaved edit goes into the new file only; the file first read keeps its old bytes.
        QVERIFY(editor->ReplaceLines({1}, {"Crimson,220 20 60"}));
        const QString target = folder() + name;
        services->prompts.files.push_back(FileDialogResult{target, 1});
        editor->SaveAs();
        QCOMPARE(readAll(target), QByteArray("Snow,255 250 250\r\nCrimson,220 20 60\r\nNavy,0 0 128\r\n"));
        QCOMPARE(readAll(ownList()), threeColours);
        QCOMPARE(CurrentListFile, target);
        QCOMPARE(editor->WindowCaption(), target + " - 3");
        // The backup now equals the edited list, yet the flag checked next is still set. SaveAs is
        // thus a case where ListChanged does not simply mean that the two lists differ.
        QCOMPARE(EditBackupList, EditedList);
        // The flag and the undo memory stay as they were.
        QVERIFY(editor->ListChanged());
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 1);
        // OK now writes the new file, not the one first read.
        QVERIFY(editor->ReplaceLines({0}, {"Ivory,255 255 240"}));
        QVERIFY(editor->OK());
        QVERIFY(readAll(target).startsWith("Ivory,255 255 240\r\n"));
        QCOMPARE(readAll(ownList()), threeColours);
    }

    void failedWritesChangeNothing()
    {
        openWith(threeColours);
        QVERIFY(editor->ReplaceLines({1}, {"Crimson,220 20 60"}));
        // The folder in this path does not exist, so the file cannot be created. The extension is
        // a permitted one, which makes the write itself the step that fails.
        const QString target = folder() + QStringLiteral("no such folder/saved.kll");
        services->prompts.files.push_back(FileDialogResult{target, 1});
        editor->SaveAs();
        QCOMPARE(boxes("error").size(), 1);
        QCOMPARE(boxes("error").first().text, QStringLiteral("Cannot write the file\n") + target);
        // After the failed write the current file, the backup and the flag are all as before, so
        // the edits can still be saved elsewhere.
        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(EditBackupList.at(1), QStringLiteral("Red,255 0 0"));
        QVERIFY(editor->ListChanged());

        // The list's file became a folder: OK asks about the change on disk,
        // then fails, and the editor stays open with its edits.
        QVERIFY(QFile::remove(ownList()));
        QVERIFY(QDir().mkdir(ownList()));
        // The error from SaveAs is cleared away so that the counts below belong to OK alone.
        services->prompts.records.clear();
        // Yes to the question about the change on disk, because only then does OK get as far as
        // the write that fails.
        services->prompts.answers.push_back(true);
        // Set explicitly so that the check after OK shows that a failed write does not mark the
        // editor as closed.
        ListEditorOpen = true;
        QVERIFY(!editor->OK());
        QCOMPARE(boxes("yesno").size(), 1);
        QCOMPARE(boxes("yesno").first().text, FileChangedOnDiskText(ownList()));
        QCOMPARE(boxes("error").size(), 1);
        QVERIFY(boxes("error").first().text.startsWith(QStringLiteral("Cannot write the file\n")));
        QVERIFY(ListEditorOpen);
        QVERIFY(editor->ListChanged());
        QCOMPARE(EditedList.at(1), QStringLiteral("Crimson,220 20 60"));
    }

    // The file was rewritten after it was read, so OK has to ask before replacing it. With no
    // answer queued this counts as No: OK returns false, the other contents stay on disk and the
    // edits stay in the editor.
    void fileChangedOnDiskIsNotOverwrittenUnasked()
    {
        openWith(threeColours);
        QVERIFY(editor->ReplaceLines({1}, {"Crimson,220 20 60"}));
        const QByteArray theirs("Lime,0 255 0\r\n");
        writeAll(ownList(), theirs);
        QVERIFY(!editor->OK()); // No
        QCOMPARE(readAll(ownList()), theirs);
        QCOMPARE(boxes("yesno").first().text, FileChangedOnDiskText(ownList()));
        QVERIFY(editor->ListChanged());
    }

    void aFirstLineThatIsNoColourLineAsksBeforeWriting_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("write it anyway") << true;
        QTest::newRow("keep the file") << false;
    }
    void aFirstLineThatIsNoColourLineAsksBeforeWriting()
    {
        QFETCH(bool, answer);
        openWith(threeColours);
        // The new first line has neither a comma nor a value. The file on disk is as it was read,
        // so the question about a changed file does not come first and the first box is the one
        // about this line.
        editor->ReplaceAllLines({"no colour here", "Snow,255 250 250"});
        services->prompts.answers.push_back(answer);
        // OK reports whether the list was written, so its result equals the answer: Yes saves the
        // odd line as it stands, No leaves the file with its three colours.
        QCOMPARE(editor->OK(), answer);
        QCOMPARE(boxes("yesno").first().text, FirstLineNotAColorListText(ownList()));
        QCOMPARE(readAll(ownList()),
                 answer ? QByteArray("no colour here\r\nSnow,255 250 250\r\n") : threeColours);
    }

    // Dropped files ---------------------------------------------------------------

    void droppedListReplacesTheEditedOne()
    {
        openWith(threeColours);
        writeAll(otherList(), "Lime,0 255 0\r\nTeal,0 128 128\r\n");
        // There are no unsaved edits, so the dropped file becomes the current one without a
        // question.
        QVERIFY(editor->OpenDroppedFile(otherList()));
        QCOMPARE(CurrentListFile, otherList());
        QCOMPARE(EditedList, QStringList({"Lime,0 255 0", "Teal,0 128 128"}));
        QCOMPARE(editor->WindowCaption(), otherList() + " - 2");
        QVERIFY(services->prompts.records.isEmpty());
    }

    void droppedFileOverUnsavedEditsAsks_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("discard and open") << true;
        QTest::newRow("keep the edits") << false;
    }
    void droppedFileOverUnsavedEditsAsks()
    {
        QFETCH(bool, answer);
        openWith(threeColours);
        QVERIFY(editor->ReplaceLines({1}, {"Crimson,220 20 60"}));
        writeAll(otherList(), "Lime,0 255 0\r\n");
        services->prompts.answers.push_back(answer);
        // The return value tells whether the file was opened, which here follows the answer. The
        // question has the same text as the one for a reload, as the same edits are at stake.
        QCOMPARE(editor->OpenDroppedFile(otherList()), answer);
        QCOMPARE(boxes("yesno").first().text, DiscardAndReloadText);
        if (answer) {
            QCOMPARE(EditedList, QStringList({"Lime,0 255 0"}));
            QCOMPARE(editor->slUndoRedoVM.UndoCount(), 0);
            QVERIFY(!editor->ListChanged());
        } else {
            // After No the dropped file must not have become current either, or a later OK would
            // write these edits into it.
            QCOMPARE(CurrentListFile, ownList());
            QCOMPARE(EditedList.at(1), QStringLiteral("Crimson,220 20 60"));
            QVERIFY(editor->ListChanged());
        }
    }

    void droppedFileThatIsNoListLeavesTheEditor()
    {
        openWith(threeColours);
        const QString picture = folder() + QStringLiteral("picture.png");
        // The length is given so that exactly these eight bytes are written. The first escape ends
        // before the P, which is no hexadecimal digit.
        writeAll(picture, QByteArray("\x89PNG\r\n\x1a\n", 8));
        QVERIFY(!editor->OpenDroppedFile(picture));
        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(EditedList.size(), qsizetype(3));
    }

    // Line editing -------------------------------------------------------------------

    void typingInTheNameBoxRenamesOneKeyAtATime()
    {
        openWith(threeColours);
        editor->SelectLine(0);
        typeName("Snow", "a");
        QCOMPARE(EditedList.first(), QStringLiteral("Snowa,255 250 250"));
        // Each key leaves its own record, so Snowa and Snowab are taken back one at a time. Undo
        // returns the position of the line it changed.
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 1);
        QVERIFY(editor->ListChanged());
        typeName("Snowa", "b");
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 2);
        QCOMPARE(editor->Undo(), 0);
        QCOMPARE(EditedList.first(), QStringLiteral("Snowa,255 250 250"));
        QCOMPARE(editor->Undo(), 0);
        QCOMPARE(EditedList.first(), QStringLiteral("Snow,255 250 250"));
        // Back where it was read: no longer changed.
        QVERIFY(!editor->ListChanged());
    }

    void renamingQuotesWhereNeeded_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::newRow("plain name") << "Snow,255 250 250" << "Snow White" << "Snow White,255 250 250";
        QTest::newRow("a comma gets quotes") << "Snow,255 250 250" << "Snow, white" << "\"Snow, white\",255 250 250";
        // Inner quotes are doubled first and the whole name is then wrapped in quotes: say "hi"
        // becomes "say ""hi""" in the file.
        QTest::newRow("a quote is doubled") << "Snow,255 250 250" << "say \"hi\"" << "\"say \"\"hi\"\"\",255 250 250";
        QTest::newRow("quotes go when the comma goes") << "\"Red, dark\",139 0 0" << "Red dark" << "Red dark,139 0 0";
        QTest::newRow("blanks around are trimmed") << "Snow,255 250 250" << "  Ivory  " << "Ivory,255 250 250";
        // The line is built anew from the name and the colour value alone, so a third field does
        // not survive a rename.
        QTest::newRow("further fields are dropped") << "Snow,255 250 250,note" << "Ivory" << "Ivory,255 250 250";
    }
    void renamingQuotesWhereNeeded()
    {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, result);
        openWith(line.toUtf8() + "\r\nRed,255 0 0\r\n");
        // In the name box.
        editor->SelectLine(0);
        // The whole name arrives in one call here, as it would from a paste, not key by key.
        QCOMPARE(editor->NameBoxChanged(name), QString());
        QCOMPARE(EditedList.first(), result);
        // In place, on a row that is not the selected one.
        editor->SelectLine(0);
        // Puts the same starting line into row 1, so that both ways of renaming are held to the
        // same expected result.
        QVERIFY(editor->ReplaceLines({1}, {line}));
        editor->RenameRow(1, name);
        QCOMPARE(EditedList.at(1), result);
        QCOMPARE(SelectedIndex, 1);
    }

    void inPlaceRenameRecordsTheEditedRow()
    {
        openWith(threeColours);
        // The selection moved elsewhere (Home, End, Ctrl+A, the navigation
        // timers) while row 2 is edited in place.
        SelectedIndex = 0;
        editor->RenameRow(2, QStringLiteral("Navy Blue"));
        QCOMPARE(EditedList, QStringList({"Snow,255 250 250", "Red,255 0 0", "Navy Blue,0 0 128"}));
        // Undo answers with row 2, the row that was edited, and not with the selected row 0. Had
        // the record followed the selection, Snow would have been overwritten and Navy Blue left
        // in place.
        QCOMPARE(editor->Undo(), 2);
        QCOMPARE(EditedList, QStringList({"Snow,255 250 250", "Red,255 0 0", "Navy,0 0 128"}));
        // An edit that ends with the old name records nothing.
        editor->RenameRow(1, QStringLiteral("Red"));
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 0);
    }

    void emptiedNameBoxGetsTheRememberedName()
    {
        openWith(threeColours);
        editor->SelectLine(1);
        // The returned name is meant to be put back into the box. The line keeps its name and
        // nothing is recorded, so emptying the box cannot leave a colour without a name.
        QCOMPARE(editor->NameBoxChanged(QString()), QStringLiteral("Red"));
        QCOMPARE(EditedList.at(1), QStringLiteral("Red,255 0 0"));
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 0);
        // No line selected: typing changes no line.
        SelectedIndex = -1;
        QCOMPARE(editor->NameBoxChanged(QStringLiteral("x")), QString());
        QCOMPARE(EditedList, QStringList({"Snow,255 250 250", "Red,255 0 0", "Navy,0 0 128"}));
        // A position left behind by a shrunken list counts as none.
        SelectedIndex = 3;
        QCOMPARE(editor->NameBoxChanged(QStringLiteral("x")), QString());
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 0);
    }

    void enterInTheValueBox_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("notation");
        QTest::newRow("hexadecimal with #") << QByteArray("Blue,0 0 0\r\n") << "#0000FF" << "Blue,0 0 255" << int(cnHashHex);
        QTest::newRow("blanks around are trimmed") << QByteArray("Blue,0 0 0\r\n") << "  #0000FF " << "Blue,0 0 255"
                                                 << int(cnHashHex);
        // In this notation the lowest byte is red and the third is blue, so 0x00FF0000 is read as
        // blue 255. The chooser moves to the notation that was recognised.
        QTest::newRow("another notation switches the chooser")
            << QByteArray("Blue,0 0 0\r\n") << "0x00FF0000" << "Blue,0 0 255" << int(cnCppHex);
        QTest::newRow("a quoted name stays quoted")
            << QByteArray("\"Blue, deep\",0 0 0\r\n") << "#00008B" << "\"Blue, deep\",0 0 139" << int(cnHashHex);
        // The list already holds the colour of the swatch, so the line comes out with the same
        // text it had before.
        QTest::newRow("unreadable text keeps the swatch colour")
            << QByteArray("Blue,0 0 255\r\n") << "not a colour" << "Blue,0 0 255" << int(cnHashHex);
    }
    void enterInTheValueBox()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, notation);
        openWith(list);
        editor->SelectLine(0);
        editor->ValueBoxEnter(typed);
        QCOMPARE(EditedList.first(), result);
        QCOMPARE(host->notation, notation);
        // The expected line must hold a readable colour, as the result of ReadLineColor is
        // dereferenced without a check.
        QCOMPARE(editor->SwatchColor(), *ReadLineColor(result));
        // This holds for the unreadable text too: Enter adds a record and sets the flag even where
        // the line ends up with its old text.
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 1);
        QVERIFY(editor->ListChanged());
        editor->Undo();
        // Trimming takes the CR LF off the single line in the test data, since the list holds
        // lines without their endings.
        QCOMPARE(EditedList.first(), QString::fromUtf8(list.trimmed()));
    }

    void enterWithoutASelectedLineChangesNothing()
    {
        openWith(threeColours);
        SelectedIndex = -1;
        editor->ValueBoxEnter(QStringLiteral("#000000"));
        QCOMPARE(EditedList, QStringList({"Snow,255 250 250", "Red,255 0 0", "Navy,0 0 128"}));
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 0);
        QVERIFY(!editor->ListChanged());
    }

    // Rows and copying -------------------------------------------------------------------

    void rows_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("hasColor");
        // The expected value is empty where no colour can be read and also where the notation is
        // unknown. Only hasColor tells the two apart: a notation of 99 leaves the colour itself
        // readable.
        QTest::newRow("plain line in # hex") << "Blue,0 0 255" << int(cnHashHex) << "Blue" << "#0000FF" << true;
        QTest::newRow("plain line in RGB") << "Blue,0 0 255" << int(cnRGB) << "Blue" << "0,0,255" << true;
        QTest::newRow("quoted name shows without quotes") << "\"Red, dark\",139 0 0" << int(cnHex) << "Red, dark"
                                                          << "8B0000" << true;
        QTest::newRow("no value field") << "Lonely" << int(cnHashHex) << "Lonely" << "" << false;
        QTest::newRow("value not a number") << "Odd,1 x 3" << int(cnHashHex) << "Odd" << "" << false;
        QTest::newRow("notation out of range") << "Blue,0 0 255" << 99 << "Blue" << "" << true;
    }
    void rows()
    {
        QFETCH(QString, line);
        QFETCH(int, notation);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, hasColor);
        // The list is assigned directly, with no file and no activation, as Row needs only the
        // line and the host's notation.
        EditedList = {line};
        host->notation = notation;
        const TEditRow row = editor->Row(0);
        QCOMPARE(row.Name, name);
        // Trimmed because the value may be padded with blanks for display; only its text matters
        // here.
        QCOMPARE(row.Value.trimmed(), value);
        QCOMPARE(row.HasColor, hasColor);
        // Rows are fetched for display, so an unreadable line must give an empty value and not a
        // message box.
        QVERIFY(services->prompts.records.isEmpty());
    }

    void copyColorText_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("text");
        QTest::newRow("# hex") << int(cnHashHex) << "#8B0000";
        // Red is 139, or 8B, and stands in the lowest byte, the reverse of the # notation, where
        // it comes first.
        QTest::newRow("C++ hex") << int(cnCppHex) << "0x0000008B";
        // The call returns the word itself, not an empty string.
        QTest::newRow("RGB % copies nothing") << int(cnRGBPercent) << "nothing";
    }
    void copyColorText()
    {
        QFETCH(int, notation);
        QFETCH(QString, text);
        openWith("Snow,255 250 250\r\n\"Red, dark\",139 0 0\r\n");
        editor->SelectLine(1);
        host->notation = notation;
        QCOMPARE(editor->CopyColorText(), text);
    }

    // Undo memory in the editor ---------------------------------------------------------------

    void aCommandBeyondTheLimitIsOneUndo()
    {
        // More lines than the undo limit: if a command left one record per line, the oldest would
        // fall out and Undo could not restore the whole list.
        QByteArray bytes = manyLines(EditorMaxUndo + 10);
        openWith(bytes);
        QList<int> all;
        QStringList renamed;
        for (int i = 0; i < EditedList.size(); ++i) {
            all << i;
            renamed << QStringLiteral("Renamed %1,1 2 3").arg(i);
        }
        // Positions and new lines are matched by index, so both lists must have the same length.
        QVERIFY(editor->ReplaceLines(all, renamed));
        QCOMPARE(editor->slUndoRedoVM.UndoCount(), 1);
        QCOMPARE(editor->Undo(), 0);
        QCOMPARE(EditedList, EditBackupList);
        QVERIFY(!editor->ListChanged());
        QVERIFY(editor->DeleteLines(all));
        // Deleting everything is allowed and leaves an empty list, which a single Undo fills
        // again.
        QVERIFY(EditedList.isEmpty());
        editor->Undo();
        QCOMPARE(EditedList, EditBackupList);
    }

    void changedFlagSeesAListRewrittenPastTheChangeCalls()
    {
        openWith(threeColours);
        // A command that records the whole list and then assigns its result.
        editor->slUndoRedoVM.RecordText(EditedList, true);
        // The order is reversed, so Red stays in row 1, just where the backup has it, while rows 0
        // and 2 differ. Undoing the rename of row 1 therefore makes that one line match the backup
        // again, and a check of that line alone would clear the flag too early.
        EditedList = QStringList({"Navy,0 0 128", "Red,255 0 0", "Snow,255 250 250"});
        editor->SetChanged(true);
        // A rename and its undo leave the rewritten list, which still differs.
        QVERIFY(editor->ReplaceLines({1}, {"Crimson,220 20 60"}));
        editor->Undo();
        QCOMPARE(EditedList.at(1), QStringLiteral("Red,255 0 0"));
        QVERIFY(editor->ListChanged());
        editor->Undo();
        QCOMPARE(EditedList, EditBackupList);
        QVERIFY(!editor->ListChanged());
    }

    void changedFlagAfterUndoFollowsTheList()
    {
        openWith(threeColours);
        const QStringList read = EditedList;
        // A line renamed and renamed back: two records, the list as read.
        QVERIFY(editor->ReplaceLines({0}, {"Ivory,255 255 240"}));
        // The list now equals the one read, but the flag stays set: an edit sets it without
        // comparing. It is Undo that compares, so the flag holds at Ivory after the first step and
        // clears after the second.
        QVERIFY(editor->ReplaceLines({0}, {"Snow,255 250 250"}));
        QVERIFY(editor->ListChanged());
        editor->Undo();
        QVERIFY(editor->ListChanged());
        editor->Undo();
        QVERIFY(!editor->ListChanged());
        // A move and a rename, undone and redone.
        QVERIFY(editor->MoveLine(0, 2));
        QVERIFY(editor->ReplaceLines({1}, {"Crimson,220 20 60"}));
        editor->Undo();
        QVERIFY(editor->ListChanged());
        editor->Undo();
        QCOMPARE(EditedList, read);
        QVERIFY(!editor->ListChanged());
        // Redo carries out the move again, so the flag has to come back as well, and the Undo
        // after it has to clear it once more.
        editor->Redo();
        QVERIFY(editor->ListChanged());
        editor->Undo();
        QVERIFY(!editor->ListChanged());
        // A deletion and a whole-list command.
        QVERIFY(editor->DeleteLines({1}));
        // The deletion left Snow and Navy, and this command swaps them. One Undo gives back the
        // shortened list, which still differs from the file, and only the second brings Red back.
        editor->ReplaceAllLines({"Navy,0 0 128", "Snow,255 250 250"});
        editor->Undo();
        QVERIFY(editor->ListChanged());
        editor->Undo();
        QVERIFY(!editor->ListChanged());
        // Once the list is as read again, a typed character and its undo
        // need only that line.
        editor->SelectLine(2);
        // Row 2 has to be selected first, as the typed name goes to the selected line: Navy
        // becomes Navyx with one record.
        typeName("Navy", "x");
        QVERIFY(editor->ListChanged());
        editor->Undo();
        QVERIFY(!editor->ListChanged());
        QCOMPARE(EditedList, read);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display and no widget
// may be created here. The generated moc file is included after it because the class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEditListController)
#include "tst_EditListController.moc"

// The main window's colour lists: the built-in lists at start-up, opening,
// reloading and dropping list files, adding and deleting colours, the
// named-colour combo and the editor and new-list buttons.

#include "mainwindow/Application.h"

#include "colour/MyIniFiles.h"
#include "colourlists/ColorComboLogic.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/qvmColorComboBoxEX.h"
#include "controls/ColorPanel.h"
#include "controls/PanelUndoRedo.h"
#include "controls/SpinEdit.h"
#include "listeditor/editlistunit.h"
#include "listeditor/newformunit.h"
#include "support/FileSizeLimit.h"
#include "support/MainFormFixture.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <memory>

namespace {

// Drops the files on the widget as a file manager does.
void dropFiles(QWidget *target, const QStringList &paths)
{
    // The events keep a bare pointer to mime. Sending them with sendEvent() handles both before
    // this function returns, so a local object lives long enough; posted events would outlive it.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    mime.setUrls(urls);
    const QPoint at(5, 5);
    // A drop is preceded by an enter event, and a widget that does not accept the enter would not
    // be offered the drop. Both acceptances are checked, but a failed QVERIFY here leaves just
    // this helper; the calling test runs on, already marked as failed.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

// Snow is item 0, Red item 1 and Navy item 2. The line ends are CRLF, so tests that compare whole
// files can put a new line in front of these bytes and expect the rest unchanged.
const QByteArray threeColours("Snow,255 250 250\r\nRed,255 0 0\r\nNavy,0 0 128\r\n");

} // namespace

// Each test gets a fresh set of fake services from startMainUnit(). Answers for boxes are queued
// in services->prompts before the click that needs them, and what was shown is read back from its
// records afterwards. The open list is checked in three places that must agree: the file on disk,
// the global ColorListLines and the combo.
class TestMainColorLists : public QObject, protected MainFormFixture
{
    Q_OBJECT

    QString inUserFolder(const char *name) const { return userFolder() + QString::fromLatin1(name); }
    QString ownList() const { return services->folders.root.path() + QStringLiteral("/lists/own.kll"); }

    std::unique_ptr<TMainForm> start() { return std::make_unique<TMainForm>(); }

    // A window whose open list is the given file.
    std::unique_ptr<TMainForm> startWith(const QString &path, const QByteArray &bytes)
    {
        // The file is written before the window exists, but the window first opens its own
        // start-up list. The boxes and pauses of that start are cleared, so a test that counts
        // records sees those caused from LoadColorList() onwards.
        writeAll(path, bytes);
        auto form = start();
        services->prompts.records.clear();
        services->chance.pauses.clear();
        form->LoadColorList(path);
        return form;
    }

    static TQVMColorComboBoxEX *combo(TMainForm *form)
    {
        return control<TQVMColorComboBoxEX>(form, "QVMColorComboBoxEX");
    }

    // Filters the recorded boxes by kind, in the order they were shown. It returns a copy, so a
    // list fetched before another click does not grow with it.
    QList<PromptRecord> boxes(const char *kind) const { return services->prompts.ofKind(QString::fromLatin1(kind)); }

    void addColour(TMainForm *form, const QString &name)
    {
        // The click runs the whole add before it returns, so the name has to be queued first. With
        // nothing queued the input box counts as cancelled, which cancelledAddChangesNothing()
        // relies on.
        services->prompts.inputs.push_back(name);
        control<QToolButton>(form, "btnSaveCurrentColor2List")->click();
    }

private slots:
    void init() { startMainUnit(); }

    void cleanup() { stopMainUnit(); }

    // Start-up ----------------------------------------------------------------

    void firstStartWritesTheFourListsAndOpensTncColors()
    {
        auto form = start();
        for (const char *name : {"tnc_colors.kll", "tnc_commoncolorlist.kll", "tnc_colorslist.kll",
                                 "tnc_csscolorkeywords.kll"})
            QVERIFY2(QFileInfo(inUserFolder(name)).isFile(), name);
        // Three lists were opened on the way, each after its pause.
        QCOMPARE(services->chance.pauses, (QList<int>{500, 500, 500}));
        // Of the four files written, tnc_colors.kll is the one left open. Its 191 lines must show
        // up alike in ColorListLines, in the combo and in the caption's count.
        QCOMPARE(CurrentListFile, inUserFolder("tnc_colors.kll"));
        QCOMPARE(ColorListLines.size(), 191);
        QCOMPARE(combo(form.get())->count(), 191);
        QCOMPARE(combo(form.get())->ColorList(), ColorListLines);
        QCOMPARE(combo(form.get())->ItemIndex(), 0);
        QCOMPARE(combo(form.get())->toolTip(), ColorComboHintText(ColorListLines.at(0)));
        QCOMPARE(form->windowTitle(), QStringLiteral("Spectrelle 1.0 - tnc_colors.kll - 191"));
        QVERIFY(services->prompts.records.isEmpty());
    }

    void laterStartWritesNothingAndDoesNotWait()
    {
        // A complete first start and shutdown, so that the built-in files exist before one of them
        // is changed. Without it the second start would count as a first one and write and pause
        // again.
        start().reset();
        const QString colors = inUserFolder("tnc_colors.kll");
        writeAll(colors, "Mine,1 2 3\r\n");
        services->chance.pauses.clear();
        auto form = start();
        QVERIFY(services->chance.pauses.isEmpty());
        // A changed built-in list is the user's: never rewritten.
        QCOMPARE(readAll(colors), QByteArray("Mine,1 2 3\r\n"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Spectrelle 1.0 - tnc_colors.kll - 1"));
    }

    void storedListAndIndexOpen()
    {
        // The stored index counts from 0, so ColorComboBox=1 selects Red, the second line. The
        // hint is checked too, because it has to describe the restored item and not the first.
        writeAll(ownList(), threeColours);
        writeAll(userSettings(), "[Color]\r\nkleurenlijst=" + ownList().toUtf8() + "\r\nColorComboBox=1\r\n");
        auto form = start();
        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(combo(form.get())->ItemIndex(), 1);
        QCOMPARE(combo(form.get())->toolTip(), QStringLiteral(" Red  [255 0 0] "));
        QCOMPARE(form->windowTitle(), QStringLiteral("Spectrelle 1.0 - own.kll - 3"));
    }

    // The default list name has no folder: it is looked for in the current
    // folder, and kept as it was written.
    void bareListNameIsLookedForInTheCurrentFolder()
    {
        // No settings file is written here, so the window falls back on its default list name. The
        // file is put in the current folder, and CurrentListFile must stay the bare name without a
        // path in front.
        writeAll(services->folders.CurrentFolder() + QStringLiteral("tnc_csscolorkeywords.kll"), threeColours);
        auto form = start();
        QCOMPARE(CurrentListFile, QStringLiteral("tnc_csscolorkeywords.kll"));
        QCOMPARE(combo(form.get())->count(), 3);
        QCOMPARE(form->windowTitle(), QStringLiteral("Spectrelle 1.0 - tnc_csscolorkeywords.kll - 3"));

        addColour(form.get(), QStringLiteral("Added"));
        // The add must write through the same bare name to the file in the current folder. 232 19
        // 19 is the colour a new window starts with, #E81313: E8 is 232 and 13 is 19. Other tests
        // that add without choosing a colour expect the same numbers.
        QVERIFY(readAll(services->folders.CurrentFolder() + QStringLiteral("tnc_csscolorkeywords.kll"))
                    .startsWith("Added,232 19 19\r\nSnow,"));
    }

    // The stored list exists but is no colour list. It is treated as
    // missing, so a colour added afterwards goes into the list that is
    // really open and the user's file is never overwritten.
    void refusedStoredListIsNeverOverwritten()
    {
        // The text has commas but no colour values, so looking like a comma-separated file is not
        // enough to be accepted. Its bytes are kept to prove later that the add did not touch it.
        const QString notes = services->folders.root.path() + QStringLiteral("/notes.txt");
        const QByteArray text("Shopping list\r\nbread, butter, milk\r\n");
        writeAll(notes, text);
        writeAll(userSettings(), "[Color]\r\nkleurenlijst=" + notes.toUtf8() + "\r\n");
        auto form = start();
        const QList<PromptRecord> info = boxes("information");
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.first().text, QStringLiteral("Cannot open this file because it is not a Color List File."));
        // The fallback is the built-in list, and CurrentListFile must name it. If it still held
        // the refused path, the add below would write a colour into the notes.
        QCOMPARE(CurrentListFile, inUserFolder("tnc_colors.kll"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Spectrelle 1.0 - tnc_colors.kll - 191"));

        addColour(form.get(), QStringLiteral("Mine"));
        QCOMPARE(readAll(notes), text);
        QVERIFY(readAll(inUserFolder("tnc_colors.kll")).startsWith("Mine,232 19 19\r\n"));
        // The 191 built-in colours plus the added one.
        QCOMPARE(ColorListLines.size(), 192);
    }

    // Nothing could be opened: adding and deleting refuse instead of
    // writing into a file that holds some other list.
    void noListOpenRefusesAddAndDelete()
    {
        // A plain file occupies the path of the data folder, so the folder cannot be created and
        // the built-in lists have nowhere to go. That leaves the window with no list at all.
        writeAll(services->folders.root.path() + QStringLiteral("/userdata"), "a file where the folder belongs");
        // An expected warning has to be announced before the code that prints it. It is also a
        // check: the test fails if the message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Data folder .* cannot be created")));
        auto form = start();
        // The failed start may have shown boxes of its own; clearing them leaves the two refusals
        // to be counted.
        services->prompts.records.clear();
        addColour(form.get(), QStringLiteral("Lost"));
        control<QToolButton>(form.get(), "btnDeleteColorfromList")->click();
        const QList<PromptRecord> info = boxes("information");
        QCOMPARE(info.size(), 2);
        QCOMPARE(info.at(0).text, QStringLiteral("No Color List is open."));
        QCOMPARE(info.at(1).text, QStringLiteral("No Color List is open."));
        // The refusal comes before the question: the queued name "Lost" is not asked for, and the
        // delete does not ask for confirmation either.
        QVERIFY(boxes("input").isEmpty());
        QVERIFY(boxes("yesno").isEmpty());
        QCOMPARE(combo(form.get())->toolTip(), QString());
        // Announced last because the settings are saved after the body's final check, when the
        // window is torn down.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings file .* cannot be saved")));
    }

    // Captions -----------------------------------------------------------------

    void captions_data()
    {
        // Two switches, four cases. The toolbar's hint stands in for a missing title bar, so it
        // stays empty while there is one. The caption is set in every case, and a portable copy
        // marks it with a "p" that the hint leaves out.
        QTest::addColumn<bool>("portable");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolbarHint");

        QTest::newRow("normal, title bar") << false << true << "Spectrelle 1.0 - own.kll - 3" << "";
        QTest::newRow("normal, no title bar")
            << false << false << "Spectrelle 1.0 - own.kll - 3" << "Spectrelle 1.0 - own.kll - 3";
        QTest::newRow("portable, title bar") << true << true << "Spectrelle 1.0 p - own.kll - 3" << "";
        QTest::newRow("portable, no title bar: the hint has no p")
            << true << false << "Spectrelle 1.0 p - own.kll - 3" << "Spectrelle 1.0 - own.kll - 3";
    }

    void captions()
    {
        QFETCH(bool, portable);
        QFETCH(bool, titleBar);
        // The portable switch is a file in the program folder, and it has to exist before the
        // window starts. It also moves the settings file there, so the next lines write the
        // settings to whichever folder will be read.
        if (portable)
            writeAll(programFolder() + QStringLiteral("tn_portable.ini"), "[options]\r\nportable=1\r\n");
        const QString settings = (portable ? programFolder() : userFolder()) + QStringLiteral("Spectrelle.ini");
        // An empty settings file stands for the default, in which the title bar is shown.
        writeAll(settings, titleBar ? QByteArray() : QByteArray("[Options]\r\nShowTitleBar=0\r\n"));
        writeAll(ownList(), threeColours);
        auto form = start();
        dropFiles(form.get(), {ownList()});
        QTEST(form->windowTitle(), "caption");
        QTEST(control<QWidget>(form.get(), "ToolBar1")->toolTip(), "toolbarHint");

        // A refused file resets the caption and leaves the list.
        const QString refused = services->folders.root.path() + QStringLiteral("/empty.kll");
        // An empty file holds no colour and is refused. The caption then drops to the bare program
        // name although own.kll is still open with its 3 colours, so the caption alone does not
        // tell which list is open.
        writeAll(refused, QByteArray());
        dropFiles(form.get(), {refused});
        QCOMPARE(form->windowTitle(), QString::fromLatin1(portable ? "Spectrelle 1.0 p" : "Spectrelle 1.0"));
        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(combo(form.get())->count(), 3);
    }

    // Drops --------------------------------------------------------------------

    void drops_data()
    {
        // The check goes by a list of forbidden extensions, without regard to case. That is why an
        // unknown one such as .colours opens while .JPG is refused. Further files in the same drop
        // are ignored, whether they would have been good or bad.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("opened");

        QTest::newRow("upper-case KLL opens") << QStringList{"drop.KLL"} << true;
        QTest::newRow("upper-case JPG is refused") << QStringList{"drop.JPG"} << false;
        QTest::newRow("any other extension opens") << QStringList{"drop.colours"} << true;
        QTest::newRow("only the first file counts: refused") << QStringList{"drop.exe", "second.kll"} << false;
        QTest::newRow("only the first file counts: opened") << QStringList{"drop.txt", "second.jpg"} << true;
    }

    void drops()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, opened);
        QStringList paths;
        for (const QString &name : names) {
            paths.append(services->folders.root.path() + u'/' + name);
            // Every file gets the same valid colours, so a refusal can come from the name alone
            // and not from the contents.
            writeAll(paths.last(), threeColours);
        }
        auto form = start();
        services->prompts.records.clear();
        dropFiles(form.get(), paths);
        if (opened) {
            QCOMPARE(CurrentListFile, paths.first());
            QCOMPARE(combo(form.get())->count(), 3);
            QVERIFY(services->prompts.records.isEmpty());
        } else {
            // A refused drop must leave the start-up list as it was, with all of its 191 colours.
            QCOMPARE(CurrentListFile, inUserFolder("tnc_colors.kll"));
            QCOMPARE(combo(form.get())->count(), 191);
            const QList<PromptRecord> info = boxes("information");
            QCOMPARE(info.size(), 1);
            QCOMPARE(info.first().text,
                     QStringLiteral("Not permitted extensions are:\n"
                                    ".exe. dll .jpg .bmp .gif .png .jpeg .doc .docx .xlm .chm .htm .html .css .zip .ini"));
        }
    }

    // The colour edit box takes dropped text, but a dropped file is a list.
    void fileDroppedOnTheEditBoxOpensAsList()
    {
        writeAll(ownList(), threeColours);
        auto form = start();
        auto *edit = control<QLineEdit>(form.get(), "EdColor");
        // A line edit would normally insert dropped data as text. The text is compared afterwards
        // to show that the drop went to the list loader instead.
        const QString before = edit->text();
        dropFiles(edit, {ownList()});
        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(edit->text(), before);
    }

    // The value fields and the style choosers' edit boxes are made when the
    // all-values panel first shows; a file dropped on them, with the text
    // that file managers send along, still opens as a list.
    void fileDroppedOnALaterEditBoxOpensAsList_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("value field") << "lbeHEX0";
        QTest::newRow("style chooser") << "cbRGB";
    }
    void fileDroppedOnALaterEditBoxOpensAsList()
    {
        QFETCH(QString, target);
        writeAll(ownList(), threeColours);
        auto form = start();
        // Showing the panel is what creates the fields, so the lookup has to come after it. Before
        // that, findChild() would return null.
        control<QWidget>(form.get(), "pnColorNames")->show();
        QWidget *widget = form->findChild<QWidget *>(target);
        QVERIFY(widget);
        // The target may be a line edit itself or a chooser with one inside. The events must go to
        // the inner edit, because that is the widget under the pointer in a real drop.
        auto *edit = qobject_cast<QLineEdit *>(widget);
        if (!edit)
            edit = widget->findChild<QLineEdit *>();
        QVERIFY(edit);
        const QString before = edit->text();

        // Built by hand because dropFiles() sends URLs without text. A line edit accepts text by
        // itself, so this drop would put the path into the field if it were not caught first.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(ownList())});
        mime.setText(ownList());
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);

        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(edit->text(), before);
    }

    // A file that exists but cannot be read: an error box names it and the
    // open list, the caption included, stays as it was.
    void unreadableFileChangesNothing()
    {
#if defined(Q_OS_LINUX)
        const QString unreadable = QStringLiteral("/proc/self/mem"); // reading at offset 0 fails
        if (!QFileInfo(unreadable).isFile())
            QSKIP("no /proc/self/mem");
        auto form = startWith(ownList(), threeColours);
        dropFiles(form.get(), {unreadable});
        const QList<PromptRecord> errors = boxes("error");
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().text, QStringLiteral("Cannot read the file\n") + unreadable);
        // Unlike a refused file, which resets the caption to the program name, a failed read keeps
        // the name and count of the open list.
        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(ColorListLines.size(), 3);
        QCOMPARE(form->windowTitle(), QStringLiteral("Spectrelle 1.0 - own.kll - 3"));
#else
        QSKIP("needs a file that exists but cannot be read");
#endif
    }

    // Opening and reloading ------------------------------------------------------

    void openDialog()
    {
        // FI=2 is the filter the dialog must open with. The queued answer picks filter 3, a
        // different number, so the check of the stored value cannot pass on the old one.
        writeAll(userSettings(), "[Files]\r\nFI=2\r\n");
        writeAll(ownList(), threeColours);
        auto form = start();
        services->prompts.files.push_back(FileDialogResult{ownList(), 3});
        control<QToolButton>(form.get(), "btnOpenColorList")->click();

        QCOMPARE(services->prompts.fileRequests.size(), 1);
        const FileDialogRequest request = services->prompts.fileRequests.first();
        QCOMPARE(request.title, QStringLiteral("Open Color List"));
        // No folder has been stored yet, so the dialog starts in the user folder. After the
        // choice, LOP holds the folder of the opened file.
        QCOMPARE(request.folder, userFolder());
        QCOMPARE(request.filter,
                 QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*"));
        QCOMPARE(request.filterIndex, 2);

        QCOMPARE(CurrentListFile, ownList());
        QCOMPARE(combo(form.get())->toolTip(), QStringLiteral(" Snow  [255 250 250] "));
        QCOMPARE(ReadFilesInteger(QStringLiteral("FI"), SettingsFile), 3);
        // The folder is stored with the platform's own separators and with a separator at its end,
        // so the expected value is built the same way.
        QCOMPARE(ReadFilesFolder(QStringLiteral("LOP"), SettingsFile),
                 QDir::toNativeSeparators(QFileInfo(ownList()).absolutePath() + u'/'));
    }

    void openDialogCancelledOrRefused()
    {
        writeAll(userSettings(), "[Options]\r\nShowTitleBar=0\r\n");
        auto form = start();
        auto *toolbar = control<QWidget>(form.get(), "ToolBar1");
        // Emptied first, so that the text found after the cancel must have been put back by the
        // cancelled dialog. No file is queued, which makes the first trigger a cancel.
        toolbar->setToolTip(QString());
        control<QAction>(form.get(), "muOpenColorList")->trigger();
        QCOMPARE(toolbar->toolTip(), QStringLiteral("Spectrelle 1.0 - tnc_colors.kll - 191"));
        // A cancel may not store a filter. Either no settings file was written at all, or FI is
        // missing from it and reads as 0.
        QVERIFY(!QFile::exists(userSettings()) || ReadFilesInteger(QStringLiteral("FI"), SettingsFile) == 0);

        const QString refused = services->folders.root.path() + QStringLiteral("/three-fields.kll");
        // With three fields the second one is taken as the value. Here that is "dark", which holds
        // no numbers, so the file has no usable colour and is refused.
        writeAll(refused, "Red,dark,139 0 0\r\n");
        services->prompts.files.push_back(FileDialogResult{refused, 1});
        control<QAction>(form.get(), "muOpenColorList")->trigger();
        // Exactly one box after two triggers: the refusal. The cancelled dialog before it said
        // nothing.
        QCOMPARE(boxes("information").size(), 1);
        QCOMPARE(CurrentListFile, inUserFolder("tnc_colors.kll"));
        QCOMPARE(ColorListLines.size(), 191);
        QCOMPARE(form->windowTitle(), QStringLiteral("Spectrelle 1.0"));
    }

    void reload()
    {
        auto form = startWith(ownList(), threeColours);
        // Item 2 does not exist in the two-line file written next. The reload must therefore go
        // back to item 0 and not keep an index past the end.
        combo(form.get())->SetItemIndex(2);
        writeAll(ownList(), "Black,0 0 0\r\nWhite,255 255 255\r\n");
        control<QAction>(form.get(), "muReloadCL")->trigger();
        QCOMPARE(combo(form.get())->count(), 2);
        QCOMPARE(combo(form.get())->ItemIndex(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("Spectrelle 1.0 - own.kll - 2"));

        // With the file gone, a reload reports it and keeps the 2 colours already loaded; the
        // combo is not emptied.
        QVERIFY(QFile::remove(ownList()));
        control<QAction>(form.get(), "muReloadCL")->trigger();
        const QList<PromptRecord> info = boxes("information");
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.first().text, QStringLiteral("Unknown Color Filename"));
        QCOMPARE(combo(form.get())->count(), 2);
    }

    // Adding and deleting --------------------------------------------------------

    void addColourWithCommaAndQuote()
    {
        auto form = startWith(ownList(), threeColours);
        // Colours are packed with red in the lowest byte: 0x8000FF is blue 80, green 00, red FF.
        // The file lists red first, so it becomes 255 0 128.
        form->CommitCurrentColor(0x8000FF, {TCommitStep::pn});
        addColour(form.get(), QStringLiteral("  Red, \"dark\"\t "));

        const QList<PromptRecord> inputs = boxes("input");
        QCOMPARE(inputs.size(), 1);
        QCOMPARE(inputs.first().title, QStringLiteral("Spectrelle"));
        QCOMPARE(inputs.first().text, QStringLiteral("Color Name"));
        // The outer spaces and the tab are trimmed. The comma inside the name forces quotes around
        // it, and each quote within is doubled. The new line goes in front, and the old bytes
        // follow unchanged.
        QCOMPARE(readAll(ownList()), QByteArray("\"Red, \"\"dark\"\"\",255 0 128\r\n") + threeColours);
        // Reopened: the new colour is the selected first item.
        QCOMPARE(combo(form.get())->count(), 4);
        QCOMPARE(combo(form.get())->ItemIndex(), 0);
        // Reading the line back must undo the quoting, so the combo shows the name as it was
        // typed, less the trimmed blanks.
        QCOMPARE(combo(form.get())->NameOfItem(0), QStringLiteral("Red, \"dark\""));
        QCOMPARE(combo(form.get())->ColorOfItem(0), TGraphicsColor(0x8000FF));
        QCOMPARE(form->windowTitle(), QStringLiteral("Spectrelle 1.0 - own.kll - 4"));
    }

    // A pasted line break would split the colour over two lines.
    void addedNameStaysOnOneLine()
    {
        auto form = startWith(ownList(), threeColours);
        addColour(form.get(), QStringLiteral("Two\r\nlines"));
        // The carriage return and the line feed each become one space, which gives the two spaces
        // between the words.
        QCOMPARE(readAll(ownList()), QByteArray("Two  lines,232 19 19\r\n") + threeColours);
    }

    void cancelledAddChangesNothing()
    {
        auto form = startWith(ownList(), threeColours);
        // No input is queued, so the box is shown and cancelled. The single record proves that the
        // click did reach the question.
        control<QToolButton>(form.get(), "btnSaveCurrentColor2List")->click();
        QCOMPARE(boxes("input").size(), 1);
        QCOMPARE(readAll(ownList()), threeColours);
        QCOMPARE(ColorListLines.size(), 3);
    }

    // A list that is not UTF-8 keeps its bytes through an add and a delete.
    void latin1ListKeepsItsBytes()
    {
        // The byte E9 would begin a three-byte character in UTF-8, but a comma follows it, so the
        // file is not valid UTF-8 and is read as Latin-1. The add must write in the same encoding:
        // an accented e as the single byte E9, not the pair C3 A9.
        const QByteArray latin1("Caf\xE9,111 78 55\r\nCr\xE8me,255 253 208\r\n");
        auto form = startWith(ownList(), latin1);
        QCOMPARE(combo(form.get())->NameOfItem(0), QStringLiteral("Caf\u00E9"));
        addColour(form.get(), QStringLiteral("Ros\u00E9"));
        QCOMPARE(readAll(ownList()), QByteArray("Ros\xE9,232 19 19\r\n") + latin1);
        // The add has selected the new colour as item 0, so this delete removes it again. The file
        // must then equal the original byte for byte, which shows that neither write converted the
        // other lines.
        services->prompts.answers.push_back(true);
        control<QToolButton>(form.get(), "btnDeleteColorfromList")->click();
        QCOMPARE(readAll(ownList()), latin1);
    }

    void deleteTheSelectedColour()
    {
        auto form = startWith(ownList(), threeColours);
        // The middle colour is chosen, so that a delete of the first or the last line by mistake
        // would show in the file.
        combo(form.get())->SetItemIndex(1);
        services->prompts.answers.push_back(true);
        control<QToolButton>(form.get(), "btnDeleteColorfromList")->click();
        const QList<PromptRecord> questions = boxes("yesno");
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions.first().text, QStringLiteral("Are You Sure to delete Color \nRed"));
        QCOMPARE(readAll(ownList()), QByteArray("Snow,255 250 250\r\nNavy,0 0 128\r\n"));
        QCOMPARE(combo(form.get())->count(), 2);
        QCOMPARE(ColorListLines, (QStringList{"Snow,255 250 250", "Navy,0 0 128"}));
        // After the delete the list is read again and the selection returns to the first item; it
        // does not stay on index 1, which is now Navy.
        QCOMPARE(combo(form.get())->ItemIndex(), 0);
    }

    void declinedDeleteLeavesTheFileByteIdentical()
    {
        // LF line ends and a quoted name: a rewrite would change the bytes.
        const QByteArray bytes("\"Red, dark\",139 0 0\nSnow,255 250 250");
        auto form = startWith(ownList(), bytes);
        // The time is compared as well as the bytes, since it can betray a rewrite that happens to
        // produce the same content.
        const QDateTime written = QFileInfo(ownList()).lastModified();
        // No answer is queued, and an unanswered yes/no box counts as no.
        control<QToolButton>(form.get(), "btnDeleteColorfromList")->click();
        QCOMPARE(boxes("yesno").size(), 1);
        QCOMPARE(boxes("yesno").first().text, QStringLiteral("Are You Sure to delete Color \nRed, dark"));
        QCOMPARE(readAll(ownList()), bytes);
        QCOMPARE(QFileInfo(ownList()).lastModified(), written);
        QCOMPARE(combo(form.get())->count(), 2);
    }

    // Another program (a second running copy) wrote to the list since this
    // window read it: an added or deleted colour keeps what it wrote.
    void changeKeepsWhatAnotherProgramWrote_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QByteArray>("theirs");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("information");
        QTest::newRow("add after another program added")
            << false << QByteArray("Gold,255 215 0\r\n") + threeColours
            << QByteArray("Added,232 19 19\r\nGold,255 215 0\r\n") + threeColours << QString();
        // The delete goes by the colour and not by its position. Red is item 1 in the window but
        // item 2 in the file, behind Gold and Snow; removing item 1 from the file would have taken
        // Snow.
        QTest::newRow("delete after another program added")
            << true << QByteArray("Gold,255 215 0\r\n") + threeColours
            << QByteArray("Gold,255 215 0\r\nSnow,255 250 250\r\nNavy,0 0 128\r\n") << QString();
        // Red is no longer in the file, so there is nothing to remove. The file stays as it is and
        // the user is told, and Navy, now at Red's old index, survives.
        QTest::newRow("delete of a colour another program deleted")
            << true << QByteArray("Snow,255 250 250\r\nNavy,0 0 128\r\n")
            << QByteArray("Snow,255 250 250\r\nNavy,0 0 128\r\n") << ColorNoLongerInListText;
        // The window still shows three colours, but the file is down to one. The rule that the
        // last colour stays is applied to what the file holds now.
        QTest::newRow("delete of the colour another program left alone")
            << true << QByteArray("Red,255 0 0\r\n") << QByteArray("Red,255 0 0\r\n") << LastColorNotRemovedText;
    }
    void changeKeepsWhatAnotherProgramWrote()
    {
        QFETCH(bool, deleting);
        QFETCH(QByteArray, theirs);
        QFETCH(QByteArray, expected);
        QFETCH(QString, information);
        auto form = startWith(ownList(), threeColours);
        combo(form.get())->SetItemIndex(1); // Red
        // Written after the window has read the list and made its choice, so its lines are out of
        // date when the button is clicked. Any earlier and there would be no conflict to test.
        writeAll(ownList(), theirs);
        if (deleting) {
            services->prompts.answers.push_back(true);
            control<QToolButton>(form.get(), "btnDeleteColorfromList")->click();
        } else {
            addColour(form.get(), QStringLiteral("Added"));
        }
        QCOMPARE(readAll(ownList()), expected);
        const QList<PromptRecord> info = boxes("information");
        // An empty text in the data row means that no box may appear; otherwise there must be
        // exactly one, with that text.
        QCOMPARE(info.size(), information.isEmpty() ? 0 : 1);
        if (!information.isEmpty())
            QCOMPARE(info.first().text, information);
        // The combo shows what the file holds now.
        QCOMPARE(ColorListLines, QString::fromLatin1(expected).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
        // The list is refreshed even when the change was refused, so the combo's count follows the
        // file in all four rows.
        QCOMPARE(combo(form.get())->count(), ColorListLines.size());
    }

    void lastColourMayNotBeRemoved()
    {
        auto form = startWith(ownList(), "Snow,255 250 250\r\n");
        // A yes is queued so that the delete would go through if the question were asked. The
        // refusal has to come before it, as the absence of a yes/no box confirms.
        services->prompts.answers.push_back(true);
        control<QToolButton>(form.get(), "btnDeleteColorfromList")->click();
        const QList<PromptRecord> info = boxes("information");
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.first().text, QStringLiteral("The last Color in the List may not be removed."));
        QVERIFY(boxes("yesno").isEmpty());
        QCOMPARE(readAll(ownList()), QByteArray("Snow,255 250 250\r\n"));
    }

    void deleteWithNothingSelected()
    {
        auto form = startWith(ownList(), threeColours);
        combo(form.get())->SetItemIndex(-1);
        // The hint is refreshed by hand after the selection is set in code. With index -1 there is
        // no line to describe, so it must become empty rather than keep Snow's text.
        form->UpdateColorComboHint();
        QCOMPARE(combo(form.get())->toolTip(), QString());
        control<QToolButton>(form.get(), "btnDeleteColorfromList")->click();
        const QList<PromptRecord> info = boxes("information");
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.first().text, QStringLiteral("Select a Color first."));
        QCOMPARE(readAll(ownList()), threeColours);
    }

    // The write fails half-way (as on a full disk): the box names the file,
    // the old file stays whole and the open list is unchanged.
    void failedWriteKeepsTheOldFile()
    {
#if defined(Q_OS_UNIX)
        // The list has to be larger than the 4096-byte limit set below, so that writing it back,
        // with one line more or one line less, breaks off part-way.
        const QByteArray old = manyLines(300); // about 9 KB
        auto form = startWith(ownList(), old);
        combo(form.get())->SetItemIndex(5);

        {
            // The limit lives in its own block so that it is lifted before the checks. The add and
            // the delete both run under it, and each must fail with an error box of its own, hence
            // the two errors expected.
            const FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            addColour(form.get(), QStringLiteral("Too much"));
            services->prompts.answers.push_back(true);
            control<QToolButton>(form.get(), "btnDeleteColorfromList")->click();
        }

        const QList<PromptRecord> errors = boxes("error");
        QCOMPARE(errors.size(), 2);
        for (const PromptRecord &error : errors) {
            QCOMPARE(error.text, QStringLiteral("Cannot write the file\n") + ownList());
            QCOMPARE(error.title, QStringLiteral("Spectrelle"));
        }
        QCOMPARE(readAll(ownList()), old);
        // The folder may hold nothing but the list itself: a failed write must not leave a partial
        // or temporary file next to it.
        QCOMPARE(QDir(QFileInfo(ownList()).absolutePath()).entryList(QDir::Files), QStringList{"own.kll"});
        QCOMPARE(ColorListLines.size(), 300);
        QCOMPARE(combo(form.get())->count(), 300);
        // The selection stays as well, because a failed change does not reload the list.
        QCOMPARE(combo(form.get())->ItemIndex(), 5);
#else
        QSKIP("needs a file-size limit");
#endif
    }

    // The combo ----------------------------------------------------------------

    void choosingANamedColour()
    {
        auto form = startWith(ownList(), threeColours);
        form->show();
        auto *undo = control<TPanelUndoRedo>(form.get(), "pnUndoRedo");
        // The count is taken as a baseline, because the start may have put steps on the undo list
        // already. The choice must add exactly one.
        const int undoSteps = undo->UndoCount();
        auto *box = combo(form.get());
        box->setFocus();
        // A real key press takes the path of a user's choice, which sets the colour, the spin
        // boxes and the undo step. The combo must have the focus and stand on item 0, so that one
        // press lands on Red.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->ItemIndex(), 1);
        // Red is 0x0000FF here because the red part sits in the lowest byte.
        QCOMPARE(form->CurrentColor(), TGraphicsColor(0x0000FF));
        QCOMPARE(control<TSpinEdit>(form.get(), "spRed")->value(), 255);
        QCOMPARE(control<TSpinEdit>(form.get(), "spGreen")->value(), 0);
        QCOMPARE(undo->UndoCount(), undoSteps + 1);
        QCOMPARE(undo->Color(), TGraphicsColor(0x0000FF));
        QCOMPARE(box->toolTip(), QStringLiteral(" Red  [255 0 0] "));
        // Once a colour is chosen, the focus moves from the combo to pnBasic, so further arrow
        // keys no longer change the colour.
        QCOMPARE(form->focusWidget(), control<QWidget>(form.get(), "pnBasic"));

        // The wheel never changes the choice.
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // -120 is one notch downwards. An ordinary combo box would step from item 1 to Navy at
        // item 2; here both the index and the undo count must stay.
        QCoreApplication::sendEvent(box, &wheel);
        QCOMPARE(box->ItemIndex(), 1);
        QCOMPARE(undo->UndoCount(), undoSteps + 1);
    }

    void comboItemColor_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("read");
        QTest::addColumn<TGraphicsColor>("colour");

        // 255 250 250 packs with red lowest: blue FA, green FA, red FF. In the next row 005 is
        // read as decimal 5, and 256, which does not fit in a byte, counts as 0. In the third, 1 2
        // 3 becomes 0x030201.
        QTest::newRow("first line") << 0 << true << TGraphicsColor(0xFAFAFF);
        QTest::newRow("leading zeros and 256") << 1 << true << TGraphicsColor(0x000005);
        QTest::newRow("three fields: the second is the value") << 2 << true << TGraphicsColor(0x030201);
        // A line without numbers yields no colour, and so does an index outside the list, on
        // either side. The colour in these rows is a filler that the test does not compare.
        QTest::newRow("no values") << 3 << false << TGraphicsColor(0);
        QTest::newRow("past the end") << 4 << false << TGraphicsColor(0);
        QTest::newRow("before the start") << -1 << false << TGraphicsColor(0);
    }

    void comboItemColor()
    {
        QFETCH(int, index);
        QFETCH(bool, read);
        // One line without values does not make the file refused as long as others have them. It
        // stays in the list as item 3, so the indexes of the rows match the lines of the file.
        auto form = startWith(ownList(), "Snow,255 250 250\r\nOdd,005 0 256\r\nx,1 2 3,y\r\nNothing\r\n");
        // An optional tells "no colour" apart from black, which is also 0.
        const std::optional<TGraphicsColor> colour = form->ComboItemColor(index);
        QCOMPARE(colour.has_value(), read);
        if (read)
            QTEST(*colour, "colour");
    }

    void dropDownWidthFollowsTheLongestLine()
    {
        // Every line 10 pixels per character: the combo is 182 wide and
        // RectWidth 95 adds 48.
        auto form = startWith(ownList(), "Short,1 2 3\r\nA somewhat longer name,1 2 3\r\nMid,4 5 6\r\n");
        auto *box = combo(form.get());
        // The measure is replaced before the popup opens, so the result does not depend on the
        // fonts of the machine.
        box->SetTextWidthMeasure([](const QString &text) { return int(text.size()) * 10; });
        box->showPopup();
        // "A somewhat longer name,1 2 3" has 28 characters, which makes 280. With the additions
        // the popup is 393 wide, well beyond the combo's own 182. The values count as part of the
        // line, not just the name.
        QCOMPARE(box->DroppedWidth(), 280 + 55 + 48 + 10);
        box->hidePopup();
    }

    // The editor and new-list windows ---------------------------------------------

    void sideWindowsShowAndHide()
    {
        auto form = start();
        auto editor = std::make_unique<TEditListForm>();
        // This window takes a reference to the main form, so it is created after it. Locals are
        // destroyed in reverse order, which removes it before the form it refers to.
        auto newList = std::make_unique<TNewListForm>(*form);
        EditListForm = editor.get();
        NewListForm = newList.get();

        // The button and the menu item drive the same switch. Each window is opened with one and
        // closed with the other, so the two must share their state, and the flag has to follow the
        // window's visibility.
        control<QToolButton>(form.get(), "btnEditColors")->click();
        QVERIFY(editor->isVisible());
        QVERIFY(EditorToggledOn);
        QCOMPARE(editor->y() <= form->y(), true);
        control<QAction>(form.get(), "muOpenCLE")->trigger();
        QVERIFY(!editor->isVisible());
        QVERIFY(!EditorToggledOn);

        control<QAction>(form.get(), "muNewColorList")->trigger();
        QVERIFY(newList->isVisible());
        QVERIFY(NewListToggledOn);
        QCOMPARE(newList->y(), form->y());
        control<QToolButton>(form.get(), "btnCreateNewLists")->click();
        QVERIFY(!newList->isVisible());
        QVERIFY(!NewListToggledOn);

        // The globals point at locals of this test. They are cleared before those are destroyed,
        // or the main form's teardown and later tests could reach a dead window.
        EditListForm = nullptr;
        NewListForm = nullptr;
    }

    void controlTexts()
    {
        // The texts are compared exactly, double spaces included, so any change to a caption or
        // hint has to be made here too.
        auto form = start();
        QCOMPARE(control<QToolButton>(form.get(), "btnOpenColorList")->toolTip(), QStringLiteral("Open a Color List"));
        QCOMPARE(control<QToolButton>(form.get(), "btnSaveCurrentColor2List")->toolTip(),
                 QStringLiteral("Add current Color to Color List"));
        QCOMPARE(control<QToolButton>(form.get(), "btnDeleteColorfromList")->toolTip(),
                 QStringLiteral("Delete selected  Color from Color List"));
        QCOMPARE(control<QToolButton>(form.get(), "btnCreateNewLists")->toolTip(),
                 QStringLiteral("Create new Color Lists"));
        QCOMPARE(control<QToolButton>(form.get(), "btnEditColors")->toolTip(), QStringLiteral("Edit Color List"));
        auto *menu = control<QMenu>(form.get(), "pmAlgemeen");
        const QStringList captions = {"Open a Color List ...", "Reload Color List", "Create new Color List ...",
                                      "Open Color List Editor ..."};
        // Runs parallel to captions: the entry at i names the action whose text is captions.at(i).
        // Both must keep the same order and length.
        const char *names[] = {"muOpenColorList", "muReloadCL", "muNewColorList", "muOpenCLE"};
        for (int i = 0; i < 4; ++i) {
            auto *item = control<QAction>(form.get(), names[i]);
            QCOMPARE(item->text(), captions.at(i));
            QVERIFY(menu->actions().contains(item));
        }
        auto *box = combo(form.get());
        // Width 182 and RectWidth 95 are also the starting figures of
        // dropDownWidthFollowsTheLongestLine(); a change to either affects its sum.
        QCOMPARE(box->width(), 182);
        QCOMPARE(box->RectWidth(), 95);
        QCOMPARE(box->Spacing(), 8);
        QCOMPARE(box->ItemHeight(), 26);
        QCOMPARE(box->maxVisibleItems(), 16);
        QVERIFY(box->ShowNames());
    }

    void showNamesFollowsTheOption()
    {
        // Names are shown by default, as controlTexts() checks without a settings file. The option
        // is therefore set to 0 here, and before the start, since the window reads it then.
        writeAll(userSettings(), "[Options]\r\nShowColorNames=0\r\n");
        auto form = start();
        QVERIFY(!combo(form.get())->ShowNames());
    }
};

QTEST_MAIN(TestMainColorLists)
#include "tst_MainColorLists.moc"

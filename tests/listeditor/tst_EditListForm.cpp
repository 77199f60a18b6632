// The editor window on the offscreen platform: its settings keys with their
// defaults and their order on disk, the list font, the header controls that
// move with the tabs, the buttons, the name box with its refused characters,
// Enter in the value box, renaming in place, the notation chooser with the
// painted cells, copying, closing and dropped files.

#include "listeditor/editlistunit.h"

#include "colour/ColorNotation.h"
#include "colour/FontText.h"
#include "colour/MyIniFiles.h"
#include "controls/ColorPanel.h"
#include "controls/QtColor.h"
#include "listeditor/EditListGlobals.h"
#include "listeditor/EditListModel.h"
#include "mainwindow/Application.h"
#include "support/MainFormFixture.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// Row numbers in the tests lean on this order: 0 is Snow, 1 is Red, 2 is Navy. Window titles that
// end in " - 3" count these lines.
const QByteArray threeColours("Snow,255 250 250\r\nRed,255 0 0\r\nNavy,0 0 128\r\n");

// What the first deactivation writes into an empty settings file.
const QByteArray defaultSettings("[EdWindow]\r\n"
                                 "Top=10\r\n"
                                 "Left=10\r\n"
                                 "Col1=280\r\n"
                                 "Col2=180\r\n"
                                 "Col1a=280\r\n"
                                 "Col2a=1180\r\n"
                                 "Col1b=170\r\n"
                                 "Col2b=308\r\n"
                                 "[Options]\r\n"
                                 "rgSearchDuplicates=1\r\n"
                                 "cbShowRGB=0\r\n"
                                 "lSortNameAZ=1\r\n"
                                 "lSortColorLD=1\r\n"
                                 "RowSelect=1\r\n"
                                 "Sorting=0\r\n"
                                 "iWichTab=0\r\n"
                                 "cbSeparator=0\r\n"
                                 "Wrap=0\r\n"
                                 "Perc=0\r\n"
                                 "Alpha=0\r\n"
                                 "cbCreateFrom=0\r\n");

} // namespace

// Each test drives the window through its own handlers and reads the result from the widgets, the
// unit's globals and the files on disk. The window is owned by editor, while the global
// EditListForm is a plain pointer to the same object, so whoever destroys the window has to clear
// or replace that pointer too.
class TestEditListForm : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TEditListForm> editor;

    QString folder() const { return services->folders.root.path() + QStringLiteral("/lists/"); }
    QString ownList() const { return folder() + QStringLiteral("own.kll"); }

    // The window reads SettingsFile while it is being constructed, so a test that wants stored
    // settings must write the file before calling this.
    void createEditor()
    {
        editor = std::make_unique<TEditListForm>();
        EditListForm = editor.get();
    }

    // The editor open on a list holding these bytes, its first row selected.
    void openWith(const QByteArray &bytes)
    {
        // The list and its path have to be in place before the window is created and activated.
        // FormActivate and FormShow are called directly, so the window is loaded but not visible
        // on screen. Prompts recorded on the way are dropped, leaving the records to the test
        // itself.
        writeAll(ownList(), bytes);
        CurrentListFile = ownList();
        createEditor();
        editor->FormActivate();
        editor->FormShow();
        services->prompts.records.clear();
    }

    // Asks the model for the text the view would paint. An invalid QVariant turns into an empty
    // string, so an empty result does not tell "no value" from "empty text".
    QString cell(int row, int column) const
    {
        return editor->ListModel()->data(editor->ListModel()->index(row, column), Qt::DisplayRole).toString();
    }

    // Looks at the value column only. A role without a colour comes back as an invalid QColor
    // here, which is why the test of an unreadable value asks the QVariant itself whether it is
    // valid.
    QColor cellColour(int row, int role) const
    {
        return editor->ListModel()->data(editor->ListModel()->index(row, 1), role).value<QColor>();
    }

    // Setting the current index sends no mouse click, so the click handler is called by hand to
    // bring the name and value boxes in step with the row.
    void selectRow(int row)
    {
        editor->ListView->setCurrentIndex(editor->ListModel()->index(row, 0));
        editor->ListViewClick();
    }

private slots:
    // The data folder is asked from the services, so startMainUnit comes first. The settings file
    // is only named here, not created: the font test checks that it does not exist until something
    // is stored.
    void init()
    {
        startMainUnit();
        InitialiseEditListUnit();
        DataDir = services->folders.UserDataFolder();
        QDir().mkpath(DataDir);
        SettingsFile = DataDir + QStringLiteral("Spectrelle.ini");
    }

    // The global pointer is cleared before the window is destroyed, so nothing run by the
    // destructor can reach the dying window through it. The window goes before the units and
    // services it works with are reset.
    void cleanup()
    {
        EditListForm = nullptr;
        editor.reset();
        InitialiseEditListUnit();
        stopMainUnit();
    }

    // Settings -------------------------------------------------------------------

    void deactivationWritesEveryKeyInItsOrder()
    {
        // No settings file exists yet, so each value written is a default. The comparison is by
        // bytes and therefore also fixes the key order and the line ends.
        createEditor();
        editor->FormDeactivate();
        QCOMPARE(readAll(SettingsFile), defaultSettings);
        QVERIFY(!editor->ListView->font().family().isEmpty());
    }

    // Keys already in the file keep their place and missing ones are added at the end of their
    // section, so the written text differs from defaultSettings in order. In the first row
    // rgSearchDuplicates lands behind Alpha because Alpha was stored and it was not. That row also
    // shows that iWichTab=3, Perc=1 and Alpha=1 are written back as 0, unlike the window position
    // and the sort flags.
    void settingsReadAtCreationComeBack_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("showValues");
        QTest::newRow("values of their own")
            << QByteArray("[EdWindow]\r\nTop=33\r\nLeft=44\r\nCol1=150\r\nCol2=120\r\n"
                          "[Options]\r\ncbShowRGB=1\r\nlSortNameAZ=0\r\nlSortColorLD=0\r\nRowSelect=0\r\n"
                          "iWichTab=3\r\nPerc=1\r\nAlpha=1\r\n")
            << QByteArray("[EdWindow]\r\nTop=33\r\nLeft=44\r\nCol1=150\r\nCol2=120\r\nCol1a=280\r\nCol2a=1180\r\n"
                          "Col1b=170\r\nCol2b=308\r\n"
                          "[Options]\r\ncbShowRGB=1\r\nlSortNameAZ=0\r\nlSortColorLD=0\r\nRowSelect=0\r\n"
                          "iWichTab=0\r\nPerc=0\r\nAlpha=0\r\nrgSearchDuplicates=1\r\nSorting=0\r\ncbSeparator=0\r\n"
                          "Wrap=0\r\ncbCreateFrom=0\r\n")
            << true;
        // A number has to be readable as a whole: "12a" gives the default 10, not 12, and the
        // empty Col1 gives 280. The missing [Options] section is added after the existing one.
        QTest::newRow("a value that is not a number gives the default")
            << QByteArray("[EdWindow]\r\nTop=x\r\nLeft=12a\r\nCol1=\r\n")
            << QByteArray("[EdWindow]\r\nTop=10\r\nLeft=10\r\nCol1=280\r\nCol2=180\r\nCol1a=280\r\nCol2a=1180\r\n"
                          "Col1b=170\r\nCol2b=308\r\n"
                          "[Options]\r\nrgSearchDuplicates=1\r\ncbShowRGB=0\r\nlSortNameAZ=1\r\nlSortColorLD=1\r\n"
                          "RowSelect=1\r\nSorting=0\r\niWichTab=0\r\ncbSeparator=0\r\nWrap=0\r\nPerc=0\r\nAlpha=0\r\n"
                          "cbCreateFrom=0\r\n")
            << false;
    }
    void settingsReadAtCreationComeBack()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        QFETCH(bool, showValues);
        writeAll(SettingsFile, stored);
        createEditor();
        // Checked before deactivation, so it proves that the value came from the file at creation
        // and not from the later write.
        QCOMPARE(editor->cbShowColorValues->isChecked(), showValues);
        editor->FormDeactivate();
        QCOMPARE(readAll(SettingsFile), written);
    }

    void listFontDefaultAndDialog()
    {
        createEditor();
        // Consolas, 18 pixels high, unless a font was chosen.
        QCOMPARE(editor->Settings.FontLV, QStringLiteral("536870912|-18|Consolas|2|120|11|0|nnnn"));
        QCOMPARE(editor->ListView->font().family(), QStringLiteral("Consolas"));
        QCOMPARE(editor->ListView->font().pixelSize(), 18);

        // With no font queued in prompts.fonts the fake dialog answers as if cancelled. The
        // request is still recorded, which lets the test see the title and the font offered, and
        // no settings file may appear.
        editor->btnFontClick(); // cancelled
        QCOMPARE(services->prompts.fontRequests.size(), 1);
        QCOMPARE(services->prompts.fontRequests.first().title, QStringLiteral("Select a Font for Listview"));
        QCOMPARE(services->prompts.fontRequests.first().font.Name, QStringLiteral("Consolas"));
        QVERIFY(!QFileInfo::exists(SettingsFile));

        // Starting from the font that was offered keeps the other fields as they were, so only the
        // name and the weight differ.
        TFontRecord chosen = services->prompts.fontRequests.first().font;
        chosen.Name = QStringLiteral("DejaVu Sans Mono");
        chosen.Bold = true;
        services->prompts.fonts.push_back(chosen);
        editor->btnFontClick();
        QCOMPARE(editor->ListView->font().family(), QStringLiteral("DejaVu Sans Mono"));
        // Stored at once, alone, in the text form.
        QCOMPARE(readAll(SettingsFile), "[Font]\r\nFontLV=" + FontToText(chosen).toUtf8() + "\r\n");
        // The next window starts with it.
        editor.reset();
        createEditor();
        QCOMPARE(editor->ListView->font().family(), QStringLiteral("DejaVu Sans Mono"));
        QVERIFY(editor->ListView->font().bold());
        // Deactivation leaves it alone.
        editor->FormDeactivate();
        // Only the start is compared, because deactivation adds its own sections behind [Font].
        QVERIFY(readAll(SettingsFile).startsWith("[Font]\r\nFontLV=" + FontToText(chosen).toUtf8() + "\r\n"));
    }

    // Tabs and buttons -----------------------------------------------------------------

    void headerControlsMoveWithTheTabs_data()
    {
        // Each row is a series of tabs visited in turn, followed by the panels that should hold
        // the two controls at the end. The exports tab takes only the notation chooser; the check
        // box stays where the tab before left it. So {3} leaves it on Panel1, but {2, 3} leaves it
        // on Panel9.
        QTest::addColumn<QList<int>>("tabs");
        QTest::addColumn<QString>("showValuesPanel");
        QTest::addColumn<QString>("notationPanel");
        QTest::newRow("duplicates") << QList<int>{1} << "Panel6" << "Panel6";
        QTest::newRow("imports") << QList<int>{2} << "Panel9" << "Panel9";
        QTest::newRow("exports from the first tab") << QList<int>{3} << "Panel1" << "Panel11";
        QTest::newRow("exports after the imports") << QList<int>{2, 3} << "Panel9" << "Panel11";
        QTest::newRow("back to the first tab") << QList<int>{1, 3, 0} << "Panel1" << "Panel1";
    }
    void headerControlsMoveWithTheTabs()
    {
        QFETCH(QList<int>, tabs);
        QFETCH(QString, showValuesPanel);
        QFETCH(QString, notationPanel);
        openWith(threeColours);
        for (int tab : tabs)
            editor->PageControl1->setCurrentIndex(tab);
        // Switching tabs records the new one in LastEditorTab, with no help from FormShow.
        QCOMPARE(LastEditorTab, tabs.last());
        QCOMPARE(editor->cbShowColorValues->parentWidget()->objectName(), showValuesPanel);
        QCOMPARE(editor->CopyAsCLE->parentWidget()->objectName(), notationPanel);
        // The tab shown last comes back when the window is shown again.
        editor->PageControl1->setCurrentIndex(0);
        // Going back to tab 0 has just overwritten LastEditorTab, so the value is put back by hand
        // before FormShow reads it.
        LastEditorTab = tabs.last();
        editor->FormShow();
        QCOMPARE(editor->PageControl1->currentIndex(), tabs.last());
    }

    // The button states are worked out in RefreshEditorButtons, so it is called after each change
    // and before each group of checks. One typed letter is enough to switch on Apply, both undo
    // buttons and the other panel colour.
    void buttonsFollowTheTabAndTheChangedFlag()
    {
        openWith(threeColours);
        editor->RefreshEditorButtons();
        QVERIFY(!editor->BtnApply->isEnabled());
        QVERIFY(!editor->btnUndoChanges->isEnabled());
        QCOMPARE(editor->pnChanged->palette().color(QPalette::Window), GraphicsColorToQColor(65280));
        QVERIFY(!editor->btnUndo->isEnabled());

        selectRow(1);
        QTest::keyClick(editor->Edit1, Qt::Key_A);
        editor->RefreshEditorButtons();
        QVERIFY(editor->BtnApply->isEnabled());
        QVERIFY(editor->btnUndoChanges->isEnabled());
        QVERIFY(editor->btnUndo->isEnabled());
        QCOMPARE(editor->pnChanged->palette().color(QPalette::Window), GraphicsColorToQColor(255));
        QCOMPARE(editor->BCLabel1->text(), QStringLiteral("Color List Editor - 3"));

        // The window itself is not shown in this test, so isVisible() would be false for each
        // button. isVisibleTo() asks whether a button would show if the window did.
        const auto visible = [this](QWidget *w) { return w->isVisibleTo(editor.get()); };
        // Tabs 0 and 1 work on the list and keep OK, Apply and the button that undoes all changes.
        // Undo, redo and reset belong to tab 0 alone, and Close stays on all four.
        for (int tab = 0; tab < 4; ++tab) {
            editor->PageControl1->setCurrentIndex(tab);
            editor->RefreshEditorButtons();
            QCOMPARE(visible(editor->BtnOK), tab <= 1);
            QCOMPARE(visible(editor->BtnApply), tab <= 1);
            QCOMPARE(visible(editor->btnUndoChanges), tab <= 1);
            QCOMPARE(visible(editor->btnUndo), tab == 0);
            QCOMPARE(visible(editor->btnRedo), tab == 0);
            QCOMPARE(visible(editor->btnReset), tab == 0);
            QVERIFY(visible(editor->BtnCLose));
        }
    }

    void duplicateTabTitleIsResetWhenItsResultsAreStale()
    {
        openWith(threeColours);
        editor->BCLabel2->setText(QStringLiteral("3 duplicates"));
        DuplicatesValid = true;
        editor->PageControl1->setCurrentIndex(1);
        QCOMPARE(editor->BCLabel2->text(), QStringLiteral("3 duplicates"));
        // The tab has to be left and entered again: setting the index it already has sends no
        // change signal, and the title is only looked at on a change.
        editor->PageControl1->setCurrentIndex(0);
        DuplicatesValid = false;
        editor->PageControl1->setCurrentIndex(1);
        QCOMPARE(editor->BCLabel2->text(), QStringLiteral("List Duplicate Colors"));
    }

    // The name and value boxes -------------------------------------------------------

    void typingInTheNameBox()
    {
        openWith(threeColours);
        selectRow(0);
        QCOMPARE(editor->Edit1->text(), QStringLiteral("Snow"));
        QCOMPARE(editor->Edit3->text(), QStringLiteral("#FFFAFA"));
        // Puts the cursor behind the name without selecting it, so the next letter is appended and
        // "Snow" becomes "Snowa" instead of being replaced.
        editor->Edit1->end(false);
        QTest::keyClick(editor->Edit1, Qt::Key_A);
        QCOMPARE(EditedList.first(), QStringLiteral("Snowa,255 250 250"));
        QCOMPARE(editor->Controller()->slUndoRedoVM.UndoCount(), 1);

        // Refused characters never reach the box; the red label names them.
        for (char refused : {',', '.', '"', '\''}) {
            // A refused key changes neither the box nor the undo count, which still stands at 1
            // after all four.
            QTest::keyClick(editor->Edit1, refused);
            QCOMPARE(editor->Edit1->text(), QStringLiteral("Snowa"));
            QVERIFY(editor->Label2->isVisibleTo(editor.get()));
        }
        QCOMPARE(editor->Label2->text(), QStringLiteral("prohibited Chars in Name  , . \" '"));
        QCOMPARE(editor->Controller()->slUndoRedoVM.UndoCount(), 1);
        // The next accepted key hides the warning again and reaches the list at once.
        QTest::keyClick(editor->Edit1, Qt::Key_B);
        QVERIFY(!editor->Label2->isVisibleTo(editor.get()));
        QCOMPARE(EditedList.first(), QStringLiteral("Snowab,255 250 250"));

        // Emptied: the name read at the selection comes back, nothing changes.
        editor->Edit1->selectAll();
        // The name that comes back is "Snow", read when the row was selected, and not the later
        // "Snowab". The line keeps "Snowab", so box and list differ on purpose at this point.
        QTest::keyClick(editor->Edit1, Qt::Key_Delete);
        QCOMPARE(editor->Edit1->text(), QStringLiteral("Snow"));
        QCOMPARE(EditedList.first(), QStringLiteral("Snowab,255 250 250"));
    }

    void enterInTheValueBox()
    {
        // The name holds a comma, so its line is quoted while the box shows it bare. Changing the
        // value must leave the quotes in the line alone.
        openWith("\"Blue, deep\",0 0 0\r\nRed,255 0 0\r\n");
        selectRow(0);
        QCOMPARE(editor->Edit1->text(), QStringLiteral("Blue, deep"));
        editor->Edit3->setText(QStringLiteral("#00008B"));
        // A release without its press (left over from a closed dialog) does nothing.
        QTest::keyRelease(editor->Edit3, Qt::Key_Return);
        QCOMPARE(EditedList.first(), QStringLiteral("\"Blue, deep\",0 0 0"));
        // keyClick sends the press and the release, so this time the value is taken. Hex 8B is 8 *
        // 16 + 11 = 139, stored as "0 0 139".
        QTest::keyClick(editor->Edit3, Qt::Key_Return);
        QCOMPARE(EditedList.first(), QStringLiteral("\"Blue, deep\",0 0 139"));
        QCOMPARE(editor->NewColorPanel->color(), PackRGB(0, 0, 139));
        QCOMPARE(cell(0, 1), QStringLiteral("#00008B"));

        // Emptying the value box puts the remembered text back.
        editor->Edit3->selectAll();
        // The remembered text is that of the selection, "#000000" for 0 0 0, even though the line
        // now holds 0 0 139.
        QTest::keyClick(editor->Edit3, Qt::Key_Backspace);
        QCOMPARE(editor->Edit3->text(), QStringLiteral("#000000"));
    }

    void renamingInPlace_data()
    {
        // A name with a comma or a quote is stored inside quotes, and quotes within it are
        // doubled: Mr. "Red" becomes "Mr. ""Red""". The model must give back the name as typed,
        // without any of this.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("a plain name") << "Crimson" << "Crimson,255 0 0";
        QTest::newRow("a comma gets quotes") << "Red, bright" << "\"Red, bright\",255 0 0";
        // Names typed in place are not filtered.
        QTest::newRow("a point and a quote") << "Mr. \"Red\"" << "\"Mr. \"\"Red\"\"\",255 0 0";
    }
    void renamingInPlace()
    {
        QFETCH(QString, typed);
        QFETCH(QString, line);
        openWith(threeColours);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        // Row 0 is selected while row 1 is renamed, so the later check of SelectedIndex against 1
        // shows that the commit moves the selection along.
        selectRow(0);
        const QModelIndex index = editor->ListModel()->index(1, 0);
        editor->ListView->edit(index);
        // The view makes the edit box itself, as a child of its viewport, once edit() is called.
        // It has to be looked up after that call.
        auto *box = editor->ListView->viewport()->findChild<QLineEdit *>();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Red"));
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        // The view commits the edit once the event loop runs.
        QTRY_COMPARE(EditedList.at(1), line);
        QCOMPARE(cell(1, 0), typed);
        QCOMPARE(SelectedIndex, 1);
        QCOMPARE(editor->Edit1->text(), typed);
        // One undo takes it back.
        editor->btnUndoClick();
        QCOMPARE(EditedList.at(1), QStringLiteral("Red,255 0 0"));
    }

    void windowGoesWhileARowIsRenamedInPlace()
    {
        openWith(threeColours);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        editor->ListView->edit(editor->ListModel()->index(2, 0));
        auto *box = editor->ListView->viewport()->findChild<QLineEdit *>();
        QVERIFY(box);
        // Typed text and focus are both needed: a focused edit box that is torn down loses the
        // focus, and that is what commits the text.
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("Blue"));
        // Tearing the window down commits the edit; it must not reach the
        // parts already gone.
        EditListForm = nullptr;
        // There is nothing to compare afterwards. The test passes when the destructor runs through
        // with the edit still open.
        editor.reset();
    }

    // The notation, the painted cells and copying ------------------------------------

    void notationChooserAndCells()
    {
        // The second line has "x" where a number belongs, so the name can be read but the colour
        // cannot.
        openWith("Blue,0 0 255\r\nOdd,1 x 3\r\n");
        selectRow(0);
        QCOMPARE(cell(0, 0), QStringLiteral("Blue"));
        QCOMPARE(cell(0, 1), QStringLiteral("#0000FF"));
        QCOMPARE(cellColour(0, Qt::BackgroundRole), QColor(0, 0, 255));
        // Without "Show Color Values" the text is the cell's own colour.
        QVERIFY(!editor->cbShowColorValues->isChecked());
        // Text painted in its own background colour cannot be seen, which is how the values are
        // hidden while the model still returns them.
        QCOMPARE(cellColour(0, Qt::ForegroundRole), QColor(0, 0, 255));
        editor->cbShowColorValues->click();
        QCOMPARE(cellColour(0, Qt::ForegroundRole),
                 GraphicsColorToQColor(ContrastColorBySum(PackRGB(0, 0, 255))));
        // An unreadable value: its name, an empty cell, the view's own colours.
        QCOMPARE(cell(1, 0), QStringLiteral("Odd"));
        QCOMPARE(cell(1, 1), QString());
        QVERIFY(!editor->ListModel()->data(editor->ListModel()->index(1, 1), Qt::BackgroundRole).isValid());

        // A combo box sends activated() only for a choice made by the user, so the signal is sent
        // by hand after the index is set.
        editor->CopyAsCLE->setCurrentIndex(cnRGB);
        emit editor->CopyAsCLE->activated(cnRGB);
        QCOMPARE(cell(0, 1), QStringLiteral("0,0,255"));
        QCOMPARE(editor->Edit3->text(), QStringLiteral("0,0,255"));
        QCOMPARE(editor->Edit1->text(), QStringLiteral("Blue"));
    }

    void notationStaysInStepWithTheMainWindow()
    {
        // The main window loads the list and is made known through MainForm before the editor
        // exists, so the editor opens on a list that is already current.
        writeAll(ownList(), "Blue,0 0 255\r\n");
        auto mainForm = std::make_unique<TMainForm>();
        MainForm = mainForm.get();
        QVERIFY(mainForm->LoadColorList(ownList()));
        createEditor();
        editor->FormActivate();
        editor->FormShow();
        // The main window's chooser: the editor's follows, and so do its rows.
        mainForm->CopyAs->setCurrentIndex(cnCppHex);
        // Setting the index in code does not count as a user's choice, so the main window's
        // handler is called directly.
        mainForm->CopyAsChange();
        QCOMPARE(editor->CopyAsCLE->currentIndex(), int(cnCppHex));
        // This notation puts blue in the highest of the three colour bytes and red in the lowest:
        // 0 0 255 gives 0x00FF0000.
        QCOMPARE(cell(0, 1), QStringLiteral("0x00FF0000"));
        // The editor's chooser: the main window's follows.
        editor->CopyAsCLE->setCurrentIndex(cnRGB);
        emit editor->CopyAsCLE->activated(cnRGB);
        QCOMPARE(mainForm->CopyAs->currentIndex(), int(cnRGB));
        QCOMPARE(cell(0, 1), QStringLiteral("0,0,255"));
        // A value typed in another notation switches both.
        editor->Edit3->setText(QStringLiteral("#0000FE"));
        // Both choosers stand at RGB when the # hex text is entered. The text is still understood,
        // FE being 254, and both choosers move to the notation it was typed in.
        QTest::keyClick(editor->Edit3, Qt::Key_Return);
        QCOMPARE(EditedList.first(), QStringLiteral("Blue,0 0 254"));
        QCOMPARE(mainForm->CopyAs->currentIndex(), int(cnHashHex));
        QCOMPARE(editor->CopyAsCLE->currentIndex(), int(cnHashHex));
        // The editor goes first, while the main window it keeps in step with still exists. The
        // main window itself is destroyed at the end of the function.
        EditListForm = nullptr;
        editor.reset();
        MainForm = nullptr;
    }

    void copyToTheClipboard_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("text");
        QTest::newRow("# hex") << int(cnHashHex) << "#0000FF";
        QTest::newRow("RGB") << int(cnRGB) << "0,0,255";
        // The expected text is the word "nothing" itself, not an empty clipboard.
        QTest::newRow("RGB % copies nothing") << int(cnRGBPercent) << "nothing";
    }
    void copyToTheClipboard()
    {
        QFETCH(int, notation);
        QFETCH(QString, text);
        openWith("Snow,255 250 250\r\nBlue,0 0 255\r\n");
        selectRow(1);
        editor->CopyAsCLE->setCurrentIndex(notation);
        emit editor->CopyAsCLE->activated(notation);
        // Emptied first, so text left by an earlier row cannot pass for a fresh copy.
        QGuiApplication::clipboard()->clear();
        editor->MenuItem12->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // Closing and drops ------------------------------------------------------------------

    void closing_data()
    {
        // The close box only hides the window and leaves ListEditorOpen set, whereas the two
        // buttons clear it. Only OK writes the list.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<bool>("written");
        QTest::newRow("close box") << "box" << true << false;
        QTest::newRow("Close") << "BtnCLose" << false << false;
        QTest::newRow("OK") << "BtnOK" << false << true;
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, stillOpen);
        QFETCH(bool, written);
        // The file is given bare line feeds on purpose. Saving writes CRLF, so the bytes show
        // whether a write took place although no colour was changed.
        openWith("Snow,255 250 250\nRed,255 0 0\n");
        editor->show();
        // Set by hand, since the window was not opened through the toggle. Each way of closing has
        // to clear it.
        EditorToggledOn = true;
        if (how == QLatin1String("box"))
            editor->close();
        else
            control<QPushButton>(editor.get(), how)->click();
        QVERIFY(!editor->isVisible());
        QVERIFY(!EditorToggledOn);
        QCOMPARE(ListEditorOpen, stillOpen);
        QCOMPARE(readAll(ownList()), written ? QByteArray("Snow,255 250 250\r\nRed,255 0 0\r\n")
                                             : QByteArray("Snow,255 250 250\nRed,255 0 0\n"));
    }

    // On the import tab a list or text file goes to the import callback and the edited list stays
    // as it is. On the first tab the dropped list replaces the current one.
    void droppedFiles_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("importSource");
        QTest::addColumn<bool>("listReplaced");
        QTest::newRow("a list on the first tab") << 0 << "dropped.kll" << false << true;
        QTest::newRow("a list on the import tab") << 2 << "dropped.kll" << true << false;
        QTest::newRow("a text file on the import tab") << 2 << "dropped.txt" << true << false;
        // A refused extension goes the list's way, and the list's test refuses it.
        QTest::newRow("a style sheet on the import tab") << 2 << "dropped.css" << false << false;
    }
    void droppedFiles()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(bool, importSource);
        QFETCH(bool, listReplaced);
        openWith(threeColours);
        const QString dropped = folder() + name;
        writeAll(dropped, name.endsWith(u".css") ? QByteArray(":root {\r\n  --red: #ff0000;\r\n}\r\n")
                                                 : QByteArray("Lime,0 255 0\r\n"));
        QStringList sources;
        // Stands in for the import itself and collects each path handed over, so a second call
        // would show up as a second entry.
        editor->ImportSourceDropped = [&sources](const QString &file) { sources << file; };
        editor->PageControl1->setCurrentIndex(tab);
        // Two files are dropped but only the first counts. If the second were used as well,
        // sources would hold two entries, or CurrentListFile would be back at the own list.
        editor->FormDropFiles({dropped, ownList()});
        QCOMPARE(sources, importSource ? QStringList{dropped} : QStringList());
        QCOMPARE(CurrentListFile, listReplaced ? dropped : ownList());
        QCOMPARE(EditedList.first(), listReplaced ? QStringLiteral("Lime,0 255 0") : QStringLiteral("Snow,255 250 250"));
        QCOMPARE(editor->windowTitle(), CurrentListFile + (listReplaced ? " - 1" : " - 3"));
    }

    void showingSelectsARowThatExists()
    {
        openWith(threeColours);
        // The three rows have the indexes 0 to 2, so 3 is just past the end and FormShow falls
        // back to row 0.
        SelectedIndex = 3; // the list shrank under it
        editor->FormShow();
        QCOMPARE(SelectedIndex, 0);
        QCOMPARE(editor->Edit1->text(), QStringLiteral("Snow"));
        // The last valid index must be kept, which guards the edge of the same range test.
        SelectedIndex = 2;
        editor->FormShow();
        QCOMPARE(editor->ListView->currentIndex().row(), 2);
        QCOMPARE(editor->Edit1->text(), QStringLiteral("Navy"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestEditListForm)
#include "tst_EditListForm.moc"

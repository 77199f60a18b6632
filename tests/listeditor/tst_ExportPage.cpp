// The editor's export tab: the CSS and palette texts from the open list or
// the stacks, the options that regenerate them, the two saves with their
// first-line checks, keys and files on disk.

#include "listeditor/ExportPage.h"

#include "colour/MyIniFiles.h"
#include "controls/SpinEdit.h"
#include "listeditor/ExportMemo.h"
#include "listeditor/editlistunit.h"
#include "mainwindow/Application.h"
#include "support/FileSizeLimit.h"
#include "support/LocaleScope.h"
#include "support/MainFormFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Two colours with CRLF line ends. Orange's middle value of 128 tells the notations apart: it is
// 80 in hex, 128 in RGB and 50.2 in RGB %, while White gives the full value of every channel.
const QByteArray demoList("Orange,255 128 0\r\nWhite,255 255 255\r\n");

} // namespace

// The tests press the page's own buttons and then look at three places: the text in the memo, the
// requests and messages recorded by the fake prompts, and the bytes on disk. An answer for a save
// dialog has to be queued in services->prompts.files before the click that opens it. init() only
// starts the main unit; a test that needs the page calls start() itself, after writing any
// settings the page or the editor should find at creation.
class TestExportPage : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    // The page is built on the main form's pointer, so it is declared after the form and goes
    // first when the members are destroyed.
    std::unique_ptr<TExportPage> page;

    QString listsFolder() const { return services->folders.root.path() + QStringLiteral("/lists/"); }
    QString demoFile() const { return listsFolder() + QStringLiteral("demo.kll"); }

    // Loads the demo list into a new main form and builds the page on it. The message records are
    // emptied last, so that a later count such as "one information box" covers only what the test
    // itself caused.
    void start()
    {
        writeAll(demoFile(), demoList);
        form = std::make_unique<TMainForm>();
        form->LoadColorList(demoFile());
        page = std::make_unique<TExportPage>(form.get());
        services->prompts.records.clear();
    }

    QString cssText() const { return page->CSSMemo->toPlainText(); }
    QString gimpText() const { return page->GIMPMemo->toPlainText(); }
    // Reads the settings file on disk, so it shows what a save has really written. A key that was
    // not written is expected to read as an empty string, which failedSaveKeepsTheFileAndTheKeys
    // relies on.
    QString filesKey(const char *key) const { return ReadFilesString(QString::fromLatin1(key), SettingsFile); }
    QList<PromptRecord> boxes(const char *kind) const { return services->prompts.ofKind(QString::fromLatin1(kind)); }

private slots:
    void init() { startMainUnit(); }
    // The page goes before the form it points to, and both before the main unit they were made
    // under.
    void cleanup()
    {
        page.reset();
        form.reset();
        stopMainUnit();
    }

    void controlsAndTexts()
    {
        start();
        auto *tabs = control<QTabWidget>(page.get(), "PageControl2");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("CSS :root {  }"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("GIMP Palette"));
        QCOMPARE(control<QPushButton>(page.get(), "btnCreateCSSRoot")->text(), QStringLiteral("Create CSS Root"));
        QCOMPARE(control<QPushButton>(page.get(), "btnCreateCSSRoot")->toolTip(),
                 QStringLiteral("Create CSS :root { } file from current Color File"));
        QCOMPARE(control<QPushButton>(page.get(), "btnCreateGIMPPalette")->text(),
                 QStringLiteral("Create GIMP Palette"));
        QCOMPARE(control<QPushButton>(page.get(), "btnCreateGIMPPalette")->toolTip(),
                 QStringLiteral("Create GIMP Palette file from current Color File"));
        QCOMPARE(control<QPushButton>(page.get(), "btnClearCSS")->text(), QStringLiteral("Clear"));
        QCOMPARE(control<QPushButton>(page.get(), "btnClearGIMP")->text(), QStringLiteral("Clear"));
        QCOMPARE(control<QCheckBox>(page.get(), "cbShowPerc")->text(), QStringLiteral("show %"));
        QCOMPARE(control<QCheckBox>(page.get(), "cbShowAlpha")->text(), QStringLiteral("show Alpha"));
        QVERIFY(!page->cbShowPerc->isChecked());
        QVERIFY(!page->cbShowAlpha->isChecked());
        // The two save buttons have no caption compared here; they are only looked up by name and
        // type.
        control<QToolButton>(page.get(), "btnSaveCSSRoot");
        control<QToolButton>(page.get(), "btnSaveGIMP");
        auto *from = control<QComboBox>(page.get(), "cbCreateFrom");
        QCOMPARE(from->count(), 2);
        QCOMPARE(from->itemText(0), QStringLiteral("source: Current Color List"));
        QCOMPARE(from->itemText(1), QStringLiteral("source: Stack Colors"));
        QCOMPARE(from->currentIndex(), 0);
        // The chooser starts on the CSS tab's panel; sourceChooserMovesWithThePage follows it from
        // there.
        QCOMPARE(from->parentWidget(), control<QFrame>(page.get(), "pnRoot"));
        QVERIFY(page->CSSMemo->document()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces);
        QVERIFY(page->GIMPMemo->document()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces);
        QVERIFY(!page->CSSMemo->isReadOnly());
    }

    void cssOfTheOpenListInTheMainWindowsNotation()
    {
        start();
        chooseNotation(*form, 3); // RGB
        // The alpha box counts in hundredths: 50 comes out as 0.50 and, in the next test, 100 as
        // 1.00.
        form->spAlpha->setValue(50);
        page->cbShowAlpha->setChecked(true);
        page->btnCreateCSSRoot->click();
        QCOMPARE(cssText(), QStringLiteral(":root {\n   /* source: %1 */\n   --Orange: rgb(255,128,0,0.50);\n"
                                           "   --White: rgb(255,255,255,0.50);\n}")
                                .arg(demoFile()));
    }

    // Ticking "show %" or "show Alpha" regenerates a text that is shown,
    // hand edits included; with no text shown it makes none.
    void optionsRegenerateAShownText()
    {
        start();
        chooseNotation(*form, 4); // RGB %
        // This click makes no text but leaves "show %" ticked, which is why the text created next
        // has its percent signs. 128 of 255 is 50.196 %, shown as 50.2%.
        page->cbShowPerc->click();
        QCOMPARE(cssText(), QString());

        page->btnCreateCSSRoot->click();
        QVERIFY(cssText().contains(QStringLiteral("--Orange: rgb(100.0%,50.2%,0.0%);")));
        page->CSSMemo->setPlainText(cssText() + QStringLiteral("\nedited by hand"));
        // Changed before the click on "show Alpha", because that click regenerates the text and
        // takes up the new alpha.
        form->spAlpha->setValue(100);
        page->cbShowAlpha->click();
        QVERIFY(cssText().contains(QStringLiteral("--Orange: rgb(100.0%,50.2%,0.0%,1.00);")));
        QVERIFY(!cssText().contains(QStringLiteral("edited by hand")));
        // Unticks the box again: the same numbers come back without their percent signs, and the
        // alpha, a fraction in either case, stays 1.00.
        page->cbShowPerc->click();
        QVERIFY(cssText().contains(QStringLiteral("--Orange: rgb(100.0,50.2,0.0,1.00);")));
    }

    void oklchIsTheSameInEveryLocale()
    {
        start();
        // German writes a decimal comma, which would break the CSS if the numbers followed the
        // locale. The scope object lives to the end of the test, so the text is generated under
        // it.
        const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        chooseNotation(*form, 5);
        page->btnCreateCSSRoot->click();
        QVERIFY(cssText().contains(QStringLiteral("   --Orange: oklch(0.732 0.186 52.98);")));
        // White has a chroma that rounds to 0.000, yet its hue is still printed as computed and
        // not replaced by 0.
        QVERIFY(cssText().contains(QStringLiteral("   --White: oklch(1.000 0.000 89.88);")));
    }

    // The source is read at the click: the open list as the main window holds
    // it, or the stack slots.
    void stackSourceAndTheListOfTheMoment()
    {
        start();
        chooseNotation(*form, 0);
        // Each slot gets its own number as its red value, so a skipped or swapped slot would show
        // in the text. Slot 16 becomes #100000, as the value is written in hex.
        for (int slot = 1; slot <= 16; ++slot) {
            commitThroughDialog(*form, PackRGB(slot, 0, 0));
            form->btnStackClick(slot);
        }
        page->cbCreateFrom->setCurrentIndex(1);
        page->btnCreateCSSRoot->click();
        const QStringList css = cssText().split(u'\n');
        // The opening line, the source comment, 16 colours and the closing bracket make 19 lines;
        // slot n therefore stands at index n + 1.
        QCOMPARE(css.size(), 19);
        QCOMPARE(css.at(1), QStringLiteral("   /* Stack Colors */"));
        QCOMPARE(css.at(2), QStringLiteral("   --color 1: #010000;"));
        QCOMPARE(css.at(17), QStringLiteral("   --color 16: #100000;"));
        page->btnCreateGIMPPalette->click();
        QVERIFY(gimpText().startsWith(QStringLiteral("GIMP Palette\n# Stack Colors\n# 16 colors\n#\n  1   0   0\tcolor 1\n")));

        // Loaded after the page was built and after a text was made from the stacks, so the right
        // file name and colour can only come from a fresh look at the main window.
        const QString other = listsFolder() + QStringLiteral("other.kll");
        writeAll(other, "Black,000 000 000\r\n");
        form->LoadColorList(other);
        page->cbCreateFrom->setCurrentIndex(0);
        page->btnCreateGIMPPalette->click();
        // The zeros of "000 000 000" survive as the list has them, while shorter numbers are
        // padded with blanks to three places, as in "  1   0   0" above.
        QCOMPARE(gimpText(), QStringLiteral("GIMP Palette\n# %1\n# 1 colors\n#\n000 000 000\tBlack").arg(other));
    }

    void clearButtonsEmptyTheirText()
    {
        start();
        page->btnCreateCSSRoot->click();
        page->btnCreateGIMPPalette->click();
        page->btnClearCSS->click();
        QCOMPARE(cssText(), QString());
        // Checked between the two clicks: clearing the CSS must leave the palette alone.
        QVERIFY(!gimpText().isEmpty());
        page->btnClearGIMP->click();
        QCOMPARE(gimpText(), QString());
    }

    // Both tabs share one chooser, which is moved to the panel of the tab in front. A source
    // picked on one tab is thus the source on the other as well.
    void sourceChooserMovesWithThePage()
    {
        start();
        page->PageControl2->setCurrentIndex(1);
        QCOMPARE(page->cbCreateFrom->parentWidget(), page->pnGimp);
        page->PageControl2->setCurrentIndex(0);
        QCOMPARE(page->cbCreateFrom->parentWidget(), page->pnRoot);
    }

    void savingTheCss()
    {
        start();
        chooseNotation(*form, 0);
        page->btnCreateCSSRoot->click();
        page->CSSMemo->appendPlainText(QStringLiteral("/* mine */"));
        const QString path = listsFolder() + QStringLiteral("out/colours.css");
        // The folder is made beforehand, so that the save has only the file itself to create.
        QDir().mkpath(listsFolder() + QStringLiteral("out"));
        // Filter 2 is the HTML one although the name ends in .css: the path is used as given, and
        // the 2 can be told from a default when it is read back from the settings.
        services->prompts.files.push_back(FileDialogResult{path, 2});
        page->btnSaveCSSRoot->click();

        // This reference points into the list of requests, so it is used only until the next click
        // adds another; after that last() is called anew.
        const FileDialogRequest &request = services->prompts.fileRequests.last();
        QCOMPARE(request.title, QStringLiteral("Save CSS Root File"));
        QCOMPARE(request.filter, QStringLiteral("CSS Files|*.css|HTML Files|*.html|All Files|*.*"));
        QCOMPARE(request.folder, QStringLiteral("[none]"));
        QCOMPARE(request.filterIndex, 0);
        QCOMPARE(request.fileName, QString());
        QVERIFY(request.overwritePrompt);
        // The memo's line feeds are written as CRLF, and the last line gets one too, though the
        // memo's text does not end in a line break.
        QCOMPARE(readAll(path), QStringLiteral(":root {\r\n   /* source: %1 */\r\n   --Orange: #FF8000;\r\n"
                                               "   --White: #FFFFFF;\r\n}\r\n/* mine */\r\n")
                                    .arg(demoFile())
                                    .toUtf8());
        QCOMPARE(filesKey("FICSSa"), QStringLiteral("2"));
        QCOMPARE(filesKey("FNCSSa"), QStringLiteral("colours.css"));
        // The folder is stored with a closing separator and may have the platform's own
        // separators, hence the conversion before comparing.
        QCOMPARE(QDir::fromNativeSeparators(filesKey("LOPCSSa")), listsFolder() + QStringLiteral("out/"));

        // The next save starts where this one ended.
        page->btnSaveCSSRoot->click();
        // No answer is queued for this second dialog; only what it was asked with is of interest.
        QCOMPARE(services->prompts.fileRequests.last().fileName, QStringLiteral("colours.css"));
        QCOMPARE(services->prompts.fileRequests.last().filterIndex, 2);
    }

    void savingThePaletteTrimsItsFirstLine()
    {
        start();
        page->btnCreateGIMPPalette->click();
        // Replaces the generated palette with one whose first line has three trailing blanks. They
        // are gone from the file, and the tab between value and name is kept.
        page->GIMPMemo->setPlainText(QStringLiteral("GIMP Palette   \n255 0 0\tRed"));
        const QString path = listsFolder() + QStringLiteral("red.gpl");
        services->prompts.files.push_back(FileDialogResult{path, 1});
        page->btnSaveGIMP->click();
        QCOMPARE(services->prompts.fileRequests.last().title, QStringLiteral("Save GIMP Palette File"));
        QCOMPARE(services->prompts.fileRequests.last().filter, QStringLiteral("GIMP Palette Files|*.gpl|All Files|*.*"));
        QCOMPARE(readAll(path), QByteArray("GIMP Palette\r\n255 0 0\tRed\r\n"));
        QCOMPARE(filesKey("FIGMP"), QStringLiteral("1"));
        QCOMPARE(filesKey("FNGMP"), QStringLiteral("red.gpl"));
        QCOMPARE(QDir::fromNativeSeparators(filesKey("LOPGMP")), listsFolder());
    }

    // What is saved is what the box shows, character for character: a
    // non-breaking space in a name stays one, in both files.
    void savedTextKeepsEveryCharacterOfTheNames()
    {
        const QString path = listsFolder() + QStringLiteral("nbsp.kll");
        // The literal is split because a hex escape takes in every hex digit that follows: without
        // the break, the "b" of "breaking" would become part of \xa0. The two bytes are the UTF-8
        // form of the non-breaking space.
        writeAll(path, "Non\xc2\xa0" "breaking,1 2 3\r\n");
        start();
        form->LoadColorList(path);
        chooseNotation(*form, 3); // RGB
        page->btnCreateCSSRoot->click();
        page->btnCreateGIMPPalette->click();
        const QString css = listsFolder() + QStringLiteral("nbsp.css");
        const QString gpl = listsFolder() + QStringLiteral("nbsp.gpl");
        services->prompts.files.push_back(FileDialogResult{css, 1});
        page->btnSaveCSSRoot->click();
        services->prompts.files.push_back(FileDialogResult{gpl, 1});
        page->btnSaveGIMP->click();
        // The file is compared and not cssText(), because Qt's toPlainText() turns a non-breaking
        // space into an ordinary one. A save that took its text from there would fail here.
        QCOMPARE(readAll(css), QStringLiteral(":root {\r\n   /* source: %1 */\r\n   --Non\u00a0breaking: rgb(1,2,3);\r\n}\r\n")
                                   .arg(path)
                                   .toUtf8());
        QCOMPARE(readAll(gpl), QStringLiteral("GIMP Palette\r\n# %1\r\n# 1 colors\r\n#\r\n  1   2   3\tNon\u00a0breaking\r\n")
                                   .arg(path)
                                   .toUtf8());
    }

    void firstLineRefusals_data()
    {
        QTest::addColumn<bool>("css");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString cssMessage = QStringLiteral("The first line of a CSS :root File should start with :root { or :root{");
        const QString gimpMessage = QStringLiteral(
            "The first line of a GIMP Palette file should contain the following text: GIMP Palette");
        QTest::newRow("empty CSS") << true << "" << cssMessage;
        // The first line is not trimmed at its start before the check, so one blank in front of
        // :root is enough for a refusal.
        QTest::newRow("CSS with a leading blank") << true << " :root {" << cssMessage;
        QTest::newRow("empty palette") << false << "" << gimpMessage;
        // Only the small "p" differs from the required text, which shows that the check minds the
        // case.
        QTest::newRow("palette in lower case") << false << "GIMP palette" << gimpMessage;
    }
    void firstLineRefusals()
    {
        // The flag picks the memo and the save button that belong together, so both saves go
        // through the same checks.
        QFETCH(bool, css);
        QFETCH(QString, text);
        QFETCH(QString, message);
        start();
        (css ? page->CSSMemo : page->GIMPMemo)->setPlainText(text);
        (css ? page->btnSaveCSSRoot : page->btnSaveGIMP)->click();
        QCOMPARE(boxes("information").size(), 1);
        QCOMPARE(boxes("information").first().text, message);
        // The refusal comes before the file dialog: no save box is recorded, and the settings get
        // no [Files] section.
        QCOMPARE(boxes("save").size(), 0);
        QCOMPARE(readAll(userSettings()).contains("[Files]"), false);
    }

    void failedSaveKeepsTheFileAndTheKeys()
    {
        start();
        page->btnCreateGIMPPalette->click();
        const QString path = listsFolder() + QStringLiteral("old.gpl");
        // The old file is there beforehand and its content is easy to recognise, so a save that
        // emptied or partly overwrote it before failing would be noticed.
        const QByteArray old(4000, 'x');
        writeAll(path, old);
        services->prompts.files.push_back(FileDialogResult{path, 1});
#ifdef Q_OS_UNIX
        {
            // The palette is longer than 64 bytes even without its path line, so it cannot be
            // written in full. The block ends the life of the limit right after the click, before
            // the results are read.
            const FileSizeLimit limit(64);
            QVERIFY(limit.ok());
            page->btnSaveGIMP->click();
        }
#endif
        QCOMPARE(boxes("error").size(), 1);
        QCOMPARE(boxes("error").first().text, QStringLiteral("Cannot write the file\n") + path);
        QCOMPARE(readAll(path), old);
        // A failed save must not be remembered as the last one, so the file name key stays
        // unwritten.
        QCOMPARE(filesKey("FNGMP"), QString());
    }

    // The editor's tab "Create Other Lists" holds the page. Its source is
    // one of the editor's settings, read at creation (an index beyond the
    // list chooses no source); "show %" and "show Alpha" are written at
    // deactivation but never read, so they start unticked.
    void editorTabHoldsThePage_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("open list stored") << 0 << 0 << QStringLiteral("# %1");
        QTest::newRow("stacks stored") << 1 << 1 << QStringLiteral("# Stack Colors");
        // Index 7 leaves the chooser at -1. The palette made then still has a second line, but an
        // empty one.
        QTest::newRow("index beyond the list") << 7 << -1 << QString();
    }
    void editorTabHoldsThePage()
    {
        QFETCH(int, stored);
        QFETCH(int, chosen);
        QFETCH(QString, secondLine);
        // Written before start(), since the stored source is read when the page is created. Perc
        // and Alpha are stored as 1 to show that the two boxes start unticked all the same.
        writeAll(userSettings(),
                 QStringLiteral("[Options]\r\ncbCreateFrom=%1\r\nPerc=1\r\nAlpha=1\r\n").arg(stored).toUtf8());
        start();
        MainForm = form.get();
        // A failing QVERIFY returns from the test at once; the guard resets the global pointer
        // even then, before cleanup() destroys the form. It is declared outside the block below,
        // so the editor is gone by the time it runs.
        const auto noMainForm = qScopeGuard([] { MainForm = nullptr; });
        {
            TEditListForm editor;
            TExportPage *tab = editor.ExportPage;
            QVERIFY(tab);
            QVERIFY(editor.tabOtherLists->isAncestorOf(tab));
            QCOMPARE(editor.findChildren<TExportPage *>().size(), 1);
            QCOMPARE(tab->cbCreateFrom->currentIndex(), chosen);
            QVERIFY(!tab->cbShowPerc->isChecked());
            QVERIFY(!tab->cbShowAlpha->isChecked());

            // The notation and the alpha come from the main window.
            chooseNotation(*form, 3); // RGB
            form->spAlpha->setValue(50);
            tab->cbShowAlpha->click();
            tab->btnCreateCSSRoot->click();
            // The stacks and the empty choice have no Orange, so this line is looked for only with
            // the open list as source.
            if (chosen == 0)
                QVERIFY(tab->CSSMemo->toPlainText().contains(QStringLiteral("   --Orange: rgb(255,128,0,0.50);")));
            tab->btnCreateGIMPPalette->click();
            QCOMPARE(tab->GIMPMemo->toPlainText().split(u'\n').at(1),
                     secondLine.contains(u'%') ? secondLine.arg(demoFile()) : secondLine);

            // Picks a source other than the stored one, so that the value read back must have been
            // written now: 0 becomes 1, 1 becomes 0 and 7 becomes 1.
            tab->cbCreateFrom->setCurrentIndex(chosen == 1 ? 0 : 1);
            editor.FormDeactivate();
        }
        const TIniFile ini(SettingsFile);
        // The defaults here and below differ from the expected values, so a missing key fails the
        // test: -5 is no index, Perc would read true and Alpha false.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Options"), QStringLiteral("cbCreateFrom"), -5), chosen == 1 ? 0 : 1);
        QCOMPARE(ini.ReadBool(QStringLiteral("Options"), QStringLiteral("Perc"), true), false);
        QCOMPARE(ini.ReadBool(QStringLiteral("Options"), QStringLiteral("Alpha"), false), true);
    }

    void bracketsAreMarked()
    {
        // The bracket at 6 pairs with the one at 14, past the inner pair at 10 and 12 and across
        // the line break; the next line checks the way back.
        QCOMPARE(MatchingBracket(QStringLiteral(":root {\n a(b) }"), 6), 14);
        QCOMPARE(MatchingBracket(QStringLiteral(":root {\n a(b) }"), 14), 6);
        // The only closing bracket belongs to the inner one at 3, so the one at 1 has no partner.
        // The two lines after it ask at a letter and at a position beyond the text; both give -1
        // as well.
        QCOMPARE(MatchingBracket(QStringLiteral("a(b(c)"), 1), -1);
        QCOMPARE(MatchingBracket(QStringLiteral("abc"), 1), -1);
        QCOMPARE(MatchingBracket(QStringLiteral("abc"), 7), -1);

        TExportMemo memo(true);
        memo.setPlainText(QStringLiteral(":root {\n   --a: rgb(1,2,3);\n}"));
        QTextCursor cursor = memo.textCursor();
        // textCursor() hands out a copy, so moving it has no effect on the memo until
        // setTextCursor() puts it back. Position 6 is just before the opening bracket, whose
        // partner is the last character, at 28.
        cursor.setPosition(6);
        memo.setTextCursor(cursor);
        QCOMPARE(memo.MarkedBracket(), 6);
        QCOMPARE(memo.MatchedBracket(), 28);
        QCOMPARE(memo.extraSelections().size(), 2);
        // Between the "r" and the first "o" of ":root" there is no bracket on either side, so both
        // marks have to go.
        cursor.setPosition(2);
        memo.setTextCursor(cursor);
        QCOMPARE(memo.MarkedBracket(), -1);
        QVERIFY(memo.extraSelections().isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need. As the test class is declared in a
// .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestExportPage)
#include "tst_ExportPage.moc"

// The editor's import tab: sources opened, dropped and refused, the
// conversions with their separators, the preview and its painted cells,
// clearing, and the two saves with the files they leave on disk.

#include "listeditor/ImportPage.h"

#include "colour/MyIniFiles.h"
#include "colourlists/ColorListFile.h"
#include "listeditor/EditListGlobals.h"
#include "listeditor/ImportPreviewModel.h"
#include "listeditor/editlistunit.h"
#include "controls/QtColor.h"
#include "support/MainFormFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Lines = QStringList;

// Drives the import tab of a real TEditListForm by clicking its buttons, with file dialogs and
// message boxes answered from a queue in services->prompts. A source file is read into ImportLines
// and shown in HEXMemo; a conversion turns it into "name,r g b" lines in ConvertedList, RGBMemo
// and the preview model; a save writes ConvertedList to disk. Tests check the globals beside the
// widgets, because the two may differ on purpose, for example after a clear. An answer has to be
// queued before the click that opens its dialog. QObject comes first among the bases because moc
// requires it.
class TestImportPage : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TEditListForm> editor;
    // Borrowed from the editor, which owns the page; it is valid between the creation of the form
    // and cleanup().
    TImportPage *page = nullptr;

    // Ends in a slash, so path() can append a bare name and the result can be compared directly
    // with a remembered folder.
    QString folder() const { return services->folders.root.path() + QStringLiteral("/files/"); }
    QString path(const char *name) const { return folder() + QString::fromLatin1(name); }

    // Brings up the editor with its import tab in front. Tests that need a prepared settings file
    // repeat these steps themselves, since the file has to exist before the form is built.
    void start()
    {
        // DataDir and SettingsFile are set before the form is created, because the page takes its
        // separator, word wrap and column widths from the settings at that moment.
        DataDir = services->folders.root.path() + QStringLiteral("/data/");
        QDir().mkpath(DataDir);
        SettingsFile = DataDir + QStringLiteral("Spectrelle.ini");
        editor = std::make_unique<TEditListForm>();
        page = editor->ImportPage;
        QVERIFY(page);
        editor->PageControl1->setCurrentIndex(2);
    }

    // The user picks the file in the next open or save dialog.
    void answerDialog(const QString &fileName, int filterIndex = 1)
    {
        // Answers are queued and used by later dialogs; a dialog that finds none counts as
        // cancelled, which some tests use on purpose to look at its request.
        services->prompts.files.push_back(FileDialogResult{fileName, filterIndex});
    }

    // The click runs its handler directly, so the file is loaded, or refused, by the time this
    // returns.
    void openHexText(const QString &fileName)
    {
        answerDialog(fileName);
        page->btnOpenFile->click();
    }

    // Reads the key back from the settings file, not from the page, so it shows what was really
    // stored; a key that was never written gives an empty string.
    QString filesKey(const char *key) const { return ReadFilesString(QString::fromLatin1(key), SettingsFile); }
    QList<PromptRecord> boxes(const char *kind) const { return services->prompts.ofKind(QString::fromLatin1(kind)); }
    QString shownSource() const { return page->HEXMemo->toPlainText(); }
    QString converted() const { return page->RGBMemo->toPlainText(); }

    // Asks the model directly instead of the view, so colours and texts can be checked by role
    // without painting anything.
    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return page->PreviewModel()->data(page->PreviewModel()->index(row, column), role);
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so no row sees the
    // editor of another. The list globals are reset here too: dropsOntoTheTab, for one, expects
    // ConvertedList to be empty without clearing it.
    void init()
    {
        startMainUnit();
        InitialiseEditListUnit();
    }
    void cleanup()
    {
        // The pointer is dropped first because it would dangle once the editor is gone. The form
        // is then destroyed before stopMainUnit() ends the surroundings it was built in, the
        // reverse of the order of setup.
        page = nullptr;
        editor.reset();
        InitialiseEditListUnit();
        stopMainUnit();
    }

    // Pins the state of a page opened with no stored settings: captions, tooltips, the initial
    // choices and the default widths.
    void controlsAndTexts()
    {
        start();
        QCOMPARE(control<QPushButton>(page, "btnOpenFile")->text(), QStringLiteral("Open File"));
        QCOMPARE(page->btnOpenFile->toolTip(),
                 QStringLiteral(" Open and convert\n  Syntax File: <color Name>[separator]<#color code>  "));
        QCOMPARE(control<QPushButton>(page, "btnConvert")->text(), QStringLiteral("Convert to RGB"));
        QCOMPARE(page->btnConvert->toolTip(), QStringLiteral(" Syntax File: <#color Code>[separator]<color name>  "));
        QCOMPARE(control<QPushButton>(page, "btnSwapConvert")->text(), QStringLiteral("Swap/convert to RGB"));
        QCOMPARE(page->btnSwapConvert->toolTip(),
                 QStringLiteral(" Open swap and convert\n  Syntax File: <#color Code>[separator]<color name>  "));
        QCOMPARE(control<QPushButton>(page, "btnImportGimp")->text(), QStringLiteral("Import GIMP palette"));
        QCOMPARE(control<QPushButton>(page, "btnImportOKlch")->text(), QStringLiteral("Import from :root { }"));
        QCOMPARE(page->btnImportOKlch->toolTip(), QStringLiteral("Import colors from :root{ } from a CSS or HTML file"));
        QCOMPARE(control<QPushButton>(page, "btnClear1")->text(), QStringLiteral("Clear List"));
        QCOMPARE(control<QPushButton>(page, "btnClear2")->text(), QStringLiteral("Clear List"));
        QCOMPARE(control<QPushButton>(page, "btnSaveNewList")->text(), QStringLiteral("Save New List"));
        QCOMPARE(control<QPushButton>(page, "btnSaveLoadNewList")->text(), QStringLiteral("Save and Open New List"));
        // Both save buttons start disabled because there is no converted list yet; a conversion
        // that finds colours enables them.
        QVERIFY(!page->btnSaveNewList->isEnabled());
        QVERIFY(!page->btnSaveLoadNewList->isEnabled());
        QCOMPARE(control<QLabel>(page, "Label3")->text(), QStringLiteral("Select Separator:"));
        QCOMPARE(control<QLabel>(page, "Label7")->text(), QStringLiteral("..."));
        QCOMPARE(control<QCheckBox>(page, "cbWordWrap")->text(), QStringLiteral("Word Wrap"));
        auto *separator = control<QComboBox>(page, "cbSeparator");
        // The valid indexes are therefore 0 to 6. The tests below use 0 for the blank, 2 for the
        // semicolon, 3 for the bar, 4 for the colon and 6 for the tab.
        QCOMPARE(separator->count(), 7);
        QCOMPARE(separator->itemText(0), QStringLiteral(" - space"));
        QCOMPARE(separator->itemText(6), QStringLiteral("    tab"));
        QCOMPARE(separator->currentIndex(), 0);
        auto *tabs = control<QTabWidget>(page, "PC2");
        QCOMPARE(tabs->toolTip(), QStringLiteral("Tintoria Color File"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("  Colors  "));
        QCOMPARE(tabs->tabText(1), QStringLiteral("  Tintoria Color File   "));
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(control<QPlainTextEdit>(page, "HEXMemo")->isReadOnly());
        QVERIFY(control<QLineEdit>(page, "Edit2")->isReadOnly());
        auto *view = control<QTableView>(page, "ListView1");
        QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Color"));
        // These widths apply when the settings hold none; settingsRoundTrip() covers stored ones.
        QCOMPARE(view->columnWidth(0), 170);
        QCOMPARE(view->columnWidth(1), 308);
        QCOMPARE(view->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        control<QPlainTextEdit>(page, "RGBMemo");
        // The shared header controls move onto this tab's header.
        QCOMPARE(editor->cbShowColorValues->parentWidget(), editor->Panel9);
        QCOMPARE(editor->CopyAsCLE->parentWidget(), editor->Panel9);
    }

    // Each row gives the bytes of a source file, the index to choose in cbSeparator, and the
    // expected result with its lines joined by a line feed.
    void convertWithSeparators_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("separator");
        QTest::addColumn<QString>("converted");
        // Four lines give two colours: the // line and the line without a code are dropped. The
        // blank after the semicolon does not become part of the name or code, and lower-case
        // digits count, so ff8000 gives 255 128 0.
        QTest::newRow("semicolons, comments and a line without a colour")
            << QByteArray("// my colours\r\nRed;#FF0000\r\nOrange; #ff8000\r\nno colour here\r\n") << 2
            << "Red,255 0 0\nOrange,255 128 0";
        // A short code is not widened to six digits: #F00 becomes 0 0 0 instead of 255 0 0, and
        // the line still counts as a colour.
        QTest::newRow("three-digit code gives black") << QByteArray("Red #F00\n") << 0 << "Red,0 0 0";
        // With the tab chosen the blank inside the name is ordinary text, so "Dark Sky" stays
        // whole; 00BFFF gives 0, 191, 255.
        QTest::newRow("tab separator, a name with blanks")
            << QByteArray("Dark Sky\t#00BFFF\n") << 6 << "Dark Sky,0 191 255";
        // The result line uses a comma between name and values, so a name that holds a comma is
        // quoted to keep the line readable as two fields.
        QTest::newRow("bar separator, a comma in the name quoted")
            << QByteArray("Red, dark|#8B0000\n") << 3 << "\"Red, dark\",139 0 0";
        QTest::newRow("a code that is not hexadecimal skips only its line")
            << QByteArray("Bad:#GGHHII\nGood:#010203\n") << 4 << "Good,1 2 3";
    }

    void convertWithSeparators()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, separator);
        QFETCH(QString, converted);
        start();
        writeAll(path("colours.txt"), file);
        openHexText(path("colours.txt"));
        QCOMPARE(page->Edit2->text(), path("colours.txt"));
        // The separator is chosen after the file was opened and still takes effect, since it is
        // the conversion that uses it and not the loading.
        page->cbSeparator->setCurrentIndex(separator);
        page->btnConvert->click();
        // The local variable made by QFETCH hides the method of the same name, so the method has
        // to be called through this.
        QCOMPARE(this->converted(), converted);
        // The pane and the global list have to hold the same lines in the same order; the label
        // and the preview's row count are then checked against the list's size.
        QCOMPARE(ConvertedList, converted.split(u'\n'));
        QCOMPARE(page->Label7->text(), QStringLiteral("Found Colors: %1").arg(ConvertedList.size()));
        QCOMPARE(page->PreviewModel()->rowCount(), ConvertedList.size());
        QVERIFY(page->btnSaveNewList->isEnabled());
        QVERIFY(page->btnSaveLoadNewList->isEnabled());
        // The source is the file as shown, separators and all.
        QCOMPARE(ImportLines, page->HEXMemo->toPlainText().split(u'\n'));
    }

    // A text in which any line begins with "#" is code-first: "Convert to
    // RGB" changes nothing at all, the last result stays.
    void convertRefusesACodeFirstText()
    {
        // A good conversion comes first, so that there is a result that a refused one could
        // wrongly replace.
        start();
        writeAll(path("names.txt"), "Red;#FF0000\r\n");
        openHexText(path("names.txt"));
        page->cbSeparator->setCurrentIndex(2);
        page->btnConvert->click();
        QCOMPARE(page->Label7->text(), QStringLiteral("Found Colors: 1"));

        // The first line is name-first and would convert by itself. The second starts with two
        // blanks before its "#", which shows that leading blanks do not hide a code and that one
        // such line is enough to refuse the whole text.
        writeAll(path("codes.txt"), "Blue;#0000FF\r\n  #00FF00;Green\r\n");
        openHexText(path("codes.txt"));
        page->btnConvert->click();
        QCOMPARE(ConvertedList, Lines{"Red,255 0 0"});
        QCOMPARE(converted(), QStringLiteral("Red,255 0 0"));
        QCOMPARE(page->Label7->text(), QStringLiteral("Found Colors: 1"));
        QCOMPARE(page->PreviewModel()->rowCount(), 0); // the new source hid the rows
        QCOMPARE(ImportLines, (Lines{"Blue;#0000FF", "  #00FF00;Green"}));
        // The refusal is silent: the user gets no information box.
        QVERIFY(boxes("information").isEmpty());
    }

    // Covers the conversion for code-first files, first with a proper one, then with two texts it
    // leaves alone. The first result has to survive both.
    void swapConvert()
    {
        start();
        writeAll(path("codes.txt"), "// codes\n#FF0000 Red\n#0000FF Dark Blue\n");
        openHexText(path("codes.txt"));
        page->cbSeparator->setCurrentIndex(0);
        page->btnSwapConvert->click();
        // With the blank as separator the name ends at the next blank, so "Dark Blue" is cut to
        // "Dark". The // line is skipped and does not make the text count as name-first.
        QCOMPARE(ConvertedList, (Lines{"Red,255 0 0", "Dark,0 0 255"}));
        QCOMPARE(page->Label7->text(), QStringLiteral("Found Colors: 2"));
        QCOMPARE(page->cbSeparator->currentIndex(), 0);
        // The swap works on the lines without leaving its swapped form behind: the source still
        // has the codes in front and the comment line in place.
        QCOMPARE(ImportLines, (Lines{"// codes", "#FF0000 Red", "#0000FF Dark Blue"}));

        // A name-first line among them: nothing is converted, and the source
        // is still the text the pane shows, not the swapped lines.
        writeAll(path("mixed.txt"), "#00FF00 Green\nRed #FF0000\n");
        openHexText(path("mixed.txt"));
        page->cbSeparator->setCurrentIndex(0);
        page->btnSwapConvert->click();
        QCOMPARE(ConvertedList, (Lines{"Red,255 0 0", "Dark,0 0 255"}));
        QCOMPARE(ImportLines, (Lines{"#00FF00 Green", "Red #FF0000"}));
        QCOMPARE(shownSource(), QStringLiteral("#00FF00 Green\nRed #FF0000"));
        page->btnConvert->click(); // still code-first for the name-first conversion
        QCOMPARE(ConvertedList, (Lines{"Red,255 0 0", "Dark,0 0 255"}));

        // Without any code-first line: nothing happens.
        writeAll(path("names.txt"), "Blue #0000FF\n");
        openHexText(path("names.txt"));
        page->btnSwapConvert->click();
        QCOMPARE(ConvertedList, (Lines{"Red,255 0 0", "Dark,0 0 255"}));
    }

    // The open dialog remembers its filter, file name and folder; the next
    // one starts from them.
    void openDialogsRememberTheirFiles_data()
    {
        // The three keys are listed in the order the test reads them: filter index, file name,
        // folder.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("hexadecimal text") << "btnOpenFile" << "Open a hexadecimal File"
                                          << "HEX File|*.txt|All Files|*.*" << QString()
                                          << QStringList{"FIHexF", "FNHexF", "LOPHexF"};
        QTest::newRow("GIMP palette") << "btnImportGimp" << "Open GIMP Palette" << "GIMP Palette|*.gpl|All Files|*.*"
                                      << ".gpl" << QStringList{"FIgim", "FNgim", "LOPgim"};
        QTest::newRow("CSS root rules") << "btnImportOKlch" << "Open OKLCH root files"
                                        << "OKlch root Files|*.css|Text File|*.txt|All Files|*.*" << ".css"
                                        << QStringList{"FIokl", "FNokl", "LOPokl"};
    }

    void openDialogsRememberTheirFiles()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, extension);
        QFETCH(QStringList, keys);
        start();
        // One file serves all three buttons. It needs the exact palette header, or the GIMP import
        // would refuse it and not remember its name.
        writeAll(path("source.gpl"), "GIMP Palette\n1 2 3 One\n");
        // Filter 2 differs from the helper's usual 1, so a stored 2 must come from this answer.
        answerDialog(path("source.gpl"), 2);
        control<QPushButton>(page, button)->click();
        QCOMPARE(ReadFilesInteger(keys[0], SettingsFile), 2);
        QCOMPARE(ReadFilesString(keys[1], SettingsFile), QStringLiteral("source.gpl"));
        // The folder may be stored with the platform's own separators, so it is brought to forward
        // slashes before it is compared.
        QCOMPARE(QDir::fromNativeSeparators(ReadFilesFolder(keys[2], SettingsFile)), folder());
        // The line end after the last line does not show up as an extra empty line in the pane.
        QCOMPARE(shownSource(), QStringLiteral("GIMP Palette\n1 2 3 One"));
        QCOMPARE(page->Edit2->text(), path("source.gpl"));

        control<QPushButton>(page, button)->click(); // cancelled
        // Even a cancelled dialog leaves its request in the record, so the title, filter and
        // starting values can be checked without opening another file.
        const FileDialogRequest request = services->prompts.fileRequests.last();
        QCOMPARE(request.title, title);
        QCOMPARE(request.filter, filter);
        QCOMPARE(request.defaultExtension, extension);
        QCOMPARE(request.filterIndex, 2);
        QCOMPARE(request.fileName, QStringLiteral("source.gpl"));
        QCOMPARE(QDir::fromNativeSeparators(request.folder), folder());
        QCOMPARE(shownSource(), QStringLiteral("GIMP Palette\n1 2 3 One"));
    }

    // A source that cannot be read: an error box naming it, and nothing
    // else changes (not the source, the views or the remembered keys).
    void unreadableSourceChangesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("hexadecimal text") << "btnOpenFile";
        QTest::newRow("GIMP palette") << "btnImportGimp";
        QTest::newRow("CSS root rules") << "btnImportOKlch";
    }

    void unreadableSourceChangesNothing()
    {
        QFETCH(QString, button);
        start();
        writeAll(path("first.txt"), "Red #FF0000\n");
        openHexText(path("first.txt"));
        page->btnConvert->click();
        // Taken after the first file was opened, so the snapshot already holds the keys that this
        // opening wrote; a failed one must not alter a single byte of it.
        const QByteArray settingsBefore = readAll(SettingsFile);

        // A file beyond the size any source can have (sparse, so cheap).
        {
            // One byte over the limit is enough to be refused. The inner block closes the file
            // before the page tries to open it.
            QFile huge(path("huge.txt"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(MaxColorListFileSize + 1));
        }
        // Three different failures have to end the same way: a file that does not exist, a folder
        // in place of a file, and a file over the size limit.
        for (const QString &bad : {path("missing.txt"), folder(), path("huge.txt")}) {
            answerDialog(bad);
            control<QPushButton>(page, button)->click();
            // Makes sure there is a box before last() is called, which must not be used on an
            // empty list.
            QCOMPARE(boxes("error").size() > 0, true);
            QVERIFY(boxes("error").last().text.contains(bad));
            QCOMPARE(boxes("error").last().title, QStringLiteral("Spectrelle"));
        }
        QCOMPARE(readAll(SettingsFile), settingsBefore);
        QCOMPARE(shownSource(), QStringLiteral("Red #FF0000"));
        QCOMPARE(ImportLines, Lines{"Red #FF0000"});
        QCOMPARE(page->Edit2->text(), path("first.txt"));
        QCOMPARE(ConvertedList, Lines{"Red,255 0 0"});
        QCOMPARE(page->Label7->text(), QStringLiteral("Found Colors: 1"));
    }

    // Sources are read as the list files are: a byte-order mark skipped, any
    // line end, and bytes that are not UTF-8 as Latin-1.
    void sourceEncodings()
    {
        start();
        // The file starts with the three-byte mark, which must not end up in the first name. The ü
        // is the UTF-8 pair C3 BC, a lone carriage return ends the first line, and the last line
        // has no line end at all.
        writeAll(path("bom.txt"), "\xEF\xBB\xBFGr\xC3\xBCn;#00FF00\rBlau;#0000FF");
        openHexText(path("bom.txt"));
        page->cbSeparator->setCurrentIndex(2);
        page->btnConvert->click();
        QCOMPARE(ConvertedList, (Lines{QStringLiteral("Grün,0 255 0"), "Blau,0 0 255"}));

        // A single byte FC followed by "n" is not valid UTF-8, so the text is taken as Latin-1,
        // where FC is ü. The name comes out the same as from the UTF-8 file.
        writeAll(path("latin1.txt"), "Gr\xFCn;#00FF00\r\n");
        openHexText(path("latin1.txt"));
        page->btnConvert->click();
        QCOMPARE(ConvertedList, (Lines{QStringLiteral("Grün,0 255 0")}));
    }

    void gimpPalette()
    {
        start();
        // Covers the kinds of line a palette can have: header fields and the "#" line are passed
        // over, a colour without a name is called Color_ and its place among the colours, and "12
        // 34" is dropped for want of a third number.
        writeAll(path("test.gpl"), "GIMP Palette\nName: Test\nColumns: 2\n#\n255   0   0\tRed\n  0 128 255\n12 34\n");
        answerDialog(path("test.gpl"));
        page->btnImportGimp->click();
        // The import converts at once, without btnConvert. Its values are padded to three digits,
        // 000 for 0, unlike the hexadecimal conversions, which write a plain 0.
        QCOMPARE(ConvertedList, (Lines{"Red,255 000 000", "Color_2,000 128 255"}));
        QCOMPARE(converted(), QStringLiteral("Red,255 000 000\nColor_2,000 128 255"));
        QCOMPARE(page->Label7->text(), QStringLiteral("Found Colors: 2"));
        QCOMPARE(page->PreviewModel()->rowCount(), 2);
        QCOMPARE(page->Edit2->text(), path("test.gpl"));
    }

    // A file whose first line is not "GIMP Palette" (an empty file has none)
    // is refused with the information box; only its folder is remembered,
    // and the source stays what the pane shows.
    void gimpHeaderRefused_data()
    {
        // The header has to match exactly: neither a trailing blank nor a difference in case is
        // forgiven.
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("trailing blank") << QByteArray("GIMP Palette \n1 2 3\n");
        QTest::newRow("lower case") << QByteArray("gimp palette\n1 2 3\n");
        QTest::newRow("empty file") << QByteArray();
    }

    void gimpHeaderRefused()
    {
        QFETCH(QByteArray, file);
        start();
        writeAll(path("shown.txt"), "Red #FF0000\n");
        openHexText(path("shown.txt"));
        page->btnConvert->click();

        // The bad palette lies in a folder of its own, so the remembered folder can be told apart
        // from that of the file opened before.
        QDir().mkpath(folder() + QStringLiteral("palettes"));
        writeAll(path("palettes/bad.gpl"), file);
        answerDialog(path("palettes/bad.gpl"));
        page->btnImportGimp->click();
        QCOMPARE(boxes("information").size(), 1);
        QCOMPARE(boxes("information").first().text,
                 QStringLiteral("The first line of a Palette File should start with GIMP Palette"));
        // The refusal empties the count label although the earlier result is kept, so here the
        // label does not reflect ConvertedList.
        QCOMPARE(page->Label7->text(), QString());
        QCOMPARE(QDir::fromNativeSeparators(filesKey("LOPgim")), folder() + QStringLiteral("palettes/"));
        QCOMPARE(filesKey("FNgim"), QString());
        QCOMPARE(ImportLines, Lines{"Red #FF0000"});
        QCOMPARE(shownSource(), QStringLiteral("Red #FF0000"));
        QCOMPARE(page->Edit2->text(), path("shown.txt"));
        QCOMPARE(ConvertedList, Lines{"Red,255 0 0"});
        // Converting again shows that the source lines are still usable and were not replaced by
        // those of the refused palette.
        page->btnConvert->click();
        QCOMPARE(ConvertedList, Lines{"Red,255 0 0"});
    }

    // After "Clear List" the pane shows nothing while a conversion could
    // still read the old lines; a refused palette or a swap that converted
    // nothing leaves the source what the pane shows, not those old lines.
    void sourceIsThePaneAfterARefusal()
    {
        start();
        writeAll(path("a.txt"), "Red #FF0000\n");
        openHexText(path("a.txt"));
        page->btnClear1->click();
        writeAll(path("bad.gpl"), "gimp palette\n1 2 3\n");
        answerDialog(path("bad.gpl"));
        page->btnImportGimp->click();
        QCOMPARE(boxes("information").size(), 1);
        // An empty pane has to give a list with no lines, not a list with one empty line, which is
        // what splitting an empty text would give.
        QCOMPARE(ImportLines, Lines{});
        // Had the cleared lines stayed as the source, this click would bring back "Red,255 0 0".
        page->btnConvert->click();
        QCOMPARE(ConvertedList, Lines{});
        QCOMPARE(converted(), QString());

        writeAll(path("mixed.txt"), "#00FF00 Green\nRed #FF0000\n");
        openHexText(path("mixed.txt"));
        page->btnClear1->click();
        page->cbSeparator->setCurrentIndex(0);
        // The swap still reads the two lines of the cleared file and refuses them for the
        // name-first one; after that the empty pane is the source.
        page->btnSwapConvert->click();
        QCOMPARE(ConvertedList, Lines{});
        QCOMPARE(ImportLines, Lines{});
    }

    void cssRootRules()
    {
        start();
        // One rule for each notation. #3366cc gives 51 102 204, and the 50% grey 127.5 rounds to
        // 128. The display-p3 channels are scaled by 255 directly, so 1 0.5 0 gives 255 128 0. The
        // var() reference and the malformed 1.2.3 yield nothing, and the .dark block is outside
        // :root and does not count.
        writeAll(path("theme.css"), "/* theme */\n:root {\n  --primary: #3366cc; /* brand */\n"
                                    "  --accent: rgb(255 128 0);\n  --muted: hsl(0, 0%, 50%);\n"
                                    "  --ok: hsl(120 100% 50%);\n  --p3: color(display-p3 1 0.5 0);\n"
                                    "  --none: var(--primary);\n  --bad: rgb(1.2.3, 0, 0);\n}\n"
                                    ".dark { --primary: #000; }\n");
        answerDialog(path("theme.css"));
        page->btnImportOKlch->click();
        // The names keep their leading dashes, and the colours stay in the order of the file.
        QCOMPARE(ConvertedList, (Lines{"--primary,51 102 204", "--accent,255 128 0", "--muted,128 128 128",
                                       "--ok,0 255 0", "--p3,255 128 0"}));
        QCOMPARE(page->Label7->text(), QStringLiteral("Found Colors: 5"));
        QCOMPARE(page->PreviewModel()->rowCount(), 5);
        QVERIFY(boxes("error").isEmpty());

        // Nothing to take: an empty result, no message.
        writeAll(path("plain.css"), "body { color: #fff; }\n");
        answerDialog(path("plain.css"));
        page->btnImportOKlch->click();
        // Unlike a refused palette, a readable file without root colours does replace the result:
        // the five colours from before are gone.
        QCOMPARE(ConvertedList, Lines{});
        QCOMPARE(page->Label7->text(), QStringLiteral("Found Colors: 0"));
        QVERIFY(!page->btnSaveNewList->isEnabled());
        // The record counts file dialogs as well as boxes, so exactly two entries mean that no
        // message was shown.
        QVERIFY(services->prompts.records.size() == 2); // the two open dialogs
    }

    // The preview's value cell: the colour in the notation of the moment,
    // on the colour itself, readable only with "Show Color Values".
    void previewCells()
    {
        start();
        // The first name is already quoted in the source because of its comma. The cell shows it
        // without the quotes, while ConvertedList keeps them.
        writeAll(path("colours.txt"), "\"Red, dark\";#8B0000\nWhite;#FFFFFF\n");
        openHexText(path("colours.txt"));
        page->cbSeparator->setCurrentIndex(2);
        page->btnConvert->click();
        editor->NotationChanged(0); // "# hex"
        QCOMPARE(cell(0, 0).toString(), QStringLiteral("Red, dark"));
        QCOMPARE(cell(0, 1).toString(), QStringLiteral("#8B0000"));
        editor->NotationChanged(3); // "RGB"
        QCOMPARE(cell(1, 1).toString(), QStringLiteral("255,255,255"));
        // The background comes from the colour itself and does not depend on the notation: 8B is
        // 139.
        QCOMPARE(cell(0, 1, Qt::BackgroundRole).value<QColor>(), QColor(139, 0, 0));

        editor->cbShowColorValues->setChecked(true);
        // With values shown, the text takes whichever of black and white stands out: white on the
        // dark red, black on white.
        QCOMPARE(cell(0, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(cell(1, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        // The spy is created after the box was ticked, so it counts just the two changes that
        // follow, with one signal for each.
        QSignalSpy repaints(page->PreviewModel(), &QAbstractItemModel::dataChanged);
        editor->cbShowColorValues->setChecked(false);
        QCOMPARE(repaints.size(), 1);
        // Values are hidden by drawing the text in the colour of its own cell; the display text is
        // still there for the model to return.
        QCOMPARE(cell(0, 1, Qt::ForegroundRole).value<QColor>(), QColor(139, 0, 0));
        QCOMPARE(cell(1, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        editor->NotationChanged(0);
        QCOMPARE(repaints.size(), 2);
        // Changing the notation affects how cells are shown and never rewrites the converted
        // lines, which a save would write.
        QCOMPARE(ConvertedList, (Lines{"\"Red, dark\",139 0 0", "White,255 255 255"}));
    }

    // Opening another source hides the preview's rows, but the result stays
    // and the save buttons still save it.
    void newSourceKeepsTheResult()
    {
        start();
        writeAll(path("a.txt"), "Red #FF0000\n");
        openHexText(path("a.txt"));
        page->btnConvert->click();
        writeAll(path("b.txt"), "Blue #0000FF\n");
        openHexText(path("b.txt"));
        QCOMPARE(page->PreviewModel()->rowCount(), 0);
        QCOMPARE(page->Label7->text(), QStringLiteral("Found Colors: 1"));
        // Works out the button states afresh. They have to follow ConvertedList and not the
        // preview, which has no rows at this point.
        page->RefreshImportButtons();
        QVERIFY(page->btnSaveNewList->isEnabled());
        answerDialog(DataDir + QStringLiteral("kept.kll"));
        page->btnSaveNewList->click();
        // The saved line is Red from the first file, not Blue from the one now shown, and it ends
        // in a carriage return and line feed.
        QCOMPARE(readAll(DataDir + QStringLiteral("kept.kll")), QByteArray("Red,255 0 0\r\n"));
    }

    // The two clear buttons act on different halves: btnClear1 empties the source side of the
    // page, btnClear2 the result. Either leaves the other half alone.
    void clearing()
    {
        start();
        writeAll(path("a.txt"), "Red #FF0000\n");
        openHexText(path("a.txt"));
        page->btnConvert->click();

        page->btnClear1->click();
        QCOMPARE(shownSource(), QString());
        QCOMPARE(page->Edit2->text(), QString());
        QCOMPARE(page->Label7->text(), QString());
        QCOMPARE(ImportLines, Lines{"Red #FF0000"}); // still the source
        QCOMPARE(ConvertedList, Lines{"Red,255 0 0"});

        page->btnClear2->click();
        QCOMPARE(converted(), QString());
        QCOMPARE(ConvertedList, Lines{});
        QCOMPARE(page->PreviewModel()->rowCount(), 0);
        QVERIFY(!page->btnSaveNewList->isEnabled());
        QVERIFY(!page->btnSaveLoadNewList->isEnabled());

        // A conversion still reads the source lines; then the source is the
        // (empty) pane.
        page->btnConvert->click();
        QCOMPARE(ConvertedList, Lines{"Red,255 0 0"});
        QCOMPARE(ImportLines, Lines{});
        page->btnClear2->click();
        // The conversion before this one took the empty pane as the new source, so the same click
        // now finds nothing.
        page->btnConvert->click();
        QCOMPARE(ConvertedList, Lines{});
    }

    void saveNewList()
    {
        start();
        // The separator is still the blank, yet the name-first conversion keeps "Red, dark" whole,
        // since the name runs up to the code. The swap conversion would end a name at the first
        // blank.
        writeAll(path("a.txt"), "Red, dark #8B0000\nOrange #FF8000\n");
        openHexText(path("a.txt"));
        page->btnConvert->click();
        const QString target = DataDir + QStringLiteral("new list.kll");
        answerDialog(target, 2);
        page->btnSaveNewList->click();
        const FileDialogRequest request = services->prompts.fileRequests.last();
        QCOMPARE(request.title, QStringLiteral("Save New List"));
        QCOMPARE(request.filter,
                 QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*"));
        QCOMPARE(request.defaultExtension, QStringLiteral(".kll"));
        QCOMPARE(request.folder, DataDir);
        QVERIFY(request.overwritePrompt);
        QCOMPARE(readAll(target), QByteArray("\"Red, dark\",139 0 0\r\nOrange,255 128 0\r\n"));
        QCOMPARE(ReadFilesInteger(QStringLiteral("FISHexF"), SettingsFile), 2);
        QCOMPARE(filesKey("FNSHexF"), QStringLiteral("new list.kll"));
        QVERIFY(boxes("information").isEmpty() && boxes("error").isEmpty());

        // The next save starts from the remembered filter and name, always in
        // the data folder.
        page->btnSaveNewList->click();
        QCOMPARE(services->prompts.fileRequests.last().filterIndex, 2);
        QCOMPARE(services->prompts.fileRequests.last().fileName, QStringLiteral("new list.kll"));
        QCOMPARE(services->prompts.fileRequests.last().folder, DataDir);
    }

    void saveRefusedOrFailed()
    {
        start();
        writeAll(path("a.txt"), "Red #FF0000\n");
        openHexText(path("a.txt"));
        page->btnConvert->click();

        // The file exists with known contents, so an overwrite would show up in the comparison
        // below.
        writeAll(DataDir + QStringLiteral("old.ini"), "[keep]\r\n");
        answerDialog(DataDir + QStringLiteral("old.ini"));
        page->btnSaveNewList->click();
        QCOMPARE(boxes("information").size(), 1);
        QCOMPARE(boxes("information").first().text, QStringLiteral(".ini is not permitted extension"));
        QCOMPARE(readAll(DataDir + QStringLiteral("old.ini")), QByteArray("[keep]\r\n"));
        // A refused name is not remembered either, so the next save does not suggest it.
        QCOMPARE(filesKey("FNSHexF"), QString());

        // A folder where the file should be: the write fails, an error box
        // names it, nothing is remembered and nothing is opened.
        QDir().mkpath(DataDir + QStringLiteral("taken.kll"));
        const QString before = CurrentListFile;
        answerDialog(DataDir + QStringLiteral("taken.kll"));
        page->btnSaveLoadNewList->click();
        QCOMPARE(boxes("error").size(), 1);
        QVERIFY(boxes("error").first().text.contains(DataDir + QStringLiteral("taken.kll")));
        QCOMPARE(filesKey("FNSHexF"), QString());
        QCOMPARE(CurrentListFile, before);
        QCOMPARE(editor->PageControl1->currentIndex(), 2);
    }

    // "Save and Open New List": the file becomes the current list and the
    // editor shows it on its first tab, with an empty undo memory.
    void saveAndOpen()
    {
        // CurrentListFile has to be set before Activate(), which loads that file into the editor.
        start();
        writeAll(DataDir + QStringLiteral("old.kll"), "Old,1 2 3\r\n");
        CurrentListFile = DataDir + QStringLiteral("old.kll");
        editor->Controller()->Activate();
        QVERIFY(ListEditorOpen);
        editor->Controller()->RenameRow(0, QStringLiteral("Renamed"));
        // With the changed flag cleared, no question about unsaved edits comes up. The undo step
        // is left in place so that the count of 0 at the end can be credited to the opening.
        editor->Controller()->SetChanged(false); // as after Apply: the undo step stays
        QCOMPARE(editor->Controller()->slUndoRedoVM.UndoCount(), 1);
        editor->PageControl1->setCurrentIndex(2);

        writeAll(path("a.txt"), "Red #FF0000\nOrange #FF8000\n");
        openHexText(path("a.txt"));
        page->btnConvert->click();
        const QString target = DataDir + QStringLiteral("imported.kll");
        answerDialog(target);
        page->btnSaveLoadNewList->click();
        QCOMPARE(readAll(target), QByteArray("Red,255 0 0\r\nOrange,255 128 0\r\n"));
        QCOMPARE(CurrentListFile, target);
        QCOMPARE(EditedList, (Lines{"Red,255 0 0", "Orange,255 128 0"}));
        QCOMPARE(editor->PageControl1->currentIndex(), 0);
        QCOMPARE(editor->Controller()->slUndoRedoVM.UndoCount(), 0);
        // The rename was never written: opening the new list does not save the old one on the way.
        QCOMPARE(readAll(DataDir + QStringLiteral("old.kll")), QByteArray("Old,1 2 3\r\n"));
    }

    // Unsaved edits are asked about before the new list replaces them; No
    // keeps them, with their undo steps.
    void saveAndOpenAsksBeforeDroppingEdits()
    {
        // Same course as saveAndOpen(), but the changed flag stays set after the rename, so
        // opening the new list has to ask first.
        start();
        writeAll(DataDir + QStringLiteral("old.kll"), "Old,1 2 3\r\n");
        CurrentListFile = DataDir + QStringLiteral("old.kll");
        editor->Controller()->Activate();
        editor->Controller()->RenameRow(0, QStringLiteral("Renamed"));
        editor->PageControl1->setCurrentIndex(2);
        writeAll(path("a.txt"), "Red #FF0000\n");
        openHexText(path("a.txt"));
        page->btnConvert->click();
        answerDialog(DataDir + QStringLiteral("imported.kll"));
        // False stands for No. It is queued apart from the file answer, since the click leads to
        // both a save dialog and a question.
        services->prompts.answers.push_back(false);
        page->btnSaveLoadNewList->click();
        QCOMPARE(boxes("yesno").size(), 1);
        // The file is written even though the answer was No; the answer decides about opening it,
        // not about saving it.
        QCOMPARE(readAll(DataDir + QStringLiteral("imported.kll")), QByteArray("Red,255 0 0\r\n"));
        QCOMPARE(EditedList, Lines{"Renamed,1 2 3"});
        QCOMPARE(editor->Controller()->slUndoRedoVM.UndoCount(), 1);
        QVERIFY(editor->Controller()->ListChanged());
    }

    // A file dropped while the tab is shown becomes the source; elsewhere,
    // or with a refused extension, it is opened as the list.
    void dropsOntoTheTab()
    {
        start();
        writeAll(path("dropped.txt"), "Teal;#008080\n");
        // Of several dropped files the first is taken. The second does not exist on disk, and no
        // error box comes up for it, as the count of one further down confirms.
        editor->FormDropFiles({path("dropped.txt"), path("ignored.txt")});
        QCOMPARE(shownSource(), QStringLiteral("Teal;#008080"));
        QCOMPARE(page->Edit2->text(), path("dropped.txt"));
        QCOMPARE(ImportLines, Lines{"Teal;#008080"});
        // A drop loads the source but does not convert it; that still takes a click.
        QCOMPARE(ConvertedList, Lines{});
        QCOMPARE(filesKey("FNHexF"), QString()); // no dialog, no keys

        editor->FormDropFiles({path("gone.txt")});
        QCOMPARE(boxes("error").size(), 1);
        QVERIFY(boxes("error").first().text.contains(path("gone.txt")));
        QCOMPARE(shownSource(), QStringLiteral("Teal;#008080"));

        // The .css extension is not accepted as a dropped source, so the file is opened as the
        // list and the editor moves to its first tab.
        writeAll(path("list.css"), "Css,1 2 3\r\n");
        editor->FormDropFiles({path("list.css")});
        QCOMPARE(shownSource(), QStringLiteral("Teal;#008080"));
        QCOMPARE(editor->PageControl1->currentIndex(), 0);

        writeAll(path("other.txt"), "Other;#000000\n");
        // The .txt extension would be accepted on the import tab, but the drop before this one
        // left the first tab in front, so the source stays as it was.
        editor->FormDropFiles({path("other.txt")});
        QCOMPARE(shownSource(), QStringLiteral("Teal;#008080"));
    }

    // The separator, the word wrap and the preview's column widths come from
    // the settings and go back to them when the window is left.
    void settingsRoundTrip()
    {
        DataDir = services->folders.root.path() + QStringLiteral("/data/");
        QDir().mkpath(DataDir);
        SettingsFile = DataDir + QStringLiteral("Spectrelle.ini");
        // The values differ from the defaults checked in controlsAndTexts(), such as index 0 and
        // widths 170 and 308, so they can only have come from this file.
        writeAll(SettingsFile, "[Options]\r\ncbSeparator=6\r\nWrap=1\r\n[EdWindow]\r\nCol1b=120\r\nCol2b=200\r\n");
        editor = std::make_unique<TEditListForm>();
        page = editor->ImportPage;
        QCOMPARE(page->cbSeparator->currentIndex(), 6);
        QVERIFY(page->cbWordWrap->isChecked());
        QCOMPARE(page->HEXMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(page->ListView1->columnWidth(0), 120);
        QCOMPARE(page->ListView1->columnWidth(1), 200);

        page->cbSeparator->setCurrentIndex(3);
        page->cbWordWrap->setChecked(false);
        QCOMPARE(page->HEXMemo->lineWrapMode(), QPlainTextEdit::NoWrap);
        page->ListView1->setColumnWidth(0, 150);
        // Leaving the window is what writes the settings, so the file is opened for reading after
        // this call.
        editor->FormDeactivate();
        const TIniFile ini(SettingsFile);
        // The fallback values are ones the test does not expect, -1 and true, so a missing key
        // fails instead of passing by chance.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Options"), QStringLiteral("cbSeparator"), -1), 3);
        QCOMPARE(ini.ReadBool(QStringLiteral("Options"), QStringLiteral("Wrap"), true), false);
        QCOMPARE(ini.ReadInteger(QStringLiteral("EdWindow"), QStringLiteral("Col1b"), -1), 150);
        // The second column was not touched and has to be written back with the width it was
        // loaded with.
        QCOMPARE(ini.ReadInteger(QStringLiteral("EdWindow"), QStringLiteral("Col2b"), -1), 200);
    }

    // A stored separator index beyond the items selects none: no separator
    // is replaced, and the key then holds the index the chooser shows.
    void separatorOutOfRange()
    {
        DataDir = services->folders.root.path() + QStringLiteral("/data/");
        QDir().mkpath(DataDir);
        SettingsFile = DataDir + QStringLiteral("Spectrelle.ini");
        // The chooser has seven items, so 9 lies past its last index, 6.
        writeAll(SettingsFile, "[Options]\r\ncbSeparator=9\r\n");
        editor = std::make_unique<TEditListForm>();
        page = editor->ImportPage;
        editor->PageControl1->setCurrentIndex(2);
        QCOMPARE(page->cbSeparator->currentIndex(), -1);
        writeAll(path("a.txt"), "Sky;#87CEEB\n");
        openHexText(path("a.txt"));
        page->btnConvert->click();
        // With no separator to replace, all the text before the code is the name, semicolon
        // included; 87CEEB gives 135 206 235.
        QCOMPARE(ConvertedList, Lines{"Sky;,135 206 235"});
        editor->FormDeactivate();
        // The fallback is 0, so reading -1 proves that the key was rewritten: neither the old 9
        // nor a missing key would pass.
        QCOMPARE(TIniFile(SettingsFile).ReadInteger(QStringLiteral("Options"), QStringLiteral("cbSeparator"), 0), -1);
    }
};

// Supplies main() with the application object that widgets need. The generated moc file is
// included below because a class with Q_OBJECT declared in a .cpp file needs its meta-object code
// in the same unit.
QTEST_MAIN(TestImportPage)
#include "tst_ImportPage.moc"

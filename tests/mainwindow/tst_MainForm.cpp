/*
 * These Qt tests drive the whole main window against fixture folders and recorded prompts, and
 * check the settings files, the colour shown by the controls, the undo memory and the clipboard. A
 * test writes its settings or marker file first, then builds the form, which reads them. It
 * changes a colour through a control and compares the other controls with it. Destroying the form
 * stands for the program's exit and saves the settings, so files are read back after that step.
 * Settings also land in globals such as PortableMode and the Opt flags, which is why the unit is
 * started and stopped around each test.
 */
#include "mainwindow/MainSettings.h"

#include "colour/MyIniFiles.h"
#include "controls/ActiveCtrls.h"
#include "controls/AlphaPreviewPanel.h"
#include "controls/AlphaSlider.h"
#include "controls/ColorPanel.h"
#include "controls/HSVColorPickers.h"
#include "controls/PanelUndoRedo.h"
#include "controls/QtColor.h"
#include "controls/RGBColorPickers.h"
#include "controls/SpinEdit.h"
#include "controls/ToolButton.h"
#include "support/MainFormFixture.h"
#include "support/WidgetEvents.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <stdexcept>

namespace {

// Colours are held as $BBGGRR, so red sits in the low byte. Read as ordinary RRGGBB hex the same
// number would be blue.
constexpr TGraphicsColor clRed = 0x0000FF;

// Asks for the Active group by name, so the answer does not depend on whether the window is the
// active one while the test runs.
QColor shownText(const QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::Text);
}

// Base is the palette role that text entry widgets paint behind their text. Window would give the
// colour around them instead.
QColor shownBackground(const QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::Base);
}

} // namespace

// QObject has to stay the first base, because moc requires it. The private slots are what Qt Test
// runs, so helpers must stay outside that section or they would be taken for tests.
class TestMainForm : public QObject, protected MainFormFixture
{
    Q_OBJECT

    QString marker() const { return programFolder() + QStringLiteral("tn_portable.ini"); }

    // Building the form is the program's start: it reads the marker and settings that exist at
    // that moment. The caller owns the form, and resetting the pointer is the exit that saves.
    std::unique_ptr<TMainForm> start() { return std::make_unique<TMainForm>(); }

private slots:
    // Runs before each test function and again before each row of a data-driven one. Files a test
    // needs can therefore be written only in its own body, after this and before start().
    void init() { startMainUnit(); }

    // Runs even when a check has failed and left the test early. A local form is already destroyed
    // by then, so its exit still happens while the unit is running.
    void cleanup() { stopMainUnit(); }

    // Pins down the defaults. The start colour 0x1313E8 has blue 0x13, green 0x13 and red 0xE8,
    // which the edit box turns round to #E81313.
    void firstStartWithNoFiles()
    {
        auto form = start();
        QCOMPARE(form->pos(), QPoint(15, 15));
        QCOMPARE(NormalWidth, 569);
        QCOMPARE(FullWidth, 835);
        QCOMPARE(form->width(), NormalWidth);
        QCOMPARE(control<TSpinEdit>(form.get(), "seZoom")->value(), 18);
        QCOMPARE(form->CurrentColor(), TGraphicsColor(0x1313E8));
        QCOMPARE(control<QLineEdit>(form.get(), "EdColor")->text(), QStringLiteral("#E81313"));
        // The panels are numbered from 1 and the default array from 0, so pStack1 is compared with
        // entry 0. The name is kept in a local because constData() points into it.
        for (int slot = 1; slot <= 16; ++slot) {
            const QByteArray name = "pStack" + QByteArray::number(slot);
            QCOMPARE(control<TColorPanel>(form.get(), name.constData())->color(), DefaultStackColors[slot - 1]);
        }
        // The alpha controls count in percent, while the preview and the label count from 0 to
        // 255. The defaults of 100 and 255 are the same full opacity.
        QCOMPARE(control<TSpinEdit>(form.get(), "spAlpha")->value(), 100);
        QCOMPARE(control<TAlphaSlider>(form.get(), "AlphaPicker")->value(), 100);
        QCOMPARE(control<TAlphaPreviewPanel>(form.get(), "BCPanel")->opacity(), 255);
        QCOMPARE(control<QLabel>(form.get(), "lbAlpha")->text(), QStringLiteral("A: 255"));
        // The first start writes the built-in lists and opens "tnc_colors".
        QCOMPARE(form->windowTitle(), QStringLiteral("Spectrelle 1.0 - tnc_colors.kll - 191"));
        QVERIFY(!PortableMode);
        QCOMPARE(DataDir, userFolder());
        QVERIFY(QFileInfo(userFolder()).isDir());
        QCOMPARE(SettingsFile, userSettings());
        // The undo memory starts empty, holding the start colour.
        const auto *undo = control<TPanelUndoRedo>(form.get(), "pnUndoRedo");
        QCOMPARE(undo->UndoCount(), 0);
        QCOMPARE(undo->Color(), TGraphicsColor(0x1313E8));
        QCOMPARE(undo->MaxUndoSteps(), 250);
        QCOMPARE(control<QComboBox>(form.get(), "CopyAs")->count(), 15);
        QCOMPARE(control<QComboBox>(form.get(), "CopyAs")->toolTip(), QStringLiteral("# hex"));
        QCOMPARE(control<TSpinEdit>(form.get(), "seZoom")->toolTip(), QStringLiteral(" Zoom 1 .. 25 "));
        // Nothing is written before the exit.
        QVERIFY(!QFile::exists(userSettings()));
        QVERIFY(!QFile::exists(marker()));
    }

    // Compares the file byte for byte, so order of sections and keys, spelling and line ends are
    // all part of the format. A new setting or a changed default has to be added here.
    void settingsFileAfterAnExit()
    {
        // The temporary form is destroyed at once, so this one statement is a full start and exit
        // with no user action.
        start().reset();
        // The fixture's folder is not known beforehand, so this one line is built at run time. It
        // needs native separators and UTF-8, the form in which the path is expected in the file.
        const QByteArray listPath = QDir::toNativeSeparators(userFolder() + QStringLiteral("tnc_colors.kll")).toUtf8();
        // Splitting at the line feed leaves the carriage return on each line, so a lone line feed
        // in the file shows up as a mismatch. The final line end yields one last empty element,
        // matched by the empty string that ends the expected list.
        const QList<QByteArray> lines = readAll(userSettings()).split('\n');
        const QList<QByteArray> expected = {
            "[Windows]\r", "Top=15\r", "Left=15\r",
            "[Options]\r", "spZoom=18\r", "spValue=100\r", "CopyAs=0\r", "lOnTop=0\r", "BigSmall=1\r",
            "ClientHeight=405\r", "CapButton=+\r", "ImageIndex=60\r", "ShowColorNames=1\r", "lAuto=0\r",
            "ShowTitleBar=1\r", "iEscapeButton=0\r", "lHSLperc=0\r", "cbRGB=0\r", "cbHSL=0\r", "cbHSV=0\r",
            "cbCMYK=0\r", "CCCaption=Current Color\r", "BCPanel=Alpha Color\r", "MaxUndoSteps=250\r",
            "[Color]\r", "pnNieuweKleur=1250280\r", "ColorComboBox=0\r", "kleurenlijst=" + listPath + "\r",
            "[StackColors]\r", "St1=14599344\r", "St2=15130800\r", "St3=15128749\r", "St4=15453831\r",
            "St5=16436871\r", "St6=16760576\r", "St7=16748574\r", "St8=15570276\r", "St9=15624315\r",
            "St10=14772545\r", "St11=16711680\r", "St12=13434880\r", "St13=9109504\r", "St14=8388608\r",
            "St15=7346457\r", "St16=16711680\r",
            "[Module]\r", "Module01=1\r", "Module02=0\r", "Module03=0\r", "Module04=0\r", "Module05=0\r",
            "Module06=0\r", ""};
        // Checked first, so that a short file fails here and the loop cannot index past its end.
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(lines.at(i), expected.at(i));
        // With no marker at the start, the exit writes one with portable mode off.
        QCOMPARE(readAll(marker()), QByteArray("[options]\r\nPortable=0\r\n"));
    }

    // A round trip with values that differ from the defaults. They are checked in the controls and
    // globals first, then in the file the exit writes, so a setting that is read but not saved, or
    // saved without being applied, fails in one of the two halves.
    void storedSettingsComeBackAtTheNextExit()
    {
        // The colour 980016 is 0x0EF430: blue 14, green 244, red 48. St3=255 is pure red for the
        // same reason. Some keys are left out on purpose, so that defaults and stored values are
        // mixed in one file.
        writeAll(userSettings(), "[Windows]\r\nTop=120\r\nLeft=100\r\n"
                                 "[Options]\r\nspZoom=7\r\nspValue=50\r\nCopyAs=3\r\nlAuto=1\r\ncbRGB=2\r\ncbHSL=2\r\n"
                                 "cbHSV=1\r\ncbCMYK=1\r\nCCCaption=Now\r\nBCPanel=\r\nMaxUndoSteps=12\r\n"
                                 "iEscapeButton=2\r\nlOnTop=1\r\nShowColorNames=0\r\nlHSLperc=1\r\n"
                                 "[Color]\r\npnNieuweKleur=980016\r\n"
                                 "[StackColors]\r\nSt3=255\r\n[Module]\r\nModule01=0\r\nModule04=1\r\n");
        auto form = start();
        QCOMPARE(form->pos(), QPoint(100, 120));
        QCOMPARE(control<TSpinEdit>(form.get(), "seZoom")->value(), 7);
        QCOMPARE(control<TSpinEdit>(form.get(), "spAlpha")->value(), 50);
        QCOMPARE(control<QComboBox>(form.get(), "CopyAs")->currentIndex(), 3);
        // CopyAs=3 also governs how the edit box writes the colour, here as decimal parts, so the
        // notation must be in effect when the start colour is shown.
        QCOMPARE(control<QLineEdit>(form.get(), "EdColor")->text(), QStringLiteral("48,244,14"));
        QCOMPARE(form->CurrentColor(), PackRGB(48, 244, 14));
        QCOMPARE(control<QComboBox>(form.get(), "cbRGB")->currentIndex(), 2);
        QCOMPARE(control<TColorPanel>(form.get(), "pnNewColor")->caption(), QStringLiteral("Now"));
        // A key present with an empty value means an empty caption. It must not be mistaken for a
        // missing key, which would give "Alpha Color".
        QCOMPARE(control<TAlphaPreviewPanel>(form.get(), "BCPanel")->caption(), QString());
        QCOMPARE(control<TColorPanel>(form.get(), "pStack3")->color(), PackRGB(255, 0, 0));
        QCOMPARE(control<TPanelUndoRedo>(form.get(), "pnUndoRedo")->MaxUndoSteps(), 12);
        QVERIFY(OptAutoCopy);
        QVERIFY(OptStayOnTop);
        QVERIFY(!OptShowColorNames);
        QVERIFY(HSLPercentSelected);
        QCOMPARE(OptEscapeAction, 2);
        // The file sets modules 1 and 4 only. The others keep their default of off, while module 1
        // shows that a stored 0 overrides a default of on.
        QCOMPARE(ModuleFlags, (std::array<bool, 6>{false, false, false, true, false, false}));
        form.reset();

        // Opened after the form is gone, so it reads what the exit wrote and not the text stored
        // at the top of the test.
        const TIniFile ini(userSettings());
        const TMainSettings s = ReadMainSettings(ini);
        QCOMPARE(s.Top, 120);
        QCOMPARE(s.Left, 100);
        QCOMPARE(s.spZoom, 7);
        QCOMPARE(s.spValue, 50);
        QCOMPARE(s.CopyAs, 3);
        QVERIFY(s.lAuto);
        QVERIFY(s.lOnTop);
        QVERIFY(s.lHSLperc);
        QVERIFY(!s.ShowColorNames);
        QCOMPARE(s.iEscapeButton, 2);
        QCOMPARE(s.cbRGB, 2);
        QCOMPARE(s.cbHSL, 2);
        QCOMPARE(s.cbHSV, 1);
        QCOMPARE(s.cbCMYK, 1);
        QCOMPARE(s.CCCaption, QStringLiteral("Now"));
        QCOMPARE(s.BCPanel, QString());
        QCOMPARE(s.MaxUndoSteps, 12);
        QCOMPARE(s.pnNieuweKleur, PackRGB(48, 244, 14));
        // StackColors counts from 0, so index 2 is St3 from the file. Index 3 is St4, which the
        // file did not name, and must have been saved with its default.
        QCOMPARE(s.StackColors[2], PackRGB(255, 0, 0));
        QCOMPARE(s.StackColors[3], DefaultStackColors[3]);
        QCOMPARE(s.Modules, (std::array<bool, 6>{false, false, false, true, false, false}));
    }

    // Indexes a damaged file holds beyond a control's items: the notation
    // falls back to "# hex", the other choosers keep their own choice.
    void storedIndexesOutOfRange()
    {
        // Covers an index above the range, a negative one, and one far beyond the length of the
        // colour list.
        writeAll(userSettings(), "[Options]\r\nCopyAs=99\r\ncbRGB=9\r\ncbCMYK=-3\r\n[Color]\r\nColorComboBox=100000\r\n");
        auto form = start();
        QCOMPARE(control<QComboBox>(form.get(), "CopyAs")->currentIndex(), 0);
        QCOMPARE(control<QComboBox>(form.get(), "cbRGB")->currentIndex(), 0);
        QCOMPARE(control<QComboBox>(form.get(), "cbCMYK")->currentIndex(), 0);
        QCOMPARE(control<QComboBox>(form.get(), "QVMColorComboBoxEX")->currentIndex(), 0);
        QCOMPARE(control<QLineEdit>(form.get(), "EdColor")->text(), QStringLiteral("#E81313"));
    }

    // The copy-style choosers of the all-values panel take typed text once
    // the panel is shown, keeping their choice.
    void styleChoosersTakeTypedText()
    {
        writeAll(userSettings(), "[Options]\r\ncbRGB=3\r\ncbHSL=1\r\n");
        auto form = start();
        auto *rgb = control<QComboBox>(form.get(), "cbRGB");
        QCOMPARE(rgb->currentIndex(), 3);
        // Showing the panel is what switches the choosers to editable. The index is read before
        // and after it, because the switch must not lose the stored choice.
        control<QWidget>(form.get(), "pnColorNames")->show();
        for (const char *name : {"cbRGB", "cbHSL", "cbHSV", "cbCMYK"})
            QVERIFY2(control<QComboBox>(form.get(), name)->isEditable(), name);
        QCOMPARE(rgb->currentIndex(), 3);
        // An editable combo box returns the text of its edit field here, which can differ from the
        // selected item, so index and text are both compared.
        QCOMPARE(rgb->currentText(), QStringLiteral("rgba(R,G,B,A)"));
        QCOMPARE(control<QComboBox>(form.get(), "cbHSL")->currentIndex(), 1);
    }

    // A data folder that cannot be made: the window starts with the
    // defaults and ends without saving, saying so only in the log.
    void dataFolderThatCannotBeMade()
    {
        // A plain file with the folder's name makes creating the folder fail, whatever rights the
        // user running the tests has.
        writeAll(services->folders.root.path() + QStringLiteral("/userdata"), "a file where the folder belongs");
        // Has to be announced before the form is built. Qt Test also fails the test when an
        // announced message does not arrive, so this doubles as a check that the warning is
        // logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Data folder .* cannot be created")));
        auto form = start();
        QCOMPARE(form->CurrentColor(), TGraphicsColor(0x1313E8));
        QCOMPARE(form->pos(), QPoint(15, 15));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings file .* cannot be saved")));
        form.reset();
        QVERIFY(!QFile::exists(userSettings()));
        // The built-in lists could not be written either: one box names them all.
        const QList<PromptRecord> errors = services->prompts.ofKind(QStringLiteral("error"));
        // Four lists fail to be written, but the user must see one box. The paths follow the
        // heading one to a line, in the order the lists are written.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().text, QStringLiteral("Cannot write the file\n") + userFolder() + "tnc_colors.kll\n"
                                          + userFolder() + "tnc_commoncolorlist.kll\n" + userFolder()
                                          + "tnc_colorslist.kll\n" + userFolder() + "tnc_csscolorkeywords.kll");
        // Counts prompts of every kind, so an extra question or notice would fail here even if it
        // is not an error box.
        QCOMPARE(services->prompts.records.size(), 1);
        // The marker lives in the program folder, so it is still written when the data folder is
        // unusable.
        QCOMPARE(readAll(marker()), QByteArray("[options]\r\nPortable=0\r\n"));
    }

    // Opening the start list fails outright: the settings read after it
    // still take effect, and the exit writes them back unchanged.
    void failingStartListLeavesTheOtherSettings()
    {
        // Forwards the program and user folders to the fixture and throws only for the current
        // folder. The settings file is therefore still found and read, and the failure comes later
        // in the start.
        struct FailingFolders : Folders
        {
            explicit FailingFolders(Folders &real)
                : real(real)
            {
            }
            QString ProgramFolder() override { return real.ProgramFolder(); }
            QString UserDataFolder() override { return real.UserDataFolder(); }
            QString CurrentFolder() override { throw std::runtime_error("no current folder"); }
            Folders &real;
        } folders(services->folders);
        // Services() keeps only the address of this local object. It is declared before the form,
        // so it outlives the form even when a failed check leaves the test early.
        Services().folders = &folders;
        writeAll(userSettings(), "[Options]\r\nCopyAs=3\r\nMaxUndoSteps=12\r\nCCCaption=Now\r\n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no current folder")));
        auto form = start();
        // These three values come from the file and differ from the defaults of 0, 250 and
        // "Current Color", so they show that stored settings got through.
        QCOMPARE(control<QComboBox>(form.get(), "CopyAs")->currentIndex(), 3);
        QCOMPARE(control<TPanelUndoRedo>(form.get(), "pnUndoRedo")->MaxUndoSteps(), 12);
        QCOMPARE(control<TColorPanel>(form.get(), "pnNewColor")->caption(), QStringLiteral("Now"));
        // The file names none of the settings checked from here on. They must hold their defaults,
        // and not whatever the globals held before the failure.
        QVERIFY(OptShowTitleBar);
        QVERIFY(OptShowColorNames);
        QVERIFY(lSortColorLD);
        QCOMPARE(ModuleFlags, (std::array<bool, 6>{true, false, false, false, false, false}));
        QVERIFY(!form->windowFlags().testFlag(Qt::FramelessWindowHint));
        form.reset();
        // Put back after the exit has run with the failing folders, and before the local object
        // goes out of scope.
        Services().folders = &services->folders;

        const TIniFile ini(userSettings());
        const TMainSettings s = ReadMainSettings(ini);
        // Had the failed start left these flags unset, the exit would have saved the wrong values
        // and the next start would have taken them as the user's choice.
        QVERIFY(s.ShowTitleBar);
        QCOMPARE(s.Modules, (std::array<bool, 6>{true, false, false, false, false, false}));
        QCOMPARE(s.CopyAs, 3);
    }

    void storedZoomAboveTheMaximum()
    {
        writeAll(userSettings(), "[Options]\r\nspZoom=30\r\n");
        auto form = start();
        auto *zoom = control<TSpinEdit>(form.get(), "seZoom");
        QCOMPARE(zoom->maximum(), 25);
        // The spin edit limits the stored 30 to its maximum of 25, and the exit then saves 25, so
        // the file corrects itself after one run.
        QCOMPARE(zoom->value(), 25);
        form.reset();
        const TIniFile ini(userSettings());
        // The fallback of 0 makes a missing key fail, since it cannot be confused with the
        // expected 25.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Options"), QStringLiteral("spZoom"), 0), 25);
    }

    void titleBar_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<QString>("toolbarHint");

        QTest::newRow("shown by default") << QByteArray() << false << QString();
        // Without a title bar the caption has no other place to appear, so the toolbar's hint
        // takes it over. The expected text stops before the number of colours, which the test
        // adds.
        QTest::newRow("hidden: the toolbar carries the caption")
            << QByteArray("[Options]\r\nShowTitleBar=0\r\n") << true << QStringLiteral("Spectrelle 1.0 - tnc_colors.kll - ");
    }

    void titleBar()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, toolbarHint);
        if (!settings.isEmpty())
            writeAll(userSettings(), settings);
        auto form = start();
        QTEST(form->windowFlags().testFlag(Qt::FramelessWindowHint), "frameless");
        // The count is taken from the colour chooser, so the row does not depend on the length of
        // the built-in list. With a title bar the expected hint stays empty.
        if (!toolbarHint.isEmpty())
            toolbarHint += QString::number(control<QComboBox>(form.get(), "QVMColorComboBoxEX")->count());
        QCOMPARE(control<QWidget>(form.get(), "ToolBar1")->toolTip(), toolbarHint);
    }

    void portableMarker_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("afterStart");
        QTest::addColumn<QByteArray>("afterExit");

        // Section and key are matched without regard to case or blanks. The start already rewrites
        // the line without the blanks but keeps the capitals, so the marker differs from its first
        // text before the exit.
        QTest::newRow("capitals with blanks select portable mode")
            << QByteArray("[OPTIONS]\r\nPORTABLE = 1\r\n") << true << QStringLiteral("Spectrelle 1.0 p - tnc_colors.kll - 191")
            << QByteArray("[OPTIONS]\r\nPORTABLE=1\r\n") << QByteArray("[OPTIONS]\r\nPORTABLE=1\r\n");
        // A null array stands for no file at all, both as input and as the expected result of
        // reading the marker after the start.
        QTest::newRow("no marker: normal mode, marker written at exit")
            << QByteArray() << false << QStringLiteral("Spectrelle 1.0 - tnc_colors.kll - 191") << QByteArray()
            << QByteArray("[options]\r\nPortable=0\r\n");
        QTest::newRow("portable off keeps the stored spelling")
            << QByteArray("[Options]\r\nportable=0\r\n") << false << QStringLiteral("Spectrelle 1.0 - tnc_colors.kll - 191")
            << QByteArray("[Options]\r\nportable=0\r\n") << QByteArray("[Options]\r\nportable=0\r\n");
    }

    void portableMarker()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, portable);
        // Tests for null and not for empty, so that a row could also supply an existing but empty
        // marker.
        if (!before.isNull())
            writeAll(marker(), before);
        auto form = start();
        QCOMPARE(PortableMode, portable);
        QTEST(form->windowTitle(), "caption");
        QTEST(readAll(marker()), "afterStart");
        // Portable mode moves the settings next to the program. The folder follows from the row's
        // expectation and not from PortableMode, so it can be used to check DataDir and
        // SettingsFile.
        const QString settingsFolder = portable ? programFolder() : userFolder();
        QCOMPARE(DataDir, settingsFolder);
        QCOMPARE(SettingsFile, settingsFolder + QStringLiteral("Spectrelle.ini"));
        form.reset();
        QTEST(readAll(marker()), "afterExit");
        QVERIFY(QFile::exists(settingsFolder + QStringLiteral("Spectrelle.ini")));
        // Portable mode leaves the per-user folder alone.
        QCOMPARE(QFileInfo::exists(userFolder()), !portable);
    }

    void windowPositionOffEveryScreen_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QPoint>("shown");

        // One coordinate off the screens is enough to replace both: (-5000, 40) becomes (15, 15),
        // and the usable 40 is dropped as well.
        QTest::newRow("far left of every screen") << -5000 << 40 << QPoint(15, 15);
        QTest::newRow("far below every screen") << 20 << 9000 << QPoint(15, 15);
        // A window that still overlaps a screen is left where it was, even with a negative
        // coordinate.
        QTest::newRow("partly on the screen: unchanged") << -100 << 10 << QPoint(-100, 10);
        QTest::newRow("on the screen: unchanged") << 200 << 100 << QPoint(200, 100);
    }

    void windowPositionOffEveryScreen()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        writeAll(userSettings(), QStringLiteral("[Windows]\r\nTop=%1\r\nLeft=%2\r\n").arg(top).arg(left).toUtf8());
        auto form = start();
        QTEST(form->pos(), "shown");
    }

    // The colour has to be kept itself and not rebuilt from the hue, saturation and value shown.
    // Those are whole numbers, 111, 241 and 249, and going back from them gives red about 48.97
    // and blue about 13.67. Rounding would turn red into 49 and truncating would turn blue into
    // 13.
    void committedColourStaysExact()
    {
        auto form = start();
        const TGraphicsColor before = form->CurrentColor();
        auto *undo = control<TPanelUndoRedo>(form.get(), "pnUndoRedo");
        commitThroughDialog(*form, PackRGB(48, 249, 14));

        const QList<ColorDialogRequest> requests = services->prompts.colourRequests;
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).title, QStringLiteral("Select Color"));
        // The dialog must open on the colour held before the change, which is why that colour is
        // saved at the top.
        QCOMPARE(requests.at(0).color, before);
        QCOMPARE(requests.at(0).customColors.size(), 20);
        // $BBGGRR: ColorB, 000080, is a dark red.
        QCOMPARE(GraphicsColorToQColor(requests.at(0).customColors.at(1)).name(), QStringLiteral("#800000"));

        QCOMPARE(form->CurrentColor(), PackRGB(48, 249, 14));
        QCOMPARE(control<TSpinEdit>(form.get(), "spRed")->value(), 48);
        QCOMPARE(control<TSpinEdit>(form.get(), "spGreen")->value(), 249);
        QCOMPARE(control<TSpinEdit>(form.get(), "spBlue")->value(), 14);
        QCOMPARE(control<TSpinEdit>(form.get(), "spEditH")->value(), 111);
        QCOMPARE(control<TSpinEdit>(form.get(), "spEditS")->value(), 241);
        QCOMPARE(control<TSpinEdit>(form.get(), "spEditV")->value(), 249);
        QCOMPARE(control<THColorPicker>(form.get(), "HueColorPicker")->value(), 111);
        QCOMPARE(control<TSColorPicker>(form.get(), "SatColorPicker")->value(), 241);
        QCOMPARE(control<TLVColorPicker>(form.get(), "LVColorPicker")->value(), 249);
        QCOMPARE(control<QLineEdit>(form.get(), "EdColor")->text(), QStringLiteral("#30F90E"));
        QCOMPARE(control<TColorPanel>(form.get(), "pnNewColor")->fontColor(), ContrastColor(PackRGB(48, 249, 14)));
        // The start colour was already held, so committing a different one records exactly one
        // step and then becomes the held colour.
        QCOMPARE(undo->UndoCount(), 1);
        QCOMPARE(undo->Color(), PackRGB(48, 249, 14));
    }

    // For (255, 0, 1) the hue is 360 - 60 / 255, about 359.76, which rounds to 360. The spin edit
    // can show that, while the slider ends at 359, so the two differ without the colour being
    // changed.
    void hueOf360ShowsInTheSpinEdit()
    {
        auto form = start();
        const TGraphicsColor x = PackRGB(255, 0, 1);
        form->pnNewColor->setColor(x);
        form->ShowColorInPickers(x);
        auto *hue = control<TSpinEdit>(form.get(), "spEditH");
        QCOMPARE(hue->text(), QStringLiteral("360"));
        QCOMPARE(hue->toolTip(), QStringLiteral("Hue = 360\u00B0 "));
        QCOMPARE(control<THColorPicker>(form.get(), "HueColorPicker")->value(), 359);
        QCOMPARE(form->CurrentColor(), x);
        QCOMPARE(control<TSpinEdit>(form.get(), "spEditS")->toolTip(), QStringLiteral("Saturation = 255 "));
        QCOMPARE(control<TSpinEdit>(form.get(), "spEditV")->toolTip(), QStringLiteral("Value = 255 "));
    }

    void alphaPreview_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("bySlider");
        QTest::addColumn<TGraphicsColor>("sliderColour");
        QTest::addColumn<int>("opacity");

        // Current colour (255, 128, 0).
        QTest::newRow("50 typed") << 100 << 50 << false << PackRGB(255, 191, 127) << 128;
        QTest::newRow("50 on the slider") << 100 << 50 << true << PackRGB(255, 191, 127) << 128;
        QTest::newRow("30: 76.5 rounds to even") << 100 << 30 << false << PackRGB(255, 216, 178) << 76;
        QTest::newRow("0: white, clear") << 100 << 0 << true << PackRGB(255, 255, 255) << 0;
        QTest::newRow("100: the colour itself") << 40 << 100 << false << PackRGB(255, 128, 0) << 255;
        QTest::newRow("slider from 50 to 60") << 50 << 60 << true << PackRGB(255, 178, 102) << 153;
    }

    void alphaPreview()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, bySlider);
        QFETCH(int, opacity);
        auto form = start();
        commitThroughDialog(*form, PackRGB(255, 128, 0));
        auto *slider = control<TAlphaSlider>(form.get(), "AlphaPicker");
        auto *spin = control<TSpinEdit>(form.get(), "spAlpha");
        auto *preview = control<TAlphaPreviewPanel>(form.get(), "BCPanel");
        // Sets the starting point first. From and to differ in each row, so the second call is a
        // real change and sends its signal, whichever control makes it.
        spin->setValue(from);
        if (bySlider)
            slider->setValue(to);
        else
            spin->setValue(to);

        // Both controls are read whichever one was moved, so the link is checked in both
        // directions.
        QCOMPARE(slider->value(), to);
        QCOMPARE(spin->value(), to);
        QTEST(slider->color(), "sliderColour");
        QCOMPARE(preview->opacity(), opacity);
        QCOMPARE(preview->backgroundColor(), PackRGB(255, 128, 0));
        QCOMPARE(preview->textColor(), ContrastColor(PackRGB(255, 128, 0)));
        QCOMPARE(control<QLabel>(form.get(), "lbAlpha")->text(), QStringLiteral("A: ") + QString::number(opacity));
        // The alpha is not part of the colour.
        QCOMPARE(form->CurrentColor(), PackRGB(255, 128, 0));
    }

    void invert_data()
    {
        QTest::addColumn<TGraphicsColor>("colour");
        QTest::addColumn<TGraphicsColor>("inverted");
        QTest::addColumn<QString>("text");

        QTest::newRow("black gives white") << PackRGB(0, 0, 0) << PackRGB(255, 255, 255) << QStringLiteral("#FFFFFF");
        // Each channel becomes 255 minus itself, so 128 turns into 127.
        QTest::newRow("orange gives azure") << PackRGB(255, 128, 0) << PackRGB(0, 127, 255) << QStringLiteral("#007FFF");
    }

    void invert()
    {
        QFETCH(TGraphicsColor, colour);
        QFETCH(TGraphicsColor, inverted);
        auto form = start();
        commitThroughDialog(*form, colour);
        auto *undo = control<TPanelUndoRedo>(form.get(), "pnUndoRedo");
        // Read after the commit, which has recorded a step of its own, so only the effect of the
        // click is measured.
        const int steps = undo->UndoCount();
        control<QToolButton>(form.get(), "btnInverColor")->click();
        QCOMPARE(form->CurrentColor(), inverted);
        QTEST(control<QLineEdit>(form.get(), "EdColor")->text(), "text");
        QCOMPARE(control<TColorPanel>(form.get(), "pnNewColor")->fontColor(), ContrastColor(inverted));
        QCOMPARE(control<TSpinEdit>(form.get(), "spRed")->value(), UnpackRGB(inverted).R);
        QCOMPARE(control<TSpinEdit>(form.get(), "spBlue")->value(), UnpackRGB(inverted).B);
        QCOMPARE(undo->UndoCount(), steps + 1);
        // Steps count from 0, so the old count is the index of the newest one. With one step
        // before the click, UndoColor(1) is the colour that was inverted.
        QCOMPARE(undo->UndoColor(steps), colour);
    }

    void randomColourFromTheDraws()
    {
        auto form = start();
        // Draws are used in the order blue, green, red: 10, 20, 30 makes red 30, green 20, blue
        // 10, written #1E140A. Unequal values make a swapped order visible.
        services->chance.draws = {10, 20, 30};
        control<QToolButton>(form.get(), "btnRandomColor")->click();
        QCOMPARE(form->CurrentColor(), PackRGB(30, 20, 10));
        QCOMPARE(control<QLineEdit>(form.get(), "EdColor")->text(), QStringLiteral("#1E140A"));
        QCOMPARE(control<TSpinEdit>(form.get(), "spRed")->value(), 30);
        QCOMPARE(control<TSpinEdit>(form.get(), "spGreen")->value(), 20);
        QCOMPARE(control<TSpinEdit>(form.get(), "spBlue")->value(), 10);
        QCOMPARE(control<TPanelUndoRedo>(form.get(), "pnUndoRedo")->UndoCount(), 1);
        // An empty queue shows that all three supplied draws were used.
        QVERIFY(services->chance.draws.empty());
    }

    void cancelledColourDialogChangesNothing()
    {
        auto form = start();
        auto *undo = control<TPanelUndoRedo>(form.get(), "pnUndoRedo");
        // The test supplies no colour for the dialog to return. The request is still recorded,
        // which proves the dialog was opened and the unchanged colour is not just a dead button.
        control<QToolButton>(form.get(), "btnColorDial1")->click();
        QCOMPARE(services->prompts.ofKind(QStringLiteral("colour")).size(), 1);
        QCOMPARE(form->CurrentColor(), TGraphicsColor(0x1313E8));
        QCOMPARE(control<QLineEdit>(form.get(), "EdColor")->text(), QStringLiteral("#E81313"));
        QCOMPARE(undo->UndoCount(), 0);
        QCOMPARE(undo->Color(), TGraphicsColor(0x1313E8));
    }

    // Dragging the red slider over black: the colour follows at every step,
    // one undo step is recorded on the release.
    void redSliderDragRecordsOneStep()
    {
        auto form = start();
        // Over black, green and blue stay 0, so the expected colour at each point of the drag is
        // just the slider's value in the red channel.
        commitThroughDialog(*form, clBlack);
        auto *red = control<TRColorPicker>(form.get(), "RedColorPicker");
        auto *undo = control<TPanelUndoRedo>(form.get(), "pnUndoRedo");
        const int steps = undo->UndoCount();
        const int y = red->height() / 2;
        QTest::mousePress(red, Qt::LeftButton, {}, QPoint(1, y));
        for (int x = 1; x < red->width(); x += 7) {
            QTest::mouseMove(red, QPoint(x, y));
            QCOMPARE(form->CurrentColor(), PackRGB(red->value(), 0, 0));
            QCOMPARE(control<TSpinEdit>(form.get(), "spRed")->value(), red->value());
        }
        // Going 20 pixels past the right edge must hold the slider at its maximum of 255. The undo
        // count is checked before the release, because the moves themselves must not record
        // anything.
        QTest::mouseMove(red, QPoint(red->width() + 20, y));
        QCOMPARE(undo->UndoCount(), steps);
        QTest::mouseRelease(red, Qt::LeftButton, {}, QPoint(red->width() + 20, y));
        QCOMPARE(red->value(), 255);
        QCOMPARE(form->CurrentColor(), PackRGB(255, 0, 0));
        QCOMPARE(control<QLineEdit>(form.get(), "EdColor")->text(), QStringLiteral("#FF0000"));
        QCOMPARE(control<TAlphaPreviewPanel>(form.get(), "BCPanel")->backgroundColor(), PackRGB(255, 0, 0));
        QCOMPARE(undo->UndoCount(), steps + 1);
    }

    // Typing a hue changes the colour live; the red, green and blue side
    // follows on the key release; no undo step.
    void typedHueFollowsOnKeyRelease()
    {
        auto form = start();
        commitThroughDialog(*form, PackRGB(200, 40, 40));
        auto *undo = control<TPanelUndoRedo>(form.get(), "pnUndoRedo");
        const int steps = undo->UndoCount();
        auto *hue = control<TSpinEdit>(form.get(), "spEditH");
        // Selecting the old text makes the typed digits replace it. keyClicks sends a press and a
        // release for each one, so the update on release has happened when the checks run.
        hue->selectAll();
        QTest::keyClicks(hue, QStringLiteral("200"));
        QCOMPARE(control<THColorPicker>(form.get(), "HueColorPicker")->value(), 200);
        // Saturation and value come from the sliders, as only the hue was typed. (200, 40, 40) has
        // saturation 204 and value 200, so hue 200 gives red near 40, green near 147 and blue 200.
        const TRGBBytes rgb = HSVIntToRGB(200, form->SatColorPicker->value(), form->LVColorPicker->value());
        QCOMPARE(control<TSpinEdit>(form.get(), "spRed")->value(), rgb.R);
        QCOMPARE(control<TSpinEdit>(form.get(), "spGreen")->value(), rgb.G);
        QCOMPARE(control<TSpinEdit>(form.get(), "spBlue")->value(), rgb.B);
        QCOMPARE(form->CurrentColor(), PackRGB(rgb.R, rgb.G, rgb.B));
        // Each channel is padded to two digits, so a value below 16 keeps its leading zero.
        QCOMPARE(control<QLineEdit>(form.get(), "EdColor")->text(),
                 QStringLiteral("#%1%2%3").arg(rgb.R, 2, 16, QLatin1Char('0')).arg(rgb.G, 2, 16, QLatin1Char('0'))
                     .arg(rgb.B, 2, 16, QLatin1Char('0')).toUpper());
        QCOMPARE(undo->UndoCount(), steps);
    }

    // A saturation being retyped waits for a whole number; no error box.
    void saturationWaitsForAWholeNumber()
    {
        auto form = start();
        commitThroughDialog(*form, PackRGB(200, 40, 40));
        auto *sat = control<TSpinEdit>(form.get(), "spEditS");
        auto *slider = control<TSColorPicker>(form.get(), "SatColorPicker");
        const int before = slider->value();
        const QString hint = sat->toolTip();
        sat->selectAll();
        // Deleting the selected text leaves the box empty, as it is for a moment whenever a number
        // is retyped. That must not be read as 0 and move the slider.
        QTest::keyClick(sat, Qt::Key_Backspace);
        QCOMPARE(sat->text(), QString());
        QCOMPARE(slider->value(), before);
        QCOMPARE(sat->toolTip(), hint);
        QVERIFY(services->prompts.ofKind(QStringLiteral("error")).isEmpty());
        sat->setValue(128);
        QCOMPARE(slider->value(), 128);
        QCOMPARE(sat->toolTip(), QStringLiteral("Saturation = 128 "));
        QVERIFY(services->prompts.ofKind(QStringLiteral("error")).isEmpty());
    }

    // With auto copy on, a drag of the red slider over black leaves the
    // clipboard holding the text of the colour it ended on.
    void redSliderDragWithAutoCopy()
    {
        writeAll(userSettings(), "[Options]\r\nlAuto=1\r\n");
        auto form = start();
        commitThroughDialog(*form, clBlack);
        auto *red = control<TRColorPicker>(form.get(), "RedColorPicker");
        const int y = red->height() / 2;
        QTest::mousePress(red, Qt::LeftButton, {}, QPoint(1, y));
        for (int x = 1; x < red->width(); x += 9)
            QTest::mouseMove(red, QPoint(x, y));
        QTest::mouseMove(red, QPoint(red->width() + 20, y));
        QTest::mouseRelease(red, Qt::LeftButton, {}, QPoint(red->width() + 20, y));
        QCOMPARE(form->CurrentColor(), PackRGB(255, 0, 0));
        // Waits for the text while running the event loop, so the copy may arrive some time after
        // the mouse is released.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF0000"));
    }

    // A random colour that the undo memory already holds records nothing.
    void randomColourEqualToTheHeldOneRecordsNothing()
    {
        auto form = start();
        auto *undo = control<TPanelUndoRedo>(form.get(), "pnUndoRedo");
        // #E81313: blue, green, red drawn.
        services->chance.draws = {0x13, 0x13, 0xE8};
        control<QToolButton>(form.get(), "btnRandomColor")->click();
        QCOMPARE(form->CurrentColor(), TGraphicsColor(0x1313E8));
        QCOMPARE(undo->UndoCount(), 0);
    }

    // Typing into the hue spin edit moves the colour live through the hue
    // slider; the red, green and blue side waits for the key release.
    void typedHueChangesTheColourBeforeTheRelease()
    {
        auto form = start();
        commitThroughDialog(*form, PackRGB(200, 40, 40));
        auto *hue = control<TSpinEdit>(form.get(), "spEditH");
        auto *spRed = control<TSpinEdit>(form.get(), "spRed");
        // The digits pass through 2 and 20 on the way to 200, and the slider must end at the last
        // of them.
        hue->selectAll();
        // The keys go down one after the other; none is released yet.
        QTest::keyPress(hue, Qt::Key_2);
        QTest::keyPress(hue, Qt::Key_0);
        QTest::keyPress(hue, Qt::Key_0);
        QCOMPARE(hue->text(), QStringLiteral("200"));
        QCOMPARE(form->HueColorPicker->value(), 200);
        // Before the release the colour comes from the sliders' relative positions, and after it
        // from their whole values. The two formulas can round differently, so each stage is
        // compared with its own.
        const TGraphicsColor live = HSVFloatToColor(form->HueColorPicker->relativeValue(),
                                                    form->SatColorPicker->relativeValue(),
                                                    form->LVColorPicker->relativeValue());
        // Guards the next check: if the new hue gave the old colour, a colour that had not moved
        // would pass.
        QVERIFY(live != PackRGB(200, 40, 40));
        QCOMPARE(form->CurrentColor(), live);
        // The red box and the text still show the old (200, 40, 40), which is C8, 28, 28 in hex.
        QCOMPARE(spRed->value(), 200);
        QCOMPARE(control<QLineEdit>(form.get(), "EdColor")->text(), QStringLiteral("#C82828"));

        QTest::keyRelease(hue, Qt::Key_0);
        const TRGBBytes rgb = HSVIntToRGB(200, form->SatColorPicker->value(), form->LVColorPicker->value());
        QCOMPARE(spRed->value(), rgb.R);
        QCOMPARE(form->CurrentColor(), PackRGB(rgb.R, rgb.G, rgb.B));
    }

    // The exit records the client height and the size button's caption and
    // image, and the next start ignores them.
    void exitOnlyKeysHaveNoEffectAtTheNextStart()
    {
        auto first = start();
        const int height = first->height();
        const QString caption = first->btnPlusMin->Caption();
        const int image = first->btnPlusMin->ImageIndex();
        // The first form must be gone before the file is written, or its exit would overwrite the
        // text. Height, caption and image were copied out earlier for the same reason.
        first.reset();
        // Each value differs from what an ordinary exit saves, 405, + and 60, so a start that did
        // read them would be noticed.
        writeAll(userSettings(), "[Options]\r\nClientHeight=12\r\nCapButton=-\r\nImageIndex=3\r\n");
        auto form = start();
        QCOMPARE(form->height(), height);
        QCOMPARE(form->btnPlusMin->Caption(), caption);
        QCOMPARE(form->btnPlusMin->ImageIndex(), image);
    }

    // A list named by the settings that is not there gives way to the
    // built-in list in the data folder.
    void startListFallsBackToTheBuiltInList_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("no setting") << QByteArray();
        QTest::newRow("empty name") << QByteArray("[Color]\r\nkleurenlijst=\r\n");
        // An absolute path to a folder that does not exist, so the name cannot be found relative
        // to some other folder.
        QTest::newRow("deleted file") << QByteArray("[Color]\r\nkleurenlijst=/nowhere/gone.kll\r\n");
    }

    void startListFallsBackToTheBuiltInList()
    {
        QFETCH(QByteArray, settings);
        if (!settings.isEmpty())
            writeAll(userSettings(), settings);
        auto form = start();
        QCOMPARE(CurrentListFile, userFolder() + QStringLiteral("tnc_colors.kll"));
    }

    // Walks the box through hover and focus in an order that matters. Text is red while either
    // holds. The background turns white on focus but not on hover alone, and returns only when
    // both have ended, so each step builds on the state left by the one before.
    void colourEditBoxStates()
    {
        auto form = start();
        form->show();
        auto *edit = control<TActiveEdit>(form.get(), "EdColor");
        // The normal text colour is asked from the box, while the other three are fixed. It is
        // read before any event, so it is the value to return to.
        const QColor normalText = GraphicsColorToQColor(edit->NormalFontColor());
        const QColor buttonFace = GraphicsColorToQColor(clBtnFace);
        const QColor red = GraphicsColorToQColor(clRed);
        const QColor white = GraphicsColorToQColor(clWhite);

        QCOMPARE(shownText(edit), normalText);
        QCOMPARE(shownBackground(edit), buttonFace);

        // Hover and focus are delivered as events, so the test does not need the real pointer or
        // an active window.
        mouseEnters(edit);
        QCOMPARE(shownText(edit), red);
        QCOMPARE(shownBackground(edit), buttonFace);

        focus(edit, QEvent::FocusIn);
        QCOMPARE(shownText(edit), red);
        QCOMPARE(shownBackground(edit), white);

        // The focus goes while the mouse is still over the box.
        focus(edit, QEvent::FocusOut);
        QCOMPARE(shownText(edit), red);
        QCOMPARE(shownBackground(edit), white);
        mouseLeaves(edit);
        QCOMPARE(shownText(edit), normalText);
        QCOMPARE(shownBackground(edit), buttonFace);

        // Tabbing in and out with the mouse elsewhere.
        focus(edit, QEvent::FocusIn);
        QCOMPARE(shownText(edit), red);
        QCOMPARE(shownBackground(edit), white);
        focus(edit, QEvent::FocusOut);
        QCOMPARE(shownText(edit), normalText);
        QCOMPARE(shownBackground(edit), buttonFace);

        // Colours set from outside while active become the normal ones.
        mouseEnters(edit);
        focus(edit, QEvent::FocusIn);
        // In $BBGGRR order this is yellow and the font colour below is blue. They are set while
        // the box shows its active colours, and must appear once focus and mouse are gone, not be
        // undone by the return to the earlier ones.
        edit->setColor(0x00FFFF);
        edit->setFontColor(0xFF0000);
        focus(edit, QEvent::FocusOut);
        mouseLeaves(edit);
        QCOMPARE(shownText(edit), GraphicsColorToQColor(0xFF0000));
        QCOMPARE(shownBackground(edit), GraphicsColorToQColor(0x00FFFF));
    }
};

// Supplies main() and the application object. The moc output is included below it because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMainForm)
#include "tst_MainForm.moc"

// The options dialog and the about box, opened from the main window's
// toolbar and driven through the modal-dialog seam (no modal loop runs).

#include "mainwindow/MainSettings.h"
#include "mainwindow/ModalDialog.h"
#include "mainwindow/aboutunit.h"
#include "mainwindow/optionunit.h"

#include "colour/MyIniFiles.h"
#include "colourlists/qvmColorComboBoxEX.h"
#include "support/MainFormFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTextCursor>

#include <functional>
#include <memory>

namespace {

// Runs each dialog the window opens through `script`, shown without a modal
// loop; the dialog's result is what the script's clicks left.
template<typename Dialog>
class DialogScript
{
public:
    // Installs a runner that stands in for the modal loop as long as this object lives. The lambda
    // keeps a pointer to this object, so it must stay where it was built, as a local declared
    // before the click that opens the dialog. A QCOMPARE that fails within a script returns from
    // the script alone; the failure is recorded and the test function carries on after the click.
    explicit DialogScript(std::function<void(Dialog &)> script)
        : m_scope([this, script](QDialog &d) {
            auto *dialog = qobject_cast<Dialog *>(&d);
            // A dialog of another type would make every later step meaningless, so the run is
            // aborted with the name of the dialog that turned up.
            if (!dialog)
                qFatal("an unexpected dialog was opened: %s", qPrintable(d.objectName()));
            ++opened;
            last = dialog;
            // Shown before the script runs, so that position and frame are settled when a script
            // looks at them. The result is read afterwards because a click on OK or Cancel, or
            // accept() and reject(), sets it.
            d.show();
            script(*dialog);
            return d.result();
        })
    {
    }

    // Counts the dialogs opened. Tests check it because the checks inside a script would be
    // silently skipped if no dialog appeared.
    int opened = 0;
    // Becomes null by itself when the dialog is destroyed, which lets a test prove that the window
    // freed it.
    QPointer<Dialog> last;

private:
    // Declared last so that it is built after the counters and destroyed before them: the runner
    // can then not write to members that are already gone.
    TModalRunnerScope m_scope;
};

// The radio buttons carry the group's name plus a digit, so index 2 finds rgEscapeButton2. Valid
// indexes are 0 to 2, in the order of the escape actions.
QRadioButton *escapeItem(TOptionForm &dialog, int index)
{
    return control<QRadioButton>(&dialog, QStringLiteral("rgEscapeButton%1").arg(index));
}

} // namespace

// Each test builds a main window, sets up a DialogScript, triggers the opening and then looks at
// the option globals, the marker file and the fake services. QObject has to stay the first base
// class, as moc requires.
class TestMainDialogs : public QObject, protected MainFormFixture
{
    Q_OBJECT

    QString marker() const { return programFolder() + QStringLiteral("tn_portable.ini"); }

    // The caller owns the window, so it is destroyed when the test function returns, before
    // cleanup() takes the fixture down.
    std::unique_ptr<TMainForm> start() { return std::make_unique<TMainForm>(); }

    // Goes through the real toolbar button, so the connection from button to handler is tested
    // too. The call returns after the script has run and the dialog's result has been handled.
    static void openOptions(TMainForm &form) { control<QToolButton>(&form, "btnOptions")->click(); }

private slots:
    // Qt Test calls init() and cleanup() by name around each test function and each data row, so
    // no options, marker or recorded prompts are meant to carry over from one test to the next.
    void init() { startMainUnit(); }

    void cleanup() { stopMainUnit(); }

    // --- about box -------------------------------------------------------------

    void aboutBoxShowsItsTexts()
    {
        auto form = start();
        DialogScript<TAboutForm> script([](TAboutForm &about) {
            QCOMPARE(about.windowTitle(), QStringLiteral("About"));
            auto *pages = control<QTabWidget>(&about, "PageControl1");
            QCOMPARE(pages->count(), 2);
            QCOMPARE(pages->tabText(0), QStringLiteral("Spectrelle"));
            QCOMPARE(pages->tabText(1), QStringLiteral("Software"));
            QCOMPARE(pages->currentIndex(), 0);
            QCOMPARE(control<QLabel>(&about, "lbTitle")->text(), QStringLiteral("Spectrelle 1.0"));
            QVERIFY(control<QLabel>(&about, "lbTitle")->font().bold());
            QCOMPARE(control<QLabel>(&about, "lbProductName")->text(), QStringLiteral("Product Name: Spectrelle"));
            QCOMPARE(control<QLabel>(&about, "lbVersion")->text(), QStringLiteral("Version: 1.0"));
            const QString notice = control<QLabel>(&about, "lbNotice")->text();
            QVERIFY(notice.contains(QStringLiteral("Spectrelle Project")));
            QVERIFY(notice.contains(QStringLiteral("2025")));

            auto *memo = control<QTextEdit>(&about, "RichMemo1");
            QVERIFY(memo->isReadOnly());
            // Empty parts are skipped, so blank lines used for spacing do not count; the three
            // paragraphs themselves must match word for word.
            const QStringList paragraphs = memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(paragraphs,
                     QStringList({QStringLiteral("Spectrelle is a small but powerful Windows program to extract colors "
                                                 "from your screen with its built-in magnifying glass or color picker."),
                                  QStringLiteral("It can copy colors as Hex, Decimal, RGB, OKLCH, CMYK or HSV values and "
                                                 "save colors to a stack for later use."),
                                  QStringLiteral("You can create your own color lists, remove duplicate colors, edit "
                                                 "names, and sort colors.")}));
            QVERIFY(!control<QTextEdit>(&about, "RichMemo2")->toPlainText().isEmpty());

            // charFormat() describes the character before the cursor, hence the + 1: for
            // "Spectrelle" at index 0 the cursor goes to 1 and the format of the S is returned.
            // Just the first letter of the first occurrence is examined. A word that is absent
            // would give position 0, which the paragraph comparison above rules out.
            const auto formatAt = [memo](const QString &word) {
                QTextCursor cursor(memo->document());
                cursor.setPosition(memo->toPlainText().indexOf(word) + 1);
                return cursor.charFormat();
            };
            for (const char *bold : {"Spectrelle", "Hex", "Decimal", "RGB", "OKLCH", "CMYK", "HSV"})
                QVERIFY2(formatAt(QString::fromLatin1(bold)).font().bold(), bold);
            QVERIFY(formatAt(QStringLiteral("magnifying glass")).font().italic());
            QVERIFY(formatAt(QStringLiteral("color picker")).font().italic());
            // The counter-check: without it a memo set in bold throughout would pass the loop
            // above.
            QVERIFY(!formatAt(QStringLiteral("small but")).font().bold());

            QCOMPARE(control<QPushButton>(&about, "Button1")->text(), QStringLiteral("Visit Website"));
            QCOMPARE(control<QPushButton>(&about, "Button1")->toolTip(), MakerWebAddress());
            QCOMPARE(control<QPushButton>(&about, "Button2")->text(), QStringLiteral("Contact Author"));
            QCOMPARE(control<QPushButton>(&about, "Button2")->toolTip(), MakerMailAddress());
            // Closes the dialog the way a user does; without it the script would return with the
            // dialog still open.
            control<QPushButton>(&about, "btnOK")->click();
        });
        control<QToolButton>(form.get(), "btnAbout")->click();
        // Makes the null check below meaningful, since the pointer is also null when no dialog was
        // ever opened.
        QCOMPARE(script.opened, 1);
        // Freed when closed.
        QVERIFY(script.last.isNull());
    }

    void aboutButtonsOpenTheMakersAddresses()
    {
        auto form = start();
        DialogScript<TAboutForm> script([](TAboutForm &about) {
            control<QPushButton>(&about, "Button1")->click();
            control<QPushButton>(&about, "Button2")->click();
            control<QPushButton>(&about, "btnQtSite")->click();
            // The three link buttons leave the box open, so the script has to close it.
            about.reject();
        });
        form->btnAboutClick();
        // The fake launcher records addresses in the order of the clicks, so index 0 is the
        // website, 1 the mail link and 2 the third button.
        const QStringList opened = services->launcher.opened;
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened.at(0), MakerWebAddress());
        // The blank in the subject has to be percent-encoded as %20 to be valid in a mailto
        // address.
        QCOMPARE(opened.at(1), QStringLiteral("mailto:") + MakerMailAddress() + QStringLiteral("?subject=Spectrelle%201.0"));
        QVERIFY(opened.at(2).startsWith(QStringLiteral("https://")));
        // Neutral addresses: no real person's or company's.
        QVERIFY(MakerWebAddress().contains(QStringLiteral("example.org")));
        QVERIFY(MakerMailAddress().endsWith(QStringLiteral("@example.org")));
        // Opening an address and starting a program are recorded separately; nothing here may
        // start a program.
        QVERIFY(services->launcher.started.isEmpty());
    }

    void aboutBoxIsCentred()
    {
        auto form = start();
        DialogScript<TAboutForm> script([](TAboutForm &about) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            // The frame is measured, title bar included, against the screen area left free by task
            // bars. Centring the bare client area or using the full screen would shift the result.
            QCOMPARE(about.frameGeometry().center(), screen->availableGeometry().center());
            about.accept();
        });
        form->btnAboutClick();
        QCOMPARE(script.opened, 1);
    }

    // --- options dialog ---------------------------------------------------------

    void optionsTakeTheCurrentValues()
    {
        auto form = start();
        // Set after the window is built, so that nothing done at start-up can replace them. The
        // mix of true and false helps to expose a check box that is wired to the wrong option.
        OptAutoCopy = true;
        OptShowColorNames = false;
        OptRowSelect = true;
        OptEscapeAction = eaToTray;
        DialogScript<TOptionForm> script([this](TOptionForm &options) {
            QCOMPARE(options.windowTitle(), QStringLiteral("Spectrelle Options"));
            QVERIFY(control<QCheckBox>(&options, "cbCopyColor2Cl")->isChecked());
            QVERIFY(!control<QCheckBox>(&options, "cbShowCNames")->isChecked());
            QVERIFY(control<QCheckBox>(&options, "cbRowSelect")->isChecked());
            QVERIFY(!control<QCheckBox>(&options, "cbPortable")->isChecked());
            // eaToTray corresponds to item 2; the next tests use eaClose for item 1.
            QVERIFY(escapeItem(options, 2)->isChecked());
            QCOMPARE(escapeItem(options, 1)->text(), QStringLiteral("Close Tintoria"));
            QCOMPARE(control<QGroupBox>(&options, "rgEscapeButton")->title(),
                     QStringLiteral(" Function of Escape Button "));
            QCOMPARE(control<QLabel>(&options, "Label1")->text(), QStringLiteral("Config Directory: ") + userFolder());
            QCOMPARE(control<QLabel>(&options, "Label2")->text(),
                     QStringLiteral("Program Directory: ") + programFolder());
            options.reject();
        });
        openOptions(*form);
        QCOMPARE(script.opened, 1);
        QVERIFY(script.last.isNull());
    }

    void okAppliesTheOptionsAtOnce()
    {
        auto form = start();
        // Establishes the starting state: the colour box shows names, so the opposite after OK is
        // a real change and not the initial value.
        QVERIFY(form->QVMColorComboBoxEX->ShowNames());
        DialogScript<TOptionForm> script([](TOptionForm &options) {
            control<QCheckBox>(&options, "cbCopyColor2Cl")->setChecked(true);
            control<QCheckBox>(&options, "cbShowCNames")->setChecked(false);
            control<QCheckBox>(&options, "cbRowSelect")->setChecked(true);
            escapeItem(options, 1)->setChecked(true);
            control<QPushButton>(&options, "btnOK")->click();
        });
        openOptions(*form);
        QVERIFY(OptAutoCopy);
        QVERIFY(!OptShowColorNames);
        // The option has to reach the existing colour box as well as the global; setting the
        // global alone would take effect too late.
        QVERIFY(!form->QVMColorComboBoxEX->ShowNames());
        QVERIFY(OptRowSelect);
        QCOMPARE(OptEscapeAction, int(eaClose));
        // Portable unchanged: no question, no restart; the marker holds the choice.
        QVERIFY(services->prompts.records.isEmpty());
        QVERIFY(services->launcher.started.isEmpty());
        QVERIFY(!PortableMode);
        // OK writes the marker even when the portable choice is unchanged, and a new file gets
        // both section and key in lower case. The bytes are compared exactly, so a change in
        // spelling fails here.
        QCOMPARE(readAll(marker()), QByteArray("[options]\r\nportable=0\r\n"));
    }

    void escapeChoiceOutsideTheItemsIsKept()
    {
        // A hand-edited settings file may hold any number for iEscapeButton.
        auto form = start();
        // 7 lies outside the items 0 to 2, so no radio button can represent it.
        OptEscapeAction = 7;
        DialogScript<TOptionForm> script([](TOptionForm &options) {
            for (int i = 0; i < 3; ++i)
                QVERIFY(!escapeItem(options, i)->isChecked());
            // -1 means that no item is checked. OK must treat that as "no choice made" and keep
            // the 7; storing the index as it is would overwrite the setting with -1.
            QCOMPARE(options.EscapeIndex(), -1);
            control<QPushButton>(&options, "btnOK")->click();
        });
        openOptions(*form);
        QCOMPARE(OptEscapeAction, 7);
    }

    void cancelAppliesNothing()
    {
        auto form = start();
        // Changes one option of each kind before cancelling, so that a value applied while the
        // dialog is still open would be noticed.
        DialogScript<TOptionForm> script([](TOptionForm &options) {
            control<QCheckBox>(&options, "cbCopyColor2Cl")->setChecked(true);
            control<QCheckBox>(&options, "cbPortable")->setChecked(true);
            escapeItem(options, 2)->setChecked(true);
            control<QPushButton>(&options, "BitBtn2")->click();
        });
        openOptions(*form);
        QCOMPARE(script.opened, 1);
        QVERIFY(!OptAutoCopy);
        QVERIFY(!PortableMode);
        QCOMPARE(OptEscapeAction, int(eaNothing));
        QVERIFY(services->prompts.records.isEmpty());
        QVERIFY(services->launcher.started.isEmpty());
        // Cancel must not even create the marker, unlike OK, which writes it in any case.
        QVERIFY(!QFile::exists(marker()));
    }

    void portableChangeRestartsWhenConfirmed()
    {
        auto form = start();
        // The spy must be connected and the answer queued before the dialog opens, because the
        // question, the restart and the closing all happen inside openOptions().
        QSignalSpy closed(form.get(), &TMainForm::Closed);
        services->prompts.answers.push_back(true);
        DialogScript<TOptionForm> script([](TOptionForm &options) {
            control<QCheckBox>(&options, "cbPortable")->setChecked(true);
            control<QPushButton>(&options, "btnOK")->click();
        });
        openOptions(*form);
        const QList<PromptRecord> asked = services->prompts.records;
        // The full list is checked, not just one kind, so an additional error box would fail the
        // test as well.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).kind, QStringLiteral("okcancel"));
        QCOMPARE(asked.at(0).text, QStringLiteral("Application needs to be restarted for the change to take effect.\n\r"
                                                  "Press OK button to restart Spectrelle"));
        // The program itself, with no arguments; then this run ends.
        QCOMPARE(services->launcher.started, QList<QStringList>({{QCoreApplication::applicationFilePath()}}));
        // Closed is emitted once: the new process replaces this run, and two running copies would
        // share the same settings.
        QCOMPARE(closed.size(), 1);
        QVERIFY(PortableMode);
        QCOMPARE(readAll(marker()), QByteArray("[options]\r\nportable=1\r\n"));
    }

    void declinedRestartPutsTheMarkerBack()
    {
        auto form = start();
        QSignalSpy closed(form.get(), &TMainForm::Closed);
        // Answers the restart question with Cancel.
        services->prompts.answers.push_back(false);
        DialogScript<TOptionForm> script([](TOptionForm &options) {
            control<QCheckBox>(&options, "cbPortable")->setChecked(true);
            control<QCheckBox>(&options, "cbCopyColor2Cl")->setChecked(true);
            control<QPushButton>(&options, "btnOK")->click();
        });
        openOptions(*form);
        QCOMPARE(services->prompts.ofKind(QStringLiteral("okcancel")).size(), 1);
        QVERIFY(services->launcher.started.isEmpty());
        QCOMPARE(closed.size(), 0);
        QVERIFY(!PortableMode);
        // The file stays, now holding 0. Together with PortableMode it must describe the run that
        // goes on, or the next start would switch modes although the user declined.
        QCOMPARE(readAll(marker()), QByteArray("[options]\r\nportable=0\r\n"));
        // The other options from the dialog stay in force.
        QVERIFY(OptAutoCopy);
    }

    void failedRestartKeepsRunning()
    {
        auto form = start();
        QSignalSpy closed(form.get(), &TMainForm::Closed);
        services->prompts.answers.push_back(true);
        // Makes the fake launcher report failure. It still records the attempt, which is why one
        // start is expected below.
        services->launcher.result = false;
        DialogScript<TOptionForm> script([](TOptionForm &options) {
            control<QCheckBox>(&options, "cbPortable")->setChecked(true);
            control<QPushButton>(&options, "btnOK")->click();
        });
        openOptions(*form);
        QCOMPARE(services->launcher.started.size(), 1);
        // Filtered by kind because the restart question is in the records too.
        const QList<PromptRecord> errors = services->prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).text, QStringLiteral("You do not have write permission for this folder"));
        // The window may close only after the new process has started; closing on a failed start
        // would leave the user with no program at all.
        QCOMPARE(closed.size(), 0);
        // The marker and the mode already hold the new choice, which the
        // next start takes.
        QVERIFY(PortableMode);
        QCOMPARE(readAll(marker()), QByteArray("[options]\r\nportable=1\r\n"));
    }

    void unwritableMarkerIsReportedAndNoRestartOffered()
    {
        auto form = start();
        // A folder where the marker file should be: it can be neither
        // written nor read, whatever the test's user may do.
        QVERIFY(QDir().mkpath(marker()));
        DialogScript<TOptionForm> script([](TOptionForm &options) {
            control<QCheckBox>(&options, "cbPortable")->setChecked(true);
            control<QCheckBox>(&options, "cbShowCNames")->setChecked(false);
            control<QPushButton>(&options, "btnOK")->click();
        });
        // The expected warning has to be announced before the click that causes it. The pattern is
        // just part of the file name, so the rest of the wording is free to change.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("tn_portable")));
        openOptions(*form);
        const QList<PromptRecord> errors = services->prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        // cleanPath() removes the trailing separator that programFolder() carries, so the message
        // names the folder without it.
        QCOMPARE(errors.at(0).text, QStringLiteral("You do not have write permission for this folder\r\n")
                                        + QDir::cleanPath(programFolder()));
        // A restart would be pointless without a stored marker, since the new run could not learn
        // of the choice. For the same reason PortableMode stays off, while the colour names
        // option, which does not depend on the marker, is still applied.
        QVERIFY(services->prompts.ofKind(QStringLiteral("okcancel")).isEmpty());
        QVERIFY(services->launcher.started.isEmpty());
        QVERIFY(!PortableMode);
        QVERIFY(!OptShowColorNames);
    }

    void folderButtonsOpenTheFolders_data()
    {
        // Each row gives the object name of the button and tells which of the two folders it must
        // open.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("configFolder");
        QTest::newRow("config folder") << QStringLiteral("btnOpenConfigDir") << true;
        QTest::newRow("program folder") << QStringLiteral("btnOpenProgramDir") << false;
    }

    void folderButtonsOpenTheFolders()
    {
        QFETCH(QString, button);
        QFETCH(bool, configFolder);
        auto form = start();
        const QString folder = configFolder ? userFolder() : programFolder();
        DialogScript<TOptionForm> script([this, button](TOptionForm &options) {
            control<QPushButton>(&options, button)->click();
            // Switched between the two clicks: the first opening succeeds and the second is
            // refused, both from the same open dialog. The launcher records both, so the folder
            // appears twice in its list.
            services->launcher.result = false;
            control<QPushButton>(&options, button)->click();
            options.reject();
        });
        openOptions(*form);
        QCOMPARE(services->launcher.opened, QStringList({folder, folder}));
        // Only the refused second opening is reported.
        const QList<PromptRecord> errors = services->prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).text, QStringLiteral("Cannot open Folder\r\n") + folder);
    }

    void dialogIsCentredAndRemembersWhereItWas()
    {
        auto form = start();
        {
            // Stores a position that the dialog must not use when it opens. The inner scope ends
            // this writer before the dialog works with the same file.
            TIniFile ini(SettingsFile);
            ini.WriteInteger(QStringLiteral("SetWindow"), QStringLiteral("Top"), 321);
            ini.WriteInteger(QStringLiteral("SetWindow"), QStringLiteral("Left"), 123);
        }
        // Declared outside the script, which fills it by reference, because the dialog is gone by
        // the time the stored values are compared.
        QPoint shownAt;
        DialogScript<TOptionForm> script([&shownAt](TOptionForm &options) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            QCOMPARE(options.frameGeometry().center(), screen->availableGeometry().center());
            // QPoint takes x first, so Left 123 and Top 321 become (123, 321).
            QVERIFY(options.pos() != QPoint(123, 321));
            // Moves the dialog off the centre, so that saving the opening position instead of the
            // closing one is detected. The steps to the right and down differ, 7 and 5, to keep
            // the two directions apart.
            options.move(options.pos() + QPoint(7, 5));
            shownAt = options.pos();
            options.reject();
        });
        openOptions(*form);
        // Opened after the dialog has closed, so it reads what was saved. The dialog was rejected,
        // which shows that the position is stored on Cancel too. A missing key would give -1.
        const TIniFile ini(SettingsFile);
        QCOMPARE(ini.ReadInteger(QStringLiteral("SetWindow"), QStringLiteral("Top"), -1), shownAt.y());
        QCOMPARE(ini.ReadInteger(QStringLiteral("SetWindow"), QStringLiteral("Left"), -1), shownAt.x());
    }
};

// Creates the full application object that widgets need, in contrast to the display-free main used
// for tests without windows.
QTEST_MAIN(TestMainDialogs)
#include "tst_MainDialogs.moc"

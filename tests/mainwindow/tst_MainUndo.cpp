// The colour undo memory as the main window uses it: undo and redo through
// the menu and the buttons, the menu's counts, copying the remembered colours
// into the stacks and saving them as a colour list.

#include "mainwindow/MainSettings.h"

#include "colour/ColorNotation.h"
#include "colour/MyIniFiles.h"
#include "controls/ColorPanel.h"
#include "controls/PanelUndoRedo.h"
#include "controls/QtColor.h"
#include "controls/SpinEdit.h"
#include "support/MainFormFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <cstdlib>

namespace {

// Red is in the low byte: 0xE8, 0x13, 0x13 read from the low end are 232, 19, 19, which is how
// this colour appears in the saved lists below.
const TGraphicsColor S = 0x1313E8; // the start colour of a first run
const TGraphicsColor A = PackRGB(10, 20, 30);
const TGraphicsColor B = PackRGB(40, 50, 60);
const TGraphicsColor C = PackRGB(70, 80, 90);
const TGraphicsColor D = PackRGB(100, 110, 120);

} // namespace

// Every test builds its own window with start(). The memory holds the current colour apart from
// its undo list, so a commit pushes the colour that was current before it: after A, B and C the
// undo list is S, A, B. The checks read the memory directly through memory() and the views through
// expectShown().
class TestMainUndo : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<TMainForm> start() { return std::make_unique<TMainForm>(); }

    // The colour comes in through the colour dialog, which leaves an entry in
    // services->prompts.records. Tests that look at the records after commits therefore clear them
    // first or count one entry for each commit.
    void commit(TMainForm &form, TGraphicsColor c) { commitThroughDialog(form, c); }

    static QAction *item(TMainForm &form, const char *name)
    {
        QAction *action = form.UndoRedoMenu()->findChild<QAction *>(QLatin1String(name));
        // Stops the program with the missing name, since the callers use the result without a null
        // check.
        if (!action)
            qFatal("no menu item %s", name);
        return action;
    }

    static TPanelUndoRedo *memory(TMainForm &form) { return control<TPanelUndoRedo>(&form, "pnUndoRedo"); }

    static QList<TGraphicsColor> redoList(TMainForm &form) { return memory(form)->Memory().RedoList(); }

    // Every view shows x: the panel, the sliders' spin edits and EdColor.
    static void expectShown(TMainForm &form, TGraphicsColor x)
    {
        QCOMPARE(form.CurrentColor(), x);
        QCOMPARE(control<TSpinEdit>(&form, "spRed")->value(), int(x & 0xFF));
        QCOMPARE(control<TSpinEdit>(&form, "spGreen")->value(), int((x >> 8) & 0xFF));
        QCOMPARE(control<TSpinEdit>(&form, "spBlue")->value(), int((x >> 16) & 0xFF));
        QCOMPARE(control<QLineEdit>(&form, "EdColor")->text(), FormatColorNotation(x, cnHashHex, false));
    }

private slots:
    void init() { startMainUnit(); }

    void cleanup() { stopMainUnit(); }

    void undoRedoAndANewColour()
    {
        auto form = start();
        commit(*form, A);
        commit(*form, B);
        commit(*form, C);
        QCOMPARE(memory(*form)->UndoColors(), (QList<TGraphicsColor>{S, A, B}));

        // Undo moves the current colour to the redo list and takes the newest undo entry as
        // current: C goes to redo, B comes back, S and A remain.
        item(*form, "mniUndo")->trigger();
        expectShown(*form, B);
        QCOMPARE(memory(*form)->UndoColors(), (QList<TGraphicsColor>{S, A}));
        QCOMPARE(redoList(*form), (QList<TGraphicsColor>{C}));

        item(*form, "mniRedo")->trigger();
        expectShown(*form, C);
        item(*form, "mniUndo")->trigger();

        // A new colour forgets what was undone.
        commit(*form, D);
        QCOMPARE(memory(*form)->UndoColors(), (QList<TGraphicsColor>{S, A, B}));
        QVERIFY(redoList(*form).isEmpty());
        expectShown(*form, D);
    }

    void theCurrentColourAgainRecordsNothing()
    {
        auto form = start();
        commit(*form, A);
        commit(*form, B);
        item(*form, "mniUndo")->trigger();
        // The undo made A current, so this commit brings the same colour: no step is pushed, and B
        // stays available for redo, unlike after a new colour.
        commit(*form, A);
        QCOMPARE(memory(*form)->UndoColors(), (QList<TGraphicsColor>{S}));
        QCOMPARE(redoList(*form), (QList<TGraphicsColor>{B}));
    }

    // With nothing to undo, the colour recorded last still becomes current:
    // a change made since without an undo step is dropped.
    void undoAfterResetRestoresTheColourRecordedLast()
    {
        auto form = start();
        commit(*form, A);
        // The spin edit changes the current colour without recording it, so the window shows
        // 200,20,30 while the memory still holds A.
        control<TSpinEdit>(form.get(), "spRed")->setValue(200);
        QCOMPARE(form->CurrentColor(), PackRGB(200, 20, 30));
        // Reset empties the undo list but leaves the recorded colour and the shown colour as they
        // are, which is why the two differ below.
        item(*form, "mniReset")->trigger();
        QCOMPARE(memory(*form)->UndoCount(), 0);
        QCOMPARE(memory(*form)->Color(), A);
        QCOMPARE(form->CurrentColor(), PackRGB(200, 20, 30));

        item(*form, "mniUndo")->trigger();
        expectShown(*form, A);
        item(*form, "mniRedo")->trigger();
        expectShown(*form, A);
        QCOMPARE(memory(*form)->UndoCount(), 0);
    }

    void limit_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("commits");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("writtenBack");

        // After n commits the undo list would hold n colours: S and the commits without the last.
        // 251 commits are one too many for the limit of 250 that applies when no setting is
        // stored, so S falls out.
        QTest::newRow("the 251st colour drops the oldest") << QByteArray() << 251 << 250 << 250;
        QTest::newRow("a stored limit") << QByteArray("[Options]\r\nMaxUndoSteps=3\r\n") << 10 << 3 << 3;
        QTest::newRow("0 keeps nothing") << QByteArray("[Options]\r\nMaxUndoSteps=0\r\n") << 5 << 0 << 0;
        // The stored number is kept apart from how it acts: -5 leaves no undo steps, yet the
        // settings get -5 back, not 0.
        QTest::newRow("negative trims as 0, written back unchanged")
            << QByteArray("[Options]\r\nMaxUndoSteps=-5\r\n") << 5 << 0 << -5;
    }

    void limit()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, commits);
        QFETCH(int, kept);
        // The file has to be there before start(), because the window takes its limit from it when
        // built.
        if (!settings.isEmpty())
            writeAll(userSettings(), settings);
        auto form = start();
        // Neighbouring colours differ, as a commit equal to the current colour records nothing.
        // The blue of 7 also keeps them apart from S, whose blue is 19.
        for (int i = 1; i <= commits; ++i)
            commit(*form, PackRGB(i % 256, i / 256, 7));
        QTEST(memory(*form)->UndoCount(), "kept");
        if (kept > 0) {
            // The newest entries stay: the one before the current colour last.
            QCOMPARE(memory(*form)->UndoColor(kept - 1), PackRGB((commits - 1) % 256, (commits - 1) / 256, 7));
            // commits - kept is the number of colours dropped from the old end. With 10 commits
            // and a limit of 3, seven are dropped, S and colours 1 to 6, so entry 0 is colour 7
            // and entry 2 is colour 9. S would stand first if nothing were dropped.
            QCOMPARE(memory(*form)->UndoColor(0),
                     commits - kept == 0 ? S : PackRGB((commits - kept) % 256, (commits - kept) / 256, 7));
        }
        // The settings are written when the window goes, so the file is read after that. The
        // default of 1 differs from each expected value, so a missing key fails the test.
        form.reset();
        const TIniFile ini(userSettings());
        QTEST(ini.ReadInteger(QStringLiteral("Options"), QStringLiteral("MaxUndoSteps"), 1), "writtenBack");
    }

    void menuShowsTheWholeCount()
    {
        auto form = start();
        for (int i = 1; i <= 20; ++i)
            commit(*form, PackRGB(i, 0, 0));
        form->pmUndoRedoPopup();
        QMenu *menu = control<QMenu>(form.get(), "pmUndoRedo");
        QCOMPARE(menu, form->UndoRedoMenu());
        QCOMPARE(item(*form, "mniReset")->text(), QStringLiteral("Reset clear Undo - Redo memory"));
        // The count is that of the memory, not of the 16 slots a move can fill.
        QCOMPARE(item(*form, "mniMoveColors")->text(), QStringLiteral("Move 20 Undo Colors to Stack"));
        QCOMPARE(item(*form, "mniSaveColors")->text(), QStringLiteral("Save 20 Undo Colors to a new Color List"));
    }

    // The current colour's context menu is pmUndoRedo, its captions brought
    // up to date as it opens.
    void contextMenuOfTheCurrentColour()
    {
        auto form = start();
        form->show();
        commit(*form, A);
        emit form->pnNewColor->customContextMenuRequested(QPoint(5, 5));
        QMenu *menu = control<QMenu>(form.get(), "pmUndoRedo");
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(item(*form, "mniMoveColors")->text(), QStringLiteral("Move 1 Undo Colors to Stack"));
        menu->close();
    }

    void moveToStacks_data()
    {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("filled");

        // The slots fill from the oldest entry on: S in slot 1, then colours 1 to 15. Colours 16
        // to 19 find no slot.
        QTest::newRow("20 remembered fill all 16 slots with the oldest") << 20 << 16;
        QTest::newRow("3 remembered change slots 1 to 3 only") << 3 << 3;
        QTest::newRow("none remembered change nothing") << 0 << 0;
    }

    void moveToStacks()
    {
        QFETCH(int, remembered);
        QFETCH(int, filled);
        auto form = start();
        for (int i = 1; i <= remembered; ++i)
            commit(*form, PackRGB(i, 1, 2));
        const QList<TGraphicsColor> before = memory(*form)->UndoColors();
        item(*form, "mniMoveColors")->trigger();
        for (int slot = 1; slot <= 16; ++slot) {
            // StackPanels counts from 1, the undo colours and the default colours from 0. Slots
            // beyond the filled ones must still have their default.
            const TGraphicsColor expected = slot <= filled ? memory(*form)->UndoColor(slot - 1)
                                                           : DefaultStackColors[std::size_t(slot - 1)];
            QCOMPARE(StackPanels[slot]->color(), expected);
        }
        if (filled > 0)
            QCOMPARE(StackPanels[1]->color(), S);
        // Copied, not moved.
        QCOMPARE(memory(*form)->UndoColors(), before);
        // One record for each commit's dialog and no more: the move itself asks nothing.
        QVERIFY(services->prompts.records.size() == remembered);
    }

    void undoColorOutOfRange()
    {
        auto form = start();
        commit(*form, A);
        // One commit leaves one entry, at 0. The indexes on both sides of it give 0x1FFFFFFF
        // instead of an entry.
        QCOMPARE(memory(*form)->UndoColor(-1), TGraphicsColor(0x1FFFFFFF));
        QCOMPARE(memory(*form)->UndoColor(1), TGraphicsColor(0x1FFFFFFF));
        QCOMPARE(memory(*form)->UndoColor(0), S);
    }

    void saveWithNothingRememberedAsksNothing()
    {
        auto form = start();
        item(*form, "mniSaveColors")->trigger();
        QVERIFY(services->prompts.records.isEmpty());
    }

    void saveWritesTheListAndOffersIt()
    {
        auto form = start();
        commit(*form, PackRGB(255, 0, 0));
        commit(*form, PackRGB(0, 128, 0));
        commit(*form, PackRGB(1, 2, 3));
        services->prompts.records.clear();
        const QString path = userFolder() + QStringLiteral("undo colours.kll");
        // The replies are queued before the action, which runs its dialogs to the end within
        // trigger(): first the path with filter 2, Text File, then Yes to opening the list.
        services->prompts.files.push_back(FileDialogResult{path, 2});
        services->prompts.answers.push_back(true);
        item(*form, "mniSaveColors")->trigger();

        QCOMPARE(services->prompts.fileRequests.size(), 1);
        const FileDialogRequest request = services->prompts.fileRequests.first();
        QCOMPARE(request.folder, DataDir);
        QCOMPARE(request.title, QStringLiteral("Create Color List with Undo Colors"));
        QCOMPARE(request.filter,
                 QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*"));
        QCOMPARE(request.defaultExtension, QStringLiteral(".kll"));
        QCOMPARE(request.fileName, QString());
        QVERIFY(request.overwritePrompt);

        // The third commit, 1,2,3, is the current colour and not an undo entry, so the file has
        // three lines that begin with S. The numbering starts at 1, and the last line ends with a
        // line break too.
        QCOMPARE(readAll(path), QByteArray("Color1,232 19 19\r\nColor2,255 0 0\r\nColor3,0 128 0\r\n"));
        const QList<PromptRecord> questions = services->prompts.ofKind(QStringLiteral("yesno"));
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions.first().text, QStringLiteral("Open the new Color File now?"));
        // Yes made it the open list.
        QCOMPARE(QFileInfo(CurrentListFile).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(ColorListLines, (QStringList{"Color1,232 19 19", "Color2,255 0 0", "Color3,0 128 0"}));

        // The dialog remembers its filter and the name, without the folder.
        QCOMPARE(ReadFilesInteger(QStringLiteral("FuIs"), SettingsFile), 2);
        // Read while the window is still open, so these two are stored at the save and not on
        // closing.
        QCOMPARE(ReadFilesString(QStringLiteral("LFNuu"), SettingsFile), QStringLiteral("undo colours.kll"));
        // An empty reply is a cancelled dialog; this second save is made just to see what the
        // dialog offers.
        services->prompts.files.push_back(std::nullopt);
        item(*form, "mniSaveColors")->trigger();
        QCOMPARE(services->prompts.fileRequests.last().filterIndex, 2);
        QCOMPARE(services->prompts.fileRequests.last().fileName, QStringLiteral("undo colours.kll"));
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("a settings file is refused") << QStringLiteral("colours.ini")
                                                    << QStringLiteral(".ini is not permitted extension");
        // The check for the extension is case-sensitive, so .INI passes. An empty refusal marks a
        // row in which the save goes through.
        QTest::newRow("the same extension in capitals is written") << QStringLiteral("colours.INI") << QString();
    }

    void saveRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        auto form = start();
        commit(*form, A);
        services->prompts.records.clear();
        const QString path = userFolder() + name;
        services->prompts.files.push_back(FileDialogResult{path, 3});
        // Answers the question about opening the new list with No. In the refused row the question
        // does not come and the answer stays unused.
        services->prompts.answers.push_back(false);
        const QString openList = CurrentListFile;
        item(*form, "mniSaveColors")->trigger();
        // No leaves the open list as it was.
        QCOMPARE(CurrentListFile, openList);
        const QList<PromptRecord> information = services->prompts.ofKind(QStringLiteral("information"));
        if (refusal.isEmpty()) {
            QVERIFY(information.isEmpty());
            QCOMPARE(readAll(path), QByteArray("Color1,232 19 19\r\n"));
            QCOMPARE(services->prompts.ofKind(QStringLiteral("yesno")).size(), 1);
        } else {
            QCOMPARE(information.size(), 1);
            QCOMPARE(information.first().text, refusal);
            QVERIFY(!QFile::exists(path));
            QVERIFY(services->prompts.ofKind(QStringLiteral("yesno")).isEmpty());
        }
    }

    void saveThatCannotBeWritten()
    {
        auto form = start();
        commit(*form, A);
        services->prompts.records.clear();
        const QString path = userFolder() + QStringLiteral("no such folder/colours.kll");
        services->prompts.files.push_back(FileDialogResult{path, 1});
        item(*form, "mniSaveColors")->trigger();
        const QList<PromptRecord> errors = services->prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().text, QStringLiteral("Cannot write the file\n") + path);
        QCOMPARE(errors.first().title, QStringLiteral("Spectrelle"));
        QVERIFY(services->prompts.ofKind(QStringLiteral("yesno")).isEmpty());
    }

    // The buttons work only while there is something to undo or redo; they
    // follow at the next idle moment.
    void buttonsFollowTheMemoryAtIdleTime()
    {
        auto form = start();
        form->show();
        auto *undo = control<QToolButton>(form.get(), "btnUndo");
        auto *redo = control<QToolButton>(form.get(), "btnRedo");
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo Color - ctrl z"));
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo Color - ctrl y"));
        runUntilIdle();
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        commit(*form, A);
        runUntilIdle();
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        // QAbstractButton::click() does nothing on a disabled button, so this also depends on the
        // idle pass above having enabled it.
        undo->click();
        expectShown(*form, S);
        runUntilIdle();
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());

        redo->click();
        expectShown(*form, A);
    }

    // The arrows are drawn in the caption's colour on any current colour, and
    // a button that does nothing is clearly dimmer than one that works.
    void buttonsStayVisibleOnTheCurrentColour_data()
    {
        QTest::addColumn<TGraphicsColor>("colour");
        QTest::newRow("navy") << PackRGB(0, 0, 128);
        QTest::newRow("black") << PackRGB(0, 0, 0);
        // The hardest case for contrast: mid-grey is 384 from black and 381 from white in the
        // measure used below, about half of the 765 between black and white.
        QTest::newRow("mid-grey") << PackRGB(128, 128, 128);
        QTest::newRow("dark grey") << PackRGB(64, 64, 64);
        QTest::newRow("white") << PackRGB(255, 255, 255);
        QTest::newRow("yellow") << PackRGB(255, 255, 0);
    }
    void buttonsStayVisibleOnTheCurrentColour()
    {
        QFETCH(TGraphicsColor, colour);
        auto form = start();
        form->show();
        // One commit gives a button of each kind: undo has S to go back to, redo has nothing.
        commit(*form, colour);
        runUntilIdle();
        auto *panel = control<TColorPanel>(form.get(), "pnNewColor");
        auto *undo = control<QToolButton>(form.get(), "btnUndo");
        auto *redo = control<QToolButton>(form.get(), "btnRedo");
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        const QColor ink = GraphicsColorToQColor(ContrastColor(colour));

        // Sum of the three channel differences, from 0 for equal colours to 765 for black against
        // white.
        const auto distance = [](QRgb a, QColor b) {
            return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
        };
        struct Strokes
        {
            int inInk = 0;   // pixels of the caption's colour
            int visible = 0; // pixels clearly apart from the panel's colour
        };
        const auto strokes = [&](QToolButton *button) {
            // Grabbed from the panel and not from the button, so that the panel's colour shows
            // behind the arrow. The corner pixel is taken as that colour, so the arrow must not
            // reach it.
            const QImage image = panel->grab(button->geometry()).toImage();
            const QColor background = image.pixelColor(0, 0);
            Strokes s;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    // A comparison adds 0 or 1. The tolerance of 60 lets in the softened edges of
                    // a stroke: with black ink, a pixel of 20,20,20 is 60 away and still counts.
                    s.inInk += distance(p, ink) <= 60;
                    s.visible += distance(p, background) >= 60;
                }
            return s;
        };
        const Strokes enabled = strokes(undo);
        const Strokes disabled = strokes(redo);
        QVERIFY2(enabled.inInk >= 8, qPrintable(QString::number(enabled.inInk)));
        // The dim arrow must lie between the two: no pixel within 60 of the ink, but at least 8
        // that are 60 or more from the background.
        QCOMPARE(disabled.inInk, 0);
        QVERIFY2(disabled.visible >= 8, qPrintable(QString::number(disabled.visible)));
    }
};

QTEST_MAIN(TestMainUndo)
#include "tst_MainUndo.moc"

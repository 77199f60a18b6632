// The editor's duplicate search and the commands of its duplicate tab,
// without a window: which lines are duplicates by name and by colour, the
// entries and positions listed, the same result as the sorted-list search on
// random lists, and removing, moving, saving and deleting the duplicates with
// the files on disk.

#include "listeditor/DuplicateCommands.h"
#include "listeditor/DuplicateSearch.h"
#include "listeditor/EditListController.h"
#include "listeditor/EditListGlobals.h"

#include "colour/MyIniFiles.h"
#include "colourlists/ColorListLine.h"
#include "mainwindow/MainGlobals.h"
#include "support/DuplicateReference.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

namespace {

// Takes the window's place behind the controller. Loading a list only notes the name and makes it
// current, without reading anything, and always succeeds. Text given as a colour is never parsed:
// the caller gets its fallback back.
class FakeHost : public TEditListHost
{
public:
    QStringList loaded;
    bool LoadColorList(const QString &fileName) override
    {
        loaded << fileName;
        CurrentListFile = fileName;
        return true;
    }
    int Notation() override { return 0; }
    TGraphicsColor ParseColorText(const QString &, TGraphicsColor fallback) override { return fallback; }
};

// By name rows 2, 4 and 5 are duplicates: the first two repeat "Red" and the last repeats "Green".
// By colour only row 5 is one. The duplicates do not all lie together, so a deletion that forgets
// how lines shift would leave the wrong ones.
const QStringList redLines = {
    QStringLiteral("Red,255 0 0"),
    QStringLiteral("Green,0 255 0"),
    QStringLiteral("red ,1 1 1"),
    QStringLiteral("Blue,0 0 255"),
    QStringLiteral("RED,2 2 2"),
    QStringLiteral("Green,0 255 0"),
};

} // namespace

// The first half calls FindDuplicates directly on string lists. The second half drives
// TDuplicateCommands, which works on the global EditedList and keeps its results in DuplicateList,
// DuplicateIndexList and DuplicatesValid.
class TestDuplicateSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeServices> services;
    // The controller is given a bare pointer to the host and the commands one to the controller.
    // They are therefore built in this order and released in the opposite one.
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<TEditListController> controller;
    std::unique_ptr<TDuplicateCommands> commands;

    QString listFile() const { return services->folders.root.path() + QStringLiteral("/lists/demo.kll"); }

    // Lines as they must stand in the file: UTF-8, each closed by CR LF, with nothing at all for
    // an empty list.
    static QByteArray fileBytes(const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += line.toUtf8() + "\r\n";
        return bytes;
    }

    // The editor with the list loaded from its file.
    void open(const QStringList &lines)
    {
        // The reload reads whatever CurrentListFile names, so the file is written and named first.
        // Comparing EditedList afterwards makes sure that the positions in a test refer to the
        // lines it passed.
        writeAll(listFile(), fileBytes(lines));
        CurrentListFile = listFile();
        QVERIFY(controller->ReloadFromCurrentFile());
        QCOMPARE(EditedList, lines);
    }

    // Picks the recorded prompts of one kind, such as "yesno", "information" or "error".
    QList<PromptRecord> boxes(const char *kind) const { return services->prompts.ofKind(QString::fromLatin1(kind)); }

private slots:
    void init()
    {
        services = std::make_unique<FakeServices>();
        InitialiseMainUnit();
        InitialiseEditListUnit();
        DataDir = services->folders.root.path() + QStringLiteral("/data/");
        QDir().mkpath(DataDir);
        // Settings go to the test's own folder, so the name and filter remembered by a save never
        // reach real settings. It is assigned after the initialising calls, like DataDir.
        SettingsFile = DataDir + QStringLiteral("Spectrelle.ini");
        host = std::make_unique<FakeHost>();
        controller = std::make_unique<TEditListController>(host.get());
        commands = std::make_unique<TDuplicateCommands>(controller.get());
    }
    void cleanup()
    {
        // The commands go before the controller and the controller before its host, so none of
        // them is left with a dangling pointer. The services, whose folder and prompts the others
        // use, are released last.
        commands.reset();
        controller.reset();
        host.reset();
        InitialiseEditListUnit();
        FinaliseMainUnit();
        services.reset();
    }

    // The search itself ------------------------------------------------------------

    void search_data()
    {
        // "entries" holds the lines as the search writes them, cleaned and quoted again where
        // needed; "indexes" holds their positions in the input, counted from 0. The two run in
        // parallel.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<int>>("indexes");

        // Three equal names give two entries, since the first occurrence is the one to keep. Each
        // later one is compared with the names already seen, not just with the line before it.
        QTest::newRow("by name: trimmed names without regard to case, the first stays")
            << QStringList{"Red,1 0 0", "red ,2 0 0", "RED,3 0 0"} << 0 << QStringList{"red,2 0 0", "RED,3 0 0"}
            << QList<int>{1, 2};
        QTest::newRow("by name: tabs and other controls are trimmed too")
            << QStringList{"Red,1 0 0", "\tred\t,2 0 0"} << 0 << QStringList{"red,2 0 0"} << QList<int>{1};
        // Only A to Z are matched without regard to case. "écru" is therefore a new name, while
        // the third line repeats the first exactly and is listed.
        QTest::newRow("by name: letters beyond ASCII keep their case")
            << QStringList{"Écru,1 0 0", "écru,2 0 0", "Écru,3 0 0"} << 0 << QStringList{"Écru,3 0 0"}
            << QList<int>{2};
        // Unicode lower-casing turns U+212A into a plain k, so a full Unicode comparison would
        // list row 1 as well. Here only the real "k" matches "K".
        QTest::newRow("by name: the Kelvin sign is no K")
            << QStringList{"K,1 0 0", "\u212A,2 0 0", "k,3 0 0"} << 0 << QStringList{"k,3 0 0"} << QList<int>{2};
        QTest::newRow("by name: a quoted name equals the plain one")
            << QStringList{"Red,1 0 0", "\"Red\",2 0 0"} << 0 << QStringList{"Red,2 0 0"} << QList<int>{1};
        // Blanks inside the quotes are trimmed too, so " red, DARK " equals "Red, dark". The entry
        // gets its quotes back because the comma would otherwise end the name.
        QTest::newRow("by name: a name with a comma is written quoted")
            << QStringList{"\"Red, dark\",1 0 0", "\" red, DARK \",2 0 0"} << 0
            << QStringList{"\"red, DARK\",2 0 0"} << QList<int>{1};
        // Without the C++ escapes the name is written "say ""hi""": inside quotes a quote is
        // doubled. The entry must be doubled again, or it could not be read back as the same name.
        QTest::newRow("by name: a name with a quote is written quoted")
            << QStringList{"\"say \"\"hi\"\"\",1 0 0", "\"say \"\"hi\"\"\",2 0 0"} << 0
            << QStringList{"\"say \"\"hi\"\"\",2 0 0"} << QList<int>{1};
        QTest::newRow("by name: same colour, other names: none")
            << QStringList{"Red,255 0 0", "Rouge,255 0 0"} << 0 << QStringList{} << QList<int>{};
        QTest::newRow("by colour: leading zeros")
            << QStringList{"Red,255 0 0", "Also red,255 000 000"} << 1 << QStringList{"Also red,255 000 000"}
            << QList<int>{1};
        // Only the low byte of each number counts. Both 256 and -256 have a low byte of 0, so both
        // lines are black. The entries keep the numbers as written and are not normalised.
        QTest::newRow("by colour: 256 is the low byte 0")
            << QStringList{"Black,0 0 0", "Over,256 0 0", "Minus,-256 0 0"} << 1
            << QStringList{"Over,256 0 0", "Minus,-256 0 0"} << QList<int>{1, 2};
        // Quotes are written only where the trimmed name needs them: " e " loses its quotes along
        // with its blanks, while the name with inner quotes keeps them.
        QTest::newRow("by colour: quoted names, trimmed and requoted")
            << QStringList{"\"a, b\",1 2 3", "\" c \"\"d\"\" \",1 2 3", "\" e \",1 2 3"} << 1
            << QStringList{"\"c \"\"d\"\"\",1 2 3", "e,1 2 3"} << QList<int>{1, 2};
        QTest::newRow("by colour: same name, other colours: none")
            << QStringList{"Red,255 0 0", "Red,254 0 0"} << 1 << QStringList{} << QList<int>{};
        // A blank after the value and everything from the next comma on are left out of the entry.
        // A fourth number is ignored in the comparison, so "1 2 3 4" equals "1 2 3", but it stays
        // in the entry's text.
        QTest::newRow("the value is trimmed and further fields dropped")
            << QStringList{"A,1 2 3", "B,1 2 3 ,note", "C,1 2 3 4"} << 1 << QStringList{"B,1 2 3", "C,1 2 3 4"}
            << QList<int>{1, 2};
        // No lines give an empty result and no error.
        QTest::newRow("an empty list") << QStringList{} << 1 << QStringList{} << QList<int>{};
        // Only 1 means colour. Any other index falls back to the name search, as -1 does here; the
        // two colours differ, so a colour search would find nothing.
        QTest::newRow("a mode index other than 1 searches by name")
            << QStringList{"Red,1 0 0", "red,2 0 0"} << -1 << QStringList{"red,2 0 0"} << QList<int>{1};
    }
    void search()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, mode);
        QFETCH(QStringList, entries);
        QFETCH(QList<int>, indexes);
        const TDuplicateSearchResult found = FindDuplicates(lines, mode);
        // An error would mean that the search stopped early and the lists are only partial, so it
        // is ruled out before they are compared.
        QCOMPARE(found.Error, QString());
        QCOMPARE(found.Entries, entries);
        QCOMPARE(found.Indexes, indexes);
        // Every entry is itself a colour-list line.
        for (const QString &entry : found.Entries)
            QVERIFY(IsColorListLine(entry));
    }

    // The search ends at the first line it cannot read, keeps what it found before it and names
    // that line, counted from 1. The rows vary the kind of defect and the mode.
    void searchStopsOnUnreadableLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("line");
        // "D" has the same colour as "A" but comes after the bad line, so it must not be listed.
        QTest::newRow("by colour: a part that is no number")
            << QStringList{"A,1 2 3", "B,1 2 3", "C,1 2 x", "D,1 2 3"} << 1 << QStringList{"B,1 2 3"}
            << "Line 3: C,1 2 x";
        // The name search needs no colour, yet it checks the value of each line all the same. The
        // last line would repeat "A" but is never reached.
        QTest::newRow("by name: a line without a value still stops")
            << QStringList{"A,1 2 3", "a,4 5 6", "A", "A,1 1 1"} << 0 << QStringList{"a,4 5 6"} << "Line 3: A";
        // The value is checked before the line can count as a duplicate: "A,1 2" repeats the name
        // and is still not listed.
        QTest::newRow("by name: a value of two numbers")
            << QStringList{"A,1 2 3", "A,1 2"} << 0 << QStringList{} << "Line 2: A,1 2";
        // Blanks separate the numbers, so one at the front leaves an empty first part. A blank at
        // the end is accepted, as the search rows show.
        QTest::newRow("a blank before the value makes an empty part")
            << QStringList{"A, 1 2 3"} << 1 << QStringList{} << "Line 1: A, 1 2 3";
        // The last number is beyond the range of a 32-bit integer, so it counts as unreadable and
        // is not cut to its low byte as 256 is. The message quotes the line as it stands, with
        // quotes, whereas the entry "A" has lost them.
        QTest::newRow("a quoted line with a bad number")
            << QStringList{"\"A\",1 2 3", "\"A\",1 2 3", "\"B\",1 2 999999999999"} << 1 << QStringList{"A,1 2 3"}
            << "Line 3: \"B\",1 2 999999999999";
    }
    void searchStopsOnUnreadableLine()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, mode);
        QFETCH(QStringList, entries);
        QFETCH(QString, line);
        const TDuplicateSearchResult found = FindDuplicates(lines, mode);
        QCOMPARE(found.Entries, entries);
        // Only the end of the message is checked, which leaves the wording before the line number
        // free to change.
        QVERIFY2(found.Error.endsWith(line), qPrintable(found.Error));
    }

    // The hash-set search against the sorted-list search, on random lists
    // with many collisions of names and colours.
    void sameResultAsSortedListSearch_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("badLineEvery");
        // Fixed seeds give each row the same sequence of random numbers in every run, so a failure
        // can be repeated by its row name.
        for (quint32 seed = 1; seed <= 12; ++seed) {
            QTest::addRow("by name, seed %u", seed) << 0 << seed << 0;
            QTest::addRow("by colour, seed %u", seed) << 1 << seed << 0;
        }
        // With 700 the values at rows 700 and 1400 are made unreadable. Both searches have to stop
        // at the first of them and agree on everything before it. Zero means no bad lines.
        QTest::newRow("by name, with unreadable lines") << 0 << 99u << 700;
        QTest::newRow("by colour, with unreadable lines") << 1 << 98u << 700;
    }
    void sameResultAsSortedListSearch()
    {
        QFETCH(int, mode);
        QFETCH(quint32, seed);
        QFETCH(int, badLineEvery);
        QRandomGenerator random(seed);
        // Variants of few names: case, blanks, a tab, commas, quotes, empty names and letters
        // beyond ASCII. They collide under some rules of comparison and not under others, so a
        // difference between the two searches is likely to show.
        const QStringList names = {"red",   "Red", " RED ", "rEd\t", "Écru", "écru", "a, b", "A, B", "say \"x\"",
                                   "SAY \"X\"", "", " ", "Grün", "GRÜN", "blue", "Blue "};
        QStringList lines;
        const int count = 2000;
        for (int i = 0; i < count; ++i) {
            QString name = names.at(random.bounded(names.size()));
            // About a third of the names get a number from 0 to 199, which mixes rare names among
            // the frequent ones.
            if (random.bounded(3) == 0)
                name += QString::number(random.bounded(200));
            // A comma or a quote in the name makes quoting necessary. A fifth of the other names
            // are quoted as well, so that quoted and plain forms of one name meet.
            const bool quote = name.contains(u',') || name.contains(u'"') || random.bounded(5) == 0;
            const QString written = quote ? QuoteString(name, u'"') : name;
            // Every form written here has a low byte from 0 to 3, which leaves only 4 x 4 x 4 = 64
            // colours for 2000 lines. One part in six is shifted by a multiple of 256 from -512 to
            // 512: 3 - 512 = -509 still has the low byte 3. Others get leading zeros or a plus
            // sign.
            const auto part = [&random]() -> QString {
                switch (random.bounded(6)) {
                case 0: return QString::number(random.bounded(4) + 256 * random.bounded(-2, 3));
                case 1: return QStringLiteral("00") + QString::number(random.bounded(4));
                case 2: return QStringLiteral("+") + QString::number(random.bounded(4));
                default: return QString::number(random.bounded(4));
                }
            };
            QString value = part() + u' ' + part() + u' ' + part();
            if (random.bounded(10) == 0)
                value += QStringLiteral(" ");
            if (random.bounded(20) == 0)
                value += QStringLiteral(",extra");
            // Done last, so that it replaces the whole value, including an added blank or extra
            // field that could change what makes the line unreadable.
            if (badLineEvery > 0 && i > 0 && i % badLineEvery == 0)
                value = QStringLiteral("1 2");
            lines << written + u',' + value;
        }
        const TDuplicateSearchResult found = FindDuplicates(lines, mode);
        const ReferenceDuplicates expected = ReferenceFindDuplicates(lines, mode);
        // Guards the comparison itself: two searches that both found next to nothing would agree
        // without proving anything.
        QVERIFY(expected.indexes.size() > 100);
        QCOMPARE(found.Indexes, expected.indexes);
        QCOMPARE(found.Entries, expected.entries);
        QCOMPARE(found.Error.isEmpty(), expected.stoppedAt < 0);
        if (expected.stoppedAt >= 0)
            QVERIFY(found.Error.contains(QStringLiteral("Line %1: ").arg(expected.stoppedAt + 1)));
    }

    // The second argument is the search mode, 0 for name and 1 for colour. "Color(s)" and "Colors"
    // stay the same whatever the count.
    void texts()
    {
        QCOMPARE(DuplicatesFoundText(2, 0), QStringLiteral("2 duplicate Colors found by Name"));
        QCOMPARE(DuplicatesFoundText(12, 1), QStringLiteral("12 duplicate Colors found by Color"));
        QCOMPARE(DuplicateListTitleText(3), QStringLiteral("List Duplicate Colors 3"));
        QCOMPARE(DuplicatesDeletedText(0), QStringLiteral("Found: 0 duplicate Colors"));
        QCOMPARE(ConfirmRemoveDuplicateEntriesText(2),
                 QStringLiteral("Are you sure you want to delete 2 Color(s) from duplicate List?"));
        QCOMPARE(ConfirmDeleteDuplicatesText(2, "demo.kll"),
                 QStringLiteral("Are you sure you want to delete 2 Color(s) from Color List: demo.kll ?"));
    }

    // The commands ---------------------------------------------------------------------

    void searchFillsTheResults()
    {
        // The entries come in list order, not grouped by name: "Green" is last because its repeat
        // is at row 5. "red ,1 1 1" loses the blank before the comma.
        open(redLines);
        const TDuplicateCommands::TSearchOutcome outcome = commands->Search(0);
        QCOMPARE(outcome.Count, 3);
        QCOMPARE(outcome.Error, QString());
        QCOMPARE(DuplicateList, (QStringList{"red,1 1 1", "RED,2 2 2", "Green,0 255 0"}));
        QCOMPARE(DuplicateIndexList, (QList<int>{2, 4, 5}));
        QVERIFY(DuplicatesValid);
        // A search that finds nothing drops the previous results.
        open(QStringList{"A,1 1 1", "B,2 2 2"});
        // Set by hand, since loading the second list may already have cleared it. Only then does
        // the false below show that the search itself drops the old results.
        DuplicatesValid = true;
        QCOMPARE(commands->Search(1).Count, 0);
        QVERIFY(!DuplicatesValid);
        QVERIFY(DuplicateList.isEmpty());
        QVERIFY(DuplicateIndexList.isEmpty());
    }

    // Row 1 repeats row 0 before row 2 stops the search. The partial results count as valid, so
    // they can be shown and deleted although an error is reported too.
    void searchStoppedKeepsWhatItFound()
    {
        open(QStringList{"A,1 1 1", "B,1 1 1", "C,bad"});
        const TDuplicateCommands::TSearchOutcome outcome = commands->Search(1);
        QCOMPARE(outcome.Count, 1);
        QVERIFY(outcome.Error.endsWith(QStringLiteral("Line 3: C,bad")));
        QVERIFY(DuplicatesValid);
        QCOMPARE(DuplicateIndexList, QList<int>{1});
    }

    void deleteIsOneUndoableEdit()
    {
        open(redLines);
        const QByteArray onDisk = readAll(listFile());
        QVERIFY(commands->Search(0).Count == 3);
        // Loading may leave undo steps of its own, so the count is taken as a base and not assumed
        // to be zero.
        const int undoBefore = controller->slUndoRedoVM.UndoCount();

        // No changes nothing.
        services->prompts.answers.push_back(false);
        // A refusal must leave the list, the results and the changed state as they were, so that
        // the second call can delete without a new search.
        QCOMPARE(commands->DeleteFromList(), TDuplicateCommands::TDeleteOutcome::Declined);
        QCOMPARE(boxes("yesno").size(), 1);
        QCOMPARE(boxes("yesno").first().text,
                 QStringLiteral("Are you sure you want to delete 3 Color(s) from Color List: demo.kll ?"));
        QCOMPARE(EditedList, redLines);
        QCOMPARE(DuplicateList.size(), 3);
        QVERIFY(DuplicatesValid);
        QVERIFY(!controller->ListChanged());

        services->prompts.answers.push_back(true);
        QCOMPARE(commands->DeleteFromList(), TDuplicateCommands::TDeleteOutcome::Deleted);
        const QStringList shorter = {"Red,255 0 0", "Green,0 255 0", "Blue,0 0 255"};
        QCOMPARE(EditedList, shorter);
        QVERIFY(controller->ListChanged());
        // The positions point into the list as it was before the deletion, so they are thrown away
        // at once. Otherwise a second call would delete other lines.
        QVERIFY(!DuplicatesValid);
        QVERIFY(DuplicateList.isEmpty());
        QVERIFY(DuplicateIndexList.isEmpty());
        // Only growth is checked, since a deletion may store more than one step. That a single
        // Undo brings the count back to the base is what shows it to be one edit.
        QVERIFY(controller->slUndoRedoVM.UndoCount() > undoBefore);
        // The file is not written until OK or Apply.
        QCOMPARE(readAll(listFile()), onDisk);

        // One undo brings back every deleted line; redo deletes them again.
        controller->Undo();
        QCOMPARE(EditedList, redLines);
        QCOMPARE(controller->slUndoRedoVM.UndoCount(), undoBefore);
        controller->Redo();
        QCOMPARE(EditedList, shorter);

        // OK writes the shorter list.
        QVERIFY(controller->OK());
        QCOMPARE(readAll(listFile()), fileBytes(shorter));
    }

    // With no search made there is nothing to confirm, so the call has to return before it asks.
    void deleteWithoutResultsDoesNothing()
    {
        open(redLines);
        QCOMPARE(commands->DeleteFromList(), TDuplicateCommands::TDeleteOutcome::Nothing);
        QVERIFY(services->prompts.records.isEmpty());
        QCOMPARE(EditedList, redLines);
        QVERIFY(!controller->ListChanged());
    }

    // The second search must replace the first one's results. If it added to them, the positions
    // would be 2, 4, 5, 2, 4, 5, and the repeats would hit lines that have moved up.
    void twoSearchesDeleteEachDuplicateOnce()
    {
        open(redLines);
        commands->Search(0);
        commands->Search(0);
        services->prompts.answers.push_back(true);
        QCOMPARE(commands->DeleteFromList(), TDuplicateCommands::TDeleteOutcome::Deleted);
        QCOMPARE(EditedList, (QStringList{"Red,255 0 0", "Green,0 255 0", "Blue,0 0 255"}));
    }

    void removedEntryStaysInTheList()
    {
        open(redLines);
        commands->Search(0);
        services->prompts.answers.push_back(true);
        // Entry 1 is "RED" at row 4. The argument is a position in the results, not in the list,
        // and the matching position has to leave DuplicateIndexList too. The later deletion then
        // takes rows 2 and 5 and keeps "RED".
        QCOMPARE(commands->RemoveEntries({1}), TDuplicateCommands::TRemoveOutcome::Removed);
        QCOMPARE(boxes("yesno").last().text,
                 QStringLiteral("Are you sure you want to delete 1 Color(s) from duplicate List?"));
        QCOMPARE(DuplicateList, (QStringList{"red,1 1 1", "Green,0 255 0"}));
        QCOMPARE(DuplicateIndexList, (QList<int>{2, 5}));
        QCOMPARE(EditedList, redLines);
        QVERIFY(!controller->ListChanged());
        services->prompts.answers.push_back(true);
        QCOMPARE(commands->DeleteFromList(), TDuplicateCommands::TDeleteOutcome::Deleted);
        QVERIFY(boxes("yesno").last().text.contains(QStringLiteral("delete 2 Color(s)")));
        QCOMPARE(EditedList,
                 (QStringList{"Red,255 0 0", "Green,0 255 0", "Blue,0 0 255", "RED,2 2 2"}));
    }

    // The three ways a removal can end without effect. No selection and a full one are refused
    // with a message; a part of the entries leads to the question, answered No here. Both lists
    // keep all three items throughout.
    void removeRefusals()
    {
        open(redLines);
        commands->Search(0);
        QCOMPARE(commands->RemoveEntries({}), TDuplicateCommands::TRemoveOutcome::NothingSelected);
        QCOMPARE(boxes("information").last().text,
                 QStringLiteral("Select one or more Colors to remove from duplicate List"));
        QCOMPARE(commands->RemoveEntries({0, 1, 2}), TDuplicateCommands::TRemoveOutcome::AllSelected);
        QCOMPARE(boxes("information").last().text, QStringLiteral("You cannot remove all Colors"));
        services->prompts.answers.push_back(false);
        QCOMPARE(commands->RemoveEntries({0, 2}), TDuplicateCommands::TRemoveOutcome::Declined);
        QCOMPARE(DuplicateList.size(), 3);
        QCOMPARE(DuplicateIndexList.size(), 3);
    }

    // Moving changes the order of the entries but not which lines they stand for. Deleting at 5, 2
    // and 4 one after the other would leave "RED", as only four lines remain by the last step. The
    // deletion therefore must not depend on the order.
    void movedEntryDeletesTheSameLines()
    {
        open(redLines);
        commands->Search(0);
        QVERIFY(commands->MoveEntry(2, 0));
        QCOMPARE(DuplicateList, (QStringList{"Green,0 255 0", "red,1 1 1", "RED,2 2 2"}));
        QCOMPARE(DuplicateIndexList, (QList<int>{5, 2, 4}));
        // Three entries allow targets 0 to 2, so 3 is refused, and a move onto the same place
        // counts as no move. The edited list is untouched by all this, so the results stay valid.
        QVERIFY(!commands->MoveEntry(0, 3));
        QVERIFY(!commands->MoveEntry(1, 1));
        QVERIFY(DuplicatesValid);
        services->prompts.answers.push_back(true);
        QCOMPARE(commands->DeleteFromList(), TDuplicateCommands::TDeleteOutcome::Deleted);
        QCOMPARE(EditedList, (QStringList{"Red,255 0 0", "Green,0 255 0", "Blue,0 0 255"}));
    }

    void outdatedResultsDeleteNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        // The search lists row 2, "red", as a repeat of row 0. In the first case the listed line
        // has a new name and is no duplicate any more. In the second it has become the only "red",
        // and deleting it would lose that name.
        QTest::newRow("a listed line renamed") << 2 << "Crimson";
        QTest::newRow("the line it repeats renamed") << 0 << "Crimson";
    }
    void outdatedResultsDeleteNothing()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        open(QStringList{"Red,1 0 0", "Blue,0 0 1", "red,2 0 0"});
        commands->Search(0);
        QVERIFY(DuplicatesValid);
        // A rename does not clear DuplicatesValid, but the results no
        // longer hold.
        controller->RenameRow(row, name);
        QVERIFY(DuplicatesValid);
        const QStringList renamed = EditedList;
        // DuplicatesValid is still true here, so the flag alone cannot be relied on. The deletion
        // has to compare the results with the current lines, and it does so before asking, which
        // is why no question is recorded.
        QCOMPARE(commands->DeleteFromList(), TDuplicateCommands::TDeleteOutcome::Outdated);
        QCOMPARE(boxes("information").last().text, DuplicatesOutdatedText);
        QVERIFY(boxes("yesno").isEmpty());
        QCOMPARE(EditedList, renamed);
    }

    void saveEntries()
    {
        open(redLines);
        commands->Search(0);
        const QString target = services->folders.root.path() + QStringLiteral("/out/dups.kll");
        // The folder has to be made first: saving does not create it, as the test of a failing
        // save relies on.
        QDir().mkpath(QFileInfo(target).absolutePath());
        // The queued answer for the file dialog: the path chosen and the index of the filter. The
        // index is what "FIss" must hold afterwards.
        services->prompts.files.push_back(FileDialogResult{target, 2});
        QVERIFY(commands->SaveEntries());
        const FileDialogRequest request = services->prompts.fileRequests.last();
        QCOMPARE(request.title, QStringLiteral("Create Color List with duplicate Colors"));
        QCOMPARE(request.folder, DataDir);
        QCOMPARE(request.filter, QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*"));
        // The file gets the cleaned entries in the order of the results, each with CR LF, so it
        // can be opened as a colour list.
        QCOMPARE(readAll(target), QByteArray("red,1 1 1\r\nRED,2 2 2\r\nGreen,0 255 0\r\n"));
        QCOMPARE(ReadFilesInteger("FIss", SettingsFile), 2);
        // The settings keep only the bare file name, while LastDuplicatesFile holds the full path.
        QCOMPARE(ReadFilesString("FnnIss", SettingsFile), QStringLiteral("dups.kll"));
        QCOMPARE(LastDuplicatesFile, target);

        // The next dialog offers the remembered name and filter.
        services->prompts.files.push_back(std::nullopt);
        QVERIFY(!commands->SaveEntries());
        QCOMPARE(services->prompts.fileRequests.last().fileName, QStringLiteral("dups.kll"));
        QCOMPARE(services->prompts.fileRequests.last().filterIndex, 2);
    }

    // The extension is checked after the dialog and before anything is written. A refused name
    // must leave no file behind and must not be remembered in the settings or in
    // LastDuplicatesFile.
    void saveRefusesExcludedExtension()
    {
        open(redLines);
        commands->Search(0);
        const QString target = services->folders.root.path() + QStringLiteral("/dups.ini");
        services->prompts.files.push_back(FileDialogResult{target, 3});
        QVERIFY(!commands->SaveEntries());
        QCOMPARE(boxes("information").last().text, QStringLiteral(".ini is not permitted extension"));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(ReadFilesInteger("FIss", SettingsFile), 0);
        QCOMPARE(LastDuplicatesFile, QString());
    }

    void saveFailureIsReported()
    {
        open(redLines);
        commands->Search(0);
        // Neither folder exists, so the file cannot be opened for writing. The error box has to
        // name the full path, and the call returns false as it does for a cancelled dialog.
        const QString target = services->folders.root.path() + QStringLiteral("/missing/folder/dups.kll");
        services->prompts.files.push_back(FileDialogResult{target, 1});
        QVERIFY(!commands->SaveEntries());
        QCOMPARE(boxes("error").size(), 1);
        QVERIFY(boxes("error").first().text.contains(target));
        QVERIFY(!QFileInfo::exists(target));
    }

    // Without entries the save ends before the file dialog, so no prompt of any kind may be
    // recorded.
    void saveWithoutEntriesAsksNothing()
    {
        open(redLines);
        QVERIFY(!commands->SaveEntries());
        QVERIFY(services->prompts.records.isEmpty());
    }
};

// No widgets are made here, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestDuplicateSearch)
#include "tst_DuplicateSearch.moc"

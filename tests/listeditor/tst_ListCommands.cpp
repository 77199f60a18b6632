/*
 * Runs the list editor's line commands on small in-memory lists and compares the TListEdit each
 * one returns: the new lines, an error text, the kind of record and, for some commands, positions.
 * A function ending in _data fills a table, and Qt Test then calls the function of the same base
 * name once per row, where QFETCH reads the columns by name. No state passes between tests except
 * the process-wide default locale, which is set again before each row. Lines have the form
 * name,value with optional further fields.
 */
#include "colour/ColorNotation.h"
#include "listeditor/ListCommands.h"
#include "support/LocaleScope.h"

#include <QLocale>
#include <QTest>

// QTest::addColumn and QFETCH pass values through Qt's meta-type system, so the enum is declared
// to it here, at global scope and ahead of its first use as a column type.
Q_DECLARE_METATYPE(TNameCommand)

class TestListCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every row, so number formatting starts from US English whatever
    // locale the row before it used.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    // Each row gives one command a first line and the text expected back. The rows mostly pin down
    // which characters count as blanks or letters, and that the fields after the name do not
    // change.
    void nameCommands_data()
    {
        QTest::addColumn<TNameCommand>("command");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        const auto cap = TNameCommand::Capitalize;
        const auto lower = TNameCommand::LowerCase;
        const auto upper = TNameCommand::UpperCase;
        const auto spaces = TNameCommand::RemoveSpaces;
        // A hyphen does not begin a word: in "slate-BLUE" the S is raised and the B after the
        // hyphen is lowered, giving "Slate-blue".
        QTest::newRow("capitalise: only blanks start words") << cap << "DARK slate-BLUE,1 2 3" << "Dark Slate-blue,1 2 3";
        QTest::newRow("capitalise: leading blanks stay") << cap << "  red,1 2 3" << "  Red,1 2 3";
        QTest::newRow("capitalise: runs of blanks") << cap << "pale   GREEN,1 2 3" << "Pale   Green,1 2 3";
        QTest::newRow("capitalise: non-ASCII letters") << cap << "ÉCRU crème,1 2 3" << "Écru Crème,1 2 3";
        // Full Unicode upper-casing turns ß into the two letters SS; the command has to leave the
        // letter and the length of the name alone.
        QTest::newRow("capitalise: sharp s stays") << cap << "ßig,1 2 3" << "ßig,1 2 3";
        // This letter takes two QChar units in a QString, so code that changes case one unit at a
        // time would leave it small.
        QTest::newRow("capitalise: a letter beyond 16 bits") << cap << "𐐨x,1 2 3" << "𐐀x,1 2 3";
        // The comma inside the quotes belongs to the name. The result needs its quotes back, or
        // "Dark" would be read as the value field.
        QTest::newRow("capitalise: quoted name stays quoted")
            << cap << "\"RED, DARK\",139 0 0" << "\"Red, Dark\",139 0 0";
        // È and Ä keep their capitals while the ASCII letters around them change. Capitalize
        // differs: its rows expect É and è to change case.
        QTest::newRow("lower case: ASCII only") << lower << "CRÈME Ä,1 2 3" << "crÈme Ä,1 2 3";
        // Unicode maps the Kelvin sign to a plain k in lower case, so this row fails if the
        // command uses full Unicode lower-casing.
        QTest::newRow("lower case: Kelvin sign stays") << lower << "\u212A,1 2 3" << "\u212A,1 2 3";
        QTest::newRow("upper case: ASCII only") << upper << "Crème,1 2 3" << "CRèME,1 2 3";
        // A doubled quote inside a quoted field stands for one quote, so the name is say "hi". The
        // quotes must be doubled again when the line is put back together.
        QTest::newRow("upper case: quoted name with a quote")
            << upper << "\"say \"\"hi\"\"\",1 2 3" << "\"SAY \"\"HI\"\"\",1 2 3";
        // The leading blank goes as well as the inner one, but the tab stays because it is not a
        // blank.
        QTest::newRow("remove spaces: blanks only") << spaces << " Alice\tBlue x,1 2 3" << "Alice\tBluex,1 2 3";
        QTest::newRow("remove spaces: quoted name stays quoted") << spaces << "\"a, b\",1 2 3" << "\"a,b\",1 2 3";
        // The value is not parsed and formatted again: 005 keeps its zeros, and the third field
        // keeps its quotes and its comma.
        QTest::newRow("the value and further fields are kept as written")
            << upper << "red,005 0 0,\"note, here\"" << "RED,005 0 0,\"note, here\"";
        QTest::newRow("an empty name") << cap << ",1 2 3" << ",1 2 3";
    }
    void nameCommands()
    {
        QFETCH(TNameCommand, command);
        QFETCH(QString, line);
        QFETCH(QString, result);
        // The second line makes the list longer than the one line under test. The command takes no
        // selection and covers the whole list, which fits the WholeText record expected below.
        const TListEdit edit = ApplyNameCommand({line, "Second,1 2 3"}, command);
        QCOMPARE(edit.Error, QString());
        QCOMPARE(edit.Lines.first(), result);
        QCOMPARE(edit.Record, TListRecordKind::WholeText);
    }

    void replaceNamesWithValues_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("# hex") << english << int(cnHashHex) << "red,255 0 0" << "#FF0000,255 0 0";
        // A comma in the new name would end the field early, so "255,128,0" has to become "255 128
        // 0".
        QTest::newRow("RGB: commas become blanks") << english << int(cnRGB) << "orange,255 128 0" << "255 128 0,255 128 0";
        // Red sits in the lowest byte and blue in the third, so blue 255 gives 255 * 65536 =
        // 16711680.
        QTest::newRow("Integer") << english << int(cnInteger) << "blue,0 0 255" << "16711680,0 0 255";
        // 256 is hex 100 and its low byte is 00, so the name becomes 000102 while the value field
        // still says 256.
        QTest::newRow("value beyond a byte uses the low byte") << english << int(cnHex) << "x,256 1 2" << "000102,256 1 2";
        // The expected name comes from FormatColorNotation itself, so the row checks how the
        // command uses that text and not the colour arithmetic.
        QTest::newRow("OKLCH, point locale") << english << int(cnOKLCH) << "white,255 255 255"
                                             << FormatColorNotation(clWhite, cnOKLCH, false, english).replace(',', ' ')
                                                    + ",255 255 255";
        // German numbers bring decimal commas in addition to the separators. All of them must turn
        // into blanks, or the name would spill into the value field.
        QTest::newRow("OKLCH, decimal comma locale: no comma survives")
            << german << int(cnOKLCH) << "white,255 255 255"
            << FormatColorNotation(clWhite, cnOKLCH, false, german).replace(',', ' ') + ",255 255 255";
        QTest::newRow("RGB %: no units") << english << int(cnRGBPercent) << "red,255 0 0"
                                         << FormatColorNotation(PackRGB(255, 0, 0), cnRGBPercent, false).replace(',', ' ')
                                                + ",255 0 0";
    }
    void replaceNamesWithValues()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, notation);
        QFETCH(QString, line);
        QFETCH(QString, result);
        // ApplyNameCommand gets no locale argument, so the row's locale has to reach it through
        // this scope.
        LocaleScope scope(locale);
        const TListEdit edit = ApplyNameCommand({line}, TNameCommand::ReplaceWithValues, notation);
        QCOMPARE(edit.Error, QString());
        QCOMPARE(edit.Lines, QStringList{result});
        // Section 0 is the text before the first comma, so the percent sign is looked for in the
        // new name alone.
        QVERIFY(!edit.Lines.first().section(u',', 0, 0).contains(u'%'));
        QVERIFY(!result.isEmpty());
    }

    // An empty text means the command may run. The notation -1 stands for no choice, which stops
    // ReplaceWithValues but is of no interest to Capitalize.
    void replaceNamesNeedsANotation()
    {
        QCOMPARE(NameCommandRefusal(TNameCommand::ReplaceWithValues, -1), SelectColorTypeText());
        QCOMPARE(NameCommandRefusal(TNameCommand::ReplaceWithValues, cnInteger), QString());
        QCOMPARE(NameCommandRefusal(TNameCommand::Capitalize, -1), QString());
    }

    // The commands stop on the bad line with an error naming it; the lines
    // before it are done, the rest untouched, one whole-text record in all.
    void nameCommandsStopOnALineWithoutValue_data()
    {
        QTest::addColumn<TNameCommand>("command");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("message");
        // "nameless" splits into the single field 0, so asking for the value at index 1 gives the
        // (1) in the message. The line number after it counts from 1.
        QTest::newRow("upper case, no value field")
            << TNameCommand::UpperCase << "nameless" << "List index out of bounds (1)\n\nLine 2: nameless";
        QTest::newRow("capitalise, no value field")
            << TNameCommand::Capitalize << "nameless" << "List index out of bounds (1)\n\nLine 2: nameless";
        QTest::newRow("replace names, value no integer")
            << TNameCommand::ReplaceWithValues << "b,1 x 3" << "\"x\" is an invalid integer\n\nLine 2: b,1 x 3";
        // "1 2" has parts 0 and 1; the third channel would be part 2, hence the (2).
        QTest::newRow("replace names, two parts")
            << TNameCommand::ReplaceWithValues << "b,1 2" << "List index out of bounds (2)\n\nLine 2: b,1 2";
    }
    void nameCommandsStopOnALineWithoutValue()
    {
        QFETCH(TNameCommand, command);
        QFETCH(QString, bad);
        QFETCH(QString, message);
        // The bad line stands between two good ones to show both sides of the stop. UpperCase
        // turns the first into "A,0 0 0" and ReplaceWithValues into "#000000,0 0 0".
        const TListEdit edit = ApplyNameCommand({"a,0 0 0", bad, "c,1 1 1"}, command, cnHashHex);
        QCOMPARE(edit.Error, message);
        QCOMPARE(edit.Lines.at(1), bad);
        QCOMPARE(edit.Lines.at(2), QStringLiteral("c,1 1 1"));
        QVERIFY(edit.Lines.at(0) != QStringLiteral("a,0 0 0"));
        QCOMPARE(edit.Record, TListRecordKind::WholeText);
    }

    void nameCommandOnAnEmptyListStillRecords()
    {
        const TListEdit edit = ApplyNameCommand({}, TNameCommand::LowerCase);
        QCOMPARE(edit.Record, TListRecordKind::WholeText);
        QVERIFY(edit.Lines.isEmpty());
    }

    void invertSelected()
    {
        // Each channel becomes 255 minus itself, so 005 010 020 gives 250 245 235. The line is
        // written anew from name and value: leading zeros and the field "extra" go, while the
        // quotes the name needs stay.
        const QStringList lines{"red,255 0 0", "dim,005 010 020", "\"a, b\",0 0 0,extra", "kept,1 2 3"};
        const TListEdit edit = InvertSelected(lines, {0, 1, 2});
        QCOMPARE(edit.Error, QString());
        QCOMPARE(edit.Lines,
                 (QStringList{"red,0 255 255", "dim,250 245 235", "\"a, b\",255 255 255", "kept,1 2 3"}));
        QCOMPARE(edit.Record, TListRecordKind::ReplacedLines);
        QCOMPARE(edit.Positions, (QList<qsizetype>{0, 1, 2}));
    }

    void invertStopsOnABadLine()
    {
        const QStringList lines{"red,255 0 0", "bad,1 2", "blue,0 0 255"};
        const TListEdit edit = InvertSelected(lines, {0, 1, 2});
        QCOMPARE(edit.Error, QStringLiteral("List index out of bounds (2)\n\nLine 2: bad,1 2"));
        QCOMPARE(edit.Lines, (QStringList{"red,0 255 255", "bad,1 2", "blue,0 0 255"}));
        QCOMPARE(edit.Positions, QList<qsizetype>{0});

        // When the very first line fails nothing has changed, so there is no record, unlike the
        // name commands, which record even for an empty list.
        const TListEdit none = InvertSelected({"bad"}, {0});
        QCOMPARE(none.Record, TListRecordKind::None);
        QCOMPARE(none.Error, QStringLiteral("List index out of bounds (1)\n\nLine 1: bad"));
    }

    void selectedPositionsAreSortedUniqueAndInside()
    {
        // With 10 lines the valid positions are 0 to 9, so -1 and 10 drop out, the second 1 is
        // merged and the rest come back ascending.
        QCOMPARE(SelectedPositions({5, 1, 3, 1, -1, 9, 10}, 10), (QList<qsizetype>{1, 3, 5, 9}));
        QCOMPARE(SelectedPositions({}, 0), QList<qsizetype>{});
    }

    void deleteChecks_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("check");
        QTest::newRow("nothing selected") << 10 << 0 << int(TDeleteCheck::NothingSelected);
        QTest::newRow("all selected") << 10 << 10 << int(TDeleteCheck::AllSelected);
        // One line of one is the whole list, so AllSelected wins over Ask.
        QTest::newRow("the one line of a list") << 1 << 1 << int(TDeleteCheck::AllSelected);
        QTest::newRow("some selected") << 10 << 3 << int(TDeleteCheck::Ask);
    }
    void deleteChecks()
    {
        QFETCH(int, lines);
        QFETCH(int, selected);
        QFETCH(int, check);
        QCOMPARE(int(CheckDeleteSelected(lines, selected)), check);
        QCOMPARE(ConfirmDeleteItemsText(3), QStringLiteral("Are you sure you want to delete 3 item(s)?"));
    }

    void deleteSelectedKeepsTheRestInOrder()
    {
        QStringList lines;
        // A single arg call fills both %1 places, so the lines run from "c0,0 0 0" to "c9,9 0 0".
        for (int i = 0; i < 10; ++i)
            lines << QStringLiteral("c%1,%1 0 0").arg(i);
        const TListEdit edit = DeleteSelected(lines, {0, 4, 9});
        QCOMPARE(edit.Lines, (QStringList{"c1,1 0 0", "c2,2 0 0", "c3,3 0 0", "c5,5 0 0", "c6,6 0 0", "c7,7 0 0",
                                         "c8,8 0 0"}));
        QCOMPARE(edit.Record, TListRecordKind::DeletedLines);
        // Highest first: each position still names its line in the old list,
        // and re-inserting them lowest first rebuilds it.
        QCOMPARE(edit.Positions, (QList<qsizetype>{9, 4, 0}));
        // Walking Positions backwards inserts at 0, 4 and 9. Starting with 9 would fail, since
        // only seven lines are left and that index lies past the end.
        QStringList rebuilt = edit.Lines;
        for (qsizetype k = edit.Positions.size() - 1; k >= 0; --k)
            rebuilt.insert(edit.Positions.at(k), lines.at(edit.Positions.at(k)));
        QCOMPARE(rebuilt, lines);
    }

    void selectedLinesInListOrder()
    {
        QCOMPARE(SelectedLines({"a,1 1 1", "b,2 2 2", "c,3 3 3"}, {0, 2}), (QStringList{"a,1 1 1", "c,3 3 3"}));
    }

    void moveLine_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("result");
        // The target is the index the line has afterwards: "a" leaves index 0 and ends at index 2.
        QTest::newRow("down") << 0 << 2 << QStringList{"b", "c", "a", "d"};
        QTest::newRow("up") << 3 << 1 << QStringList{"a", "d", "b", "c"};
        QTest::newRow("on itself") << 2 << 2 << QStringList{"a", "b", "c", "d"};
        // Index 4 equals the line count and is therefore outside; the list comes back as it was,
        // without a record.
        QTest::newRow("outside the list") << 1 << 4 << QStringList{"a", "b", "c", "d"};
    }
    void moveLine()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, result);
        const TListEdit edit = MoveLine({"a", "b", "c", "d"}, from, to);
        QCOMPARE(edit.Lines, result);
        // Whether a move is expected follows from the row's result, so the two unmoved rows need
        // no column of their own. MovedFrom and MovedTo are compared for real moves alone.
        const bool moved = result != QStringList{"a", "b", "c", "d"};
        QCOMPARE(edit.Record, moved ? TListRecordKind::MovedLine : TListRecordKind::None);
        if (moved) {
            QCOMPARE(edit.MovedFrom, from);
            QCOMPARE(edit.MovedTo, to);
        }
    }
};

// No application object is created, as these tests use no widgets or event loop. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestListCommands)
#include "tst_ListCommands.moc"

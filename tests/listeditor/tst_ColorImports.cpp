/*
 * Tests the conversions that turn colour text from elsewhere into colour-list lines such as
 * "Red,255 0 0". ConvertHexLines takes lines with the name first, SwapConvertHexLines lines with
 * the code first, and ReadGimpPalette the lines of a palette. Each data function fills a table of
 * inputs and expected results, and the test function of the same name runs once for each row.
 * Converted lists also go through ReadsBackAsColorList, so a result must be readable as a colour
 * list besides matching the expected text. The last test closes the circle by exporting a list to
 * palette bytes and importing it again.
 */
#include "colourlists/ColorListLine.h"
#include "colourlists/ColorListFile.h"
#include "listeditor/ColorExports.h"
#include "listeditor/ColorImports.h"
#include "support/ImportReference.h"

#include <QTest>

using Lines = QStringList;
// QTest stores column values in a QVariant, so addColumn and QFETCH need this type registered as a
// metatype. Lines is an alias of QStringList, which Qt already knows.
Q_DECLARE_METATYPE(std::optional<QStringList>)


class TestColorImports : public QObject
{
    Q_OBJECT

private slots:
    // The separator is passed around as an index into this table, and the order of the entries is
    // therefore part of the contract. An index on either side of 0 to 6 gives an empty string
    // instead of a failure, which the rows with index 99 further down rely on.
    void separatorTable()
    {
        QCOMPARE(ImportSeparatorItems().size(), 7);
        QCOMPARE(ImportSeparatorItems().at(6), QStringLiteral("    tab"));
        const QString expected[] = {" ", ",", ";", "|", ":", ".", "\t"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(ImportSeparator(i), expected[i]);
        QCOMPARE(ImportSeparator(7), QString());
        QCOMPARE(ImportSeparator(-1), QString());
    }

    void convert_data()
    {
        QTest::addColumn<Lines>("source");
        QTest::addColumn<int>("separator");
        QTest::addColumn<std::optional<QStringList>>("converted");
        QTest::newRow("semicolons, comments and a line without colour")
            << Lines{"// my colours", "Red;#FF0000", "Orange; #ff8000", "no colour here"} << 2
            << std::optional(Lines{"Red,255 0 0", "Orange,255 128 0"});
        // Three digits are not widened as in CSS: the line is kept with its name, but the colour
        // is 0 0 0 and not 255 0 0.
        QTest::newRow("three-digit code gives black") << Lines{"Red #F00"} << 0 << std::optional(Lines{"Red,0 0 0"});
        // One line that starts with a code, even after blanks, makes the whole result empty of a
        // value. The good line before it is given up too, so no partial list comes back.
        QTest::newRow("a code-first line refuses the whole text")
            << Lines{"Red;#FF0000", "  #00FF00;Green"} << 2 << std::optional<QStringList>();
        QTest::newRow("no line at all") << Lines{} << 0 << std::optional<QStringList>();
        QTest::newRow("pipe separator") << Lines{"Sky|#87CEEB"} << 3 << std::optional(Lines{"Sky,135 206 235"});
        QTest::newRow("colon separator") << Lines{"Sky:#87CEEB"} << 4 << std::optional(Lines{"Sky,135 206 235"});
        QTest::newRow("point separator") << Lines{"Sky.#87CEEB"} << 5 << std::optional(Lines{"Sky,135 206 235"});
        QTest::newRow("tab separator") << Lines{"Dark Sky\t#00BFFF"} << 6 << std::optional(Lines{"Dark Sky,0 191 255"});
        // Index 99 stands for no separator, so nothing is taken off the text before the code and
        // the semicolon stays in the name as "Sky;".
        QTest::newRow("no separator replaces nothing")
            << Lines{"Sky;#87CEEB"} << 99 << std::optional(Lines{"Sky;,135 206 235"});
        QTest::newRow("a comma in the name is quoted")
            << Lines{"Red, dark;#8B0000"} << 2 << std::optional(Lines{"\"Red, dark\",139 0 0"});
        QTest::newRow("six characters that are not hexadecimal skip their line only")
            << Lines{"Bad;#GGHHII", "Good;#010203"} << 2 << std::optional(Lines{"Good,1 2 3"});
        QTest::newRow("a hash only inside quotes gives no code")
            << Lines{"\"Red #1\" none", "Blue #0000FF"} << 0 << std::optional(Lines{"Blue,0 0 255"});
        QTest::newRow("only the first code counts")
            << Lines{"Two #FF0000 #00FF00"} << 0 << std::optional(Lines{"Two,255 0 0"});
        // An optional that holds an empty list differs from one that holds nothing: here the text
        // was accepted but gave no colour, while a refused text gives no list at all.
        QTest::newRow("nothing convertible gives an empty list")
            << Lines{"// only a comment", "plain words"} << 0 << std::optional(Lines{});
    }

    void convert()
    {
        QFETCH(Lines, source);
        QFETCH(int, separator);
        QFETCH(std::optional<QStringList>, converted);
        const auto result = ConvertHexLines(source, separator);
        QCOMPARE(result, converted);
        if (result)
            QVERIFY(ReadsBackAsColorList(*result));
    }

    void foundColors() { QCOMPARE(FoundColorsText(2), QStringLiteral("Found Colors: 2")); }

    void swapConvert_data()
    {
        QTest::addColumn<Lines>("source");
        QTest::addColumn<int>("separator");
        QTest::addColumn<std::optional<QStringList>>("converted");
        // The fields are split at every blank, so "#0000FF Dark Blue" has "Dark" as its second
        // field and "Blue" is dropped.
        QTest::newRow("blank separator, the second field is the name")
            << Lines{"#FF0000 Red", "#0000FF Dark Blue"} << 0 << std::optional(Lines{"Red,255 0 0", "Dark,0 0 255"});
        // Lines that are skipped do not refuse the text. "#123456" has no semicolon and therefore
        // no second field, and the blanks around "White" are trimmed away.
        QTest::newRow("comments, empty lines and lines without separator are dropped")
            << Lines{"// codes", "", "#00FF00;Green", "#123456", "  #FFFFFF ; White  "} << 2
            << std::optional(Lines{"Green,0 255 0", "White,255 255 255"});
        QTest::newRow("no code-first line") << Lines{"Red #FF0000"} << 0 << std::optional<QStringList>();
        QTest::newRow("a name-first line among code-first ones")
            << Lines{"#00FF00 Green", "Red #FF0000"} << 0 << std::optional<QStringList>();
        // The line does start with a code, but without a separator no name can be split off, so
        // the result is no value and not an empty list.
        QTest::newRow("no separator gives no name") << Lines{"#FF0000 Red"} << 99 << std::optional<QStringList>();
        QTest::newRow("no line at all") << Lines{} << 0 << std::optional<QStringList>();
    }

    void swapConvert()
    {
        QFETCH(Lines, source);
        QFETCH(int, separator);
        QFETCH(std::optional<QStringList>, converted);
        const auto result = SwapConvertHexLines(source, separator);
        QCOMPARE(result, converted);
        if (result)
            QVERIFY(ReadsBackAsColorList(*result));
    }

    void gimpHeader_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<bool>("accepted");
        // The first line has to match the header exactly, including case and the absence of
        // trailing blanks. A list without lines is refused rather than read at index 0.
        QTest::newRow("exact") << Lines{"GIMP Palette", "Name: x"} << true;
        QTest::newRow("trailing blank") << Lines{"GIMP Palette "} << false;
        QTest::newRow("lower case") << Lines{"gimp palette"} << false;
        QTest::newRow("empty file") << Lines{} << false;
    }

    void gimpHeader()
    {
        QFETCH(Lines, lines);
        QFETCH(bool, accepted);
        QCOMPARE(IsGimpPaletteHeader(lines), accepted);
    }

    void gimpPalette_data()
    {
        QTest::addColumn<Lines>("source");
        QTest::addColumn<Lines>("converted");
        // An unnamed colour is numbered by its place among the converted colours: Red is the
        // first, so "0 128 255" becomes Color_2. "12 34" has too few numbers and gives no line.
        QTest::newRow("header lines, comments, a name after a TAB, an unnamed colour, two words")
            << Lines{"GIMP Palette", "Name: Test", "Columns: 2", "#", "255   0   0\tRed", "  0 128 255", "12 34"}
            << Lines{"Red,255 000 000", "Color_2,000 128 255"};
        // Skipped lines do not use up a number. Two lines fail before "4 5 6", yet it is named
        // Color_1.
        QTest::newRow("a value beyond 255 or no number skips the line and is not counted")
            << Lines{"GIMP Palette", "1 2 256 Too big", "1 x 3", "4 5 6", "7 8 9 Named"}
            << Lines{"Color_1,004 005 006", "Named,007 008 009"};
        QTest::newRow("a name with a comma is quoted")
            << Lines{"GIMP Palette", "139 0 0 Red, dark"} << Lines{"\"Red, dark\",139 000 000"};
        QTest::newRow("names are words four to the last, joined by one blank")
            << Lines{"GIMP Palette", "1\t2 3   Deep \t Sea  Blue  "} << Lines{"Deep Sea Blue,001 002 003"};
        QTest::newRow("signed words are written as their value")
            << Lines{"GIMP Palette", "+5 -0 +255 Signed"} << Lines{"Signed,005 000 255"};
        QTest::newRow("prefixed words are no numbers") << Lines{"GIMP Palette", "0x10 $10 16 Hex"} << Lines{};
        // Values are padded to three digits but never cut, so "0007" keeps its four characters
        // while "7" becomes "007".
        QTest::newRow("digits as written") << Lines{"GIMP Palette", "0007 07 7"} << Lines{"Color_1,0007 007 007"};
        QTest::newRow("the header itself is not read") << Lines{"1 2 3 Header"} << Lines{};
        QTest::newRow("a name with a quote is quoted")
            << Lines{"GIMP Palette", "1 2 3 5\" disk"} << Lines{"\"5\"\" disk\",001 002 003"};
    }

    void gimpPalette()
    {
        QFETCH(Lines, source);
        QFETCH(Lines, converted);
        const QStringList result = ReadGimpPalette(source);
        QCOMPARE(result, converted);
        QVERIFY(ReadsBackAsColorList(result));
    }

    void gimpOnlySixtyWordsCount()
    {
        // The line has 70 words: three numbers, then w4 to w70. With a limit of 60 words the name
        // ends at w60, directly before the comma of the list line.
        QString line = QStringLiteral("1 2 3");
        for (int i = 4; i <= 70; ++i)
            line += QStringLiteral(" w%1").arg(i);
        const QStringList result = ReadGimpPalette({GimpPaletteHeader, line});
        QCOMPARE(result.size(), 1);
        QVERIFY(result.first().startsWith(QStringLiteral("w4 w5 ")));
        QVERIFY(result.first().contains(QStringLiteral(" w60,")));
        QCOMPARE(SplitWords(line).size(), 60);
    }

    // A palette saved by our own export, read back from its file's bytes,
    // gives the names and colours of the list it was made from.
    void ownPaletteExportImportsBack()
    {
        // "Wrap" has values outside 0 to 255. The import skips a line holding 256, so the size
        // check below passes only if the export has already brought that value into range.
        const QStringList lines = {
            "Orange,255 128 0", "Black,000 000 000", "Wrap,256 -1 +7", "\"Red, dark\",139 0 0",
            "Alice Blue,240 248 255", "\"5\"\" disk\",1 2 3", "Ümlaut Grün,10 20 30",
        };
        const QByteArray bytes =
            GimpPaletteFileBytes(BuildGimpPalette(ChooseExportSource(0, lines, QStringLiteral("demo.kll"), QString())));
        const QStringList source = DecodeColorListBytes(bytes).Lines;
        QVERIFY(IsGimpPaletteHeader(source));
        const QStringList imported = ReadGimpPalette(source);
        QVERIFY(ReadsBackAsColorList(imported));
        QCOMPARE(imported.size(), lines.size());
        // The lines are compared as parsed colours and not as text, because the import pads the
        // values: "255 128 0" comes back as "255 128 000".
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(TColorListLine::Read(imported.at(i)), TColorListLine::Read(lines.at(i)));
        QCOMPARE(imported.first(), QStringLiteral("Orange,255 128 000"));
    }
};

// The test runs without an application object. The include after it brings in the generated
// meta-object code, which is needed here because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
QTEST_APPLESS_MAIN(TestColorImports)
#include "tst_ColorImports.moc"

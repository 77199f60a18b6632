/*
 * Checks the export of colour lists as a CSS :root block and as a GIMP palette, down to the bytes
 * of the saved file. ChooseExportSource picks the open list (0), the stack colours (1) or nothing
 * (-1); BuildCssRoot and BuildGimpPalette turn that source into lines, and the byte functions join
 * them as UTF-8 with CR LF. Palettes are then read back, once by a small reader in this test and
 * once by the editor's import, and the colours are compared with the original lines. The remaining
 * tests cover first-line recognition and the splitting of text into lines.
 */
#include "colour/ColorNotation.h"
#include "colour/StrictConvert.h"
#include "colourlists/ColorListLine.h"
#include "listeditor/ColorExports.h"
#include "listeditor/ColorImports.h"
#include "mainwindow/StackLogic.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

namespace {

// Both locales are named outright, so the expected texts do not depend on the settings of the
// machine. They differ in the decimal sign, point against comma.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

const QString kDemoFile = QStringLiteral("C:\\Lists\\demo.kll");
const QStringList kDemoLines = {QStringLiteral("Orange,255 128 0"), QStringLiteral("White,255 255 255")};

TExportSource DemoSource()
{
    return ChooseExportSource(0, kDemoLines, kDemoFile, QString());
}

// Percent signs and alpha keep the defaults of TCssRootOptions; tests that need others set them on
// the result.
TCssRootOptions Css(int notation, const QLocale &locale = kEnglish)
{
    TCssRootOptions options;
    options.Notation = notation;
    options.Locale = locale;
    return options;
}

// Slot i + 1 gets red 16 * i, green 255 - i and blue 0 or 200, which stays within a byte up to
// slot 16 with red 240. Slot 1 is (0, 255, 0) and slot 2 is (16, 254, 200).
TStackColors TestStacks()
{
    TStackColors colors;
    for (int i = 0; i < StackCount; ++i)
        colors[size_t(i)] = PackRGB(i * 16, 255 - i, i % 3 == 0 ? 0 : 200);
    return colors;
}

// The colour lines a palette reader takes from a palette, as the editor's
// palette import reads them: trimmed lines that are neither empty nor
// comments, the first three words (split at blanks and TABs) integers 0 ..
// 255, the name the further words joined by blanks. Gives "name,R G B".
QStringList ReadPaletteColours(const QByteArray &bytes)
{
    QStringList colours;
    const QStringList lines = TextLines(QString::fromUtf8(bytes));
    // The header has to match without trimming, which is stricter than the editor's own check. A
    // refusal comes back as a single entry, so it shows up in the caller's count.
    if (lines.isEmpty() || lines.first() != QLatin1String("GIMP Palette"))
        return {QStringLiteral("refused")};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Empty parts are skipped because short values are padded: "  1  22 255" must give three
        // words and not several empty ones.
        const QStringList words = line.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
        if (words.size() < 3)
            continue;
        int rgb[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            qint32 v = 0;
            // Once a word has failed, ok stays false and later words are not converted; the line
            // is dropped as a whole below.
            ok = ok && TryStrToInt(words.at(k), v) && v >= 0 && v <= 255;
            rgb[k] = v;
        }
        if (!ok)
            continue;
        // A name may itself hold commas, so the colour in this result is the part after the last
        // comma.
        colours << words.mid(3).join(u' ') + QStringLiteral(",%1 %2 %3").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]);
    }
    return colours;
}

} // namespace

class TestColorExports : public QObject
{
    Q_OBJECT

private slots:
    // The worked example: two colours of the open list in the notations a
    // stylesheet uses, in a point and a decimal-comma locale.
    void cssOfTheOpenList_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("notation");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<int>("alphaValue");
        QTest::addColumn<QStringList>("properties");

        for (const QLocale &locale : {kEnglish, kGerman}) {
            const QByteArray where = locale == kEnglish ? "point locale" : "decimal comma locale";
            // addRow formats its name in the manner of printf, which is why a percent sign in the
            // names below is written twice.
            QTest::addRow("# hex, %s", where.constData())
                << locale << int(cnHashHex) << false << false << 50
                << QStringList{"   --Orange: #FF8000;", "   --White: #FFFFFF;"};
            // Alpha is given in hundredths: 50 becomes 0.50, written with a point in both locales,
            // since a comma already separates the values.
            QTest::addRow("RGB with alpha 50, %s", where.constData())
                << locale << int(cnRGB) << false << true << 50
                << QStringList{"   --Orange: rgb(255,128,0,0.50);", "   --White: rgb(255,255,255,0.50);"};
            // White's chroma prints as 0.000, yet its hue is still written out, here as 89.88.
            QTest::addRow("OKLCH always with points, %s", where.constData())
                << locale << int(cnOKLCH) << false << false << 50
                << QStringList{"   --Orange: oklch(0.732 0.186 52.98);", "   --White: oklch(1.000 0.000 89.88);"};
            // With ShowPercent on, saturation and lightness get a percent sign, while the hue, an
            // angle, stays a bare number.
            QTest::addRow("HSL %% with units, %s", where.constData())
                << locale << int(cnHSLPercent) << true << false << 50
                << QStringList{"   --Orange: hsl(30,100%,50%);", "   --White: hsl(0,0%,100%);"};
            // Green is 128 / 255 = 50.2 percent. The values carry points in the German locale too.
            QTest::addRow("RGB %% with units and alpha 100, %s", where.constData())
                << locale << int(cnRGBPercent) << true << true << 100
                << QStringList{"   --Orange: rgb(100.0%,50.2%,0.0%,1.00);",
                               "   --White: rgb(100.0%,100.0%,100.0%,1.00);"};
            QTest::addRow("RGB %% without units, %s", where.constData())
                << locale << int(cnRGBPercent) << false << false << 100
                << QStringList{"   --Orange: rgb(100.0,50.2,0.0);", "   --White: rgb(100.0,100.0,100.0);"};
            QTest::addRow("HSL %% alpha 50 without units, %s", where.constData())
                << locale << int(cnHSLPercent) << false << true << 50
                << QStringList{"   --Orange: hsl(30,100,50,0.50);", "   --White: hsl(0,0,100,0.50);"};
            // ShowAlpha is switched on here and must have no effect, because this notation is
            // written without an alpha value.
            QTest::addRow("HSV takes no alpha, %s", where.constData())
                << locale << int(cnHSV) << false << true << 50
                << QStringList{"   --Orange: hsv(30,255,255);", "   --White: hsv(0,0,255);"};
            QTest::addRow("alpha 0, %s", where.constData())
                << locale << int(cnRGB) << false << true << 0
                << QStringList{"   --Orange: rgb(255,128,0,0.00);", "   --White: rgb(255,255,255,0.00);"};
            // Red is the lowest byte of the integer: 255 + 128 * 256 + 0 * 65536 = 33023. Alpha is
            // switched on and left out here as well.
            QTest::addRow("Integer, %s", where.constData())
                << locale << int(cnInteger) << false << true << 50
                << QStringList{"   --Orange: 33023;", "   --White: 16777215;"};
        }
    }
    void cssOfTheOpenList()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, notation);
        QFETCH(bool, percent);
        QFETCH(bool, alpha);
        QFETCH(int, alphaValue);
        QFETCH(QStringList, properties);

        TCssRootOptions options = Css(notation, locale);
        options.ShowPercent = percent;
        options.ShowAlpha = alpha;
        options.Alpha = alphaValue;
        const QStringList expected = QStringList{":root {", "   /* source: C:\\Lists\\demo.kll */"} + properties
                                     + QStringList{"}"};
        QCOMPARE(BuildCssRoot(DemoSource(), options), expected);
        QByteArray bytes;
        // The last line gets its CR LF too, so the file ends with a line end.
        for (const QString &line : expected)
            bytes += line.toUtf8() + "\r\n";
        QCOMPARE(ExportFileBytes(BuildCssRoot(DemoSource(), options)), bytes);
    }

    // Every notation gets its prefix and suffix, in the locale it is written
    // in: only OKLCH turns the locale's decimal comma into a point.
    void cssPrefixesOfEveryNotation()
    {
        const TGraphicsColor orange = PackRGB(255, 128, 0);
        // Each pair holds the text before and after the value. The rows are indexed by the
        // notation number, so their order has to follow that numbering.
        const char *forms[ColorNotationCount][2] = {
            {": ", ";"},         {": ", ";"},         {": ", ";"},      {": rgb(", ");"}, {": rgb(", ");"},
            {": oklch(", ");"},  {": hsv(", ");"},    {": hsv(", ");"}, {": hsl(", ");"}, {": cmyk(", ");"},
            {": cmyk(", ");"},   {": ", ";"},         {": ", ";"},      {": ", ";"},      {": ", ";"},
        };
        for (const QLocale &locale : {kEnglish, kGerman}) {
            for (int n = 0; n < ColorNotationCount; ++n) {
                // The value comes from the formatter itself, so this test checks only what is put
                // around it. The numbers are spelled out in cssOfTheOpenList.
                QString text = FormatColorNotation(orange, n, false, locale);
                if (n == cnOKLCH)
                    text.replace(u',', u'.');
                const QString line = QStringLiteral("   --Orange") + QLatin1String(forms[n][0]) + text
                                     + QLatin1String(forms[n][1]);
                QCOMPARE(BuildCssRoot(DemoSource(), Css(n, locale)).at(2), line);
            }
        }
        // A notation index outside the list gives the plain form, no colour text.
        QCOMPARE(BuildCssRoot(DemoSource(), Css(-1)).at(2), QStringLiteral("   --Orange: ;"));
    }

    void cssOfTheStacks()
    {
        const QString stackText = BuildStackText(TestStacks());
        const TExportSource source = ChooseExportSource(1, kDemoLines, kDemoFile, stackText);
        const QStringList css = BuildCssRoot(source, Css(cnHashHex));
        // The 16 colours are framed by three more lines: the opening, the comment and the closing
        // brace.
        QCOMPARE(css.size(), 16 + 3);
        QCOMPARE(css.at(1), QStringLiteral("   /* Stack Colors */"));
        for (int slot = 1; slot <= 16; ++slot) {
            const TGraphicsColor c = TestStacks()[size_t(slot - 1)];
            // Slot 1 stands at index 2, after the opening and the comment, hence slot + 1.
            QCOMPARE(css.at(slot + 1),
                     QStringLiteral("   --color %1: #%2;").arg(slot).arg(ColorToHexRGB(c)));
        }
        QCOMPARE(css.last(), QStringLiteral("}"));
    }

    void cssWithoutASource()
    {
        const TExportSource none = ChooseExportSource(-1, kDemoLines, kDemoFile, QString());
        // Without a source the comment line is left empty but not removed, so the closing brace
        // stays at index 2.
        QCOMPARE(BuildCssRoot(none, Css(cnHashHex)), (QStringList{":root {", "", "}"}));
        QCOMPARE(BuildGimpPalette(none), (QStringList{"GIMP Palette", "", "", "#"}));
    }

    void cssNames_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("property");
        QTest::newRow("blanks in the name stay") << "Alice Blue,240 248 255" << int(cnHashHex)
                                                 << "   --Alice Blue: #F0F8FF;";
        QTest::newRow("quoted name with a comma") << "\"Red, dark\",139 0 0" << int(cnHashHex)
                                                  << "   --Red, dark: #8B0000;";
        // The point replacement runs over the whole property, so the comma in the name changes as
        // well. The German locale of this test means the numbers may carry commas to be replaced
        // too.
        QTest::newRow("quoted name with a comma, OKLCH") << "\"Red, dark\",139 0 0" << int(cnOKLCH)
                                                         << "   --Red. dark: oklch(0.400 0.164 29.23);";
        QTest::newRow("leading zeros read as numbers") << "Black,000 000 000" << int(cnHashHex)
                                                       << "   --Black: #000000;";
        // Only the low byte of each value counts: 256 becomes 0, -1 becomes 255 and 511 becomes
        // 255.
        QTest::newRow("low byte of larger values") << "Wrap,256 -1 511" << int(cnRGB)
                                                   << "   --Wrap: rgb(0,255,255);";
        // The value is split at blanks first, giving "1" and "3" with a TAB attached; trimming
        // each part makes them numbers.
        QTest::newRow("values are trimmed") << "Tab,1\t 2 3\t" << int(cnRGB) << "   --Tab: rgb(1,2,3);";
        QTest::newRow("name not trimmed") << " Pad ,1 2 3" << int(cnRGB) << "   -- Pad : rgb(1,2,3);";
        // The fourth number and the third field are both beyond what a colour line needs, and
        // neither makes the line invalid.
        QTest::newRow("further fields ignored") << "X,1 2 3 4,extra" << int(cnRGB) << "   --X: rgb(1,2,3);";
    }
    void cssNames()
    {
        QFETCH(QString, line);
        QFETCH(int, notation);
        QFETCH(QString, property);
        const TExportSource source = ChooseExportSource(0, {line}, kDemoFile, QString());
        QCOMPARE(BuildCssRoot(source, Css(notation, kGerman)).at(2), property);
    }

    // A path can never end the comment early, and OKLCH turns its commas
    // into points like every comma of the text.
    void cssSourceComment_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("comment");
        QTest::newRow("plain path") << "/home/u/a.kll" << int(cnRGB) << "   /* source: /home/u/a.kll */";
        // A blank goes between the star and the slash, which breaks up the comment end and keeps
        // the path readable.
        QTest::newRow("comment end in the path") << "/tmp/x*/y.kll" << int(cnRGB)
                                                 << "   /* source: /tmp/x* /y.kll */";
        QTest::newRow("two comment ends") << "a*/**/b" << int(cnRGB) << "   /* source: a* /** /b */";
        QTest::newRow("comma in the path") << "/a,b.kll" << int(cnRGB) << "   /* source: /a,b.kll */";
        QTest::newRow("comma in the path, OKLCH") << "/a,b.kll" << int(cnOKLCH) << "   /* source: /a.b.kll */";
    }
    void cssSourceComment()
    {
        QFETCH(QString, file);
        QFETCH(int, notation);
        QFETCH(QString, comment);
        const TExportSource source = ChooseExportSource(0, kDemoLines, file, QString());
        QCOMPARE(BuildCssRoot(source, Css(notation)).at(1), comment);
    }

    void paletteOfTheOpenList()
    {
        // Values are right-aligned to three characters and a TAB comes before the name, so 0 is
        // written as two blanks and a digit.
        const QByteArray expected = "GIMP Palette\r\n"
                                    "# C:\\Lists\\demo.kll\r\n"
                                    "# 2 colors\r\n"
                                    "#\r\n"
                                    "255 128   0\tOrange\r\n"
                                    "255 255 255\tWhite\r\n";
        QCOMPARE(GimpPaletteFileBytes(BuildGimpPalette(DemoSource())), expected);
    }

    void paletteOfTheStacks()
    {
        const TExportSource source = ChooseExportSource(1, kDemoLines, kDemoFile, BuildStackText(TestStacks()));
        const QStringList palette = BuildGimpPalette(source);
        QCOMPARE(palette.mid(0, 4), (QStringList{"GIMP Palette", "# Stack Colors", "# 16 colors", "#"}));
        // Four header lines come before the 16 colours, so slot 1 is at index 4.
        QCOMPARE(palette.size(), 20);
        QCOMPARE(palette.at(4), QStringLiteral("  0 255   0\tcolor 1"));
        QCOMPARE(palette.at(5), QStringLiteral(" 16 254 200\tcolor 2"));
    }

    void paletteValues_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("colour");
        // A value already in range keeps its digits as typed: 000 is not shortened to 0, unlike in
        // the CSS export, which formats the number anew.
        QTest::newRow("leading zeros kept") << "Black,000 000 000" << "000 000 000\tBlack";
        QTest::newRow("short values padded") << "A,1 22 255" << "  1  22 255\tA";
        // Values out of range are replaced by their low byte: 256 gives 0, 300 gives 300 - 256 =
        // 44 and 1000 gives 1000 - 3 * 256 = 232.
        QTest::newRow("above 255 as low byte") << "B,256 300 1000" << "  0  44 232\tB";
        // The low byte of -1 is 255 and that of -256 is 0; -0 is written as a plain 0.
        QTest::newRow("negative as low byte") << "C,-1 -256 -0" << "255   0   0\tC";
        QTest::newRow("sign dropped") << "D,+5 +255 +0" << "  5 255   0\tD";
        // Three characters are a minimum width, not a limit, so the seven digits are not cut.
        QTest::newRow("long zero-padded value kept") << "E,0000255 0 0" << "0000255   0   0\tE";
        QTest::newRow("quoted name, quotes resolved") << "\"Red, dark\",139 0 0" << "139   0   0\tRed, dark";
        QTest::newRow("quoted value") << "F,\"1 2 3\"" << "  1   2   3\tF";
    }
    void paletteValues()
    {
        QFETCH(QString, line);
        QFETCH(QString, colour);
        const QStringList palette = BuildGimpPalette(ChooseExportSource(0, {line}, kDemoFile, QString()));
        // The first two lines, header and path, are left out of the comparison. The count line
        // reads "colors" even for one colour.
        QCOMPARE(palette.mid(2), (QStringList{"# 1 colors", "#", colour}));
    }

    // Lines that make no colour are skipped by both exports; the others keep
    // their order and the palette counts what it wrote.
    void linesWithoutAColourAreSkipped()
    {
        // "Blank part" fails because two blanks in a row leave an empty part between them. "Too
        // large" fails because 99999999999 does not fit a 32-bit integer, whereas 256 does and is
        // reduced to its low byte.
        const QStringList lines = {
            "First,1 2 3", "", "No value", "Two parts,1 2", "Word,1 two 3", "Blank part,1  2 3",
            "Too large,1 2 99999999999", "Last,4 5 6",
        };
        const TExportSource source = ChooseExportSource(0, lines, kDemoFile, QString());
        QCOMPARE(BuildCssRoot(source, Css(cnRGB)),
                 (QStringList{":root {", "   /* source: C:\\Lists\\demo.kll */", "   --First: rgb(1,2,3);",
                              "   --Last: rgb(4,5,6);", "}"}));
        // The count line says 2, the colours written, and not 8, the lines given.
        QCOMPARE(BuildGimpPalette(source),
                 (QStringList{"GIMP Palette", "# C:\\Lists\\demo.kll", "# 2 colors", "#", "  1   2   3\tFirst",
                              "  4   5   6\tLast"}));
    }

    // The palette reader takes back the colours we wrote, whatever the list
    // held.
    void paletteReadsBackToTheSameColours()
    {
        const QStringList lines = {
            "Orange,255 128 0", "Black,000 000 000", "Wrap,256 -1 +7", "\"Red, dark\",139 0 0",
            "Alice Blue,240 248 255", "Unnamed,9 9 9",
        };
        const QStringList colours = ReadPaletteColours(
            GimpPaletteFileBytes(BuildGimpPalette(ChooseExportSource(0, lines, kDemoFile, QString()))));
        // A failed QCOMPARE leaves the test function, so the loop below cannot index past the
        // colours that were read.
        QCOMPARE(colours.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The part after the last comma is the colour, as "Red, dark" holds a comma of its
            // own. The comma put in front makes it a list line with an empty name. Colours are
            // compared and not text, because "256 -1 +7" comes back as "0 255 7".
            QCOMPARE(ReadLineColor(colours.at(i).section(u',', -1).prepend(u',')), ReadLineColor(lines.at(i)));
        }
    }

    // The editor's own palette import takes back, from the saved file's
    // bytes, every colour the export wrote, in order: from the open list
    // (odd values included) and from the stacks, and also when the first
    // line was edited to carry blanks around the header.
    void paletteReadBackByOurImport_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("stacks");
        QTest::addColumn<QString>("firstLine"); // replaces the generated one when not empty
        // The last three lines are hard for a palette: no name at all, a TAB inside the name
        // although a TAB also ends the values, and a name that looks like a colour. In "  4   5
        // 6", TAB, "7 8 9" the first three numbers have to win.
        const QStringList odd = {
            "Orange,255 128 0", "Black,000 000 000", "Wrap,256 -1 +7", "\"Red, dark\",139 0 0",
            "Alice Blue,240 248 255", ",9 9 9", "Tab\tname,1 2 3", "7 8 9,4 5 6",
        };
        QTest::newRow("open list") << odd << false << QString();
        QTest::newRow("stack colours") << QStringList() << true << QString();
        QTest::newRow("header edited with blanks") << odd << false << "  GIMP Palette \t";
    }
    void paletteReadBackByOurImport()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, stacks);
        QFETCH(QString, firstLine);
        const TExportSource source =
            ChooseExportSource(stacks ? 1 : 0, lines, kDemoFile, BuildStackText(TestStacks()));
        QStringList palette = BuildGimpPalette(source);
        if (!firstLine.isEmpty())
            palette.first() = firstLine;
        // The lines take the whole way through the saved bytes and back through UTF-8. The edited
        // header loses its blanks on this way, since GimpPaletteFileBytes trims the first line.
        const QStringList fileLines = TextLines(QString::fromUtf8(GimpPaletteFileBytes(palette)));
        QVERIFY(IsGimpPaletteHeader(fileLines));
        const QStringList imported = ReadGimpPalette(fileLines);
        // For the stacks the lines argument is empty, so the expected colours come from the same
        // stack text the source was built from.
        const QStringList expected = stacks ? StackTextLines(BuildStackText(TestStacks())) : lines;
        QCOMPARE(imported.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const std::optional<TGraphicsColor> back = ReadLineColor(imported.at(i));
            // The optional has to be checked before it is dereferenced below; on failure the
            // message shows the imported line that gave no colour.
            QVERIFY2(back.has_value(), qPrintable(imported.at(i)));
            QCOMPARE(*back, *ReadLineColor(expected.at(i)));
        }
    }

    void firstLineChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("css");
        QTest::addColumn<bool>("palette");
        // Every text goes through both checks, so each row also shows that one format is not taken
        // for the other.
        QTest::newRow("generated css") << ":root {\n}" << true << false;
        QTest::newRow("no blank before the brace") << ":root{--a: #000;}" << true << false;
        QTest::newRow("upper case") << ":ROOT {\r\n" << true << false;
        // A blank in front rules out CSS, while the palette check accepts blanks on either side of
        // its header.
        QTest::newRow("leading blank") << " :root {" << false << false;
        QTest::newRow("css on the second line") << "\n:root {" << false << false;
        QTest::newRow("empty text") << "" << false << false;
        QTest::newRow("generated palette") << "GIMP Palette\r\n#" << false << true;
        QTest::newRow("trailing blanks") << "GIMP Palette   \n255 0 0" << false << true;
        QTest::newRow("leading blanks") << "  GIMP Palette" << false << true;
        // The palette header is compared with its case, unlike ":ROOT" above, and has to be the
        // whole line once trimmed.
        QTest::newRow("lower-case p") << "GIMP palette" << false << false;
        QTest::newRow("more after the name") << "GIMP Palette v2" << false << false;
    }
    void firstLineChecks()
    {
        QFETCH(QString, text);
        QFETCH(bool, css);
        QFETCH(bool, palette);
        QCOMPARE(IsCssRootText(text), css);
        QCOMPARE(IsGimpPaletteText(text), palette);
    }

    void savedPaletteHasItsFirstLineTrimmed()
    {
        // Trimming stops at the first line: the colour line keeps its leading and trailing blank.
        QCOMPARE(GimpPaletteFileBytes({"  GIMP Palette \t", " 1 2 3\tA "}),
                 QByteArray("GIMP Palette\r\n 1 2 3\tA \r\n"));
    }

    void textLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Empty text gives no line at all, not one empty line, so the saved file is empty as well.
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("one line") << "a" << QStringList{"a"};
        QTest::newRow("line end at the end") << "a\n" << QStringList{"a"};
        // A line end closes a line and does not open another: one at the end of "a" adds nothing,
        // and only the second one makes an empty line.
        QTest::newRow("empty last line kept") << "a\n\n" << QStringList{"a", ""};
        // CR LF counts as one line end and a lone CR as one too; splitting at each character would
        // give an extra empty line after "a".
        QTest::newRow("CR LF and CR") << "a\r\nb\rc" << QStringList{"a", "b", "c"};
        QTest::newRow("blank lines and blanks around the first") << " \tGIMP Palette \r\n\r\n\n x \r"
                                                                 << QStringList{" \tGIMP Palette ", "", "", " x "};
        QTest::newRow("non-ASCII text") << QString::fromUtf8("Gr\u00fcn\u00a0\U0001F600\nz")
                                        << QStringList{QString::fromUtf8("Gr\u00fcn\u00a0\U0001F600"), "z"};
        // Half a surrogate pair is not valid UTF-16, but splitting has to pass such units through
        // unchanged.
        QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QStringLiteral("a\r") + QChar(0xDC00)
                                         << QStringList{QString(QChar(0xD800)) + u'a', QString(QChar(0xDC00))};
        // Only CR and LF end a line here; U+2029 stays inside its line although Unicode calls it a
        // separator.
        QTest::newRow("unicode paragraph separator is text") << QString::fromUtf8("a\u2029b")
                                                             << QStringList{QString::fromUtf8("a\u2029b")};
    }
    void textLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextLines(text), lines);
        // The saved bytes hold the same lines, each ended by CR LF.
        QCOMPARE(ExportTextBytes(text), ExportFileBytes(lines));
        // With true as second argument the bytes match the palette form, whose first line is
        // trimmed. The row that starts with a blank and a TAB tells the two forms apart.
        QCOMPARE(ExportTextBytes(text, true), GimpPaletteFileBytes(lines));
    }

    void stackTextLinesAreTrimmed()
    {
        // The slash separates the entries of the stack text. The blanks around each entry go,
        // while those inside "color 1" and between the values stay.
        QCOMPARE(StackTextLines(QStringLiteral(" color 1,1 2 3 /color 2,4 5 6")),
                 (QStringList{"color 1,1 2 3", "color 2,4 5 6"}));
    }
};

// The exports work on text and numbers alone, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestColorExports)
#include "tst_ColorExports.moc"

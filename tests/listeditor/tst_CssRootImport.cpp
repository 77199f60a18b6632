/*
 * Tests the import of colours from the :root blocks of a style sheet into colour-list lines.
 * ImportCssRootBlocks strips comments line by line, finds the blocks by counting braces, cuts each
 * body into declarations and writes one line for each value in which a colour is found. The tables
 * go from whole sheets down to single values, numbers and comments. Two randomised tests then
 * compare the comment stripping and the colour patterns with plainer reference versions, which
 * must give the same answer on any text.
 */
#include "colourlists/ColorListLine.h"
#include "listeditor/CssRootImport.h"
#include "support/ImportReference.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using Lines = QStringList;

namespace {

// One declaration inside a ":root" block.
QStringList ImportValue(const QString &value)
{
    // The value goes into the block as it is, so one with a semicolon or a closing brace would end
    // the declaration early. The result has one line starting with "--c,", or none if no colour is
    // found.
    return ImportCssRootBlocks({QStringLiteral(":root { --c: ") + value + QStringLiteral("; }")});
}

} // namespace

class TestCssRootImport : public QObject
{
    Q_OBJECT

private slots:
    void themeFile()
    {
        const QStringList source = {
            "/* theme */",
            ":root {",
            "  --primary: #3366cc; /* brand */",
            "  --accent: rgb(255 128 0);",
            "  --muted: hsl(0, 0%, 50%);",
            "  --ok: hsl(120 100% 50%);",
            "  --p3: color(display-p3 1 0.5 0);",
            "  --none: var(--primary);",
            "}",
            ".dark { --primary: #000; }",
        };
        // A var() reference is not followed, so --none gives no line, and the .dark block is left
        // out because its selector does not name :root. The lightness of 50% is 127.5 and becomes
        // 128.
        QCOMPARE(ImportCssRootBlocks(source), (Lines{"--primary,51 102 204", "--accent,255 128 0",
                                                      "--muted,128 128 128", "--ok,0 255 0", "--p3,255 128 0"}));
    }

    void colourForms_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("rgb"); // empty: no line
        // Each digit of a short code is doubled: 3, a and 5 become 33, AA and 55, which are 51,
        // 170 and 85.
        QTest::newRow("hex three") << "#3a5" << "51 170 85";
        QTest::newRow("hex four reads three") << "#3A5F" << "51 170 85";
        QTest::newRow("hex eight reads six") << "#33AA5580" << "51 170 85";
        // Two digits are too few for a code, so the search goes on to #123 instead of giving up at
        // the first hash.
        QTest::newRow("hex two digits then a later code") << "#ab #123" << "17 34 51";
        QTest::newRow("rgb percentages") << "rgb(50%, 50%, 50%)" << "128 128 128";
        QTest::newRow("rgb clamped and rounded to even") << "rgb(300, 5, 12.5)" << "255 5 12";
        // A half goes to the even neighbour: 127.5 to 128, 0.5 to 0 and 2.5 to 2.
        QTest::newRow("rgb ties to even") << "rgb(127.5 0.5 2.5)" << "128 0 2";
        QTest::newRow("rgb exponent is no number form") << "rgb(1e3 0 0)" << "";
        // Twenty digits still fit a double and are limited to 255. The row with 400 nines further
        // down does not fit and gives no line.
        QTest::newRow("rgb far beyond 255") << "rgb(99999999999999999999 0 0)" << "255 0 0";
        QTest::newRow("rgba alpha ignored") << "rgba(1, 2, 3, 0.5)" << "1 2 3";
        QTest::newRow("rgb slash alpha ignored") << "rgb(1 2 3 / 50%)" << "1 2 3";
        QTest::newRow("rgb with sign matches no form") << "rgb(-5, 0, 0)" << "";
        QTest::newRow("upper-case function") << "RGB(255, 0, 0)" << "";
        QTest::newRow("hsl") << "hsl(210, 50%, 40%)" << "51 102 153";
        QTest::newRow("hsl orange") << "hsl(30, 100%, 50%)" << "255 128 0";
        QTest::newRow("hsl hue wraps") << "hsl(390, 100%, 50%)" << "255 128 0";
        // The number is 40 more than a multiple of 360, and hue 40 gives a green part of 40 / 60
        // times 255, which is 170. Doubles of this size are 512 apart, so the remainder must be
        // taken exactly and not by subtracting a rounded multiple.
        QTest::newRow("hsl hue too large for an exact multiple of 360") << "hsl(4000000000000000000, 100%, 50%)"
                                                                    << "255 170 0";
        QTest::newRow("hsl at 360") << "hsl(360, 100%, 50%)" << "255 0 0";
        QTest::newRow("hsl saturation limited") << "hsl(0, 200%, 50%)" << "255 0 0";
        QTest::newRow("hsl with unit") << "hsl(120deg, 100%, 50%)" << "";
        QTest::newRow("hsl negative hue") << "hsl(-30, 100%, 50%)" << "";
        QTest::newRow("oklch black") << "oklch(0% 0 0)" << "0 0 0";
        QTest::newRow("oklch orange, plain gamma") << "oklch(0.732 0.186 52.98)" << "255 127 0";
        // A percentage is simply divided by 100, for the chroma too: 18.6% reads as 0.186 and
        // gives the same colour as the row above.
        QTest::newRow("oklch percentages") << "oklch(73.2% 18.6% 52.98)" << "255 127 0";
        QTest::newRow("oklch with commas") << "oklch(0.2, 0, 0)" << "28 28 28";
        // The number itself, 1 followed by 300 zeros, still fits a double, but calculating with it
        // does not. Such a value gives no line rather than a limited colour.
        QTest::newRow("oklch overflowing arithmetic") << "oklch(1" + QString(300, u'0') + " 0 0)" << "";
        QTest::newRow("display-p3 as it stands") << "color(display-p3 1 0.5 0)" << "255 128 0";
        QTest::newRow("display-p3 limited") << "color(display-p3 2 .5 5.)" << "255 128 255";
        // The patterns are tried in a fixed order over the whole value. The rgb form comes before
        // the hex form, so it wins although #fff stands further left.
        QTest::newRow("table order over position") << "linear-gradient(#fff, rgb(0 0 0))" << "0 0 0";
        QTest::newRow("no colour") << "var(--primary)" << "";
        QTest::newRow("number with two points") << "rgb(1.2.3, 0, 0)" << "";
        QTest::newRow("lone point") << "rgb(. 0 0)" << "";
        QTest::newRow("number beyond the double range") << "rgb(" + QString(400, u'9') + " 0 0)" << "";
        // Blanks may follow a comma but a tab may not, while the row below accepts a tab before
        // the comma.
        QTest::newRow("tab after comma is no separator") << "rgb(1,\t2, 3)" << "";
        QTest::newRow("tab before comma is") << "rgb(1\t, 2 3)" << "1 2 3";
    }

    void colourForms()
    {
        QFETCH(QString, value);
        QFETCH(QString, rgb);
        const QStringList result = ImportValue(value);
        QCOMPARE(result, rgb.isEmpty() ? Lines{} : Lines{QStringLiteral("--c,") + rgb});
    }

    void malformedDeclarationDoesNotStopTheImport()
    {
        // The first and third values contain numbers with too many points. Each one costs only its
        // own declaration, and the last declaration is read although it ends at the brace and not
        // at a semicolon.
        QCOMPARE(ImportCssRootBlocks({":root { --a: rgb(1..2 0 0); --b: #010203; --c: oklch(1.2.3 0 0); --d: #fff }"}),
                 (Lines{"--b,1 2 3", "--d,255 255 255"}));
    }

    void declarations_data()
    {
        QTest::addColumn<Lines>("source");
        QTest::addColumn<Lines>("converted");
        QTest::newRow("any property counts") << Lines{":root{color: #333}"} << Lines{"color,51 51 51"};
        // The selector is searched for ":root" in any case, so a selector list or an attribute
        // after it still counts.
        QTest::newRow("selectors naming root")
            << Lines{":ROOT { --a: #100 }", "html, :root { --b: #200 }", ":root[data-theme=\"dark\"] { --c: #300 }",
                     "body { --d: #400 }"}
            << Lines{"--a,17 0 0", "--b,34 0 0", "--c,51 0 0"};
        QTest::newRow("root inside a media block is not read")
            << Lines{"@media (prefers-color-scheme: dark) { :root { --a: #fff; } }", ":root { --b: #000 }"}
            << Lines{"--b,0 0 0"};
        // The brace of .broken is never closed, so the following :root block lies inside it and is
        // not at the outer level any more.
        QTest::newRow("after an unclosed block nothing is read")
            << Lines{":root { --a: #111; }", ".broken { color: red;", ":root { --b: #222; }"} << Lines{"--a,17 17 17"};
        // The body is cut at semicolons only and the name is whatever stands before the colon. The
        // second piece therefore has the name "a, b { --b", braces included.
        QTest::newRow("nested block text is part of the body; a comma in the name is quoted")
            << Lines{":root { --a: #111; a, b { --b: #222 } }"}
            << Lines{"--a,17 17 17", "\"a, b { --b\",34 34 34"};
        QTest::newRow("a quote in the name is quoted") << Lines{":root { x\"y: #010101 }"}
                                                       << Lines{"\"x\"\"y\",1 1 1"};
        QTest::newRow("empty pieces, pieces without colon, empty name")
            << Lines{":root { ;; nothing ; : #fff ;}"} << Lines{",255 255 255"};
        // The semicolon inside the quotes does not end the piece, and the quotes themselves are
        // taken off before the name is read.
        QTest::newRow("a piece in double quotes runs to its closing quote")
            << Lines{":root {\"--q: #fff;x\"; --r: #000}"} << Lines{"--q,255 255 255", "--r,0 0 0"};
        QTest::newRow("line ends play no part")
            << Lines{":root", "{", "--a:", "rgb(1,", "2,", "3)", "}"} << Lines{"--a,1 2 3"};
        QTest::newRow("comments in a line") << Lines{":root { --a: /* not #fff */ #010203; /* --b: #fff; */ }"}
                                            << Lines{"--a,1 2 3"};
        QTest::newRow("a comment over two lines brings its brace into the scan")
            << Lines{":root { --a: #111; }", "/* note", "x { */", ":root { --b: #222; }"} << Lines{"--a,17 17 17"};
        QTest::newRow("a stray closing brace ends the selector")
            << Lines{"} :root { --a: #111 }"} << Lines{"--a,17 17 17"};
        QTest::newRow("no block") << Lines{"--a: #fff;"} << Lines{};
        QTest::newRow("nothing") << Lines{} << Lines{};
    }

    void declarations()
    {
        QFETCH(Lines, source);
        QFETCH(Lines, converted);
        const QStringList result = ImportCssRootBlocks(source);
        QCOMPARE(result, converted);
        QVERIFY(ReadsBackAsColorList(result));
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("value");
        QTest::newRow("integer") << "5" << std::optional(5.0);
        QTest::newRow("point after") << "5." << std::optional(5.0);
        QTest::newRow("point before") << ".5" << std::optional(0.5);
        // Percentages come back as fractions, so 50% and .5 give the same number.
        QTest::newRow("percent") << "50%" << std::optional(0.5);
        QTest::newRow("two points") << "1.2.3" << std::optional<double>();
        QTest::newRow("lone point") << "." << std::optional<double>();
        QTest::newRow("lone percent") << "%" << std::optional<double>();
        QTest::newRow("exponent") << "1e3" << std::optional<double>();
        QTest::newRow("sign") << "+1" << std::optional<double>();
        // 1 followed by 320 zeros is above the largest double, about 1.8 times 10 to the power of
        // 308, and gives no value instead of infinity.
        QTest::newRow("beyond double") << "1" + QString(320, u'0') << std::optional<double>();
    }

    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, value);
        QCOMPARE(ParseCssNumberOrPercent(text), value);
    }

    void commentStrippingMatchesRepeatedDeletion_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("two comments") << "a/*x*/b/*y*/c" << "abc";
        QTest::newRow("open comment runs to the end") << "a/*x" << "a";
        QTest::newRow("close must not overlap the opening") << "a/*/b*/c" << "ac";
        QTest::newRow("a removed comment forms a new opening") << "a//*x*/*b*/c" << "ac";
        QTest::newRow("close without opening stays") << "a*/b" << "a*/b";
    }

    void commentStrippingMatchesRepeatedDeletion()
    {
        QFETCH(QString, line);
        QFETCH(QString, stripped);
        QCOMPARE(StripCssComments(line), stripped);
        // The reference is checked against the same rows written by hand, because the randomised
        // test below trusts it for its expected results.
        QCOMPARE(ReferenceStripCssComments(line), stripped);
    }

    void commentStrippingRandomised()
    {
        QRandomGenerator random(16);
        // Half of the letters are slashes and stars, so openings, closings and overlaps of both
        // turn up often in texts of at most 23 characters.
        const QChar alphabet[] = {u'/', u'*', u'a', u' '};
        for (int round = 0; round < 20000; ++round) {
            QString line;
            const int length = random.bounded(24);
            for (int i = 0; i < length; ++i)
                line.append(alphabet[random.bounded(4)]);
            QCOMPARE(StripCssComments(line), ReferenceStripCssComments(line));
        }
    }

    // The patterns in use take their runs possessively; on any text they
    // must find what the plain patterns find.
    void patternsMatchThePlainPatterns()
    {
        // Texts built mostly of what the patterns read (numbers, percent
        // signs, blanks and commas) after a function name, with the odd
        // character that breaks a match.
        const char *const heads[] = {"oklch(", "rgb(", "rgba(", "hsl(", "hsla(", "color(display-p3", "#", "x("};
        const char *const common[] = {" ", "  ", ",", ", ", "\t", "0", "5", "12", ".", "3.", ".5", "%"};
        const char *const rare[] = {"\n", "\r", "\f", "\v", "#", "a", "F", "e", "g", ")", "/", "-", "oklch(", "rgb("};
        QRandomGenerator random(1605);
        int matched = 0;
        for (int round = 0; round < 40000; ++round) {
            QString value;
            // Up to three heads in one value let a broken form be followed by a complete one, so
            // the search beyond the first candidate is compared too.
            const int parts = 1 + random.bounded(3);
            for (int p = 0; p < parts; ++p) {
                value += QString::fromLatin1(heads[random.bounded(int(std::size(heads)))]);
                const int length = random.bounded(12);
                for (int i = 0; i < length; ++i) {
                    // One piece in six, on average, comes from the rare list. More of them would
                    // break nearly every match, and the count at the end would not be reached.
                    value += QString::fromLatin1(random.bounded(6) == 0 ? rare[random.bounded(int(std::size(rare)))]
                                                                        : common[random.bounded(int(std::size(common)))]);
                }
            }
            QVERIFY2(MatchesPlainCssPatterns(value), qPrintable(value));
            // The count shows how many texts held a colour. With the fixed seed the texts repeat
            // on each run, so the limit below does not depend on luck.
            matched += MatchCssColor(value) ? 1 : 0;
        }
        QVERIFY(matched > 1000); // the texts reach the matches, not only the refusals
    }
};

QTEST_APPLESS_MAIN(TestCssRootImport)
#include "tst_CssRootImport.moc"

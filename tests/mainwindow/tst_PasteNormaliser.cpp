/*
 * Checks the steps that prepare clipboard text for a colour field: taking the first line,
 * unwrapping notations such as rgb() or cmyk() into bare numbers, reading an alpha value as a
 * percentage, and shortening the text for a button hint. Normalising returns text but also reports
 * alpha and notation through hooks, so the tests record those calls and compare them along with
 * the result. Most checks are table driven, each _data slot feeding the slot of the same name. A
 * last test runs the text steps on several megabytes of input.
 */
#include "mainwindow/PasteNormaliser.h"

#include "colour/ConversionError.h"

#include <QTest>

namespace {

// Records hook calls as text in the order they arrive, so one list comparison checks which hooks
// ran, with what value and in what sequence.
struct Effects
{
    QStringList log;
    // The lambdas capture this, so the Effects object must stay alive and in place for as long as
    // the returned hooks can be called.
    TPasteHooks hooks()
    {
        return {[this](int a) { log << QStringLiteral("alpha %1").arg(a); },
                [this](int n) { log << QStringLiteral("notation %1").arg(n); }};
    }
};

} // namespace

class TestPasteNormaliser : public QObject
{
    Q_OBJECT

private slots:
    void normalise_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("effects");
        const QStringList none;

        QTest::newRow("rgba with alpha") << "rgba(255,128,0,0.5)" << "255,128,0" << QStringList{"alpha 50"};
        QTest::newRow("rgb with blanks") << "rgb(255 128 0)" << "255,128,0" << none;
        // A comma and a blank each count as a separator here, so the pair leaves an empty field
        // between the numbers. The hsla row with blanks below differs: its blanks stay in the
        // text.
        QTest::newRow("rgb with comma and blank gives empty fields") << "rgb(255, 128, 0)" << "255,,128,,0" << none;
        QTest::newRow("rgb capitals") << "RGB(255,128,0)" << "255,128,0" << none;
        QTest::newRow("rgba with percentages") << "rgba(100%,50%,0%,0.5)" << "100%,50%,0%" << QStringList{"alpha 50"};
        // The percentages are accepted for all three values or not at all; a mixed text comes back
        // unchanged, wrapper included.
        QTest::newRow("rgb with two percentages is left") << "rgb(100%,50%,0)" << "rgb(100%,50%,0)" << none;
        QTest::newRow("rgb with blanks and alpha") << "rgb(255 128 0 0.25)" << "255,128,0" << QStringList{"alpha 25"};
        QTest::newRow("hsla with alpha") << "hsla(30,100%,50%,0.25)" << "30,100,50" << QStringList{"alpha 25"};
        QTest::newRow("hsl") << "hsl(30,100%,50%)" << "30,100,50" << none;
        QTest::newRow("hsl capitals") << "HSL(30,100%,50%)" << "30,100,50" << none;
        QTest::newRow("hsla with blanks keeps them before the parser")
            << "hsla(30, 100%, 50%, 0.25)" << "30, 100, 50" << QStringList{"alpha 25"};
        QTest::newRow("cmyk bytes choose CMYK") << "cmyk(0,50,100,0)" << "0,50,100,0" << QStringList{"notation 9"};
        QTest::newRow("cmyk capitals still choose CMYK")
            << "CMYK(0,50,100,0)" << "0,50,100,0" << QStringList{"notation 9"};
        // Four percentages lose their signs and report notation 10 instead of 9. This form is
        // matched in small letters only, unlike the plain cmyk form, as the next row shows.
        QTest::newRow("cmyk percentages choose CMYK %")
            << "cmyk(0%,50%,100%,0%)" << "0,50,100,0" << QStringList{"notation 10"};
        QTest::newRow("capital cmyk percentages are left")
            << "CMYK(0%,50%,100%,0%)" << "CMYK(0%,50%,100%,0%)" << none;
        QTest::newRow("cmyk with three percentages is left") << "cmyk(0%,50%,100%,0)" << "cmyk(0%,50%,100%,0)" << none;
        // Blanks separate the three values, so the commas can be read as decimal marks and become
        // points.
        QTest::newRow("oklch with decimal commas") << "0,732 0,186 52,98" << "0.732 0.186 52.98" << none;
        QTest::newRow("oklch wrapped") << "oklch(0.732 0.186 52.98)" << "0.732 0.186 52.98" << none;
        QTest::newRow("oklch wrapped with decimal commas") << "oklch(0,732 0,186 52,98)" << "0.732 0.186 52.98"
                                                           << none;
        QTest::newRow("OKLCH capitals are not unwrapped")
            << "OKLCH(0.732 0.186 52.98)" << "OKLCH(0.732 0.186 52.98)" << none;
        QTest::newRow("surrounding blanks and controls trimmed") << " \t#FF8000 \r" << "#FF8000" << none;
        QTest::newRow("hex untouched") << "#FF8000" << "#FF8000" << none;
        QTest::newRow("plain numbers untouched") << "255,128,0" << "255,128,0" << none;
        QTest::newRow("empty stays empty") << "" << "" << none;
        QTest::newRow("alpha above one is clamped") << "rgba(1,2,3,2.5)" << "1,2,3" << QStringList{"alpha 100"};
        QTest::newRow("huge alpha is clamped") << "rgba(1,2,3,1e300)" << "1,2,3" << QStringList{"alpha 100"};
        QTest::newRow("negative alpha is clamped") << "rgba(1,2,3,-0.5)" << "1,2,3" << QStringList{"alpha 0"};
        // 0.125 gives 12.5 percent, which goes to the even 12, while 0.375 gives 37.5 and goes to
        // 38. Rounding halves upwards would break the first row.
        QTest::newRow("alpha tie rounds to even down") << "rgba(1,2,3,0.125)" << "1,2,3" << QStringList{"alpha 12"};
        QTest::newRow("alpha tie rounds to even up") << "rgba(1,2,3,0.375)" << "1,2,3" << QStringList{"alpha 38"};
        // Split at commas alone, the fourth field is 0.5, giving alpha 50. What remains, 1 2,3,4,
        // has four fields once the blank counts as a comma, and its 4 is clamped to 100.
        QTest::newRow("hsl wrapping an rgba sets alpha twice, in order")
            << "hsl(rgba(1 2,3,4,0.5))" << "1,2,3" << QStringList{"alpha 50", "alpha 100"};
    }
    void normalise()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(QStringList, effects);
        Effects e;
        QCOMPARE(NormalisePastedColorText(pasted, e.hooks()), text);
        // An empty list is a check as well: rows with none fail if any hook runs.
        QCOMPARE(e.log, effects);
        // Without hooks the text is the same.
        QCOMPARE(NormalisePastedColorText(pasted), text);
    }

    void badAlphaStopsThePaste_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("letters") << "rgba(255,128,0,half)";
        QTest::newRow("empty fourth value") << "rgba(255,128,0,)";
        QTest::newRow("not a number") << "hsla(30,100%,50%,nan)";
        QTest::newRow("infinity") << "rgba(1,2,3,inf)";
        // The text holds three commas, but with the quoted part read as one field there are only
        // three fields and no fourth to serve as alpha.
        QTest::newRow("quotes hide a comma from the splitter") << "rgba(\"1,2\",3,4)";
    }
    void badAlphaStopsThePaste()
    {
        QFETCH(QString, pasted);
        Effects e;
        QVERIFY_THROWS_EXCEPTION(ConversionError, NormalisePastedColorText(pasted, e.hooks()));
        // The exception has to come before any hook is called, so a refused paste leaves no alpha
        // or notation half applied.
        QVERIFY(e.log.isEmpty());
    }

    void alphaPercent_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("percent");
        QTest::newRow("point") << "0.5" << 50;
        QTest::newRow("comma") << "0,5" << 50;
        QTest::newRow("blanks around") << " 0.25 " << 25;
        QTest::newRow("one") << "1" << 100;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("exponent") << "5e-1" << 50;
        // A hundred times this value is far outside int, and for the largest double the product is
        // infinite. Converting such a value to int is undefined in C++, so the clamp has to come
        // before the conversion.
        QTest::newRow("1e300 does not overflow") << "1e300" << 100;
        QTest::newRow("largest double") << "1.7976931348623157e308" << 100;
        QTest::newRow("most negative") << "-1e300" << 0;
        QTest::newRow("tie to even") << "0.005" << 0; // 0.5 percent rounds to 0
        // 0.51 percent is past the half and rounds to 1, where the exact 0.5 of the row above goes
        // down to 0.
        QTest::newRow("just above a tie") << "0.0051" << 1;
    }
    void alphaPercent()
    {
        QFETCH(QString, field);
        QFETCH(int, percent);
        QCOMPARE(PastedAlphaPercent(field), percent);
    }

    void alphaPercentRefusals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("empty") << "";
        QTest::newRow("word") << "half";
        QTest::newRow("nan") << "nan";
        QTest::newRow("inf") << "inf";
        // Beyond the range of a double, so it is refused as unreadable, whereas 1e300 is a finite
        // number and is clamped to 100.
        QTest::newRow("overflowing exponent") << "1e400";
        QTest::newRow("hexadecimal") << "0x1";
        QTest::newRow("two marks") << "0.5.1";
    }
    void alphaPercentRefusals()
    {
        QFETCH(QString, field);
        QVERIFY_THROWS_EXCEPTION(ConversionError, PastedAlphaPercent(field));
    }

    void pastedLine_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("line");
        QTest::newRow("one line") << "rgb(1,2,3)" << "rgb(1,2,3)";
        QTest::newRow("CR LF") << "#FF8000\r\nsecond" << "#FF8000";
        QTest::newRow("LF") << "#FF8000\nsecond" << "#FF8000";
        QTest::newRow("CR") << "#FF8000\rsecond" << "#FF8000";
        // The line ends at the first break even when nothing stands before it; the text after it
        // is not searched for a fuller line.
        QTest::newRow("leading break") << "\nsecond" << "";
        QTest::newRow("empty") << "" << "";
    }
    void pastedLine()
    {
        QFETCH(QString, clip);
        QFETCH(QString, line);
        QCOMPARE(PastedLine(clip), line);
    }

    void hintLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        // Lengths here are QString sizes, which count UTF-16 units and not characters.
        const QString a500(500, QLatin1Char('a'));
        QTest::newRow("short text") << "rgb(1,2,3)" << "rgb(1,2,3)";
        QTest::newRow("exactly 500") << a500 << a500;
        QTest::newRow("501 cut to 500") << a500 + QLatin1Char('b') << a500;
        const QString pair = QString::fromUtf8("\xF0\x9F\x8E\xA8"); // one character, two UTF-16 units
        const QString a499(499, QLatin1Char('a'));
        // The pair would fill units 500 and 501. Cutting at 500 would leave half a character, so
        // the hint stops at 499. In the next row the pair fills 499 and 500 and fits whole.
        QTest::newRow("a pair across the limit is not split") << a499 + pair + QLatin1Char('x') << a499;
        QTest::newRow("a pair ending at the limit is kept") << QString(498, QLatin1Char('a')) + pair + "x"
                                                            << QString(498, QLatin1Char('a')) + pair;
    }
    void hintLimit()
    {
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QCOMPARE(LimitHintText(text), hint);
        // For text that is present, the button hint must equal the shortened text, with nothing
        // added.
        QCOMPARE(PasteButtonHint(text), hint);
    }

    void pasteButtonHintWithoutText()
    {
        QCOMPARE(PasteButtonHint(std::nullopt), QStringLiteral("There is no Text on the Clipboard"));
        // A null string still counts as text on the clipboard, so it yields an empty hint; only
        // nullopt brings the message.
        QCOMPARE(PasteButtonHint(QString()), QString());
    }

    // Megabytes of clipboard text, on many lines or on one: every step the
    // window takes on it works (bench_paste measures how fast).
    void hugeClipboardText()
    {
        QString manyLines;
        for (int i = 0; i < 200000; ++i)
            manyLines += QStringLiteral("rgba(255, 128, 0, 0.5)\r\n"); // about 5 MB
        QString oneLine;
        for (int i = 0; i < 400000; ++i)
            oneLine += QStringLiteral("rgb(1 2 3 "); // about 4 MB, blanks and wrappers everywhere

        QCOMPARE(LimitHintText(manyLines).size(), MaxHintLength);
        QCOMPARE(PasteButtonHint(oneLine).size(), MaxHintLength);
        QCOMPARE(PastedLine(manyLines), QStringLiteral("rgba(255, 128, 0, 0.5)"));
        // The first line is returned whole however long it is; the length limit belongs to the
        // hint alone.
        QCOMPARE(PastedLine(oneLine).size(), oneLine.size());
        const QString normalised = NormalisePastedColorText(oneLine);
        // The wrappers are never closed and follow one another, yet each rgb( must go and each
        // blank must become a comma, through to the end of the line.
        QVERIFY(normalised.startsWith(QStringLiteral("1,2,3,1,2,3,")));
        QVERIFY(!normalised.contains(QLatin1Char(' ')));
    }
};

QTEST_GUILESS_MAIN(TestPasteNormaliser)
#include "tst_PasteNormaliser.moc"

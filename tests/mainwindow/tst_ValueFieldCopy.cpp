/*
 * Checks the text copied from a value field, given its notation number, the field's text, the
 * chosen copy styles and an alpha percentage. The slots ending in _data fill tables, and Qt Test
 * runs the slot of the matching name once per row; the remaining slots call the function directly
 * for a locale case and for input that must throw. Alpha has to come out with a decimal point
 * under any locale, so those calls run inside a LocaleScope. No widget is created, which is why
 * the guiless main is enough.
 */
#include "mainwindow/ValueFieldCopy.h"

#include "colour/ConversionError.h"
#include "support/LocaleScope.h"

#include <QLocale>
#include <QTest>

namespace {

// Takes the styles in the order rgb, hsv, hsl, cmyk, so styles(0, 0, 2, 0) means hsl style 2 and 0
// for the others. All four are plain ints, so swapped arguments would still compile.
TCopyStyles styles(int rgb, int hsv, int hsl, int cmyk)
{
    TCopyStyles s;
    s.rgb = rgb;
    s.hsv = hsv;
    s.hsl = hsl;
    s.cmyk = cmyk;
    return s;
}

} // namespace

// Lets addColumn and QFETCH carry a TCopyStyles in a QVariant. The macro has to stand at global
// scope, outside the unnamed namespace, and before the first column of this type.
Q_DECLARE_METATYPE(TCopyStyles)

class TestValueFieldCopy : public QObject
{
    Q_OBJECT

private slots:
    void alphaText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("text");
        // Alpha is a whole percentage and is written as a fraction with two decimals: 7 gives 0.07
        // and 100 gives 1.00.
        QTest::newRow("half") << "en_US" << 50 << "0.50";
        QTest::newRow("seven") << "en_US" << 7 << "0.07";
        QTest::newRow("full") << "en_US" << 100 << "1.00";
        QTest::newRow("none") << "en_US" << 0 << "0.00";
        QTest::newRow("decimal comma locale still writes a point") << "de_DE" << 50 << "0.50";
        QTest::newRow("decimal comma locale, full") << "nl_NL" << 100 << "1.00";
    }
    void alphaText()
    {
        QFETCH(QString, locale);
        QFETCH(int, alpha);
        QFETCH(QString, text);
        // A named local, so that the locale still applies when AlphaText is called on the next
        // line.
        LocaleScope scope{QLocale(locale)};
        QCOMPARE(AlphaText(alpha), text);
    }

    // Red 255, green 128, blue 0, alpha 50: the fields' texts and what each
    // style copies.
    void copyText_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<TCopyStyles>("styles");
        QTest::addColumn<QString>("copied");

        // None of the four styles is 0 in this row and the next, which shows that notations 0 and
        // 14 take no notice of them.
        QTest::newRow("# hex as it stands") << 0 << "#FF8000" << styles(3, 1, 2, 1) << "#FF8000";
        QTest::newRow("Integer as it stands") << 14 << "33023" << styles(3, 1, 2, 1) << "33023";
        QTest::newRow("RGB plain") << 3 << "255,128,0" << styles(0, 0, 0, 0) << "255,128,0";
        QTest::newRow("RGB rgb()") << 3 << "255,128,0" << styles(1, 0, 0, 0) << "rgb(255,128,0)";
        QTest::newRow("RGB rgb with blanks") << 3 << "255,128,0" << styles(2, 0, 0, 0) << "rgb(255 128 0)";
        QTest::newRow("RGB rgba") << 3 << "255,128,0" << styles(3, 0, 0, 0) << "rgba(255,128,0,0.50)";
        // A style number without a form of its own gives the plain text and does not throw.
        QTest::newRow("RGB style matching no item") << 3 << "255,128,0" << styles(-1, 0, 0, 0) << "255,128,0";
        QTest::newRow("RGB fields trimmed") << 3 << " 255 , 128 ,0 " << styles(2, 0, 0, 0) << "rgb(255 128 0)";
        QTest::newRow("RGB % plain") << 4 << "100.0,50.2,0.0" << styles(0, 0, 0, 0) << "100.0,50.2,0.0";
        QTest::newRow("RGB % rgb()") << 4 << "100.0,50.2,0.0" << styles(1, 0, 0, 0) << "rgb(100.0%,50.2%,0.0%)";
        QTest::newRow("RGB % rgb with blanks gives the comma form")
            << 4 << "100.0,50.2,0.0" << styles(2, 0, 0, 0) << "rgb(100.0%,50.2%,0.0%)";
        QTest::newRow("RGB % rgba") << 4 << "100.0,50.2,0.0" << styles(3, 0, 0, 0) << "rgba(100.0%,50.2%,0.0%,0.50)";
        QTest::newRow("OKLCH") << 5 << "0.732 0.186 52.98" << styles(0, 0, 0, 0) << "oklch(0.732 0.186 52.98)";
        // Commas inside the numbers turn into points while the blanks go on separating the fields,
        // so this text is read as three values and not as six.
        QTest::newRow("OKLCH written with decimal commas")
            << 5 << "0,732 0,186 52,98" << styles(0, 0, 0, 0) << "oklch(0.732 0.186 52.98)";
        QTest::newRow("HSV plain") << 6 << "30,255,255" << styles(0, 0, 0, 0) << "30,255,255";
        QTest::newRow("HSV hsv()") << 6 << "30,255,255" << styles(0, 1, 0, 0) << "hsv(30,255,255)";
        QTest::newRow("HSV % plain") << 7 << "30,100,100" << styles(0, 0, 0, 0) << "30,100,100";
        // The first number takes no percent sign even in the percent notation: 30,100,100 becomes
        // hsv(30,100%,100%). The hsl and hsla rows follow the same rule.
        QTest::newRow("HSV % hsv()") << 7 << "30,100,100" << styles(0, 1, 0, 0) << "hsv(30,100%,100%)";
        QTest::newRow("HSL % plain") << 8 << "30,100,50" << styles(0, 0, 0, 0) << "30,100,50";
        QTest::newRow("HSL % hsl()") << 8 << "30,100,50" << styles(0, 0, 1, 0) << "hsl(30,100%,50%)";
        QTest::newRow("HSL % hsla()") << 8 << "30,100,50" << styles(0, 0, 2, 0) << "hsla(30,100%,50%,0.50)";
        // The plain style still trims the blanks around the text.
        QTest::newRow("CMYK plain") << 9 << " 0,127,255,0 " << styles(0, 0, 0, 0) << "0,127,255,0";
        QTest::newRow("CMYK cmyk()") << 9 << "0,127,255,0" << styles(0, 0, 0, 1) << "cmyk(0,127,255,0)";
        QTest::newRow("CMYK % plain") << 10 << "0,50,100,0" << styles(0, 0, 0, 0) << "0,50,100,0";
        QTest::newRow("CMYK % cmyk()") << 10 << "0,50,100,0" << styles(0, 0, 0, 1) << "cmyk(0%,50%,100%,0%)";
        QTest::newRow("CMYK % blanks after commas are dropped")
            << 10 << " 0, 50, 100, 0 " << styles(0, 0, 0, 1) << "cmyk(0%,50%,100%,0%)";
        QTest::newRow("comma and blank collapse in any copy") << 1 << "FF, 80" << styles(0, 0, 0, 0) << "FF,80";
    }
    void copyText()
    {
        QFETCH(int, notation);
        QFETCH(QString, field);
        QFETCH(TCopyStyles, styles);
        QFETCH(QString, copied);
        // A fixed locale keeps the rows independent of the settings of the machine that runs them.
        LocaleScope scope{QLocale(QLocale::English, QLocale::UnitedStates)};
        QCOMPARE(ValueFieldCopyText(notation, field, styles, 50), copied);
    }

    void alphaInCopiesUsesAPointInEveryLocale()
    {
        // A decimal comma would turn the alpha into 0,07 and give rgba five fields instead of
        // four. The value 7 also checks the zero after the point.
        LocaleScope scope{QLocale(QLocale::German, QLocale::Germany)};
        QCOMPARE(ValueFieldCopyText(3, QStringLiteral("255,128,0"), styles(3, 0, 0, 0), 7),
                 QStringLiteral("rgba(255,128,0,0.07)"));
    }

    void tooFewFieldsAreRefused()
    {
        // Style 1 needs three fields for RGB and finds one here, so the call must throw instead of
        // returning half a form. The second case gives three fields where CMYK needs four.
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 ValueFieldCopyText(3, QStringLiteral("12"), styles(1, 0, 0, 0), 50));
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 ValueFieldCopyText(10, QStringLiteral("0,50,100"), styles(0, 0, 0, 1), 50));
        // The plain style needs no fields.
        QCOMPARE(ValueFieldCopyText(3, QStringLiteral("12"), styles(0, 0, 0, 0), 50), QStringLiteral("12"));
    }
};

QTEST_GUILESS_MAIN(TestValueFieldCopy)
#include "tst_ValueFieldCopy.moc"

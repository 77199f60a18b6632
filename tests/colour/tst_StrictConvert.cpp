/*
 * Checks the strict text-to-number conversions with tables: a `_data` slot fills rows, and Qt Test
 * runs the slot of the same name once per row. A row's `ok` decides the path. Accepted text has
 * its value compared, while refused text must make the Try form return false and the throwing form
 * raise ConversionError. The wording of the message is checked apart from the tables. No state
 * passes from one test to another, so rows can be added or reordered freely.
 */
#include "colour/ConversionError.h"
#include "colour/StrictConvert.h"

#include <QTest>

#include <cmath>

class TestStrictConvert : public QObject
{
    Q_OBJECT

private slots:
    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // In refused rows the value is only a filler, because the test reads it only when `ok` is
        // true.
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "255" << true << 255;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("minus") << "-12" << true << -12;
        QTest::newRow("leading zeros") << "0005" << true << 5;
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        // 2147483648 does not fit an int, so the minus is applied to a 64-bit literal and the
        // result, which does fit, is cast to the column's type.
        QTest::newRow("min") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("one beyond max") << "2147483648" << false << 0;
        QTest::newRow("far beyond 64 bits") << "99999999999999999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("blank in front") << " 5" << false << 0;
        QTest::newRow("blank behind") << "5 " << false << 0;
        QTest::newRow("hex prefix") << "$FF" << false << 0;
        QTest::newRow("fraction") << "1.5" << false << 0;
        // Unicode classes U+0665 as a decimal digit with the value 5, so a check built on
        // QChar::isDigit() would let it through. Only ASCII digits may count.
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0665") << false << 0;
    }
    void integers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // No row expects -99, so a conversion that returned true without writing its result would
        // fail the comparison below. After a refusal, v is not looked at.
        qint32 v = -99;
        QCOMPARE(TryStrToInt(text, v), ok);
        if (ok) {
            QCOMPARE(v, value);
            QCOMPARE(StrToInt(text), value);
        } else {
            QVERIFY_THROWS_EXCEPTION(ConversionError, StrToInt(text));
        }
    }

    void errorMessageNamesTheText()
    {
        try {
            StrToInt(u"12a");
            QFAIL("no exception");
        } catch (const ConversionError &e) {
            QCOMPARE(e.message(), QStringLiteral("\"12a\" is an invalid integer"));
        }
        const QString huge(100000, u'9');
        // The quote keeps the first 60 of the 100000 nines and adds one ellipsis, so huge input
        // cannot make a huge message.
        const QString quoted = u'"' + QString(60, u'9') + QChar(0x2026) + u'"';
        QVERIFY_THROWS_EXCEPTION(ConversionError, StrToInt(huge));
        QCOMPARE(InvalidIntegerMessage(huge), quoted + QStringLiteral(" is an invalid integer"));
        QCOMPARE(InvalidFloatMessage(huge), quoted + QStringLiteral(" is an invalid float"));
    }

    void hex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("lower") << "ff8000" << true << 0xFF8000;
        QTest::newRow("upper") << "00FF" << true << 255;
        // The limit is 32 bits, not the signed range: FFFFFFFF is taken as a bit pattern and reads
        // as -1, while 100000000 needs a 33rd bit and is refused.
        QTest::newRow("32 bits wrap to negative") << "FFFFFFFF" << true << -1;
        QTest::newRow("33 bits") << "100000000" << false << 0;
        QTest::newRow("bad digit") << "FG" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }
    void hex()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        qint32 v = 0;
        QCOMPARE(TryHexToInt(text, v), ok);
        if (ok)
            QCOMPARE(v, value);
        else
            QVERIFY_THROWS_EXCEPTION(ConversionError, HexToInt(text));
    }

    void floats_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("mark");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << "0.732" << QChar('.') << true << 0.732;
        QTest::newRow("comma") << "0,732" << QChar(',') << true << 0.732;
        // The mark replaces the point and is not accepted beside it.
        QTest::newRow("point where comma expected") << "0.732" << QChar(',') << false << 0.0;
        QTest::newRow("integer") << "52" << QChar('.') << true << 52.0;
        QTest::newRow("leading mark") << ".5" << QChar('.') << true << 0.5;
        QTest::newRow("trailing mark") << "5." << QChar('.') << true << 5.0;
        QTest::newRow("plus and exponent") << "+1.5e2" << QChar('.') << true << 150.0;
        QTest::newRow("negative exponent") << "-25E-1" << QChar('.') << true << -2.5;
        QTest::newRow("nan") << "nan" << QChar('.') << false << 0.0;
        QTest::newRow("inf") << "inf" << QChar('.') << false << 0.0;
        QTest::newRow("overflow") << "1e400" << QChar('.') << false << 0.0;
        QTest::newRow("negative overflow") << "-1e400" << QChar('.') << false << 0.0;
        // This is 1e309, above the largest double of about 1.8e308, so neither the mantissa nor
        // the exponent alone can decide overflow.
        QTest::newRow("overflow with a tiny mantissa") << "0.000001e315" << QChar('.') << false << 0.0;
        QTest::newRow("too small for a double is zero") << "1e-400" << QChar('.') << true << 0.0;
        QTest::newRow("too small, negative") << "-25e-401" << QChar('.') << true << -0.0;
        QTest::newRow("too small with a long mantissa") << "123456789012345678901234567890e-500" << QChar('.')
                                                        << true << 0.0;
        // The exponent is too long for an integer type, yet the text is well formed and has to end
        // as zero, not as a refusal.
        QTest::newRow("too small through a huge exponent") << "5e-99999999999999999999999" << QChar('.') << true
                                                           << 0.0;
        // The smallest double is about 4.94e-324. 2e-324 lies below half of it and rounds to zero;
        // 4.9e-324 in the next row rounds to it.
        QTest::newRow("below half the smallest double") << "2e-324" << QChar('.') << true << 0.0;
        QTest::newRow("smallest double") << "4.9e-324" << QChar('.') << true << 4.9e-324;
        QTest::newRow("huge mantissa, tiny exponent") << "1" + QString(400, u'0') + "e-800" << QChar('.') << true
                                                      << 0.0;
        // The mantissa is 1e400, so e-50 leaves 1e350, still too large. With e-800, as in the row
        // before, 1e-400 remains and becomes zero.
        QTest::newRow("huge mantissa, exponent not enough") << "1" + QString(400, u'0') + "e-50" << QChar('.')
                                                            << false << 0.0;
        QTest::newRow("zero with a huge exponent") << "0e999999" << QChar('.') << true << 0.0;
        QTest::newRow("mark alone") << "." << QChar('.') << false << 0.0;
        QTest::newRow("exponent without digits") << "1e" << QChar('.') << false << 0.0;
        QTest::newRow("blank") << " 1" << QChar('.') << false << 0.0;
        QTest::newRow("two marks") << "1.2.3" << QChar('.') << false << 0.0;
        QTest::newRow("empty") << "" << QChar('.') << false << 0.0;
    }
    void floats()
    {
        QFETCH(QString, text);
        QFETCH(QChar, mark);
        QFETCH(bool, ok);
        QFETCH(double, value);
        double v = 0;
        QCOMPARE(TryStrToFloat(text, mark, v), ok);
        if (ok) {
            QCOMPARE(v, value);
            // QCOMPARE takes 0.0 and -0.0 as equal, so a lost sign in the row "too small,
            // negative" shows only here.
            QCOMPARE(std::signbit(v), std::signbit(value));
        } else {
            QVERIFY_THROWS_EXCEPTION(ConversionError, StrToFloat(text, mark));
        }
    }
};

QTEST_APPLESS_MAIN(TestStrictConvert)
#include "tst_StrictConvert.moc"

/*
 * Checks how TNewCSV splits one line of text into fields. Qt Test runs split() once for each row
 * that split_data() builds, and the remaining slots cover the initial state and changed quote
 * characters. Each test makes its own parser, so no state carries over. Wherever text is parsed,
 * the separator or quote character is set before the source string; changing them afterwards is
 * not covered.
 */
#include "colour/NewCSV.h"

#include <QTest>

class TestNewCSV : public QObject
{
    Q_OBJECT

private slots:
    void freshInstance()
    {
        TNewCSV csv;
        QCOMPARE(csv.FieldCount(), 1);
        // An unused parser already reports one empty field, not an empty list, matching the "empty
        // text" row below.
        QCOMPARE(csv.FieldList(), QStringList{QString()});
        QCOMPARE(csv.Separator(), QStringLiteral(","));
        QCOMPARE(csv.DQ(), '"');
        QVERIFY(csv.SourceString().isEmpty());
    }

    void split_data()
    {
        // Column names and types must match the QFETCH calls in split(), or the fetch fails at run
        // time.
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        const QString comma = QStringLiteral(",");
        QTest::newRow("empty text") << comma << "" << QStringList{""};
        QTest::newRow("trailing separator") << comma << "a," << QStringList{"a", ""};
        QTest::newRow("separators only") << comma << ",," << QStringList{"", "", ""};
        QTest::newRow("colour line") << comma << "Alice Blue,240 248 255" << QStringList{"Alice Blue", "240 248 255"};
        QTest::newRow("nothing trimmed") << comma << " a , b " << QStringList{" a ", " b "};
        QTest::newRow("quoted comma") << comma << "\"Red, dark\",1 2 3" << QStringList{"Red, dark", "1 2 3"};
        QTest::newRow("doubled quote inside quotes") << comma << "\"say \"\"hi\"\"\",1" << QStringList{"say \"hi\"", "1"};
        // The first quote opens a quoted section and the second closes it, so a""b gives ab; only
        // inside quotes does a pair yield a literal quote.
        QTest::newRow("doubled quote outside quotes adds nothing") << comma << "a\"\"b" << QStringList{"ab"};
        QTest::newRow("quotes open mid-field") << comma << "x\"y,z\"w,v" << QStringList{"xy,zw", "v"};
        QTest::newRow("unclosed quote keeps the rest") << comma << "a,\"b,c,d" << QStringList{"a", "b,c,d"};
        QTest::newRow("blank separator") << " " << "240 248 255" << QStringList{"240", "248", "255"};
        // Quotes are still removed although nothing splits, so both commas and the blanks stay in
        // the single field.
        QTest::newRow("two-character separator never splits") << ", " << "a, \"b\", c" << QStringList{"a, b, c"};
        QTest::newRow("empty separator never splits") << "" << "a,\"b\"" << QStringList{"a,b"};
        QTest::newRow("non-ASCII separator never splits") << QString::fromUtf8("\u00e9") << QString::fromUtf8("a\u00e9b")
                                                          << QStringList{QString::fromUtf8("a\u00e9b")};
        QTest::newRow("non-ASCII text passes through") << comma << QString::fromUtf8("Gr\u00fcn,1 2 3")
                                                       << QStringList{QString::fromUtf8("Gr\u00fcn"), "1 2 3"};
    }
    void split()
    {
        QFETCH(QString, separator);
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        TNewCSV csv;
        csv.SetSeparator(separator);
        csv.SetSourceString(line);
        QCOMPARE(csv.FieldList(), fields);
        QCOMPARE(csv.FieldCount(), fields.size());
        QCOMPARE(csv.SourceString(), line);
    }

    void otherQuoteCharacter()
    {
        TNewCSV csv;
        csv.SetDQ('\'');
        csv.SetSourceString(QStringLiteral("'a,b',\"c\""));
        // The extra parentheses stop the preprocessor from taking the comma inside the braces as a
        // macro argument separator.
        QCOMPARE(csv.FieldList(), (QStringList{"a,b", "\"c\""}));
    }

    void nonAsciiQuoteCharacterQuotesNothing()
    {
        TNewCSV csv;
        csv.SetDQ(char(0xBF));
        // U+FFFF and "¿" (C2 BF in UTF-8) hold no quote byte of their own.
        const QString line = QChar(0xFFFF) + QStringLiteral("a,\u00BFb,c") + QChar(0xFFFF);
        csv.SetSourceString(line);
        // If "¿" counted as a quote, it would vanish and the second comma would stay inside its
        // field, giving two fields instead of three.
        const QStringList fields{QChar(0xFFFF) + QStringLiteral("a"), QStringLiteral("\u00BFb"),
                                 QStringLiteral("c") + QChar(0xFFFF)};
        QCOMPARE(csv.FieldList(), fields);
    }
};

// The generated main creates no application object, so tests added here cannot rely on one.
QTEST_APPLESS_MAIN(TestNewCSV)
#include "tst_NewCSV.moc"

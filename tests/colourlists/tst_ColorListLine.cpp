#include "colourlists/ColorListLine.h"

#include <QTest>

class TestColorListLine : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");

        QTest::newRow("plain line") << "Snow,255 250 250" << true << "Snow" << 255 << 250 << 250;
        QTest::newRow("leading zeros") << "Dark,005 010 000" << true << "Dark" << 5 << 10 << 0;
        QTest::newRow("256 keeps its low byte") << "Over,256 0 0" << true << "Over" << 0 << 0 << 0;
        QTest::newRow("-1 keeps its low byte") << "Under,-1 0 0" << true << "Under" << 255 << 0 << 0;
        QTest::newRow("plus sign") << "Plus,+7 8 9" << true << "Plus" << 7 << 8 << 9;
        QTest::newRow("quoted name with comma") << "\"Red, dark\",139 0 0" << true << "Red, dark" << 139 << 0 << 0;
        QTest::newRow("doubled quote in quoted name") << "\"Say \"\"hi\"\"\",1 2 3" << true << "Say \"hi\"" << 1 << 2 << 3;
        QTest::newRow("blanks belong to the name") << " Snow ,1 2 3" << true << " Snow " << 1 << 2 << 3;
        QTest::newRow("empty name") << ",1 2 3" << true << "" << 1 << 2 << 3;
        QTest::newRow("further value parts ignored") << "Four,1 2 3 4" << true << "Four" << 1 << 2 << 3;
        QTest::newRow("third field ignored") << "Three,1 2 3,x" << true << "Three" << 1 << 2 << 3;
        QTest::newRow("non-ASCII name") << QString::fromUtf8("Gr\u00fcn,0 128 0") << true
                                        << QString::fromUtf8("Gr\u00fcn") << 0 << 128 << 0;

        QTest::newRow("two blanks give an empty part") << "Gap,1  2 3" << false << "" << 0 << 0 << 0;
        QTest::newRow("blank after the comma") << "Lead, 1 2 3" << false << "" << 0 << 0 << 0;
        QTest::newRow("trailing blank after blue is fine") << "Trail,1 2 3 " << true << "Trail" << 1 << 2 << 3;
        QTest::newRow("empty line") << "" << false << "" << 0 << 0 << 0;
        QTest::newRow("no comma") << "Snow 255 250 250" << false << "" << 0 << 0 << 0;
        QTest::newRow("unquoted comma in name") << "Red, dark,139 0 0" << false << "" << 0 << 0 << 0;
        QTest::newRow("two parts only") << "Short,1 2" << false << "" << 0 << 0 << 0;
        QTest::newRow("empty value") << "None," << false << "" << 0 << 0 << 0;
        QTest::newRow("word for a number") << "Word,1 2 x" << false << "" << 0 << 0 << 0;
        QTest::newRow("hexadecimal part") << "Hex,$FF 0 0" << false << "" << 0 << 0 << 0;
        QTest::newRow("beyond 32 bits") << "Big,4294967296 0 0" << false << "" << 0 << 0 << 0;
    }
    void read()
    {
        QFETCH(QString, line);
        QFETCH(bool, readable);
        const auto read = TColorListLine::Read(line);
        QCOMPARE(read.has_value(), readable);
        QCOMPARE(ReadLineColor(line).has_value(), readable);
        if (!readable)
            return;
        QFETCH(QString, name);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(read->Name, name);
        QCOMPARE(UnpackRGB(read->Color), (TRGBBytes{red, green, blue}));
        QCOMPARE(ReadLineName(line), name);
    }

    void otherSeparators()
    {
        const auto read = TColorListLine::Read(u"Snow;255-250-250", QStringLiteral(";"), QStringLiteral("-"));
        QVERIFY(read.has_value());
        QCOMPARE(read->Name, QStringLiteral("Snow"));
        QCOMPARE(read->Color, PackRGB(255, 250, 250));
    }

    void isColorListLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("colour line") << "Snow,255 250 250" << true;
        QTest::newRow("two words and one comma") << "hello,world" << true;
        QTest::newRow("just a comma") << "," << true;
        QTest::newRow("quoted comma in name") << "\"Red, dark\",139 0 0" << true;
        QTest::newRow("unquoted comma in name") << "Red, dark,139 0 0" << false;
        QTest::newRow("empty line") << "" << false;
        QTest::newRow("no comma") << "Snow" << false;
        QTest::newRow("unclosed quote swallows the comma") << "\"Snow,255 250 250" << false;
    }
    void isColorListLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, accepted);
        QCOMPARE(IsColorListLine(line), accepted);
    }

    void quoteString()
    {
        QCOMPARE(QuoteString(u"abc", u'"'), QStringLiteral("\"abc\""));
        QCOMPARE(QuoteString(u"", u'"'), QStringLiteral("\"\""));
        QCOMPARE(QuoteString(u"a\"b", u'"'), QStringLiteral("\"a\"\"b\""));
        QCOMPARE(QuoteString(u"it's", u'\''), QStringLiteral("'it''s'"));
    }

    void quoteNameIfNeeded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain name") << "Snow" << "," << "Snow";
        QTest::newRow("blanks and controls trimmed") << " \t Snow\x01 " << "," << "Snow";
        QTest::newRow("inner blanks kept") << "Ghost  White" << "," << "Ghost  White";
        QTest::newRow("no-break space is not trimmed") << QString::fromUtf8("\u00a0Snow") << ","
                                                       << QString::fromUtf8("\u00a0Snow");
        QTest::newRow("comma quotes") << "Red, dark" << "," << "\"Red, dark\"";
        QTest::newRow("quote quotes and doubles") << "Say \"hi\"" << "," << "\"Say \"\"hi\"\"\"";
        QTest::newRow("trimmed before quoting") << "  a,b  " << "," << "\"a,b\"";
        QTest::newRow("other separator") << "a;b" << ";" << "\"a;b\"";
        QTest::newRow("comma with other separator") << "a,b" << ";" << "a,b";
        QTest::newRow("blank name") << "   " << "," << "";
    }
    void quoteNameIfNeeded()
    {
        QFETCH(QString, name);
        QFETCH(QString, separator);
        QFETCH(QString, written);
        QCOMPARE(QuoteNameIfNeeded(name, separator), written);
    }

    // A name that holds both a comma and quotes comes back unchanged from a
    // line written with the quoting rule.
    void quotedNameRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("comma and quotes") << "Red, \"very\" dark";
        QTest::newRow("quote at both ends") << "\"x\"";
        QTest::newRow("only commas") << ",,,";
        QTest::newRow("blanks around kept by Text") << " spaced, name ";
        QTest::newRow("plain") << "Alice Blue";
    }
    void quotedNameRoundTrip()
    {
        QFETCH(QString, name);
        const TColorListLine written{name, PackRGB(1, 2, 3)};
        const QString text = written.Text();
        QVERIFY(IsColorListLine(text));
        QCOMPARE(TColorListLine::Read(text), std::optional(written));

        const QString viaQuote = QuoteNameIfNeeded(name, ListSeparator1) + ListSeparator1 + SpacedRGBText(written.Color);
        QCOMPARE(ReadLineName(viaQuote), TrimBlanksAndControls(name));
    }

    void textHasDecimalValues()
    {
        QCOMPARE((TColorListLine{QStringLiteral("Alice Blue"), PackRGB(240, 248, 255)}.Text()),
                 QStringLiteral("Alice Blue,240 248 255"));
        QCOMPARE((TColorListLine{QStringLiteral("Black"), clBlack}.Text()), QStringLiteral("Black,0 0 0"));
        QCOMPARE((TColorListLine{QStringLiteral("Red, dark"), PackRGB(139, 0, 0)}.Text()),
                 QStringLiteral("\"Red, dark\",139 0 0"));
    }

    void spacedRGBText()
    {
        QCOMPARE(SpacedRGBText(PackRGB(255, 0, 9)), QStringLiteral("255 0 9"));
        QCOMPARE(SpacedRGBText(TGraphicsColor(0x01020304)), QStringLiteral("4 3 2"));
    }
};

QTEST_GUILESS_MAIN(TestColorListLine)
#include "tst_ColorListLine.moc"

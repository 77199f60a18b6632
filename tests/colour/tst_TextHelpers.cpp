/*
 * Checks text helpers that take QString but mostly measure it in UTF-8 bytes: cutting at either
 * end, padding to a width, testing for delimiters and splitting off tokens. Shortening a text for
 * a message is the exception and counts characters. Through the tables runs one rule, that a
 * character is kept whole or left out, so a result may miss the byte count asked for. The rows are
 * independent; only the token helper changes its argument, which is why its test looks at the text
 * again after the call.
 */
#include "colour/TextHelpers.h"

#include <QTest>

// Byte counts below are UTF-8: "ü" and "é" take 2 bytes, "€" 3, "😀" 4.
class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void leftStr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shorter count") << "FF8000" << 2 << "FF";
        QTest::newRow("count equal to length") << "FF8000" << 6 << "FF8000";
        QTest::newRow("count beyond length") << "FF" << 4 << "FF";
        QTest::newRow("zero count") << "FF" << 0 << "";
        QTest::newRow("negative count") << "FF" << -1 << "";
        QTest::newRow("empty text") << "" << 3 << "";
        QTest::newRow("count ends after a two-byte character") << "Grün" << 4 << "Grü";
        // The count ends inside the "ü": G and r take two bytes and the third would be half a
        // character. The result is therefore one byte shorter than asked for.
        QTest::newRow("count cuts a two-byte character") << "Grün" << 3 << "Gr";
        QTest::newRow("count cuts a three-byte character") << "a€b" << 3 << "a";
        // QString holds the emoji as two code units, UTF-8 as four bytes. After the "a" only three
        // bytes are left, so both units have to go together.
        QTest::newRow("count cuts a four-byte character") << "a😀b" << 4 << "a";
        QTest::newRow("count covers a four-byte character") << "a😀b" << 5 << "a😀";
        // Counted in characters, 3 would return both letters. In bytes it covers one "é" and half
        // of the next.
        QTest::newRow("length is in bytes, not characters") << "éé" << 3 << "é";
    }
    void leftStr()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(LeftStr(text, count), expected);
    }

    void rightStr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shorter count") << "FF8000" << 2 << "00";
        QTest::newRow("count equal to length") << "FF8000" << 6 << "FF8000";
        QTest::newRow("count beyond length") << "FF" << 4 << "FF";
        QTest::newRow("zero count") << "FF" << 0 << "";
        QTest::newRow("negative count") << "FF" << -5 << "";
        // From the right, "n" takes one byte and the second byte asked for falls inside the "ü",
        // so only "n" remains.
        QTest::newRow("count cuts a two-byte character") << "Grün" << 2 << "n";
        QTest::newRow("count starts at a two-byte character") << "Grün" << 3 << "ün";
        QTest::newRow("count cuts a four-byte character") << "a😀b" << 4 << "b";
        QTest::newRow("count covers a four-byte character") << "a😀b" << 5 << "😀b";
    }
    void rightStr()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(RightStr(text, count), expected);
    }

    void loneSurrogateCountsOneByte()
    {
        // QString::toUtf8 writes a lone surrogate as "?", one byte.
        const QString text = QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b");
        // The text has three code units and three bytes. If the surrogate counted three bytes, as
        // valid characters of its size do, the length would be 5 and LeftStr(text, 2) would stop
        // after the "a".
        QCOMPARE(Utf8Length(text), text.toUtf8().size());
        // The surrogate itself comes back, not the "?" that stands for it in UTF-8: counting must
        // not convert the text.
        QCOMPARE(LeftStr(text, 2), text.left(2));
        QCOMPARE(RightStr(text, 2), text.right(2));
    }

    void quotedInMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        const QString sixty(60, u'7');
        const QString pair = QStringLiteral("\U0001F600");
        QTest::newRow("ordinary text whole") << "12a" << "12a";
        QTest::newRow("empty text") << "" << "";
        QTest::newRow("exactly 60 characters whole") << sixty << sixty;
        // The ellipsis comes on top of the 60 kept characters, so the result here is as long as
        // the input.
        QTest::newRow("61 characters cut") << sixty + u'8' << sixty + QChar(0x2026);
        QTest::newRow("100,000 digits cut") << QString(100000, u'1') << QString(60, u'1') + QChar(0x2026);
        // These are 120 code units but 60 characters, so nothing is cut.
        QTest::newRow("surrogate pairs count as one character")
            << pair.repeated(60) << pair.repeated(60);
        // The text has 61 characters. The cut falls after the 60th, the first pair, which is 61
        // code units in; cutting at 60 units would split that pair.
        QTest::newRow("a pair at the cut stays whole")
            << QString(59, u'x') + pair + pair << QString(59, u'x') + pair + QChar(0x2026);
        QTest::newRow("a lone surrogate counts as one")
            << QString(QChar(0xD800)) + QString(60, u'y') << QString(QChar(0xD800)) + QString(59, u'y') + QChar(0x2026);
    }
    void quotedInMessage()
    {
        QFETCH(QString, text);
        QTEST(QuotedInMessage(text), "quoted");
    }

    void padLeft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QChar>("pad");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one digit to three") << "7" << 3 << QChar('0') << "007";
        QTest::newRow("longer text is not cut") << "1234" << 3 << QChar('0') << "1234";
        QTest::newRow("text as long as the width") << "255" << 3 << QChar(' ') << "255";
        QTest::newRow("empty text") << "" << 3 << QChar(' ') << "   ";
        QTest::newRow("negative width") << "7" << -2 << QChar('0') << "7";
        QTest::newRow("multi-byte text counts its bytes") << "ü" << 3 << QChar(' ') << " ü";
        // Three bytes are missing and the pad takes two. One pad gives 3 bytes, still below 4, so
        // a second is added and the result is 5 bytes long: padding may overshoot the width but
        // does not fall short.
        QTest::newRow("multi-byte pad never cuts") << "a" << 4 << QChar(0x00E9) << "ééa";
        // Put side by side, the two halves would merge into one emoji and change the text, so the
        // pad is replaced by U+FFFD.
        QTest::newRow("surrogate pad cannot pair with the text")
            << QString(QChar(0xDE00)) << 2 << QChar(0xD83D) << QString(QChar(0xFFFD)) + QChar(0xDE00);
    }
    void padLeft()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QChar, pad);
        QFETCH(QString, expected);
        QCOMPARE(PadLeft(text, width, pad), expected);
    }

    void inDelimiters_data()
    {
        // A QString rather than a QChar, since a character such as "😀" needs two code units.
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("delimiters");
        QTest::addColumn<bool>("expected");
        QTest::newRow("the delimiter") << "|" << "|" << true;
        QTest::newRow("one of several") << "," << " ,;" << true;
        QTest::newRow("not a delimiter") << "a" << "|," << false;
        // A plain substring search finds an empty text everywhere; here it must count as no
        // delimiter.
        QTest::newRow("empty character") << "" << "|" << false;
        QTest::newRow("no delimiters") << "|" << "" << false;
        QTest::newRow("more than one character") << "||" << "|" << false;
        QTest::newRow("multi-byte delimiter") << "é" << "|é" << true;
        // In UTF-8 both letters begin with the byte C3, so a comparison by single bytes would
        // wrongly match.
        QTest::newRow("same first byte is not the same character") << "è" << "é" << false;
        QTest::newRow("four-byte delimiter") << "😀" << "a😀" << true;
    }
    void inDelimiters()
    {
        QFETCH(QString, character);
        QFETCH(QString, delimiters);
        QFETCH(bool, expected);
        QCOMPARE(InDelimiters(character, delimiters), expected);
    }

    void nextToken_data()
    {
        QTest::addColumn<QString>("delimiters");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("rest");
        // Delimiters in front of the token are dropped, but the one that ends it stays at the
        // start of the rest and is skipped by the next call.
        QTest::newRow("leading delimiters skipped") << "|" << "||a|b" << "a" << "|b";
        QTest::newRow("last token") << "|" << "|b" << "b" << "";
        QTest::newRow("empty text") << "|" << "" << "" << "";
        QTest::newRow("delimiters only") << "|" << "|||" << "" << "";
        QTest::newRow("no delimiter") << "|" << "Segoe UI" << "Segoe UI" << "";
        QTest::newRow("several delimiters") << " ," << ", 240 248" << "240" << " 248";
        QTest::newRow("multi-byte token") << "|" << "Grün|x" << "Grün" << "|x";
        QTest::newRow("multi-byte delimiter") << "é" << "aébéc" << "a" << "ébéc";
        QTest::newRow("character sharing a delimiter's first byte") << "é" << "èé" << "è" << "é";
    }
    void nextToken()
    {
        QFETCH(QString, delimiters);
        QFETCH(QString, text);
        QFETCH(QString, token);
        QFETCH(QString, rest);
        QCOMPARE(NextToken(delimiters, text), token);
        // NextToken shortens the text it is given, so the rest can be checked only after the token
        // was taken.
        QCOMPARE(text, rest);
    }

    void nextTokenWalksALine()
    {
        QString text = QStringLiteral("0|-13||Segoe UI|0");
        QStringList tokens;
        // Each call takes at least one character off, which ends the loop. The empty field between
        // the two bars yields no token, so five fields give four tokens and later ones move up. A
        // bar at the very end would add one empty token, as the rest "|" is not yet empty.
        while (!text.isEmpty())
            tokens << NextToken(QStringLiteral("|"), text);
        QCOMPARE(tokens, (QStringList{"0", "-13", "Segoe UI", "0"}));
    }
};

QTEST_APPLESS_MAIN(TestTextHelpers)
#include "tst_TextHelpers.moc"

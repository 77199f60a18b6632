/*
 * Checks the search, replace, prefix, suffix and trimming routines on plain texts. Where routines
 * differ only in a detail, one row carries an expected result for each, so the difference can be
 * read across the row: counting with or without the first position, replacing with or without
 * regard to case. The two ways of ignoring case are kept in separate tables because they disagree
 * on accented letters. The routines return their results and the tests share no state, so order
 * does not matter.
 */
#include "colour/TextRoutines.h"

#include <QTest>

class TestTextRoutines : public QObject
{
    Q_OBJECT

private slots:
    void countOccurrences_data()
    {
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("all");
        // Matches that begin at the very first character are left out of this count.
        QTest::addColumn<int>("afterFirst");
        QTest::newRow("three commas") << "," << "1,2,3,4" << 3 << 3;
        // Matches start at 0, 1 and 2, so the search moves on by one character, not by the length
        // of the match. Leaving out the one at 0 gives 2.
        QTest::newRow("overlapping matches count") << "aa" << "aaaa" << 3 << 2;
        // The signs stand at 0 and 3. The second count drops the one at 0, while
        // "rgb(10%,20%,30%)" in the next row loses none.
        QTest::newRow("match at the first character") << "%" << "%50%" << 2 << 1;
        QTest::newRow("percent after a letter") << "%" << "rgb(10%,20%,30%)" << 3 << 3;
        QTest::newRow("no match") << "x" << "abc" << 0 << 0;
        QTest::newRow("empty text") << "," << "" << 0 << 0;
        QTest::newRow("empty sub occurs nowhere") << "" << "abc" << 0 << 0;
        QTest::newRow("case matters") << "A" << "aAa" << 1 << 1;
        QTest::newRow("non-ASCII text") << QString::fromUtf8("\u00e9") << QString::fromUtf8("\u00e9a\u00e9") << 2 << 1;
    }
    void countOccurrences()
    {
        QFETCH(QString, sub);
        QFETCH(QString, text);
        QFETCH(int, all);
        QFETCH(int, afterFirst);
        // QCOMPARE wants the same type on both sides, so the int from the table is converted to
        // qsizetype.
        QCOMPARE(CountOccurrences(sub, text), qsizetype(all));
        QCOMPARE(CountOccurrencesAfterFirst(sub, text), qsizetype(afterFirst));
    }

    void replaceChar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("oldChar");
        QTest::addColumn<QChar>("newChar");
        QTest::addColumn<QString>("result");
        QTest::newRow("comma to point") << "0,732 0,186" << QChar(u',') << QChar(u'.') << "0.732 0.186";
        // A blank as the new character means removal: the result is "abc", not "a b  c". This
        // routine therefore cannot be used to put blanks in place of something else.
        QTest::newRow("blank as new deletes") << "a,b,,c" << QChar(u',') << QChar(u' ') << "abc";
        QTest::newRow("nothing to replace") << "abc" << QChar(u'x') << QChar(u'y') << "abc";
        QTest::newRow("case-sensitive") << "aA" << QChar(u'a') << QChar(u'b') << "bA";
    }
    void replaceChar()
    {
        QFETCH(QString, text);
        QFETCH(QChar, oldChar);
        QFETCH(QChar, newChar);
        QFETCH(QString, result);
        QCOMPARE(ReplaceChar(text, oldChar, newChar), result);
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("sensitive");
        QTest::addColumn<QString>("ignoringCase");
        QTest::newRow("remove a wrapper") << "rgb(1,2,3)" << "rgb(" << "" << "1,2,3)" << "1,2,3)";
        QTest::newRow("wrapper in capitals") << "RGB(1,2,3)" << "rgb(" << "" << "RGB(1,2,3)" << "1,2,3)";
        // The match at 0 uses up two letters and the search goes on behind it, leaving a single
        // "a". Unlike the counting above, replacing does not overlap.
        QTest::newRow("left to right without overlap") << "aaa" << "aa" << "b" << "ba" << "ba";
        QTest::newRow("longer replacement") << "a,b" << "," << ", " << "a, b" << "a, b";
        QTest::newRow("empty old changes nothing") << "abc" << "" << "x" << "abc" << "abc";
        QTest::newRow("old longer than text") << "ab" << "abc" << "" << "ab" << "ab";
        // Each "a" becomes two, giving four. Searching the inserted text again would find new
        // matches without end.
        QTest::newRow("replacement is not searched again") << "aa" << "a" << "aa" << "aaaa" << "aaaa";
        // Only ASCII letters are folded: the Kelvin sign is not a "k".
        QTest::newRow("Kelvin sign is no k") << QString::fromUtf8("cmy\u212A(") << "cmyk(" << ""
                                             << QString::fromUtf8("cmy\u212A(") << QString::fromUtf8("cmy\u212A(");
        // Even the routine that ignores case leaves the capital "É" alone, as it folds A to Z
        // only.
        QTest::newRow("non-ASCII letters keep their case") << QString::fromUtf8("\u00c9t\u00e9") << QString::fromUtf8("\u00e9")
                                                           << "e" << QString::fromUtf8("\u00c9te")
                                                           << QString::fromUtf8("\u00c9te");
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, sensitive);
        QFETCH(QString, ignoringCase);
        QCOMPARE(ReplaceAll(text, oldText, newText), sensitive);
        QCOMPARE(ReplaceAllIgnoreCase(text, oldText, newText), ignoringCase);
        // With false as its last argument, ReplaceAllEx has to agree with ReplaceAll on every row
        // of this table.
        QCOMPARE(ReplaceAllEx(text, oldText, newText, false), sensitive);
    }

    void replaceAllExIgnoringCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("result");
        QTest::newRow("ASCII capitals") << "HSV(30,100%,50%)" << "hsv(" << "30,100%,50%)";
        QTest::newRow("mixed case, every occurrence") << "Cmyk(cMYK(" << "cmyk(" << "";
        // Here "É" does match "é", so only the "t" is left. ReplaceAllIgnoreCase would keep the
        // capital, which means that the two routines cannot be swapped for one another.
        QTest::newRow("accented capitals match") << QString::fromUtf8("\u00c9t\u00e9") << QString::fromUtf8("\u00e9") << "t";
        // Full Unicode case folding turns the Kelvin sign into "k". The match must not go that
        // far, though it goes beyond ASCII.
        QTest::newRow("Kelvin sign is no k") << QString::fromUtf8("cmy\u212A(") << "cmyk(" << QString::fromUtf8("cmy\u212A(");
        QTest::newRow("empty old changes nothing") << "abc" << "" << "abc";
    }
    void replaceAllExIgnoringCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, oldText);
        QFETCH(QString, result);
        // The new text is empty, so matches vanish and the result shows exactly what did not
        // match.
        QCOMPARE(ReplaceAllEx(text, oldText, QString(), true), result);
    }

    void startsAndEndsWith_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("affix");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("ends");
        // An empty affix fits both ends of a text, even of an empty one, so callers cannot take
        // true to mean that something was found.
        QTest::newRow("empty affix") << "abc" << "" << true << true;
        QTest::newRow("empty text, empty affix") << "" << "" << true << true;
        QTest::newRow("empty text") << "" << "a" << false << false;
        QTest::newRow("whole text") << "abc" << "abc" << true << true;
        QTest::newRow("longer affix") << "ab" << "abc" << false << false;
        QTest::newRow("prefix only") << "rgb(1)" << "rgb(" << true << false;
        QTest::newRow("suffix only") << "rgb(1)" << "1)" << false << true;
        QTest::newRow("case-sensitive") << "RGB(" << "rgb(" << false << false;
    }
    void startsAndEndsWith()
    {
        QFETCH(QString, text);
        QFETCH(QString, affix);
        QFETCH(bool, starts);
        QFETCH(bool, ends);
        QCOMPARE(StartsWith(text, affix), starts);
        QCOMPARE(EndsWith(text, affix), ends);
    }

    void cleanInsideParens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // Blanks next to either parenthesis disappear, and a run between two values shrinks to
        // one.
        QTest::newRow("blanks around and inside") << "rgb(  255   128  0 )" << "rgb(255 128 0)";
        QTest::newRow("outside untouched") << "  a  (b  c)  d  " << "  a  (b c)  d  ";
        QTest::newRow("only the first pair") << "(a  b) (c  d)" << "(a b) (c  d)";
        // A ")" does follow the "(", but the first one in the text stands before it, and then
        // nothing is changed.
        QTest::newRow("close before open") << ")a  (b  )" << ")a  (b  )";
        QTest::newRow("no close") << "(a  b" << "(a  b";
        QTest::newRow("no parens") << "a  b" << "a  b";
        QTest::newRow("only blanks inside") << "(   )" << "()";
        QTest::newRow("empty inside") << "()" << "()";
    }
    void cleanInsideParens()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(CleanInsideParens(text, u' '), result);
    }

    void otherCharacterThanBlank()
    {
        // The character to clean is a parameter: commas at the edges go and the three in the
        // middle become one.
        QCOMPARE(CleanInsideParens(QStringLiteral("f(,,a,,,b,)"), u','), QStringLiteral("f(a,b)"));
    }

    void helpers()
    {
        QCOMPARE(TrimControlAndBlanks(u"\t\r\n 12 5\x01 "), QStringView(u"12 5"));
        // An empty view and a null view compare equal, so this only shows that nothing is left,
        // not which of the two is returned.
        QCOMPARE(TrimControlAndBlanks(u" \x1f "), QStringView());
        QCOMPARE(Utf8Length(u"abc"), qsizetype(3));
        QCOMPARE(Utf8Length(QString::fromUtf8("\u00e9\u20ac\U0001F600")), qsizetype(2 + 3 + 4));
        // Only the X changes. "É" and the Kelvin sign have lower-case forms in Unicode but have to
        // stay.
        QCOMPARE(AsciiLower(QString::fromUtf8("0X00\u00c9\u212A")), QString::fromUtf8("0x00\u00c9\u212A"));
    }
};

QTEST_APPLESS_MAIN(TestTextRoutines)
#include "tst_TextRoutines.moc"

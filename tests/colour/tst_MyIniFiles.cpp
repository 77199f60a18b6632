/*
 * Checks the settings store on real files in a temporary folder that is made anew for each test. A
 * store reads its file once when constructed, answers from memory, and with each Write call for a
 * string, integer or boolean saves the whole file at once, unless a batch puts the save off until
 * its outermost end. WriteValue changes memory only, and destroying a store saves nothing. The
 * tests compare exact bytes, since untouched lines must survive. Others make the file unreadable,
 * oversized, a pipe or impossible to write, and check that the old content stays.
 */
#include "colour/MyIniFiles.h"
#include "support/ExitKeys.h"
#include "support/FifoWatch.h"
#include "support/FileSizeLimit.h"
#include "support/UnprivilegedUser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Gives a marker text on failure, so an unreadable file cannot pass for an empty one in a
// comparison.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// The file is closed when the function returns, so a store opened on the next line finds the bytes
// on disk.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Matches both wordings of a failed save. The warnings about reading have their own patterns in
// the tests.
const QRegularExpression anySaveWarning(QStringLiteral("^Settings file .* (cannot be saved|was not saved)"));

} // namespace

class TestMyIniFiles : public QObject
{
    Q_OBJECT

private:
    // A pointer, because init() makes a new folder for each test and data row and cleanup()
    // deletes it; no file carries over.
    QTemporaryDir *m_dir = nullptr;
    QString m_file;

    QString path(const QString &name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_file = path("Spectrelle.ini");
    }
    void cleanup()
    {
#ifdef Q_OS_UNIX
        // Undo any permissions a test took away, so the folder can go.
        QDirIterator it(m_dir->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            openToEveryone(it.next());
#endif
        // Deleting the object also removes the folder with its content.
        delete m_dir;
        m_dir = nullptr;
    }

    // --- reading ----------------------------------------------------------

    void readString_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain key") << QByteArray("[S]\r\nk=v\r\n") << "S" << "k" << "v";
        // Names in the file are trimmed and compared without regard to ASCII letter case.
        QTest::newRow("section and key in any letter case") << QByteArray("[ s ]\r\n  KeY  = v\r\n") << "S" << "kEy" << "v";
        QTest::newRow("value between double quotes") << QByteArray("[S]\r\nk=\"a b\"\r\n") << "S" << "k" << "a b";
        // The single quote is both first and last character. It may be removed only once, which
        // leaves an empty value.
        QTest::newRow("value that is one double quote") << QByteArray("[S]\r\nk=\"\r\n") << "S" << "k" << "";
        QTest::newRow("double quote inside left alone") << QByteArray("[S]\r\nk=a\"b\r\n") << "S" << "k" << "a\"b";
        QTest::newRow("leading quote alone removed") << QByteArray("[S]\r\nk=\"ab\r\n") << "S" << "k" << "ab";
        QTest::newRow("trailing quote alone removed") << QByteArray("[S]\r\nk=ab\"\r\n") << "S" << "k" << "ab";
        QTest::newRow("only one quote removed at each end") << QByteArray("[S]\r\nk=\"\"x\"\"\r\n") << "S" << "k" << "\"x\"";
        // The order matters: outer blanks go first, then the quotes, and the blanks between the
        // quotes stay.
        QTest::newRow("blanks inside quotes kept") << QByteArray("[S]\r\nk= \" x \" \r\n") << "S" << "k" << " x ";
        QTest::newRow("empty value") << QByteArray("[S]\r\nk=\r\n") << "S" << "k" << "";
        QTest::newRow("blanks and control characters trimmed") << QByteArray("[S]\r\nk=\t  v w\x01 \r\n") << "S" << "k" << "v w";
        QTest::newRow("first equals sign splits") << QByteArray("[S]\r\nk=a=b\r\n") << "S" << "k" << "a=b";
        // "<default>" differs from the empty text, so a missing key and an empty value can be told
        // apart.
        QTest::newRow("missing key gives default") << QByteArray("[S]\r\nother=1\r\n") << "S" << "k" << "<default>";
        QTest::newRow("missing section gives default") << QByteArray("[T]\r\nk=1\r\n") << "S" << "k" << "<default>";
        // There are no comment lines in this format: ';' and '#' are ordinary parts of a key, so
        // such lines can be read and written like others.
        QTest::newRow("semicolon line is its own key") << QByteArray("[Windows]\r\n;Top=5\r\n") << "Windows" << ";Top" << "5";
        QTest::newRow("semicolon line does not answer the bare key") << QByteArray("[Windows]\r\n;Top=5\r\n") << "Windows" << "Top" << "<default>";
        QTest::newRow("hash line is its own key") << QByteArray("[S]\r\n#k=5\r\n") << "S" << "#k" << "5";
        // The whole trimmed line becomes the value of the empty key.
        QTest::newRow("line without equals has the empty key") << QByteArray("[S]\r\n  just text \r\n") << "S" << "" << "just text";
        QTest::newRow("keys before the first header belong to no section") << QByteArray("k=1\r\n[S]\r\n") << "S" << "k" << "<default>";
        // Lines before the first header belong to no section, not to a section with an empty name,
        // so even "" does not find them.
        QTest::newRow("no section name finds no loose keys") << QByteArray("k=1\r\n[S]\r\n") << "" << "k" << "<default>";
        // Such a header still starts a section, but its name is empty. Its keys are found under
        // "", as the next row shows, and not under "Options".
        QTest::newRow("header without closing bracket has the empty name") << QByteArray("[Options\r\nk=1\r\n") << "Options" << "k" << "<default>";
        QTest::newRow("header without closing bracket answers the empty name") << QByteArray("[Options\r\nk=1\r\n") << "" << "k" << "1";
        QTest::newRow("text after the closing bracket ignored") << QByteArray("[S] x]\r\nk=1\r\n") << "S" << "k" << "1";
        // Only names from the file are trimmed. The caller's are compared as they come, so " S"
        // does not match [S].
        QTest::newRow("caller's section is not trimmed") << QByteArray("[S]\r\nk=1\r\n") << " S" << "k" << "<default>";
        QTest::newRow("caller's key is not trimmed") << QByteArray("[S]\r\nk=1\r\n") << "S" << "k " << "<default>";
        // A read goes on through later blocks of the same section when the first lacks the key. A
        // write does not, see the repeated section in writeString_data().
        QTest::newRow("key found in a later block of the section") << QByteArray("[A]\r\nx=1\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\n") << "A" << "k" << "3";
        QTest::newRow("first block's key wins") << QByteArray("[A]\r\nk=1\r\n[B]\r\n[A]\r\nk=2\r\n") << "A" << "k" << "1";
        QTest::newRow("first of two equal keys wins") << QByteArray("[A]\r\nk=1\r\nK=2\r\n") << "A" << "k" << "1";
        QTest::newRow("non-ASCII letters are not folded") << QByteArray("[S]\r\n\xc3\x84=1\r\n") << "S" << QString::fromUtf8("\u00e4") << "<default>";
        QTest::newRow("non-ASCII letters match themselves") << QByteArray("[S]\r\n\xc3\x84=1\r\n") << "S" << QString::fromUtf8("\u00c4") << "1";
        // Full Unicode folding would turn the Kelvin sign into k. Only A to Z may be folded, or a
        // key could answer to a different name.
        QTest::newRow("Kelvin sign is not K") << QByteArray("[S]\r\n\xe2\x84\xaa=1\r\n") << "S" << "k" << "<default>";
        QTest::newRow("lines end at CR, LF or CR LF") << QByteArray("[S]\rk=1\na=2\r\nb=3") << "S" << "b" << "3";
        QTest::newRow("lone CR ends a line") << QByteArray("[S]\rk=1\na=2\r\nb=3") << "S" << "k" << "1";
        QTest::newRow("byte-order mark skipped") << QByteArray("\xEF\xBB\xBF[S]\r\nk=1\r\n") << "S" << "k" << "1";
        QTest::newRow("brackets in a value are not a header") << QByteArray("[S]\r\nk=[x]\r\n") << "S" << "k" << "[x]";
        // The bad byte is shown as U+FFFD in the answer only; on saving, an untouched line keeps
        // its original bytes.
        QTest::newRow("invalid UTF-8 in a value") << QByteArray("[S]\r\nk=a\xff\r\n") << "S" << "k" << QString::fromUtf8("a\ufffd");
    }
    void readString()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QVERIFY(writeBytes(m_file, content));
        TIniFile ini(m_file);
        QCOMPARE(ini.ReadString(section, key, "<default>"), expected);
    }

    void readInteger_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("expected");
        QTest::newRow("header with blanks before and inside brackets") << QByteArray("  [  Options ]\r\nspZoom = 12\r\n") << 12;
        QTest::newRow("negative") << QByteArray("[Options]\r\nspZoom=-12\r\n") << -12;
        QTest::newRow("plus sign") << QByteArray("[Options]\r\nspZoom=+7\r\n") << 7;
        // The blanks inside the quotes survive the string read, so the number is trimmed once
        // more.
        QTest::newRow("quoted number") << QByteArray("[Options]\r\nspZoom=\" 7 \"\r\n") << 7;
        // The lower limit is valid, while 2147483648 in the next row is one past the upper limit
        // and gives the default.
        QTest::newRow("smallest 32-bit value") << QByteArray("[Options]\r\nspZoom=-2147483648\r\n") << int(-2147483648LL);
        QTest::newRow("beyond 32 bits") << QByteArray("[Options]\r\nspZoom=2147483648\r\n") << -99;
        QTest::newRow("empty value") << QByteArray("[Options]\r\nspZoom=\r\n") << -99;
        QTest::newRow("letters") << QByteArray("[Options]\r\nspZoom=twelve\r\n") << -99;
        // Only decimal digits with an optional sign count as a number. Either hexadecimal form
        // gives the default, not 16.
        QTest::newRow("hexadecimal prefix") << QByteArray("[Options]\r\nspZoom=$10\r\n") << -99;
        QTest::newRow("C hexadecimal prefix") << QByteArray("[Options]\r\nspZoom=0x10\r\n") << -99;
        QTest::newRow("fraction") << QByteArray("[Options]\r\nspZoom=1.5\r\n") << -99;
        QTest::newRow("blank inside") << QByteArray("[Options]\r\nspZoom=1 2\r\n") << -99;
        QTest::newRow("missing key") << QByteArray("[Options]\r\n") << -99;
    }
    void readInteger()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, expected);
        QVERIFY(writeBytes(m_file, content));
        TIniFile ini(m_file);
        // The names are in another letter case than in the file, so each valid row also tests the
        // comparison of names.
        QCOMPARE(ini.ReadInteger("options", "SPZOOM", -99), expected);
    }

    void readBool_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("expected");
        QTest::newRow("one") << QByteArray("1") << true << true;
        QTest::newRow("zero") << QByteArray("0") << true << false;
        QTest::newRow("one between blanks") << QByteArray(" 1 ") << true << true;
        QTest::newRow("quoted zero") << QByteArray("\"0\"") << true << false;
        QTest::newRow("true") << QByteArray("true") << false << false;
        QTest::newRow("yes") << QByteArray("yes") << false << false;
        QTest::newRow("two") << QByteArray("2") << false << false;
        QTest::newRow("minus one") << QByteArray("-1") << false << false;
        QTest::newRow("empty") << QByteArray("") << false << false;
        QTest::newRow("leading zero") << QByteArray("01") << false << false;
    }
    void readBool()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, valid);
        QFETCH(bool, expected);
        QVERIFY(writeBytes(m_file, "[Options]\r\nlAuto=" + value + "\r\n"));
        TIniFile ini(m_file);
        // With both defaults tried, an invalid value must return the caller's default and not a
        // fixed answer.
        for (const bool def : {false, true})
            QCOMPARE(ini.ReadBool("Options", "lAuto", def), valid ? expected : def);
        QCOMPARE(ini.ReadBool("Options", "missing", true), true);
        QCOMPARE(ini.ReadBool("Options", "missing", false), false);
    }

    void missingFileReadsDefaultsAndIsNotCreated()
    {
        TIniFile ini(m_file);
        QCOMPARE(ini.ReadString("S", "k", "d"), QStringLiteral("d"));
        QCOMPARE(ini.ReadInteger("S", "k", 15), 15);
        // A missing file makes an empty store. Reading must not create it, neither through a store
        // nor through the one-shot function.
        QVERIFY(ini.Lines().isEmpty());
        QCOMPARE(IniReadBool("options", "portable", false, path("tn_portable.ini")), false);
        QVERIFY(!QFileInfo::exists(m_file));
        QVERIFY(!QFileInfo::exists(path("tn_portable.ini")));
    }

    // --- writing ----------------------------------------------------------

    void writeString_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // A rewritten line becomes key, '=' and value without blanks around the sign, but the key
        // keeps the letter case it has in the file.
        QTest::newRow("existing key line with blanks and lower case")
            << QByteArray("[Options]\r\n  spzoom  =  5 old\r\n") << "OPTIONS" << "SPZOOM" << "7" << QByteArray("[Options]\r\nspzoom=7\r\n");
        // The new line goes directly before the next header, so blank lines at the end of the
        // section end up above it.
        QTest::newRow("new key before the next header after blank lines")
            << QByteArray("[A]\r\nx=1\r\n\r\n  \r\n[B]\r\ny=2\r\n") << "A" << "k" << "v"
            << QByteArray("[A]\r\nx=1\r\n\r\n  \r\nk=v\r\n[B]\r\ny=2\r\n");
        QTest::newRow("new key appended to the last section")
            << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n") << "b" << "k" << "v" << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\nk=v\r\n");
        QTest::newRow("new key after blank lines ending the last section")
            << QByteArray("[A]\r\nx=1\r\n\r\n") << "A" << "k" << "v" << QByteArray("[A]\r\nx=1\r\n\r\nk=v\r\n");
        // Saving joins all lines with CR LF and ends the last one, so even untouched lines change
        // their line ends.
        QTest::newRow("new key into the last section without a final line break")
            << QByteArray("[A]\nx=1") << "A" << "k" << "v" << QByteArray("[A]\r\nx=1\r\nk=v\r\n");
        QTest::newRow("new section after a file without a final line break")
            << QByteArray("[A]\nx=1") << "B" << "k" << "v" << QByteArray("[A]\r\nx=1\r\n[B]\r\nk=v\r\n");
        QTest::newRow("new section into an empty file") << QByteArray("") << "S" << "k" << "v" << QByteArray("[S]\r\nk=v\r\n");
        QTest::newRow("new section: name trimmed, key as given")
            << QByteArray("") << "  Sec " << " Key" << "v" << QByteArray("[Sec]\r\n Key=v\r\n");
        QTest::newRow("new key keeps the caller's letter case")
            << QByteArray("[options]\r\n") << "Options" << "Portable" << "0" << QByteArray("[options]\r\nPortable=0\r\n");
        QTest::newRow("stored letter case kept on rewrite")
            << QByteArray("[OPTIONS]\r\nPORTABLE = 1\r\n") << "options" << "Portable" << "0" << QByteArray("[OPTIONS]\r\nPORTABLE=0\r\n");
        // The value is stored as given. Blanks and quotes are removed on reading, so this one
        // would read back as v.
        QTest::newRow("value stored raw with blanks and quotes")
            << QByteArray("[S]\r\n") << "S" << "k" << "  \"v\" " << QByteArray("[S]\r\nk=  \"v\" \r\n");
        QTest::newRow("empty value") << QByteArray("[S]\r\nk=1\r\n") << "S" << "k" << "" << QByteArray("[S]\r\nk=\r\n");
        // Only the first block is searched, so the y in the second block stays as it was. Reads
        // take the first block's key, so the new value still wins.
        QTest::newRow("only the first block of a repeated section grows")
            << QByteArray("[A]\r\nx=1\r\n[B]\r\n[A]\r\ny=2\r\n") << "A" << "y" << "v"
            << QByteArray("[A]\r\nx=1\r\ny=v\r\n[B]\r\n[A]\r\ny=2\r\n");
        // The loose k is not part of [S], so the write must add a line and leave the first one
        // alone.
        QTest::newRow("key before the first header is not rewritten")
            << QByteArray("k=1\r\n[S]\r\n") << "S" << "k" << "2" << QByteArray("k=1\r\n[S]\r\nk=2\r\n");
        QTest::newRow("semicolon line is a key, not a comment")
            << QByteArray("[Windows]\r\n;Top=5\r\n") << "Windows" << "Top" << "7" << QByteArray("[Windows]\r\n;Top=5\r\nTop=7\r\n");
        // Lines are kept as bytes and not as decoded text. Otherwise the invalid bytes would come
        // back as replacement characters, and the file would be damaged by changing one key.
        QTest::newRow("untouched lines keep their bytes, mark dropped, CR LF line ends")
            << QByteArray("\xEF\xBB\xBFloose \xff line\n[S]\r  odd\t\xc3(  \nk=1") << "S" << "k" << "2"
            << QByteArray("loose \xff line\r\n[S]\r\n  odd\t\xc3(  \r\nk=2\r\n");
        // One mark is dropped on reading. The second stays in the line, which is therefore no
        // header, so a new [S] is added. On saving, an extra mark goes in front, or the next read
        // would drop the line's own and turn it into a header.
        QTest::newRow("doubled byte-order mark: the line keeps its own")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\n") << "S" << "k" << "v"
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\n[S]\r\nk=v\r\n");
        // CR and LF become one blank each. Left as they were, the value would start a section
        // [Evil] with a key b of its own.
        QTest::newRow("CR and LF in a value written as blanks")
            << QByteArray("[S]\r\n") << "S" << "k" << "a\r\n[Evil]\nb=1" << QByteArray("[S]\r\nk=a  [Evil] b=1\r\n");
        QTest::newRow("CR and LF in names written as blanks")
            << QByteArray("") << "S\nX" << "k\r" << "v" << QByteArray("[S X]\r\nk =v\r\n");
    }
    void writeString()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QVERIFY(writeBytes(m_file, before));
        {
            // The store is gone before the bytes are compared. Its destructor saves nothing, so
            // the file shows what WriteString itself wrote.
            TIniFile ini(m_file);
            ini.WriteString(section, key, value);
        }
        QCOMPARE(readBytes(m_file), after);
    }

    void writtenValuesReadBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << "Current Color" << "Current Color";
        QTest::newRow("leading and trailing blanks dropped") << "  v  " << "v";
        QTest::newRow("quotes around dropped") << "\"quoted\"" << "quoted";
        QTest::newRow("non-ASCII text") << QString::fromUtf8("Gr\u00fcn \u2014 \U0001F600") << QString::fromUtf8("Gr\u00fcn \u2014 \U0001F600");
        QTest::newRow("value beginning with U+FEFF") << QString::fromUtf8("\ufeffx") << QString::fromUtf8("\ufeffx");
        QTest::newRow("file name with a line break") << "/home/u/a\nb.kll" << "/home/u/a b.kll";
        // The line break is written as two blanks, and reading trims them.
        QTest::newRow("line break at the end") << "v\r\n" << "v";
    }
    void writtenValuesReadBack()
    {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        QVERIFY(writeBytes(m_file, "[Other]\r\nkeep=1\r\n"));
        TIniFile ini(m_file);
        ini.WriteString("Color", "kleurenlijst", value);
        // The second key shows that the value before it did not spill over into the following
        // line.
        ini.WriteString("Color", "after", "x");
        // The store that wrote the value must give the same answer as a fresh one that reads the
        // file, so trimming and quotes apply in memory too.
        QCOMPARE(ini.ReadString("Color", "kleurenlijst", "<default>"), readBack);
        TIniFile fresh(m_file);
        QCOMPARE(fresh.ReadString("Color", "kleurenlijst", "<default>"), readBack);
        QCOMPARE(fresh.ReadString("Color", "after", "<default>"), QStringLiteral("x"));
        QCOMPARE(fresh.ReadString("Other", "keep", "<default>"), QStringLiteral("1"));
        // The five lines are two headers, keep, kleurenlijst and after; a value split over two
        // lines would make six.
        QCOMPARE(fresh.Lines().size(), 5);
    }

    void integersAndBooleans()
    {
        {
            TIniFile ini(m_file);
            // Written as a subtraction, because 2147483648 does not fit an int and the literal
            // would have a wider type.
            ini.WriteInteger("Options", "spZoom", -2147483647 - 1);
            ini.WriteInteger("Options", "CopyAs", 14);
            ini.WriteBool("Options", "lAuto", true);
            ini.WriteBool("Options", "lOnTop", false);
        }
        QCOMPARE(readBytes(m_file), QByteArray("[Options]\r\nspZoom=-2147483648\r\nCopyAs=14\r\nlAuto=1\r\nlOnTop=0\r\n"));
        TIniFile ini(m_file);
        QCOMPARE(ini.ReadInteger("Options", "spZoom", 0), -2147483647 - 1);
        QCOMPARE(ini.ReadBool("Options", "lAuto", false), true);
        // The defaults are the opposite of the stored values, so the answers must come from the
        // file.
        QCOMPARE(ini.ReadBool("Options", "lOnTop", true), false);
    }

    void everyWriteSavesAtOnce()
    {
        TIniFile writer(m_file);
        writer.WriteString("S", "a", "1");
        QCOMPARE(readBytes(m_file), QByteArray("[S]\r\na=1\r\n"));
        // Loads the file while b is still missing; it is not read again afterwards.
        TIniFile other(m_file);
        writer.WriteString("S", "b", "2");
        QCOMPARE(readBytes(m_file), QByteArray("[S]\r\na=1\r\nb=2\r\n"));
        // A store opened before that write does not see it, and its own save wins.
        QCOMPARE(other.ReadString("S", "b", "none"), QStringLiteral("none"));
        // A save writes the whole store and not just the changed key, so b=2 is lost. Two stores
        // on one file must not stay open side by side if both write.
        other.WriteString("S", "c", "3");
        QCOMPARE(readBytes(m_file), QByteArray("[S]\r\na=1\r\nc=3\r\n"));
    }

    void destroyingSavesNothing()
    {
        QVERIFY(writeBytes(m_file, "[S]\nk=1\n"));
        {
            TIniFile ini(m_file);
            // WriteValue changes the store without saving, and the end of the block must not save
            // either. The LF line ends found afterwards prove that the file was not rewritten.
            ini.WriteValue("S", "k", "2");
            QCOMPARE(ini.ReadString("S", "k", ""), QStringLiteral("2"));
        }
        QCOMPARE(readBytes(m_file), QByteArray("[S]\nk=1\n"));
    }

    void readOnlyFileIsMadeWritableAndSaved()
    {
        QVERIFY(writeBytes(m_file, "[S]\r\nk=1\r\n"));
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(m_file, readOnly));
        {
            TIniFile ini(m_file);
            ini.WriteString("S", "k", "2");
        }
        QCOMPARE(readBytes(m_file), QByteArray("[S]\r\nk=2\r\n"));
        // Qt also reports separate User flags for the current user's own access. They depend on
        // who runs the test, so the comparison leaves them out.
        const QFileDevice::Permissions after = QFile::permissions(m_file);
#ifdef Q_OS_WIN
        QVERIFY(after & QFileDevice::WriteOwner);
#else
        // The owner's write permission is added; the rest is kept.
        QCOMPARE(after & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 readOnly | QFileDevice::WriteOwner);
#endif
    }

    void oversizedFileIsLeftAlone()
    {
        // Far larger than any settings file; sparse, so it costs no disk.
        const qint64 size = 64 * 1024 * 1024 + 1;
        {
            QFile f(m_file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write("[S]\r\nk=1\r\n") > 0);
            // Extends the file to 67108865 bytes, one more than 64 MiB, with real content only at
            // the start.
            QVERIFY(f.resize(size));
        }
        // Has to be announced before the store is constructed, because the warning comes while
        // loading. The test also fails if the warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("too large"));
        TIniFile ini(m_file);
        QCOMPARE(ini.ReadInteger("S", "k", 7), 7);
        QTest::ignoreMessage(QtWarningMsg, anySaveWarning);
        // The store holds nothing of the file, so a save would replace all of it with this single
        // key. It must refuse and warn instead.
        ini.WriteInteger("S", "k", 2);
        QCOMPARE(QFileInfo(m_file).size(), size);
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(10), QByteArray("[S]\r\nk=1\r\n"));
    }

    void saveIntoMissingFolderIsSilent()
    {
        const QString inMissing = path("no/such/folder/Spectrelle.ini");
        TIniFile ini(inMissing);
        QTest::ignoreMessage(QtWarningMsg, anySaveWarning);
        // A save does not create missing folders. It warns, returns normally and leaves the change
        // in memory.
        ini.WriteString("S", "k", "v");
        QVERIFY(!QFileInfo::exists(path("no")));
        // The store still holds the change.
        QCOMPARE(ini.ReadString("S", "k", ""), QStringLiteral("v"));
    }

#ifdef Q_OS_UNIX
    void failedSaveLeavesPreviousFile()
    {
        const QByteArray old("[Windows]\r\nTop=15\r\n[Color]\r\nkleurenlijst=/lists/a.kll\r\n");
        QVERIFY(writeBytes(m_file, old));
        TIniFile ini(m_file);
        // A file size limit makes the write fail part way, as a full disk would.
        {
            // The limit applies only inside this block. The store is loaded before it, and the
            // checks on the file come after it.
            const FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            QTest::ignoreMessage(QtWarningMsg, anySaveWarning);
            // 20000 characters do not fit within 4096 bytes, so the save breaks off. The old file
            // must not have been touched by then.
            ini.WriteString("Color", "kleurenlijst", QString(20000, u'x'));
        }

        QCOMPARE(readBytes(m_file), old);
        // Hidden files are listed too, so a temporary file left by the failed save would show up
        // here.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Spectrelle.ini"});
        QCOMPARE(ini.ReadString("Color", "kleurenlijst", "").size(), 20000);
    }

    // A settings file that is a pipe (or a link to one) would block the
    // program in open() for ever: it is never opened, read as empty and
    // never replaced.
    void namedPipeIsNeverOpened_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("named pipe") << false;
        QTest::newRow("link to a named pipe") << true;
    }
    void namedPipeIsNeverOpened()
    {
        QFETCH(bool, throughLink);
        const QString pipe = path("pipe");
        QVERIFY(MakeFifo(pipe));
        const QString file = throughLink ? m_file : pipe;
        if (throughLink)
            QVERIFY(QFile::link(pipe, m_file));
        // Starts before the store is made, so that an open during loading would be noticed as well
        // as one during saving.
        const FifoWatch watch(pipe);
        {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a regular file"));
            TIniFile ini(file);
            QCOMPARE(ini.ReadInteger("Windows", "Top", 99), 99);
            QTest::ignoreMessage(QtWarningMsg, anySaveWarning);
            // Loading and saving must both refuse: a save that replaced the path would turn the
            // pipe or link into an ordinary file.
            ini.WriteInteger("Windows", "Top", 5);
        }
        QVERIFY(!watch.opened());
        QVERIFY(IsFifo(pipe));
        // For the link row, the link itself must still be there and not a new regular file in its
        // place.
        QCOMPARE(QFileInfo(file).isSymLink(), throughLink);
    }

    void linkToADeviceReadsAsUnreadable()
    {
        // The device would read as an empty file without any error, so the warning shows that the
        // kind of file is checked.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), m_file));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a regular file"));
        QCOMPARE(IniReadBool("Options", "portable", true, m_file), true);
        QVERIFY(QFileInfo(m_file).isSymLink());
    }

    void unreadableFileSurvivesWrite()
    {
        // With the folder open to everyone, the file could be replaced without being readable.
        // Only the store's own refusal protects the old content.
        QVERIFY(openToEveryone(m_dir->path(), QFileDevice::WriteGroup | QFileDevice::WriteOther));
        const QByteArray old("[Windows]\r\nTop=15\r\n");
        QVERIFY(writeBytes(m_file, old));
        // Anyone may write it, nobody may read it.
        QVERIFY(QFile::setPermissions(m_file, QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
        {
            // Root is not bound by permission bits, so the test gives up those rights for this
            // block and gets them back at its end.
            AsUnprivilegedUser user;
            if (user.failed())
                QSKIP("cannot drop root rights");
            if (!QFileInfo::exists(m_file))
                QSKIP("the temporary folder is out of reach of an unprivileged user");
            // Tries the read directly, so the test is skipped and not failed where permissions do
            // not stop the user.
            QFile probe(m_file);
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("this user can read any file");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
            TIniFile ini(m_file);
            QCOMPARE(ini.ReadInteger("Windows", "Top", 99), 99);
            QTest::ignoreMessage(QtWarningMsg, anySaveWarning);
            // Top=15 was never loaded, so saving would lose it. The new key stays in memory only.
            ini.WriteInteger("Windows", "Left", 20);
            QCOMPARE(ini.ReadInteger("Windows", "Left", 0), 20);
        }
        // Comes after the block, when the rights are back; until then the content cannot be read
        // for the comparison.
        QVERIFY(openToEveryone(m_file));
        QCOMPARE(readBytes(m_file), old);
    }

    void fileInReadOnlyFolderSavedInPlace_data()
    {
        QTest::addColumn<bool>("fileReadOnly");
        QTest::newRow("writable file") << false;
        QTest::newRow("the user's read-only file") << true;
    }
    void fileInReadOnlyFolderSavedInPlace()
    {
        QFETCH(bool, fileReadOnly);
        const QString folder = path("locked");
        QVERIFY(QDir(m_dir->path()).mkdir("locked"));
        const QString file = folder + "/Spectrelle.ini";
        QVERIFY(writeBytes(file, "[S]\r\nk=1\r\n"));
        // The unprivileged user has to pass through the outer folder to reach the locked one.
        QVERIFY(openToEveryone(m_dir->path()));
        const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (fileReadOnly) {
            // The file belongs to the user who saves it, so the save may
            // make it writable again.
            if (geteuid() == 0)
                QCOMPARE(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
            QVERIFY(QFile::setPermissions(file, readable));
        } else {
            // The file still belongs to the user running the test, so write permission for
            // everyone lets another user save it.
            QVERIFY(QFile::setPermissions(file, readable | writable));
        }
        // Nobody may create files in the folder, so a new file cannot be written beside the old
        // one and renamed. The save has to write into the existing file.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
        {
            AsUnprivilegedUser user;
            if (user.failed())
                QSKIP("cannot drop root rights");
            if (!QFileInfo::exists(file))
                QSKIP("the temporary folder is out of reach of an unprivileged user");
            // Shows whether the folder is really closed to this user; if it is not, the test would
            // prove nothing about saving in place.
            QFile probe(folder + "/probe");
            if (probe.open(QIODevice::WriteOnly))
                QSKIP("this user can write any folder");
            TIniFile ini(file);
            ini.WriteString("S", "k", "2");
        }
        QCOMPARE(readBytes(file), QByteArray("[S]\r\nk=2\r\n"));
        QVERIFY(QFile::permissions(file) & QFileDevice::WriteOwner);
    }
#endif

    // --- batches ----------------------------------------------------------

    void batchSavesOnceWithSameBytes()
    {
        // Mixes a byte-order mark, both line ends, blanks around '=' and a last line without an
        // end, so both ways of saving must treat all of these alike.
        const QByteArray start("\xEF\xBB\xBF[Windows]\nTop=1\nLeft=2\n\n[SetWindow]\r\nFoo = bar\r\n; note\r\n[Options]\nspZoom=3");
        const QString separate = path("separate.ini");
        QVERIFY(writeBytes(separate, start));
        QVERIFY(writeBytes(m_file, start));
        {
            TIniFile ini(separate);
            // Each write saves the file here, so it is loaded once and written many times. The
            // result is the yardstick for the batch.
            writeExitKeys(ini);
        }
        {
            TIniFile ini(m_file);
            // Declared after the store and so destroyed before it: the batch saves at its end,
            // when the store must still exist.
            TIniBatch batch(ini);
            writeExitKeys(ini);
            // Nothing is on disk yet, but the store answers with the new values.
            QCOMPARE(readBytes(m_file), start);
            QCOMPARE(ini.ReadInteger("Options", "MaxUndoSteps", 0), 250);
        }
        // A batch may change only the number of saves, not a single byte of the result.
        QCOMPARE(readBytes(m_file), readBytes(separate));
        TIniFile check(m_file);
        QCOMPARE(check.ReadInteger("StackColors", "St16", 0), 0xDEC4B0 + 16);
        QCOMPARE(check.ReadString("SetWindow", "Foo", ""), QStringLiteral("bar"));
    }

    void nestedBatchesSaveAtTheOutermostEnd()
    {
        TIniFile ini(m_file);
        {
            TIniBatch outer(ini);
            ini.WriteString("S", "a", "1");
            {
                TIniBatch inner(ini);
                ini.WriteString("S", "b", "2");
            }
            // The inner batch has ended, but the outer one is still open, so nothing may have been
            // saved.
            QVERIFY(!QFileInfo::exists(m_file));
            ini.WriteString("S", "c", "3");
        }
        QCOMPARE(readBytes(m_file), QByteArray("[S]\r\na=1\r\nb=2\r\nc=3\r\n"));
        // Outside a batch, writes save at once again.
        ini.WriteString("S", "d", "4");
        QCOMPARE(readBytes(m_file), QByteArray("[S]\r\na=1\r\nb=2\r\nc=3\r\nd=4\r\n"));
    }

    void batchWithoutWritesSavesNothing()
    {
        QVERIFY(writeBytes(m_file, "[S]\nk=1"));
        {
            TIniFile ini(m_file);
            TIniBatch batch(ini);
            ini.WriteValue("S", "k", "2"); // an edit without a save request
        }
        // A save would have given CR LF line ends and a final line break, so the unchanged bytes
        // prove that the batch did not save at all.
        QCOMPARE(readBytes(m_file), QByteArray("[S]\nk=1"));
    }

    // --- one-shot functions -----------------------------------------------

    void portableMarker()
    {
        const QString marker = path("tn_portable.ini");
        QVERIFY(writeBytes(marker, "[OPTIONS]\r\n PORTABLE = 1 \r\n"));
        QCOMPARE(IniReadBool("options", "portable", false, marker), true);
        // The file keeps PORTABLE in its own letter case, since the key is found without regard to
        // case and only the value changes.
        IniWriteBool("options", "Portable", false, marker);
        QCOMPARE(readBytes(marker), QByteArray("[OPTIONS]\r\nPORTABLE=0\r\n"));
        // The default is true, so false can only come from the file.
        QCOMPARE(IniReadBool("options", "portable", true, marker), false);
    }

    void markerFirstCreatedAtExit()
    {
        const QString marker = path("tn_portable.ini");
        // With no file yet, section and key are written in the caller's letter case. Compare
        // portableMarker(), where the names already in the file win.
        IniWriteBool("options", "Portable", false, marker);
        QCOMPARE(readBytes(marker), QByteArray("[options]\r\nPortable=0\r\n"));
    }

    void iniWriteString()
    {
        QVERIFY(writeBytes(m_file, "[Font]\r\nFontLV=old\r\n[Other]\r\nx=1\r\n"));
        // The commas are plain text in the value, and the section after it stays as it was.
        IniWriteString("Font", "FontLV", "DejaVu Sans,10,-1,5,50,0,0,0,0,0", m_file);
        QCOMPARE(readBytes(m_file), QByteArray("[Font]\r\nFontLV=DejaVu Sans,10,-1,5,50,0,0,0,0,0\r\n[Other]\r\nx=1\r\n"));
    }

    // --- file-dialog memory -----------------------------------------------

    void filesPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
#ifdef Q_OS_WIN
        QTest::newRow("drive and folders") << "C:\\Lists\\my.kll" << "my.kll" << "C:\\Lists\\";
        QTest::newRow("forward slashes") << "C:/Lists/my.kll" << "my.kll" << "C:\\Lists\\";
        // The colon ends the folder part too, so "C:" is kept even though no separator follows it.
        QTest::newRow("drive without folder") << "C:my.kll" << "my.kll" << "C:";
        QTest::newRow("network share") << "\\\\server\\share\\my.kll" << "my.kll" << "\\\\server\\share\\";
#else
        QTest::newRow("folders") << "/home/user/Lists/my.kll" << "my.kll" << "/home/user/Lists/";
        QTest::newRow("file in the root") << "/my.kll" << "my.kll" << "/";
        // Outside Windows a backslash is an ordinary character in a file name, so there is no
        // folder part at all.
        QTest::newRow("backslashes belong to the name") << "C:\\Lists\\my.kll" << "C:\\Lists\\my.kll" << "";
#endif
        QTest::newRow("bare file name") << "my.kll" << "my.kll" << "";
        // The name part is empty, yet both writes succeed and store "FNx=". Only an empty path is
        // refused, see filesRefusals().
        QTest::newRow("folder ending in a separator") << "/home/user/" << "" << QDir::toNativeSeparators("/home/user/");
        // The name goes to disk with its blanks, but reading trims it, hence the trimmed() in the
        // comparisons below.
        QTest::newRow("blanks kept") << "/a b/ c.kll " << " c.kll " << QDir::toNativeSeparators("/a b/");
    }
    void filesPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QVERIFY(WriteFilesName(path, "FNx", m_file));
        QVERIFY(WriteFilesFolder(path, "LOPx", m_file));
        TIniFile ini(m_file);
        QCOMPARE(ini.ReadValue("files", "fnx", "<none>"), name.trimmed());
        QCOMPARE(ini.ReadValue("Files", "LOPx", "<none>"), folder);
        QCOMPARE(ini.Lines().value(1), (QStringLiteral("FNx=") + name).toUtf8());
        QCOMPARE(ini.Lines().value(2), (QStringLiteral("LOPx=") + folder).toUtf8());
        QCOMPARE(ReadFilesFolder("LOPx", m_file), folder);
        QCOMPARE(ReadFilesString("FNx", m_file), name.trimmed());
    }

    void filesRefusals()
    {
        const QByteArray before("[Files]\r\nFNx=a.kll\r\nLOPx=/a/\r\nFI=2\r\n");
        // An empty path and the number -1 mean there is nothing to remember: the function returns
        // false and does not even create the file.
        QVERIFY(!WriteFilesName("", "FNy", m_file));
        QVERIFY(!WriteFilesFolder("", "LOPy", m_file));
        QVERIFY(!WriteFilesInteger(-1, "FIy", m_file));
        QVERIFY(!QFileInfo::exists(m_file));

        QVERIFY(writeBytes(m_file, before));
        // The same calls on keys that exist must leave the old values and not clear them.
        QVERIFY(!WriteFilesName("", "FNx", m_file));
        QVERIFY(!WriteFilesFolder("", "LOPx", m_file));
        QVERIFY(!WriteFilesInteger(-1, "FI", m_file));
        QCOMPARE(readBytes(m_file), before);
    }

    void filesIntegers()
    {
        QCOMPARE(ReadFilesInteger("FI", m_file), 0);
        QVERIFY(WriteFilesInteger(3, "FI", m_file));
        // Only -1 is refused; -2 and 0 are stored like any other number.
        QVERIFY(WriteFilesInteger(-2, "FIgim", m_file));
        QVERIFY(WriteFilesInteger(0, "FIss", m_file));
        QCOMPARE(ReadFilesInteger("FI", m_file), 3);
        QCOMPARE(ReadFilesInteger("FIgim", m_file), -2);
        QCOMPARE(readBytes(m_file), QByteArray("[Files]\r\nFI=3\r\nFIgim=-2\r\nFIss=0\r\n"));
        // A value that is not a number reads as 0, the same answer as for a missing key.
        QVERIFY(writeBytes(m_file, "[Files]\r\nFI=x\r\n"));
        QCOMPARE(ReadFilesInteger("FI", m_file), 0);
    }

    void filesDefaults()
    {
        // A folder never stored reads as "[none]", while a stored but empty one reads as empty
        // text. A missing string gives empty text in both cases.
        QCOMPARE(ReadFilesFolder("LOP", m_file), QStringLiteral("[none]"));
        QCOMPARE(ReadFilesString("FNgim", m_file), QString());
        QVERIFY(writeBytes(m_file, "[Files]\r\nLOP=\r\n[Other]\r\nLOPgim=/x/\r\n"));
        QCOMPARE(ReadFilesFolder("LOP", m_file), QString());
        // The key exists in [Other] only, and these functions look in [Files] alone.
        QCOMPARE(ReadFilesFolder("LOPgim", m_file), QStringLiteral("[none]"));
        QVERIFY(!QFileInfo::exists(path("absent.ini")) && ReadFilesFolder("LOP", path("absent.ini")) == "[none]");
    }

    void filesKeepTheRestOfTheFile()
    {
        const QByteArray before("[Windows]\nTop=15\n\n[Files]\nFI=1\n\n[Options]\n;odd \xff line\n");
        QVERIFY(writeBytes(m_file, before));
        QVERIFY(WriteFilesInteger(2, "FI", m_file));
        // LOP is new, so it goes at the end of [Files], after the blank line and before [Options].
        // FI is changed where it stands.
        QVERIFY(WriteFilesFolder("/lists/x.kll", "LOP", m_file));
        // All line ends become CR LF, but the invalid byte in the last line comes through
        // unchanged.
        QCOMPARE(readBytes(m_file), QByteArray("[Windows]\r\nTop=15\r\n\r\n[Files]\r\nFI=2\r\n\r\nLOP=/lists/\r\n[Options]\r\n;odd \xff line\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestMyIniFiles)
#include "tst_MyIniFiles.moc"

/*
 * Exercises decoding, checking, encoding and saving of colour lists, mostly against real files in
 * a fresh temporary folder. The usual path is to write known bytes, read them with
 * PrepareColorList, hand its lines, encoding and stamp to WriteColorListFile or
 * UpdateColorListFile, and compare the raw bytes or the lines read again. The stamp must come from
 * the same read as the lines, since it tells an update whether the file has changed since then.
 * Failures are provoked with permissions or a file-size limit, and those tests also check that the
 * old content survived. The tests share no fields, and some skip themselves as root or outside
 * Unix.
 */
#include "colourlists/ColorListFile.h"
#include "colourlists/ColorListLine.h"
#include "support/FileSizeLimit.h"
#include "support/UnprivilegedUser.h"
#include "colour/SafeFileWrite.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Returns the raw bytes without any decoding, so line ends, byte-order marks and encodings can be
// compared exactly.
QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    // A marker text instead of an empty array: otherwise a file that cannot be opened would pass
    // for one that is empty.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Replaces the whole content, since opening with WriteOnly alone truncates the file. The local
// QFile is closed on return, so the bytes are flushed before the caller goes on to read the path.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList ManyLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("Colour %1,%2 %3 %4").arg(i).arg(i % 256).arg((i * 7) % 256).arg((i * 13) % 256));
    return lines;
}

QByteArray EncodeLines(const QStringList &lines)
{
    // The encoder takes the encoding as a variable, so a local one is needed even though its value
    // afterwards is of no interest here.
    TListEncoding encoding = TListEncoding::Utf8;
    return EncodeColorListLines(lines, encoding);
}

} // namespace

class TestColorListFile : public QObject
{
    Q_OBJECT

private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("latin1");
        // The three line-end styles must give identical lines. A break ends a line and does not
        // start a new one, so the final break adds no empty item.
        QTest::newRow("CR LF") << QByteArray("a,1\r\nb,2\r\n") << QStringList{"a,1", "b,2"} << false;
        QTest::newRow("LF") << QByteArray("a,1\nb,2\n") << QStringList{"a,1", "b,2"} << false;
        QTest::newRow("CR") << QByteArray("a,1\rb,2\r") << QStringList{"a,1", "b,2"} << false;
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"} << false;
        QTest::newRow("no break after the last line") << QByteArray("a,1\r\nb,2") << QStringList{"a,1", "b,2"} << false;
        // Dropping empty lines would shift the index of each later colour and lose the line on the
        // next save.
        QTest::newRow("empty line stays an item") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"} << false;
        QTest::newRow("empty last line before the final break") << QByteArray("a\r\n\r\n") << QStringList{"a", ""} << false;
        // Only CR followed by LF counts as one break. In the reverse order each character ends a
        // line, which leaves an empty one between "a" and "b".
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"} << false;
        QTest::newRow("empty file") << QByteArray() << QStringList{} << false;
        // One empty line, unlike the row above, where a file without bytes has no lines at all.
        QTest::newRow("one break only") << QByteArray("\r\n") << QStringList{""} << false;
        QTest::newRow("byte-order mark skipped") << QByteArray("\xEF\xBB\xBFSnow,1 2 3\r\n") << QStringList{"Snow,1 2 3"} << false;
        QTest::newRow("UTF-8 name") << QByteArray("Gr\xC3\xBCn,0 128 0\r\n") << QStringList{QString::fromUtf8("Gr\u00fcn,0 128 0")} << false;
        // FC followed by "n" is not valid UTF-8, so the whole text is read as Latin-1, where each
        // byte is one character.
        QTest::newRow("Latin-1 name") << QByteArray("Gr\xFCn,0 128 0\r\n") << QStringList{QString::fromUtf8("Gr\u00fcn,0 128 0")} << true;
        // The FF after the mark makes the bytes invalid as UTF-8. The first three bytes are then
        // ordinary Latin-1 characters and must not be skipped, or a later save would lose them.
        QTest::newRow("Latin-1 keeps bytes that look like a mark")
            << QByteArray("\xEF\xBB\xBF\xFF,1 2 3") << QStringList{QString::fromLatin1("\xEF\xBB\xBF\xFF,1 2 3")} << true;
        // One incomplete sequence at the very end is enough to switch the whole file to Latin-1;
        // C3 then stands for the character with that code.
        QTest::newRow("truncated UTF-8 at the end") << QByteArray("a,1 2 3\r\n\xC3") << QStringList{"a,1 2 3", QString(QChar(0xC3))} << true;
        // Only one mark is skipped, and the next stays in the text as U+FEFF. The literal is split
        // before "a" because a hex escape would otherwise take in the letter as a further digit.
        QTest::newRow("second byte-order mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a,1 2 3")
                                                        << QStringList{QString(QChar(0xFEFF)) + "a,1 2 3"} << false;
        // C0 AF is a two-byte spelling of "/", which strict UTF-8 forbids. Accepting it would
        // write back a different, shorter byte sequence.
        QTest::newRow("overlong form is not UTF-8") << QByteArray("\xC0\xAF,1 2 3") << QStringList{QString::fromLatin1("\xC0\xAF,1 2 3")} << true;
        // ED A0 80 would decode to U+D800, half of a surrogate pair and not a character by itself.
        QTest::newRow("encoded surrogate is not UTF-8") << QByteArray("\xED\xA0\x80,1 2 3") << QStringList{QString::fromLatin1("\xED\xA0\x80,1 2 3")} << true;
        QTest::newRow("four-byte character") << QByteArray("\xF0\x9F\x8E\xA8,1 2 3") << QStringList{QString::fromUtf8("\U0001F3A8,1 2 3")} << false;
        QTest::newRow("blanks are kept") << QByteArray(" a , 1 2 3 \r\n") << QStringList{" a , 1 2 3 "} << false;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(bool, latin1);
        const TColorListText text = DecodeColorListBytes(bytes);
        QCOMPARE(text.Lines, lines);
        QCOMPARE(text.Encoding, latin1 ? TListEncoding::Latin1 : TListEncoding::Utf8);
    }

    // Line ends are always CR LF, whatever the file had before, and the last line gets one too.
    // The empty item becomes a bare break, so it is still there when the file is read again.
    void encodeEndsEveryLineWithCrLf()
    {
        TListEncoding encoding = TListEncoding::Utf8;
        QCOMPARE(EncodeColorListLines({"a,1 2 3", "", QString::fromUtf8("Gr\u00fcn,0 0 0")}, encoding),
                 QByteArray("a,1 2 3\r\n\r\nGr\xC3\xBCn,0 0 0\r\n"));
        // The encoding variable is checked as well, because it has to remain UTF-8 when UTF-8 was
        // asked for.
        QCOMPARE(encoding, TListEncoding::Utf8);
        // No lines give no bytes; a single break would be read back as one empty line.
        QCOMPARE(EncodeColorListLines({}, encoding), QByteArray());
    }

    void prepare_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("lineCount");
        const int accepted = int(TColorListCheck::Accepted);
        const int refused = int(TColorListCheck::NotAColorList);
        QTest::newRow("colour list") << QByteArray("Snow,255 250 250\r\nRed,255 0 0\r\n") << accepted << 2;
        // Only the shape of the first line is tested, two fields around one separator. The second
        // field need not be a colour, so "world" passes.
        QTest::newRow("two words and one comma") << QByteArray("hello,world\r\n") << accepted << 1;
        // Lines after the first are not checked, so one odd line does not shut the user out of the
        // rest of the list.
        QTest::newRow("later three-field line loads") << QByteArray("Snow,255 250 250\r\na,b,c\r\n") << accepted << 2;
        QTest::newRow("later empty lines load") << QByteArray("Snow,255 250 250\r\n\r\n\r\nRed,255 0 0") << accepted << 4;
        // The comma inside the quotes does not separate fields, so this line still has two.
        // Without the quotes, as in a row below, it has three and is refused.
        QTest::newRow("quoted comma in first name") << QByteArray("\"Red, dark\",139 0 0\r\n") << accepted << 1;
        QTest::newRow("empty file") << QByteArray() << refused << 0;
        // A refused file reports no lines, even when a good line follows the bad one; hence the
        // count of 0.
        QTest::newRow("first line empty") << QByteArray("\r\nSnow,255 250 250\r\n") << refused << 0;
        QTest::newRow("first line has three fields") << QByteArray("Red, dark,139 0 0\r\n") << refused << 0;
        QTest::newRow("first line has no comma") << QByteArray("Snow 255 250 250\r\n") << refused << 0;
    }
    void prepare()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, check);
        QFETCH(int, lineCount);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.kll"));
        QVERIFY(WriteBytes(path, bytes));
        const TPreparedColorList prepared = PrepareColorList(path);
        QCOMPARE(int(prepared.Check), check);
        // The path is returned for refused files as well, so a caller can tell which file the
        // answer belongs to.
        QCOMPARE(prepared.FileName, path);
        QCOMPARE(prepared.Lines.size(), lineCount);
        if (prepared.Check == TColorListCheck::Accepted)
            QVERIFY(prepared.Message.isEmpty());
        else
            QCOMPARE(prepared.Message, QStringLiteral("Cannot open this file because it is not a Color List File."));
    }

    // A missing file has a state of its own with an empty message, distinct from one that exists
    // but cannot be read or is no list.
    void prepareMissingFileSaysNothing()
    {
        QTemporaryDir dir;
        const TPreparedColorList missing = PrepareColorList(dir.filePath(QStringLiteral("gone.kll")));
        QCOMPARE(missing.Check, TColorListCheck::Missing);
        QVERIFY(missing.Message.isEmpty());
        QVERIFY(missing.Lines.isEmpty());

        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.kll")));
        // A folder with the right name is not a file to read and counts as missing too.
        QCOMPARE(PrepareColorList(dir.filePath(QStringLiteral("folder.kll"))).Check, TColorListCheck::Missing);
    }

    void prepareRefusesHugeFileUnread()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.kll"));
        {
            // The content starts with a valid colour line, so only the size, one byte over the
            // maximum, can be the reason for the refusal. The block closes the file before it is
            // examined.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write("Snow,255 250 250\r\n") > 0);
            QVERIFY(f.resize(MaxColorListFileSize + 1)); // sparse: costs no disk
        }
        const TPreparedColorList prepared = PrepareColorList(path);
        QCOMPARE(prepared.Check, TColorListCheck::NotAColorList);
        QCOMPARE(prepared.Message, NotAColorListText);
        QVERIFY(prepared.Lines.isEmpty());
    }

    void prepareUnreadableFileNamesIt()
    {
#ifdef Q_OS_UNIX
        // Root can read a file whatever its permission bits say, so the state this test needs
        // could not be produced.
        if (geteuid() == 0)
            QSKIP("permissions do not stop root");
#endif
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("locked.kll"));
        QVERIFY(WriteBytes(path, "Snow,255 250 250\r\n"));
        // Leaves only the right to write: the file is found, but opening it for reading fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        const TPreparedColorList prepared = PrepareColorList(path);
        QCOMPARE(prepared.Check, TColorListCheck::Unreadable);
        QCOMPARE(prepared.Message, QStringLiteral("Cannot read the file\n") + path);
        QVERIFY(prepared.Lines.isEmpty());
    }

    // Adding and deleting a colour in a list that is not UTF-8 leaves every
    // other byte as it was.
    void latin1FileKeepsItsBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("latin1.kll"));
        const QByteArray original("Gr\xFCn,0 128 0\r\nRouge fonc\xE9,139 0 0\r\n");
        QVERIFY(WriteBytes(path, original));

        TPreparedColorList prepared = PrepareColorList(path);
        QCOMPARE(prepared.Check, TColorListCheck::Accepted);
        QCOMPARE(prepared.Encoding, TListEncoding::Latin1);
        QCOMPARE(ReadLineName(prepared.Lines.at(0)), QString::fromUtf8("Gr\u00fcn"));

        QStringList lines = prepared.Lines;
        // The new name fits into Latin-1, so the list can keep its encoding.
        lines.insert(0, QuoteNameIfNeeded(QString::fromUtf8("Bl\u00e4u"), ListSeparator1) + ",0 0 255");
        // The encoding found on reading has to be passed back. Saving these lines as UTF-8 would
        // turn the single byte FC into C3 BC.
        TColorListWriteResult written = WriteColorListFile(path, lines, prepared.Encoding);
        QVERIFY(written.Ok);
        QCOMPARE(written.Encoding, TListEncoding::Latin1);
        QCOMPARE(ReadBytes(path), QByteArray("Bl\xE4u,0 0 255\r\n") + original);

        lines.removeAt(0);
        QVERIFY(WriteColorListFile(path, lines, TListEncoding::Latin1).Ok);
        // Returning to the original bytes works because the original already ended both lines with
        // CR LF, the form the writer produces.
        QCOMPARE(ReadBytes(path), original);
    }

    // A name that Latin-1 cannot hold turns the file into UTF-8 rather than
    // losing characters.
    void latin1FileTakesUtf8NameWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("latin1.kll"));
        QVERIFY(WriteBytes(path, "Gr\xFCn,0 128 0\r\n"));
        QStringList lines = PrepareColorList(path).Lines;
        // U+7D05 lies above FF, the highest code that Latin-1 can hold.
        lines.insert(0, QString::fromUtf8("\u7d05,255 0 0"));
        const TColorListWriteResult written = WriteColorListFile(path, lines, TListEncoding::Latin1);
        QVERIFY(written.Ok);
        // The result reports the encoding really used, which may differ from the one requested. A
        // caller that keeps the encoding for its next save should take it from here.
        QCOMPARE(written.Encoding, TListEncoding::Utf8);
        const TPreparedColorList again = PrepareColorList(path);
        QCOMPARE(again.Encoding, TListEncoding::Utf8);
        // Reading again must give the old umlaut as well as the new character, so the whole file
        // has been converted and not just the added line.
        QCOMPARE(again.Lines, lines);
    }

    void utf8FileWithMarkIsWrittenWithout()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bom.kll"));
        QVERIFY(WriteBytes(path, "\xEF\xBB\xBFSnow,255 250 250\nRed,255 0 0"));
        const TPreparedColorList prepared = PrepareColorList(path);
        QCOMPARE(prepared.Check, TColorListCheck::Accepted);
        QVERIFY(WriteColorListFile(path, prepared.Lines, prepared.Encoding).Ok);
        // Saving also normalises: the mark is gone, LF has become CR LF, and the last line has
        // gained its break.
        QCOMPARE(ReadBytes(path), QByteArray("Snow,255 250 250\r\nRed,255 0 0\r\n"));
    }

    void quotedNameSurvivesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quoted.kll"));
        // Holds both characters that are special in a line, the separator and the quote, so
        // quoting on the way out must be undone exactly on the way in.
        const QString name = QStringLiteral("Red, \"very\" dark");
        const QString line = QuoteNameIfNeeded(name, ListSeparator1) + ListSeparator1 + QStringLiteral("139 0 0");
        QVERIFY(WriteColorListFile(path, {line, QStringLiteral("Snow,255 250 250")}).Ok);
        const TPreparedColorList prepared = PrepareColorList(path);
        QCOMPARE(prepared.Check, TColorListCheck::Accepted);
        const auto read = TColorListLine::Read(prepared.Lines.at(0));
        QVERIFY(read.has_value());
        QCOMPARE(read->Name, name);
        QCOMPARE(read->Color, PackRGB(139, 0, 0));
    }

    void writeFailsWhereNoFolderCanBe()
    {
        QTemporaryDir dir;
        // A regular file takes the place of the parent folder, so neither the folder nor the list
        // in it can be created. Unlike permissions, this stops root as well.
        const QString notAFolder = dir.filePath(QStringLiteral("plain-file"));
        QVERIFY(WriteBytes(notAFolder, "x"));
        const QString path = notAFolder + QStringLiteral("/list.kll");
        const TColorListWriteResult result = WriteColorListFile(path, {QStringLiteral("Snow,255 250 250")});
        QVERIFY(!result.Ok);
        QCOMPARE(result.Message, QStringLiteral("Cannot write the file\n") + path);
        QCOMPARE(ReadBytes(notAFolder), QByteArray("x"));
    }

    // The write fails half-way (as on a full disk): the old file stays whole.
    void failedWriteKeepsTheOldFile()
    {
#if defined(Q_OS_UNIX)
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.kll"));
        const QByteArray old("Snow,255 250 250\r\n");
        QVERIFY(WriteBytes(path, old));
        // The new list must be well over the 4096 bytes allowed below, so that the failure comes
        // after part of it could have been written.
        const QStringList lines = ManyLines(500); // about 12 KB

        TColorListWriteResult result;
        {
            // The limit object lives only for this block, so it covers the save but not the checks
            // that follow.
            const FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            result = WriteColorListFile(path, lines);
        }

        QVERIFY(!result.Ok);
        QCOMPARE(result.Message, CannotWriteFileText(path));
        QCOMPARE(ReadBytes(path), old);
        // The failed attempt must not leave a partly written file listed beside the old one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.kll")});
#else
        QSKIP("needs a file-size limit");
#endif
    }

    // Both routes are closed: the folder allows no new file to replace the list, and the list
    // itself cannot be opened for writing.
    void readOnlyFileInReadOnlyFolderIsRefused()
    {
#ifdef Q_OS_UNIX
        if (geteuid() == 0)
            QSKIP("permissions do not stop root");
#endif
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        const QString path = folder + QStringLiteral("/list.kll");
        const QByteArray old("Snow,255 250 250\r\n");
        QVERIFY(WriteBytes(path, old));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const TColorListWriteResult result = WriteColorListFile(path, ManyLines(3));
        // Write permission on the folder is restored before any check. QVERIFY and QCOMPARE leave
        // the function when they fail, and the temporary folder could then not be emptied.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!result.Ok);
        QCOMPARE(result.Message, CannotWriteFileText(path));
        QCOMPARE(ReadBytes(path), old);
    }

    // A writable file in a folder where no new file can be made is still saved.
    void writableFileInReadOnlyFolderIsSaved()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        const QString path = folder + QStringLiteral("/list.kll");
        QVERIFY(WriteBytes(path, "Snow,255 250 250\r\n"));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const TColorListWriteResult result = WriteColorListFile(path, {QStringLiteral("Red,255 0 0")});
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(result.Ok);
        QCOMPARE(ReadBytes(path), QByteArray("Red,255 0 0\r\n"));
    }

    // Where no new file can be made, the list is written in place; a full
    // disk must refuse that save before the first old byte changes.
    void inPlaceSaveOnAFullDiskKeepsTheOldList()
    {
#ifdef Q_OS_UNIX
        QTemporaryDir dir;
        // QTemporaryDir makes a folder for its owner only; another user has to be able to pass
        // through it to reach the list.
        QVERIFY(openToEveryone(dir.path()));
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        const QString path = folder + QStringLiteral("/list.kll");
        // The old list is below the 4096-byte limit and the new one above it, so only the growth
        // can fail.
        const QByteArray old = EncodeLines(ManyLines(100)); // about 2.5 KB
        QVERIFY(WriteBytes(path, old));
        // Writable by anyone, in a folder where nobody but root may add a file.
        const auto read = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // The rights for group and others matter because the save runs as a different user when
        // the test is started by root.
        QVERIFY(QFile::setPermissions(path, read | QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                                | QFileDevice::WriteOther));
        QVERIFY(QFile::setPermissions(folder, read | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
        TColorListWriteResult result;
        {
            // The order of the two guards counts: the size limit is created after the change of
            // user, and is therefore destroyed before the user object.
            AsUnprivilegedUser user;
            if (user.failed())
                QSKIP("cannot drop root rights");
            // If this user can create a file here after all, the save need not go in place and the
            // test would prove nothing, so it is skipped.
            QFile probe(folder + QStringLiteral("/probe"));
            if (probe.open(QIODevice::WriteOnly))
                QSKIP("this user can write any folder");
            const FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            result = WriteColorListFile(path, ManyLines(500)); // about 12 KB
        }
        QVERIFY(!result.Ok);
        QCOMPARE(result.Message, CannotWriteFileText(path));
        QCOMPARE(ReadBytes(path), old);
#else
        QSKIP("needs a file-size limit");
#endif
    }

    // The in-place write itself: it gives the file exactly the new bytes,
    // growing or shrinking it, and refuses before changing anything when the
    // new size cannot be had.
    void inPlaceWrite_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fits");
        const QByteArray shortList("Red,255 0 0\r\n");
        const QByteArray longList = EncodeLines(ManyLines(500));
        QTest::newRow("grows") << shortList << longList << true;
        // Overwriting from the start is not enough when the new list is shorter; without a cut,
        // old lines would remain after it.
        QTest::newRow("shrinks, the old tail cut off") << longList << shortList << true;
        QTest::newRow("empties") << shortList << QByteArray() << true;
        // Uses the same bytes as "grows", so the size limit alone makes the difference between the
        // two outcomes.
        QTest::newRow("larger than the disk allows") << shortList << longList << false;
    }
    void inPlaceWrite()
    {
#ifdef Q_OS_UNIX
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fits);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.kll"));
        QVERIFY(WriteBytes(path, old));
        bool ok = false;
        QString error;
        {
            // Rows that fit run without a limit. The failing row gets 4096 bytes, less than the
            // roughly 12 KB it tries to write.
            const FileSizeLimit limit(fits ? RLIM_INFINITY : 4096);
            QVERIFY(limit.ok());
            ok = WriteFileInPlace(path, bytes, &error);
        }
        QCOMPARE(ok, fits);
        // There are just two permitted results, all new bytes or all old ones. A mixture fails
        // this check in either case.
        QCOMPARE(ReadBytes(path), fits ? bytes : old);
        // The error text is filled exactly when the write fails, so an empty text goes with
        // success.
        QCOMPARE(error.isEmpty(), fits);
#else
        QSKIP("needs a file-size limit");
#endif
    }

    // Two copies of the program (two independent writers) with the same list
    // open: each adds or deletes a colour in turn, the second one without
    // having seen the first one's change. Neither change is lost.
    void twoWritersKeepBothChanges_data()
    {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<int>("firstDeletes");  // -1: the first adds "First,1 1 1"
        QTest::addColumn<int>("secondDeletes"); // -1: the second adds "Second,2 2 2"
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("secondState");
        const QStringList abc{"A,1 0 0", "B,2 0 0", "C,3 0 0"};
        // The second writer's line goes above the first writer's, because it is added to the list
        // as it now stands on disk and not to the older copy in memory.
        QTest::newRow("both add") << abc << -1 << -1 << QStringList{"Second,2 2 2", "First,1 1 1", "A,1 0 0", "B,2 0 0", "C,3 0 0"}
                                  << int(TListUpdateState::Written);
        // The second writer saw "C" at index 2, but the added line has moved it to 3. Deleting by
        // the old index would remove "B".
        QTest::newRow("one adds, the other deletes") << abc << -1 << 2 << QStringList{"First,1 1 1", "A,1 0 0", "B,2 0 0"}
                                                     << int(TListUpdateState::Written);
        QTest::newRow("each deletes another line") << abc << 0 << 2 << QStringList{"B,2 0 0"}
                                                   << int(TListUpdateState::Written);
        // The line is already gone, so nothing more is deleted; falling back on index 1 would take
        // "C" by mistake.
        QTest::newRow("both delete the same line") << abc << 1 << 1 << QStringList{"A,1 0 0", "C,3 0 0"}
                                                   << int(TListUpdateState::LineGone);
        // The first writer removes "A", leaving X, X, B. The second means the X it saw at index 2,
        // where "B" now stands; the text together with its occurrence finds the right line and
        // leaves X, B.
        QTest::newRow("the same occurrence of a repeated line")
            << QStringList{"X,0 0 0", "A,1 0 0", "X,0 0 0", "B,2 0 0"} << 1 << 2
            << QStringList{"X,0 0 0", "B,2 0 0"} << int(TListUpdateState::Written);
        // After the first deletion "B" is the only line left. The request to delete it is refused
        // with a state of its own, since an empty file would no longer be accepted as a colour
        // list.
        QTest::newRow("the other left only the line to delete") << QStringList{"A,1 0 0", "B,2 0 0"} << 0 << 1
                                                                << QStringList{"B,2 0 0"} << int(TListUpdateState::LastColor);
    }
    void twoWritersKeepBothChanges()
    {
        QFETCH(QStringList, start);
        QFETCH(int, firstDeletes);
        QFETCH(int, secondDeletes);
        QFETCH(QStringList, expected);
        QFETCH(int, secondState);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.kll"));
        QVERIFY(WriteColorListFile(path, start).Ok);
        // Both snapshots are taken before either change, so the second one is out of date by the
        // time it is used.
        const TPreparedColorList first = PrepareColorList(path);
        const TPreparedColorList second = PrepareColorList(path);
        QVERIFY(first.Stamp.Valid);
        // Turns a table number into a change: below zero adds the text at the top, otherwise the
        // line at that index is deleted. The index and the text both come from the writer's own
        // snapshot.
        const auto change = [](const QStringList &lines, int deletes, const char *added) {
            return deletes < 0 ? TListChange{TListChange::TKind::AddFirst, QString::fromLatin1(added), 0}
                               : TListChange{TListChange::TKind::Delete, lines.at(deletes), deletes};
        };
        QCOMPARE(UpdateColorListFile(path, first.Lines, first.Encoding, first.Stamp,
                                     change(first.Lines, firstDeletes, "First,1 1 1")).State,
                 TListUpdateState::Written);
        // Passes the old lines and stamp on purpose. They show the update what the user saw, so
        // that it can notice the difference and apply the change to the current content.
        const TListUpdateResult result = UpdateColorListFile(path, second.Lines, second.Encoding, second.Stamp,
                                                             change(second.Lines, secondDeletes, "Second,2 2 2"));
        QCOMPARE(int(result.State), secondState);
        QCOMPARE(PrepareColorList(path).Lines, expected);
    }

    // The file is no longer a colour list: nothing is written over it.
    void changeToAFileThatIsNoListWritesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.kll"));
        QVERIFY(WriteColorListFile(path, {"A,1 0 0", "B,2 0 0"}).Ok);
        const TPreparedColorList read = PrepareColorList(path);
        // This text has no comma, so its first line fails the check for a colour list when the
        // update reads the file again.
        QVERIFY(WriteBytes(path, "not a list\r\n"));
        const TListUpdateResult result = UpdateColorListFile(path, read.Lines, read.Encoding, read.Stamp,
                                                             {TListChange::TKind::AddFirst, "C,3 0 0", 0});
        QCOMPARE(result.State, TListUpdateState::Refused);
        QCOMPARE(result.Message, NotAColorListText);
        // The foreign content must survive unchanged; writing the remembered lines plus the new
        // one would destroy it.
        QCOMPARE(ReadBytes(path), QByteArray("not a list\r\n"));
    }

    // A change of the same size within the time stamp's resolution (the
    // modification time put back) is still seen, by the content.
    void stampSeesAChangeOfTheSameSizeAndTime()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.kll"));
        QVERIFY(WriteBytes(path, "A,1 0 0\r\n"));
        const TPreparedColorList read = PrepareColorList(path);
        QVERIFY(!FileChangedSince(path, read.Stamp));
        const QDateTime time = QFileInfo(path).lastModified();
        // One letter differs and the length is the same, so the size cannot reveal the change.
        QVERIFY(WriteBytes(path, "B,1 0 0\r\n"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        }
        // Confirms that the time was really put back. Otherwise the next check could succeed
        // through the time alone and say nothing about the content.
        QCOMPARE(QFileInfo(path).lastModified(), time);
        QVERIFY(FileChangedSince(path, read.Stamp));
        // A file that has disappeared counts as changed against a valid stamp. Against a default
        // stamp, as in the next check, it does not, because there was no file to begin with.
        QVERIFY(FileChangedSince(dir.filePath(QStringLiteral("gone.kll")), read.Stamp));
        QVERIFY(!FileChangedSince(dir.filePath(QStringLiteral("gone.kll")), TFileStamp{}));
        // The stamp carries the SHA-256 of the raw file bytes, line end included, and not of the
        // decoded lines.
        QCOMPARE(CurrentFileStamp(path).Hash, QCryptographicHash::hash("B,1 0 0\r\n", QCryptographicHash::Sha256));
    }

    void writeThenPrepareGivesTheSameLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.kll"));
        // The first line has to be a proper colour line, or reading would return no lines at all.
        // The others cover what is accepted only further down: an empty line, three fields and
        // outer blanks.
        const QStringList lines{QStringLiteral("Snow,255 250 250"), QString(), QStringLiteral("a,b,c"), QStringLiteral(" x ,1 2 3 ")};
        QVERIFY(WriteColorListFile(path, lines).Ok);
        QCOMPARE(ReadBytes(path), QByteArray("Snow,255 250 250\r\n\r\na,b,c\r\n x ,1 2 3 \r\n"));
        QCOMPARE(PrepareColorList(path).Lines, lines);
    }

    void captions()
    {
        QCOMPARE(MainCaption(false), QStringLiteral("Spectrelle 1.0"));
        QCOMPARE(MainCaption(true), QStringLiteral("Spectrelle 1.0 p"));
        // Only the file name is shown, without its folders, followed by the number passed in.
        QCOMPARE(ListCaption(false, QStringLiteral("/home/u/.config/Spectrelle/tnc_colors.kll"), 191),
                 QStringLiteral("Spectrelle 1.0 - tnc_colors.kll - 191"));
        QCOMPARE(ListCaption(true, QStringLiteral("mine.kll"), 3), QStringLiteral("Spectrelle 1.0 p - mine.kll - 3"));
        // With the flag set the hint is empty; otherwise it is the same text that ListCaption
        // gives for false.
        QCOMPARE(ListToolbarHint(true, QStringLiteral("/x/mine.kll"), 3), QString());
        QCOMPARE(ListToolbarHint(false, QStringLiteral("/x/mine.kll"), 3), QStringLiteral("Spectrelle 1.0 - mine.kll - 3"));
    }

    void messages()
    {
        // The heading appears once, with one path per line below it, so several failed files fit
        // into a single message.
        QCOMPARE(CannotWriteFilesText({QStringLiteral("/a/x.kll"), QStringLiteral("/a/y.kll")}),
                 QStringLiteral("Cannot write the file\n/a/x.kll\n/a/y.kll"));
        QCOMPARE(ConfirmDeleteColorText(QStringLiteral("Snow")), QStringLiteral("Are You Sure to delete Color \nSnow"));
        // A name as long as a line can be is quoted by its start.
        QCOMPARE(ConfirmDeleteColorText(QString(5000, u'n')),
                 QStringLiteral("Are You Sure to delete Color \n") + QString(60, u'n') + QChar(0x2026));
    }
};

QTEST_GUILESS_MAIN(TestColorListFile)
#include "tst_ColorListFile.moc"

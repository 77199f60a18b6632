/*
 * Checks the four built-in colour lists as files on disk, and the start-up step that writes those
 * not yet there. The list files are written once into a folder shared by the content tests, and
 * their lines are kept in members that those tests only read. The tests of the start-up step use a
 * fresh folder each, because they prepare obstacles in it or need it empty. They watch the step
 * through its pause and open hooks and through the report it returns.
 */
#include "colourlists/BuiltinColorLists.h"
#include "colourlists/ColorListLine.h"
#include "support/FifoWatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a caller has to
// check the content. Without text mode, CR LF arrives unchanged, which the line-end checks rely
// on.
QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Creates the file or empties an existing one, and counts a partial write as a failure. The bytes
// go out as given, with no change of line ends.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Takes the bare list name and adds the ending, so the tests spell paths the way the report does.
QString Path(const QTemporaryDir &dir, const char *name)
{
    return dir.filePath(QString::fromLatin1(name) + QStringLiteral(".kll"));
}

} // namespace

class TestBuiltinColorLists : public QObject
{
    Q_OBJECT

private:
    // Belongs to the test object and so outlives the single tests; the folder is removed when the
    // object is destroyed.
    QTemporaryDir m_dir;
    // Filled in initTestCase, one text per line without its line end. Later tests must not change
    // them, since the order of lines is part of what is checked.
    QStringList m_colors, m_common, m_colorsList, m_css;

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot before the others and skips them all if it fails, so the content
        // tests need not check again that the folder exists and was written.
        QVERIFY(m_dir.isValid());
        const TBuiltInWriteReport report = WriteMissingBuiltInColorLists(m_dir.path());
        QVERIFY(!report.HasFailures());
        const auto read = [this](const char *name) {
            return QString::fromUtf8(ReadBytes(Path(m_dir, name))).split(QStringLiteral("\r\n"));
        };
        m_colors = read("tnc_colors");
        m_common = read("tnc_commoncolorlist");
        m_colorsList = read("tnc_colorslist");
        m_css = read("tnc_csscolorkeywords");
        // Each file ends in CR LF, so the split leaves one empty text behind.
        for (QStringList *lines : {&m_colors, &m_common, &m_colorsList, &m_css}) {
            QVERIFY(!lines->isEmpty());
            // Taking the text off does two jobs: it proves that the file ends in a line break, and
            // it makes the size of the list equal the number of lines, 191 and not 192 for
            // tnc_colors.
            QCOMPARE(lines->takeLast(), QString());
        }
    }

    void fileShape_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("tnc_colors") << "tnc_colors" << 191;
        QTest::newRow("tnc_commoncolorlist") << "tnc_commoncolorlist" << 16;
        QTest::newRow("tnc_colorslist") << "tnc_colorslist" << 455;
        QTest::newRow("tnc_csscolorkeywords") << "tnc_csscolorkeywords" << 142;
    }
    void fileShape()
    {
        QFETCH(QString, name);
        QFETCH(int, lineCount);
        const QString path = m_dir.filePath(name + QStringLiteral(".kll"));
        const QByteArray bytes = ReadBytes(path);
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.endsWith("\r\n\r\n")); // no empty last line
        // These three bytes are the UTF-8 byte order mark, which must not stand before the first
        // name.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.count("\r\n"), lineCount);
        QCOMPARE(bytes.count('\n'), lineCount); // no lone LF
        QCOMPARE(bytes.count('\r'), lineCount); // no lone CR

        // The file also goes through the list reader, which has to accept it and give back as many
        // lines as there are line ends, with none dropped or joined.
        const TPreparedColorList prepared = PrepareColorList(path);
        QCOMPARE(prepared.Check, TColorListCheck::Accepted);
        QCOMPARE(prepared.Lines.size(), lineCount);

        // Every line reads as a colour and is written the one way a writer
        // writes it: decimal without leading zeros, no name needing quotes.
        for (const QString &line : prepared.Lines) {
            const auto read = TColorListLine::Read(line);
            // A failed check leaves the function, so the value is used below only where there is
            // one. The message names the line, as the loop alone would not tell which one failed.
            QVERIFY2(read.has_value(), qPrintable(line));
            QCOMPARE(read->Text(), line);
            QVERIFY2(!read->Name.contains(u'/') && !read->Name.contains(u'"') && !read->Name.isEmpty(),
                     qPrintable(line));
        }
    }

    void colors()
    {
        // The size comes first because at() with an index beyond the end is a programming error
        // and not a failed test.
        QCOMPARE(m_colors.size(), 191);
        QCOMPARE(m_colors.at(0), QStringLiteral("Alice Blue,240 248 255"));
        // The same line stands at 0 and 148 and is expected exactly twice. Removing duplicates
        // would change the count and move every later index.
        QCOMPARE(m_colors.at(148), QStringLiteral("Alice Blue,240 248 255"));
        QCOMPARE(m_colors.count(QStringLiteral("Alice Blue,240 248 255")), 1 + 1);
        QCOMPARE(m_colors.at(8), QStringLiteral("Ghost White,248 248 255"));
        QCOMPARE(m_colors.at(32), QStringLiteral("Grey,192 192 192"));
        // Lists may give one name different colours: Maroon is 176 48 96 here and 128 0 0 in the
        // common list. Green and Purple below differ in the same way, so values must not be evened
        // out between lists.
        QCOMPARE(m_colors.at(54), QStringLiteral("Maroon,176 48 96"));
        QCOMPARE(m_colors.at(119), QStringLiteral("Green,0 255 0"));
        QCOMPARE(m_colors.at(183), QStringLiteral("Purple,160 32 240"));
        QCOMPARE(m_colors.at(190), QStringLiteral("Violet Red Pale,219 112 147"));
    }

    void commonColorList()
    {
        // The whole list is compared at once, so the order of the lines counts as well as their
        // text.
        QCOMPARE(m_common,
                 (QStringList{"White,255 255 255", "Silver,192 192 192", "Gray,128 128 128", "Black,0 0 0",
                              "Red,255 0 0", "Maroon,128 0 0", "Yellow,255 255 0", "Olive,128 128 0",
                              "Lime,0 255 0", "Green,0 128 0", "Aqua,0 255 255", "Teal,0 128 128",
                              "Blue,0 0 255", "Navy,0 0 128", "Fuchsia,255 0 255", "Purple,128 0 128"}));
    }

    void cssColorKeywords()
    {
        QCOMPARE(m_css.size(), 142);
        QCOMPARE(m_css.first(), QStringLiteral("Gold,255 215 0"));
        QCOMPARE(m_css.last(), QStringLiteral("Sandy Brown,244 164 96"));
        // One line stands at both 73 and 75, so repeated lines belong to this list too.
        QCOMPARE(m_css.at(73), QStringLiteral("Light Gray,211 211 211"));
        QCOMPARE(m_css.at(75), QStringLiteral("Light Gray,211 211 211"));
        // Names are matched exactly, down to blanks, hyphens and brackets, so any respelled name
        // fails here.
        QVERIFY(m_css.contains(QStringLiteral("Dark Slate Yellow,47 79 79")));
        QVERIFY(m_css.contains(QStringLiteral("Grey,128 128 128")));
        QVERIFY(m_css.contains(QStringLiteral("Gray,128 128 128")));
        QVERIFY(m_css.contains(QStringLiteral("Burly Wood,222 184 135")));
        QVERIFY(m_css.contains(QStringLiteral("Oldlace,253 245 230")));
        QVERIFY(m_css.contains(QStringLiteral("Blanchedal- mond,255 235 205")));
        QVERIFY(m_css.contains(QStringLiteral("Fuchsia (=Magenta),255 0 255")));
        QVERIFY(m_css.contains(QStringLiteral("Cyan (=Aqua),0 255 255")));
        QVERIFY(m_css.contains(QStringLiteral("Maroon,128 0 0")));
        QVERIFY(m_css.contains(QStringLiteral("Crimson,220 20 60")));
        for (const QString &line : m_css) {
            QVERIFY2(!line.startsWith(QStringLiteral("Dark Slate Gray")), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("Rebecca"), Qt::CaseInsensitive), qPrintable(line));
            // "Grey" is allowed only as the complete name, which the comma after it ensures.
            // Longer names have to be spelled with "Gray".
            QVERIFY2(line.startsWith(QStringLiteral("Grey,")) || !line.contains(QStringLiteral("Grey")), qPrintable(line));
        }
        // The lines are ordered by their blue value taken as text.
        for (qsizetype i = 1; i < m_css.size(); ++i) {
            // The text behind the last blank is the blue value: "Sandy Brown,244 164 96" gives
            // "96".
            const QString before = m_css.at(i - 1).section(u' ', -1);
            const QString after = m_css.at(i).section(u' ', -1);
            // The comparison is by character, so "255" comes before "96" and "105" before "20";
            // sorting by number would break it. Equal values may stand next to each other in any
            // order.
            QVERIFY2(before <= after, qPrintable(m_css.at(i - 1) + QStringLiteral(" / ") + m_css.at(i)));
        }
    }

    void colorsList()
    {
        QCOMPARE(m_colorsList.size(), 455);
        QCOMPARE(m_colorsList.at(0), QStringLiteral("Snow,255 250 250"));
        QCOMPARE(m_colorsList.at(127), QStringLiteral("Thistle,216 191 216"));
        // The fixed indices sit where one run of names ends and the next begins: 127 and 128, 439
        // and 440, 448 and 449. A line added or lost further up shifts them, so the test fails
        // even if the total is still right.
        QCOMPARE(m_colorsList.at(128), QStringLiteral("Snow 1,255 250 250"));
        QCOMPARE(m_colorsList.at(439), QStringLiteral("Thistle 4,139 123 139"));
        QCOMPARE(m_colorsList.at(440), QStringLiteral("Grey 11,28 28 28"));
        QCOMPARE(m_colorsList.at(448), QStringLiteral("Gray 91,232 232 232"));
        QCOMPARE(m_colorsList.at(449), QStringLiteral("Dark Grey,169 169 169"));
        QCOMPARE(m_colorsList.at(454), QStringLiteral("Light Green,144 238 144"));
        // Where X11 and CSS differ, X11 holds.
        QVERIFY(m_colorsList.contains(QStringLiteral("Grey,190 190 190")));
        QVERIFY(m_colorsList.contains(QStringLiteral("Maroon,176 48 96")));
        QVERIFY(m_colorsList.contains(QStringLiteral("Purple,160 32 240")));
        QVERIFY(m_colorsList.contains(QStringLiteral("Green,0 255 0")));
        QVERIFY(m_colorsList.contains(QStringLiteral("Navy Blue,0 0 128")));
        QVERIFY(m_colorsList.contains(QStringLiteral("Med Spring Green,0 250 154")));
        QVERIFY(m_colorsList.contains(QStringLiteral("Ligh tGoldenrod,238 221 130")));
        QVERIFY(m_colorsList.contains(QStringLiteral("Viole tRed,208 32 144")));
        for (const char *odd : {"Bisque4,", "Khaki4,", "Sienna4,", "Deep Sky Blu e3,", "Sky Blu e4,", "Burlywoo d4,",
                                "Dark Orange  3,"}) {
            // The comma at the end closes the name, so "Bisque4," cannot be met by a name that
            // merely begins that way.
            const QString prefix = QString::fromLatin1(odd);
            QVERIFY2(std::any_of(m_colorsList.cbegin(), m_colorsList.cend(),
                                 [&prefix](const QString &l) { return l.startsWith(prefix); }),
                     odd);
        }
        for (const QString &line : m_colorsList) {
            // Only the bare name is excluded, thanks to the comma: "Navy Blue" is required above
            // and passes here.
            QVERIFY2(!line.startsWith(QStringLiteral("Navy,")), qPrintable(line));
            QVERIFY2(!line.startsWith(QStringLiteral("Khaki,")), qPrintable(line));
        }
    }

    // Three lists open, each right after its own write and a pause; the
    // X11 list is only written.
    void firstStartWritesAllAndOpensThree()
    {
        QTemporaryDir dir;
        QStringList events;
        TBuiltInListHooks hooks;
        // Records the pause instead of waiting, so the test loses no time and the order of pauses
        // and opens can be compared as plain text.
        hooks.Pause = [&events](std::chrono::milliseconds ms) { events.append(QStringLiteral("pause %1").arg(ms.count())); };
        hooks.Open = [&events, &dir](const QString &path) {
            // The folder is listed at the moment of opening. That shows which files exist by then,
            // and so that a list is opened before the next one is written.
            QStringList present = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
            events.append(QStringLiteral("open %1 with %2").arg(QFileInfo(path).fileName(), present.join(u' ')));
        };
        const TBuiltInWriteReport report = WriteMissingBuiltInColorLists(dir.path(), hooks);
        // tnc_colorslist causes neither a pause nor an open. It shows only in the last listing,
        // where it has appeared since the second open.
        QCOMPARE(events, (QStringList{
                             "pause 500", "open tnc_colors.kll with tnc_colors.kll",
                             "pause 500", "open tnc_commoncolorlist.kll with tnc_colors.kll tnc_commoncolorlist.kll",
                             "pause 500",
                             "open tnc_csscolorkeywords.kll with tnc_colors.kll tnc_colorslist.kll "
                             "tnc_commoncolorlist.kll tnc_csscolorkeywords.kll",
                         }));
        // Written holds four paths in the order of writing, which is not the order of names in the
        // listings above.
        QCOMPARE(report.Written, (QStringList{Path(dir, "tnc_colors"), Path(dir, "tnc_commoncolorlist"),
                                              Path(dir, "tnc_colorslist"), Path(dir, "tnc_csscolorkeywords")}));
        QCOMPARE(report.Opened, (QStringList{Path(dir, "tnc_colors"), Path(dir, "tnc_commoncolorlist"),
                                             Path(dir, "tnc_csscolorkeywords")}));
        QVERIFY(report.Failed.isEmpty());
        QVERIFY(report.ErrorText().isEmpty());
    }

    void noHooksStillWritesEverything()
    {
        QTemporaryDir dir;
        // A folder given with a slash at its end must not lead to a double slash in the reported
        // paths; the first path is compared for that.
        const TBuiltInWriteReport report = WriteMissingBuiltInColorLists(dir.path() + u'/');
        QCOMPARE(report.Written.size(), 4);
        QCOMPARE(report.Written.first(), Path(dir, "tnc_colors"));
        // No Open hook is set, yet three lists are reported as opened. The entry therefore does
        // not prove that a hook ran.
        QCOMPARE(report.Opened.size(), 3);
    }

    void existingChangedListIsNeverRewritten()
    {
        QTemporaryDir dir;
        const QByteArray mine("Mine,1 2 3\r\n");
        QVERIFY(WriteBytes(Path(dir, "tnc_colors"), mine));
        QStringList opened;
        TBuiltInListHooks hooks;
        hooks.Open = [&opened](const QString &path) { opened.append(QFileInfo(path).fileName()); };
        const TBuiltInWriteReport report = WriteMissingBuiltInColorLists(dir.path(), hooks);
        // The bytes are compared, not just the presence of the file, so a rewrite with the
        // built-in content would be noticed.
        QCOMPARE(ReadBytes(Path(dir, "tnc_colors")), mine);
        QCOMPARE(report.Written.size(), 3);
        QVERIFY(!report.Written.contains(Path(dir, "tnc_colors")));
        // A list that was already there is not opened either: only lists written in this run reach
        // the hook.
        QCOMPARE(opened, (QStringList{"tnc_commoncolorlist.kll", "tnc_csscolorkeywords.kll"}));

        // A second start finds all four and writes nothing.
        const TBuiltInWriteReport again = WriteMissingBuiltInColorLists(dir.path(), hooks);
        QVERIFY(again.Written.isEmpty());
        QVERIFY(again.Opened.isEmpty());
        // The hooks are the same as in the first run and append to the same list, so an unchanged
        // size of 2 means that nothing was opened the second time.
        QCOMPARE(opened.size(), 2);
    }

    void failuresAreReportedTogetherAndTheRestWritten()
    {
        QTemporaryDir dir;
        // A folder where a list should be: that list cannot be written.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tnc_commoncolorlist.kll")));
        QStringList opened;
        TBuiltInListHooks hooks;
        hooks.Open = [&opened](const QString &path) { opened.append(QFileInfo(path).fileName()); };
        const TBuiltInWriteReport report = WriteMissingBuiltInColorLists(dir.path(), hooks);
        // The list that fails is the second of four. The other three being written shows that the
        // step goes on after a failure.
        QCOMPARE(report.Failed, QStringList{Path(dir, "tnc_commoncolorlist")});
        QCOMPARE(report.Written.size(), 3);
        QCOMPARE(opened, (QStringList{"tnc_colors.kll", "tnc_csscolorkeywords.kll"}));
        // One heading line, then the path. With more failures the heading is not repeated.
        QCOMPARE(report.ErrorText(), QStringLiteral("Cannot write the file\n") + Path(dir, "tnc_commoncolorlist"));
    }

#ifdef Q_OS_UNIX
    // Only a name where nothing exists is written: a pipe, a link to one and
    // a dangling link stay what they are, and are reported. (A link to a
    // real device would be the same case; a test must not risk /dev/null.)
    void existingEntryOfAnyKindIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        // Opening a pipe for writing normally waits until somebody reads from it, so a step that
        // tried would hang instead of failing.
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a named pipe") << "pipe link";
        // QFileInfo::exists() follows links and answers false for a dangling one. A check of that
        // kind would take the name as free, and writing would create the target.
        QTest::newRow("dangling link") << "dangling link";
    }
    void existingEntryOfAnyKindIsLeftAlone()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = Path(dir, "tnc_colors");
        if (kind == "pipe")
            QVERIFY(MakeFifo(path));
        else if (kind == "pipe link")
            QVERIFY(MakeFifo(dir.filePath(QStringLiteral("pipe"))) && QFile::link(dir.filePath(QStringLiteral("pipe")), path));
        else
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), path));
        const QFileInfo before(path);
        const TBuiltInWriteReport report = WriteMissingBuiltInColorLists(dir.path());
        // The entry counts as a failure here, unlike an ordinary existing file, which is passed
        // over without a report.
        QCOMPARE(report.Failed, QStringList{path});
        QCOMPARE(report.Written.size(), 3);
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.symLinkTarget(), before.symLinkTarget());
        // For the link to a pipe this expects false, since the question is about the entry itself
        // and not about what it points to.
        QCOMPARE(IsFifo(path), kind == "pipe");
        // Nothing may be written through the dangling link. In the other two cases this name is
        // never used and the check simply holds.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
    }
#endif

    void unwritableDataFolderFailsAllFour()
    {
        QTemporaryDir dir;
        // A plain file takes the place of the folder, so no path below it can be created. This
        // holds for a privileged user as well, whom missing write permission would not stop.
        const QString notAFolder = dir.filePath(QStringLiteral("data"));
        QVERIFY(WriteBytes(notAFolder, "x"));
        // Both hooks raise the same counter, so zero shows that a failed write brings neither a
        // pause nor an open.
        int hookCalls = 0;
        TBuiltInListHooks hooks;
        hooks.Pause = [&hookCalls](std::chrono::milliseconds) { ++hookCalls; };
        hooks.Open = [&hookCalls](const QString &) { ++hookCalls; };
        const TBuiltInWriteReport report = WriteMissingBuiltInColorLists(notAFolder, hooks);
        QVERIFY(report.Written.isEmpty());
        QCOMPARE(hookCalls, 0);
        const QString d = notAFolder + u'/';
        // All four paths follow one heading in the order of writing, separated by line breaks and
        // with none after the last.
        QCOMPARE(report.ErrorText(), QStringLiteral("Cannot write the file\n") + d + "tnc_colors.kll\n" + d
                                         + "tnc_commoncolorlist.kll\n" + d + "tnc_colorslist.kll\n" + d
                                         + "tnc_csscolorkeywords.kll");
    }

    void writerReplacesAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("common.kll"));
        // The function for a single list replaces what is there, whereas the start-up step leaves
        // an existing file alone. The choice between them decides whether a user's changes
        // survive.
        QVERIFY(WriteBytes(path, "old\r\n"));
        QVERIFY(WriteBuiltInCommonColorList(path).Ok);
        QVERIFY(ReadBytes(path).startsWith("White,255 255 255\r\nSilver,192 192 192\r\n"));
    }
};

// Creates a QCoreApplication but no graphical one, so the test runs without a display.
QTEST_GUILESS_MAIN(TestBuiltinColorLists)
#include "tst_BuiltinColorLists.moc"

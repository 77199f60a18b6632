/*
 * Follows the remembered undo colours from menu captions to a written colour list. The save
 * command gets the colours, a folder, the prompts and the memory of the last dialog; it asks for a
 * file, remembers the choice, checks the extension, writes, and then offers to open the result.
 * Fakes stand in for the prompts and the memory, with answers queued before the call and requests
 * recorded for the checks after it. The files themselves are real and live in temporary folders.
 */
#include "mainwindow/UndoColorCommands.h"

#include "support/FakeServices.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns a marker for a file that cannot be opened, so it differs from an empty file, which is a
// valid result when there are no colours.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// Succeeds only when the file opens and takes all bytes. The file closes when f goes out of scope,
// so the content is on disk for the code under test.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Section Files of a settings file, as the save command sees it.
class FakeFilesMemory : public TFileDialogMemory
{
public:
    QMap<QString, QString> values;
    // Keys of attempted writes in call order. A write that is then refused is listed too, so an
    // empty list proves that nothing was tried.
    QStringList writes;

    // A missing key reads as 0, so the first use of the dialog gets filter index 0.
    int ReadFilesInteger(const QString &key) override { return values.value(key, QStringLiteral("0")).toInt(); }
    QString ReadFilesString(const QString &key) override { return values.value(key); }
    bool WriteFilesInteger(int value, const QString &key) override
    {
        writes << key;
        if (value == -1)
            return false;
        values[key] = QString::number(value);
        return true;
    }
    bool WriteFilesName(const QString &path, const QString &key) override
    {
        writes << key;
        if (path.isEmpty())
            return false;
        // Keeps the part after the last slash. Without a slash lastIndexOf gives -1, so mid(0)
        // keeps the whole text.
        values[key] = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        return true;
    }
};

const QList<TGraphicsColor> twoColours{0x0000FF, 0x008000}; // red 255; green 128

} // namespace

class TestUndoColorCommands : public QObject
{
    Q_OBJECT

private slots:
    void captions_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("save");
        QTest::newRow("nothing remembered") << 0 << "Move 0 Undo Colors to Stack"
                                            << "Save 0 Undo Colors to a new Color List";
        QTest::newRow("one") << 1 << "Move 1 Undo Colors to Stack" << "Save 1 Undo Colors to a new Color List";
        QTest::newRow("more than the 16 stacks") << 20 << "Move 20 Undo Colors to Stack"
                                                 << "Save 20 Undo Colors to a new Color List";
    }
    void captions()
    {
        QFETCH(int, count);
        QFETCH(QString, move);
        QFETCH(QString, save);
        QCOMPARE(MoveUndoColorsCaption(count), move);
        QCOMPARE(SaveUndoColorsCaption(count), save);
        QCOMPARE(ResetUndoRedoCaption(), QStringLiteral("Reset clear Undo - Redo memory"));
    }

    void fileBytes_data()
    {
        QTest::addColumn<QList<TGraphicsColor>>("colours");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("red then green, oldest first")
            << twoColours << QByteArray("Color1,255 0 0\r\nColor2,0 128 0\r\n");
        // No colours still means a successful write: the file exists with 0 bytes, and readAll
        // would give its marker if it did not.
        QTest::newRow("no colours give an empty file") << QList<TGraphicsColor>{} << QByteArray();
        QTest::newRow("blue is the third byte") << QList<TGraphicsColor>{0xFF0000} << QByteArray("Color1,0 0 255\r\n");
        // 0x8000000F is written as stored: low byte 15, then 0 and 0, with no lookup of the real
        // system colour.
        QTest::newRow("a system colour writes its low bytes")
            << QList<TGraphicsColor>{TGraphicsColor(0x8000000F)} << QByteArray("Color1,15 0 0\r\n");
        QTest::newRow("the top byte is ignored")
            << QList<TGraphicsColor>{0x1FFFFFFF} << QByteArray("Color1,255 255 255\r\n");
    }
    void fileBytes()
    {
        QFETCH(QList<TGraphicsColor>, colours);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("undo.kll"));
        QVERIFY(WriteUndoColorList(path, colours));
        QCOMPARE(readAll(path), bytes);
    }

    void manyColoursAreNumberedInOrder()
    {
        QList<TGraphicsColor> colours;
        // The three bytes move differently, so a swapped or shifted colour would show. The last
        // one, i = 249, gives 249, 255 - 249 = 6 and 249 / 2 = 124, and its name counts from 1:
        // Color250.
        for (int i = 0; i < 250; ++i)
            colours << PackRGB(i, 255 - i, i / 2);
        const QStringList lines = UndoColorListLines(colours);
        QCOMPARE(lines.size(), 250);
        QCOMPARE(lines.first(), QStringLiteral("Color1,0 255 0"));
        QCOMPARE(lines.last(), QStringLiteral("Color250,249 6 124"));
    }

    void writeReplacesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("undo.kll"));
        // The old content is longer than the new, so bytes left behind by a write without
        // truncation would appear after the first line.
        QVERIFY(writeAll(path, QByteArray("a much longer old content than the new one\r\n")));
        QVERIFY(WriteUndoColorList(path, {0x0000FF}));
        QCOMPARE(readAll(path), QByteArray("Color1,255 0 0\r\n"));
    }

    void writeIntoAFileAsFolderFails()
    {
        QTemporaryDir dir;
        // A plain file used as a folder in the path makes opening fail whatever rights the user
        // has, and the error text must then be filled in.
        const QString notAFolder = dir.filePath(QStringLiteral("plain"));
        QVERIFY(writeAll(notAFolder, QByteArray("x")));
        QString error;
        QVERIFY(!WriteUndoColorList(notAFolder + QStringLiteral("/undo.kll"), twoColours, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(notAFolder), QByteArray("x"));
    }

    void failedWriteKeepsTheOldFile()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a file size limit");
#else
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("undo.kll"));
        const QByteArray old("Color1,1 2 3\r\n");
        QVERIFY(writeAll(path, old));
        QList<TGraphicsColor> colours;
        // A line takes at least 14 bytes, such as "Color1,0 0 0" with its line end, so the fifth
        // line already passes the limit of 64 and 200 lines cannot fit.
        for (int i = 0; i < 200; ++i)
            colours << i;
        // Starts as true, so the later check passes only if the call itself reported the failure.
        bool written = true;
        {
            // The limit object lives only in this block; the checks after it read the folder once
            // it is gone.
            FileSizeLimit limit(64);
            QVERIFY(limit.ok());
            written = WriteUndoColorList(path, colours);
        }
        QVERIFY(!written);
        QCOMPARE(readAll(path), old);
        // The old file must be the one file listed: a failed write may leave no partial copy
        // beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("undo.kll")});
#endif
    }

    void nothingRememberedShowsNoDialog()
    {
        FakePrompts prompts;
        FakeFilesMemory memory;
        // An empty list ends the command before the dialog, so no prompt is recorded and no key is
        // written.
        const TSaveUndoColorsOutcome outcome = SaveUndoColorsAsList({}, QStringLiteral("/data/"), prompts, memory);
        QCOMPARE(outcome.kind, TSaveUndoColorsOutcome::NothingToSave);
        QVERIFY(prompts.records.isEmpty());
        QVERIFY(memory.writes.isEmpty());
    }

    void dialogIsPreparedFromTheSettings()
    {
        FakePrompts prompts;
        FakeFilesMemory memory;
        // The fake stores the filter index as text and turns it into a number on reading. FuIs
        // gives the index and LFNuu the name proposed in the dialog.
        memory.values[QStringLiteral("FuIs")] = QStringLiteral("2");
        memory.values[QStringLiteral("LFNuu")] = QStringLiteral("last.kll");
        const TSaveUndoColorsOutcome outcome =
            SaveUndoColorsAsList(twoColours, QStringLiteral("/data/Spectrelle/"), prompts, memory);
        // No file was queued in the prompts, which the command sees as a cancelled dialog. The
        // request is recorded all the same and can be examined.
        QCOMPARE(outcome.kind, TSaveUndoColorsOutcome::Cancelled);
        QCOMPARE(prompts.fileRequests.size(), 1);
        const FileDialogRequest &r = prompts.fileRequests.first();
        QCOMPARE(prompts.records.first().kind, QStringLiteral("save"));
        QCOMPARE(r.title, QStringLiteral("Create Color List with Undo Colors"));
        QCOMPARE(r.folder, QStringLiteral("/data/Spectrelle/"));
        QCOMPARE(r.fileName, QStringLiteral("last.kll"));
        QCOMPARE(r.filterIndex, 2);
        QCOMPARE(r.filter, QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*"));
        QCOMPARE(r.defaultExtension, QStringLiteral(".kll"));
        QVERIFY(r.overwritePrompt);
        // Cancelled: nothing remembered, nothing asked.
        QVERIFY(memory.writes.isEmpty());
        QCOMPARE(prompts.records.size(), 1);
    }

    void firstUseStartsWithDefaults()
    {
        FakePrompts prompts;
        FakeFilesMemory memory;
        SaveUndoColorsAsList(twoColours, QStringLiteral("/data/"), prompts, memory);
        // With nothing stored, the defaults of the memory go into the request unchanged: index 0,
        // not 1, and an empty name.
        QCOMPARE(prompts.fileRequests.first().filterIndex, 0);
        QCOMPARE(prompts.fileRequests.first().fileName, QString());
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // empty: written
        QTest::newRow("colour list") << "new.kll" << "";
        QTest::newRow("text file") << "new.txt" << "";
        QTest::newRow("settings file refused") << "new.ini" << ".ini is not permitted extension";
        QTest::newRow("program refused") << "new.exe" << ".exe is not permitted extension";
        QTest::newRow("web page refused") << "new.html" << ".html is not permitted extension";
        // The comparison is case-sensitive, so .INI is not matched by the refused .ini and the
        // file is written.
        QTest::newRow("capitals are not compared alike") << "new.INI" << "";
        QTest::newRow("only the last extension counts") << "new.ini.kll" << "";
        // Only the text from the last dot on is judged: here that is .css, while in new.ini.kll it
        // is .kll and the earlier .ini does not matter.
        QTest::newRow("refused extension before the last") << "new.kll.css" << ".css is not permitted extension";
        QTest::newRow("no extension") << "new" << "";
        // With the only dot at the start, the whole name counts as the extension.
        QTest::newRow("a name that is only the extension") << ".zip" << ".zip is not permitted extension";
    }
    void extensions()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        FakePrompts prompts;
        FakeFilesMemory memory;
        // The queued answer is the path with filter index 3, and that 3 must come back from the
        // memory below.
        prompts.files.push_back(FileDialogResult{path, 3});
        const TSaveUndoColorsOutcome outcome =
            SaveUndoColorsAsList(twoColours, dir.path() + QLatin1Char('/'), prompts, memory);
        // The path is reported for a refused file too, so the kind, not the name, tells whether
        // anything was written.
        QCOMPARE(outcome.fileName, path);
        // The dialog's choice is remembered either way.
        QCOMPARE(memory.writes, (QStringList{QStringLiteral("FuIs"), QStringLiteral("LFNuu")}));
        QCOMPARE(memory.values.value(QStringLiteral("FuIs")), QStringLiteral("3"));
        // The command passes the full path, and the memory keeps only the name after the last
        // slash.
        QCOMPARE(memory.values.value(QStringLiteral("LFNuu")), name);
        if (refusal.isEmpty()) {
            // No answer is queued for the question about opening, and the result is Saved, not
            // SavedOpenNow.
            QCOMPARE(outcome.kind, TSaveUndoColorsOutcome::Saved);
            QCOMPARE(readAll(path), QByteArray("Color1,255 0 0\r\nColor2,0 128 0\r\n"));
            QCOMPARE(prompts.ofKind(QStringLiteral("information")).size(), 0);
        } else {
            QCOMPARE(outcome.kind, TSaveUndoColorsOutcome::RefusedExtension);
            // The extension is judged before the file is opened, so a refusal must not leave even
            // an empty file. Only the information box appears, without the question about opening.
            QVERIFY(!QFile::exists(path));
            const QList<PromptRecord> boxes = prompts.ofKind(QStringLiteral("information"));
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first().text, refusal);
            QCOMPARE(prompts.ofKind(QStringLiteral("yesno")).size(), 0);
        }
    }

    void savedFileIsOfferedForOpening_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("kind");
        QTest::newRow("yes opens it") << true << int(TSaveUndoColorsOutcome::SavedOpenNow);
        QTest::newRow("no leaves it") << false << int(TSaveUndoColorsOutcome::Saved);
    }
    void savedFileIsOfferedForOpening()
    {
        QFETCH(bool, yes);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("undo.kll"));
        FakePrompts prompts;
        FakeFilesMemory memory;
        prompts.files.push_back(FileDialogResult{path, 1});
        // This answers the question asked after the write. It only changes the kind of the
        // outcome; the file is written with the same bytes either way.
        prompts.answers.push_back(yes);
        const TSaveUndoColorsOutcome outcome = SaveUndoColorsAsList(twoColours, dir.path(), prompts, memory);
        QCOMPARE(int(outcome.kind), kind);
        QCOMPARE(outcome.fileName, path);
        const QList<PromptRecord> questions = prompts.ofKind(QStringLiteral("yesno"));
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions.first().text, QStringLiteral("Open the new Color File now?"));
        QCOMPARE(readAll(path), QByteArray("Color1,255 0 0\r\nColor2,0 128 0\r\n"));
    }

    void failedWriteShowsTheErrorAndDoesNotOfferOpening()
    {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("plain"));
        QVERIFY(writeAll(notAFolder, QByteArray("x")));
        const QString path = notAFolder + QStringLiteral("/undo.kll");
        FakePrompts prompts;
        FakeFilesMemory memory;
        prompts.files.push_back(FileDialogResult{path, 1});
        // A yes is queued although the question must not come. If it were asked after a failed
        // write, the yesno record below would give it away.
        prompts.answers.push_back(true);
        const TSaveUndoColorsOutcome outcome = SaveUndoColorsAsList(twoColours, dir.path(), prompts, memory);
        QCOMPARE(outcome.kind, TSaveUndoColorsOutcome::WriteFailed);
        const QList<PromptRecord> errors = prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        // The message ends with the full path on a line of its own, so the user sees which file
        // could not be written.
        QCOMPARE(errors.first().text, QStringLiteral("Cannot write the file\n") + path);
        QCOMPARE(errors.first().title, QStringLiteral("Spectrelle"));
        QCOMPARE(prompts.ofKind(QStringLiteral("yesno")).size(), 0);
        QCOMPARE(readAll(notAFolder), QByteArray("x"));
    }
};

QTEST_GUILESS_MAIN(TestUndoColorCommands)
#include "tst_UndoColorCommands.moc"

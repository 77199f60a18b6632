/*
 * Checks the logic beneath the main window without building a widget: settings stored as INI text,
 * the portable marker file, colour arithmetic and the guard that turns exceptions into error
 * boxes. The file tests put raw bytes or a TMainSettings into a fresh temporary folder, run one
 * reader or writer, and compare the resulting structure or the exact bytes on disk. Slots ending
 * in _data fill a table, and Qt Test then runs the slot of the same name once per row. Random
 * draws and message boxes go through fakes, so results are repeatable and nothing waits for a
 * user.
 */
#include "mainwindow/CurrentColorLogic.h"
#include "mainwindow/Guarded.h"
#include "mainwindow/MainSettings.h"

#include "colour/ConversionError.h"
#include "colour/MyIniFiles.h"
#include "support/FakeServices.h"
#include "support/FifoWatch.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

// The settings file a first start leaves at exit, the list path aside.
QByteArray firstExitFile(const QByteArray &listPath)
{
    // Colours are stored as plain decimal numbers: 1250280 is 0x1313E8 and St1=14599344 is
    // 0xDEC4B0. Key numbers start at 1 while the arrays start at 0, so St11 holds StackColors[10]
    // and Module01 holds Modules[0]. lSortColorLD has no line here because WriteMainSettings
    // leaves it alone.
    return "[Windows]\r\n"
           "Top=15\r\n"
           "Left=15\r\n"
           "[Options]\r\n"
           "spZoom=18\r\n"
           "spValue=100\r\n"
           "CopyAs=0\r\n"
           "lOnTop=0\r\n"
           "BigSmall=1\r\n"
           "ClientHeight=405\r\n"
           "CapButton=+\r\n"
           "ImageIndex=60\r\n"
           "ShowColorNames=1\r\n"
           "lAuto=0\r\n"
           "ShowTitleBar=1\r\n"
           "iEscapeButton=0\r\n"
           "lHSLperc=0\r\n"
           "cbRGB=0\r\n"
           "cbHSL=0\r\n"
           "cbHSV=0\r\n"
           "cbCMYK=0\r\n"
           "CCCaption=Current Color\r\n"
           "BCPanel=Alpha Color\r\n"
           "MaxUndoSteps=250\r\n"
           "[Color]\r\n"
           "pnNieuweKleur=1250280\r\n"
           "ColorComboBox=0\r\n"
           "kleurenlijst="
           + listPath
           + "\r\n"
             "[StackColors]\r\n"
             "St1=14599344\r\n"
             "St2=15130800\r\n"
             "St3=15128749\r\n"
             "St4=15453831\r\n"
             "St5=16436871\r\n"
             "St6=16760576\r\n"
             "St7=16748574\r\n"
             "St8=15570276\r\n"
             "St9=15624315\r\n"
             "St10=14772545\r\n"
             "St11=16711680\r\n"
             "St12=13434880\r\n"
             "St13=9109504\r\n"
             "St14=8388608\r\n"
             "St15=7346457\r\n"
             "St16=16711680\r\n"
             "[Module]\r\n"
             "Module01=1\r\n"
             "Module02=0\r\n"
             "Module03=0\r\n"
             "Module04=0\r\n"
             "Module05=0\r\n"
             "Module06=0\r\n";
}

} // namespace

class TestMainCore : public QObject
{
    Q_OBJECT

private slots:
    void missingFileGivesTheDefaults()
    {
        // The folder starts empty and is removed with its contents when the variable goes out of
        // scope, so the INI path names a file that does not exist and each value below has to come
        // from the defaults.
        QTemporaryDir dir;
        const TIniFile ini(dir.filePath(QStringLiteral("Spectrelle.ini")));
        const TMainSettings s = ReadMainSettings(ini);
        QCOMPARE(s.Top, 15);
        QCOMPARE(s.Left, 15);
        QCOMPARE(s.spZoom, 18);
        QCOMPARE(s.pnNieuweKleur, TGraphicsColor(0x1313E8));
        QCOMPARE(s.StackColors[0], TGraphicsColor(0xDEC4B0));
        QCOMPARE(s.StackColors[10], TGraphicsColor(0xFF0000));
        QCOMPARE(s.StackColors[15], TGraphicsColor(0xFF0000));
        QCOMPARE(s.spValue, 100);
        QCOMPARE(s.kleurenlijst, QStringLiteral("tnc_csscolorkeywords.kll"));
        QCOMPARE(s.ColorComboBox, 0);
        QCOMPARE(s.CopyAs, 0);
        QVERIFY(!s.lOnTop);
        QVERIFY(s.BigSmall);
        QVERIFY(s.ShowColorNames);
        QVERIFY(!s.lAuto);
        QVERIFY(s.ShowTitleBar);
        // Checked here although the exit file has no such key: the reader supplies true when
        // nothing is stored.
        QVERIFY(s.lSortColorLD);
        QCOMPARE(s.CCCaption, QStringLiteral("Current Color"));
        QCOMPARE(s.BCPanel, QStringLiteral("Alpha Color"));
        QCOMPARE(s.Modules, (std::array<bool, 6>{true, false, false, false, false, false}));
        QCOMPARE(s.MaxUndoSteps, 250);
    }

    // A first exit writes every key into a new file: sections appear in the
    // order of their first write, keys at the end of their section.
    void firstExitWritesEveryKeyInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Spectrelle.ini"));
        TMainSettings s;
        // These four fields get fixed values so that the expected file can be spelled out; the
        // other lines of that file come from the defaults of TMainSettings.
        s.ClientHeight = 405;
        s.CapButton = QStringLiteral("+");
        s.ImageIndex = 60;
        s.kleurenlijst = QStringLiteral("/data/Spectrelle/tnc_colors.kll");
        {
            // The inner scope ends the writer's life before the file is read, so the comparison
            // does not depend on when TIniFile puts its data on disk.
            TIniFile ini(path);
            WriteMainSettings(ini, s);
        }
        QCOMPARE(readAll(path), firstExitFile("/data/Spectrelle/tnc_colors.kll"));
    }

    void everyWrittenValueIsReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Spectrelle.ini"));
        TMainSettings s;
        // Each single-valued field set here differs from its default. A key that was written under
        // a wrong name, or not read, would come back as its default and fail the comparison; a new
        // field needs a non-default value here to be covered in the same way.
        s.Top = -40;
        s.Left = 1900;
        s.spZoom = 3;
        s.spValue = 7;
        s.lHSLperc = true;
        s.CopyAs = 14;
        s.lOnTop = true;
        s.BigSmall = false;
        s.ShowColorNames = false;
        s.lAuto = true;
        s.ShowTitleBar = false;
        s.iEscapeButton = 2;
        s.cbRGB = 3;
        s.cbHSL = 2;
        s.cbHSV = 1;
        s.cbCMYK = -1;
        // An empty caption is a stored value, not a missing one: it must come back empty and not
        // as "Current Color".
        s.CCCaption = QString();
        // Commas and quotation marks inside a text must pass through the file unchanged.
        s.BCPanel = QStringLiteral("Alpha, \"quoted\" too");
        s.MaxUndoSteps = -5;
        // The top bit is set, which puts the number above the largest signed 32-bit value
        // (2147483647), so a reader or writer that clips to that range fails here.
        s.pnNieuweKleur = TGraphicsColor(0x8000000F);
        s.kleurenlijst = QStringLiteral("C:\\Lists\\my list.kll");
        s.ColorComboBox = 41;
        s.StackColors[4] = 0x123456;
        s.Modules = {false, true, true, false, true, true};
        {
            TIniFile ini(path);
            WriteMainSettings(ini, s);
        }
        const TIniFile ini(path);
        TMainSettings back = ReadMainSettings(ini);
        // Never read back: they only record the last exit.
        back.ClientHeight = s.ClientHeight;
        back.CapButton = s.CapButton;
        back.ImageIndex = s.ImageIndex;
        // Written by the list editor, not here.
        back.lSortColorLD = s.lSortColorLD;
        // Comparing whole structures covers the fields without naming them one by one; the fields
        // excused from the round trip were copied over just above.
        QCOMPARE(back, s);
    }

    void damagedValuesGiveTheirDefaults_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("copyAs");
        QTest::addColumn<bool>("showTitleBar");

        // Valid notation indexes run from 0 to 14. 15 and -1 lie just outside and fall back to 0,
        // while 14 two rows down must survive, which pins the limit from both sides.
        QTest::newRow("notation index beyond the fifteen") << QByteArray("[Options]\r\nCopyAs=15\r\n") << 15 << 0 << true;
        QTest::newRow("notation index negative") << QByteArray("[Options]\r\nCopyAs=-1\r\n") << 15 << 0 << true;
        QTest::newRow("last notation kept") << QByteArray("[Options]\r\nCopyAs=14\r\n") << 15 << 14 << true;
        // The second character is the letter O, not a zero. The whole value is rejected and 15 is
        // used; the leading 1 is not salvaged.
        QTest::newRow("position that is no number") << QByteArray("[Windows]\r\nTop=1O\r\n") << 15 << 0 << true;
        // 4294967296 is 2 to the power 32. Cut down to 32 bits it would become 0, so getting 15
        // shows that the range is checked before the value is narrowed.
        QTest::newRow("position beyond 32 bits") << QByteArray("[Windows]\r\nTop=4294967296\r\n") << 15 << 0 << true;
        QTest::newRow("boolean other than 0 or 1") << QByteArray("[Options]\r\nShowTitleBar=yes\r\n") << 15 << 0 << true;
        // Section and key names match regardless of case; both values differ from their defaults,
        // so a failed match would show.
        QTest::newRow("keys in other letter case") << QByteArray("[OPTIONS]\r\nshowtitlebar=0\r\n[windows]\r\nTOP=7\r\n")
                                                  << 7 << 0 << false;
    }

    void damagedValuesGiveTheirDefaults()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Spectrelle.ini"));
        // Each file holds just the keys of its row, so the columns that a row is not about also
        // check that one bad value leaves the other settings at their defaults.
        writeAll(path, file);
        const TIniFile ini(path);
        const TMainSettings s = ReadMainSettings(ini);
        QTEST(s.Top, "top");
        QTEST(s.CopyAs, "copyAs");
        QTEST(s.ShowTitleBar, "showTitleBar");
    }

    // Other windows' sections stay, and keys already there keep their places
    // and spelling.
    void writingKeepsWhatOthersStored()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Spectrelle.ini"));
        // The section and key are spelled unlike the writer's own [Options] and lAuto, and the
        // stored 1 is the opposite of what is about to be written, so an update in place can be
        // told from an untouched line.
        writeAll(path, "[SetWindow]\r\nTop=10\r\n[options]\r\nLAUTO=1\r\n[Files]\r\nFI=2\r\n");
        TMainSettings s;
        s.lAuto = false;
        {
            TIniFile ini(path);
            WriteMainSettings(ini, s);
        }
        const QByteArray bytes = readAll(path);
        // LAUTO changes to 0 where it stands and spZoom, the first missing key, follows it in the
        // same section. Top=10 under [SetWindow] is untouched although the writer stores a Top of
        // its own under [Windows].
        QVERIFY(bytes.startsWith("[SetWindow]\r\nTop=10\r\n[options]\r\nLAUTO=0\r\nspZoom=18\r\n"));
        QVERIFY(bytes.contains("[Files]\r\nFI=2\r\n"));
        // The count is case-sensitive: a hit would mean that a second key had been added beside
        // LAUTO.
        QCOMPARE(bytes.count("lAuto"), 0);
    }

    void portableMarkerIsRead_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<bool>("portable");

        // A null QByteArray stands for "no file at all"; the test below tells it from an empty
        // file by isNull().
        QTest::newRow("no marker") << QByteArray() << false;
        QTest::newRow("as written at exit") << QByteArray("[options]\r\nPortable=1\r\n") << true;
        QTest::newRow("capitals with blanks around the equals sign") << QByteArray("[OPTIONS]\r\nPORTABLE = 1\r\n") << true;
        QTest::newRow("portable off") << QByteArray("[Options]\r\nportable=0\r\n") << false;
        // Only the digit form counts as on: the word true reads as not portable.
        QTest::newRow("value that is no boolean") << QByteArray("[options]\r\nportable=true\r\n") << false;
        QTest::newRow("key in another section") << QByteArray("[Settings]\r\nportable=1\r\n") << false;
    }

    void portableMarkerIsRead()
    {
        QFETCH(QByteArray, marker);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tn_portable.ini"));
        // Skipping the write leaves the path without a file, which is the normal state of an
        // installation that is not portable.
        if (!marker.isNull())
            writeAll(path, marker);
        QTEST(ReadPortableMarker(path), "portable");
    }

#ifdef Q_OS_UNIX
    // A marker that is a pipe would block start-up in open(): it reads as no
    // marker and is left a pipe at exit.
    void portableMarkerThatIsAPipe()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tn_portable.ini"));
        QVERIFY(MakeFifo(path));
        // The watch has to be in place before the calls under test, since it reports whether
        // anything opened the pipe during them.
        const FifoWatch watch(path);
        // Qt Test wants an expected message announced before the call that logs it, and fails the
        // test if it does not appear. Reading gives one warning; writing gives two, the refusal
        // and the notice that nothing was saved.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a regular file"));
        QCOMPARE(ReadPortableMarker(path), false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a regular file"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("was not saved"));
        WritePortableMarkerAtExit(path, false);
        QVERIFY(!watch.opened());
        QVERIFY(IsFifo(path));
    }
#endif

    void portableMarkerWritersKeepStoredLetterCase_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QByteArray>("after");

        // The two writers spell a new marker differently: [options] with Portable at exit,
        // [Options] with portable at start. The rows pin both spellings.
        QTest::newRow("new marker at exit") << QByteArray() << false << false << QByteArray("[options]\r\nPortable=0\r\n");
        QTest::newRow("new marker at start") << QByteArray() << true << true << QByteArray("[Options]\r\nportable=1\r\n");
        // The stored spelling wins over the writer's own, but the line is rebuilt, so the blanks
        // around the equals sign disappear.
        QTest::newRow("capitals kept at start") << QByteArray("[OPTIONS]\r\nPORTABLE = 1\r\n") << true << true
                                                << QByteArray("[OPTIONS]\r\nPORTABLE=1\r\n");
        QTest::newRow("capitals kept at exit") << QByteArray("[OPTIONS]\r\nPORTABLE=1\r\n") << false << true
                                               << QByteArray("[OPTIONS]\r\nPORTABLE=1\r\n");
    }

    void portableMarkerWritersKeepStoredLetterCase()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, atStart);
        QFETCH(bool, portable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tn_portable.ini"));
        if (!before.isNull())
            writeAll(path, before);
        // The start writer takes no value: it stores 1, which is why its rows have portable set to
        // true.
        if (atStart)
            WritePortableMarkerAtStart(path);
        else
            WritePortableMarkerAtExit(path, portable);
        QTEST(readAll(path), "after");
    }

    void blendAndOpacity_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<TGraphicsColor>("blend");
        QTest::addColumn<int>("opacity");

        // Orange (255, 128, 0) mixed with white.
        QTest::newRow("half") << 50 << PackRGB(255, 191, 127) << 128;
        // The two functions round differently. Opacity is 255 * 0.30 = 76.5, which goes to the
        // even 76, just as 127.5 at fifty percent goes to 128. The blend drops the fraction: green
        // is 128 * 0.3 + 255 * 0.7 = 216.9, giving 216, and blue is 178.5, giving 178.
        QTest::newRow("thirty: 76.5 rounds to even") << 30 << PackRGB(255, 216, 178) << 76;
        QTest::newRow("none: white") << 0 << PackRGB(255, 255, 255) << 0;
        QTest::newRow("full: the colour itself") << 100 << PackRGB(255, 128, 0) << 255;
        QTest::newRow("sixty") << 60 << PackRGB(255, 178, 102) << 153;
    }

    void blendAndOpacity()
    {
        QFETCH(int, percent);
        QTEST(BlendPercent(PackRGB(255, 128, 0), clWhite, percent), "blend");
        QTEST(AlphaOpacity(percent), "opacity");
    }

    void randomColourDrawsBlueThenGreenThenRed()
    {
        FakeChance chance;
        // The first draw becomes blue and the last red, hence 30, 20, 10 in PackRGB's red, green,
        // blue order. The empty list afterwards proves that exactly three draws were taken;
        // another order would give other colours for the same sequence.
        chance.draws = {10, 20, 30};
        QCOMPARE(RandomColor(chance), PackRGB(30, 20, 10));
        QVERIFY(chance.draws.empty());
    }

    void guardShowsOneErrorBoxAndStopsTheHandler()
    {
        // Collects the prompts in place of real message boxes, so it has to exist before the first
        // guarded call.
        FakeServices services;
        bool after = false;
        RunGuarded([&after] {
            throw ConversionError(QStringLiteral("\"x\" is not a valid integer value"));
            after = true;
        });
        // Reaching this second call shows that the first exception did not leave RunGuarded. The
        // two throws cover the program's own error type and a standard exception, whose what()
        // text becomes the message.
        RunGuarded([] { throw std::runtime_error("disk gone"); });
        QVERIFY(!after);
        const QList<PromptRecord> errors = services.prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors.at(0).text, QStringLiteral("\"x\" is not a valid integer value"));
        QCOMPARE(errors.at(0).title, QStringLiteral("Spectrelle"));
        QCOMPARE(errors.at(1).text, QStringLiteral("disk gone"));
    }
};

// Starts a QCoreApplication only, so these tests need no display. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestMainCore)
#include "tst_MainCore.moc"

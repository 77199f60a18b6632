#include "colourlists/ExcludedExtensions.h"

#include <QTest>

class TestExcludedExtensions : public QObject
{
    Q_OBJECT

private slots:
    void extension_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "/data/list.kll" << ".kll";
        QTest::newRow("case kept") << "/data/list.KLL" << ".KLL";
        QTest::newRow("last point counts") << "/data/archive.tar.zip" << ".zip";
        QTest::newRow("none") << "/data/list" << "";
        QTest::newRow("point in a folder name only") << "/data/v1.exe/list" << "";
        QTest::newRow("trailing point") << "/data/list." << ".";
        QTest::newRow("name is only an extension") << "/data/.exe" << ".exe";
    }
    void extension()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, extension);
        QCOMPARE(FileExtension(fileName), extension);
    }

    void save_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("refused");
        QTest::newRow("colour list") << "/d/new.kll" << false;
        QTest::newRow("text file") << "/d/new.txt" << false;
        QTest::newRow("no extension") << "/d/new" << false;
        QTest::newRow("program") << "/d/new.exe" << true;
        QTest::newRow("upper-case program is not refused") << "/d/new.EXE" << false;
        QTest::newRow("settings file") << "/d/Spectrelle.ini" << true;
        QTest::newRow("jpeg") << "/d/photo.jpeg" << true;
        QTest::newRow("html") << "/d/page.html" << true;
        QTest::newRow("zip after other points") << "/d/a.kll.zip" << true;
        QTest::newRow("excluded one inside the name") << "/d/a.exe.kll" << false;
    }
    void save()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, refused);
        QCOMPARE(IsExcludedForSave(fileName), refused);
    }

    void saveMessageNamesTheExtension()
    {
        QCOMPARE(NotPermittedExtensionText(u"/d/new.exe"), QStringLiteral(".exe is not permitted extension"));
        QCOMPARE(NotPermittedExtensionText(u"/d/page.html"), QStringLiteral(".html is not permitted extension"));
    }

    void drop_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("refused");
        QTest::newRow("colour list") << "/d/list.kll" << false;
        QTest::newRow("upper-case colour list opens") << "/d/LIST.KLL" << false;
        QTest::newRow("upper-case picture is refused") << "/d/photo.JPG" << true;
        QTest::newRow("mixed-case page is refused") << "/d/page.Html" << true;
        QTest::newRow("library") << "/d/x.dll" << true;
        QTest::newRow("palette") << "/d/colours.gpl" << false;
        QTest::newRow("no extension") << "/d/list" << false;
    }
    void drop()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, refused);
        QCOMPARE(IsExcludedForDrop(fileName), refused);
    }

    void everyExcludedExtensionIsRefusedBothWays()
    {
        for (QStringView ext : ExcludedExtensions) {
            const QString name = QStringLiteral("/d/file") + ext.toString();
            QVERIFY2(IsExcludedForSave(name), qPrintable(name));
            QVERIFY2(IsExcludedForDrop(name.toUpper()), qPrintable(name));
        }
    }

    void dropMessage()
    {
        QCOMPARE(NotPermittedDropText(),
                 QStringLiteral("Not permitted extensions are:\n"
                                ".exe. dll .jpg .bmp .gif .png .jpeg .doc .docx .xlm .chm .htm .html .css .zip .ini"));
    }
};

QTEST_GUILESS_MAIN(TestExcludedExtensions)
#include "tst_ExcludedExtensions.moc"

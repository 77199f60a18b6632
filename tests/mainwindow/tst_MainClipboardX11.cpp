// The clipboard shared with other programs on a real X server: the paste
// button's hint follows what another program puts on the clipboard, a paste
// reads it, and the hint follows again when that program goes away.

#include "colour/ColorNotation.h"
#include "controls/SpinEdit.h"
#include "support/MainFormFixture.h"
#include "support/WidgetEvents.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>

class TestMainClipboardX11 : public QObject, protected MainFormFixture
{
    Q_OBJECT

    // Starts the other program with text on the clipboard.
    static void startWriter(QProcess &writer, const QString &text)
    {
        writer.setProgram(QStringLiteral(SPECTRELLE_CLIPBOARD_WRITER));
        writer.setArguments({text});
        writer.start();
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(10'000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
    }

    static void stopWriter(QProcess &writer)
    {
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished(10'000));
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
    }

    void init() { startMainUnit(); }

    void cleanup() { stopMainUnit(); }

    void hintAndPasteFollowAnotherProgram()
    {
        auto form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        const QString text = QStringLiteral("rgba(255,128,0,0.5)");
        QProcess writer;
        startWriter(writer, text);
        QTRY_COMPARE(shownHint(form->btnPaste), text);

        chooseNotation(*form, cnRGB);
        form->btnPaste->click();
        QCOMPARE(form->CurrentColor(), PackRGB(255, 128, 0));
        QCOMPARE(control<TSpinEdit>(form.get(), "spAlpha")->value(), 50);
        QVERIFY(services->prompts.records.isEmpty());

        // The other program leaves, and its clipboard with it.
        stopWriter(writer);
        QTRY_COMPARE(shownHint(form->btnPaste), QStringLiteral("There is no Text on the Clipboard"));
        form->btnPaste->click();
        QCOMPARE(services->prompts.records.size(), 1);
        QCOMPARE(services->prompts.records.first().text, QStringLiteral("There is no Text on the Clipboard"));
    }

    void ownCopyTakesTheClipboardFromAnotherProgram()
    {
        auto form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        QProcess writer;
        startWriter(writer, QStringLiteral("from elsewhere"));
        QTRY_COMPARE(shownHint(form->btnPaste), QStringLiteral("from elsewhere"));

        form->btnCopy->click();
        QTRY_COMPARE(shownHint(form->btnPaste), QStringLiteral("#E81313"));
        // The other program noticed it lost the clipboard.
        QVERIFY(writer.waitForFinished(10'000));
    }
};

QTEST_MAIN(TestMainClipboardX11)
#include "tst_MainClipboardX11.moc"

#include "controls/ClipboardListener.h"

#include <QTest>

// A process without a GUI application has no clipboard: the listener must
// come up quietly and simply never report.
class TestClipboardListenerNoGui : public QObject
{
    Q_OBJECT

private slots:
    void startsQuietlyWithoutClipboard()
    {
        QVERIFY(!ClipboardListenerAvailable());
        TClipboardListener listener;
        QVERIFY(!listener.IsListening());
        QVERIFY(!listener.Start());
        listener.Stop();
        QCOMPARE(ClipboardText(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestClipboardListenerNoGui)
#include "tst_ClipboardListenerNoGui.moc"

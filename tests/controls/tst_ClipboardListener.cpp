/*
 * Checks that a clipboard write reaches a TClipboardListener as a ClipboardChange signal that
 * waits for the event loop. The listener tests share one path: write text, perhaps stop, restart
 * or delete the listener, then call processEvents and count what a QSignalSpy caught. They all use
 * the one application clipboard, so init resets it before each test.
 */
#include "controls/ClipboardListener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

class TestClipboardListener : public QObject
{
    Q_OBJECT

private slots:
    // Draining the events here keeps a late notice of clear() from being counted by the listener
    // of the test that follows.
    void init() { QGuiApplication::clipboard()->clear(); QCoreApplication::processEvents(); }

    void deliversOnTheNextLoopPass()
    {
        TClipboardListener listener;
        QVERIFY(listener.IsListening());
        QSignalSpy spy(&listener, &TClipboardListener::ClipboardChange);
        QGuiApplication::clipboard()->setText(QStringLiteral("rgb(1,2,3)"));
        // Still inside the code that wrote the clipboard: nothing yet.
        QCOMPARE(spy.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<TClipboardListener *>(), &listener);
        QCOMPARE(ClipboardText(), std::optional<QString>(QStringLiteral("rgb(1,2,3)")));
    }

    void oneNoticePerChange()
    {
        TClipboardListener listener;
        QSignalSpy spy(&listener, &TClipboardListener::ClipboardChange);
        QGuiApplication::clipboard()->setText(QStringLiteral("one"));
        QGuiApplication::clipboard()->setText(QStringLiteral("two"));
        QCoreApplication::processEvents();
        // Two writes before one loop pass are not merged into one notice. ClipboardText() reads
        // the present content, so it gives "two" even though the first notice was for "one".
        QCOMPARE(spy.count(), 2);
        QCOMPARE(ClipboardText(), std::optional<QString>(QStringLiteral("two")));
    }

    void stoppedListenerDropsQueuedNotices()
    {
        TClipboardListener listener;
        QSignalSpy spy(&listener, &TClipboardListener::ClipboardChange);
        QGuiApplication::clipboard()->setText(QStringLiteral("queued"));
        // The notice for "queued" is already waiting here, so the zero count below covers both
        // that one and the write made after the stop.
        listener.Stop();
        QVERIFY(!listener.IsListening());
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->setText(QStringLiteral("after stop"));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);

        QVERIFY(listener.Start());
        QGuiApplication::clipboard()->setText(QStringLiteral("again"));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
    }

    void restartDropsNoticesOfBeforeTheStop()
    {
        TClipboardListener listener;
        QSignalSpy spy(&listener, &TClipboardListener::ClipboardChange);
        QGuiApplication::clipboard()->setText(QStringLiteral("queued"));
        listener.Stop();
        // Listening again before the loop runs must not revive the waiting notice.
        QVERIFY(listener.Start());
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
    }

    void destroyedListenerWithQueuedNotice()
    {
        auto *listener = new TClipboardListener;
        QSignalSpy spy(listener, &TClipboardListener::ClipboardChange);
        QGuiApplication::clipboard()->setText(QStringLiteral("pending"));
        delete listener;
        QCoreApplication::processEvents(); // must not reach the deleted listener
        QCOMPARE(spy.count(), 0);
    }

    void clipboardWithoutText()
    {
        auto *data = new QMimeData;
        data->setData(QStringLiteral("application/x-other"), QByteArray("x"));
        // The clipboard takes ownership of data, so the test must not delete it.
        QGuiApplication::clipboard()->setMimeData(data);
        QCOMPARE(ClipboardText(), std::nullopt);
        // Empty text still counts as text: the result holds an empty string, unlike the nullopt
        // for a foreign format.
        QGuiApplication::clipboard()->setText(QString());
        QVERIFY(ClipboardText().has_value());
        QVERIFY(ClipboardText()->isEmpty());
    }
};

QTEST_MAIN(TestClipboardListener)
#include "tst_ClipboardListener.moc"

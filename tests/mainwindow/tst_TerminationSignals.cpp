/*
 * Raises real termination signals in the test process and checks that they lead to one callback,
 * run later by the event loop and not by the handler. The test slots exist on Unix only, and the
 * earlier handlers must return when the object goes.
 */
#include "mainwindow/TerminationSignals.h"

#include <QTest>

#include <csignal>

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
#ifdef Q_OS_UNIX
    void signalBecomesOneCallOnTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalBecomesOneCallOnTheEventLoop()
    {
        QFETCH(int, signal);
        struct sigaction before {};
        // A null new action only reads the current handler, so the state before can be compared at
        // the end.
        QCOMPARE(::sigaction(signal, nullptr, &before), 0);
        int calls = 0;
        {
            const TerminationSignals ending([&calls] { ++calls; });
            QVERIFY(ending.Installed());
            // Two signals before the loop runs: the program closes once.
            QCOMPARE(std::raise(signal), 0);
            QCOMPARE(std::raise(signal), 0);
            QCOMPARE(calls, 0); // nothing runs inside the handler
            QTRY_COMPARE(calls, 1);
            // The loop runs on for a while, so that a second, late call would still be counted.
            QTest::qWait(50);
            QCOMPARE(calls, 1);
        }
        // The handlers before it are back.
        struct sigaction now {};
        QCOMPARE(::sigaction(signal, nullptr, &now), 0);
        QVERIFY(now.sa_handler == before.sa_handler);
    }
#endif
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_TerminationSignals.moc"

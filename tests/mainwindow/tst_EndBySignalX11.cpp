// The real program on an X server, ended by a signal as a logout, `kill` or
// a closed terminal end it: it closes the ordinary way and saves its settings.

#include "colour/MyIniFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestEndBySignalX11 : public QObject
{
    Q_OBJECT

private slots:
    void settingsAreSaved_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM (kill, logout)") << int(SIGTERM);
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
        QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
    }
    void settingsAreSaved()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A copy of the program, so its own folder (and its portable marker)
        // is inside the temporary folder.
        const QString program = dir.filePath(QStringLiteral("bin/spectrelle"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bin")));
        QVERIFY(QFile::copy(QStringLiteral(SPECTRELLE_PROGRAM), program));
        const QString dataFolder = dir.filePath(QStringLiteral("share/Spectrelle"));
        const QString settingsFile = dataFolder + QStringLiteral("/Spectrelle.ini");

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {});
        QVERIFY(process.waitForStarted(10000));

        // The built-in lists are written while the main window is made,
        // after the signals are taken over.
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(dataFolder + QStringLiteral("/tnc_csscolorkeywords.kll")) && waited.elapsed() < 30000)
            QTest::qWait(50);
        QVERIFY(QFileInfo::exists(dataFolder + QStringLiteral("/tnc_csscolorkeywords.kll")));

        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);

        // The keys the main window writes as it closes.
        const TIniFile settings(settingsFile);
        QCOMPARE(settings.ReadString(QStringLiteral("Options"), QStringLiteral("MaxUndoSteps"), QString()),
                 QStringLiteral("250"));
        QVERIFY(!settings.ReadString(QStringLiteral("Windows"), QStringLiteral("Top"), QString()).isEmpty());
        QVERIFY(!settings.ReadString(QStringLiteral("Color"), QStringLiteral("kleurenlijst"), QString()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEndBySignalX11)
#include "tst_EndBySignalX11.moc"

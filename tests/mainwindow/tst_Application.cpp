#include "mainwindow/Application.h"

#include "listeditor/editlistunit.h"
#include "listeditor/newformunit.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/main.h"
#include "mainwindow/moduleunit.h"
#include "support/FakeServices.h"

#include <QFile>
#include <QTest>
#include <QTimer>

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    // The windows are created main window first and destroyed main window
    // last, after the event loop ended with the main window's close; the
    // main window's settings are written then.
    void windowsLiveFromStartToEndInOrder()
    {
        FakeServices services;
        ConfigureApplication();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Spectrelle"));

        QStringList created;
        QStringList destroyed;
        const int result = RunApplication([&] {
            QVERIFY(MainForm->isVisible());
            // The side windows follow the main window's first paint.
            auto *poll = new QTimer(MainForm);
            QObject::connect(poll, &QTimer::timeout, MainForm, [&, poll] {
                if (!NewListForm || !EditListForm || !ModuleForm)
                    return;
                poll->stop();
                for (QWidget *w : {static_cast<QWidget *>(MainForm), static_cast<QWidget *>(NewListForm),
                                   static_cast<QWidget *>(EditListForm), static_cast<QWidget *>(ModuleForm)}) {
                    created << w->objectName();
                    QObject::connect(w, &QObject::destroyed, w,
                                     [&destroyed, name = w->objectName()] { destroyed << name; });
                }
                QVERIFY(MainForm->isVisible());
                QVERIFY(!NewListForm->isVisible());
                QVERIFY(!EditListForm->isVisible());
                QVERIFY(!ModuleForm->isVisible());
                MainForm->close();
            });
            poll->start(5);
        });

        QCOMPARE(result, 0);
        QCOMPARE(created, (QStringList{"MainForm", "NewListForm", "EditListForm", "ModuleForm"}));
        QCOMPARE(destroyed, (QStringList{"ModuleForm", "EditListForm", "NewListForm", "MainForm"}));
        QVERIFY(!MainForm && !NewListForm && !EditListForm && !ModuleForm);
        QVERIFY(QFile::exists(services.folders.UserDataFolder() + QStringLiteral("Spectrelle.ini")));
        QVERIFY(QFile::exists(services.folders.ProgramFolder() + QStringLiteral("tn_portable.ini")));
        // The unit's state is released with the windows.
        QVERIFY(SettingsFile.isEmpty());
        QVERIFY(StackList.isEmpty());
    }

    // A command that needs a side window before they were made makes them
    // all, in their order, and acts at once.
    void sideWindowsMadeWhenFirstNeeded()
    {
        FakeServices services;
        ConfigureApplication();
        bool editorShown = false;
        bool othersMade = false;
        const int result = RunApplication([&] {
            QVERIFY(!EditListForm);
            MainForm->btnEditColorsClick();
            editorShown = EditListForm && EditListForm->isVisible() && EditorToggledOn;
            othersMade = NewListForm && ModuleForm && !NewListForm->isVisible() && !ModuleForm->isVisible();
            QTimer::singleShot(0, MainForm, [] { MainForm->close(); });
        });
        QCOMPARE(result, 0);
        QVERIFY(editorShown);
        QVERIFY(othersMade);
        QVERIFY(!MainForm && !NewListForm && !EditListForm && !ModuleForm);
    }
};

QTEST_MAIN(TestApplication)
#include "tst_Application.moc"

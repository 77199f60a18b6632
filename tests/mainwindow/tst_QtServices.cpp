#include "mainwindow/QtServices.h"

#include <QTest>

class TestQtServices : public QObject
{
    Q_OBJECT

private slots:
    void nameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("descriptions that already name their patterns")
            << "Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*"
            << QStringList{"Color List (*.kll)", "Text File (*.txt)", "All Files (*.*)"};
        QTest::newRow("patterns added, semicolons become blanks")
            << "Palettes|*.gpl;*.txt" << QStringList{"Palettes (*.gpl *.txt)"};
        QTest::newRow("a dangling description is dropped") << "Lists|*.kll|Odd" << QStringList{"Lists (*.kll)"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void nameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(DialogNameFilters(filter), expected);
    }

    void installsAndRestores()
    {
        const TServices before = Services();
        {
            QtServices services;
            QVERIFY(Services().prompts != nullptr);
            QVERIFY(Services().folders->ProgramFolder().endsWith(QDir::separator()));
            QVERIFY(Services().folders->UserDataFolder().endsWith(QStringLiteral("Spectrelle") + QDir::separator()));
            const int r = Services().chance->Random(256);
            QVERIFY(r >= 0 && r < 256);
        }
        QCOMPARE(Services().prompts, before.prompts);
    }
};

QTEST_MAIN(TestQtServices)
#include "tst_QtServices.moc"

/*
 * Checks the translation of bar-separated filter text into Qt name filters, the preparation of a
 * save dialog, and the object that installs the program's services. The filter text is a chain of
 * description and pattern pairs, and the dialog test uses the translated list to see which entry
 * was preselected. The service test works on the shared state behind Services(), so it compares
 * that state before and after the object's life.
 */
#include "mainwindow/QtServices.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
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
        // Three parts make one full pair and a rest: Lists takes *.kll, while Odd has no pattern
        // after it and yields no filter.
        QTest::newRow("a dangling description is dropped") << "Lists|*.kll|Odd" << QStringList{"Lists (*.kll)"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void nameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(DialogNameFilters(filter), expected);
    }

    // Qt's save dialog, set up as the program sets it up (never shown): the
    // name box holds the remembered name as it was stored, whatever filter
    // the dialog starts with, and accepting it would give that name.
    void saveDialogKeepsTheNameGiven_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("filterIndex");
        const QStringList names{"undo3.dat", "undo.kll", "colours.txt", "refused.ini", "plain"};
        for (const QString &name : names)
            for (int index = 1; index <= 3; ++index)
                QTest::addRow("%s, filter %d", qPrintable(name), index) << name << index;
    }
    void saveDialogKeepsTheNameGiven()
    {
        QFETCH(QString, fileName);
        QFETCH(int, filterIndex);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileDialogRequest request;
        request.title = QStringLiteral("Create Color List with Undo Colors");
        request.folder = folder.path();
        request.fileName = fileName;
        request.filter = QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*");
        request.filterIndex = filterIndex;
        request.defaultExtension = QStringLiteral(".kll");
        request.overwritePrompt = true;

        QFileDialog dialog;
        PrepareSaveFileDialog(dialog, request);
        const QStringList filters = DialogNameFilters(request.filter);
        // filterIndex counts from 1 and the list from 0, so index 2 must preselect entry 1, Text
        // File (*.txt).
        QCOMPARE(dialog.selectedNameFilter(), filters.at(filterIndex - 1));
        const auto *nameBox = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameBox);
        QCOMPARE(nameBox->text(), fileName);
        QCOMPARE(dialog.selectedFiles().size(), 1);
        // The default extension goes only onto a name without a dot: plain becomes plain.kll,
        // while colours.txt stays as it is even under filter 1. The name box still shows the bare
        // name; the extension appears in selectedFiles.
        const QString expected = fileName.contains(u'.') ? fileName : fileName + QStringLiteral(".kll");
        QCOMPARE(QFileInfo(dialog.selectedFiles().constFirst()).fileName(), expected);
    }

    void installsAndRestores()
    {
        const TServices before = Services();
        {
            // The inner block bounds the life of the services object: its destructor must have put
            // the earlier prompts back before the last comparison.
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

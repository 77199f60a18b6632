/*
 * Drives TfButton through its public calls and reads back the caption, the inner QLabel and
 * heightForWidth. Each test builds its own button, so no caption or Multiline setting passes
 * between tests.
 */
#include "listeditor/fButton.h"
#include <QLabel>

#include <QTest>

class TestFButton : public QObject
{
    Q_OBJECT

private slots:
    void tildeIsALineBreakBothWays()
    {
        TfButton button;
        button.SetCaption(QStringLiteral("one~two"));
        QCOMPARE(button.Caption(), QStringLiteral("one~two"));
        const QLabel *label = button.findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("one\ntwo"));
        // Two lines are taller than one, at any width.
        TfButton single;
        single.SetCaption(QStringLiteral("one two"));
        QVERIFY(button.heightForWidth(400) > single.heightForWidth(400));
    }

    void settingTheSameCaptionLeavesMultilineOn()
    {
        TfButton button;
        button.SetCaption(QStringLiteral("a~b"));
        button.SetMultiline(false);
        QVERIFY(!button.Multiline());
        // The text is already set, so an early return on an equal caption would leave Multiline
        // off and fail here.
        button.SetCaption(QStringLiteral("a~b"));
        QVERIFY(button.Multiline());
        QCOMPARE(button.Caption(), QStringLiteral("a~b"));
    }

    void longCaptionWrapsInANarrowButton()
    {
        TfButton button;
        button.SetCaption(
            QStringLiteral("Delete duplicate Colors from the current Color list, press OK or Apply button to confirm ..."));
        // At 2000 the caption is expected to fit on one line, so this height also serves below as
        // the value for the unwrapped caption.
        const int wide = button.heightForWidth(2000);
        const int narrow = button.heightForWidth(249);
        QVERIFY2(narrow > wide, qPrintable(QStringLiteral("%1 <= %2").arg(narrow).arg(wide)));
        // Without wrapping the caption keeps one line whatever the width.
        button.SetMultiline(false);
        QCOMPARE(button.heightForWidth(249), wide);
    }
};

QTEST_MAIN(TestFButton)
#include "tst_fButton.moc"

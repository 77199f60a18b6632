/*
 * Checks the panel that puts colour undo behind the keyboard and paints its current colour. Key
 * presses are sent first as bare events, to see both the colour and whether the event was
 * consumed, and then to a focused panel in a shown window. The paint test reads pixels back from a
 * rendered panel.
 */
#include "controls/PanelUndoRedo.h"

#include <QImage>
#include <QTest>

class TestPanelUndoRedo : public QObject
{
    Q_OBJECT

private slots:
    void newPanel()
    {
        TPanelUndoRedo panel;
        QCOMPARE(panel.MaxUndoSteps(), 100);
        // Reads the limit through the meta-object system too. An undeclared property would give an
        // invalid QVariant and so 0.
        QCOMPARE(panel.property("MaxUndoSteps").toInt(), 100);
        QCOMPARE(panel.UndoCount(), 0);
        QCOMPARE(panel.RedoCount(), 0);
        // Masks the policy because it is a set of flags; tab focus must be among them for the keys
        // to be reachable without a mouse.
        QCOMPARE(panel.focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<TGraphicsColor>("colour");
        QTest::addColumn<bool>("consumed");
        // The panel holds 3 with 1 and 2 remembered and 4 undone.
        QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << int(Qt::ControlModifier) << TGraphicsColor(2) << true;
        QTest::newRow("Ctrl+Y redoes") << int(Qt::Key_Y) << int(Qt::ControlModifier) << TGraphicsColor(4) << true;
        QTest::newRow("Ctrl+Shift+Z still undoes")
            << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << TGraphicsColor(2) << true;
        QTest::newRow("Ctrl+Alt+Y still redoes")
            << int(Qt::Key_Y) << int(Qt::ControlModifier | Qt::AltModifier) << TGraphicsColor(4) << true;
        QTest::newRow("Z alone does nothing") << int(Qt::Key_Z) << int(Qt::NoModifier) << TGraphicsColor(3) << false;
        QTest::newRow("Ctrl+X is left alone") << int(Qt::Key_X) << int(Qt::ControlModifier) << TGraphicsColor(3)
                                              << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(TGraphicsColor, colour);
        QFETCH(bool, consumed);

        TPanelUndoRedo panel;
        panel.SetColor(1);
        panel.ClearHistory();
        panel.SetColor(2);
        panel.SetColor(3);
        panel.SetColor(4);
        panel.Undo();
        QCOMPARE(panel.Color(), 3);

        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        // A new event starts out accepted. Clearing the flag means that an accepted event
        // afterwards shows the panel really took the key.
        press.ignore();
        QCoreApplication::sendEvent(&panel, &press);
        QCOMPARE(panel.Color(), colour);
        QCOMPARE(press.isAccepted(), consumed);
    }

    void focusedPanelUndoesWithCtrlZ()
    {
        QWidget window;
        auto *panel = new TPanelUndoRedo(&window);
        panel->resize(32, 32);
        panel->SetColor(0x0000FF);
        panel->SetColor(0x00FF00);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        panel->setFocus();
        QTRY_VERIFY(panel->hasFocus());
        QTest::keyClick(panel, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(panel->Color(), 0x0000FF);
        QTest::keyClick(panel, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(panel->Color(), 0x00FF00);
    }

    // The same colour is checked twice, since the second rendering must follow an undo from black.
    // A panel that kept its old fill would fail there.
    void showsItsColour()
    {
        TPanelUndoRedo panel;
        panel.resize(32, 32);
        panel.SetColor(0x0080FF); // red 255, green 128, blue 0
        QImage image = panel.grab().toImage();
        QCOMPARE(image.pixelColor(16, 16), QColor(255, 128, 0));
        panel.SetColor(0x000000);
        panel.Undo();
        image = panel.grab().toImage();
        QCOMPARE(image.pixelColor(16, 16), QColor(255, 128, 0));
    }
};

QTEST_MAIN(TestPanelUndoRedo)
#include "tst_PanelUndoRedo.moc"

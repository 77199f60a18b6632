/*
 * Exercises the undo/redo menu through two functions: CreateUndoRedoMenu builds it under an owner
 * widget, and UpdateUndoRedoMenuCaptions rewrites captions for a given number of colours. Each
 * test makes a fresh menu on a local widget, which deletes the menu as its child when the test
 * returns. The actions are looked up by object name, so those names are as much a part of the
 * contract as the captions.
 */
#include "mainwindow/UndoRedoMenu.h"

#include <QAction>
#include <QMenu>
#include <QTest>

class TestUndoRedoMenu : public QObject
{
    Q_OBJECT

private slots:
    void itemsInOrder()
    {
        QWidget owner;
        QMenu *menu = CreateUndoRedoMenu(&owner);
        QCOMPARE(menu->objectName(), QStringLiteral("pmUndoRedo"));
        QCOMPARE(menu->parent(), &owner);
        // Flattens the menu to one string per entry, name=text=shortcut or a dash for a separator,
        // so that one comparison covers order, captions, keys and separator places. PortableText
        // keeps the key names the same on every platform.
        QStringList layout;
        for (QAction *a : menu->actions())
            layout << (a->isSeparator() ? QStringLiteral("-")
                                        : a->objectName() + QLatin1Char('=') + a->text() + QLatin1Char('=')
                                              + a->shortcut().toString(QKeySequence::PortableText));
        QCOMPARE(layout, (QStringList{"mniUndo=Undo=Ctrl+Z", "mniRedo=Redo=Ctrl+Y", "-",
                                      "mniReset=Reset=Ctrl+X", "-",
                                      "mniMoveColors=Move Colors to Stack=Ctrl+M",
                                      "mniSaveColors=Save Undo Colors in a new Color List=Ctrl+S"}));
        auto *reset = menu->findChild<QAction *>(QStringLiteral("mniReset"));
        QCOMPARE(reset->toolTip(), QStringLiteral("Clear Undo - Redo memory"));
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                QVERIFY(a->isShortcutVisibleInContextMenu());
    }

    void captionsFollowTheCount()
    {
        QWidget owner;
        QMenu *menu = CreateUndoRedoMenu(&owner);
        UpdateUndoRedoMenuCaptions(menu, 20);
        QCOMPARE(menu->findChild<QAction *>(QStringLiteral("mniReset"))->text(),
                 QStringLiteral("Reset clear Undo - Redo memory"));
        QCOMPARE(menu->findChild<QAction *>(QStringLiteral("mniMoveColors"))->text(),
                 QStringLiteral("Move 20 Undo Colors to Stack"));
        QCOMPARE(menu->findChild<QAction *>(QStringLiteral("mniSaveColors"))->text(),
                 QStringLiteral("Save 20 Undo Colors to a new Color List"));
        // A second call with another count shows that the number is replaced, not added to the
        // caption left by the first call.
        UpdateUndoRedoMenuCaptions(menu, 3);
        QCOMPARE(menu->findChild<QAction *>(QStringLiteral("mniMoveColors"))->text(),
                 QStringLiteral("Move 3 Undo Colors to Stack"));
        QCOMPARE(menu->findChild<QAction *>(QStringLiteral("mniUndo"))->text(), QStringLiteral("Undo"));
    }

    // The main window's key handler runs the commands: a shortcut of the
    // menu must not fire while the window (not the menu) has the focus.
    void shortcutsDoNotActOutsideTheMenu()
    {
        QWidget window;
        QMenu *menu = CreateUndoRedoMenu(&window);
        auto *undo = menu->findChild<QAction *>(QStringLiteral("mniUndo"));
        int fired = 0;
        QObject::connect(undo, &QAction::triggered, [&] { ++fired; });
        // The window has to be on screen before the key is sent: a hidden window would not let a
        // shortcut fire, and the zero below would then prove nothing.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fired, 0);
    }
};

QTEST_MAIN(TestUndoRedoMenu)
#include "tst_UndoRedoMenu.moc"

/*
 * Builds the undo popup menu once and renames three of its items each time it is about to open.
 * The two functions share no pointers: the object names given at creation are the link by which
 * the items are found again. Changing a name in one place only would leave that item with its old
 * caption.
 */
#include "UndoRedoMenu.h"

#include "mainwindow/UndoColorCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace {

QAction *addItem(QMenu *menu, const char *name, const QString &text, const QKeySequence &shortcut,
                 const QString &hint = QString())
{
    auto *action = new QAction(text, menu);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // With the default window-wide context these keys would also fire outside the menu and compete
    // with the main window's own key handling.
    action->setShortcutContext(Qt::WidgetShortcut);
    // Some platforms hide shortcuts in context menus unless an item asks for them.
    action->setShortcutVisibleInContextMenu(true);
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    menu->addAction(action);
    return action;
}

} // namespace

QMenu *CreateUndoRedoMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("pmUndoRedo"));
    // QMenu shows no item tooltips by default, and the hint of Reset would stay unseen.
    menu->setToolTipsVisible(true);
    addItem(menu, "mniUndo", QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    addItem(menu, "mniRedo", QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    menu->addSeparator();
    addItem(menu, "mniReset", QStringLiteral("Reset"), QKeySequence(Qt::CTRL | Qt::Key_X),
            QStringLiteral("Clear Undo - Redo memory"));
    menu->addSeparator();
    addItem(menu, "mniMoveColors", QStringLiteral("Move Colors to Stack"), QKeySequence(Qt::CTRL | Qt::Key_M));
    addItem(menu, "mniSaveColors", QStringLiteral("Save Undo Colors in a new Color List"),
            QKeySequence(Qt::CTRL | Qt::Key_S));
    return menu;
}

void UpdateUndoRedoMenuCaptions(QMenu *menu, int undoCount)
{
    // An item that is not found is skipped. The count is shown as given: 20 reads "Move 20 Undo
    // Colors to Stack".
    if (auto *reset = menu->findChild<QAction *>(QStringLiteral("mniReset")))
        reset->setText(ResetUndoRedoCaption());
    if (auto *move = menu->findChild<QAction *>(QStringLiteral("mniMoveColors")))
        move->setText(MoveUndoColorsCaption(undoCount));
    if (auto *save = menu->findChild<QAction *>(QStringLiteral("mniSaveColors")))
        save->setText(SaveUndoColorsCaption(undoCount));
}

#pragma once

#include <QString>

class QMenu;
class QWidget;

// The popup menu of the current-colour panel, pmUndoRedo, in the order Undo,
// Redo, separator, Reset, separator, Move, Save. Its items are QActions
// named mniUndo, mniRedo, mniReset, mniMoveColors and mniSaveColors; the
// owner connects their triggered signals to its handlers.
//
// The shortcuts are shown beside the items but act only while the menu
// itself has the focus: the main window's key handler runs the commands.
QMenu *CreateUndoRedoMenu(QWidget *parent);

// Sets the captions that depend on the number of remembered colours; run each
// time the menu opens (pmUndoRedoPopup).
void UpdateUndoRedoMenuCaptions(QMenu *menu, int undoCount);

// Hints of the undo and redo buttons.
inline QString UndoButtonHint() { return QStringLiteral("Undo Color - ctrl z"); }
inline QString RedoButtonHint() { return QStringLiteral("Redo Color - ctrl y"); }

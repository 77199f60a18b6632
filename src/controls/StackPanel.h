#pragma once

#include "ColorPanel.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>

class QDrag;
class QDropEvent;
class QMimeData;

// Stack slots travel in a drag as their slot number. The data carries this
// process's id, so only a swatch of this running program is taken for a
// slot; anything else dragged over a slot or the current colour is refused.
QString StackSlotMimeType();
QMimeData *CreateStackSlotMimeData(int slot);
// The dragged slot (1 .. 16), or nullopt when the data is not a slot of ours.
std::optional<int> DraggedStackSlot(const QMimeData *mime);
// For drag-enter and drag-move events: accepts the proposed action when a
// slot is dragged (whether Ctrl is held does not matter) and refuses
// anything else. Returns whether it accepted.
bool AcceptStackDrag(QDropEvent *event);

// One stack swatch: a colour panel that knows its slot (the Tag 1 .. 16),
// shows the hand cursor and the hint "Set as current Color", reports a click,
// starts a drag of its slot when it is pressed and moved, and takes drops of
// slots.
class TStackPanel : public TColorPanel
{
    Q_OBJECT

public:
    explicit TStackPanel(QWidget *parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int slot) { m_tag = slot; }

    QSize sizeHint() const override;

signals:
    // A click on the swatch: make its colour current.
    void slotClicked(int slot);
    // Slot `source` was dropped here with Ctrl held, from another slot: the
    // two slots exchange colours. Drops without Ctrl, and drops of the slot
    // on itself, are accepted but report nothing.
    void exchangeRequested(int source, int target);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Runs the drag; the modal platform drag unless a test replaces it.
    virtual Qt::DropAction execDrag(QDrag *drag);

private:
    void startDrag();

    int m_tag = 0;
    std::optional<QPoint> m_dragStart;
};

// Makes any widget (the current-colour panel) a target for dragged slots: it
// accepts them while they are dragged over it and reports a drop made with
// Ctrl held; a drop without Ctrl reports nothing. Owned by the target.
class TStackDropTarget : public QObject
{
    Q_OBJECT

public:
    explicit TStackDropTarget(QWidget *target);

signals:
    void stackCtrlDropped(int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

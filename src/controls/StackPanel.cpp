#include "StackPanel.h"

#include "mainwindow/StackLogic.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace {

bool CtrlHeld(const QDropEvent *event)
{
    return event->modifiers().testFlag(Qt::ControlModifier);
}

} // namespace

QString StackSlotMimeType()
{
    return QStringLiteral("application/x-spectrelle-stack-slot");
}

QMimeData *CreateStackSlotMimeData(int slot)
{
    auto *mime = new QMimeData;
    mime->setData(StackSlotMimeType(),
                  QByteArray::number(QCoreApplication::applicationPid()) + ':' + QByteArray::number(slot));
    return mime;
}

std::optional<int> DraggedStackSlot(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(StackSlotMimeType()))
        return std::nullopt;
    const QByteArray data = mime->data(StackSlotMimeType());
    const qsizetype colon = data.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    bool pidOk = false;
    bool slotOk = false;
    const qint64 pid = data.left(colon).toLongLong(&pidOk);
    const int slot = data.mid(colon + 1).toInt(&slotOk);
    if (!pidOk || !slotOk || pid != QCoreApplication::applicationPid() || slot < 1 || slot > StackCount)
        return std::nullopt;
    return slot;
}

bool AcceptStackDrag(QDropEvent *event)
{
    if (DraggedStackSlot(event->mimeData())) {
        event->acceptProposedAction();
        return true;
    }
    event->ignore();
    return false;
}

TStackPanel::TStackPanel(QWidget *parent)
    : TColorPanel(parent)
{
    setToolTip(StackPanelHint());
    setCursor(Qt::PointingHandCursor);
    setAcceptDrops(true);
    connect(this, &TColorPanel::clicked, this, [this] { emit slotClicked(m_tag); });
}

QSize TStackPanel::sizeHint() const
{
    return {StackPanelWidth, StackSlotHeight};
}

void TStackPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStart = event->position().toPoint();
    TColorPanel::mousePressEvent(event);
}

void TStackPanel::mouseMoveEvent(QMouseEvent *event)
{
    TColorPanel::mouseMoveEvent(event);
    if (!m_dragStart || !event->buttons().testFlag(Qt::LeftButton)) {
        m_dragStart.reset();
        return;
    }
    if ((event->position().toPoint() - *m_dragStart).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragStart.reset();
    // Once the swatch is dragged, letting go is no click.
    cancelClick();
    startDrag();
}

void TStackPanel::startDrag()
{
    auto *drag = new QDrag(this);
    drag->setMimeData(CreateStackSlotMimeData(m_tag));
    drag->setPixmap(grab());
    drag->setHotSpot(QPoint(width() / 2, height() / 2));
    execDrag(drag);
}

Qt::DropAction TStackPanel::execDrag(QDrag *drag)
{
    // Ctrl decides at the drop; during the drag the platform may show it as a
    // copy, so both actions are offered.
    return drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void TStackPanel::dragEnterEvent(QDragEnterEvent *event)
{
    AcceptStackDrag(event);
}

void TStackPanel::dragMoveEvent(QDragMoveEvent *event)
{
    AcceptStackDrag(event);
}

void TStackPanel::dropEvent(QDropEvent *event)
{
    const auto source = DraggedStackSlot(event->mimeData());
    if (!source) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (StackDropExchanges(*source, m_tag, CtrlHeld(event)))
        emit exchangeRequested(*source, m_tag);
}

TStackDropTarget::TStackDropTarget(QWidget *target)
    : QObject(target)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool TStackDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        AcceptStackDrag(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const auto slot = DraggedStackSlot(drop->mimeData());
        if (!slot) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (CtrlHeld(drop))
            emit stackCtrlDropped(*slot);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

/*
 * Shows one colour and steps through its history with Ctrl+Z and Ctrl+Y. The calls go to m_memory,
 * whose change callback schedules the repaint.
 */
#include "PanelUndoRedo.h"

#include "QtColor.h"

#include <QKeyEvent>
#include <QPainter>

TPanelUndoRedo::TPanelUndoRedo(QWidget *parent)
    : QWidget(parent)
{
    // Without a focus policy the widget would receive no key presses.
    setFocusPolicy(Qt::StrongFocus);
    m_memory.SetOnColorChanged([this](TGraphicsColor) { update(); });
}

void TPanelUndoRedo::SetColor(TGraphicsColor New)
{
    m_memory.SetColor(New);
}

void TPanelUndoRedo::Undo()
{
    m_memory.Undo();
}

void TPanelUndoRedo::Redo()
{
    m_memory.Redo();
}

void TPanelUndoRedo::ClearHistory()
{
    m_memory.ClearHistory();
}

void TPanelUndoRedo::keyPressEvent(QKeyEvent *event)
{
    // The base class ignores the event, so accept() has to come after it.
    QWidget::keyPressEvent(event);
    // Other modifiers held with Ctrl do not matter.
    if (!(event->modifiers() & Qt::ControlModifier))
        return;
    if (event->key() == Qt::Key_Z) {
        Undo();
        event->accept();
    } else if (event->key() == Qt::Key_Y) {
        Redo();
        event->accept();
    }
}

void TPanelUndoRedo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), GraphicsColorToQColor(Color()));
}

/*
 * Adds a caption label, click and key-up signals to a QLineEdit. The handlers pass events to the
 * base class and keep just enough state to pair each release with its press.
 */
#include "LabeledEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

TLabeledEdit::TLabeledEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_label(new QLabel(parent))
{
    m_label->setBuddy(this);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TLabeledEdit::PlaceWithLabel(const QRect &editGeometry, int labelWidth, int spacing)
{
    setGeometry(editGeometry);
    // With the box at x 100, spacing 4 and label width 60, the label starts at 36 and ends 4
    // before the box.
    m_label->setGeometry(editGeometry.x() - spacing - labelWidth, editGeometry.y(), labelWidth, editGeometry.height());
}

void TLabeledEdit::focusInEvent(QFocusEvent *event)
{
    // QLineEdit selects everything when entered by Tab; a value field keeps
    // its cursor and selection as they were.
    const int cursor = cursorPosition();
    // Read before the base class runs, since selecting everything moves the cursor.
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    // Only a selection made by this focus change is undone; an earlier one stays.
    if (!hadSelection && hasSelectedText()) {
        deselect();
        setCursorPosition(cursor);
    }
}

void TLabeledEdit::focusOutEvent(QFocusEvent *event)
{
    m_keys.clear();
    QLineEdit::focusOutEvent(event);
}

void TLabeledEdit::mousePressEvent(QMouseEvent *event)
{
    m_clickArmed = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TLabeledEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click =
        m_clickArmed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Disarmed on any release, and before the signal, so one press gives at most one click.
    m_clickArmed = false;
    if (click)
        emit clicked();
}

void TLabeledEdit::keyPressEvent(QKeyEvent *event)
{
    m_keys.pressed(event);
    QLineEdit::keyPressEvent(event);
}

void TLabeledEdit::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    if (m_keys.released(event))
        emit keyUp(event->key(), event->modifiers());
}

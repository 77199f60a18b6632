#include "SpinEdit.h"

#include <QLineEdit>
#include <QWheelEvent>

TSpinEdit::TSpinEdit(QWidget *parent)
    : QSpinBox(parent)
{
    // Wheel focus would let a passing wheel take the focus.
    setFocusPolicy(Qt::StrongFocus);
    m_reportedText = lineEdit()->text();
    // The line edit's signal covers typing; QSpinBox's covers values set by
    // code, for which the spin box updates its line edit with signals blocked.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::reportText);
    connect(this, &QSpinBox::textChanged, this, &TSpinEdit::reportText);
}

void TSpinEdit::setValue(int value)
{
    QSpinBox::setValue(value);
    reportText();
}

void TSpinEdit::reportText()
{
    const QString text = lineEdit()->text();
    if (text == m_reportedText)
        return;
    m_reportedText = text;
    emit changed(text);
}

void TSpinEdit::wheelEvent(QWheelEvent *event)
{
    if (m_wheelEnabled) {
        QSpinBox::wheelEvent(event);
        reportText();
        return;
    }
    event->ignore();
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    m_keys.pressed(event);
    QSpinBox::keyPressEvent(event);
    reportText();
}

void TSpinEdit::keyReleaseEvent(QKeyEvent *event)
{
    QSpinBox::keyReleaseEvent(event);
    if (m_keys.released(event))
        emit keyUp(event->key(), event->modifiers());
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    m_keys.clear();
    QSpinBox::focusOutEvent(event);
    // Leaving with an unfinished text puts the value's text back.
    reportText();
}

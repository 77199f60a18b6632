/*
 * Paints a flat button for one stack slot, with its fill and border chosen by state. setSlot takes
 * caption and tooltip from the stack logic; enter, leave and enabled changes request a repaint,
 * and paintEvent then works the state out afresh.
 */
#include "StackButton.h"

#include "QtColor.h"
#include "mainwindow/StackLogic.h"

#include <QEnterEvent>
#include <QPainter>

TStackButton::StateColors TStackButton::ColorsOf(State state)
{
    // The numbers are TGraphicsColor values with red in the low byte: 16511461 is red 229, green
    // 241, blue 251.
    switch (state) {
    case State::Normal:
        return {14803425, 11382189};
    case State::Hover:
        return {16511461, 14120960};
    case State::Active:
        return {16245964, 10048512};
    case State::Disabled:
        return {13421772, 12566463};
    }
    return {14803425, 11382189};
}

TStackButton::TStackButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover, true);
    // Holds because paintEvent fills the whole rectangle; painting less would leave stale pixels.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void TStackButton::setSlot(int slot)
{
    m_slot = slot;
    setText(StackButtonCaption(slot));
    setToolTip(StackButtonHint(slot));
}

TStackButton::State TStackButton::state() const
{
    // The order is the precedence: a disabled button under the pointer looks disabled, and a
    // pressed one looks active although it is hovered too.
    if (!isEnabled())
        return State::Disabled;
    if (isDown())
        return State::Active;
    if (m_hover)
        return State::Hover;
    return State::Normal;
}

QSize TStackButton::sizeHint() const
{
    return {StackButtonWidth, StackSlotHeight};
}

void TStackButton::paintEvent(QPaintEvent *)
{
    const StateColors colors = ColorsOf(state());
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, GraphicsColorToQColor(colors.Border));
    // Laid over the border colour, leaving a frame BorderWidth pixels wide.
    painter.fillRect(r.adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth),
                     GraphicsColorToQColor(colors.Color));
    painter.setPen(GraphicsColorToQColor(clBlack));
    painter.drawText(r, Qt::AlignCenter, text());
}

void TStackButton::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TStackButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TStackButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

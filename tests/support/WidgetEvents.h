#pragma once

// Events sent to a widget as the platform sends them when the mouse or the
// focus comes and goes.

#include <QCoreApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

inline void mouseEnters(QWidget *w)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(w, &event);
}

inline void mouseLeaves(QWidget *w)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

// type is QEvent::FocusIn or QEvent::FocusOut.
inline void focus(QWidget *w, QEvent::Type type, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent event(type, reason);
    QCoreApplication::sendEvent(w, &event);
}

// The hint as the user sees it: the mouse rests on the widget until its hint
// shows, and the hint's text is read.
inline QString shownHint(QWidget *w)
{
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(w, &event);
    const QString text = w->toolTip();
    QToolTip::hideText();
    return text;
}

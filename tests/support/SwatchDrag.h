#pragma once

// A real drag of a stack swatch, run by the platform's drag and drop (under
// X11 the platform drag runs its own loop, which the scripted mouse events
// drive).

#include "controls/StackPanel.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

// Presses on source, moves over `to` and lets go there with the given keys
// held; window is the top-level window holding both. The drag runs inside the
// move that starts it, so the rest of the gesture comes from timers. False
// when no drag ran.
[[nodiscard]] inline bool dragSwatch(QWidget *window, TStackPanel *source, QWidget *to, Qt::KeyboardModifiers atDrop)
{
    // The previous drag is wound up by events still queued; a new drag
    // started before they ran ends at once.
    QTest::qWait(100);
    const QPoint start = source->mapTo(window, QPoint(10, 10));
    const QPoint end = to->mapTo(window, QPoint(to->width() / 2, to->height() / 2));
    bool released = false;
    QTimer::singleShot(50, window, [&] {
        QTest::mouseMove(window, (start + end) / 2);
        QTest::mouseMove(window, end);
        QTimer::singleShot(50, window, [&] {
            QTest::mouseRelease(window, Qt::LeftButton, atDrop, end);
            released = true;
        });
    });
    // Pressed and moved on the swatch itself: the drag starts inside this
    // move.
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(source, QPoint(12 + QApplication::startDragDistance(), 10));
    // The drag ran the whole gesture before the move that started it
    // returned; otherwise nothing was dragged and a test of what a drop
    // leaves unchanged would prove nothing.
    const bool dragRan = released;
    return QTest::qWaitFor([&] { return released; }, 5000) && dragRan;
}

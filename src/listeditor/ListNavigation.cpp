/*
 * Works out row steps, key commands and drag starts from plain values, and links a repeating timer
 * to a held button. A tick travels from the timer through Tick to Step, and a release stops the
 * timer before Stopped runs. The callbacks are looked up when they fire, so they may be set after
 * construction and may stay empty.
 */
#include "ListNavigation.h"

#include <QTimer>
#include <cstdlib>

qsizetype NextRowIndex(qsizetype selected, qsizetype count)
{
    if (count <= 0)
        return -1;
    if (selected < 0 || selected + 1 >= count)
        return 0;
    return selected + 1;
}

qsizetype PreviousRowIndex(qsizetype selected, qsizetype count)
{
    if (count <= 0)
        return -1;
    // A selection left beyond the end, such as row 7 of 5, also goes to the last row, 4.
    if (selected <= 0 || selected >= count)
        return count - 1;
    return selected - 1;
}

TQtRepeatTimer::TQtRepeatTimer()
    : m_timer(new QTimer)
{
    QObject::connect(m_timer, &QTimer::timeout, [this] {
        if (Tick)
            Tick();
    });
}

TQtRepeatTimer::~TQtRepeatTimer()
{
    // The timer has no parent, so it is deleted here, which also ends the connection whose lambda
    // uses this object.
    delete m_timer;
}

void TQtRepeatTimer::Start(int intervalMs)
{
    m_timer->start(intervalMs);
}

void TQtRepeatTimer::Stop()
{
    m_timer->stop();
}

bool TQtRepeatTimer::IsActive() const
{
    return m_timer->isActive();
}

TNavigationRepeat::TNavigationRepeat(TRepeatTimer &timer)
    : m_timer(timer)
{
    // Takes over the timer's single Tick, so each TNavigationRepeat needs a timer of its own, one
    // that outlives it.
    m_timer.Tick = [this] {
        if (Step)
            Step();
    };
}

void TNavigationRepeat::Press()
{
    m_timer.Start(IntervalMs);
}

void TNavigationRepeat::Release()
{
    m_timer.Stop();
    // Runs even when the press was too short for a single tick.
    if (Stopped)
        Stopped();
}

QList<TListKeyCommand> ListViewKeyCommands(int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    QList<TListKeyCommand> commands;
    if (control && key == Qt::Key_Z)
        commands.append(TListKeyCommand::Undo);
    if (control && key == Qt::Key_Y)
        commands.append(TListKeyCommand::Redo);
    if (control && key == Qt::Key_A)
        commands.append(TListKeyCommand::SelectAll);
    // Modifiers are not looked at from here on, so Ctrl+Delete deletes as well.
    if (key == Qt::Key_Delete)
        commands.append(TListKeyCommand::DeleteSelected);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        commands.append(TListKeyCommand::TakeSelectedRow);
    if (key == Qt::Key_Down || key == Qt::Key_Up)
        commands.append(TListKeyCommand::FollowSelection);
    return commands;
}

bool DragDistanceReached(QPoint press, QPoint now)
{
    // Each axis counts alone: a move of 1 and 1 is not enough, 2 and 0 is.
    return std::abs(now.x() - press.x()) >= DragStartPixels || std::abs(now.y() - press.y()) >= DragStartPixels;
}

#pragma once

#include <QList>
#include <QPoint>
#include <QtGlobal>
#include <functional>

class QTimer;

// Moving through the edited list without a widget: the Next and Previous
// buttons with their auto-repeat, the keys of the list view and the start of
// a drag.

// The row after selected, 0 after the last one (and from no row or a row
// outside the list); -1 for an empty list.
qsizetype NextRowIndex(qsizetype selected, qsizetype count);
// The row before selected, the last one before the first (and from no row or
// a row outside the list); -1 for an empty list.
qsizetype PreviousRowIndex(qsizetype selected, qsizetype count);

// A repeating timer the navigation drives; the editor uses a QTimer, tests a
// fake clock they advance by hand.
class TRepeatTimer
{
public:
    virtual ~TRepeatTimer() = default;
    // Starts (or restarts) ticking every interval; the first tick comes one
    // interval after the start.
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;

    std::function<void()> Tick;
};

class TQtRepeatTimer : public TRepeatTimer
{
public:
    TQtRepeatTimer();
    ~TQtRepeatTimer() override;
    void Start(int intervalMs) override;
    void Stop() override;
    bool IsActive() const override;

private:
    QTimer *m_timer;
};

// One navigation button (TimerNext or TimerPrevious with its button): while
// it is held the timer steps one row every 125 ms; the release stops it and
// then lets the owner fill the boxes from the row reached. A press shorter
// than one interval moves nothing.
class TNavigationRepeat
{
public:
    static constexpr int IntervalMs = 125;

    explicit TNavigationRepeat(TRepeatTimer &timer);

    // One tick: the owner steps its selected row (NextRowIndex or
    // PreviousRowIndex) and shows it, without touching the boxes.
    std::function<void()> Step;
    // The timer stopped: the owner fills the name and value boxes (and the
    // swatch) from the selected row.
    std::function<void()> Stopped;

    void Press();
    void Release();
    bool IsRepeating() const { return m_timer.IsActive(); }

private:
    TRepeatTimer &m_timer;
};

// The list view's key-release commands, in the order they run; each test is
// made independently of the others.
enum class TListKeyCommand {
    Undo,            // Ctrl+Z
    Redo,            // Ctrl+Y
    SelectAll,       // Ctrl+A
    DeleteSelected,  // Delete
    TakeSelectedRow, // Enter (either Return key)
    FollowSelection, // Up and Down, after the view has moved its selection
};
QList<TListKeyCommand> ListViewKeyCommands(int key, Qt::KeyboardModifiers modifiers);

// Dragging a row: the pointer must move at least this many pixels
// horizontally or vertically from the press before the view is asked to
// start a drag (the platform's own start distance then applies as well).
constexpr int DragStartPixels = 2;
bool DragDistanceReached(QPoint press, QPoint now);

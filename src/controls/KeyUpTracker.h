#pragma once

#include <QKeyEvent>
#include <QSet>

// Key-up handlers act only on a release whose press this widget received: a
// release left over from a dialog closed by a key press, or arriving after the
// focus came back, must not trigger anything. Auto-repeat releases never count.
class KeyUpTracker
{
public:
    void pressed(const QKeyEvent *event)
    {
        if (!event->isAutoRepeat() && isRealKey(event->key()))
            m_down.insert(event->key());
    }

    // True when this release completes a press that was seen here.
    bool released(const QKeyEvent *event)
    {
        if (event->isAutoRepeat())
            return false;
        return m_down.remove(event->key());
    }

    // Presses seen before the focus went elsewhere are stale: their releases
    // went to another widget.
    void clear() { m_down.clear(); }

private:
    static bool isRealKey(int key) { return key != 0 && key != Qt::Key_unknown; }
    QSet<int> m_down;
};

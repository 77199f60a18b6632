#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

// Files dropped anywhere on a window go to one handler; the edit boxes, which
// take dropped text, pass dropped files on to the window. The drops are
// caught before any widget of the window sees them, so controls made after
// the filter pass dropped files on too. The handler runs guarded. The filter
// belongs to the window.
class TFileDropFilter : public QObject
{
public:
    TFileDropFilter(QWidget *window, std::function<void(const QStringList &files)> handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<void(const QStringList &)> m_handler;
};

/*
 * Watches drag and drop events across the whole application and claims those that carry local
 * files to one window. Other events pass through untouched, so dropped text still reaches the edit
 * boxes. The application object must exist before a filter is constructed.
 */
#include "FileDropFilter.h"

#include "mainwindow/Guarded.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

QStringList LocalFiles(const QMimeData *mime)
{
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

TFileDropFilter::TFileDropFilter(QWidget *window, std::function<void(const QStringList &)> handler)
    : QObject(window)
    , m_window(window)
    , m_handler(std::move(handler))
{
    window->setAcceptDrops(true);
    QCoreApplication::instance()->installEventFilter(this);
}

bool TFileDropFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // The widget check must come first, as the cast is valid only for widgets.
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types.
    auto *drop = static_cast<QDropEvent *>(event);
    const QStringList files = LocalFiles(drop->mimeData());
    if (files.isEmpty())
        return false;
    // Enter and move must be accepted too, or Qt would not deliver the drop.
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        RunGuarded([this, files] { m_handler(files); });
    return true;
}

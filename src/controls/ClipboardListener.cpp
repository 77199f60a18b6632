#include "ClipboardListener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

QClipboard *applicationClipboard()
{
    // A bare QCoreApplication has no clipboard, and asking QGuiApplication
    // for one then would crash.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard();
}

} // namespace

bool ClipboardListenerAvailable()
{
    return applicationClipboard() != nullptr;
}

std::optional<QString> ClipboardText()
{
    QClipboard *clipboard = applicationClipboard();
    if (!clipboard)
        return std::nullopt;
    const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

TClipboardListener::TClipboardListener(QObject *parent)
    : QObject(parent)
{
    Start();
}

TClipboardListener::~TClipboardListener()
{
    Stop();
}

bool TClipboardListener::Start()
{
    if (m_listening)
        return true;
    QClipboard *clipboard = applicationClipboard();
    if (!clipboard)
        return false;
    // The clipboard may change inside one of the window's handlers: the
    // notice is posted and waits for the event loop. A notice posted before a
    // Stop belongs to an older generation and is dropped.
    const quint64 generation = ++m_generation;
    m_connection = connect(clipboard, &QClipboard::dataChanged, this, [this, generation] {
        QMetaObject::invokeMethod(
            this, [this, generation] { deliver(generation); }, Qt::QueuedConnection);
    });
    m_listening = bool(m_connection);
    return m_listening;
}

void TClipboardListener::Stop()
{
    if (m_connection)
        disconnect(m_connection);
    m_connection = {};
    m_listening = false;
    ++m_generation;
}

void TClipboardListener::deliver(quint64 generation)
{
    if (m_listening && generation == m_generation)
        emit ClipboardChange(this);
}

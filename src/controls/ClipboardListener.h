#pragma once

#include <QObject>
#include <QString>
#include <optional>

// Tells its owner when the system clipboard's contents change. The notice is
// delivered on the next pass of the event loop, never in the middle of the
// handler that changed the clipboard (the window's own copies included), one
// notice per change.
//
// Listening never fails loudly: without a GUI application (no clipboard) the
// listener simply never reports anything, so start-up goes on.
class TClipboardListener : public QObject
{
    Q_OBJECT

public:
    // Starts listening at once when a clipboard is available.
    explicit TClipboardListener(QObject *parent = nullptr);
    ~TClipboardListener() override;

    // Starts (again) listening; false when no clipboard is available.
    bool Start();
    // Stops listening; notices still queued are dropped.
    void Stop();
    bool IsListening() const { return m_listening; }

signals:
    // The clipboard changed; connect the window's ClipboardChanged.
    void ClipboardChange(TClipboardListener *sender);

private:
    void deliver(quint64 generation);

    bool m_listening = false;
    quint64 m_generation = 0;
    QMetaObject::Connection m_connection;
};

// True when the application has a clipboard to listen to.
bool ClipboardListenerAvailable();

// The clipboard's text when it holds text, nothing otherwise (also when the
// application has no clipboard).
std::optional<QString> ClipboardText();

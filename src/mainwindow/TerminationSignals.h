#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns the signals that ask a program to end (SIGTERM, SIGINT, SIGHUP: a
// logout, `kill`, Ctrl+C, a closed terminal) into a call on the event loop,
// so the program can close its main window the ordinary way and save its
// settings, instead of dying at once. The signal handler only writes a byte
// to a pipe (nothing else is safe inside a handler); the event loop reads it
// and calls `requested`. A signal that comes before the loop runs waits in the
// pipe. One instance at a time; its end puts the previous handlers back.
// Elsewhere than on Unix it does nothing.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(std::function<void()> requested, QObject *parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // Whether the handlers are in place.
    bool Installed() const { return m_installed; }

private:
    void Drain();

    std::function<void()> m_requested;
    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};

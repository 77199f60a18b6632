/*
 * Routes modal dialogs through one process-wide runner that a scope can replace, and centres
 * windows on the primary screen. Each scope puts back the runner it found, so nested scopes must
 * end in reverse order.
 */
#include "ModalDialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {

TModalRunner &Runner()
{
    static TModalRunner runner;
    return runner;
}

} // namespace

int ShowModal(QDialog &dialog)
{
    // An empty std::function tests false, which leaves the dialog to its own exec.
    if (const TModalRunner &runner = Runner())
        return runner(dialog);
    return dialog.exec();
}

TModalRunnerScope::TModalRunnerScope(TModalRunner runner)
    : m_previous(std::exchange(Runner(), std::move(runner)))
{
}

TModalRunnerScope::~TModalRunnerScope()
{
    Runner() = std::move(m_previous);
}

void CentreOnDesktop(QWidget &window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

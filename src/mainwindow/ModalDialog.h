#pragma once

#include <functional>

class QDialog;

// Shows a dialog modally and gives its result (QDialog::Accepted or
// Rejected). The program's runner is QDialog::exec. A test installs its own
// runner, which drives the dialog without a modal loop and ends it, so no
// test ever waits on a modal window.
using TModalRunner = std::function<int(QDialog &dialog)>;

int ShowModal(QDialog &dialog);

// Installs a runner for the scope's life.
class TModalRunnerScope
{
public:
    explicit TModalRunnerScope(TModalRunner runner);
    ~TModalRunnerScope();
    TModalRunnerScope(const TModalRunnerScope &) = delete;
    TModalRunnerScope &operator=(const TModalRunnerScope &) = delete;

private:
    TModalRunner m_previous;
};

class QWidget;

// Moves the window so that it stands in the middle of the primary screen's
// work area (on several monitors, the middle of the whole desktop could fall
// between two screens).
void CentreOnDesktop(QWidget &window);

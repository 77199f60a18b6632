// The options and about dialogs, opened from the toolbar, and the restart
// that a change of portable mode needs.

#include "main.h"

#include "MainSettings.h"
#include "ModalDialog.h"
#include "Prompts.h"
#include "Services.h"
#include "aboutunit.h"
#include "optionunit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QToolButton>

void TMainForm::ConnectDialogHandlers()
{
    Bind(btnOptions, &QToolButton::clicked, &TMainForm::btnOptionsClick);
    Bind(btnAbout, &QToolButton::clicked, &TMainForm::btnAboutClick);
}

void TMainForm::btnOptionsClick()
{
    TOptionForm dialog(this);
    const int result = ShowModal(dialog);
    if (result != QDialog::Accepted || PortableMode == dialog.PortableAtOpen)
        return;
    if (!dialog.MarkerWritten) {
        // The new instance would start in the old mode: nothing to restart
        // for, and this run keeps telling the mode it is in.
        PortableMode = dialog.PortableAtOpen;
        return;
    }
    if (Services().prompts->ConfirmOkCancel(RestartQuestionText(), ConfirmationTitle())) {
        if (!RestartApplication())
            Services().prompts->Error(NoWritePermissionText(QString()), ApplicationTitle());
        return;
    }
    PortableMode = dialog.PortableAtOpen;
    if (!WritePortableMarkerChoice(PortableMarkerFile, PortableMode))
        Services().prompts->Error(NoWritePermissionText(QFileInfo(PortableMarkerFile).absolutePath()),
                                  ApplicationTitle());
}

void TMainForm::btnAboutClick()
{
    TAboutForm about(this);
    ShowModal(about);
}

bool TMainForm::RestartApplication()
{
    if (!Services().launcher->StartProcess(QCoreApplication::applicationFilePath(), {}))
        return false;
    close();
    return true;
}

#include "Application.h"

#include "MainGlobals.h"
#include "MainSettings.h"
#include "QtServices.h"
#include "TerminationSignals.h"
#include "controls/QtColor.h"
#include "controls/QtScreenAccess.h"
#include "listeditor/editlistunit.h"
#include "listeditor/newformunit.h"
#include "main.h"
#include "moduleunit.h"

#include <QApplication>

#if defined(SPECTRELLE_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#include <thread>
#endif

TMainForm *MainForm = nullptr;
TNewListForm *NewListForm = nullptr;
TEditListForm *EditListForm = nullptr;
TModuleForm *ModuleForm = nullptr;

void ConfigureApplication()
{
    QCoreApplication::setApplicationName(ApplicationName());
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InstallPaletteSystemColorResolver();
}

int RunApplication(const std::function<void()> &started)
{
    InitialiseMainUnit();

    MainForm = new TMainForm;
    NewListForm = new TNewListForm(*MainForm);
    EditListForm = new TEditListForm;
    ModuleForm = new TModuleForm(MainForm);
    QObject::connect(MainForm, &TMainForm::Closed, qApp, [] { QCoreApplication::exit(0); });

    MainForm->show();
    if (started)
        started();
    const int result = QApplication::exec();

    delete ModuleForm;
    ModuleForm = nullptr;
    delete EditListForm;
    EditListForm = nullptr;
    delete NewListForm;
    NewListForm = nullptr;
    delete MainForm;
    MainForm = nullptr;

    FinaliseMainUnit();
    return result;
}

int SpectrelleMain(int argc, char *argv[])
{
#if defined(SPECTRELLE_HAVE_FONTCONFIG)
    // Reading the font configuration is the largest single cost before the
    // window can show, and the first edit box waits for it. It needs nothing
    // from Qt, so it runs while the application connects to the display;
    // Qt's own call then finds it done.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfiguration.join();
#else
    QApplication app(argc, argv);
#endif
    ConfigureApplication();
    QtServices services;
    QtScreenServices screen;
    // A logout, `kill` or a closed terminal closes the main window as its
    // close button does, so the settings are saved as at every end.
    const TerminationSignals endingSignals([] {
        if (MainForm)
            MainForm->close();
    });
    return RunApplication();
}

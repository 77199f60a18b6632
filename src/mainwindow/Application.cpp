#include "Application.h"

#include "MainGlobals.h"
#include "MainSettings.h"
#include "QtServices.h"
#include "controls/QtColor.h"
#include "controls/QtScreenAccess.h"
#include "listeditor/editlistunit.h"
#include "listeditor/newformunit.h"
#include "main.h"
#include "moduleunit.h"

#include <QApplication>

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
    NewListForm = new TNewListForm;
    EditListForm = new TEditListForm;
    ModuleForm = new TModuleForm;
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
    QApplication app(argc, argv);
    ConfigureApplication();
    QtServices services;
    QtScreenServices screen;
    return RunApplication();
}

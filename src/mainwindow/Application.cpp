#include "Application.h"

#include "MainGlobals.h"
#include "MainSettings.h"
#include "QtServices.h"
#include "TerminationSignals.h"
#include "controls/QtColor.h"
#include "controls/QtScreenAccess.h"
#include "listeditor/EditListGlobals.h"
#include "listeditor/editlistunit.h"
#include "listeditor/newformunit.h"
#include "main.h"
#include "moduleunit.h"

#include <QApplication>
#include <QTimer>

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

namespace {

// Within RunApplication: the side windows may be made.
bool SideWindowsWanted = false;

// Should the main window never paint (hidden at once), the side windows come
// this long after the start all the same.
constexpr int SideWindowsAtTheLatestMs = 1000;

// Makes the side windows once the main window has painted for the first
// time: they are not needed for it, and the editor alone costs about as much
// as the main window's controls.
class TFirstPaintWatch : public QObject
{
public:
    explicit TFirstPaintWatch(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { CreateSideWindows(); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void CreateSideWindows()
{
    if (!SideWindowsWanted || !MainForm)
        return;
    if (!NewListForm)
        NewListForm = new TNewListForm(*MainForm);
    if (!EditListForm)
        EditListForm = new TEditListForm;
    if (!ModuleForm)
        ModuleForm = new TModuleForm(MainForm);
}

int RunApplication(const std::function<void()> &started)
{
    InitialiseMainUnit();
    InitialiseEditListUnit();

    MainForm = new TMainForm;
    QObject::connect(MainForm, &TMainForm::Closed, qApp, [] { QCoreApplication::exit(0); });
    SideWindowsWanted = true;
    new TFirstPaintWatch(MainForm);
    QTimer::singleShot(SideWindowsAtTheLatestMs, qApp, [] { CreateSideWindows(); });

    MainForm->show();
    if (started)
        started();
    const int result = QApplication::exec();
    SideWindowsWanted = false;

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

// The main window's start-up and shut-down: where the data lives, reading
// every setting into the controls, and writing them back at the end.

#include "main.h"

#include "CurrentColorLogic.h"
#include "Guarded.h"
#include "MainSettings.h"
#include "Prompts.h"
#include "Services.h"
#include "SideWindowPlacement.h"
#include "colour/ColorNotation.h"
#include "colour/MyIniFiles.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/qvmColorComboBoxEX.h"
#include "controls/ActiveCtrls.h"
#include "controls/AlphaPreviewPanel.h"
#include "controls/AlphaSlider.h"
#include "controls/ClipboardListener.h"
#include "controls/ColorPanel.h"
#include "controls/PanelUndoRedo.h"
#include "controls/QtColor.h"
#include "controls/SpinEdit.h"
#include "controls/ToolButton.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>

namespace {

// Hints of every window are shown on a pale yellow.
constexpr TGraphicsColor HintColor = 0xDBF7F9;

// Sets both the limit of seZoom and the range written in its hint, so the two agree.
constexpr int ZoomMaximum = 25;

} // namespace

void RunGuardedHandler(TMainForm *form, void (TMainForm::*handler)())
{
    RunGuarded([form, handler] { (form->*handler)(); });
}

// The order matters. The Connect functions bind to controls that CreateControls has made, and
// FormCreate then fills those controls with the handlers already attached.
TMainForm::TMainForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("MainForm"));
    // A provisional caption; LocateSettingsFile sets it again once portable mode is known.
    setWindowTitle(MainCaption(false));
    CreateControls();
    ConnectColourHandlers();
    ConnectValueFieldHandlers();
    ConnectUndoHandlers();
    ConnectStackHandlers();
    ConnectColorListHandlers();
    ConnectChromeHandlers();
    ConnectPickerHandlers();
    ConnectDialogHandlers();
    FormCreate();
}

// Runs while the child controls still exist, since QWidget deletes them only after this body.
// FormDestroy reads the settings out of them.
TMainForm::~TMainForm()
{
    FormDestroy();
}

TGraphicsColor TMainForm::CurrentColor() const
{
    return pnNewColor->color();
}

void TMainForm::FormCreate()
{
    // Start-up never stops half-way: a step that fails is logged and the
    // window goes on with what the earlier steps left.
    RunLogged("Clipboard listener", [this] { CreateClipboardNotifier(); });

    QVMColorComboBoxEX->SetSeparator1(ListSeparator1);
    QVMColorComboBoxEX->SetSeparator2(ListSeparator2);

    RunLogged("Locating the settings", [this] {
        const QString programFolder = Services().folders->ProgramFolder();
        // Provisional: LocateSettingsFile replaces it with the user's data folder unless the
        // program runs in portable mode.
        DataDir = programFolder;
        PortableMarkerFile = programFolder + PortableMarkerName();
        // Must be known before LocateSettingsFile, which branches on it.
        PortableMode = ReadPortableMarker(PortableMarkerFile);
        LocateSettingsFile();
    });

    // Slots count from 1 and are found by object name, pStack1 onwards. ApplySettings colours the
    // panels through this table, so it is filled first.
    for (int slot = 1; slot <= TStackPanels::Count; ++slot)
        StackPanels[slot] = findChild<TColorPanel *>(QStringLiteral("pStack") + QString::number(slot));

    // Declared outside the steps so that a failed read leaves the default values here, and the
    // later steps apply those.
    TMainSettings settings;
    RunLogged("Reading the settings", [&settings] {
        const TIniFile ini(SettingsFile);
        settings = ReadMainSettings(ini);
    });
    RunLogged("Applying the settings", [this, &settings] { ApplySettings(settings); });
    const TGraphicsColor startColor = settings.pnNieuweKleur;

    // The three widths build on each other. With pnStack 200 wide, pnNewColor 100 and pnColorNames
    // 150, they come to 200, 315 and 470.
    CollapsedWidth = pnStack->width();
    NormalWidth = CollapsedWidth + pnNewColor->width() + 15;
    FullWidth = NormalWidth + pnColorNames->width() + 5;
    SetWindowWidth(NormalWidth);

    RunLogged("Stay on top", [this] { ApplyStayOnTop(); });

    // Needs the notation that ApplySettings chose in CopyAs. The colour is passed in because
    // pnNewColor does not hold it yet.
    EdColor->setText(ColorToNotationText(startColor, false));

    // Follows ApplySettings, which sets the maximum number of undo steps.
    InitialiseUndoMemory(startColor);

    pnNewColor->setColor(startColor);
    AlphaPicker->setColor(startColor);
    pnNewColor->setFontColor(ContrastColor(startColor));

    QVMColorComboBoxEX->SetShowNames(OptShowColorNames);

    QPalette tip = QToolTip::palette();
    // Both colour groups are set, so a hint looks the same whether or not its window is active.
    tip.setColor(QPalette::Inactive, QPalette::ToolTipBase, GraphicsColorToQColor(HintColor));
    tip.setColor(QPalette::Active, QPalette::ToolTipBase, GraphicsColorToQColor(HintColor));
    QToolTip::setPalette(tip);

    RunLogged("Window border", [this] { ApplyBorder(); });

    tmrPicker->stop();
    seZoom->setMaximum(ZoomMaximum);
    seZoom->setToolTip(QStringLiteral(" Zoom 1 .. ") + QString::number(ZoomMaximum) + QStringLiteral(" "));

    CopyAs->setToolTip(NotationCaption(CopyAs->currentIndex()));

    // The panels are laid out for a full window; a stored BigSmall of false
    // then collapses it, so that OptFullWindow always tells the truth.
    const bool startFull = OptFullWindow;
    // Overwrites the stored choice, which is why startFull is read first. btnPlusMinClick then
    // starts from a full window and collapses it.
    OptFullWindow = true;
    RunLogged("Module layout", [this] { LayoutModules(); });
    if (!startFull)
        RunLogged("Collapsing the window", [this] { btnPlusMinClick(); });

    UpdateAlphaPreview();
    lbAlpha->setText(AlphaLabelCaption(BCPanel->opacity()));

    RunLogged("Stack list", [this] { RebuildStackList(); });
    RunLogged("Tray icon", [this] { InstallTrayIcon(); });

    // Comes last because the test uses the window's size, which the layout, the border and a
    // possible collapse may still change.
    KeepWindowReachable();
}

// Settles SettingsFile, the caption and, outside portable mode, DataDir. If it fails before
// SettingsFile is set, the name stays empty and FormDestroy saves nothing.
void TMainForm::LocateSettingsFile()
{
    if (PortableMode) {
        const QString programFolder = Services().folders->ProgramFolder();
        // mkpath also succeeds when the folder already exists, so the warning means a real
        // failure. Start-up goes on regardless.
        if (!QDir().mkpath(programFolder))
            qWarning("Program folder %s cannot be created", qUtf8Printable(programFolder));
        SettingsFile = SettingsFileName(programFolder);
        setWindowTitle(MainCaption(true));
        try {
            WritePortableMarkerAtStart(PortableMarkerFile);
        } catch (...) {
            // SettingsFile is already set by now, so after the message the program carries on in
            // portable mode.
            Services().prompts->Message(QStringLiteral("ERROR"));
        }
    } else {
        DataDir = Services().folders->UserDataFolder();
        if (!QDir().mkpath(DataDir))
            qWarning("Data folder %s cannot be created; settings and lists will not be saved",
                     qUtf8Printable(DataDir));
        SettingsFile = SettingsFileName(DataDir);
        setWindowTitle(MainCaption(false));
    }
}

void TMainForm::ApplySettings(const TMainSettings &s)
{
    move(s.Left, s.Top);
    seZoom->setValue(s.spZoom);
    // Only the pickers take the colour here; FormCreate gives it to pnNewColor later.
    ShowColorInPickers(s.pnNieuweKleur);
    // Slots start at 1 and the stored colours at 0, so slot 1 takes StackColors[0].
    for (int slot = 1; slot <= TStackPanels::Count; ++slot)
        StackPanels[slot]->setColor(s.StackColors[std::size_t(slot - 1)]);
    spAlpha->setValue(s.spValue);

    // The lists are files: a failure there must not keep the settings read
    // after them from taking effect (the exit would write back the unit's
    // blank state in their place).
    RunLogged("Writing the built-in colour lists", [this] { WriteBuiltInColorLists(); });
    // Comes after the built-in lists because writing them changes CurrentListFile; the list opened
    // here is the one that stays.
    RunLogged("Opening the colour list", [this, &s] { OpenStartColorList(s); });

    HSLPercentSelected = s.lHSLperc;
    CopyAs->setCurrentIndex(s.CopyAs);
    // These options are only stored here. FormCreate acts on them afterwards through
    // ApplyStayOnTop, ApplyBorder, SetShowNames and the module layout.
    OptStayOnTop = s.lOnTop;
    OptFullWindow = s.BigSmall;
    OptShowColorNames = s.ShowColorNames;
    OptAutoCopy = s.lAuto;
    OptShowTitleBar = s.ShowTitleBar;
    OptEscapeAction = s.iEscapeButton;
    lSortColorLD = s.lSortColorLD;
    // An index beyond a chooser's items (a damaged file) leaves its choice.
    const auto choose = [](QComboBox *combo, int index) {
        // With three items, 0 to 2 are accepted. QComboBox would answer an index outside its items
        // by selecting nothing.
        if (index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
    };
    choose(cbRGB, s.cbRGB);
    choose(cbHSL, s.cbHSL);
    choose(cbHSV, s.cbHSV);
    choose(cbCMYK, s.cbCMYK);

    pnNewColor->setCaption(s.CCCaption);
    BCPanel->setCaption(s.BCPanel);

    // Read by LayoutModules later in start-up, so it must be set before that.
    ModuleFlags = s.Modules;

    pnUndoRedo->SetMaxUndoSteps(s.MaxUndoSteps);

    UpdateToolbarHint();
}

void TMainForm::KeepWindowReachable()
{
    // A position stored while a monitor that is gone now was attached would
    // leave the program's only window where nobody can see or reach it.
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    if (WindowReachesAScreen(pos(), size(), screens))
        return;
    // The primary screen need not begin at (0, 0), so the default position is added to its corner:
    // a screen starting at (1920, 0) gives 1920 + DefaultWindowLeft. Without a screen the window
    // stays put.
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        move(primary->geometry().topLeft() + QPoint(DefaultWindowLeft, DefaultWindowTop));
}

void TMainForm::FormShow()
{
    HighlightSelectedNotation();
    LayoutModules();
}

bool TMainForm::FormCloseQuery()
{
    // Closing is never refused here; a false would make closeEvent ignore the event.
    return true;
}

// The counterpart of ApplySettings: collects the live state of the controls and option variables
// for FormDestroy to write.
TMainSettings TMainForm::SettingsFromControls() const
{
    TMainSettings s;
    s.Top = y();
    s.Left = x();
    s.spZoom = seZoom->value();
    s.pnNieuweKleur = CurrentColor();
    s.ColorComboBox = QVMColorComboBoxEX->ItemIndex();
    s.kleurenlijst = CurrentListFile;
    for (int slot = 1; slot <= TStackPanels::Count; ++slot) {
        // A slot whose panel was not found keeps the default colour of TMainSettings.
        if (const TColorPanel *panel = StackPanels[slot])
            s.StackColors[std::size_t(slot - 1)] = panel->color();
    }
    s.spValue = spAlpha->value();
    s.CopyAs = CopyAs->currentIndex();
    s.lOnTop = OptStayOnTop;
    s.BigSmall = OptFullWindow;
    s.ClientHeight = height();
    s.CapButton = btnPlusMin->Caption();
    s.ImageIndex = btnPlusMin->ImageIndex();
    s.ShowColorNames = OptShowColorNames;
    s.lAuto = OptAutoCopy;
    s.ShowTitleBar = OptShowTitleBar;
    s.iEscapeButton = OptEscapeAction;
    s.lHSLperc = HSLPercentSelected;
    s.cbRGB = cbRGB->currentIndex();
    s.cbHSL = cbHSL->currentIndex();
    s.cbHSV = cbHSV->currentIndex();
    s.cbCMYK = cbCMYK->currentIndex();
    s.CCCaption = pnNewColor->caption();
    s.BCPanel = BCPanel->caption();
    s.Modules = ModuleFlags;
    s.MaxUndoSteps = pnUndoRedo->MaxUndoSteps();
    return s;
}

void TMainForm::FormDestroy()
{
    if (m_destroyed)
        return;
    // Set before the work starts, so a second call, such as the destructor's after an explicit
    // one, does nothing.
    m_destroyed = true;

    // An automatic copy still waiting for the event loop is made now.
    FlushAutoCopy();
    RemoveTrayIcon();
    delete ClipboardNotifier;
    ClipboardNotifier = nullptr;

    // No settings file was located at start-up, so neither the settings nor the marker is written.
    if (SettingsFile.isEmpty())
        return;
    RunLogged("Saving the settings", [this] {
        TIniFile ini(SettingsFile);
        WriteMainSettings(ini, SettingsFromControls());
    });
    // A separate step, so a failure to save the settings does not stop the marker from being
    // written. It records PortableMode as it stands now, for the next start to read.
    RunLogged("Writing the portable marker", [] { WritePortableMarkerAtExit(PortableMarkerFile, PortableMode); });
}

void TMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; FormShow runs only for shows made by the program.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Starts as true so that a query that fails with an exception still lets the window close.
    bool canClose = true;
    RunGuarded([this, &canClose] { canClose = FormCloseQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    // Nothing is saved here: the settings are written by FormDestroy, which the destructor calls.
    emit Closed();
}

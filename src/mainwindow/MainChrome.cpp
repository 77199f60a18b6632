// The window's frame: its three widths, the module panels under the toolbar
// and collapsing to the toolbar, moving the window by its background and
// keeping the side windows beside it, stay on top and the title bar, the
// window-wide keys, help, the tray, the caption switches and the wheel
// guards.

#include "main.h"

#include "Application.h"
#include "Guarded.h"
#include "MainSettings.h"
#include "ModuleLayout.h"
#include "Prompts.h"
#include "Services.h"
#include "SideWindowPlacement.h"
#include "colour/MyIniFiles.h"
#include "controls/AlphaPreviewPanel.h"
#include "controls/ColorPanel.h"
#include "controls/ImageList.h"
#include "controls/KeyUpTracker.h"
#include "controls/ToolButton.h"
#include "controls/uScreenColorPicker.h"
#include "listeditor/editlistunit.h"
#include "listeditor/newformunit.h"
#include "moduleunit.h"
#include "platform/SystemTray.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

namespace {

// The window's blend value while it is dragged, of 255.
constexpr int DragAlphaBlendValue = 200;

constexpr int ShowAllImage = 4;
constexpr int HideAllImage = 5;
constexpr int CollapsedImage = 59;
constexpr int FullImage = 60;

QString HelpFileName()
{
    return QStringLiteral("SpectrelleHelp.chm");
}

SystemTray *Tray()
{
    return Services().tray;
}

// Ctrl+X cuts the selection of a text box; there it must not also empty the
// colour undo memory.
bool IsTextBox(const QWidget *w)
{
    if (!w)
        return false;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return true;
    const auto *combo = qobject_cast<const QComboBox *>(w);
    return combo && combo->isEditable();
}

// The mouse on MovePanel, pnColorNames and ToolBar1, as the window's move
// handlers take it.
class TMoveFilter : public QObject
{
public:
    explicit TMoveFilter(TMainForm *form)
        : QObject(form)
        , m_form(form)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *sender = static_cast<QWidget *>(watched);
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        // Only the control's own background moves the window: a mouse event
        // that a child (a module panel, a label, a button) let travel on to
        // its parent is not one, unless a move is under way.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!DraggingWindow && sender->childAt(mouse->position().toPoint()))
            return false;
        switch (type) {
        case QEvent::MouseButtonPress: {
            const auto *e = static_cast<QMouseEvent *>(event);
            const QPoint pos = e->position().toPoint();
            const QPoint global = e->globalPosition().toPoint();
            RunGuarded([&] { m_form->MovePanelMouseDown(sender, e->button(), pos, global); });
            break;
        }
        case QEvent::MouseMove: {
            const auto *e = static_cast<QMouseEvent *>(event);
            const QPoint global = e->globalPosition().toPoint();
            RunGuarded([&] { m_form->MovePanelMouseMove(sender, global); });
            break;
        }
        case QEvent::MouseButtonRelease:
            RunGuarded([&] { m_form->MovePanelMouseUp(sender); });
            break;
        default:
            break;
        }
        return false;
    }

private:
    TMainForm *m_form;
};

// The window previews every key: presses and releases that reach any of its
// widgets come here first, once each (not again as they propagate to the
// parents). A release counts only when its press came here too.
class TWindowKeyFilter : public QObject
{
public:
    explicit TWindowKeyFilter(TMainForm *form)
        : QObject(form)
        , m_form(form)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowDeactivate && watched == m_form) {
            // The releases of the presses seen so far go elsewhere.
            m_keys.clear();
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        if (!watched->isWidgetType() || !isFirstReceiver(static_cast<QWidget *>(watched)))
            return false;
        auto *e = static_cast<QKeyEvent *>(event);
        if (type == QEvent::KeyPress) {
            m_keys.pressed(e);
            const int key = e->key();
            const Qt::KeyboardModifiers modifiers = e->modifiers();
            RunGuarded([&] { m_form->FormKeyDown(key, modifiers); });
        } else if (m_keys.released(e)) {
            const int key = e->key();
            RunGuarded([&] { m_form->FormKeyUp(key); });
        }
        return false;
    }

private:
    // The widget a key event is delivered to first: the focus widget of this
    // window, or the window itself when nothing in it has the focus.
    bool isFirstReceiver(QWidget *w) const
    {
        if (w->window() != m_form)
            return false;
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->window() == m_form)
            return w == focus;
        return w == m_form;
    }

    TMainForm *m_form;
    KeyUpTracker m_keys;
};

// The wheel over the notation chooser is taken and does nothing: scrolling
// the window must not change what Copy puts on the clipboard.
class TWheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Wheel; }
};

// Clicks on the alpha preview, which has no click of its own.
class TClickFilter : public QObject
{
public:
    TClickFilter(QWidget *target, std::function<void()> clicked)
        : QObject(target)
        , m_clicked(std::move(clicked))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *w = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::MouseButtonPress)
            m_armed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        else if (event->type() == QEvent::MouseButtonRelease && m_armed) {
            m_armed = false;
            const auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint()))
                m_clicked();
        }
        return false;
    }

private:
    std::function<void()> m_clicked;
    bool m_armed = false;
};

} // namespace

void TMainForm::CreateChrome()
{
    btnShowAll = new TToolButton(MovePanel);
    btnShowAll->setObjectName(QStringLiteral("btnShowAll"));
    btnShowAll->setGeometry(pnNewColor->x() + pnNewColor->width() - 28, ScreenColorPicker1->y() + 2, 28, 28);
    btnShowAll->setAutoRaise(true);
    btnShowAll->setIconSize(QSize(20, 20));
    btnShowAll->setFocusPolicy(Qt::NoFocus);
    btnShowAll->setCursor(Qt::ArrowCursor);
    btnShowAll->SetImageIndex(ShowAllImage);
    btnShowAll->setToolTip(QStringLiteral("Show all Color Values "));

    pmAlgemeen->addSeparator();
    MenuItem6 = pmAlgemeen->addAction(QStringLiteral("Modules Menu ..."));
    MenuItem6->setObjectName(QStringLiteral("MenuItem6"));
    MenuItem3 = pmAlgemeen->addAction(QStringLiteral("Close Application"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));

    auto *mover = new TMoveFilter(this);
    for (QWidget *w : {MovePanel, pnColorNames, ToolBar1})
        w->installEventFilter(mover);

    new TWindowKeyFilter(this);
    CopyAs->installEventFilter(new TWheelGuard(CopyAs));
}

void TMainForm::ConnectChromeHandlers()
{
    CreateChrome();
    Bind(btnClose, &QToolButton::clicked, &TMainForm::btnCloseClick);
    Bind(MenuItem3, &QAction::triggered, &TMainForm::btnCloseClick);
    Bind(btnShowAll, &QToolButton::clicked, &TMainForm::btnShowAllClick);
    Bind(btnPlusMin, &QToolButton::clicked, &TMainForm::btnPlusMinClick);
    Bind(btnOnTop, &QToolButton::clicked, &TMainForm::StayonTop);
    Bind(btnShowTitleBar, &QToolButton::clicked, &TMainForm::btnShowTitleBarClick);
    Bind(btnModules, &QToolButton::clicked, &TMainForm::mnShowModulesClick);
    Bind(MenuItem6, &QAction::triggered, &TMainForm::mnShowModulesClick);
    Bind(btnHelp, &QToolButton::clicked, &TMainForm::btnHelpClick);
    Bind(btnOnTray, &QToolButton::clicked, &TMainForm::btnOnTrayClick);
    Bind(pnNewColor, &TColorPanel::clicked, &TMainForm::pnNewColorClick);
    new TClickFilter(BCPanel, [this] { RunGuardedHandler(this, &TMainForm::BCPanelClick); });
}

void TMainForm::InstallTrayIcon()
{
    SystemTray *tray = Tray();
    if (!tray)
        return;
    SystemTray::Handlers handlers;
    handlers.Clicked = [this] { RunGuardedHandler(this, &TMainForm::TrayIconClick); };
    handlers.MenuCaptions = {QStringLiteral("Show Tintoria"), QStringLiteral("Close Tintoria")};
    handlers.MenuItems = {[this] { RunGuardedHandler(this, &TMainForm::MenuItem1Click); },
                          [this] { RunGuardedHandler(this, &TMainForm::MenuItem2Click); }};
    tray->SetHandlers(std::move(handlers));
    tray->SetHint(QStringLiteral("Click to open Tintoria"));
    tray->SetVisible(true);
}

void TMainForm::RemoveTrayIcon()
{
    if (SystemTray *tray = Tray()) {
        tray->SetVisible(false);
        tray->SetHandlers({});
    }
}

void TMainForm::LayoutModules()
{
    LayoutModulesFor(ModuleFlags);
}

void TMainForm::LayoutModulesFor(const std::array<bool, ModuleCount> &flags)
{
    TModuleHeights h;
    h.ToolBar = ToolBar1->height();
    h.Basic = pnBasic->height();
    h.RGB = pnRGB->height();
    h.HSV = pnHSV->height();
    h.Stack = pnStack->height();
    h.Bottom = pnBottomPanel->height();
    const TModuleLayout l = ComputeModuleLayout(flags, h);

    pnBasic->move(0, h.ToolBar);
    pnRGB->move(0, l.RGBTop);
    pnHSV->move(0, l.HSVTop);
    pnStack->move(0, l.StackTop);
    const std::array<QWidget *, 5> panels = {pnBasic, pnRGB, pnHSV, pnStack, pnBottomPanel};
    for (std::size_t i = 0; i < panels.size(); ++i)
        panels[i]->setVisible(l.Visible[i]);

    FullClientHeight = l.ClientHeight;
    // A collapsed window keeps its toolbar's height (and its bottom panel
    // out of the way) until it is expanded.
    if (OptFullWindow) {
        pnBottomPanel->move(0, l.BottomTop);
        SetClientHeight(l.ClientHeight);
    }
}

void TMainForm::btnShowAllClick()
{
    if (ValuesHidden) {
        SetWindowWidth(FullWidth);
        pnColorNames->show();
        btnShowAll->SetImageIndex(HideAllImage);
        btnShowAll->setToolTip(QStringLiteral("Hide all Color Values "));
        FillAllNotationEdits(CurrentColor());
    } else {
        SetWindowWidth(NormalWidth);
        pnColorNames->hide();
        btnShowAll->SetImageIndex(ShowAllImage);
        btnShowAll->setToolTip(QStringLiteral("Show all Color Values "));
    }
    ValuesHidden = !ValuesHidden;
}

void TMainForm::btnPlusMinClick()
{
    if (OptFullWindow) {
        SetClientHeight(ToolBar1->height());
        SetWindowWidth(CollapsedWidth);
        btnPlusMin->SetImageIndex(CollapsedImage);
        HideSideWindowsForCollapse();
    } else {
        SetClientHeight(FullClientHeight);
        SetWindowWidth(ValuesHidden ? NormalWidth : FullWidth);
        btnPlusMin->SetImageIndex(FullImage);
        pnBottomPanel->move(0, FullClientHeight - pnBottomPanel->height());
    }
    OptFullWindow = !OptFullWindow;
    MaakplnZoomZichtbaar(ZoomMousePos());
}

void TMainForm::HideSideWindowsForCollapse()
{
    if (EditListForm && EditListForm->isVisible()) {
        EditListForm->hide();
        EditorToggledOn = false;
    }
    if (NewListForm && NewListForm->isVisible()) {
        NewListForm->hide();
        NewListToggledOn = false;
    }
    if (ModuleForm && ModuleForm->isVisible())
        ModuleForm->hide();
}

void TMainForm::MovePanelMouseDown(QWidget *, Qt::MouseButton Button, QPoint Pos, QPoint GlobalPos)
{
    if (Button != Qt::LeftButton)
        return;
    DraggingWindow = true;
    MoveStartX = Pos.x();
    MoveStartY = Pos.y();
    // The window follows the pointer's travel since the press: the pointer's
    // position in the moving control lags behind the window manager.
    m_moveGlobalStart = GlobalPos;
    m_moveWindowStart = pos();
    setWindowOpacity(DragAlphaBlendValue / 255.0);
}

void TMainForm::MovePanelMouseMove(QWidget *, QPoint GlobalPos)
{
    if (!DraggingWindow)
        return;
    move(m_moveWindowStart + (GlobalPos - m_moveGlobalStart));
}

void TMainForm::MovePanelMouseUp(QWidget *Sender)
{
    DraggingWindow = false;
    setWindowOpacity(1.0);
    MaakplnZoomZichtbaar(ZoomMousePos());
    // A move by the toolbar leaves the side windows where they are.
    if (Sender == ToolBar1)
        return;
    if (EditorToggledOn)
        PlaceEditListForm();
    if (NewListToggledOn)
        PlaceNewListForm();
}

void TMainForm::PlaceSideWindow(QWidget *window, bool keepAboveScreenBottom)
{
    TSideWindowGeometry g;
    g.MainLeft = x();
    g.MainTop = y();
    g.MainWidth = frameGeometry().width();
    g.WindowWidth = window->frameGeometry().width();
    g.WindowHeight = window->frameGeometry().height();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        g.ScreenWidth = screen->geometry().width();
        g.ScreenHeight = screen->geometry().height();
    }
    window->move(SideWindowPosition(g, keepAboveScreenBottom));
    window->show();
}

void TMainForm::PlaceEditListForm()
{
    if (!EditorToggledOn)
        return;
    if (!EditListForm) {
        EditorToggledOn = false;
        return;
    }
    PlaceSideWindow(EditListForm, true);
    EditorToggledOn = true;
}

void TMainForm::PlaceNewListForm()
{
    if (!NewListToggledOn)
        return;
    if (!NewListForm) {
        NewListToggledOn = false;
        return;
    }
    PlaceSideWindow(NewListForm, false);
    NewListToggledOn = true;
}

void TMainForm::mnShowModulesClick()
{
    CreateSideWindows();
    if (!ModuleForm)
        return;
    PlaceSideWindow(ModuleForm, false);
    const TIniFile ini(SettingsFile);
    ModuleForm->LoadChecks(ReadModuleFlags(ini));
}

void TMainForm::StayonTop()
{
    OptStayOnTop = !OptStayOnTop;
    ApplyWindowFlags(OptStayOnTop);
    btnOnTop->setChecked(OptStayOnTop);
}

void TMainForm::ApplyStayOnTop()
{
    // Qt has one level of stay-on-top, above every window of the desktop:
    // the start-up's system-wide level and the button's level above the
    // program's own windows both become it (the side windows are tool
    // windows, which stay above the main window anyway).
    ApplyWindowFlags(OptStayOnTop);
    btnOnTop->setChecked(OptStayOnTop);
}

void TMainForm::ApplyBorder()
{
    ApplyWindowFlags(windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TMainForm::ApplyWindowFlags(bool stayOnTop)
{
    Qt::WindowFlags flags = Qt::Window;
    if (OptShowTitleBar)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (flags == windowFlags())
        return;
    // Changing the flags of a shown window hides it.
    const bool wasVisible = isVisible();
    const QPoint where = pos();
    setWindowFlags(flags);
    if (wasVisible) {
        move(where);
        show();
    }
}

void TMainForm::btnShowTitleBarClick()
{
    OptShowTitleBar = !OptShowTitleBar;
    ApplyBorder();
    UpdateToolbarHint();
    MaakplnZoomZichtbaar(ZoomMousePos());
}

void TMainForm::FormKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    if (!Shift.testFlag(Qt::ControlModifier))
        return;
    switch (Key) {
    case Qt::Key_Z:
        mniUndoClick();
        break;
    case Qt::Key_Y:
        mniRedoClick();
        break;
    case Qt::Key_X:
        if (!IsTextBox(QApplication::focusWidget()))
            mniResetClick();
        break;
    case Qt::Key_S:
        mniSaveColorsClick();
        break;
    case Qt::Key_M:
        mniMoveColorsClick();
        break;
    default:
        break;
    }
}

void TMainForm::FormKeyUp(int Key)
{
    if (Key == Qt::Key_F1)
        btnHelpClick();
    if (ScreenColorPicker1->IsPicking() || Key != Qt::Key_Escape)
        return;
    if (OptEscapeAction == eaToTray)
        btnOnTrayClick();
    else if (OptEscapeAction == eaClose)
        close();
}

void TMainForm::btnHelpClick()
{
    const QString path = Services().folders->ProgramFolder() + HelpFileName();
    if (QFileInfo(path).isFile())
        Services().launcher->OpenDocument(path);
    else
        Services().prompts->Information(QStringLiteral("Help File\r\n") + path + QStringLiteral("\r\ndoes not exist"),
                                        InformationTitle());
}

void TMainForm::btnOnTrayClick()
{
    SystemTray *tray = Tray();
    // Without a tray a hidden window could never be brought back.
    if (!tray || !tray->IsAvailable()) {
        showMinimized();
        return;
    }
    if (ListEditorOpen) {
        SkipEditorReload = true;
        if (EditListForm)
            EditListForm->hide();
    }
    if (NewListForm)
        NewListForm->BtnCloseClick();
    else
        NewListToggledOn = false;
    tray->SetHint(QStringLiteral("Click to open Spectrelle"));
    tray->ShowBalloon(QString(), QString());
    tray->SetVisible(true);
    hide();
}

void TMainForm::TrayIconClick()
{
    SetWindowWidth(ValuesHidden ? NormalWidth : FullWidth);
    if (SystemTray *tray = Tray())
        tray->SetVisible(false);
    show();
    MaakplnZoomZichtbaar(ZoomMousePos());
    if (ListEditorOpen && EditListForm)
        EditListForm->show();
}

void TMainForm::MenuItem1Click()
{
    if (SystemTray *tray = Tray())
        tray->SetVisible(false);
    show();
    if (ListEditorOpen && EditListForm)
        EditListForm->show();
}

void TMainForm::MenuItem2Click()
{
    close();
}

void TMainForm::btnCloseClick()
{
    close();
}

void TMainForm::pnNewColorClick()
{
    pnNewColor->setCaption(pnNewColor->caption().isEmpty() ? DefaultCurrentColorCaption() : QString());
}

void TMainForm::BCPanelClick()
{
    BCPanel->setCaption(BCPanel->caption().isEmpty() ? DefaultAlphaPanelCaption() : QString());
}

void TMainForm::SetWindowWidth(int width)
{
    setFixedWidth(width);
}

void TMainForm::SetClientHeight(int height)
{
    setFixedHeight(height);
    MovePanel->resize(MovePanel->width(), height);
}

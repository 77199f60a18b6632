// The main window's controls with their names, places and design values.
// Positions are those of the design size; Qt scales them with the screen's
// pixel density.

#include "main.h"

#include "MainSettings.h"
#include "StackSlots.h"
#include "UndoRedoMenu.h"
#include "colour/ColorNotation.h"
#include "controls/ActiveCtrls.h"
#include "controls/AlphaPreviewPanel.h"
#include "controls/AlphaSlider.h"
#include "controls/ColorPanel.h"
#include "controls/HSVColorPickers.h"
#include "controls/ImageList.h"
#include "controls/LabeledEdit.h"
#include "controls/PanelUndoRedo.h"
#include "controls/QtColor.h"
#include "controls/RGBColorPickers.h"
#include "controls/SpinEdit.h"
#include "controls/ToolButton.h"
#include "controls/ZoomPanel.h"
#include "controls/uScreenColorPicker.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Design geometry.
constexpr int ToolBarHeight = 30;
// The module panels are stacked from the toolbar down, each starting where the heights above it
// end: basic at 30, RGB at 63, HSV at 178 and the stacks at 268. A changed height moves the
// modules below it.
constexpr int ModuleWidth = 374;
constexpr int BasicHeight = 33;
constexpr int RGBHeight = 115;
constexpr int HSVHeight = 90;
constexpr int StackHeight = 105;
constexpr int BottomHeight = 30;
constexpr int ColorColumnLeft = 376;
constexpr int ColorColumnWidth = 180;
constexpr int ColorNamesWidth = 261;
// Left edge of the all-values panel: the normal width of the window.
constexpr int ColorNamesLeft = ModuleWidth + ColorColumnWidth + 15;
// 569 + 261 + 5 = 835. MovePanel keeps this full width from the start; the window shows only as
// much of it as SetWindowWidth lets through.
constexpr int MovePanelWidth = ColorNamesLeft + ColorNamesWidth + 5;
// The sum is 405. Its last 2 pixels are the gap between the stack panel, which ends at 373, and
// the bottom panel, which is placed from the lower edge at 375. The colour column uses y values of
// its own, so it does not follow a change made here.
constexpr int ContentHeight = ToolBarHeight + BasicHeight + RGBHeight + HSVHeight + StackHeight + BottomHeight + 2;

// Rows of the slider modules.
constexpr int RowTop = 3;
// Row n starts at 3 + n * 28 and is 26 high. The four rows of the RGB panel end at 87 + 26 = 113
// of its 115 pixels, the three of the HSV panel at 85 of 90; another row needs a higher panel.
constexpr int RowPitch = 28;
constexpr int RowHeight = 26;
constexpr int LabelLeft = 6;
constexpr int LabelWidth = 16;
// Across a row the label takes 6 to 22, the slider 24 to 298 and the spin edit 304 to 366, inside
// the module width of 374.
constexpr int SliderLeft = 24;
constexpr int SliderWidth = 274;
constexpr int SpinLeft = 304;
constexpr int SpinWidth = 62;

// The parent owns the new widget and deletes it, so callers keep a plain pointer and never free
// it. The geometry counts from the parent's upper left corner, not from the window's.
template<typename W>
W *make(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

// A Qt widget without a cursor of its own shows its parent's, and MovePanel has the move cursor.
// The arrow set here keeps that cursor off the module and off the children that set none.
QWidget *makePanel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *panel = make<QFrame>(parent, name, geometry);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setCursor(Qt::ArrowCursor);
    return panel;
}

// The index is the place in the toolbar: buttons are 28 wide at a pitch of 30, so index 3 lies at
// x = 92. Without a focus policy, a click leaves the keyboard focus in the field that had it.
QToolButton *makeToolButton(QWidget *parent, const char *name, int index, TIconKind icon, const QString &hint)
{
    auto *button = make<QToolButton>(parent, name, QRect(2 + index * 30, 1, 28, 28));
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    button->setIcon(PaintedIcon(icon));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel *makeRowLabel(QWidget *parent, const char *name, int row, const QString &caption, const QString &hint)
{
    auto *label = make<QLabel>(parent, name, QRect(LabelLeft, RowTop + row * RowPitch, LabelWidth, RowHeight));
    label->setText(caption);
    label->setToolTip(hint);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// One pixel is taken off above and below, so the slider is 24 high and stays centred beside the 26
// high label and spin edit of its row.
template<typename Slider>
Slider *makeRowSlider(QWidget *parent, const char *name, int row)
{
    return make<Slider>(parent, name, QRect(SliderLeft, RowTop + row * RowPitch + 1, SliderWidth, RowHeight - 2));
}

// The value is held between 0 and the maximum, so the maximum decides the unit of the row: 255 for
// a colour channel, 360 for degrees of hue, 100 for a percentage.
TSpinEdit *makeRowSpin(QWidget *parent, const char *name, int row, int maximum)
{
    auto *spin = make<TSpinEdit>(parent, name, QRect(SpinLeft, RowTop + row * RowPitch, SpinWidth, RowHeight));
    spin->setRange(0, maximum);
    spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return spin;
}

QComboBox *makeStyleChooser(QWidget *parent, const char *name, const QRect &geometry, const QStringList &items)
{
    auto *combo = make<QComboBox>(parent, name, geometry);
    // The boxes become editable when their panel is first shown. From then on Enter would add
    // typed text to the list as a new item, and the indexes would no longer stand for the fixed
    // styles alone.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setCurrentIndex(0);
    return combo;
}

// Runs an action when the panel is first shown, just before it appears.
class TOnFirstShow : public QObject
{
public:
    // Being a child of the panel, the object is deleted with it if the panel is never shown.
    // Creating it with new and dropping the pointer is therefore enough.
    TOnFirstShow(QWidget *panel, std::function<void()> action)
        : QObject(panel)
        , m_action(std::move(action))
    {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends ShowToParent when the panel itself is shown, even while a parent is still
        // hidden. Hiding the panel sends another event and does not set off the action.
        if (event->type() == QEvent::ShowToParent) {
            // The filter goes first, so a further show event, even one caused by the action,
            // cannot run it twice. The object must outlive this call, because m_action is its
            // member and is still to run; deleteLater waits for the event loop where a plain
            // delete would not.
            watched->removeEventFilter(this);
            deleteLater();
            m_action();
        }
        // The event is only watched, so the panel still gets it.
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

// Builds the whole window in an order the steps depend on. MovePanel is the parent of nearly
// everything; the popup menu must exist before CreateStackPanel adds its sort action to it, and
// CreateColorColumn makes the seZoom that CreatePickerControls then sets up. Handlers that use
// these controls can be connected only afterwards.
void TMainForm::CreateControls()
{
    MovePanel = make<QWidget>(this, "MovePanel", QRect(0, 0, MovePanelWidth, ContentHeight));
    MovePanel->setCursor(Qt::SizeAllCursor);

    CreateGeneralPopupMenu();
    CreateToolBar();
    CreateBasicPanel();
    CreateRGBPanel();
    CreateHSVPanel();
    CreateStackPanel();
    CreateBottomPanel();
    CreateColorColumn();
    CreatePickerControls();
    CreateColorNamesPanel();

    // As the last child made it lies above the toolbar's first button, whose place it shares.
    // Hiding it keeps that button visible and clickable.
    pnUndoRedo = make<TPanelUndoRedo>(MovePanel, "pnUndoRedo", QRect(0, 0, 32, 32));
    pnUndoRedo->SetMaxUndoSteps(DefaultMaxUndoSteps);
    pnUndoRedo->hide();

    tmrPicker = new QTimer(this);
    tmrPicker->setObjectName(QStringLiteral("tmrPicker"));
    // Sets a tick of 50 milliseconds but does not start the timer. ConnectPickerHandlers passes it
    // to TMagnifier together with seZoom and pnlZoom, so that method must run after this one.
    tmrPicker->setInterval(50);

    // At 569 pixels the window ends exactly where the all-values panel begins, so it opens at
    // normal width.
    SetWindowWidth(ColorNamesLeft);
    SetClientHeight(ContentHeight);
}

void TMainForm::CreateGeneralPopupMenu()
{
    // A right click anywhere on the window's background (and on the controls
    // that have no menu of their own) opens it.
    pmAlgemeen = new QMenu(this);
    pmAlgemeen->setObjectName(QStringLiteral("pmAlgemeen"));
    MovePanel->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in MovePanel's coordinates, while popup wants those of the screen. With
    // the menu as the connection's context, the connection ends when the menu is destroyed, and
    // the lambda cannot reach a deleted menu.
    connect(MovePanel, &QWidget::customContextMenuRequested, pmAlgemeen,
            [this](const QPoint &pos) { pmAlgemeen->popup(MovePanel->mapToGlobal(pos)); });
}

void TMainForm::CreateToolBar()
{
    ToolBar1 = make<QWidget>(MovePanel, "ToolBar1", QRect(0, 0, MovePanelWidth, ToolBarHeight));
    ToolBar1->setCursor(Qt::SizeAllCursor);
    // Each button takes the next place by counting i up, so the order of these statements is the
    // order on screen. Moving, adding or removing one shifts all that follow; the twelfth and
    // last, btnClose, lies at 2 + 11 * 30 = 332.
    int i = 0;
    btnCopy = makeToolButton(ToolBar1, "btnCopy", i++, TIconKind::Copy, QStringLiteral("Copy Color to Clipboard"));
    btnPaste = makeToolButton(ToolBar1, "btnPaste", i++, TIconKind::Paste, QStringLiteral("Paste Color from Clipboard"));
    btnOnTop = makeToolButton(ToolBar1, "btnOnTop", i++, TIconKind::StayOnTop, QStringLiteral("Stay on Top"));
    btnOnTop->setCheckable(true);
    btnOnTray = makeToolButton(ToolBar1, "btnOnTray", i++, TIconKind::ToTray,
                               QStringLiteral("Send Application to System Tray"));

    // Made without makeToolButton because it is a TToolButton, with a caption and an image index
    // in place of a painted icon. It repeats that helper's size, spacing and focus settings to fit
    // the row, and as the fifth button lies at x = 122.
    btnPlusMin = make<TToolButton>(ToolBar1, "btnPlusMin", QRect(2 + i++ * 30, 1, 28, 28));
    btnPlusMin->setAutoRaise(true);
    btnPlusMin->setIconSize(QSize(20, 20));
    btnPlusMin->setFocusPolicy(Qt::NoFocus);
    btnPlusMin->setToolTip(QStringLiteral("Minimize or maximize Window"));
    btnPlusMin->SetCaption(QStringLiteral("+"));
    btnPlusMin->SetImageIndex(60);

    btnShowTitleBar = makeToolButton(ToolBar1, "btnShowTitleBar", i++, TIconKind::TitleBar,
                                     QStringLiteral("Title Bar on/off"));
    btnColorDial1 = makeToolButton(ToolBar1, "btnColorDial1", i++, TIconKind::ColorDialog,
                                   QStringLiteral("Windows Colors"));
    btnOptions = makeToolButton(ToolBar1, "btnOptions", i++, TIconKind::Options, QStringLiteral("Options"));
    btnModules = makeToolButton(ToolBar1, "btnModules", i++, TIconKind::Modules, QStringLiteral("Show Modules Window"));
    btnAbout = makeToolButton(ToolBar1, "btnAbout", i++, TIconKind::About, QStringLiteral("About"));
    btnHelp = makeToolButton(ToolBar1, "btnHelp", i++, TIconKind::Help, QStringLiteral("Help"));
    btnClose = makeToolButton(ToolBar1, "btnClose", i++, TIconKind::Close, QStringLiteral("Close Application"));
    // The buttons would otherwise inherit the toolbar's move cursor. The loop has to stay behind
    // the last button, since it reaches only those that exist by then.
    for (QToolButton *b : ToolBar1->findChildren<QToolButton *>())
        b->setCursor(Qt::ArrowCursor);
}

void TMainForm::CreateBasicPanel()
{
    pnBasic = makePanel(MovePanel, "pnBasic", QRect(0, ToolBarHeight, ModuleWidth, BasicHeight));
    // A click on the empty part of the panel takes the focus, which lets the user leave EdColor
    // without going to another field.
    pnBasic->setFocusPolicy(Qt::ClickFocus);

    CopyAs = make<QComboBox>(pnBasic, "CopyAs", QRect(6, 4, 108, 26));
    CopyAs->addItems(NotationCaptions());
    CopyAs->setMaxVisibleItems(18);
    // The list position is used as the notation's number, so NotationCaptions must keep the order
    // of the notations. The items have to be added first: an empty box has no such index to
    // select.
    CopyAs->setCurrentIndex(cnHashHex);

    EdColor = make<TActiveEdit>(pnBasic, "EdColor", QRect(118, 2, 180, 28));
    EdColor->setAlignment(Qt::AlignCenter);
    EdColor->setColor(clBtnFace);
    EdColor->setActiveColor(0x0000FF);
    EdColor->setActiveBackGroundColor(clWhite);
    QFont f = EdColor->font();
    f.setPointSizeF(f.pointSizeF() + 1);
    EdColor->setFont(f);

    btnRandomColor = make<QToolButton>(pnBasic, "btnRandomColor", QRect(304, 2, 30, 28));
    btnRandomColor->setIcon(PaintedIcon(TIconKind::RandomColor));
    btnRandomColor->setIconSize(QSize(20, 20));
    btnRandomColor->setToolTip(QStringLiteral("Random Color"));
    btnRandomColor->setCursor(Qt::ArrowCursor);
    btnInverColor = make<QToolButton>(pnBasic, "btnInverColor", QRect(338, 2, 30, 28));
    btnInverColor->setIcon(PaintedIcon(TIconKind::InvertColor));
    btnInverColor->setIconSize(QSize(20, 20));
    btnInverColor->setToolTip(QStringLiteral("Invert Color"));
    btnInverColor->setCursor(Qt::ArrowCursor);
}

void TMainForm::CreateRGBPanel()
{
    pnRGB = makePanel(MovePanel, "pnRGB", QRect(0, ToolBarHeight + BasicHeight, ModuleWidth, RGBHeight));
    lbRed = makeRowLabel(pnRGB, "lbRed", 0, QStringLiteral("R"), QStringLiteral("Red"));
    lbGreen = makeRowLabel(pnRGB, "lbGreen", 1, QStringLiteral("G"), QStringLiteral("Green"));
    lbBlue = makeRowLabel(pnRGB, "lbBlue", 2, QStringLiteral("B"), QStringLiteral("Blue"));
    RedColorPicker = makeRowSlider<TRColorPicker>(pnRGB, "RedColorPicker", 0);
    GreenColorPicker = makeRowSlider<TGColorPicker>(pnRGB, "GreenColorPicker", 1);
    BlueColorPicker = makeRowSlider<TBColorPicker>(pnRGB, "BlueColorPicker", 2);
    spRed = makeRowSpin(pnRGB, "spRed", 0, 255);
    spGreen = makeRowSpin(pnRGB, "spGreen", 1, 255);
    spBlue = makeRowSpin(pnRGB, "spBlue", 2, 255);

    lbAlphaPercent = makeRowLabel(pnRGB, "lbAlphaPercent", 3, QStringLiteral("A"), QStringLiteral("Alpha"));
    AlphaPicker = makeRowSlider<TAlphaSlider>(pnRGB, "AlphaPicker", 3);
    // Slider and spin edit are two views of the same percentage and both start fully opaque. This
    // agrees with the "A: 255" that CreateColorColumn gives lbAlpha, which counts to 255 instead
    // of 100.
    AlphaPicker->setValue(100);
    spAlpha = makeRowSpin(pnRGB, "spAlpha", 3, 100);
    spAlpha->setValue(100);
    spAlpha->setToolTip(QStringLiteral("Alpha: 0 - 100 %"));
}

void TMainForm::CreateHSVPanel()
{
    pnHSV = makePanel(MovePanel, "pnHSV", QRect(0, ToolBarHeight + BasicHeight + RGBHeight, ModuleWidth, HSVHeight));
    lbHue = makeRowLabel(pnHSV, "lbHue", 0, QStringLiteral("H"), QStringLiteral("HUE"));
    lbSaturation = makeRowLabel(pnHSV, "lbSaturation", 1, QStringLiteral("S"), QStringLiteral("Saturation"));
    lbValue = makeRowLabel(pnHSV, "lbValue", 2, QStringLiteral("V"), QStringLiteral("Value"));
    HueColorPicker = makeRowSlider<THColorPicker>(pnHSV, "HueColorPicker", 0);
    SatColorPicker = makeRowSlider<TSColorPicker>(pnHSV, "SatColorPicker", 1);
    LVColorPicker = makeRowSlider<TLVColorPicker>(pnHSV, "LVColorPicker", 2);
    // Hue runs to 360, while saturation and value use the 0 to 255 scale of the colour channels,
    // not percentages.
    spEditH = makeRowSpin(pnHSV, "spEditH", 0, 360);
    spEditS = makeRowSpin(pnHSV, "spEditS", 1, 255);
    spEditV = makeRowSpin(pnHSV, "spEditV", 2, 255);
}

void TMainForm::CreateStackPanel()
{
    pnStack = makePanel(MovePanel, "pnStack",
                        QRect(0, ToolBarHeight + BasicHeight + RGBHeight + HSVHeight, ModuleWidth, StackHeight));
    // The slots are made as one set, and their buttons and panels are then kept in the window's
    // own members. The sort action goes into pmAlgemeen, which must already exist.
    const TStackSlotControls stacks = CreateStackSlots(pnStack);
    btnStack = stacks.Buttons;
    pStack = stacks.Panels;
    SortStackonBrightness = CreateSortStackAction(pmAlgemeen);
}

void TMainForm::CreateBottomPanel()
{
    pnBottomPanel = makePanel(MovePanel, "pnBottomPanel",
                              QRect(0, ContentHeight - BottomHeight, ModuleWidth, BottomHeight));
    CreateColorListControls();

    // Placed from the right edge: x = 374 - 32 = 342, which leaves 2 pixels beside the 30 wide
    // button.
    btnGet16Colors = make<QToolButton>(pnBottomPanel, "btnGet16Colors", QRect(ModuleWidth - 32, 2, 30, 26));
    btnGet16Colors->setIcon(PaintedIcon(TIconKind::GetStackColors));
    btnGet16Colors->setIconSize(QSize(20, 20));
    btnGet16Colors->setToolTip(Get16ColorsHint());
    btnGet16Colors->setCursor(Qt::ArrowCursor);
}

void TMainForm::CreateColorColumn()
{
    // The column is laid out from the top by fixed numbers: this panel from 32 to 114, the alpha
    // preview from 116 to 154, the screen picker from 156 to 188, then the zoom panel, and at 372
    // the row with seZoom. A change of one height means moving the rest by hand.
    pnNewColor = make<TColorPanel>(MovePanel, "pnNewColor",
                                   QRect(ColorColumnLeft, ToolBarHeight + 2, ColorColumnWidth, 82));
    pnNewColor->setCaption(DefaultCurrentColorCaption());
    pnNewColor->setCursor(Qt::ArrowCursor);
    QFont f = pnNewColor->font();
    f.setPointSizeF(f.pointSizeF() + 1);
    f.setBold(true);
    pnNewColor->setFont(f);

    BCPanel = make<TAlphaPreviewPanel>(MovePanel, "BCPanel", QRect(ColorColumnLeft, 116, 123, 38));
    BCPanel->setCaption(DefaultAlphaPanelCaption());
    BCPanel->setCursor(Qt::ArrowCursor);

    lbAlpha = make<QLabel>(MovePanel, "lbAlpha", QRect(ColorColumnLeft + 125, 116, 55, 38));
    lbAlpha->setAlignment(Qt::AlignCenter);
    lbAlpha->setToolTip(QStringLiteral("Opacity:  0 - 255"));
    lbAlpha->setText(QStringLiteral("A: 255"));

    // Needs pnNewColor with its final size, as the buttons are its children and are placed from
    // its height and width.
    CreateUndoButtons();

    seZoom = make<TSpinEdit>(MovePanel, "seZoom", QRect(500, 372, 60, 28));
    seZoom->setRange(1, 30);
    seZoom->setValue(20);
    seZoom->setToolTip(QStringLiteral("Zoom 1 .. 30"));
    seZoom->setCursor(Qt::ArrowCursor);
}

void TMainForm::CreateUndoButtons()
{
    // In the lower corners of the current colour: back on the left, forward
    // on the right.
    const auto makeButton = [this](const char *name, int x, TIconKind icon, const QString &hint) {
        // With the panel's height of 82 the buttons start at y = 58 and end 2 pixels above its
        // lower edge. The right one starts at 180 - 24 = 156, with the same margin.
        auto *button = make<QToolButton>(pnNewColor, name, QRect(x, pnNewColor->height() - 24, 22, 22));
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setIcon(PaintedIcon(icon));
        button->setToolTip(hint);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::ArrowCursor);
        // Both start disabled: at this point there is no step to go back or forward to.
        button->setEnabled(false);
        return button;
    };
    btnUndo = makeButton("btnUndo", 2, TIconKind::Undo, UndoButtonHint());
    btnRedo = makeButton("btnRedo", pnNewColor->width() - 24, TIconKind::Redo, RedoButtonHint());
    // The arrows take the caption's colour, so they stay visible on any
    // current colour.
    const auto inkArrows = [this](TGraphicsColor ink) {
        btnUndo->setIcon(PaintedArrowIcon(TIconKind::Undo, GraphicsColorToQColor(ink)));
        btnRedo->setIcon(PaintedArrowIcon(TIconKind::Redo, GraphicsColorToQColor(ink)));
    };
    // The signal reports only later changes, so the present colour has to be applied once by hand.
    // The connection keeps its own copy of the lambda, which captures nothing but the window.
    inkArrows(pnNewColor->fontColor());
    connect(pnNewColor, &TColorPanel::fontColorChanged, this, inkArrows);
}

void TMainForm::CreateColorNamesPanel()
{
    pnColorNames = makePanel(MovePanel, "pnColorNames",
                             QRect(ColorNamesLeft, ToolBarHeight, ColorNamesWidth, ContentHeight - ToolBarHeight));
    // Replaces the arrow that makePanel set, so this panel shows the same move cursor as the
    // window's background.
    pnColorNames->setCursor(Qt::SizeAllCursor);
    // Two columns share the width: (261 - 12) / 2 gives 124 after rounding down, so the boxes
    // cover 4 to 128 and 132 to 256. With bottom at 371 their rows start at 317 and 345, below the
    // value fields.
    const int w = (ColorNamesWidth - 12) / 2;
    const int bottom = pnColorNames->height() - 4;
    cbRGB = makeStyleChooser(pnColorNames, "cbRGB", QRect(4, bottom - 54, w, 24),
                             {QStringLiteral("R,G,B"), QStringLiteral("rgb(R,G,B)"), QStringLiteral("rgb(R G B)"),
                              QStringLiteral("rgba(R,G,B,A)")});
    cbHSV = makeStyleChooser(pnColorNames, "cbHSV", QRect(8 + w, bottom - 54, w, 24),
                             {QStringLiteral("H,S,V"), QStringLiteral("hsv(H,S,V)")});
    cbHSL = makeStyleChooser(pnColorNames, "cbHSL", QRect(4, bottom - 26, w, 24),
                             {QStringLiteral("H,S,L"), QStringLiteral("hsl(H,S,L)"), QStringLiteral("hsla(H,S,L,A)")});
    cbCMYK = makeStyleChooser(pnColorNames, "cbCMYK", QRect(8 + w, bottom - 26, w, 24),
                              {QStringLiteral("C,M,Y,K"), QStringLiteral("cmyk(C,M,Y,K)")});
    for (QComboBox *c : {cbRGB, cbHSV, cbHSL, cbCMYK})
        c->setCursor(Qt::ArrowCursor);
    // The style choosers take typed text. Their edit boxes and the value
    // fields are made when the panel is first shown: it starts hidden, and
    // the window comes up sooner without them.
    new TOnFirstShow(pnColorNames, [this] {
        for (QComboBox *combo : {cbRGB, cbHSV, cbHSL, cbCMYK}) {
            // The index is read before the switch and set again after it, so a style chosen while
            // the panel was hidden is still the current one in the editable box.
            const int index = combo->currentIndex();
            combo->setEditable(true);
            combo->setCurrentIndex(index);
        }
        CreateValueFields();
    });
    // An explicit hide keeps the panel out when the window itself is shown. Without it, showing
    // the window would show this child too and build the value fields at once.
    pnColorNames->hide();
}

// The screen picker directly below the alpha preview, the magnifier's panel
// below it, and its button beside the zoom below the panel.
void TMainForm::CreatePickerControls()
{
    ScreenColorPicker1 =
        make<TScreenColorPicker>(MovePanel, "ScreenColorPicker1", QRect(ColorColumnLeft, 156, 123, 32));
    ScreenColorPicker1->setText(QStringLiteral("Click and Pick"));
    ScreenColorPicker1->setCursor(Qt::ArrowCursor);

    // Unlike the colour spin edits, the zoom takes the wheel.
    seZoom->setWheelEnabled(true);

    pnlZoom = new TZoomPanel(MovePanel);
    pnlZoom->move(ColorColumnLeft, 188);
    pnlZoom->setCursor(Qt::ArrowCursor);

    btnClickandDrag = make<QPushButton>(MovePanel, "btnClickandDrag", QRect(ColorColumnLeft, 372, 118, 28));
    btnClickandDrag->setText(QStringLiteral("Click and Drag"));
    btnClickandDrag->setToolTip(QStringLiteral("Click and Drag"));
    btnClickandDrag->setCursor(Qt::ArrowCursor);
}

void TMainForm::CreateValueFields()
{
    // The fields are built once. A second call would otherwise lay a new set over the first and
    // connect it as well.
    if (ValueFields[0])
        return;
    // Top to bottom, each field's Tag is its notation.
    static constexpr struct
    {
        const char *name;
        const char *label;
    } fields[ColorNotationCount] = {
        {"lbeHEX0", "#HEX"}, {"lbeHEX1", "HEX"},     {"lbeDEC", "Decimal"},  {"lbeRGB0", "RGB"},
        {"lbeRGB1", "RGB%"}, {"lbeOKLCH", "OKLCH"},  {"lbeHSV0", "HSV"},     {"lbeHSV1", "HSV%"},
        {"lbeHSL", "HSL%"},  {"lbeCMYK0", "CMYK"},   {"lbeCMYK1", "CMYK%"},  {"lbeCPLUS", "C++ hex"},
        {"lbeVB", "VB hex"}, {"lbeDELPHI", "Delphi hex"}, {"lbeINT", "Integer"},
    };
    constexpr int top = 2;
    // The fifteenth field starts at 2 + 14 * 20 = 282 and ends at 301, which leaves 16 pixels
    // above the style choosers.
    constexpr int pitch = 20;
    constexpr int height = 19;
    constexpr int labelWidth = 64;
    constexpr int spacing = 4;
    // 4 + 64 + 4 = 72 for margin, label and gap. The field then gets 261 - 72 - 4 = 185 pixels and
    // ends 4 short of the panel's right edge.
    constexpr int left = 4 + labelWidth + spacing;

    QFont fixedPitch(QStringLiteral("Consolas"));
    // Where Consolas is not installed, Qt goes on to the generic monospace family, and the style
    // hint steers any further substitute.
    fixedPitch.setFamilies({QStringLiteral("Consolas"), QStringLiteral("monospace")});
    fixedPitch.setStyleHint(QFont::TypeWriter);
    fixedPitch.setFixedPitch(true);
    QPalette shaded = pnColorNames->palette();
    shaded.setColor(QPalette::Base, GraphicsColorToQColor(0xF1F1F1));
    QPalette plain = pnColorNames->palette();
    // An edit field paints its background with Base. Setting that to the window colour lets the
    // unshaded fields merge with the panel.
    plain.setColor(QPalette::Base, plain.color(QPalette::Window));

    for (int tag = 0; tag < ColorNotationCount; ++tag) {
        auto *field = new TLabeledEdit(pnColorNames);
        field->setObjectName(QLatin1String(fields[tag].name));
        field->EditLabel()->setText(QLatin1String(fields[tag].label));
        field->PlaceWithLabel(QRect(left, top + tag * pitch, ColorNamesWidth - left - 4, height), labelWidth, spacing);
        field->SetTag(tag);
        field->setToolTip(QStringLiteral("Click to copy current Color to Clipboard"));
        field->setFont(fixedPitch);
        // Every other field is shaded, from the second on.
        field->setPalette(tag % 2 == 1 ? shaded : plain);
        field->setCursor(Qt::IBeamCursor);
        // A child added to a widget that is already visible stays hidden until it is shown itself,
        // and the panel can be in that state here.
        field->EditLabel()->show();
        field->show();
        ValueFields[std::size_t(tag)] = field;
        ConnectValueField(field);
    }
    // Runs once all fields are in ValueFields, because the notation was selected before there was
    // a field to mark.
    HighlightSelectedNotation();
}

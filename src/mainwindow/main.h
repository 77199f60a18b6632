#pragma once

#include "MainGlobals.h"
#include "colour/GraphicsColor.h"
#include "colour/NewCSV.h"

#include <QWidget>
#include <array>
#include <initializer_list>
#include <optional>

class QAction;
class QCloseEvent;
class QComboBox;
class QDropEvent;
class QMenu;
class QLabel;
class QPushButton;
class QShowEvent;
class QTimer;
class QToolButton;
class TActiveEdit;
class TAlphaPreviewPanel;
class TAlphaSlider;
class TBColorPicker;
class TClipboardListener;
class TColorPanel;
class TGColorPicker;
class TLabeledEdit;
class THColorPicker;
class TLVColorPicker;
class TMagnifier;
class TPanelUndoRedo;
class TQVMColorComboBoxEX;
class TRColorPicker;
class TSColorPicker;
class TScreenColorPicker;
class TSliderPicker;
class TSpinEdit;
class TStackButton;
class TStackPanel;
class TToolButton;
class TZoomPanel;
struct TMainSettings;
class TMainForm;

// The path of a colour-list file as the program holds it: a bare file name
// is looked for in the current folder.
QString ListFilePath(const QString &fileName);

// The colour-list editor's part in a change of the open list: reloading the
// editor from CurrentListFile, and emptying its list undo memory.
void RefreshListEditor();
void ClearListUndoMemory();

// Runs a handler of the main window inside RunGuarded.
void RunGuardedHandler(TMainForm *form, void (TMainForm::*handler)());

// The named-colour combo box of the bottom panel.
using TNamedColorCombo = TQVMColorComboBoxEX;

// The steps by which a handler makes a colour x current, each handler using
// its own subset in its own order (see CommitCurrentColor).
enum class TCommitStep {
    pn,   // pnNewColor's colour := x
    font, // pnNewColor's text colour := ContrastColor(x)
    ap,   // the alpha slider's colour := x
    pv,   // UpdateAlphaPreview
    pk,   // ShowColorInPickers(x)
    hl,   // HighlightSelectedNotation
    un,   // an undo step
    ac,   // auto copy
};

// The main window: the current colour with every control that shows or edits
// it, the notation chooser and colour edit box, the stacks, the module panels
// under the toolbar, and the start-up and shut-down of the program's
// settings.
//
// Its implementation is split by area: main.cpp (start-up, shut-down),
// MainLayout.cpp (the controls and their places), MainColour.cpp (the current
// colour), MainValueFields.cpp (notation texts, copy and paste),
// MainUndo.cpp, MainStacks.cpp, MainColorLists.cpp, MainChrome.cpp (the
// frame, layout of the modules, stay on top) and MainPicker.cpp (the screen
// picker and the magnifier).
//
// Handlers are public so that the other windows, and tests, run them as the
// user's action would. Qt calls each of them through RunGuarded.
class TMainForm : public QWidget
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The current colour: the colour of pnNewColor.
    TGraphicsColor CurrentColor() const;

    // Start-up and shut-down ------------------------------------------------
    void FormCreate();
    void LocateSettingsFile();
    void FormShow();
    bool FormCloseQuery();
    void FormDestroy();

    // The current colour and its controls --------------------------------------
    void ShowColorInPickers(TGraphicsColor X);
    void UpdateAlphaPreview();
    void DoeRGBKleuren();
    void CommitCurrentColor(TGraphicsColor x, std::initializer_list<TCommitStep> steps);
    void AutoCopy();

    void RedColorPickerChange();
    void RedColorPickerMouseUp();
    void GreenColorPickerMouseUp();
    void BlueColorPickerMouseUp();
    void HueColorPickerChange();
    void ValueColorPicker();
    void HueColorPickerMouseUp();
    void SatColorPickerMouseUp();
    void spRedChange();
    void spEditHChange();
    void spEditSChange();
    void spEditVChange();
    void spEditHKeyUp();
    void spEditSKeyUp();
    void spEditVKeyUp();
    void AlphaPickerChange();
    void spAlphaChange();
    void btnRandomColorClick();
    void btnInverColorClick();
    void btnColorDial1Click();

    // Notation texts, value fields, copy and paste ------------------------------
    // The colour's text in the notation chosen in CopyAs, with the window's
    // side effects: the value fields refilled (unless hidden), the hints of
    // EdColor and of the red, green and blue sliders cleared and set anew.
    QString ColorToNotationText(TGraphicsColor C, bool WithUnits);
    void FillAllNotationEdits(TGraphicsColor C);
    void HighlightSelectedNotation();
    void CopyAsChange();
    void EdColorChange();
    void btnCopyClick();
    void ClipboardChanged();
    // Sets btnPaste's hint from the clipboard when it changed since the hint
    // was last set; runs just before the hint shows.
    void RefreshPasteHint();

    // Value fields, copy and paste (MainValueFields.cpp) ---------------------------
    // The colour's text in the notation chosen in CopyAs, without any effect
    // on the window: the formatting other windows (the colour-list editor)
    // use, so the value fields and hints keep showing the current colour.
    QString ChosenNotationText(TGraphicsColor C, bool WithUnits) const;
    // Reads a typed or pasted colour text: CopyAs takes the notation
    // recognised. A refused text gives Fallback, puts the notation back and
    // shows the current colour again (CopyAsChange), without a message.
    // Conversions the parser does not guard throw ConversionError, with
    // CopyAs showing the notation of the step that failed.
    TGraphicsColor ParseColorText(const QString &Text, TGraphicsColor Fallback);
    // Enter in EdColor; other keys do nothing.
    void EdColorKeyUp(int Key);
    // A value field clicked: its text, in the copy style of its family, goes
    // to EdColor and the clipboard.
    void lbeHEX0Click(TLabeledEdit *Sender);
    // Enter in a value field makes its text the current colour.
    void lbeHEX0KeyUp(TLabeledEdit *Sender, int Key);
    void btnPasteClick();
    // The window's idle-time update: run whenever the event loop is about to
    // wait for events.
    void RefreshControlStates();

    // The undo memory's commands (MainUndo.cpp) -------------------------------------
    void mniUndoClick();
    void mniRedoClick();
    void mniResetClick();
    void mniMoveColorsClick();
    void mniSaveColorsClick();
    // Before pmUndoRedo opens: the captions that show the undo count.
    void pmUndoRedoPopup();
    // The popup menu of pnNewColor, made when first needed.
    QMenu *UndoRedoMenu();

    // Undo memory --------------------------------------------------------------
    // Leaves the memory empty holding the start colour.
    void InitialiseUndoMemory(TGraphicsColor startColor);
    // Records the current colour as an undo step.
    void UndoStep();

    // Stacks ----------------------------------------------------------------------
    // Stores the current colour in the slot (1 .. 16).
    void btnStackClick(int slot);
    // Makes the slot's colour current, one undo step.
    void pStackClick(int slot);
    // Slot `source` was Ctrl-dropped on another slot `target`: they trade colours.
    void pStack1DragDrop(int source, int target);
    // Slot `slot` was Ctrl-dropped on the current colour: as a click on it.
    void pnNewColorDragDrop(int slot);
    // Sorts the slots by lightness, the other way at every sort.
    void SortStackBrightness();
    // Before the general popup menu opens.
    void pmAlgemeenPopup();
    // Fills the slots from the open list, from its selected colour on.
    void btnGet16ColorsClick();
    // "Move n Undo Colors to Stack": the oldest remembered colours fill the
    // slots from slot 1; the undo memory keeps them.
    void MoveUndoColorsToStack();
    QString BuildStackText() const;
    // StackList := the entry texts of the slots.
    void RebuildStackList();
    // The slots take the colours of StackList's lines, then RebuildStackList.
    void ApplyStackList();

    // Colour lists ------------------------------------------------------------------
    // Writes the built-in colour lists that are missing from DataDir (opening
    // three of them on the way); leaves the first one's path in
    // CurrentListFile. Files that cannot be written are named in one error
    // box.
    void WriteBuiltInColorLists();
    // Makes the file the open list: ColorListLines, the combo's items and
    // CurrentListFile change together, or, for a missing, refused or
    // unreadable file, not at all (only the caption is reset). True when the
    // file became the open list.
    bool LoadColorList(const QString &fileName);
    // The colour of line `index` of the combo's list; nullopt when there is
    // no such line or it holds no colour.
    std::optional<TGraphicsColor> ComboItemColor(int index) const;
    // The combo's hint: the selected line of ColorListLines, empty when none.
    void UpdateColorComboHint();
    // The toolbar's hint: empty with a title bar, the list's caption without.
    void UpdateToolbarHint();

    void btnOpenColorListClick();
    void muReloadCLClick();
    void FormDropFiles(const QStringList &fileNames);
    void SaveCurrentColor2List();
    void DeleteColorfromList();
    void btnEditColorsClick();
    void btnCreateNewListsClick();
    void QVMColorComboBoxEXChange();
    void DropDownWidth();
    // The options and about dialogs (MainDialogs.cpp) ---------------------------------
    // Shows the options dialog; when it changed portable mode, offers the
    // restart that makes the change take effect.
    void btnOptionsClick();
    void btnAboutClick();
    // Starts the program's executable anew (no arguments, not waited for),
    // then closes this window, which ends this run the ordinary way. False,
    // with nothing closed, when the new process could not be started.
    bool RestartApplication();
    // Screen picker and magnifier (MainPicker.cpp) ---------------------------------
    void ScreenColorPicker1MouseDown(Qt::MouseButton Button);
    void ScreenColorPicker1ColorChanged(TGraphicsColor AColor, const QString &ARGBValues);
    void ScreenColorPicker1MouseUp(Qt::MouseButton Button);
    void ScreenColorPicker1KeyUp(int Key);
    // Makes the magnifier pixel that a press on pnlZoom took current.
    void ZoomPickCommit(TGraphicsColor c);
    // Repaints the magnifier panel: its background, then the last grab with
    // the marker at P. Whoever redraws the window passes ZoomMousePos().
    void MaakplnZoomZichtbaar(QPoint P);
    // The point of the magnifier's last paint; (-1, -1) for no marker.
    QPoint ZoomMousePos() const;

    // Window chrome (MainChrome.cpp) -----------------------------------------------
    // Stacks the chosen module panels (ModuleFlags) under the toolbar and
    // sets FullClientHeight; a full window takes that height, a collapsed
    // one keeps its toolbar's.
    void LayoutModules();
    // The same for another choice of modules (the modules dialog's preview);
    // ModuleFlags stays as it is.
    void LayoutModulesFor(const std::array<bool, ModuleCount> &flags);
    void btnShowAllClick();
    void btnPlusMinClick();
    // Moving the window by MovePanel, pnColorNames or ToolBar1 (Sender): a
    // left press starts, the pointer's moves carry the window, any release
    // ends the move. Pos is in Sender's coordinates, GlobalPos on the screen.
    void MovePanelMouseDown(QWidget *Sender, Qt::MouseButton Button, QPoint Pos, QPoint GlobalPos);
    void MovePanelMouseMove(QWidget *Sender, QPoint GlobalPos);
    void MovePanelMouseUp(QWidget *Sender);
    // Re-place the editor, the new-list window beside the main window and
    // show them, when their flag says they belong there.
    void PlaceEditListForm();
    void PlaceNewListForm();
    // Places and shows the modules dialog and loads its boxes from the
    // settings file.
    void mnShowModulesClick();
    void StayonTop();
    void ApplyStayOnTop();
    // A title bar when OptShowTitleBar is on, no border otherwise.
    void ApplyBorder();
    void btnShowTitleBarClick();
    // The window-wide keys: every key pressed while the window (or any of
    // its controls) has the focus, before the control gets it.
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    // A release whose press reached this window.
    void FormKeyUp(int Key);
    void btnHelpClick();
    void btnOnTrayClick();
    void TrayIconClick();
    void MenuItem1Click();
    void MenuItem2Click();
    void btnCloseClick();
    void pnNewColorClick();
    void BCPanelClick();
    // Sizes the window; the user does not resize it.
    void SetWindowWidth(int width);
    void SetClientHeight(int height);

    // Controls, by their names -------------------------------------------------------
    QWidget *MovePanel = nullptr;
    QWidget *ToolBar1 = nullptr;
    QToolButton *btnCopy = nullptr;
    QToolButton *btnPaste = nullptr;
    QToolButton *btnOnTop = nullptr;
    QToolButton *btnOnTray = nullptr;
    TToolButton *btnPlusMin = nullptr;
    QToolButton *btnShowTitleBar = nullptr;
    QToolButton *btnColorDial1 = nullptr;
    QToolButton *btnOptions = nullptr;
    QToolButton *btnModules = nullptr;
    QToolButton *btnAbout = nullptr;
    QToolButton *btnHelp = nullptr;
    QToolButton *btnClose = nullptr;

    // Module panels, top to bottom.
    QWidget *pnBasic = nullptr;
    QWidget *pnRGB = nullptr;
    QWidget *pnHSV = nullptr;
    QWidget *pnStack = nullptr;
    QWidget *pnBottomPanel = nullptr;

    QComboBox *CopyAs = nullptr;
    TActiveEdit *EdColor = nullptr;
    QToolButton *btnRandomColor = nullptr;
    QToolButton *btnInverColor = nullptr;

    QLabel *lbRed = nullptr;
    QLabel *lbGreen = nullptr;
    QLabel *lbBlue = nullptr;
    TRColorPicker *RedColorPicker = nullptr;
    TGColorPicker *GreenColorPicker = nullptr;
    TBColorPicker *BlueColorPicker = nullptr;
    TSpinEdit *spRed = nullptr;
    TSpinEdit *spGreen = nullptr;
    TSpinEdit *spBlue = nullptr;
    QLabel *lbAlphaPercent = nullptr;
    TAlphaSlider *AlphaPicker = nullptr;
    TSpinEdit *spAlpha = nullptr;

    QLabel *lbHue = nullptr;
    QLabel *lbSaturation = nullptr;
    QLabel *lbValue = nullptr;
    THColorPicker *HueColorPicker = nullptr;
    TSColorPicker *SatColorPicker = nullptr;
    TLVColorPicker *LVColorPicker = nullptr;
    TSpinEdit *spEditH = nullptr;
    TSpinEdit *spEditS = nullptr;
    TSpinEdit *spEditV = nullptr;

    // The stack slots: btnStack1 .. btnStack16 store, pStack1 .. pStack16
    // (StackPanels) show the colours; btnGet16Colors fills them from the list.
    std::array<TStackButton *, 16> btnStack{};
    std::array<TStackPanel *, 16> pStack{};
    QToolButton *btnGet16Colors = nullptr;

    // The general popup menu of the window's background, and its items.
    QMenu *pmAlgemeen = nullptr;
    QAction *SortStackonBrightness = nullptr;

    // Colour lists: the named-colour combo and the list commands.
    TNamedColorCombo *QVMColorComboBoxEX = nullptr;
    QToolButton *btnOpenColorList = nullptr;
    QToolButton *btnSaveCurrentColor2List = nullptr;
    QToolButton *btnDeleteColorfromList = nullptr;
    QToolButton *btnCreateNewLists = nullptr;
    QToolButton *btnEditColors = nullptr;
    // Their items in the general popup menu.
    QAction *muOpenColorList = nullptr;
    QAction *muReloadCL = nullptr;
    QAction *muNewColorList = nullptr;
    QAction *muOpenCLE = nullptr;

    // The column right of the modules.
    TColorPanel *pnNewColor = nullptr;
    TAlphaPreviewPanel *BCPanel = nullptr;
    QLabel *lbAlpha = nullptr;
    TSpinEdit *seZoom = nullptr;
    QTimer *tmrPicker = nullptr;
    // Screen picker and magnifier, below the alpha preview.
    TScreenColorPicker *ScreenColorPicker1 = nullptr;
    TZoomPanel *pnlZoom = nullptr;
    QPushButton *btnClickandDrag = nullptr;
    // Drives btnClickandDrag, seZoom, pnlZoom and tmrPicker.
    TMagnifier *Magnifier = nullptr;

    // The all-values panel and its copy-style choosers.
    QWidget *pnColorNames = nullptr;
    QComboBox *cbRGB = nullptr;
    QComboBox *cbHSL = nullptr;
    QComboBox *cbHSV = nullptr;
    QComboBox *cbCMYK = nullptr;

    // The colour undo memory (never shown).
    TPanelUndoRedo *pnUndoRedo = nullptr;

    TClipboardListener *ClipboardNotifier = nullptr;
    bool PasteHintStale = false; // the clipboard changed since btnPaste's hint was set

    // Value fields, copy and paste; undo commands ------------------------------------
    // The fifteen value fields lbeHEX0 .. lbeINT, indexed by their Tag (the
    // notation they show); made when the all-values panel is first shown or
    // filled, null until then.
    std::array<TLabeledEdit *, 15> ValueFields{};
    // The window's CSV splitter, shared by the parser's calls.
    TNewCSV CSV;
    QToolButton *btnUndo = nullptr;
    QToolButton *btnRedo = nullptr;
    // Shows and hides the all-values panel; made by the window chrome (null
    // until then).
    TToolButton *btnShowAll = nullptr;
    // Made by UndoRedoMenu() when first needed.
    QMenu *pmUndoRedo = nullptr;
    // The general popup menu's item that opens the modules dialog.
    QAction *MenuItem6 = nullptr;
    QAction *MenuItem3 = nullptr;

signals:
    // The window was closed: the program's event loop ends.
    void Closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Building the window (MainLayout.cpp).
    void CreateControls();
    void CreateGeneralPopupMenu();
    void CreateToolBar();
    void CreateBasicPanel();
    void CreateRGBPanel();
    void CreateHSVPanel();
    void CreateStackPanel();
    void CreateBottomPanel();
    void CreateColorColumn();
    void CreateColorNamesPanel();
    void CreatePickerControls();
    // The value fields are made when first needed (idempotent).
    void CreateValueFields();
    void CreateUndoButtons();

    // Handlers bound to their controls, one function per area.
    void ConnectColourHandlers();
    void ConnectValueFieldHandlers();
    void ConnectValueField(TLabeledEdit *field);
    void ConnectUndoHandlers();
    void ConnectStackHandlers();
    void ConnectColorListHandlers();
    void ConnectChromeHandlers();
    void ConnectPickerHandlers();
    void CreateChrome();
    // The window's flags for OptShowTitleBar and stay-on-top, keeping the
    // window where it is and shown when it was.
    void ApplyWindowFlags(bool stayOnTop);
    // Places a side window beside this one (and shows it).
    void PlaceSideWindow(QWidget *window, bool keepAboveScreenBottom);
    void HideSideWindowsForCollapse();
    // Hides a shown side window, or places and shows a hidden one.
    void ToggleSideWindow(QWidget *window, bool &toggledOn, void (TMainForm::*place)());
    // The tray icon with its hint and menu, shown from start-up; at the end
    // it lets go of the window.
    void InstallTrayIcon();
    void RemoveTrayIcon();
    QPoint m_moveGlobalStart;
    QPoint m_moveWindowStart;
    void ConnectDialogHandlers();

    // Runs the handler through RunGuarded whenever the signal fires (its
    // arguments are dropped).
    template<typename Sender, typename Signal>
    void Bind(Sender *sender, Signal signal, void (TMainForm::*handler)());

    // Start-up steps (main.cpp).
    void CreateClipboardNotifier();
    void ApplySettings(const TMainSettings &settings);
    void OpenStartColorList(const TMainSettings &settings);
    // The colour lists' part of building the window (MainColorLists.cpp).
    void CreateColorListControls();
    // ColorListLines came from the file CurrentListFile names.
    bool ColorListIsOpen() const;
    // Applies an added or deleted colour to the open list's file (to its
    // fresh lines when another program changed it since it was read) and
    // reopens it; a failure is shown and writes nothing.
    void ChangeColorList(const TListChange &change);
    // The file the open list was loaded from, as LoadColorList was given it.
    QString m_loadedListFile;
    // What that file was when it was read.
    TFileStamp m_listStamp;
    void KeepWindowReachable();
    TMainSettings SettingsFromControls() const;

    // Following: the hue, saturation and value controls are being moved to
    // show a colour set elsewhere, so ValueColorPicker leaves the current
    // colour alone. Counts the nested scopes that follow.
    bool Following() const { return m_following > 0; }
    int m_following = 0;
    friend class TFollowingScope;

    bool m_destroyed = false;

    // Auto copy writes the clipboard once per event-loop pass, with the last
    // text it was given in that pass (MainValueFields.cpp).
    void WriteClipboardNow(const QString &text);
    void FlushAutoCopy();
    std::optional<QString> m_autoCopyText;
    bool m_autoCopyQueued = false;
};

template<typename Sender, typename Signal>
void TMainForm::Bind(Sender *sender, Signal signal, void (TMainForm::*handler)())
{
    connect(sender, signal, this, [this, handler] { RunGuardedHandler(this, handler); });
}

#pragma once

#include "EditListController.h"
#include "EditListSettings.h"
#include "controls/KeyUpTracker.h"

#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class TColorPanel;
class TDuplicatePage;
class TEditListCommands;
class TEditListModel;
class TExportPage;
class TImportPage;
class TSortIndicatorHeader;

// The colour-list editor window. Created once at start-up, shown beside the
// main window on request. Its logic lives in TEditListController (Controller());
// the window binds its controls to it and to the handlers below, which are
// public so that the main window, other parts of the editor and tests run them
// as the user's action would.
class TEditListForm : public QWidget
{
    Q_OBJECT

public:
    explicit TEditListForm(QWidget *parent = nullptr);
    ~TEditListForm() override;

    TEditListController *Controller() const { return m_controller; }
    TEditListModel *ListModel() const { return m_model; }
    TEditListCommands *Commands() const { return m_commands; }

    // Routines the rest of the program calls -------------------------------------
    void SetChanged(bool value);
    void UpdateEditorCaption();
    // The main window made another file current or changed the open one.
    void RefreshListEditor();
    // Enabling and visibility of the buttons; run at idle time.
    void RefreshEditorButtons();
    // The main window's notation changed: the chooser and the value column follow.
    void NotationChanged(int notation);
    // The main window's open dialog opened another list.
    void ClearListUndoMemory();

    // Life cycle -----------------------------------------------------------------
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    // Activation and deactivation as the window's events report them: a
    // return from one of the editor's own boxes or dialogs is not an
    // activation that reloads.
    void FormClose();
    void PageControl1Change(int index);

    // Hand-back ------------------------------------------------------------------
    void BtnOKClick();
    void BtnApplyClick();
    void BtnCLoseClick();
    void btnUndoChangesClick();
    void btnSaveAsClick();
    void FormDropFiles(const QStringList &fileNames);

    // The list view and the line editors -----------------------------------------
    void ListViewClick();
    void NewColorPanelClick();
    void Edit1Change(const QString &text);
    void Edit3Change(const QString &text);
    void Edit3KeyUp(int key);
    void CopyAsCLEChange();
    void cbShowColorValuesClick();
    void MenuItem12Click();
    void btnFontClick();
    void btnUndoClick();
    void btnRedoClick();
    void btnResetClick();

    // Sorting, bulk commands, undo, navigation, keys and dragging (EditListFormCommands.cpp)
    void ListViewColumnClick(int column);
    // The main window's stack sort flipped lSortColorLD.
    void ColorSortMadeElsewhere();
    void BtnCapitalizeColorsClick();
    void BtnLowerCaseColorsClick();
    void BtnUPPERCaseColorsClick();
    void BtnRemoveSpacesClick();
    void BtnReplNamesValuesClick();
    void InvertColors();
    void BtnDelItemsClick();
    void btnNewColorListClick();
    void act_undoExecute();
    void act_redoExecute();
    void act_resetExecute();
    void MenuItem14Click();
    void btnFirstClick();
    void btnLastClick();
    void ListViewKeyUp(int key, Qt::KeyboardModifiers modifiers);
    // The rows selected in ListView, ascending.
    QList<int> SelectedRows() const;

    // The settings as read at creation and kept for the controls that later
    // tabs add; FormDeactivate writes them back with the controls' values.
    TEditListSettings Settings;

    // Controls, by their names ------------------------------------------------------
    QTabWidget *PageControl1 = nullptr;
    QWidget *tabEditColors = nullptr;
    QWidget *tabDuplicateColors = nullptr;
    QWidget *tabConvertColors = nullptr;
    QWidget *tabOtherLists = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel6 = nullptr;
    QWidget *Panel9 = nullptr;
    QWidget *Panel11 = nullptr;
    QLabel *BCLabel1 = nullptr;
    QLabel *BCLabel2 = nullptr;
    QLabel *BCLabel3 = nullptr;
    QLabel *BCLabel5 = nullptr;
    QFrame *pnChanged = nullptr;
    QCheckBox *cbShowColorValues = nullptr;
    QComboBox *CopyAsCLE = nullptr;
    QComboBox *cbHowToSort = nullptr;
    QPushButton *btnFont = nullptr;
    QTableView *ListView = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit3 = nullptr;
    TColorPanel *NewColorPanel = nullptr;
    QWidget *Panel3 = nullptr;
    QPushButton *btnUndo = nullptr;
    QPushButton *btnRedo = nullptr;
    QPushButton *btnReset = nullptr;
    QPushButton *btnUndoChanges = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCLose = nullptr;
    QPushButton *BtnApply = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *act_saveas = nullptr;
    QAction *MenuItem12 = nullptr;
    QAction *MenuUndoAllChanges = nullptr;
    // The action list (ActionList1) and the controls bound to it.
    QList<QAction *> ActionList1;
    QAction *act_capitalize = nullptr;
    QAction *act_UPPERCASE = nullptr;
    QAction *act_lowercase = nullptr;
    QAction *act_removespaces = nullptr;
    QAction *act_replacenamesvalues = nullptr;
    QAction *act_invertcolors = nullptr;
    QAction *act_newcolorlist = nullptr;
    QAction *act_delselectedcolors = nullptr;
    QAction *act_copycolortoclipboard = nullptr;
    QAction *act_opencolorfile = nullptr;
    QAction *act_undo = nullptr;
    QAction *act_redo = nullptr;
    QAction *act_reset = nullptr;
    QAction *MenuItem14 = nullptr;
    QWidget *pnCommandButtons = nullptr;
    QWidget *pnNavigation = nullptr;
    QPushButton *btnFirst = nullptr;
    QPushButton *btnPrevious = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnLast = nullptr;
    QPushButton *BtnCapitalizeColors = nullptr;
    QPushButton *BtnUPPERCaseColors = nullptr;
    QPushButton *BtnLowerCaseColors = nullptr;
    QPushButton *BtnRemoveSpaces = nullptr;
    QPushButton *BtnReplNamesValues = nullptr;
    QPushButton *BtnInvertColors = nullptr;
    QPushButton *BtnDelItems = nullptr;
    QPushButton *btnNewColorList = nullptr;
    QPushButton *btnSaveAs = nullptr;
    TSortIndicatorHeader *ListViewHeader = nullptr;
    // The content area of each tab below its header, for the tabs' own controls.
    QWidget *EditColorsPage = nullptr;
    QWidget *DuplicateColorsPage = nullptr;
    QWidget *ConvertColorsPage = nullptr;
    QWidget *OtherListsPage = nullptr;
    // The content of the tab "Create Other Lists": the CSS and palette exports.
    TExportPage *ExportPage = nullptr;

    // The "Duplicate Colors" tab and its search controls on the first tab.
    TDuplicatePage *DuplicatePage = nullptr;

    // A file dropped while the import tab is shown, when its extension is not
    // refused. The import tab connects to it (it becomes the import source).
    std::function<void(const QString &fileName)> ImportSourceDropped;

    // The content of the import tab.
    TImportPage *ImportPage = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    QWidget *CreateTab(const char *name, const QString &caption, const char *panelName, const char *labelName,
                       const QString &title, QLabel *&label, QWidget *&panel, QWidget *&page);
    void ConnectHandlers();
    void ApplySettings();
    void CollectSettings();
    void ShowSelectedLine(int row, const QString &name, const QString &value, TGraphicsColor color);
    void SetBoxText(QLineEdit *box, const QString &text);
    void MoveHeaderControls(int tab);
    // EditListFormCommands.cpp
    void CreateCommandControls(QWidget *rightPanel);
    void CreateActions();
    void ConnectCommandHandlers();
    bool CommandEventFilter(QObject *watched, QEvent *event);
    bool ListViewDragEvent(QEvent *event);
    void StartRowDrag();
    void ShowRow(int row);

    TEditListController *m_controller = nullptr;
    TEditListModel *m_model = nullptr;
    TEditListCommands *m_commands = nullptr;
    KeyUpTracker m_listViewKeys;
    // A press on a row moved far enough: the drag starts once the platform's
    // start distance is reached too.
    bool m_dragPending = false;
    QPoint m_dragPress;
    std::unique_ptr<TEditListHost> m_host;
    // Set when the window lost the activation to one of its own modal boxes
    // or dialogs; the activation that follows is a return from it.
    bool m_deactivatedToOwnDialog = false;
    KeyUpTracker m_edit3Keys;
};

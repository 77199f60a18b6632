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
class TEditListModel;
class TExportPage;
class TImportPage;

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
    // The content area of each tab below its header, for the tabs' own controls.
    QWidget *EditColorsPage = nullptr;
    QWidget *DuplicateColorsPage = nullptr;
    QWidget *ConvertColorsPage = nullptr;
    QWidget *OtherListsPage = nullptr;
    // The content of the tab "Create Other Lists": the CSS and palette exports.
    TExportPage *ExportPage = nullptr;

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

    TEditListController *m_controller = nullptr;
    TEditListModel *m_model = nullptr;
    std::unique_ptr<TEditListHost> m_host;
    // Set when the window lost the activation to one of its own modal boxes
    // or dialogs; the activation that follows is a return from it.
    bool m_deactivatedToOwnDialog = false;
    KeyUpTracker m_edit3Keys;
};

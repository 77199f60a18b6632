#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TMainForm;

// The options dialog: four options and portable mode, with the two data
// folders and buttons that open them. Created when opened, shown modally,
// destroyed when closed; the main window asks about the restart afterwards
// (TMainForm::btnOptionsClick).
class TOptionForm : public QDialog
{
    Q_OBJECT

public:
    explicit TOptionForm(TMainForm *owner);

    void FormCreate();
    // Applies the options, writes the portable marker and ends the dialog
    // with result OK.
    void btnOKClick();
    void btnOpenConfigDirClick();
    void btnOpenProgramDirClick();
    // Records where the dialog stands (section SetWindow).
    void FormDeactivate();

    // The Esc choice: 0 .. 2, or -1 when none is ticked.
    int EscapeIndex() const;
    void SetEscapeIndex(int index);

    // PortableMode as it was when the dialog was made.
    bool PortableAtOpen = false;
    // False when OK could not store the portable choice in the marker: the
    // choice cannot take effect, so no restart is offered.
    bool MarkerWritten = true;

    QCheckBox *cbShowCNames = nullptr;
    QCheckBox *cbCopyColor2Cl = nullptr;
    QCheckBox *cbRowSelect = nullptr;
    QGroupBox *rgEscapeButton = nullptr;
    QCheckBox *cbPortable = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *btnOpenConfigDir = nullptr;
    QPushButton *btnOpenProgramDir = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateControls();
    void OpenFolder(const QString &folder);

    TMainForm *m_owner;
    QButtonGroup *m_escapeItems = nullptr;
};

// The texts of the options flow.
QString RestartQuestionText();
QString NoWritePermissionText(const QString &folder);
QString CannotOpenFolderText(const QString &folder);

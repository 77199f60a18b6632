#pragma once

#include "MainGlobals.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TMainForm;

// The modules dialog: chooses which module panels the main window shows,
// the main window following every tick at once. Created once at start-up
// (its controls when it is first shown), shown beside the main window by
// TMainForm::mnShowModulesClick. Closing it (OK or the close box) stores the
// choice; Cancel and Esc bring back the stored one.
class TModuleForm : public QWidget
{
    Q_OBJECT

public:
    explicit TModuleForm(TMainForm *mainForm, QWidget *parent = nullptr);

    // The boxes take these states; each box that changes runs cb0Change.
    void LoadChecks(const std::array<bool, ModuleCount> &flags);
    // The states of cb0 .. cb5.
    std::array<bool, ModuleCount> Checks() const;

    void cb0Change(QCheckBox *Sender);
    void btnOKModuleUnitClick();
    void btnCancelModuleUnit1Click();
    void FormClose();
    void SaveModuleSettings();
    void PreviewModuleLayout();

    // Controls, made when first needed.
    std::array<QCheckBox *, ModuleCount> cb{};
    QPushButton *btnOKModuleUnit = nullptr;
    QPushButton *btnCancelModuleUnit1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    TMainForm *m_mainForm;
};

/*
 * Turns six check boxes into an immediate preview in the main window, while the stored choice
 * changes when the dialog closes. A toggled box runs cb0Change, which keeps All and the single
 * modules exclusive and then passes the ticks on through PreviewModuleLayout. close() leads
 * through closeEvent and FormClose to SaveModuleSettings, which writes the settings file and then
 * ModuleFlags. Cancel and Esc hide the window instead, so that path does not run.
 */
#include "moduleunit.h"

#include "Guarded.h"
#include "MainSettings.h"
#include "colour/MyIniFiles.h"
#include "main.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// The index is shared with cb and with the flag arrays: entry i captions cb[i], whose Tag is i +
// 1.
constexpr std::array<const char *, ModuleCount> Captions = {"All", "Basic", "RGB", "HSV", "Stacks", "Bottom"};

} // namespace

TModuleForm::TModuleForm(TMainForm *mainForm, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_mainForm(mainForm)
{
    setObjectName(QStringLiteral("ModuleForm"));
    setWindowTitle(QStringLiteral("Modules"));
    setFixedSize(170, 232);
}

void TModuleForm::CreateControls()
{
    // LoadChecks and showEvent both come here, whichever is first; a set cb[0] tells that the
    // controls exist.
    if (cb[0])
        return;
    auto *group = new QGroupBox(QStringLiteral(" Show Modules: "), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(8, 6, 154, 180);
    for (int i = 0; i < ModuleCount; ++i) {
        auto *box = new QCheckBox(QString::fromLatin1(Captions[std::size_t(i)]), group);
        box->setObjectName(QStringLiteral("cb") + QString::number(i));
        // The Tag names the module: 1 for All .. 6 for Bottom.
        box->setProperty("Tag", i + 1);
        box->setGeometry(14, 24 + i * 25, 130, 22);
        connect(box, &QCheckBox::toggled, this, [this, box] { RunGuarded([this, box] { cb0Change(box); }); });
        cb[std::size_t(i)] = box;
    }
    btnOKModuleUnit = new QPushButton(QStringLiteral("OK"), this);
    btnOKModuleUnit->setObjectName(QStringLiteral("btnOKModuleUnit"));
    btnOKModuleUnit->setGeometry(8, 196, 74, 28);
    btnCancelModuleUnit1 = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancelModuleUnit1->setObjectName(QStringLiteral("btnCancelModuleUnit1"));
    btnCancelModuleUnit1->setGeometry(88, 196, 74, 28);
    connect(btnOKModuleUnit, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnOKModuleUnitClick(); }); });
    connect(btnCancelModuleUnit1, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { btnCancelModuleUnit1Click(); }); });
}

void TModuleForm::LoadChecks(const std::array<bool, ModuleCount> &flags)
{
    // setChecked signals a change just as a click does, so cb0Change runs while the loop is still
    // filling. With All and RGB both set in the flags, the tick of RGB clears All again.
    CreateControls();
    for (int i = 0; i < ModuleCount; ++i)
        cb[std::size_t(i)]->setChecked(flags[std::size_t(i)]);
}

std::array<bool, ModuleCount> TModuleForm::Checks() const
{
    std::array<bool, ModuleCount> flags{};
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = cb[i] && cb[i]->isChecked();
    return flags;
}

void TModuleForm::cb0Change(QCheckBox *Sender)
{
    const int tag = Sender->property("Tag").toInt();
    // Clearing a box re-enters cb0Change with an unticked Sender, which skips this block, so the
    // recursion ends there. Ticking All over Basic and RGB previews three times: once for each
    // cleared box, then for All.
    if (Sender->isChecked()) {
        if (tag == 1) {
            for (int i = 1; i < ModuleCount; ++i)
                cb[std::size_t(i)]->setChecked(false);
        } else {
            cb[0]->setChecked(false);
        }
    }
    PreviewModuleLayout();
    m_mainForm->MaakplnZoomZichtbaar(m_mainForm->ZoomMousePos());
}

void TModuleForm::PreviewModuleLayout()
{
    m_mainForm->LayoutModulesFor(Checks());
}

void TModuleForm::btnOKModuleUnitClick()
{
    close();
}

void TModuleForm::btnCancelModuleUnit1Click()
{
    m_mainForm->mnShowModulesClick();
    // close() would run closeEvent and store the rejected ticks.
    hide();
    m_mainForm->MaakplnZoomZichtbaar(m_mainForm->ZoomMousePos());
}

void TModuleForm::FormClose()
{
    SaveModuleSettings();
}

void TModuleForm::SaveModuleSettings()
{
    // Without boxes Checks() returns six times false, which would overwrite the stored choice.
    if (!cb[0])
        return;
    const std::array<bool, ModuleCount> flags = Checks();
    {
        TIniFile ini(SettingsFile);
        WriteModuleFlags(ini, flags);
    }
    // Comes last, so a write that throws leaves ModuleFlags unchanged.
    ModuleFlags = flags;
}

void TModuleForm::showEvent(QShowEvent *event)
{
    CreateControls();
    QWidget::showEvent(event);
}

void TModuleForm::closeEvent(QCloseEvent *event)
{
    RunGuarded([this] { FormClose(); });
    event->accept();
}

void TModuleForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        RunGuarded([this] { btnCancelModuleUnit1Click(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

/*
 * Lets the user edit a handful of global options and opens the two folders the program uses. The
 * constructor builds the controls, connects the buttons and then fills everything from the globals
 * in FormCreate. OK copies the controls back to the globals, writes the portable marker and
 * accepts; Cancel rejects and leaves the globals alone. Separately from both, the window position
 * goes to the settings file whenever the dialog is hidden or loses activation.
 */
#include "optionunit.h"

#include "Guarded.h"
#include "MainGlobals.h"
#include "MainSettings.h"
#include "ModalDialog.h"
#include "Prompts.h"
#include "Services.h"
#include "colour/MyIniFiles.h"
#include "colourlists/qvmColorComboBoxEX.h"
#include "main.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString WindowSection = QStringLiteral("SetWindow");
// Used for a coordinate that the settings file does not hold.
constexpr int DefaultDialogTop = 10;
constexpr int DefaultDialogLeft = 10;

// Works for widget classes whose constructor takes the caption first and the parent second, as the
// check box, group box, label and push button here do.
template<typename W>
W *make(QWidget *parent, const char *name, const QString &caption)
{
    auto *w = new W(caption, parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

QString RestartQuestionText()
{
    return QStringLiteral("Application needs to be restarted for the change to take effect.\n\r"
                          "Press OK button to restart Spectrelle");
}

QString NoWritePermissionText(const QString &folder)
{
    // An empty folder gives the bare sentence, without a line break hanging at its end.
    const QString text = QStringLiteral("You do not have write permission for this folder");
    return folder.isEmpty() ? text : text + QStringLiteral("\r\n") + folder;
}

QString CannotOpenFolderText(const QString &folder)
{
    return QStringLiteral("Cannot open Folder\r\n") + folder;
}

TOptionForm::TOptionForm(TMainForm *owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("OptionForm"));
    setWindowTitle(QStringLiteral("Spectrelle Options"));
    // Has to come first: the connections below and FormCreate use the controls without testing for
    // null.
    CreateControls();
    // Connects a button to a member function and runs that function inside RunGuarded. BitBtn2
    // needs no handler of its own and goes straight to reject().
    const auto bind = [this](QPushButton *button, void (TOptionForm::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    bind(btnOK, &TOptionForm::btnOKClick);
    bind(btnOpenConfigDir, &TOptionForm::btnOpenConfigDirClick);
    bind(btnOpenProgramDir, &TOptionForm::btnOpenProgramDirClick);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TOptionForm::CreateControls()
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *layout = new QVBoxLayout(this);
    cbShowCNames = make<QCheckBox>(this, "cbShowCNames", QStringLiteral("Show Color Names in Color Combobox"));
    cbCopyColor2Cl = make<QCheckBox>(this, "cbCopyColor2Cl", QStringLiteral("Copy Color automatically to Clipboard"));
    cbRowSelect = make<QCheckBox>(this, "cbRowSelect", QStringLiteral("Row select in Listview CLE"));
    layout->addWidget(cbShowCNames);
    layout->addWidget(cbCopyColor2Cl);
    layout->addWidget(cbRowSelect);

    rgEscapeButton = make<QGroupBox>(this, "rgEscapeButton", QStringLiteral(" Function of Escape Button "));
    auto *items = new QVBoxLayout(rgEscapeButton);
    // The ids 0 to 2 given below are the values kept in OptEscapeAction, so the order of the
    // captions must not change without it. The group does the translation between item and number
    // for EscapeIndex and SetEscapeIndex.
    m_escapeItems = new QButtonGroup(rgEscapeButton);
    const QStringList captions = {QStringLiteral("No Task"), QStringLiteral("Close Tintoria"),
                                  QStringLiteral("Send Tintoria to the System Tray")};
    for (int i = 0; i < captions.size(); ++i) {
        auto *item = new QRadioButton(captions[i], rgEscapeButton);
        item->setObjectName(QStringLiteral("rgEscapeButton%1").arg(i));
        m_escapeItems->addButton(item, i);
        items->addWidget(item);
    }
    layout->addWidget(rgEscapeButton);

    cbPortable = make<QCheckBox>(this, "cbPortable", QStringLiteral("Portable"));
    layout->addWidget(cbPortable);

    Label1 = make<QLabel>(this, "Label1", QString());
    Label2 = make<QLabel>(this, "Label2", QString());
    for (QLabel *label : {Label1, Label2}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Paths are shown literally; by default a QLabel would render text that looks like markup.
        label->setTextFormat(Qt::PlainText);
    }
    layout->addWidget(Label1);
    layout->addWidget(Label2);

    auto *folders = new QHBoxLayout;
    btnOpenConfigDir = make<QPushButton>(this, "btnOpenConfigDir", QStringLiteral("Open Config Directory"));
    btnOpenProgramDir = make<QPushButton>(this, "btnOpenProgramDir", QStringLiteral("Open Program Directory"));
    folders->addWidget(btnOpenConfigDir);
    folders->addWidget(btnOpenProgramDir);
    layout->addLayout(folders);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = make<QPushButton>(this, "btnOK", QStringLiteral("OK"));
    btnOK->setDefault(true);
    BitBtn2 = make<QPushButton>(this, "BitBtn2", QStringLiteral("Cancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    // A push button in a dialog is auto-default and would take Enter while it has the focus. With
    // that off, Enter means OK from these three as well, and Space still presses them.
    for (QPushButton *button : {btnOpenConfigDir, btnOpenProgramDir, BitBtn2})
        button->setAutoDefault(false);

    setMinimumWidth(420);
}

void TOptionForm::FormCreate()
{
    {
        const TIniFile ini(SettingsFile);
        const int top = ini.ReadInteger(WindowSection, QStringLiteral("Top"), DefaultDialogTop);
        const int left = ini.ReadInteger(WindowSection, QStringLiteral("Left"), DefaultDialogLeft);
        move(left, top);
    }
    // btnOKClick overwrites PortableMode, so the earlier value is kept here for a comparison after
    // the dialog has ended.
    PortableAtOpen = PortableMode;

    cbCopyColor2Cl->setChecked(OptAutoCopy);
    cbShowCNames->setChecked(OptShowColorNames);
    cbPortable->setChecked(PortableMode);
    // A stored value outside 0 to 2 leaves the three items unticked, which btnOKClick takes as
    // "keep the stored choice".
    SetEscapeIndex(OptEscapeAction);
    cbRowSelect->setChecked(OptRowSelect);

    Label1->setText(QStringLiteral("Config Directory: ") + DataDir);
    Label2->setText(QStringLiteral("Program Directory: ") + Services().folders->ProgramFolder());
}

void TOptionForm::btnOKClick()
{
    // The dialog ends with OK whatever the steps below meet.
    struct AcceptAtEnd
    {
        // The destructor runs when btnOKClick is left, by return or by an exception. An error
        // message about the marker therefore appears while the dialog is still open, and accept()
        // then hides it, which stores the position through hideEvent.
        QDialog &dialog;
        ~AcceptAtEnd() { dialog.accept(); }
    } acceptAtEnd{*this};

    OptAutoCopy = cbCopyColor2Cl->isChecked();
    OptShowColorNames = cbShowCNames->isChecked();
    // The combo box in the main window is told directly, so the names appear or vanish without a
    // restart.
    m_owner->QVMColorComboBoxEX->SetShowNames(OptShowColorNames);
    PortableMode = cbPortable->isChecked();
    // No item ticked (a stored choice outside the three): the choice stays.
    if (EscapeIndex() >= 0)
        OptEscapeAction = EscapeIndex();
    OptRowSelect = cbRowSelect->isChecked();

    // The new instance of a restart finds its mode in the marker only, so a
    // choice the marker does not hold must not pass unnoticed.
    MarkerWritten = WritePortableMarkerChoice(PortableMarkerFile, PortableMode);
    // The message names the folder of the marker, since absolutePath() drops the file name.
    if (!MarkerWritten)
        Services().prompts->Error(NoWritePermissionText(QFileInfo(PortableMarkerFile).absolutePath()),
                                  ApplicationTitle());
}

void TOptionForm::OpenFolder(const QString &folder)
{
    if (!Services().launcher->OpenDocument(folder))
        Services().prompts->Error(CannotOpenFolderText(folder), ApplicationTitle());
}

void TOptionForm::btnOpenConfigDirClick()
{
    OpenFolder(DataDir);
}

void TOptionForm::btnOpenProgramDirClick()
{
    OpenFolder(Services().folders->ProgramFolder());
}

// Can run twice for one closing, from changeEvent and from hideEvent; the second run writes the
// position again. For a window x() and y() include the frame, as move() in FormCreate expects, so
// the stored place does not creep by the height of the title bar.
void TOptionForm::FormDeactivate()
{
    TIniFile ini(SettingsFile);
    TIniBatch batch(ini);
    ini.WriteInteger(WindowSection, QStringLiteral("Top"), y());
    ini.WriteInteger(WindowSection, QStringLiteral("Left"), x());
}

int TOptionForm::EscapeIndex() const
{
    return m_escapeItems->checkedId();
}

void TOptionForm::SetEscapeIndex(int index)
{
    // An exclusive group refuses to untick its ticked button, so exclusivity is lifted for that
    // one step. SetEscapeIndex(7) with item 1 ticked finds no button 7, clears item 1, and
    // EscapeIndex() then gives -1. With nothing ticked there is nothing to do.
    if (QAbstractButton *item = m_escapeItems->button(index)) {
        item->setChecked(true);
    } else if (QAbstractButton *ticked = m_escapeItems->checkedButton()) {
        m_escapeItems->setExclusive(false);
        ticked->setChecked(false);
        m_escapeItems->setExclusive(true);
    }
}

void TOptionForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnDesktop(*this);
}

void TOptionForm::hideEvent(QHideEvent *event)
{
    // Closing the dialog deactivates it; a hidden window does not always
    // hear of that.
    RunGuarded([this] { FormDeactivate(); });
    QDialog::hideEvent(event);
}

void TOptionForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // ActivationChange arrives on gaining activation as well as on losing it, so the window state
    // decides. A dialog that is already hidden is left to hideEvent.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        RunGuarded([this] { FormDeactivate(); });
}

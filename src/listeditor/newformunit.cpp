/*
 * Runs a small tool window that creates colour lists, empty or filled from the stack, and appends
 * the stack's colours to the current list. Button clicks go through RunGuarded to a handler, which
 * leaves the file work to the list commands and then has the main window load the result. After a
 * load the undo memory is cleared, and an open list editor and the name label are brought up to
 * date. Position and check box are read from the settings file at creation and written back when
 * the window loses activation.
 */
#include "newformunit.h"

#include "NewListCommands.h"
#include "colour/MyIniFiles.h"
#include "editlistunit.h"
#include "mainwindow/Application.h"
#include "mainwindow/Guarded.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/Services.h"
#include "mainwindow/main.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// FormCreate and FormDeactivate must use the same section and keys, or the stored values are not
// found again.
const QString Section = QStringLiteral("NewWindow");
// Only shown as a tool tip on the two buttons that create a list; nothing here tests an extension
// against it.
const QString ExcludedHint =
    QStringLiteral("Unauthorized extensions: .exe .dll .jpg .bmp .gif .png .jpeg .doc .docx .xlm .chm .htm .html "
                   ".css .zip .ini");

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QFrame *makePanel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(geometry);
    return panel;
}

} // namespace

// The controls must exist before FormCreate runs, because it sets the check box and the current
// name label. CustomizeWindowHint drops the default title bar set, leaving the title and the close
// button that are asked for.
TNewListForm::TNewListForm(TMainForm &mainForm, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_mainForm(mainForm)
{
    setObjectName(QStringLiteral("NewListForm"));
    setWindowTitle(QStringLiteral("Spectrelle - Create new Color Lists"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(14);
    setFont(tahoma);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // The controls are placed by fixed coordinates and no layout moves them, so the size has to
    // match: the bottom panel starts at 337 and is 40 high, which gives 377.
    setFixedSize(373, 377);
    CreateControls();
    RunGuarded([this] { FormCreate(); });
}

void TNewListForm::CreateControls()
{
    GroupBox1 = new QGroupBox(QStringLiteral(" New Color Lists "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 357, 146);
    BtnEmptyList = makeButton(GroupBox1, "BtnEmptyList", QStringLiteral("Create a new empty Color List ..."),
                              QRect(12, 26, 333, 32));
    BtnListwStackColors = makeButton(GroupBox1, "BtnListwStackColors",
                                     QStringLiteral("Create a new Color List with Stack Colors ..."),
                                     QRect(12, 66, 333, 32));
    BtnEmptyList->setToolTip(ExcludedHint);
    BtnListwStackColors->setToolTip(ExcludedHint);
    cbActivate = new QCheckBox(QStringLiteral("Make the new Color List active"), GroupBox1);
    cbActivate->setObjectName(QStringLiteral("cbActivate"));
    cbActivate->setGeometry(12, 110, 333, 24);
    // FormCreate replaces this with the stored setting, which is also on when none is stored.
    cbActivate->setChecked(true);

    BtnAppendStackColors = makeButton(this, "BtnAppendStackColors",
                                      QStringLiteral("Add Stack Colors to current Color List ..."),
                                      QRect(20, 166, 333, 32));

    QFrame *newPanel = makePanel(this, "Panel1", QRect(8, 210, 357, 58));
    Label1 = makeLabel(newPanel, "Label1", QStringLiteral("New Color List Name:"), QRect(8, 4, 341, 22));
    lbNewColorList = makeLabel(newPanel, "lbNewColorList", QString(), QRect(8, 28, 341, 24));

    QFrame *currentPanel = makePanel(this, "Panel2", QRect(8, 274, 357, 58));
    Label2 = makeLabel(currentPanel, "Label2", QStringLiteral("Current Color List Name:"), QRect(8, 4, 341, 22));
    lbCurrentName = makeLabel(currentPanel, "lbCurrentName", QString(), QRect(8, 28, 341, 24));

    QFrame *bottomPanel = makePanel(this, "Panel3", QRect(0, 337, 373, 40));
    BtnClose = makeButton(bottomPanel, "BtnClose", QStringLiteral("Close"), QRect(276, 7, 89, 26));
    BtnClose->setToolTip(QStringLiteral("Make all Changes final"));

    // The form is the context object of each connection, so a connection ends with the form and
    // its handler cannot run on a destroyed one.
    const auto bind = [this](QPushButton *button, void (TNewListForm::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    bind(BtnEmptyList, &TNewListForm::BtnEmptyListClick);
    bind(BtnListwStackColors, &TNewListForm::BtnListwStackColorsClick);
    bind(BtnAppendStackColors, &TNewListForm::BtnAppendStackColorsClick);
    bind(BtnClose, &TNewListForm::BtnCloseClick);
}

QString TNewListForm::BuildStackText() const
{
    return m_mainForm.BuildStackText();
}

void TNewListForm::ShowCurrentListName()
{
    lbCurrentName->setText(CurrentListFile);
    // The tool tip carries the same name, for when it is too long for the label.
    lbCurrentName->setToolTip(CurrentListFile);
}

void TNewListForm::FormCreate()
{
    const TIniFile settings(SettingsFile);
    // A window with no stored position opens at 10, 10.
    move(settings.ReadInteger(Section, QStringLiteral("Left"), 10),
         settings.ReadInteger(Section, QStringLiteral("Top"), 10));
    cbActivate->setChecked(settings.ReadBool(Section, QStringLiteral("cbActivate"), true));
    ShowCurrentListName();
}

void TNewListForm::FormShow()
{
    ShowCurrentListName();
}

void TNewListForm::FormDeactivate()
{
    TIniFile settings(SettingsFile);
    // Declared after settings, so it is destroyed first, while the settings object it refers to
    // still exists.
    TIniBatch batch(settings);
    // For a window, x() and y() include the frame, as move() does in FormCreate, so the position
    // does not drift from one run to the next.
    settings.WriteInteger(Section, QStringLiteral("Top"), y());
    settings.WriteInteger(Section, QStringLiteral("Left"), x());
    settings.WriteBool(Section, QStringLiteral("cbActivate"), cbActivate->isChecked());
}

void TNewListForm::FormClose()
{
    NewListToggledOn = false;
}

void TNewListForm::BtnCloseClick()
{
    NewListToggledOn = false;
    // This leads to closeEvent and so to FormClose, the path that the title bar's close button
    // takes as well.
    close();
}

// Runs after a list file was written. With the check box off, the file stays on disk, while the
// loaded list, the undo memory and both name labels remain as they were.
void TNewListForm::ActivateNewList(const QString &fileName)
{
    if (!cbActivate->isChecked())
        return;
    m_mainForm.LoadColorList(fileName);
    lbNewColorList->setText(fileName);
    // Undo records name line positions in the list that was open before, so they must not be
    // replayed on the new one.
    ClearListUndoMemory();
    if (ListEditorOpen)
        RefreshListEditor();
    // Comes after the load because it reads CurrentListFile afresh.
    ShowCurrentListName();
}

void TNewListForm::BtnEmptyListClick()
{
    const TNewListOutcome outcome =
        CreateNewColorList(TNewListKind::Empty, QString(), DataDir, SettingsFile, *Services().prompts);
    // With any other outcome the current list and the labels are left alone.
    if (outcome.kind == TNewListOutcome::Written)
        ActivateNewList(outcome.fileName);
}

void TNewListForm::BtnListwStackColorsClick()
{
    // The stack text is built at the click, so the new list gets the stack as it is at that
    // moment.
    const TNewListOutcome outcome =
        CreateNewColorList(TNewListKind::StackColors, BuildStackText(), DataDir, SettingsFile, *Services().prompts);
    if (outcome.kind == TNewListOutcome::Written)
        ActivateNewList(outcome.fileName);
}

void TNewListForm::BtnAppendStackColorsClick()
{
    if (!Services().prompts->ConfirmYesNo(AppendStackColorsQuestion(), ConfirmationTitle()))
        return;
    const TAppendOutcome appended = AppendStackColors(ListFilePath(CurrentListFile), BuildStackText());
    // A failed append returns before the undo memory is cleared and the list reloaded, so the
    // loaded list and its undo steps are kept.
    if (!appended.Ok) {
        Services().prompts->Error(appended.Message, ApplicationTitle());
        return;
    }
    // The append did not go through the undo recorder, so older records could no longer match the
    // lines of the reloaded list.
    ClearListUndoMemory();
    m_mainForm.LoadColorList(CurrentListFile);
    // The selection went back to the first colour; the hint follows it.
    m_mainForm.UpdateColorComboHint();
    // The pointer is tested before isVisible() is called on it; a hidden editor is not refreshed
    // here.
    if (ListEditorOpen && EditListForm && EditListForm->isVisible())
        RefreshListEditor();
    ShowCurrentListName();
}

void TNewListForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The current list may have changed while the window was hidden, so its name is read again at
    // each show.
    RunGuarded([this] { FormShow(); });
}

void TNewListForm::closeEvent(QCloseEvent *event)
{
    RunGuarded([this] { FormClose(); });
    // Closing only hides the window; it lives until the program ends.
    event->accept();
}

void TNewListForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // ActivationChange arrives both on gaining and on losing activation; only the loss saves the
    // settings, and only while the window is visible.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        RunGuarded([this] { FormDeactivate(); });
}

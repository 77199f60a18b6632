/*
 * Builds the export page, a tab for CSS and one for a GIMP palette, and handles its buttons. A
 * create button takes the chosen source through CurrentSource, has the matching generator make the
 * text and puts it in the tab's memo, where it can be edited. A save button hands the memo's text
 * to SaveExportText. Both tabs share one source box, which PageControl2Change moves to the panel
 * of the tab in front. Signals reach their handlers through Bind, which runs each inside
 * RunGuarded.
 */
#include "ExportPage.h"

#include "ColorExports.h"
#include "ExportCommands.h"
#include "EditListSettings.h"
#include "ExportMemo.h"
#include "controls/SpinEdit.h"
#include "mainwindow/Application.h"
#include "mainwindow/Guarded.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/Services.h"
#include "mainwindow/main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The margins leave 32 of the 44 pixels for the controls. The layout must stay a QHBoxLayout,
// since later code casts it to one to add stretches and insert the source box.
QFrame *makeButtonPanel(QWidget *page, const char *name)
{
    auto *panel = new QFrame(page);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFixedHeight(44);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 6, 6, 6);
    return panel;
}

QPushButton *makeButton(QFrame *panel, const char *name, const QString &caption, const QString &hint = QString())
{
    auto *button = new QPushButton(caption, panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    panel->layout()->addWidget(button);
    return button;
}

QToolButton *makeSaveButton(QFrame *panel, const char *name)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(panel->style()->standardIcon(QStyle::SP_DialogSaveButton));
    button->setAutoRaise(true);
    panel->layout()->addWidget(button);
    return button;
}

// Hands back the memo and the button panel through its reference parameters, so the caller can
// name the one and fill the other. The memo has stretch 1 and takes all the height the panel
// leaves.
QWidget *makePage(QTabWidget *tabs, const char *name, const QString &caption, TExportMemo *&memo, bool brackets,
                  QFrame *&panel, const char *panelName)
{
    auto *page = new QWidget(tabs);
    page->setObjectName(QString::fromLatin1(name));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    memo = new TExportMemo(brackets, page);
    column->addWidget(memo, 1);
    panel = makeButtonPanel(page, panelName);
    column->addWidget(panel);
    tabs->addTab(page, caption);
    return page;
}

} // namespace

// The lambda takes no arguments, so signals that carry one, such as clicked(bool) or
// currentChanged(int), fit handlers without parameters. With this as the context object, the
// connection ends when the page is destroyed.
template<typename Sender, typename Signal>
void TExportPage::Bind(Sender *sender, Signal signal, void (TExportPage::*handler)())
{
    connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
}

TExportPage::TExportPage(TMainForm *mainForm, QWidget *parent)
    : QWidget(parent)
    , m_mainForm(mainForm)
{
    setObjectName(QStringLiteral("ExportPage"));
    CreateControls();
}

void TExportPage::CreateControls()
{
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(PageControl2);

    // The order of the tabs matters: CSS becomes index 0 and GIMP index 1, the number
    // PageControl2Change tests for.
    tabCSS = makePage(PageControl2, "tabCSS", QStringLiteral("CSS :root {  }"), CSSMemo, true, pnRoot, "pnRoot");
    CSSMemo->setObjectName(QStringLiteral("CSSMemo"));
    btnCreateCSSRoot = makeButton(pnRoot, "btnCreateCSSRoot", QStringLiteral("Create CSS Root"),
                                  QStringLiteral("Create CSS :root { } file from current Color File"));
    btnSaveCSSRoot = makeSaveButton(pnRoot, "btnSaveCSSRoot");
    cbShowPerc = new QCheckBox(QStringLiteral("show %"), pnRoot);
    cbShowPerc->setObjectName(QStringLiteral("cbShowPerc"));
    pnRoot->layout()->addWidget(cbShowPerc);
    cbShowAlpha = new QCheckBox(QStringLiteral("show Alpha"), pnRoot);
    cbShowAlpha->setObjectName(QStringLiteral("cbShowAlpha"));
    pnRoot->layout()->addWidget(cbShowAlpha);
    // The stretch takes up the spare width and so pushes the Clear button to the right edge.
    static_cast<QHBoxLayout *>(pnRoot->layout())->addStretch(1);
    btnClearCSS = makeButton(pnRoot, "btnClearCSS", QStringLiteral("Clear"));

    tabGIMP = makePage(PageControl2, "tabGIMP", QStringLiteral("GIMP Palette"), GIMPMemo, false, pnGimp, "pnGimp");
    GIMPMemo->setObjectName(QStringLiteral("GIMPMemo"));
    btnCreateGIMPPalette = makeButton(pnGimp, "btnCreateGIMPPalette", QStringLiteral("Create GIMP Palette"),
                                      QStringLiteral("Create GIMP Palette file from current Color File"));
    btnSaveGIMP = makeSaveButton(pnGimp, "btnSaveGIMP");
    static_cast<QHBoxLayout *>(pnGimp->layout())->addStretch(1);
    btnClearGIMP = makeButton(pnGimp, "btnClearGIMP", QStringLiteral("Clear"));

    cbCreateFrom = new QComboBox(pnRoot);
    cbCreateFrom->setObjectName(QStringLiteral("cbCreateFrom"));
    cbCreateFrom->addItems({QStringLiteral("source: Current Color List"), QStringLiteral("source: Stack Colors")});
    cbCreateFrom->setCurrentIndex(0);
    // Position 2 lies behind the create button (0) and the save button (1), and so before the two
    // check boxes already in the row.
    static_cast<QHBoxLayout *>(pnRoot->layout())->insertWidget(2, cbCreateFrom);

    Bind(btnCreateCSSRoot, &QPushButton::clicked, &TExportPage::btnCreateCSSRootClick);
    Bind(cbShowPerc, &QCheckBox::clicked, &TExportPage::cbShowPercClick);
    Bind(cbShowAlpha, &QCheckBox::clicked, &TExportPage::cbShowAlphaClick);
    Bind(btnSaveCSSRoot, &QToolButton::clicked, &TExportPage::btnSaveCSSRootClick);
    Bind(btnClearCSS, &QPushButton::clicked, &TExportPage::btnClearCSSClick);
    Bind(btnCreateGIMPPalette, &QPushButton::clicked, &TExportPage::btnCreateGIMPPaletteClick);
    Bind(btnSaveGIMP, &QToolButton::clicked, &TExportPage::btnSaveGIMPClick);
    Bind(btnClearGIMP, &QPushButton::clicked, &TExportPage::btnClearGIMPClick);
    // Connected only after everything is built: adding the first tab already emits currentChanged,
    // and the handler uses both panels and the source box.
    Bind(PageControl2, &QTabWidget::currentChanged, &TExportPage::PageControl2Change);
}

namespace {

// Collects what ChooseExportSource needs. The lines come from ColorListLines, not from the
// editor's EditedList. Without a main form the stack text stays empty, even when the stacks are
// chosen.
TExportSource CurrentSource(const QComboBox &createFrom, const TMainForm *mainForm)
{
    const int index = createFrom.currentIndex();
    // The stack text is built only for the source that uses it.
    const QString stackText =
        index == int(TExportSourceKind::Stacks) && mainForm ? mainForm->BuildStackText() : QString();
    return ChooseExportSource(index, ColorListLines, CurrentListFile, stackText);
}

} // namespace

// The form given to the constructor goes first, then the global MainForm. Both can be null, so
// callers test the result before using it.
TMainForm *TExportPage::Main() const
{
    return m_mainForm ? m_mainForm : MainForm;
}

void TExportPage::ApplySettings(const TEditListSettings &settings)
{
    // No handler is bound to the source box, so setting it does not create a text.
    cbCreateFrom->setCurrentIndex(settings.cbCreateFrom);
}

// Perc and Alpha are collected here but not set by ApplySettings, so both check boxes start
// unticked on a new page.
void TExportPage::CollectSettings(TEditListSettings &settings) const
{
    settings.Perc = cbShowPerc->isChecked();
    settings.Alpha = cbShowAlpha->isChecked();
    settings.cbCreateFrom = cbCreateFrom->currentIndex();
}

void TExportPage::btnCreateCSSRootClick()
{
    const TMainForm *main = Main();
    TCssRootOptions options;
    // Without a main form the notation is -1, the index of a combo box with no choice, and alpha
    // below falls back to 100.
    options.Notation = main ? main->CopyAs->currentIndex() : -1;
    options.ShowPercent = cbShowPerc->isChecked();
    options.ShowAlpha = cbShowAlpha->isChecked();
    options.Alpha = main ? main->spAlpha->value() : 100;
    // Replaces the whole text, hand edits and undo history included.
    CSSMemo->setPlainText(CssRootText(CurrentSource(*cbCreateFrom, main), options));
}

// Creates the text anew so that it follows the option, but only if there is one: ticking the box
// over an empty memo leaves it empty until the create button is pressed.
void TExportPage::cbShowPercClick()
{
    if (!CSSMemo->document()->isEmpty())
        btnCreateCSSRootClick();
}

void TExportPage::cbShowAlphaClick()
{
    // The same handler serves both boxes, because creating the text reads the state of each again.
    cbShowPercClick();
}

void TExportPage::btnSaveCSSRootClick()
{
    // Text() keeps non-breaking spaces, which toPlainText() would turn into blanks. The outcome
    // can be dropped, as SaveExportText shows its own message for a refused text or a failed
    // write. The prompts service must be set before this runs, because it is dereferenced here.
    SaveExportText(TExportFormat::CssRoot, CSSMemo->Text(), SettingsFile, *Services().prompts);
}

void TExportPage::btnClearCSSClick()
{
    // Once the memo is empty, the two check boxes no longer create a text.
    CSSMemo->clear();
}

void TExportPage::btnCreateGIMPPaletteClick()
{
    // Uses the same source box as the CSS tab, so a choice made there holds here too; notation,
    // percent and alpha play no part.
    GIMPMemo->setPlainText(GimpPaletteText(CurrentSource(*cbCreateFrom, Main())));
}

void TExportPage::btnSaveGIMPClick()
{
    SaveExportText(TExportFormat::GimpPalette, GIMPMemo->Text(), SettingsFile, *Services().prompts);
}

void TExportPage::btnClearGIMPClick()
{
    GIMPMemo->clear();
}

void TExportPage::PageControl2Change()
{
    // Any index but 1 leads to the CSS panel, including the -1 of a tab widget without a current
    // tab.
    QFrame *panel = PageControl2->currentIndex() == 1 ? pnGimp : pnRoot;
    // The box is already in place, for instance when the CSS tab is chosen while pnRoot still
    // holds it.
    if (cbCreateFrom->parentWidget() == panel)
        return;
    // Inserting it into the other panel's layout also changes its parent and takes it out of the
    // old row, so a single box with a single choice serves both tabs.
    static_cast<QHBoxLayout *>(panel->layout())->insertWidget(2, cbCreateFrom); // after the create and save buttons
    // Qt hides a widget when its parent changes, so it has to be shown again.
    cbCreateFrom->show();
}

/*
 * Takes a source file from the left pane of the import tab to a converted list that can be
 * previewed and saved as a new list. ShowSource fills the source side, and ShowConvertedList
 * updates the text pane, count label, preview and save buttons together. Two line lists stand
 * behind the left pane: ImportLines is what the next conversion reads and m_shownLines is what the
 * pane displays, and several handlers set the first back to the second. The owning window supplies
 * the controller, the shared controls and the settings record, so these must exist before the page
 * is made.
 */
#include "ImportPage.h"

#include "ColorImports.h"
#include "CssRootImport.h"
#include "EditListGlobals.h"
#include "ImportCommands.h"
#include "ImportPreviewModel.h"
#include "editlistunit.h"
#include "mainwindow/Guarded.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/Services.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The style hint lets Qt choose another monospace font where Consolas is not installed, so
// characters still line up in columns.
QFont PaneFont(int pixelSize)
{
    QFont font(QStringLiteral("Consolas"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    return font;
}

// Only creates the pane; the caller puts it into a layout, unlike MakeButton, which does that
// itself.
QPlainTextEdit *MakePane(QWidget *parent, const char *name)
{
    auto *pane = new QPlainTextEdit(parent);
    pane->setObjectName(QLatin1String(name));
    pane->setFont(PaneFont(15));
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setReadOnly(true);
    return pane;
}

// Adds the button to the layout of its parent, so the parent must already have one. The order of
// the calls is the order of the buttons from top to bottom.
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const QString &hint = QString())
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    parent->layout()->addWidget(button);
    return button;
}

} // namespace

// The order of the steps matters: the controls are built and given the stored settings before
// ConnectHandlers. Filling an empty combo box selects its first item, so with the handlers
// connected earlier the stored separator would be overwritten with 0 before it was applied.
TImportPage::TImportPage(TEditListForm &form, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
{
    setObjectName(QStringLiteral("ImportPage"));
    // The model gets functions instead of values, so it sees the notation and the check box as
    // they are at the moment it asks.
    m_model = new TImportPreviewModel([this] { return m_form.Controller()->Notation(); },
                                      [this] { return m_form.cbShowColorValues->isChecked(); }, this);
    CreateControls();

    // The settings read when the window was made.
    const TEditListSettings &settings = m_form.Settings;
    cbSeparator->setCurrentIndex(settings.cbSeparator); // out of range: no item, no separator
    // The key keeps the index the chooser shows (-1 when it shows none).
    m_form.Settings.cbSeparator = cbSeparator->currentIndex();
    cbWordWrap->setChecked(settings.Wrap);
    // Called directly because the signal is not connected yet, and because a box that stays
    // unticked would send none.
    cbWordWrapChange();
    // A width can only be set for a column that exists, so this has to come after CreateControls
    // has given the view its model.
    ListView1->setColumnWidth(0, settings.Col1b);
    ListView1->setColumnWidth(1, settings.Col2b);

    ConnectHandlers();
    RefreshImportButtons();
}

// Builds the path line and the wrap box on top, and below them the source pane, the two result
// tabs and the button column. Nothing is connected here, so no handler can run while some of the
// pointers are still unset.
void TImportPage::CreateControls()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);

    auto *top = new QHBoxLayout();
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    top->addWidget(Edit2, 1);
    cbWordWrap = new QCheckBox(QStringLiteral("Word Wrap"), this);
    cbWordWrap->setObjectName(QStringLiteral("cbWordWrap"));
    top->addWidget(cbWordWrap);
    column->addLayout(top);

    auto *row = new QHBoxLayout();
    column->addLayout(row, 1);
    HEXMemo = MakePane(this, "HEXMemo");
    // The source pane and PC2 both have stretch factor 1 and share the spare width, while the
    // button column keeps its fixed width.
    row->addWidget(HEXMemo, 1);

    PC2 = new QTabWidget(this);
    PC2->setObjectName(QStringLiteral("PC2"));
    PC2->setToolTip(QStringLiteral("Tintoria Color File"));
    TabSheet1 = new QWidget(PC2);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *sheet1 = new QVBoxLayout(TabSheet1);
    sheet1->setContentsMargins(0, 0, 0, 0);
    ListView1 = new QTableView(TabSheet1);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // The view does not take ownership of the model, which remains a child of the page.
    ListView1->setModel(m_model);
    ListView1->setShowGrid(true);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setWordWrap(false);
    ListView1->setCornerButtonEnabled(false);
    ListView1->setFont(PaneFont(17));
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Must follow setFont, since the height comes from the view's current font: a font height of
    // 20 pixels gives rows of 24.
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 4);
    ListView1->horizontalHeader()->setHighlightSections(false);
    sheet1->addWidget(ListView1);
    PC2->addTab(TabSheet1, QStringLiteral("  Colors  "));
    TabSheet2 = new QWidget(PC2);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *sheet2 = new QVBoxLayout(TabSheet2);
    sheet2->setContentsMargins(0, 0, 0, 0);
    // Read-only: the save buttons write the converted lines, so an edit made
    // here would silently not be saved.
    RGBMemo = MakePane(TabSheet2, "RGBMemo");
    sheet2->addWidget(RGBMemo);
    PC2->addTab(TabSheet2, QStringLiteral("  Tintoria Color File   "));
    // The tab opens on the text page; the preview is page 0.
    PC2->setCurrentIndex(1);
    row->addWidget(PC2, 1);

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("pnImportButtons"));
    // This layout must be there before the first MakeButton call below, which adds to it through
    // the parent.
    auto *stack = new QVBoxLayout(buttons);
    stack->setContentsMargins(0, 0, 0, 0);
    btnOpenFile = MakeButton(buttons, "btnOpenFile", QStringLiteral("Open File"),
                             QStringLiteral(" Open and convert\n  Syntax File: <color Name>[separator]<#color code>  "));
    Label3 = new QLabel(QStringLiteral("Select Separator:"), buttons);
    Label3->setObjectName(QStringLiteral("Label3"));
    stack->addWidget(Label3);
    cbSeparator = new QComboBox(buttons);
    cbSeparator->setObjectName(QStringLiteral("cbSeparator"));
    // The converters receive the index of the chosen item and not its text, so the order of these
    // items matters to them.
    cbSeparator->addItems(ImportSeparatorItems());
    stack->addWidget(cbSeparator);
    btnConvert = MakeButton(buttons, "btnConvert", QStringLiteral("Convert to RGB"),
                            QStringLiteral(" Syntax File: <#color Code>[separator]<color name>  "));
    btnSwapConvert =
        MakeButton(buttons, "btnSwapConvert", QStringLiteral("Swap/convert to RGB"),
                   QStringLiteral(" Open swap and convert\n  Syntax File: <#color Code>[separator]<color name>  "));
    btnImportGimp = MakeButton(buttons, "btnImportGimp", QStringLiteral("Import GIMP palette"));
    btnImportOKlch = MakeButton(buttons, "btnImportOKlch", QStringLiteral("Import from :root { }"),
                                QStringLiteral("Import colors from :root{ } from a CSS or HTML file"));
    btnClear1 = MakeButton(buttons, "btnClear1", QStringLiteral("Clear List"));
    btnSaveNewList = MakeButton(buttons, "btnSaveNewList", QStringLiteral("Save New List"));
    btnSaveLoadNewList = MakeButton(buttons, "btnSaveLoadNewList", QStringLiteral("Save and Open New List"));
    btnClear2 = MakeButton(buttons, "btnClear2", QStringLiteral("Clear List"));
    Label7 = new QLabel(QStringLiteral("..."), buttons);
    Label7->setObjectName(QStringLiteral("Label7"));
    stack->addWidget(Label7);
    stack->addStretch(1);
    buttons->setFixedWidth(190);
    row->addWidget(buttons);
}

void TImportPage::ConnectHandlers()
{
    // The lambda given to connect takes no parameters, so Qt drops the signal's own argument and
    // one helper serves both clicked and toggled. The handler runs inside RunGuarded, as a click
    // or a toggle reaches it straight from the event loop.
    const auto bind = [this](auto *sender, auto signal, void (TImportPage::*handler)()) {
        connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    bind(btnOpenFile, &QPushButton::clicked, &TImportPage::btnOpenFileClick);
    bind(btnConvert, &QPushButton::clicked, &TImportPage::btnConvertClick);
    bind(btnSwapConvert, &QPushButton::clicked, &TImportPage::btnSwapConvertClick);
    bind(btnImportGimp, &QPushButton::clicked, &TImportPage::btnImportGimpClick);
    bind(btnImportOKlch, &QPushButton::clicked, &TImportPage::btnImportOKlchClick);
    bind(cbWordWrap, &QCheckBox::toggled, &TImportPage::cbWordWrapChange);
    bind(btnClear1, &QPushButton::clicked, &TImportPage::btnClear1Click);
    bind(btnClear2, &QPushButton::clicked, &TImportPage::btnClear2Click);
    bind(btnSaveNewList, &QPushButton::clicked, &TImportPage::btnSaveNewListClick);
    bind(btnSaveLoadNewList, &QPushButton::clicked, &TImportPage::btnSaveLoadNewListClick);

    // The window's settings record keeps what the controls show.
    connect(cbSeparator, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_form.Settings.cbSeparator = index; });
    // Keeps the widths of the first two columns, the ones the constructor restores. Dragging
    // column 0 to 140 pixels stores 140 in Col1b; a resize of another column is ignored.
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == 0)
            m_form.Settings.Col1b = size;
        else if (section == 1)
            m_form.Settings.Col2b = size;
    });

    // The window's shared controls govern the preview.
    connect(m_form.cbShowColorValues, &QCheckBox::toggled, m_model, &TImportPreviewModel::RepaintAll);
    // The model is the receiver, so these connections end by themselves when it is destroyed.
    connect(m_form.CopyAsCLE, &QComboBox::currentIndexChanged, m_model, &TImportPreviewModel::RepaintAll);

    // This is an assignment and not a Qt connection, so it does not end with the page by itself:
    // the window may call it only while the page exists.
    m_form.ImportSourceDropped = [this](const QString &fileName) { SourceDropped(fileName); };

    // Qt sends aboutToBlock when the event loop is about to wait, so a change of ConvertedList
    // made elsewhere also reaches the buttons. The slot runs very often and must stay cheap;
    // setting an unchanged enabled state does nothing, so it does not wake the loop again. Without
    // a dispatcher there is nothing to connect to.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { RunGuarded([this] { RefreshImportButtons(); }); });
}

// Views --------------------------------------------------------------------------------

void TImportPage::ShowSource(const QString &fileName, const QStringList &lines)
{
    // Both lists start out equal here. They part when "Clear List" empties the shown lines alone.
    ImportLines = lines;
    m_shownLines = lines;
    HEXMemo->setPlainText(lines.join(u'\n'));
    Edit2->setText(fileName);
    // Only the preview is emptied. ConvertedList and its text stay, so the save buttons still work
    // on the earlier result until the next conversion.
    m_model->SetItemCount(0);
}

void TImportPage::ShowConvertedList(const QStringList &lines)
{
    // Set first, because the steps below read it. A result of 12 lines gives 12 preview rows and a
    // label for 12; an empty result gives no rows and disables the save buttons.
    ConvertedList = lines;
    RGBMemo->setPlainText(ConvertedList.join(u'\n'));
    Label7->setText(FoundColorsText(ConvertedList.size()));
    m_model->SetItemCount(int(ConvertedList.size()));
    RefreshImportButtons();
}

// Mirrors the test in SaveNewList, which returns without a dialog when there are no lines.
void TImportPage::RefreshImportButtons()
{
    const bool any = !ConvertedList.isEmpty();
    btnSaveNewList->setEnabled(any);
    btnSaveLoadNewList->setEnabled(any);
}

// Wrapping changes only the display: conversions read ImportLines, never the text of the pane.
void TImportPage::cbWordWrapChange()
{
    HEXMemo->setLineWrapMode(cbWordWrap->isChecked() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    m_form.Settings.Wrap = cbWordWrap->isChecked();
}

void TImportPage::btnClear1Click()
{
    // The source lines stay: a later conversion still reads them.
    HEXMemo->clear();
    // From here on, a step that sets ImportLines back to the shown lines empties the source as
    // well. The next successful conversion still uses the old lines, and the one after it starts
    // with none.
    m_shownLines.clear();
    Label7->clear();
    Edit2->clear();
}

// The source side is left alone, so the same lines can be converted again, for example with
// another separator.
void TImportPage::btnClear2Click()
{
    RGBMemo->clear();
    ConvertedList.clear();
    m_model->SetItemCount(0);
    Label7->clear();
    RefreshImportButtons();
}

// Sources --------------------------------------------------------------------------------

void TImportPage::btnOpenFileClick()
{
    // Unlike the GIMP and CSS imports, this only shows the source; the result waits for one of the
    // two convert buttons.
    const std::optional<TImportSource> source =
        ChooseImportSource(TImportSourceKind::HexText, SettingsFile, *Services().prompts);
    if (!source)
        return;
    RememberImportSource(TImportSourceKind::HexText, *source, SettingsFile);
    ShowSource(source->FileName, source->Lines);
}

// Takes the path without a dialog and writes no key, so the next open dialog starts as it would
// have before the drop. The file is only shown, whatever its type; a dropped palette is not
// imported as one.
void TImportPage::SourceDropped(const QString &fileName)
{
    const TImportSourceRead read = ReadImportSource(fileName);
    if (!read.Ok) {
        Services().prompts->Error(read.Message, ApplicationTitle());
        return;
    }
    ShowSource(fileName, read.Lines);
}

void TImportPage::btnImportGimpClick()
{
    const std::optional<TImportSource> source =
        ChooseImportSource(TImportSourceKind::GimpPalette, SettingsFile, *Services().prompts);
    if (!source)
        return;
    // The header is tested before ShowSource, so a refused palette leaves the pane, the path and
    // the converted list as they were.
    if (!IsGimpPaletteHeader(source->Lines)) {
        // The source is what the pane shows, not the refused lines (nor
        // lines the pane no longer shows after "Clear List").
        ImportLines = m_shownLines;
        Services().prompts->Information(GimpHeaderRefusedText, InformationTitle());
        RememberImportFolder(TImportSourceKind::GimpPalette, source->FileName, SettingsFile);
        Label7->clear();
        return;
    }
    ShowSource(source->FileName, source->Lines);
    RememberImportSource(TImportSourceKind::GimpPalette, *source, SettingsFile);
    // Reads the lines that ShowSource has just put into ImportLines, so the two calls cannot
    // change places.
    ShowConvertedList(ReadGimpPalette(ImportLines));
}

// There is no header test as for GIMP palettes: each file that could be read replaces the source,
// and its result replaces the converted list even when it is empty.
void TImportPage::btnImportOKlchClick()
{
    const std::optional<TImportSource> source =
        ChooseImportSource(TImportSourceKind::CssRoot, SettingsFile, *Services().prompts);
    if (!source)
        return;
    ShowSource(source->FileName, source->Lines);
    RememberImportSource(TImportSourceKind::CssRoot, *source, SettingsFile);
    ShowConvertedList(ImportCssRootBlocks(ImportLines));
}

// Conversions ------------------------------------------------------------------------------

void TImportPage::btnConvertClick()
{
    Convert();
}

void TImportPage::btnSwapConvertClick()
{
    SwapConvert();
}

// The separator index is passed on as it is, including -1 when the chooser shows no item.
void TImportPage::Convert()
{
    // Without source lines there is nothing to convert (also when the pane
    // still shows text).
    TakeConversion(ConvertHexLines(ImportLines, cbSeparator->currentIndex()));
}

void TImportPage::SwapConvert()
{
    // Once the lines were swapped, the source is again what the pane shows,
    // also when the swapped lines gave nothing to convert.
    const bool swaps = HasCodeFirstLine(ImportLines);
    // The swap test has to come before this call, because TakeConversion may replace ImportLines
    // and the test would then look at other lines. With a result, TakeConversion has already
    // restored the source; without one, the assignment below does so if there were lines to swap,
    // and otherwise ImportLines stays as it is.
    TakeConversion(SwapConvertHexLines(ImportLines, cbSeparator->currentIndex()));
    if (swaps)
        ImportLines = m_shownLines;
}

// No value and an empty list are different answers. No value leaves the earlier result, the label
// and the source untouched; an empty list is shown as a result and clears the views.
void TImportPage::TakeConversion(const std::optional<QStringList> &converted)
{
    if (!converted)
        return;
    ShowConvertedList(*converted);
    // The lines shown in the source pane are the source again.
    ImportLines = m_shownLines;
}

// Saving ------------------------------------------------------------------------------------

QString TImportPage::SaveConvertedList()
{
    const TSaveNewListResult saved = SaveNewList(ConvertedList, DataDir, SettingsFile, *Services().prompts);
    // SaveNewList also fills FileName when the save was refused or failed, so the outcome decides.
    // An empty string tells the caller that nothing was saved; the user has already seen any
    // message.
    return saved.Outcome == TSaveNewListOutcome::Saved ? saved.FileName : QString();
}

void TImportPage::btnSaveNewListClick()
{
    SaveConvertedList();
}

// Saves first and stops if that gave no file. Then the main window loads the new list, and the
// editor is brought into line with it last.
void TImportPage::btnSaveLoadNewListClick()
{
    const QString fileName = SaveConvertedList();
    if (fileName.isEmpty())
        return;
    TEditListController *controller = m_form.Controller();
    // The main window applies its acceptance test and shows its own message.
    if (TEditListHost *host = controller->Host())
        host->LoadColorList(fileName);
    if (ListEditorOpen) {
        // Brings the first tab to the front before the refresh, so it is already showing if the
        // refresh asks its question.
        m_form.PageControl1->setCurrentIndex(0);
        // Reloading empties the undo memory; unsaved edits are asked about
        // first, and kept with their undo steps when the user says No.
        m_form.RefreshListEditor();
    } else if (!controller->ListChanged()) {
        // Reached only while ListEditorOpen is false. The undo steps are dropped when the
        // controller reports no changes; otherwise they are kept along with the edits they belong
        // to.
        controller->ClearUndoMemory();
    }
}

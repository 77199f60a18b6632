/*
 * Builds the colour list editor window and connects it to its controller. The controller works on
 * the edited list and its undo memory; the form passes clicks, typed text and dropped files to it
 * and shows what its signals report: the selected line, the swatch, the captions and the changed
 * flag. The host class links the controller to the main window, or does that work itself when
 * there is none. The constructor creates the controls first, then connects them, then applies the
 * settings, and each step relies on the one before. Settings are written back when the window
 * loses the activation.
 */
#include "editlistunit.h"

#include "EditListCommands.h"
#include "DuplicatePage.h"
#include "EditListGlobals.h"
#include "EditListModel.h"
#include "ExportPage.h"
#include "ImportPage.h"
#include "colour/ColorNotation.h"
#include "colour/MyIniFiles.h"
#include "colour/NotationParser.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/ExcludedExtensions.h"
#include "controls/ColorPanel.h"
#include "controls/FileDropFilter.h"
#include "controls/KeyUpTracker.h"
#include "controls/QtColor.h"
#include "controls/QtFont.h"
#include "mainwindow/Application.h"
#include "mainwindow/Guarded.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/Services.h"
#include "mainwindow/main.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The main window as the editor's host. Without a main window (the editor
// alone, in tests of the window) the editor's own chooser holds the notation
// and files are opened the way the main window opens them.
class TMainFormHost : public TEditListHost
{
public:
    explicit TMainFormHost(TEditListForm *form)
        : m_form(form)
    {
    }

    // Makes fileName the current list. Without a main window the three globals are set only after
    // the file was accepted, so a refused file leaves the current list as it was.
    bool LoadColorList(const QString &fileName) override
    {
        if (MainForm)
            return MainForm->LoadColorList(fileName);
        TPreparedColorList prepared = PrepareColorList(ListFilePath(fileName));
        if (prepared.Check != TColorListCheck::Accepted) {
            // A refusal without a message stays silent; the caller learns of it from the false
            // result.
            if (!prepared.Message.isEmpty())
                Services().prompts->Information(prepared.Message, InformationTitle());
            return false;
        }
        // The name is kept as it was passed in; the path from ListFilePath serves only for
        // reading.
        CurrentListFile = fileName;
        ColorListLines = prepared.Lines;
        ColorListEncoding = prepared.Encoding;
        return true;
    }

    // The notation is the index of an entry in a chooser. The main window's chooser takes
    // precedence, so the editor's own box has to be kept in step with it (NotationChanged,
    // FormActivate).
    int Notation() override
    {
        if (MainForm)
            return MainForm->CopyAs->currentIndex();
        return m_form->CopyAsCLE->currentIndex();
    }

    // Parsing can end in another notation than the one chosen. Both branches therefore hand the
    // resulting notation to NotationChanged, which moves the editor's chooser and repaints the
    // list.
    TGraphicsColor ParseColorText(const QString &text, TGraphicsColor fallback) override
    {
        if (MainForm) {
            const TGraphicsColor color = MainForm->ParseColorText(text, fallback);
            // Read after the parse, not before, so that a notation changed by it is the one passed
            // on.
            m_form->NotationChanged(MainForm->CopyAs->currentIndex());
            return color;
        }
        const TParsedColorText parsed = ParseNotationText(text, m_form->CopyAsCLE->currentIndex(), fallback);
        m_form->NotationChanged(parsed.CopyAs);
        return parsed.Color;
    }

private:
    // Not owned: the form itself owns this host through m_host.
    TEditListForm *m_form;
};

// The lowest byte of these numbers is red and the next one green: 255 is 0x0000FF, 65280 is
// 0x00FF00.
constexpr TGraphicsColor ChangedColor = 255;  // red
constexpr TGraphicsColor UnchangedColor = 65280; // lime

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const QString &hint = QString())
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

// Makes the large title of a tab. The size is in pixels because the title has to fit a panel that
// CreateTab fixes at 70 pixels, 62 of them inside the margins.
QLabel *MakeTitle(QWidget *parent, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setItalic(true);
    font.setPixelSize(36);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, GraphicsColorToQColor(12615680));
    label->setPalette(palette);
    return label;
}

} // namespace

// The order matters. The host exists before the controller that takes it, the model before
// CreateControls gives it to the list view, and DuplicatePage before ApplySettings passes the
// settings to it. With Qt::Window the editor is a window of its own even when it has a parent.
TEditListForm::TEditListForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_host(std::make_unique<TMainFormHost>(this))
{
    setObjectName(QStringLiteral("EditListForm"));
    setWindowTitle(QStringLiteral("Edit Color List"));
    m_controller = new TEditListController(m_host.get(), this);
    m_model = new TEditListModel(m_controller, this);
    m_commands = new TEditListCommands(m_controller, this);
    CreateControls();
    ConnectHandlers();
    DuplicatePage = new TDuplicatePage(this);

    // FormCreate.
    PageControl1->tabBar()->setMinimumWidth(0);
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { width: 180px; height: 30px; }"));
    // Without a settings file the initial values of Settings stay, and ApplySettings puts those
    // into the controls.
    if (!SettingsFile.isEmpty()) {
        const TIniFile ini(SettingsFile);
        Settings = ReadEditListSettings(ini);
    }
    ApplySettings();
    // Has to come after CreateControls, which gives ConvertColorsPage the layout used on the next
    // line.
    ImportPage = new TImportPage(*this, ConvertColorsPage);
    ConvertColorsPage->layout()->addWidget(ImportPage);
    SetChanged(false);
    PageControl1->setCurrentIndex(0);
    // No line is selected yet; FormShow turns this into row 0 when the window is first shown.
    SelectedIndex = -1;
    resize(815, 690);
}

TEditListForm::~TEditListForm()
{
    // The host goes before the controls: a row still being renamed in place
    // is committed while they are torn down, and must not reach it. Nor may
    // the controller's notices reach this window, which is no longer one by
    // then.
    m_controller->DetachHost();
    disconnect(m_controller, nullptr, this, nullptr);
}

// Building the window ------------------------------------------------------------

QWidget *TEditListForm::CreateTab(const char *name, const QString &caption, const char *panelName,
                                  const char *labelName, const QString &title, QLabel *&label, QWidget *&panel,
                                  QWidget *&page)
{
    // Builds one tab: a title panel on top and an empty page below that takes the remaining
    // height. The label, panel and page come back through the reference parameters, so the form's
    // members are set when the call returns. The page gets no layout here; CreateControls adds
    // one.
    auto *tab = new QWidget(PageControl1);
    tab->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panel = new QWidget(tab);
    panel->setObjectName(QLatin1String(panelName));
    panel->setFixedHeight(70);
    // Must stay a QHBoxLayout: CreateControls and MoveHeaderControls cast the panel's layout to
    // that type without a check.
    auto *header = new QHBoxLayout(panel);
    header->setContentsMargins(8, 4, 8, 4);
    label = MakeTitle(panel, labelName, title);
    header->addWidget(label);
    // The stretch keeps the title on the left and pushes controls added later to the right end.
    header->addStretch(1);
    layout->addWidget(panel);
    page = new QWidget(tab);
    page->setObjectName(QLatin1String(name) + QStringLiteral("Page"));
    layout->addWidget(page, 1);
    PageControl1->addTab(tab, caption);
    return tab;
}

// Creates the controls without connecting them. The tabs come first, because the controls that
// follow are placed into their panels and pages.
void TEditListForm::CreateControls()
{
    QFont windowFont = font();
    windowFont.setFamily(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(14);
    setFont(windowFont);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window keeps the size it is given (the layout's 815 x 690, or what
    // the user makes of it), not the sum of its controls' wishes.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::South);
    layout->addWidget(PageControl1, 1);

    // The order of these four calls fixes the tab numbers 0 to 3, which RefreshEditorButtons,
    // MoveHeaderControls, PageControl1Change and FormDropFiles use as plain numbers.
    tabEditColors = CreateTab("tabEditColors", QStringLiteral("Edit Colors"), "Panel1", "BCLabel1",
                              QStringLiteral("Color List Editor "), BCLabel1, Panel1, EditColorsPage);
    tabDuplicateColors = CreateTab("tabDuplicateColors", QStringLiteral("Duplicate Colors"), "Panel6", "BCLabel2",
                                   QStringLiteral("List Duplicate Colors"), BCLabel2, Panel6, DuplicateColorsPage);
    tabConvertColors = CreateTab("tabConvertColors", QStringLiteral("Import Color Lists"), "Panel9", "BCLabel3",
                                 QStringLiteral("Import Color Lists"), BCLabel3, Panel9, ConvertColorsPage);
    tabOtherLists = CreateTab("tabOtherLists", QStringLiteral("Create Other Lists"), "Panel11", "BCLabel5",
                              QStringLiteral("Create CSS :root{ }   GIMP gpl Files"), BCLabel5, Panel11,
                              OtherListsPage);

    // The header of the first tab.
    auto *header = static_cast<QHBoxLayout *>(Panel1->layout());
    pnChanged = new QFrame(Panel1);
    pnChanged->setObjectName(QStringLiteral("pnChanged"));
    pnChanged->setFixedSize(16, 16);
    // The square shows its state through the palette's Window colour, which is painted only when
    // the background is filled.
    pnChanged->setAutoFillBackground(true);
    // Position 1 lies between the title (0) and the stretch, so the square stays beside the title
    // and does not move to the right end.
    header->insertWidget(1, pnChanged);
    cbShowColorValues = new QCheckBox(QStringLiteral("Show Color Values"), Panel1);
    cbShowColorValues->setObjectName(QStringLiteral("cbShowColorValues"));
    cbShowColorValues->setChecked(true);
    header->addWidget(cbShowColorValues);
    CopyAsCLE = new QComboBox(Panel1);
    CopyAsCLE->setObjectName(QStringLiteral("CopyAsCLE"));
    // The position of a caption in this box is the notation number itself: it goes to
    // ParseNotationText and to the main window's CopyAs box. Both boxes therefore need the same
    // order.
    CopyAsCLE->addItems(NotationCaptions());
    CopyAsCLE->setMaxVisibleItems(18);
    // Leaves out focus by the mouse wheel, which Qt's WheelFocus would add.
    CopyAsCLE->setFocusPolicy(Qt::StrongFocus);
    CopyAsCLE->installEventFilter(this); // the wheel changes nothing
    header->addWidget(CopyAsCLE);
    cbHowToSort = new QComboBox(Panel1);
    cbHowToSort->setObjectName(QStringLiteral("cbHowToSort"));
    header->addWidget(cbHowToSort);
    btnFont = MakeButton(Panel1, "btnFont", QStringLiteral("Select Font Listview"));
    header->addWidget(btnFont);

    // The list and the line editors, the command buttons on their right.
    auto *pageRow = new QHBoxLayout(EditColorsPage);
    pageRow->setContentsMargins(6, 6, 6, 6);
    auto *page = new QVBoxLayout();
    pageRow->addLayout(page, 1);
    ListView = new QTableView(EditColorsPage);
    ListView->setObjectName(QStringLiteral("ListView"));
    // Setting the model also creates the selection model that ConnectHandlers connects to. A model
    // set later would bring a new selection model, and the keyboard would no longer move the
    // selected line.
    ListView->setModel(m_model);
    ListView->setToolTip(QStringLiteral("Click Header te sort Column"));
    ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView->setShowGrid(true);
    ListView->setWordWrap(false);
    ListView->setCornerButtonEnabled(false);
    ListView->verticalHeader()->hide();
    ListView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView->horizontalHeader()->setSectionsClickable(true);
    ListView->horizontalHeader()->setHighlightSections(false);
    // Renaming starts with a click on an item already selected or with the edit key, so the first
    // click on a row just selects it.
    ListView->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // Makes the view emit customContextMenuRequested, which opens PopupMenu1.
    ListView->setContextMenuPolicy(Qt::CustomContextMenu);
    page->addWidget(ListView, 1);

    auto *edits = new QGridLayout();
    Label1 = new QLabel(QStringLiteral("Edit Color Name / Value: "), EditColorsPage);
    Label1->setObjectName(QStringLiteral("Label1"));
    edits->addWidget(Label1, 0, 0);
    Label2 = new QLabel(QStringLiteral("prohibited Chars in Name  , . \" '"), EditColorsPage);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont warning(QStringLiteral("Segoe UI"));
    warning.setPixelSize(15);
    warning.setBold(true);
    Label2->setFont(warning);
    QPalette red = Label2->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(red);
    // Stays hidden until eventFilter refuses a character typed into Edit1.
    Label2->hide();
    edits->addWidget(Label2, 0, 1);
    Edit1 = new QLineEdit(EditColorsPage);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QFont boxFont(QStringLiteral("Tahoma"));
    boxFont.setPixelSize(17);
    Edit1->setFont(boxFont);
    edits->addWidget(Edit1, 1, 0);
    Edit3 = new QLineEdit(EditColorsPage);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    edits->addWidget(Edit3, 1, 1);
    NewColorPanel = new TColorPanel(EditColorsPage);
    NewColorPanel->setObjectName(QStringLiteral("NewColorPanel"));
    NewColorPanel->setFixedSize(62, 62);
    // The swatch spans both rows of the grid, beside the labels and the boxes.
    edits->addWidget(NewColorPanel, 0, 2, 2, 1);
    page->addLayout(edits);
    pnCommandButtons = new QWidget(EditColorsPage);
    pnCommandButtons->setObjectName(QStringLiteral("pnCommandButtons"));
    pageRow->addWidget(pnCommandButtons);
    CreateCommandControls(pnCommandButtons);
    // These pages need a layout before a page widget can be added: ExportPage follows directly
    // below, ImportPage in the constructor.
    for (QWidget *pageWidget : {DuplicateColorsPage, ConvertColorsPage, OtherListsPage})
        new QVBoxLayout(pageWidget);
    ExportPage = new TExportPage(nullptr, OtherListsPage);
    OtherListsPage->layout()->addWidget(ExportPage);

    // The bottom bar.
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(50);
    auto *bar = new QHBoxLayout(Panel3);
    btnUndo = MakeButton(Panel3, "btnUndo", QStringLiteral("Undo"));
    btnRedo = MakeButton(Panel3, "btnRedo", QStringLiteral("Redo"));
    btnReset = MakeButton(Panel3, "btnReset", QStringLiteral("Reset"));
    btnUndoChanges = MakeButton(Panel3, "btnUndoChanges", QStringLiteral("Undo all Changes"),
                                QStringLiteral("Undo all changes at once"));
    BtnOK = MakeButton(Panel3, "BtnOK", QStringLiteral("OK"),
                       QStringLiteral("All changes will be saved to the current Color List, and the Color Editor "
                                      "will close."));
    BtnCLose = MakeButton(Panel3, "BtnCLose", QStringLiteral("Close"), QStringLiteral("Only close the Editor"));
    BtnApply = MakeButton(Panel3, "BtnApply", QStringLiteral("Apply"),
                          QStringLiteral("Apply all Changes, cannot be restored!"));
    // The undo group goes to the left end and the group that hands back or closes to the right
    // end, with the stretch between them.
    for (QPushButton *b : {btnUndo, btnRedo, btnReset})
        bar->addWidget(b);
    bar->addStretch(1);
    for (QPushButton *b : {btnUndoChanges, BtnOK, BtnCLose, BtnApply})
        bar->addWidget(b);
    layout->addWidget(Panel3);

    // The action list, the buttons bound to it and the list's popup menu.
    CreateActions();
}

void TEditListForm::ConnectHandlers()
{
    // Connects a signal to a handler without parameters. The lambda takes no arguments, so Qt
    // drops those of the signal, such as the bool of clicked, and one helper serves them all.
    // RunGuarded encloses the whole handler.
    const auto bind = [this](auto *sender, auto signal, void (TEditListForm::*handler)()) {
        connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    bind(BtnOK, &QPushButton::clicked, &TEditListForm::BtnOKClick);
    bind(BtnApply, &QPushButton::clicked, &TEditListForm::BtnApplyClick);
    bind(BtnCLose, &QPushButton::clicked, &TEditListForm::BtnCLoseClick);
    bind(btnUndoChanges, &QPushButton::clicked, &TEditListForm::btnUndoChangesClick);
    bind(MenuUndoAllChanges, &QAction::triggered, &TEditListForm::btnUndoChangesClick);
    bind(btnFont, &QPushButton::clicked, &TEditListForm::btnFontClick);
    // clicked is not emitted by setChecked, so ApplySettings can set the box without running the
    // handler.
    bind(cbShowColorValues, &QCheckBox::clicked, &TEditListForm::cbShowColorValuesClick);
    // activated reports a choice by the user but not a setCurrentIndex from code. NotationChanged
    // can thus follow the main window without sending the notation back to it.
    bind(CopyAsCLE, &QComboBox::activated, &TEditListForm::CopyAsCLEChange);
    bind(NewColorPanel, &TColorPanel::clicked, &TEditListForm::NewColorPanelClick);
    bind(ListView, &QTableView::clicked, &TEditListForm::ListViewClick);
    // For a scroll area such as the table view Qt gives this position in viewport coordinates,
    // hence the mapping through the viewport.
    connect(ListView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(ListView->viewport()->mapToGlobal(pos)); });
    // The keyboard moves the current row: the selection routine follows it.
    connect(ListView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // Selection runs both ways: ShowSelectedLine moves the current row as well. When
                // SelectedIndex already names that row, the test ends the round trip here and the
                // controller is not asked to select the line again.
                if (current.isValid() && current.row() != SelectedIndex)
                    RunGuarded([this] { ListViewClick(); });
            });
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int index) { RunGuarded([this, index] { PageControl1Change(index); }); });
    // Only typing counts as a change of the boxes: texts set from code do not.
    connect(Edit1, &QLineEdit::textEdited, this,
            [this](const QString &text) { RunGuarded([this, text] { Edit1Change(text); }); });
    connect(Edit3, &QLineEdit::textEdited, this,
            [this](const QString &text) { RunGuarded([this, text] { Edit3Change(text); }); });
    // The filter sees the keys before the boxes do, so eventFilter can refuse a character in Edit1
    // and follow the keys of Edit3.
    Edit1->installEventFilter(this);
    Edit3->installEventFilter(this);

    connect(m_controller, &TEditListController::ChangedFlagChanged, this, [this](bool changed) {
        QPalette p = pnChanged->palette();
        p.setColor(QPalette::Window, GraphicsColorToQColor(changed ? ChangedColor : UnchangedColor));
        pnChanged->setPalette(p);
    });
    connect(m_controller, &TEditListController::EditorCaptionChanged, this, [this] { UpdateEditorCaption(); });
    connect(m_controller, &TEditListController::WindowCaptionChanged, this,
            [this](const QString &caption) { setWindowTitle(caption); });
    connect(m_controller, &TEditListController::LineSelected, this,
            [this](int row, const QString &name, const QString &value, TGraphicsColor color) {
                ShowSelectedLine(row, name, value, color);
            });
    connect(m_controller, &TEditListController::SwatchChanged, this,
            [this](TGraphicsColor color) { NewColorPanel->setColor(color); });

    new TFileDropFilter(this, [this](const QStringList &files) { FormDropFiles(files); });

    // aboutToBlock comes each time the event loop has run out of work and is about to wait, so the
    // buttons follow the state without the handlers having to refresh them. Setting a button to
    // the state it already has causes no new events, so the loop can come to rest. There may be no
    // dispatcher when no application object exists, hence the test.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { RunGuarded([this] { RefreshEditorButtons(); }); });
    ConnectCommandHandlers();
}

// Puts Settings into the controls and the pages; CollectSettings goes the other way. The column
// widths need the model to be set already, since a view without columns has nothing to resize.
void TEditListForm::ApplySettings()
{
    move(Settings.Left, Settings.Top);
    ListView->setColumnWidth(0, Settings.Col1);
    ListView->setColumnWidth(1, Settings.Col2);
    cbShowColorValues->setChecked(Settings.cbShowRGB);
    // The model has to be told directly, because setChecked does not run cbShowColorValuesClick.
    m_model->SetShowColorValues(Settings.cbShowRGB);
    lSortNameAZ = Settings.lSortNameAZ;
    lSortColorLD = Settings.lSortColorLD;
    OptRowSelect = Settings.RowSelect;
    // A stored number that fits no entry is ignored: with 4 entries 0 to 3 are taken, and 4 or -1
    // leaves the box as it is.
    if (Settings.Sorting >= 0 && Settings.Sorting < cbHowToSort->count())
        cbHowToSort->setCurrentIndex(Settings.Sorting);
    TFontRecord font;
    // Set before the stored text is read, so that the text can replace this size and not the other
    // way round.
    font.SetSize(11);
    TextToFont(Settings.FontLV, font);
    ListView->setFont(FontRecordToQFont(font));
    // The row height does not follow the font by itself and must be set again after a font change,
    // as btnFontClick does. A font 17 pixels high gives rows of 21.
    ListView->verticalHeader()->setDefaultSectionSize(ListView->fontMetrics().height() + 4);
    ListView->setSelectionBehavior(OptRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    DuplicatePage->ApplySettings(Settings);
    ExportPage->ApplySettings(Settings);
}

// Reads the controls back into Settings ahead of a write. The list font is not collected here,
// because btnFontClick has already put it into Settings.FontLV.
void TEditListForm::CollectSettings()
{
    Settings.Top = y();
    Settings.Left = x();
    Settings.Col1 = ListView->columnWidth(0);
    Settings.Col2 = ListView->columnWidth(1);
    Settings.cbShowRGB = cbShowColorValues->isChecked();
    Settings.lSortNameAZ = lSortNameAZ;
    Settings.lSortColorLD = lSortColorLD;
    Settings.RowSelect = OptRowSelect;
    // With no entry chosen the index is -1; the number stored before is then kept.
    if (cbHowToSort->currentIndex() >= 0)
        Settings.Sorting = cbHowToSort->currentIndex();
    Settings.iWichTab = PageControl1->currentIndex();
    DuplicatePage->CollectSettings(Settings);
    ExportPage->CollectSettings(Settings);
}

// Routines the rest of the program calls ---------------------------------------------

void TEditListForm::SetChanged(bool value)
{
    m_controller->SetChanged(value);
}

// Undo and redo are enabled here from the counts of the undo memory, not in RefreshEditorButtons.
// A change of those counts therefore shows once the controller emits EditorCaptionChanged.
void TEditListForm::UpdateEditorCaption()
{
    BCLabel1->setText(m_controller->HeaderCaption());
    btnUndo->setEnabled(m_controller->slUndoRedoVM.UndoCount() > 0);
    btnRedo->setEnabled(m_controller->slUndoRedoVM.RedoCount() > 0);
}

// When the controller answers false, the tab and the focus stay where they are.
void TEditListForm::RefreshListEditor()
{
    if (!m_controller->RefreshListEditor())
        return;
    // The reloaded list is shown on the first tab, its first row selected.
    PageControl1->setCurrentIndex(0);
    // A hidden window does not need the focus set now, as FormShow sets it when the window
    // appears.
    if (isVisible())
        ListView->setFocus();
}

void TEditListForm::ClearListUndoMemory()
{
    // The main window empties the list undo memory when it makes another file
    // current, just before the editor asks whether to drop unsaved edits. The
    // records describe the edited list, so while it holds unsaved edits they
    // stay: a No keeps the edits undoable, and a reload empties them anyway.
    if (!m_controller->ListChanged())
        m_controller->ClearUndoMemory();
}

// Follows a notation set elsewhere. The list is repainted even when the chooser already shows that
// notation.
void TEditListForm::NotationChanged(int notation)
{
    if (CopyAsCLE->currentIndex() != notation)
        CopyAsCLE->setCurrentIndex(notation);
    m_model->RepaintAll();
}

// Tabs 0 and 1 offer OK, Apply and undoing all changes; undo, redo and reset belong to tab 0
// alone. On tabs 2 and 3 just Close remains, which is not hidden on any tab.
void TEditListForm::RefreshEditorButtons()
{
    const int tab = PageControl1->currentIndex();
    BtnApply->setEnabled(m_controller->ListChanged());
    btnUndoChanges->setEnabled(m_controller->ListChanged());
    const bool handBack = tab == 0 || tab == 1;
    BtnOK->setVisible(handBack);
    btnUndoChanges->setVisible(handBack);
    BtnApply->setVisible(handBack);
    btnUndo->setVisible(tab == 0);
    btnRedo->setVisible(tab == 0);
    btnReset->setVisible(tab == 0);
}

// Life cycle ----------------------------------------------------------------------------

void TEditListForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. They must not select a line and switch the tab again.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TEditListForm::FormShow()
{
    ListView->setFocus();
    // Keeps the line selected earlier and falls back to row 0 when there is none.
    m_controller->SelectLine(SelectedLine() >= 0 ? SelectedIndex : 0);
    // Asked a second time because SelectLine may just have changed the answer.
    if (SelectedLine() >= 0)
        ListView->scrollTo(m_model->index(SelectedIndex, 0));
    // Returns to the tab used last, which PageControl1Change records.
    PageControl1->setCurrentIndex(LastEditorTab);
    BCLabel1->setText(m_controller->HeaderCaption());
}

void TEditListForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Qt sends the same event for gaining and losing the activation; the window's present state
    // tells them apart.
    if (isActiveWindow()) {
        // The mark is read and cleared in one go, so it covers a single return. Example: a message
        // box opens and the mark becomes true; the box closes and FormActivate is skipped; the
        // next return, from another window, runs it again.
        const bool returnFromOwnDialog = m_deactivatedToOwnDialog;
        m_deactivatedToOwnDialog = false;
        if (!returnFromOwnDialog)
            RunGuarded([this] { FormActivate(); });
    } else {
        // A modal box or dialog opened by the editor takes the activation
        // while a command of the editor waits for it.
        m_deactivatedToOwnDialog = QApplication::activeModalWidget() != nullptr;
        RunGuarded([this] { FormDeactivate(); });
    }
}

// Catches up with what may have changed while another window was active: the notation chosen in
// the main window and the row selection option.
void TEditListForm::FormActivate()
{
    m_controller->Activate();
    CopyAsCLE->setCurrentIndex(m_host->Notation());
    ListView->setSelectionBehavior(OptRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

// Writes the settings at each loss of the activation, also to the editor's own dialogs. Without a
// settings file nothing is collected or written.
void TEditListForm::FormDeactivate()
{
    if (SettingsFile.isEmpty())
        return;
    CollectSettings();
    TIniFile ini(SettingsFile);
    WriteEditListSettings(ini, Settings);
}

void TEditListForm::closeEvent(QCloseEvent *event)
{
    RunGuarded([this] { FormClose(); });
    event->accept();
}

// Reached through closeEvent, so the flag is cleared whether the window is closed by OK, by Close
// or by its title bar.
void TEditListForm::FormClose()
{
    EditorToggledOn = false;
}

// The check box and the notation chooser exist once and move to the panel of the tab being shown.
// tab must be 0 to 3, as it indexes the array of four panels; PageControl1Change checks that
// before the call.
void TEditListForm::MoveHeaderControls(int tab)
{
    QWidget *panels[] = {Panel1, Panel6, Panel9, Panel11};
    QWidget *target = panels[tab];
    const auto moveTo = [](QWidget *control, QWidget *panel) {
        // A control already in place is left alone, since adding it again would move it to the end
        // of the row.
        if (control->parentWidget() == panel)
            return;
        static_cast<QHBoxLayout *>(panel->layout())->addWidget(control);
        // A change of parent hides a widget, so it has to be shown again.
        control->show();
    };
    // On tab 3 the check box stays behind in the panel it was in last, and is out of sight with
    // that tab.
    if (tab != 3)
        moveTo(cbShowColorValues, target);
    moveTo(CopyAsCLE, target);
}

void TEditListForm::PageControl1Change(int index)
{
    // QTabWidget reports -1 when it has no current tab; such an index must not reach the panel
    // array.
    if (index < 0 || index > 3)
        return;
    LastEditorTab = index;
    MoveHeaderControls(index);
    // A title describing an earlier search no longer holds once its result is not valid, so the
    // plain one returns.
    if (index == 1 && !DuplicatesValid)
        BCLabel2->setText(QStringLiteral("List Duplicate Colors"));
}

// Hand-back ---------------------------------------------------------------------------------

void TEditListForm::BtnOKClick()
{
    // The window closes only when the controller reports success; otherwise it stays open.
    if (m_controller->OK())
        close();
}

void TEditListForm::BtnApplyClick()
{
    m_controller->Apply();
}

void TEditListForm::BtnCLoseClick()
{
    // The controller finishes first, while the window is still open.
    m_controller->Close();
    close();
}

void TEditListForm::btnUndoChangesClick()
{
    m_controller->UndoAllChanges();
}

void TEditListForm::btnSaveAsClick()
{
    m_controller->SaveAs();
}

// Uses the first dropped file and ignores the others.
void TEditListForm::FormDropFiles(const QStringList &fileNames)
{
    if (fileNames.isEmpty())
        return;
    const QString &fileName = fileNames.constFirst();
    // On the import tab the file becomes the import source, provided a receiver is set in
    // ImportSourceDropped. A file with an excluded extension goes on to OpenDroppedFile even
    // there, as do files dropped on the other tabs.
    if (!IsExcludedForDrop(fileName) && PageControl1->currentIndex() == 2 && ImportSourceDropped) {
        ImportSourceDropped(fileName);
        return;
    }
    // A list that replaced the edited one is shown on the first tab, as a
    // list the main window made current is.
    if (m_controller->OpenDroppedFile(fileName))
        PageControl1->setCurrentIndex(0);
}

// The list view and the line editors ------------------------------------------------------

void TEditListForm::ShowSelectedLine(int row, const QString &name, const QString &value, TGraphicsColor color)
{
    // A negative row leaves the current row of the list alone, but the boxes and the swatch still
    // take the values passed in.
    if (row >= 0) {
        const QModelIndex current = ListView->currentIndex();
        // Setting the current row clears the selection. When the row is current already, this is
        // skipped, so that several selected rows stay selected.
        if (!current.isValid() || current.row() != row) {
            ListView->selectionModel()->setCurrentIndex(
                m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    SetBoxText(Edit1, name);
    SetBoxText(Edit3, value);
    NewColorPanel->setColor(color);
}

// setText moves the cursor to the end and clears the box's own undo history, even for an equal
// text. The comparison spares the user that when nothing changes.
void TEditListForm::SetBoxText(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

// Serves mouse clicks and, through currentRowChanged, the keyboard.
void TEditListForm::ListViewClick()
{
    const QModelIndex current = ListView->currentIndex();
    if (current.isValid())
        m_controller->SelectLine(current.row());
}

// A click on the swatch selects the current line anew and scrolls it back into view if it was
// scrolled away.
void TEditListForm::NewColorPanelClick()
{
    const QModelIndex current = ListView->currentIndex();
    if (!current.isValid())
        return;
    m_controller->SelectLine(current.row());
    ListView->scrollTo(current);
}

void TEditListForm::Edit1Change(const QString &text)
{
    const QString replacement = m_controller->NameBoxChanged(text);
    // A null answer means the typed text stands. An empty string that is not null is a replacement
    // too and clears the box. setText does not emit textEdited, so this handler is not called
    // again.
    if (!replacement.isNull())
        Edit1->setText(replacement);
}

// Emptying the value box brings back the remembered text. Other typing has no effect here; the
// value is taken over when Enter is released.
void TEditListForm::Edit3Change(const QString &text)
{
    if (text.isEmpty())
        Edit3->setText(RememberedValueText);
}

void TEditListForm::Edit3KeyUp(int key)
{
    // Key_Return is the main key, Key_Enter the one on the number pad.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_controller->ValueBoxEnter(Edit3->text());
}

void TEditListForm::CopyAsCLEChange()
{
    const int notation = CopyAsCLE->currentIndex();
    // The main window gets the notation first: the host reads it from there, so the row fetched
    // below would otherwise still carry its value in the old one.
    if (MainForm) {
        MainForm->CopyAs->setCurrentIndex(notation);
        MainForm->CopyAsChange();
    }
    m_model->RepaintAll();
    // Done explicitly, because SetBoxText leaves an equal text untouched and is not reached when
    // no line is selected.
    Edit3->setModified(false);
    if (SelectedLine() >= 0) {
        const TEditRow row = m_controller->Row(SelectedIndex);
        SetBoxText(Edit1, row.Name);
        SetBoxText(Edit3, row.Value);
    }
}

void TEditListForm::cbShowColorValuesClick()
{
    m_model->SetShowColorValues(cbShowColorValues->isChecked());
}

void TEditListForm::MenuItem12Click()
{
    QGuiApplication::clipboard()->setText(m_controller->CopyColorText());
}

void TEditListForm::btnFontClick()
{
    FontDialogRequest request;
    request.title = QStringLiteral("Select a Font for Listview");
    request.font = QFontToFontRecord(ListView->font());
    const std::optional<TFontRecord> chosen = Services().prompts->ChooseFont(request);
    // A cancelled dialog leaves the font, Settings and the file unchanged.
    if (!chosen)
        return;
    ListView->setFont(FontRecordToQFont(*chosen));
    ListView->verticalHeader()->setDefaultSectionSize(ListView->fontMetrics().height() + 4);
    // Kept in Settings as well as in the file; otherwise the next FormDeactivate would write the
    // old font over the new one.
    Settings.FontLV = FontToText(*chosen);
    if (!SettingsFile.isEmpty())
        WriteListFont(SettingsFile, Settings.FontLV);
}

// The three buttons call the routines of the actions, so a button and its action do the same work.
void TEditListForm::btnUndoClick()
{
    act_undoExecute();
}

void TEditListForm::btnRedoClick()
{
    act_redoExecute();
}

void TEditListForm::btnResetClick()
{
    act_resetExecute();
}

// Events -----------------------------------------------------------------------------------------

bool TEditListForm::eventFilter(QObject *watched, QEvent *event)
{
    // The command filter comes first; an event it takes does not reach the rules below.
    if (CommandEventFilter(watched, event))
        return true;
    if (watched == CopyAsCLE && event->type() == QEvent::Wheel)
        return true;
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // A refused character is swallowed before the box sees it, and the warning appears. Pasted
        // text is not caught here, as the key press does not carry it; it arrives in Edit1Change
        // through textEdited.
        if (text.size() == 1 && IsRefusedNameChar(text.at(0))) {
            Label2->show();
            return true;
        }
        // The next permitted character removes the warning. Arrow keys and Backspace have no
        // printable text and leave it standing.
        if (!text.isEmpty() && text.at(0).isPrint())
            Label2->hide();
    }
    // The tracker is told of the presses in this box and cleared when the focus leaves. Edit3KeyUp
    // runs only for a release the tracker accepts, so that Enter pressed in another window and
    // released here need not count as an entry.
    if (watched == Edit3) {
        if (event->type() == QEvent::KeyPress)
            m_edit3Keys.pressed(static_cast<QKeyEvent *>(event));
        else if (event->type() == QEvent::FocusOut)
            m_edit3Keys.clear();
        else if (event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (m_edit3Keys.released(key))
                RunGuarded([this, code = key->key()] { Edit3KeyUp(code); });
        }
    }
    // The keys of Edit3 are only observed: their events still go on to the box.
    return QWidget::eventFilter(watched, event);
}

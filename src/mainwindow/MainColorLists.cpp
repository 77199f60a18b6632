// The open colour list as the main window shows it: the built-in lists, the
// named-colour combo box with its caption and hint, and the list commands
// (open, reload, drop, add the current colour, delete a colour, the editor
// and new-list windows).
//
// The open list lives in three places that change only together, in
// LoadColorList: the file CurrentListFile names, ColorListLines and the
// combo's items. A file that is missing, refused or unreadable changes none
// of them, so adding or deleting a colour always writes a list's own lines
// back into its own file.

#include "main.h"

#include "Application.h"
#include "Guarded.h"
#include "MainSettings.h"
#include "Prompts.h"
#include "Services.h"
#include "colour/ColorNotation.h"
#include "colour/MyIniFiles.h"
#include "colourlists/BuiltinColorLists.h"
#include "colourlists/ColorComboLogic.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/ColorListLine.h"
#include "colourlists/ExcludedExtensions.h"
#include "colourlists/qvmColorComboBoxEX.h"
#include "controls/FileDropFilter.h"
#include "controls/ImageList.h"
#include "listeditor/editlistunit.h"
#include "listeditor/newformunit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QToolButton>
#include <QUrl>

void RefreshListEditor()
{
    if (EditListForm)
        EditListForm->RefreshListEditor();
}

void ClearListUndoMemory()
{
    if (EditListForm)
        EditListForm->ClearListUndoMemory();
}

namespace {

// Both keys name entries in SettingsFile that btnOpenColorListClick writes. Renaming one orphans
// the value users have already stored, so the dialog's last filter would no longer be found.
const QString OpenListFilterKey = QStringLiteral("FI");
const QString OpenListFolderKey = QStringLiteral("LOP");

// The empty name is ruled out before a path is built from it, and isFile() turns down a folder
// that happens to carry the name.
bool ListFileExists(const QString &fileName)
{
    return !fileName.isEmpty() && QFileInfo(ListFilePath(fileName)).isFile();
}

// A name is one line of the file: a line break pasted into the name would
// split the colour into two lines, so it becomes a blank.
QString OneLineName(QString name)
{
    // Works on its own copy, one character for one, so the length stays the same and a pasted
    // "\r\n" leaves two blanks.
    for (QChar &c : name) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return name;
}

// Builds the text of one colour as the list file stores it. The name is flattened to one line
// first and then quoted if it needs it, so a separator typed inside the name is not taken for the
// end of the name. Red 255, green 128, blue 0 gives the name, ListSeparator1, then 255, 128 and 0
// in decimal with ListSeparator2 between them.
QString NewColorListLine(const QString &typedName, TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    return QuoteNameIfNeeded(OneLineName(typedName), ListSeparator1) + ListSeparator1 + QString::number(c.R)
           + ListSeparator2 + QString::number(c.G) + ListSeparator2 + QString::number(c.B);
}


// The buttons stand in one row to the right of the combo, and index is the place in that row. The
// parent panel owns the button.
QToolButton *makeListButton(QWidget *parent, const char *name, int index, TIconKind icon, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // The combo ends at x = 184, so the row begins 4 pixels after it. A step of 31 with a width of
    // 29 leaves 2 pixels between neighbours: index 0 covers 188 to 217, index 1 starts at 219 and
    // index 4 at 312. A wider button needs a wider step.
    button->setGeometry(188 + index * 31, 1, 29, 28);
    button->setIcon(PaintedIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(hint);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

// The menu owns the action, and each call appends, so the order of the calls is the order the user
// sees.
QAction *makeMenuItem(QMenu *menu, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

} // namespace

// Needs pnBottomPanel and pmAlgemeen to exist, and must itself run before
// ConnectColorListHandlers, which binds the pointers set here.
void TMainForm::CreateColorListControls()
{
    QVMColorComboBoxEX = new TQVMColorComboBoxEX(pnBottomPanel);
    ApplyMainWindowDesign(*QVMColorComboBoxEX);
    QVMColorComboBoxEX->setGeometry(2, 2, 182, 26);
    QVMColorComboBoxEX->setCursor(Qt::ArrowCursor);

    btnOpenColorList = makeListButton(pnBottomPanel, "btnOpenColorList", 0, TIconKind::OpenColorList,
                                      QStringLiteral("Open a Color List"));
    btnSaveCurrentColor2List = makeListButton(pnBottomPanel, "btnSaveCurrentColor2List", 1,
                                              TIconKind::AddColorToList,
                                              QStringLiteral("Add current Color to Color List"));
    btnDeleteColorfromList = makeListButton(pnBottomPanel, "btnDeleteColorfromList", 2,
                                            TIconKind::DeleteColorFromList,
                                            QStringLiteral("Delete selected  Color from Color List"));
    btnCreateNewLists = makeListButton(pnBottomPanel, "btnCreateNewLists", 3, TIconKind::NewColorLists,
                                       QStringLiteral("Create new Color Lists"));
    btnEditColors = makeListButton(pnBottomPanel, "btnEditColors", 4, TIconKind::EditColorList,
                                   QStringLiteral("Edit Color List"));

    // The general popup menu is made before the panels.
    muOpenColorList = makeMenuItem(pmAlgemeen, "muOpenColorList", QStringLiteral("Open a Color List ..."));
    muReloadCL = makeMenuItem(pmAlgemeen, "muReloadCL", QStringLiteral("Reload Color List"));
    muNewColorList = makeMenuItem(pmAlgemeen, "muNewColorList", QStringLiteral("Create new Color List ..."));
    muOpenCLE = makeMenuItem(pmAlgemeen, "muOpenCLE", QStringLiteral("Open Color List Editor ..."));
}

// A button and a menu item for the same command share one handler, so both take the same path.
// Reload has only a menu item, while adding and deleting a colour have only buttons.
void TMainForm::ConnectColorListHandlers()
{
    Bind(QVMColorComboBoxEX, &TQVMColorComboBoxEX::changed, &TMainForm::QVMColorComboBoxEXChange);
    Bind(QVMColorComboBoxEX, &TQVMColorComboBoxEX::dropDown, &TMainForm::DropDownWidth);
    Bind(btnOpenColorList, &QToolButton::clicked, &TMainForm::btnOpenColorListClick);
    Bind(muOpenColorList, &QAction::triggered, &TMainForm::btnOpenColorListClick);
    Bind(muReloadCL, &QAction::triggered, &TMainForm::muReloadCLClick);
    Bind(btnSaveCurrentColor2List, &QToolButton::clicked, &TMainForm::SaveCurrentColor2List);
    Bind(btnDeleteColorfromList, &QToolButton::clicked, &TMainForm::DeleteColorfromList);
    Bind(btnCreateNewLists, &QToolButton::clicked, &TMainForm::btnCreateNewListsClick);
    Bind(muNewColorList, &QAction::triggered, &TMainForm::btnCreateNewListsClick);
    Bind(btnEditColors, &QToolButton::clicked, &TMainForm::btnEditColorsClick);
    Bind(muOpenCLE, &QAction::triggered, &TMainForm::btnEditColorsClick);

    // Files dropped anywhere on the window open as a colour list.
    new TFileDropFilter(this, [this](const QStringList &files) { FormDropFiles(files); });
}

// Runs the writer of the built-in lists with two hooks: waiting goes through the chance service,
// and opening a list goes through LoadColorList like any other open. Failures are collected in the
// report and shown once, after the writing is over.
void TMainForm::WriteBuiltInColorLists()
{
    TBuiltInListHooks hooks;
    hooks.Pause = [](std::chrono::milliseconds pause) { Services().chance->Pause(int(pause.count())); };
    hooks.Open = [this](const QString &path) { LoadColorList(path); };
    const TBuiltInWriteReport report = WriteMissingBuiltInColorLists(DataDir, hooks);
    // Sets the name alone and loads nothing. Unless this same path was the last one loaded,
    // ColorListIsOpen answers false until a load succeeds.
    CurrentListFile = DataDir + FallbackColorListName();
    if (report.HasFailures())
        Services().prompts->Error(report.ErrorText(), ApplicationTitle());
}

// Restores the list and the selection of the last session. The stored index has to be applied
// after loading, because LoadColorList selects item 0 itself. The combo hint comes last, since it
// describes whichever item ends up selected.
void TMainForm::OpenStartColorList(const TMainSettings &settings)
{
    CurrentListFile = settings.kleurenlijst;
    // A named list that is refused counts as missing: the program never
    // keeps a file name whose lines it does not hold.
    const bool opened = ListFileExists(CurrentListFile) && LoadColorList(CurrentListFile);
    if (!opened) {
        CurrentListFile = DataDir + FallbackColorListName();
        LoadColorList(CurrentListFile);
        QVMColorComboBoxEX->SetItemIndex(0);
    }
    // An index beyond the list's items (a damaged file) leaves the selection.
    QVMColorComboBoxEX->SetItemIndex(settings.ColorComboBox);
    UpdateColorComboHint();
}

// PrepareColorList reads and checks the file into a separate object, so the three early returns
// leave the open list whole. A missing file is passed over without a message, a refused one gets
// an information box, and both put the plain caption back; an unreadable one gets an error box and
// keeps the caption.
bool TMainForm::LoadColorList(const QString &fileName)
{
    TPreparedColorList prepared = PrepareColorList(ListFilePath(fileName));
    switch (prepared.Check) {
    case TColorListCheck::Accepted:
        break;
    case TColorListCheck::Missing:
        setWindowTitle(MainCaption(PortableMode));
        return false;
    case TColorListCheck::NotAColorList:
        Services().prompts->Information(prepared.Message, InformationTitle());
        setWindowTitle(MainCaption(PortableMode));
        return false;
    case TColorListCheck::Unreadable:
        Services().prompts->Error(prepared.Message, ApplicationTitle());
        return false;
    }

    try {
        QVMColorComboBoxEX->move(QVMColorComboBoxEX->x(), 2);
        // The combo, the lines and the file name change together.
        QVMColorComboBoxEX->SetColorList(prepared.Lines);
        // The combo must be filled before this move, because prepared.Lines can no longer be
        // relied on to hold the lines afterwards.
        ColorListLines = std::move(prepared.Lines);
        ColorListEncoding = prepared.Encoding;
        // The stamp and the encoding belong to exactly these lines: ChangeColorList hands all
        // three to UpdateColorListFile together.
        m_listStamp = prepared.Stamp;
        QVMColorComboBoxEX->SetItemIndex(0);
        // Several callers pass CurrentListFile itself, so fileName can be a reference to this very
        // member. Clearing or changing the member earlier in the function would change fileName
        // too.
        CurrentListFile = fileName;
        m_loadedListFile = fileName;
        QVMColorComboBoxEX->update();
        setWindowTitle(ListCaption(PortableMode, fileName, QVMColorComboBoxEX->ColorList().size()));
        // The hint is made from CurrentListFile and the combo's count, so both must already be the
        // new ones.
        UpdateToolbarHint();
    } catch (...) {
        Services().prompts->Message(LoadColorListFailedText);
    }
    // If filling the combo throws while another file is being opened, m_loadedListFile still has
    // the former name and the result is false. An exception after that assignment, such as from
    // the caption, still counts as loaded.
    return m_loadedListFile == fileName;
}

std::optional<TGraphicsColor> TMainForm::ComboItemColor(int index) const
{
    // The leading :: picks the free function. Without it the lookup would stop at this member,
    // which takes only the index.
    return ::ComboItemColor(QVMColorComboBoxEX->ColorList(), index, ListSeparator1, ListSeparator2);
}

void TMainForm::UpdateColorComboHint()
{
    const int index = QVMColorComboBoxEX->ItemIndex();
    // Combo item and line share one index. With nothing selected the index is below 0, and at()
    // must not be reached with it or with one past the end; the empty text then removes the hint.
    QVMColorComboBoxEX->setToolTip(index >= 0 && index < ColorListLines.size()
                                       ? ColorComboHintText(ColorListLines.at(index))
                                       : QString());
}

void TMainForm::UpdateToolbarHint()
{
    ToolBar1->setToolTip(ListToolbarHint(OptShowTitleBar, CurrentListFile, QVMColorComboBoxEX->count()));
}

bool TMainForm::ColorListIsOpen() const
{
    // CurrentListFile can be set by name before its load succeeds, whereas m_loadedListFile is set
    // only by LoadColorList. Comparing them keeps add and delete from writing one list's lines
    // into another file.
    return !m_loadedListFile.isEmpty() && m_loadedListFile == CurrentListFile;
}

// The one path by which this window writes to a list file. The lines held here go along with the
// stamp, the encoding and the wanted change, and the answer decides whether the list is read
// again.
void TMainForm::ChangeColorList(const TListChange &change)
{
    const TListUpdateResult result =
        UpdateColorListFile(ListFilePath(CurrentListFile), ColorListLines, ColorListEncoding, m_listStamp, change);
    switch (result.State) {
    case TListUpdateState::WriteFailed:
        Services().prompts->Error(result.Message, ApplicationTitle());
        return;
    case TListUpdateState::Refused:
        // The file is no longer a list this window can hold; it stays as
        // it is, and so does the open list.
        Services().prompts->Information(result.Message, InformationTitle());
        return;
    case TListUpdateState::LineGone:
    case TListUpdateState::LastColor:
        // Nothing was written; the combo shows what the file holds now.
        Services().prompts->Information(result.Message, InformationTitle());
        LoadColorList(CurrentListFile);
        return;
    case TListUpdateState::Written:
        break;
    }
    // Reading the file back, rather than patching the members, gives the combo, the lines and the
    // stamp the state the next change will start from. It also moves the selection to the first
    // colour.
    LoadColorList(CurrentListFile);
    if (ListEditorOpen)
        RefreshListEditor();
}

void TMainForm::btnOpenColorListClick()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open Color List");
    request.folder = DataDir;
    request.filter = ColorListFileFilter;
    request.filterIndex = ReadFilesInteger(OpenListFilterKey, SettingsFile);
    const std::optional<FileDialogResult> answer = Services().prompts->OpenFile(request);
    if (answer) {
        WriteFilesFolder(answer->fileName, OpenListFolderKey, SettingsFile);
        // Folder and filter are remembered as soon as the user answers the dialog, even if the
        // chosen file is then refused.
        WriteFilesInteger(answer->filterIndex, OpenListFilterKey, SettingsFile);
        const bool opened = LoadColorList(answer->fileName);
        UpdateColorComboHint();
        // A refused file leaves the editor and its undo memory with the
        // list that is still open.
        if (opened) {
            ClearListUndoMemory();
            if (ListEditorOpen && EditListForm && EditListForm->isVisible())
                RefreshListEditor();
        }
    }
    UpdateToolbarHint();
}

void TMainForm::muReloadCLClick()
{
    if (ListFileExists(CurrentListFile))
        LoadColorList(CurrentListFile);
    else
        Services().prompts->Information(UnknownColorFilenameText, InformationTitle());
}

void TMainForm::FormDropFiles(const QStringList &fileNames)
{
    if (fileNames.isEmpty())
        return;
    // Only the first of several dropped files is opened. Its name is checked against the excluded
    // kinds before the file is read.
    const QString &fileName = fileNames.constFirst();
    if (IsExcludedForDrop(fileName)) {
        Services().prompts->Information(NotPermittedDropText(), InformationTitle());
        return;
    }
    LoadColorList(fileName);
}

void TMainForm::SaveCurrentColor2List()
{
    if (!ColorListIsOpen()) {
        Services().prompts->Information(NoColorListOpenText, InformationTitle());
        return;
    }
    QString name;
    if (!Services().prompts->InputQuery(ApplicationTitle(), QStringLiteral("Color Name"), name))
        return;
    // CurrentColor() is read after the name dialog has closed, and the line goes in as the first
    // of the list.
    ChangeColorList({TListChange::TKind::AddFirst, NewColorListLine(name, CurrentColor()), 0});
}

void TMainForm::DeleteColorfromList()
{
    if (!ColorListIsOpen()) {
        Services().prompts->Information(NoColorListOpenText, InformationTitle());
        return;
    }
    const int index = QVMColorComboBoxEX->ItemIndex();
    if (index < 0 || index >= ColorListLines.size()) {
        Services().prompts->Information(SelectColorFirstText, InformationTitle());
        return;
    }
    // Judges by the lines in memory, before the user is asked to confirm. ChangeColorList handles
    // LastColor as well, for the answer UpdateColorListFile gives.
    if (ColorListLines.size() == 1) {
        Services().prompts->Information(LastColorNotRemovedText, InformationTitle());
        return;
    }
    const QString name = ReadLineName(ColorListLines.at(index), ListSeparator1);
    if (!Services().prompts->ConfirmYesNo(ConfirmDeleteColorText(name), ConfirmationTitle()))
        return;
    // The line's text travels with its index, and the LineGone answer covers a colour that is no
    // longer there.
    ChangeColorList({TListChange::TKind::Delete, ColorListLines.at(index), index});
}

// The caller's flag, not the window's visibility, decides between hiding and placing. It is set
// before place runs, so code called from there already finds it on.
void TMainForm::ToggleSideWindow(QWidget *window, bool &toggledOn, void (TMainForm::*place)())
{
    if (toggledOn) {
        if (window)
            window->hide();
        toggledOn = false;
        return;
    }
    toggledOn = true;
    (this->*place)();
}

void TMainForm::btnEditColorsClick()
{
    // Must come first: the window pointer is passed by value, so one created after the call would
    // not reach ToggleSideWindow.
    CreateSideWindows();
    ToggleSideWindow(EditListForm, EditorToggledOn, &TMainForm::PlaceEditListForm);
}

void TMainForm::btnCreateNewListsClick()
{
    CreateSideWindows();
    ToggleSideWindow(NewListForm, NewListToggledOn, &TMainForm::PlaceNewListForm);
}

void TMainForm::QVMColorComboBoxEXChange()
{
    const TGraphicsColor c = HashHexToColor(QVMColorComboBoxEX->HTMLcolor());
    // CommitCurrentColor runs the steps in the order listed. pn precedes pv because
    // UpdateAlphaPreview reads CurrentColor(), and un is last so the undo step is taken once the
    // controls show the new colour.
    CommitCurrentColor(c, {TCommitStep::pn, TCommitStep::pv, TCommitStep::pk, TCommitStep::un});
    UpdateColorComboHint();
    // Takes the keyboard away from the combo, so the next keys do not go on to pick another
    // colour.
    pnBasic->setFocus();
}

void TMainForm::DropDownWidth()
{
    // Measured at each opening, so the width fits the items the combo holds at that moment.
    QVMColorComboBoxEX->SetDroppedWidth(QVMColorComboBoxEX->MeasuredDropDownWidth());
}

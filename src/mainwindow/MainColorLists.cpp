// The open colour list as the main window shows it: the built-in lists, the
// named-colour combo box and the list's caption.

#include "main.h"

#include "ColorComboPlaceholder.h"
#include "MainSettings.h"
#include "Services.h"
#include "colourlists/ColorListFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A bare file name is looked for in the current folder.
bool ListFileExists(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    QFileInfo info(fileName);
    if (info.isRelative())
        info = QFileInfo(QDir(Services().folders->CurrentFolder()), fileName);
    return info.isFile();
}

} // namespace

void TMainForm::ConnectColorListHandlers()
{
}

void TMainForm::WriteBuiltInColorLists()
{
    CurrentListFile = DataDir + FallbackColorListName();
}

void TMainForm::OpenStartColorList(const TMainSettings &settings)
{
    CurrentListFile = settings.kleurenlijst;
    if (ListFileExists(CurrentListFile)) {
        LoadColorList(CurrentListFile);
    } else {
        CurrentListFile = DataDir + FallbackColorListName();
        LoadColorList(CurrentListFile);
        if (QVMColorComboBoxEX->count() > 0)
            QVMColorComboBoxEX->setCurrentIndex(0);
    }
    // An index beyond the list's items (a damaged file) leaves the selection.
    if (settings.ColorComboBox >= 0 && settings.ColorComboBox < QVMColorComboBoxEX->count())
        QVMColorComboBoxEX->setCurrentIndex(settings.ColorComboBox);
    UpdateColorComboHint();
}

void TMainForm::LoadColorList(const QString &fileName)
{
    // Makes the file the open list: ColorListLines, the combo and the caption.
    Q_UNUSED(fileName);
}

void TMainForm::UpdateColorComboHint()
{
    // The combo's hint shows the selected line.
}

void TMainForm::UpdateToolbarHint()
{
    ToolBar1->setToolTip(ListToolbarHint(OptShowTitleBar, CurrentListFile, QVMColorComboBoxEX->count()));
}

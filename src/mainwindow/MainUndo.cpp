// The colour undo memory pnUndoRedo as the main window uses it: the undo
// step of every commit, undo and redo, the popup menu of the current colour
// with its counts, the undo and redo buttons, and the commands that copy the
// remembered colours into the stacks or save them as a colour list.

#include "main.h"

#include "Guarded.h"
#include "Services.h"
#include "UndoColorCommands.h"
#include "UndoRedoMenu.h"
#include "colour/MyIniFiles.h"
#include "controls/ColorPanel.h"
#include "controls/PanelUndoRedo.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QtDebug>

#include <algorithm>

namespace {

// The save dialog's memory in section Files of the program's settings file.
class TSettingsFileDialogMemory : public TFileDialogMemory
{
public:
    int ReadFilesInteger(const QString &key) override { return ::ReadFilesInteger(key, SettingsFile); }
    QString ReadFilesString(const QString &key) override { return ::ReadFilesString(key, SettingsFile); }
    bool WriteFilesInteger(int value, const QString &key) override
    {
        return ::WriteFilesInteger(value, key, SettingsFile);
    }
    bool WriteFilesName(const QString &path, const QString &key) override
    {
        return ::WriteFilesName(path, key, SettingsFile);
    }
};

} // namespace

void TMainForm::ConnectUndoHandlers()
{
    Bind(btnUndo, &QToolButton::clicked, &TMainForm::mniUndoClick);
    Bind(btnRedo, &QToolButton::clicked, &TMainForm::mniRedoClick);
    // The menu is made when it first opens.
    pnNewColor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pnNewColor, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        RunGuarded([this, pos] {
            QMenu *menu = UndoRedoMenu();
            pmUndoRedoPopup();
            menu->popup(pnNewColor->mapToGlobal(pos));
        });
    });
}

QMenu *TMainForm::UndoRedoMenu()
{
    if (pmUndoRedo)
        return pmUndoRedo;
    pmUndoRedo = CreateUndoRedoMenu(this);
    const auto bindItem = [this](const char *name, void (TMainForm::*handler)()) {
        if (QAction *item = pmUndoRedo->findChild<QAction *>(QLatin1String(name)))
            Bind(item, &QAction::triggered, handler);
    };
    bindItem("mniUndo", &TMainForm::mniUndoClick);
    bindItem("mniRedo", &TMainForm::mniRedoClick);
    bindItem("mniReset", &TMainForm::mniResetClick);
    bindItem("mniMoveColors", &TMainForm::mniMoveColorsClick);
    bindItem("mniSaveColors", &TMainForm::mniSaveColorsClick);
    return pmUndoRedo;
}

void TMainForm::InitialiseUndoMemory(TGraphicsColor startColor)
{
    // The first assignment records the design colour, which the second
    // clearing removes again.
    pnUndoRedo->ClearHistory();
    pnUndoRedo->SetColor(startColor);
    pnUndoRedo->ClearHistory();
    pnUndoRedo->SetColor(startColor);
}

void TMainForm::UndoStep()
{
    pnUndoRedo->SetColor(CurrentColor());
}

// With nothing to undo (or redo) the colour recorded last still becomes
// current, dropping a change made since without an undo step.
void TMainForm::mniUndoClick()
{
    pnUndoRedo->Undo();
    using S = TCommitStep;
    CommitCurrentColor(pnUndoRedo->Color(), {S::pn, S::ap, S::pk});
}

void TMainForm::mniRedoClick()
{
    pnUndoRedo->Redo();
    using S = TCommitStep;
    CommitCurrentColor(pnUndoRedo->Color(), {S::pn, S::ap, S::pk});
}

void TMainForm::mniResetClick()
{
    pnUndoRedo->ClearHistory();
}

void TMainForm::pmUndoRedoPopup()
{
    UpdateUndoRedoMenuCaptions(UndoRedoMenu(), pnUndoRedo->UndoCount());
}

void TMainForm::mniMoveColorsClick()
{
    // The oldest remembered colours, copied (not moved) into the first
    // stacks; a failure ends the command without a word.
    try {
        MoveUndoColorsToStack();
    } catch (const std::exception &e) {
        qWarning("Moving the undo colours to the stacks failed: %s", e.what());
    } catch (...) {
        qWarning("Moving the undo colours to the stacks failed");
    }
}

void TMainForm::mniSaveColorsClick()
{
    if (pnUndoRedo->UndoCount() <= 0)
        return;
    // A failed write has shown its error box already; any other failure ends
    // the command without a word.
    try {
        TSettingsFileDialogMemory memory;
        const TSaveUndoColorsOutcome outcome =
            SaveUndoColorsAsList(pnUndoRedo->UndoColors(), DataDir, *Services().prompts, memory);
        if (outcome.kind == TSaveUndoColorsOutcome::SavedOpenNow)
            LoadColorList(outcome.fileName);
    } catch (const std::exception &e) {
        qWarning("Saving the undo colours failed: %s", e.what());
    } catch (...) {
        qWarning("Saving the undo colours failed");
    }
}

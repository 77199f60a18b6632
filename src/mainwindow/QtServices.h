#pragma once

#include "Prompts.h"
#include "Services.h"
#include "platform/QtSystemTray.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;

// The real services: Qt dialogs, the real folders, the desktop's launcher.
class QtPrompts : public Prompts
{
public:
    void Information(const QString &text, const QString &title) override;
    bool ConfirmYesNo(const QString &text, const QString &title) override;
    bool ConfirmOkCancel(const QString &text, const QString &title) override;
    void Error(const QString &text, const QString &title) override;
    void Message(const QString &text) override;
    bool InputQuery(const QString &caption, const QString &prompt, QString &value) override;
    std::optional<FileDialogResult> OpenFile(const FileDialogRequest &request) override;
    std::optional<FileDialogResult> SaveFile(const FileDialogRequest &request) override;
    std::optional<TGraphicsColor> ChooseColor(const ColorDialogRequest &request) override;
};

class QtFolders : public Folders
{
public:
    QString ProgramFolder() override;
    QString UserDataFolder() override;
    QString CurrentFolder() override;
};

class QtLauncher : public Launcher
{
public:
    bool OpenDocument(const QString &path) override;
    bool OpenUrl(const QString &url) override;
    bool StartProcess(const QString &program, const QStringList &arguments) override;
};

class QtChance : public Chance
{
public:
    int Random(int range) override;
    void Pause(int milliseconds) override;
};

// Owns one of each and installs them in Services() for its lifetime.
class QtServices
{
public:
    QtServices();
    ~QtServices();
    QtServices(const QtServices &) = delete;
    QtServices &operator=(const QtServices &) = delete;

private:
    QtPrompts m_prompts;
    QtFolders m_folders;
    QtLauncher m_launcher;
    QtChance m_chance;
    QtSystemTray m_tray;
    TServices m_previous;
};

// Turns a filter of the form "Name (*.a)|*.a|All Files (*.*)|*.*" into the
// list of name filters Qt's file dialogs take.
QStringList DialogNameFilters(const QString &filter);

// Sets a save dialog up as every save of the program shows it: title, start
// folder, filters with the chosen one, default extension, and the file name
// exactly as given.
void PrepareSaveFileDialog(QFileDialog &dialog, const FileDialogRequest &request);

#pragma once

#include "colour/FontText.h"
#include "colour/GraphicsColor.h"
#include "colourlists/ExcludedExtensions.h"

#include <QString>
#include <QStringList>
#include <optional>

// Every modal question the program asks goes through this interface: message
// boxes, input queries and the file and colour dialogs. The application
// installs the Qt implementation once; tests install a fake that answers from
// a script, so no test ever opens a modal window.

struct FileDialogRequest
{
    QString title;
    QString folder;           // start folder
    QString fileName;         // file name filled in (without folder)
    QString filter;           // "Color List (*.kll)|*.kll|All Files (*.*)|*.*"
    int filterIndex = 1;      // 1 is the first filter
    QString defaultExtension; // ".kll"; added when the user types none
    bool overwritePrompt = false;
};

struct FileDialogResult
{
    QString fileName;    // full path
    int filterIndex = 1; // 1 is the first filter
};

struct ColorDialogRequest
{
    QString title;
    TGraphicsColor color = clBlack;
    QList<TGraphicsColor> customColors;
};

struct FontDialogRequest
{
    QString title;
    TFontRecord font; // the font the dialog starts with
};

class Prompts
{
public:
    virtual ~Prompts() = default;

    // An information box with an OK button.
    virtual void Information(const QString &text, const QString &title) = 0;
    // A confirmation box with Yes and No buttons; true for Yes.
    virtual bool ConfirmYesNo(const QString &text, const QString &title) = 0;
    // A confirmation box with OK and Cancel buttons; true for OK.
    virtual bool ConfirmOkCancel(const QString &text, const QString &title) = 0;
    // An error box with an OK button.
    virtual void Error(const QString &text, const QString &title) = 0;
    // A plain message under the application's name.
    virtual void Message(const QString &text) = 0;
    // A one-line input query; value holds the default and receives the answer.
    virtual bool InputQuery(const QString &caption, const QString &prompt, QString &value) = 0;

    virtual std::optional<FileDialogResult> OpenFile(const FileDialogRequest &request) = 0;
    virtual std::optional<FileDialogResult> SaveFile(const FileDialogRequest &request) = 0;
    virtual std::optional<TGraphicsColor> ChooseColor(const ColorDialogRequest &request) = 0;
    virtual std::optional<TFontRecord> ChooseFont(const FontDialogRequest &request) = 0;
};

// Titles of the boxes whose kind gives their title.
inline QString InformationTitle() { return QStringLiteral("Information"); }
inline QString ConfirmationTitle() { return QStringLiteral("Confirmation"); }
inline QString ApplicationTitle() { return QStringLiteral("Spectrelle"); }

// The save dialogs that create list files refuse the excluded extensions with
// an information box; true when fileName was refused.
inline bool RefusedForSave(Prompts &prompts, const QString &fileName)
{
    if (!IsExcludedForSave(fileName))
        return false;
    prompts.Information(NotPermittedExtensionText(fileName), InformationTitle());
    return true;
}

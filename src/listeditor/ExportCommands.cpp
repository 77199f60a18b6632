/*
 * Saves an export text in steps: check the first line, ask for a file, write it, remember the
 * choice. Each of the first three can end the work with its own outcome. SaveForm supplies the
 * dialog texts and settings keys that differ between the formats, so both run through the same
 * code.
 */
#include "ExportCommands.h"

#include "ColorExports.h"
#include "colour/MyIniFiles.h"
#include "colour/SafeFileWrite.h"
#include "colourlists/ColorListFile.h"
#include "mainwindow/Prompts.h"

namespace {

struct TExportSaveForm
{
    QString FilterKey;
    QString NameKey;
    QString FolderKey;
    QString Filter;
    QString Title;
};

// Any format but CssRoot gets the GIMP set, so a third one needs a branch here and in the css
// tests of SaveExportText.
TExportSaveForm SaveForm(TExportFormat format)
{
    if (format == TExportFormat::CssRoot)
        return {QStringLiteral("FICSSa"), QStringLiteral("FNCSSa"), QStringLiteral("LOPCSSa"),
                QStringLiteral("CSS Files|*.css|HTML Files|*.html|All Files|*.*"),
                QStringLiteral("Save CSS Root File")};
    return {QStringLiteral("FIGMP"), QStringLiteral("FNGMP"), QStringLiteral("LOPGMP"),
            QStringLiteral("GIMP Palette Files|*.gpl|All Files|*.*"), QStringLiteral("Save GIMP Palette File")};
}

} // namespace

TExportSaveOutcome SaveExportText(TExportFormat format, const QString &text, const QString &settingsFile,
                                  Prompts &prompts)
{
    const bool css = format == TExportFormat::CssRoot;
    // Checked before the dialog opens, so a text of the wrong kind never costs the user a choice
    // of file.
    if (css ? !IsCssRootText(text) : !IsGimpPaletteText(text)) {
        prompts.Information(css ? CssRootFirstLineText() : GimpPaletteFirstLineText(), InformationTitle());
        return TExportSaveOutcome::NotThisFormat;
    }

    const TExportSaveForm form = SaveForm(format);
    FileDialogRequest request;
    request.title = form.Title;
    request.folder = ReadFilesFolder(form.FolderKey, settingsFile);
    request.filter = form.Filter;
    request.filterIndex = ReadFilesInteger(form.FilterKey, settingsFile);
    request.fileName = ReadFilesString(form.NameKey, settingsFile);
    request.overwritePrompt = true;
    const std::optional<FileDialogResult> answer = prompts.SaveFile(request);
    if (!answer)
        return TExportSaveOutcome::Cancelled;

    // The flag is true for a palette, whose first line is to be trimmed, and false for CSS.
    const QByteArray bytes = ExportTextBytes(text, !css);
    if (!WriteFileAtomically(answer->fileName, bytes)) {
        prompts.Error(CannotWriteFileText(answer->fileName), ApplicationTitle());
        return TExportSaveOutcome::WriteFailed;
    }
    WriteFilesFolder(answer->fileName, form.FolderKey, settingsFile);
    WriteFilesInteger(answer->filterIndex, form.FilterKey, settingsFile);
    WriteFilesName(answer->fileName, form.NameKey, settingsFile);
    return TExportSaveOutcome::Saved;
}

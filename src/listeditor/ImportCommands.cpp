/*
 * Runs the open and save dialogs behind the import tab together with the file access that follows
 * them. DialogForm maps each source kind to its settings keys and dialog texts; the open request
 * and both Remember functions go through it, so a kind is read back from the keys it was written
 * to. An open goes from ImportOpenRequest through the dialog to ReadImportSource, while
 * SaveNewList is one pass with a return at each step that can stop it.
 */
#include "ImportCommands.h"

#include "colour/MyIniFiles.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/ExcludedExtensions.h"

namespace {

// The strings in which the open dialogs differ. DialogForm fills them by position, so the field
// order must match its initializer lists; all fields are QString, and a swapped pair would still
// compile.
struct TImportDialogForm
{
    QString FilterKey;
    QString NameKey;
    QString FolderKey;
    QString Filter;
    QString Title;
    QString DefaultExtension;
};

// HexText leaves the switch and takes the return after it, so the function has a result on every
// path. There is no default label, which lets a compiler warn when a new kind has no case.
TImportDialogForm DialogForm(TImportSourceKind kind)
{
    switch (kind) {
    case TImportSourceKind::HexText:
        break;
    case TImportSourceKind::GimpPalette:
        return {QStringLiteral("FIgim"), QStringLiteral("FNgim"), QStringLiteral("LOPgim"),
                QStringLiteral("GIMP Palette|*.gpl|All Files|*.*"), QStringLiteral("Open GIMP Palette"),
                QStringLiteral(".gpl")};
    case TImportSourceKind::CssRoot:
        return {QStringLiteral("FIokl"), QStringLiteral("FNokl"), QStringLiteral("LOPokl"),
                QStringLiteral("OKlch root Files|*.css|Text File|*.txt|All Files|*.*"),
                QStringLiteral("Open OKLCH root files"), QStringLiteral(".css")};
    }
    return {QStringLiteral("FIHexF"), QStringLiteral("FNHexF"), QStringLiteral("LOPHexF"),
            QStringLiteral("HEX File|*.txt|All Files|*.*"), QStringLiteral("Open a hexadecimal File"), QString()};
}

const QString SaveFilterKey = QStringLiteral("FISHexF");
const QString SaveNameKey = QStringLiteral("FNSHexF");

} // namespace

// Turns the reader's state into Ok, Lines and Message. Ok starts false, so the failing branches
// only set Message and return with Lines empty.
TImportSourceRead ReadImportSource(const QString &fileName)
{
    // The colour-list reader reads any text file the same way: regular files
    // only, a size limit, the byte-order mark, UTF-8 or Latin-1, every line end.
    const TColorListFileRead read = ReadColorListFile(fileName);
    TImportSourceRead result;
    switch (read.State) {
    case TColorListFileState::Read:
        break;
    case TColorListFileState::TooLarge:
        // The limit is divided by 1024 * 1024 to give the MB figure, so the message follows the
        // constant when that changes.
        result.Message = CannotReadFileText(fileName) + QStringLiteral("\nThe file is larger than %1 MB.")
                                                            .arg(MaxColorListFileSize / (1024 * 1024));
        return result;
    case TColorListFileState::Missing:
    case TColorListFileState::Unreadable:
        result.Message = read.Message.isEmpty() ? CannotReadFileText(fileName) : read.Message;
        return result;
    }
    result.Ok = true;
    result.Lines = read.Text.Lines;
    return result;
}

// Reads the keys at each call, so a dialog opened again in the same session starts from what was
// last remembered for its kind.
FileDialogRequest ImportOpenRequest(TImportSourceKind kind, const QString &settingsFile)
{
    const TImportDialogForm form = DialogForm(kind);
    FileDialogRequest request;
    request.title = form.Title;
    request.filter = form.Filter;
    request.defaultExtension = form.DefaultExtension;
    request.filterIndex = ReadFilesInteger(form.FilterKey, settingsFile);
    request.fileName = ReadFilesString(form.NameKey, settingsFile);
    request.folder = ReadFilesFolder(form.FolderKey, settingsFile);
    return request;
}

std::optional<TImportSource> ChooseImportSource(TImportSourceKind kind, const QString &settingsFile,
                                                Prompts &prompts)
{
    const std::optional<FileDialogResult> answer = prompts.OpenFile(ImportOpenRequest(kind, settingsFile));
    if (!answer)
        return std::nullopt;
    TImportSourceRead read = ReadImportSource(answer->fileName);
    if (!read.Ok) {
        prompts.Error(read.Message, ApplicationTitle());
        return std::nullopt;
    }
    // The lines are moved out of read, which is why it is not const; it must not be used after
    // this.
    return TImportSource{answer->fileName, answer->filterIndex, std::move(read.Lines)};
}

// The full path goes to the name writer and the folder writer alike; nothing is cut off here.
void RememberImportSource(TImportSourceKind kind, const TImportSource &source, const QString &settingsFile)
{
    const TImportDialogForm form = DialogForm(kind);
    WriteFilesInteger(source.FilterIndex, form.FilterKey, settingsFile);
    WriteFilesName(source.FileName, form.NameKey, settingsFile);
    WriteFilesFolder(source.FileName, form.FolderKey, settingsFile);
}

// The filter and name keys keep the values of the last source that was taken.
void RememberImportFolder(TImportSourceKind kind, const QString &fileName, const QString &settingsFile)
{
    WriteFilesFolder(fileName, DialogForm(kind).FolderKey, settingsFile);
}

// Outcome starts as Cancelled, and an empty list or a cancelled dialog returns that untouched
// result. Once the dialog is answered FileName is set, even if the save is then refused or fails,
// so a caller must test Outcome before using the name.
TSaveNewListResult SaveNewList(const QStringList &lines, const QString &dataDir, const QString &settingsFile,
                               Prompts &prompts)
{
    TSaveNewListResult result;
    if (lines.isEmpty())
        return result;
    FileDialogRequest request;
    request.title = SaveNewListTitle;
    request.folder = dataDir;
    request.filter = ColorListFileFilter;
    request.defaultExtension = QStringLiteral(".kll");
    request.filterIndex = ReadFilesInteger(SaveFilterKey, settingsFile);
    request.fileName = ReadFilesString(SaveNameKey, settingsFile);
    request.overwritePrompt = true;
    const std::optional<FileDialogResult> answer = prompts.SaveFile(request);
    if (!answer)
        return result;
    result.FileName = answer->fileName;
    // Tested before the write, so a file with a refused extension is neither created nor
    // overwritten.
    if (RefusedForSave(prompts, answer->fileName)) {
        result.Outcome = TSaveNewListOutcome::NotPermitted;
        return result;
    }
    const TColorListWriteResult written = WriteColorListFile(answer->fileName, lines);
    if (!written.Ok) {
        prompts.Error(written.Message, ApplicationTitle());
        result.Outcome = TSaveNewListOutcome::WriteFailed;
        return result;
    }
    // No folder is stored, because the save dialog starts in dataDir every time.
    WriteFilesInteger(answer->filterIndex, SaveFilterKey, settingsFile);
    WriteFilesName(answer->fileName, SaveNameKey, settingsFile);
    result.Outcome = TSaveNewListOutcome::Saved;
    return result;
}

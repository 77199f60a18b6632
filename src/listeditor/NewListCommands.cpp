/*
 * Creates colour-list files, either with a starter line or from the stack's text, and appends
 * stack colours to an existing file. Creation runs from the save dialog through the extension
 * check to the write, and each way out is reported in the outcome. Appending asks nothing and
 * shows nothing: it reads the file, adds the lines and writes the list back, leaving any message
 * to the caller.
 */
#include "NewListCommands.h"

#include "ColorExports.h"
#include "colour/MyIniFiles.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/ExcludedExtensions.h"
#include "mainwindow/Prompts.h"

QStringList EmptyColorListLines()
{
    // Even the list called empty holds one line, a colour named "color" with the value 1 1 1.
    return {QStringLiteral("color,1 1 1")};
}

QStringList StackColorListLines(const QString &stackText)
{
    return StackTextLines(stackText);
}

TColorListWriteResult WriteEmptyColorList(const QString &path)
{
    return WriteColorListFile(path, EmptyColorListLines());
}

TColorListWriteResult WriteStackColorList(const QString &path, const QString &stackText)
{
    return WriteColorListFile(path, StackColorListLines(stackText));
}

TNewListOutcome CreateNewColorList(TNewListKind kind, const QString &stackText, const QString &dataDir,
                                   const QString &settingsFile, Prompts &prompts)
{
    const bool empty = kind == TNewListKind::Empty;
    // Each kind has its own settings key, so the filter last chosen for one does not change the
    // other's dialog.
    const QString filterKey = empty ? EmptyListFilterKey() : StackListFilterKey();

    FileDialogRequest request;
    request.title = empty ? QStringLiteral("Create empty Color List")
                          : QStringLiteral("Create Color List with Stack Colors");
    request.folder = dataDir;
    request.filter = ColorListFileFilter;
    request.filterIndex = ReadFilesInteger(filterKey, settingsFile);
    request.defaultExtension = QStringLiteral(".kll");
    request.overwritePrompt = true;

    TNewListOutcome outcome;
    const std::optional<FileDialogResult> answer = prompts.SaveFile(request);
    // A cancelled dialog leaves the file name empty and the stored filter as it was.
    if (!answer)
        return outcome;
    outcome.fileName = answer->fileName;
    // Stored before the checks below, so the chosen filter is remembered even when the extension
    // is refused or the write fails.
    WriteFilesInteger(answer->filterIndex, filterKey, settingsFile);

    // The check stands before the write, so a refused name leaves the disk untouched.
    if (RefusedForSave(prompts, answer->fileName)) {
        outcome.kind = TNewListOutcome::RefusedExtension;
        return outcome;
    }

    const TColorListWriteResult written =
        empty ? WriteEmptyColorList(answer->fileName) : WriteStackColorList(answer->fileName, stackText);
    // The user sees the message here, and the outcome still carries the file name along with the
    // failure.
    if (!written.Ok) {
        prompts.Error(written.Message, ApplicationTitle());
        outcome.kind = TNewListOutcome::WriteFailed;
        return outcome;
    }
    outcome.kind = TNewListOutcome::Written;
    return outcome;
}

TAppendOutcome AppendStackColors(const QString &path, const QString &stackText)
{
    // The file is read here, after the question and just before the write,
    // so the lines written are the file's lines of this moment: whatever
    // another program wrote before stays.
    TAppendOutcome outcome;
    TPreparedColorList list = PrepareColorList(path);
    // Only an accepted list goes on to the write, so a file that is missing, unreadable or not a
    // colour list is never overwritten with the stack's lines alone.
    switch (list.Check) {
    case TColorListCheck::Accepted:
        break;
    case TColorListCheck::Missing:
        outcome.Message = CannotReadFileText(path);
        return outcome;
    case TColorListCheck::NotAColorList:
    case TColorListCheck::Unreadable:
        outcome.Message = list.Message;
        return outcome;
    }
    list.Lines.append(StackColorListLines(stackText));
    // The old lines go back together with the new ones, in the encoding found on reading, so that
    // appending does not change how the file is encoded.
    const TColorListWriteResult written = WriteColorListFile(path, list.Lines, list.Encoding);
    if (!written.Ok) {
        outcome.Message = written.Message;
        return outcome;
    }
    // Set only after the write succeeded; on the earlier returns Message tells why.
    outcome.Ok = true;
    return outcome;
}

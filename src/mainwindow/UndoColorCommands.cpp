#include "UndoColorCommands.h"

#include "mainwindow/Prompts.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <optional>

namespace {

// The extension of a path as written, with its point ("" when the file name
// holds no point): what the save dialogs compare with the refused list.
QString extractFileExt(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator()));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < slash)
        return QString();
    return path.mid(dot);
}

// Extensions a colour list may not have, compared exactly (case-sensitive).
// To be replaced by the shared ExcludedExtensions table of the colour-list
// code when both meet.
bool isExcludedExtension(const QString &extension)
{
    static const char *const excluded[] = {".exe", ".dll", ".jpg", ".bmp", ".gif", ".png", ".jpeg", ".doc",
                                           ".docx", ".xlm", ".chm", ".htm", ".html", ".css", ".zip", ".ini"};
    for (const char *e : excluded)
        if (extension == QLatin1String(e))
            return true;
    return false;
}

} // namespace

QString ResetUndoRedoCaption()
{
    return QStringLiteral("Reset clear Undo - Redo memory");
}

QString MoveUndoColorsCaption(int count)
{
    return QStringLiteral("Move %1 Undo Colors to Stack").arg(count);
}

QString SaveUndoColorsCaption(int count)
{
    return QStringLiteral("Save %1 Undo Colors to a new Color List").arg(count);
}

QStringList UndoColorListLines(const QList<TGraphicsColor> &colors)
{
    QStringList lines;
    lines.reserve(colors.size());
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const TGraphicsColor c = colors.at(i);
        lines << QStringLiteral("Color%1,%2 %3 %4")
                     .arg(i + 1)
                     .arg(c & 0xFF)
                     .arg((c >> 8) & 0xFF)
                     .arg((c >> 16) & 0xFF);
    }
    return lines;
}

QByteArray UndoColorListBytes(const QList<TGraphicsColor> &colors)
{
    QByteArray bytes;
    for (const QString &line : UndoColorListLines(colors)) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteUndoColorList(const QString &fileName, const QList<TGraphicsColor> &colors, QString *errorString)
{
    QSaveFile file(fileName);
    // A writable file in a folder where no new file can be made is still saved.
    file.setDirectWriteFallback(true);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        const QByteArray bytes = UndoColorListBytes(colors);
        ok = file.write(bytes) == bytes.size();
        // commit() does not report a buffer that failed to reach the disk
        // (a short write on a full disk): flush first and check.
        ok = ok && file.flush();
        ok = ok && file.commit();
    }
    if (!ok) {
        if (errorString)
            *errorString = file.errorString();
        file.cancelWriting();
    }
    return ok;
}

TSaveUndoColorsOutcome SaveUndoColorsAsList(const QList<TGraphicsColor> &colors, const QString &dataDir,
                                            Prompts &prompts, TFileDialogMemory &memory)
{
    TSaveUndoColorsOutcome outcome;
    if (colors.isEmpty())
        return outcome;

    FileDialogRequest request;
    request.folder = dataDir;
    request.filterIndex = memory.ReadFilesInteger(UndoColorsFilterKey());
    request.title = QStringLiteral("Create Color List with Undo Colors");
    request.filter = QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*");
    request.defaultExtension = QStringLiteral(".kll");
    request.fileName = memory.ReadFilesString(UndoColorsNameKey());
    request.overwritePrompt = true;

    const std::optional<FileDialogResult> answer = prompts.SaveFile(request);
    if (!answer) {
        outcome.kind = TSaveUndoColorsOutcome::Cancelled;
        return outcome;
    }
    outcome.fileName = answer->fileName;
    memory.WriteFilesInteger(answer->filterIndex, UndoColorsFilterKey());
    memory.WriteFilesName(answer->fileName, UndoColorsNameKey());

    const QString extension = extractFileExt(answer->fileName);
    if (isExcludedExtension(extension)) {
        prompts.Information(extension + QStringLiteral(" is not permitted extension"), InformationTitle());
        outcome.kind = TSaveUndoColorsOutcome::RefusedExtension;
        return outcome;
    }

    if (!WriteUndoColorList(answer->fileName, colors)) {
        prompts.Error(QStringLiteral("Cannot write the file") + QLatin1Char('\n') + answer->fileName,
                      ApplicationTitle());
        outcome.kind = TSaveUndoColorsOutcome::WriteFailed;
        return outcome;
    }

    outcome.kind = prompts.ConfirmYesNo(QStringLiteral("Open the new Color File now?"), ConfirmationTitle())
                       ? TSaveUndoColorsOutcome::SavedOpenNow
                       : TSaveUndoColorsOutcome::Saved;
    return outcome;
}

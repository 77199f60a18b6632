/*
 * Turns the remembered undo colours into a colour-list file in stages: text lines, then bytes,
 * then an atomic write. SaveUndoColorsAsList puts the user's part around these stages, from the
 * file dialog to the question about opening the result. It stops at the first step that does not
 * succeed, and the outcome's kind tells the caller which one that was.
 */
#include "UndoColorCommands.h"

#include "colour/SafeFileWrite.h"

#include "colourlists/ColorListFile.h"
#include "colourlists/ColorListLine.h"
#include "colourlists/ExcludedExtensions.h"
#include "mainwindow/Prompts.h"

#include <QDir>
#include <algorithm>
#include <optional>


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
    // Names count from 1 while the list counts from 0: a second colour of red 255, green 128, blue
    // 0 gives "Color2,255 128 0".
    for (qsizetype i = 0; i < colors.size(); ++i)
        lines << QStringLiteral("Color") + QString::number(i + 1) + u',' + SpacedRGBText(colors.at(i));
    return lines;
}

QByteArray UndoColorListBytes(const QList<TGraphicsColor> &colors)
{
    QByteArray bytes;
    // The last line gets its CR LF too, and an empty list gives no bytes at all.
    for (const QString &line : UndoColorListLines(colors)) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteUndoColorList(const QString &fileName, const QList<TGraphicsColor> &colors, QString *errorString)
{
    return WriteFileAtomically(fileName, UndoColorListBytes(colors), errorString);
}

TSaveUndoColorsOutcome SaveUndoColorsAsList(const QList<TGraphicsColor> &colors, const QString &dataDir,
                                            Prompts &prompts, TFileDialogMemory &memory)
{
    TSaveUndoColorsOutcome outcome;
    // The outcome starts as NothingToSave, so returning it untouched reports just that.
    if (colors.isEmpty())
        return outcome;

    FileDialogRequest request;
    request.folder = dataDir;
    request.filterIndex = memory.ReadFilesInteger(UndoColorsFilterKey());
    request.title = QStringLiteral("Create Color List with Undo Colors");
    request.filter = ColorListFileFilter;
    request.defaultExtension = QStringLiteral(".kll");
    request.fileName = memory.ReadFilesString(UndoColorsNameKey());
    request.overwritePrompt = true;

    const std::optional<FileDialogResult> answer = prompts.SaveFile(request);
    if (!answer) {
        outcome.kind = TSaveUndoColorsOutcome::Cancelled;
        return outcome;
    }
    outcome.fileName = answer->fileName;
    // Stored before the extension check and the write, so the next dialog starts from this choice
    // even when the save is refused or fails. A cancelled dialog stores nothing.
    memory.WriteFilesInteger(answer->filterIndex, UndoColorsFilterKey());
    memory.WriteFilesName(answer->fileName, UndoColorsNameKey());

    if (RefusedForSave(prompts, answer->fileName)) {
        outcome.kind = TSaveUndoColorsOutcome::RefusedExtension;
        return outcome;
    }

    if (!WriteUndoColorList(answer->fileName, colors)) {
        prompts.Error(QStringLiteral("Cannot write the file") + QLatin1Char('\n') + answer->fileName,
                      ApplicationTitle());
        outcome.kind = TSaveUndoColorsOutcome::WriteFailed;
        return outcome;
    }

    // The file is already on disk here; answering no changes only the outcome, not the file.
    outcome.kind = prompts.ConfirmYesNo(QStringLiteral("Open the new Color File now?"), ConfirmationTitle())
                       ? TSaveUndoColorsOutcome::SavedOpenNow
                       : TSaveUndoColorsOutcome::Saved;
    return outcome;
}

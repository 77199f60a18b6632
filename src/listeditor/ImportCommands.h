#pragma once

#include "mainwindow/Prompts.h"

#include <QString>
#include <QStringList>
#include <optional>

// The import tab's files: choosing and reading a source (with the dialogs'
// remembered filter, file name and folder in section Files) and saving the
// converted list as a new colour list. No widget; the tab calls these.

// The three open dialogs of the tab.
enum class TImportSourceKind {
    HexText,     // "Open a hexadecimal File": keys FIHexF, FNHexF, LOPHexF
    GimpPalette, // "Open GIMP Palette": keys FIgim, FNgim, LOPgim
    CssRoot,     // "Open OKLCH root files": keys FIokl, FNokl, LOPokl
};

// The lines of a source file: a byte-order mark skipped, UTF-8 or (when the
// bytes are not valid UTF-8) Latin-1, CR LF, LF or CR as line end. Only a
// regular file is read. On failure Message says so and names the file.
struct TImportSourceRead
{
    bool Ok = false;
    QStringList Lines;
    QString Message;
};
TImportSourceRead ReadImportSource(const QString &fileName);

// The dialog as the remembered keys set it up.
FileDialogRequest ImportOpenRequest(TImportSourceKind kind, const QString &settingsFile);

// A source the user chose and that could be read.
struct TImportSource
{
    QString FileName; // full path
    int FilterIndex = 1;
    QStringList Lines;
};

// Asks for a source file and reads it. Nothing when the dialog is cancelled,
// or when the file cannot be read (the error box naming the file was shown).
// No key is written: the caller remembers the file once it took it.
std::optional<TImportSource> ChooseImportSource(TImportSourceKind kind, const QString &settingsFile,
                                                Prompts &prompts);

// The filter index, the file name and the folder of a source that was taken.
void RememberImportSource(TImportSourceKind kind, const TImportSource &source, const QString &settingsFile);
// Only the folder (a palette whose header was refused).
void RememberImportFolder(TImportSourceKind kind, const QString &fileName, const QString &settingsFile);

// Saving the converted list --------------------------------------------------------

inline const QString SaveNewListTitle = QStringLiteral("Save New List");

enum class TSaveNewListOutcome {
    Cancelled,    // the dialog was cancelled (or there was nothing to save)
    NotPermitted, // the extension is one a list may not have: the information box was shown
    WriteFailed,  // the error box was shown; the file and the keys are as they were
    Saved,
};

struct TSaveNewListResult
{
    TSaveNewListOutcome Outcome = TSaveNewListOutcome::Cancelled;
    QString FileName;
};

// The save dialog (start folder dataDir, keys FISHexF and FNSHexF, overwrite
// prompt), the extension test, and the lines written as a colour-list file,
// atomically and checked. The keys are written only after the file was.
TSaveNewListResult SaveNewList(const QStringList &lines, const QString &dataDir, const QString &settingsFile,
                               Prompts &prompts);

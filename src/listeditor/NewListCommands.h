#pragma once

#include "colourlists/ColorListFile.h"

#include <QString>
#include <QStringList>

class Prompts;

// The new-list dialog's work without its window: the two new lists it writes,
// the save dialog that names them, and appending the stack colours to the
// open list. Every file is written atomically and the write checked.

// The lines of a new empty list: one colour named "color", 1 1 1.
QStringList EmptyColorListLines();

// The 16 lines of a list of the stack colours: the stack text split at "/",
// each entry trimmed.
QStringList StackColorListLines(const QString &stackText);

TColorListWriteResult WriteEmptyColorList(const QString &path);
TColorListWriteResult WriteStackColorList(const QString &path, const QString &stackText);

enum class TNewListKind {
    Empty,       // "Create a new empty Color List ..."
    StackColors, // "Create a new Color List with Stack Colors ..."
};

// The settings keys (section Files) of the two save dialogs' filter index.
inline QString EmptyListFilterKey() { return QStringLiteral("FfIs"); }
inline QString StackListFilterKey() { return QStringLiteral("FIs"); }

struct TNewListOutcome
{
    enum Kind {
        Cancelled,        // the dialog was cancelled
        RefusedExtension, // the extension may not be a colour list's; nothing written
        WriteFailed,      // the error box was shown; no file changed
        Written,          // FileName holds the new list
    };
    Kind kind = Cancelled;
    QString fileName; // the chosen file, when the dialog answered
};

// Asks for a file through the save dialog (start folder dataDir, the filter
// index remembered in settingsFile under the kind's key, an overwrite
// question), stores the chosen filter index, refuses an excluded extension
// (compared as written) with its information box, and writes the new list.
// A failed write shows "Cannot write the file", a line break and the path.
TNewListOutcome CreateNewColorList(TNewListKind kind, const QString &stackText, const QString &dataDir,
                                   const QString &settingsFile, Prompts &prompts);

// The question asked before the stack colours are appended.
inline QString AppendStackColorsQuestion()
{
    return QStringLiteral("Are you sure you want to add the Stack Colors to the current Color List?");
}

struct TAppendOutcome
{
    bool Ok = false;
    QString Message; // what went wrong, for an error box; empty when Ok
};

// Appends the 16 stack entries to the list in the file: reads it (it must
// pass the colour-list acceptance test), adds the entries after its last line
// and writes it back in the encoding it was read in. The file is read at the
// call, not taken from the lines held in memory, so what another program
// wrote into it meanwhile stays. On failure the file is left as it was and
// Message says why (the file named).
TAppendOutcome AppendStackColors(const QString &path, const QString &stackText);

#pragma once

#include "colour/GraphicsColor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Prompts;

// The undo memory's commands that need no window: the captions of the undo
// menu, the list of undo colours as a colour-list file, and the "Save Undo
// Colors" command with its dialog and questions.

// Captions that the undo menu takes each time it opens; count is the number
// of remembered colours (the whole count, although Move copies at most 16).
QString ResetUndoRedoCaption();
QString MoveUndoColorsCaption(int count);
QString SaveUndoColorsCaption(int count);

// The most remembered colours that Move copies into the stacks.
constexpr int MaxUndoColorsToStack = 16;

// One colour-list line per remembered colour, oldest first: "Color1,R G B",
// "Color2,R G B" and so on, red being the low byte of the colour.
QStringList UndoColorListLines(const QList<TGraphicsColor> &colors);

// The file's bytes: the lines in UTF-8, each ended by CR LF.
QByteArray UndoColorListBytes(const QList<TGraphicsColor> &colors);

// Writes the remembered colours as a colour-list file, replacing the file
// atomically: on failure the old file is left whole and false is returned
// (with the reason in errorString when given).
bool WriteUndoColorList(const QString &fileName, const QList<TGraphicsColor> &colors, QString *errorString = nullptr);

// The remembered state of a file dialog (section Files of the settings
// file). The main window hands in one bound to its settings file.
class TFileDialogMemory
{
public:
    virtual ~TFileDialogMemory() = default;
    virtual int ReadFilesInteger(const QString &key) = 0;
    virtual QString ReadFilesString(const QString &key) = 0;
    virtual bool WriteFilesInteger(int value, const QString &key) = 0;
    // Stores the file name of path without its folder.
    virtual bool WriteFilesName(const QString &path, const QString &key) = 0;
};

// The settings keys of the save dialog: its filter index and last file name.
inline QString UndoColorsFilterKey() { return QStringLiteral("FuIs"); }
inline QString UndoColorsNameKey() { return QStringLiteral("LFNuu"); }

struct TSaveUndoColorsOutcome
{
    enum Kind {
        NothingToSave,     // no remembered colours: no dialog was shown
        Cancelled,         // the dialog was cancelled
        RefusedExtension,  // the extension may not be a colour list's; nothing written
        WriteFailed,       // the error box was shown; the old file is whole
        Saved,             // written; the user chose not to open it
        SavedOpenNow,      // written; the caller makes it the open colour list
    };
    Kind kind = NothingToSave;
    QString fileName; // the chosen file, when a dialog answered
};

// "Save Undo Colors in a new Color List": asks for a file in dataDir through
// the save dialog (filter index and name remembered under FuIs and LFNuu),
// refuses the extensions that a colour list may not have, writes the colours
// and asks whether to open the new file. Opening it is the caller's
// (LoadColorList), when the outcome is SavedOpenNow.
TSaveUndoColorsOutcome SaveUndoColorsAsList(const QList<TGraphicsColor> &colors, const QString &dataDir,
                                            Prompts &prompts, TFileDialogMemory &memory);

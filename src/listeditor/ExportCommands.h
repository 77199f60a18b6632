#pragma once

#include <QString>

class Prompts;

// Saving the editor's export texts: the first-line check, the save dialog
// with its remembered filter, file name and folder (section Files), and the
// write, atomic and checked.

enum class TExportFormat {
    CssRoot,     // keys FICSSa, FNCSSa, LOPCSSa
    GimpPalette, // keys FIGMP, FNGMP, LOPGMP
};

enum class TExportSaveOutcome {
    NotThisFormat, // the first line fails the check: the information box was shown
    Cancelled,     // the dialog was cancelled
    WriteFailed,   // the error box was shown; the file and the keys are as they were
    Saved,
};

// Saves the text as shown in the text box, hand edits included: every line
// in UTF-8 followed by CR LF (a palette's first line trimmed). The keys are
// written only after the file was.
TExportSaveOutcome SaveExportText(TExportFormat format, const QString &text, const QString &settingsFile,
                                  Prompts &prompts);

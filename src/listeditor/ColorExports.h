#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

// The editor's exports of a colour list to two outside formats: a CSS ":root"
// rule with one custom property per colour, and a GIMP palette. Both read
// colour-list lines ("name,R G B", the name possibly quoted) and give the
// lines of the text, which the editor shows and saves.
//
// A line that does not make a colour (an empty line, which a list may hold;
// a value of fewer than three parts; a part that is not an integer) is
// skipped by both generators, so every line they write can be read back by
// other programs, and one odd line never costs the rest of the export.

// Where the colours come from: the editor's "source:" chooser.
enum class TExportSourceKind : int {
    None = -1,     // no item chosen: no colours, the source lines stay empty
    ColorList = 0, // "source: Current Color List"
    Stacks = 1,    // "source: Stack Colors"
};

struct TExportSource
{
    TExportSourceKind Kind = TExportSourceKind::None;
    QStringList Lines; // colour-list lines
    QString FileName;  // the open list's file (ColorList only)
};

// The chooser's item index (0, 1, anything else none) with the open list's
// lines and file and the stack text ("color 1,R G B/color 2,R G B/...").
TExportSource ChooseExportSource(int createFrom, const QStringList &colorListLines, const QString &currentListFile,
                                 const QString &stackText);

// The stack text split at "/" (quotes honoured) and each entry trimmed: the
// 16 colour-list lines "color 1,R G B" .. "color 16,R G B".
QStringList StackTextLines(const QString &stackText);

struct TCssRootOptions
{
    int Notation = 0;         // the notation chosen in the main window (0 .. 14)
    bool ShowPercent = false; // "show %": units after the percentages
    bool ShowAlpha = false;   // "show Alpha": the alpha value in rgb() and hsl()
    int Alpha = 100;          // the main window's alpha percentage, 0 .. 100
    QLocale Locale;           // the locale the notation texts are written in
};

// The CSS text, its lines separated by "\n": ":root {", the source comment (three blanks
// first; empty without a source), "   --" + name + prefix + colour text +
// suffix per colour, "}". Prefix and suffix follow the notation (": rgb(" ..
// ");" for RGB and RGB %, ": oklch(", ": hsv(", ": hsl(", ": cmyk(", and ": "
// .. ";" for the rest). With OKLCH every "," of the text becomes "." (the
// locale's decimal comma, names and comment included). With "show Alpha" and
// RGB, RGB % or HSL %, every line ending in ";" ends in "," + alpha as
// "0.50" + ");" instead. A "*/" in the file name is written "* /", so the
// comment always ends where it should.
QString CssRootText(const TExportSource &source, const TCssRootOptions &options);
// The same, line by line.
QStringList BuildCssRoot(const TExportSource &source, const TCssRootOptions &options);

// The palette text, its lines separated by "\n": "GIMP Palette", "# " + the file name (or
// "# Stack Colors"), "# " + the number of colours written + " colors", "#"
// (the second and third line empty without a source), then per colour red,
// green and blue each padded on the left with blanks to three characters and
// separated by blanks, a TAB and the name as the list holds it (quotes
// resolved). A value part written as a plain number 0 .. 255 keeps its text
// ("000" stays); any other integer is written as its low byte in decimal, as
// the list reader reads it.
QString GimpPaletteText(const TExportSource &source);
// The same, line by line.
QStringList BuildGimpPalette(const TExportSource &source);

// The first-line checks of the two saves. CSS: the first line, ASCII letters
// lower-cased, begins with ":root {" or ":root{". Palette: the first line,
// trimmed, is exactly "GIMP Palette". An empty text has an empty first line.
bool IsCssRootText(const QString &text);
bool IsGimpPaletteText(const QString &text);

inline QString CssRootFirstLineText()
{
    return QStringLiteral("The first line of a CSS :root File should start with :root { or :root{");
}
inline QString GimpPaletteFirstLineText()
{
    return QStringLiteral("The first line of a GIMP Palette file should contain the following text: GIMP Palette");
}

// The lines of an edited text (line ends CR LF, LF or CR; a line end at the
// very end starts no further line).
QStringList TextLines(const QString &text);

// The bytes of a saved export: every line in UTF-8 followed by CR LF, no
// byte-order mark.
QByteArray ExportFileBytes(const QStringList &lines);

// The bytes of a saved palette: as ExportFileBytes, the first line trimmed,
// so the palette reader, which wants "GIMP Palette" exactly, accepts it.
QByteArray GimpPaletteFileBytes(const QStringList &lines);

// The bytes of a saved export text as the text box holds it: the lines of
// the text (as TextLines reads them) each in UTF-8 followed by CR LF; with
// trimFirstLine (a palette) the first line trimmed.
QByteArray ExportTextBytes(QStringView text, bool trimFirstLine = false);

#pragma once

#include <QString>

class TIniFile;

// The editor window's settings as they stand in the settings file: read when
// the window is created, written at every deactivation (all but FontLV, which
// the font dialog writes at once). The window copies between this record and
// its controls; controls that a tab does not have yet keep the values read.

inline QString DefaultListFontText() { return QStringLiteral("536870912|-18|Consolas|2|120|11|0|nnnn"); }

struct TEditListSettings
{
    // [EdWindow]
    int Top = 10;
    int Left = 10;
    int Col1 = 280;
    int Col2 = 180;
    int Col1a = 280;
    int Col2a = 1180;
    int Col1b = 170;
    int Col2b = 308;
    // [Options]
    int rgSearchDuplicates = 1;
    bool cbShowRGB = false;
    bool lSortNameAZ = true;
    bool lSortColorLD = true;
    bool RowSelect = true;
    int Sorting = 0;
    int iWichTab = 0;  // written, never read
    int cbSeparator = 0;
    bool Wrap = false;
    bool Perc = false;  // written, never read
    bool Alpha = false; // written, never read
    int cbCreateFrom = 0;
    // [Font]
    QString FontLV = DefaultListFontText();

    friend bool operator==(const TEditListSettings &, const TEditListSettings &) = default;
};

// The keys read at creation, in their order; a missing key or a value not of
// its type gives the default. iWichTab, Perc and Alpha are not read.
TEditListSettings ReadEditListSettings(const TIniFile &ini);

// The deactivation's writes, every key but FontLV in the table's order, saved
// once.
void WriteEditListSettings(TIniFile &ini, const TEditListSettings &settings);

// The list font is written alone, when one is chosen.
void WriteListFont(const QString &settingsFile, const QString &fontText);

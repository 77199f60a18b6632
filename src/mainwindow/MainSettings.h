#pragma once

#include "MainGlobals.h"
#include "colour/GraphicsColor.h"

#include <QString>
#include <array>

class TIniFile;

// The main window's settings as they stand in the settings file, read when
// the window is created and written back when it is destroyed. The window
// copies between this record and its controls; reading and writing the file
// needs no widget.

inline QString ApplicationName() { return QStringLiteral("Spectrelle"); }
inline QString SettingsFileName(const QString &folder) { return folder + ApplicationName() + QStringLiteral(".ini"); }
inline QString PortableMarkerName() { return QStringLiteral("tn_portable.ini"); }

// The list named by default: a bare file name, looked for in the current folder.
inline QString DefaultColorListName() { return QStringLiteral("tnc_csscolorkeywords.kll"); }
// The built-in list opened when the named one is missing, in the data folder.
inline QString FallbackColorListName() { return QStringLiteral("tnc_colors.kll"); }

inline QString DefaultCurrentColorCaption() { return QStringLiteral("Current Color"); }
inline QString DefaultAlphaPanelCaption() { return QStringLiteral("Alpha Color"); }

constexpr TGraphicsColor DefaultStartColor = 0x1313E8; // #E81313
constexpr int DefaultZoom = 18;
constexpr int DefaultAlphaPercent = 100;
constexpr int DefaultMaxUndoSteps = 250;
constexpr int DefaultWindowTop = 15;
constexpr int DefaultWindowLeft = 15;

// St1 .. St16: shades of blue (St11 and St16 are the same colour).
constexpr std::array<TGraphicsColor, 16> DefaultStackColors = {
    0xDEC4B0, 0xE6E0B0, 0xE6D8AD, 0xEBCE87, 0xFACE87, 0xFFBF00, 0xFF901E, 0xED9564,
    0xEE687B, 0xE16941, 0xFF0000, 0xCD0000, 0x8B0000, 0x800000, 0x701919, 0xFF0000,
};

struct TMainSettings
{
    // [Windows]
    int Top = DefaultWindowTop;
    int Left = DefaultWindowLeft;
    // [Options]
    int spZoom = DefaultZoom;
    int spValue = DefaultAlphaPercent;
    bool lHSLperc = false;
    int CopyAs = 0;
    bool lOnTop = false;
    bool BigSmall = true;
    bool ShowColorNames = true;
    bool lAuto = false;
    bool ShowTitleBar = true;
    int iEscapeButton = eaNothing;
    bool lSortColorLD = true;
    int cbRGB = 0;
    int cbHSL = 0;
    int cbHSV = 0;
    int cbCMYK = 0;
    QString CCCaption = DefaultCurrentColorCaption();
    QString BCPanel = DefaultAlphaPanelCaption();
    int MaxUndoSteps = DefaultMaxUndoSteps;
    // Written at every exit, never read.
    int ClientHeight = 0;
    QString CapButton;
    int ImageIndex = 0;
    // [Color]
    TGraphicsColor pnNieuweKleur = DefaultStartColor;
    QString kleurenlijst = DefaultColorListName();
    int ColorComboBox = 0;
    // [StackColors] St1 .. St16
    std::array<TGraphicsColor, 16> StackColors = DefaultStackColors;
    // [Module] Module01 .. Module06: All, Basic, RGB, HSV, Stacks, Bottom
    std::array<bool, ModuleCount> Modules = {true, false, false, false, false, false};

    friend bool operator==(const TMainSettings &, const TMainSettings &) = default;
};

// Every key in the order the window's start-up reads them; a missing key or
// a value that is not of its type gives the default. A notation index
// outside the fifteen notations reads as 0 ("# hex").
TMainSettings ReadMainSettings(const TIniFile &ini);

// The 47 writes of the exit, in their order, saved once. A key written for
// the first time goes at the end of its section, a new section at the end of
// the file, so a first exit gives the sections Windows, Options, Color,
// StackColors and Module in that order. lSortColorLD is not written here.
void WriteMainSettings(TIniFile &ini, const TMainSettings &settings);

// Section Module alone: the modules dialog reads it when shown and writes it
// when closed (each write saving the file).
std::array<bool, ModuleCount> ReadModuleFlags(const TIniFile &ini);
void WriteModuleFlags(TIniFile &ini, const std::array<bool, ModuleCount> &flags);

// The portable marker: section "options", key "portable" (any letter case).
// A missing or unreadable marker reads as false.
bool ReadPortableMarker(const QString &markerFile);
// At start in portable mode: section "Options", key "portable", true.
void WritePortableMarkerAtStart(const QString &markerFile);
// When the options dialog is confirmed, or its restart declined: section
// "options", key "portable". The store never reports a failed save, so the
// marker is read back: true when it now gives the value.
bool WritePortableMarkerChoice(const QString &markerFile, bool portableMode);
// At every exit: section "options", key "Portable". A stored section or key
// keeps its letter case; only new ones take these spellings.
void WritePortableMarkerAtExit(const QString &markerFile, bool portableMode);

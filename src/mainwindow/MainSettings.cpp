/*
 * Carries the main window's settings between the ini file and TMainSettings, and keeps the
 * portable mode marker in a file of its own. Reading starts from a default TMainSettings and
 * offers each field's present value as the fallback, so a missing key leaves the default in place.
 * Reading and writing name sections and keys separately, so a renamed key must change on both
 * sides. The module flags have their own pair of functions, which the full read and write also
 * use.
 */
#include "MainSettings.h"

#include "colour/ColorNotation.h"
#include "colour/MyIniFiles.h"

namespace {

// The section names are built during static initialisation, whose order across source files is not
// fixed. No other file's static initialiser may therefore call the functions below.
const QString Windows = QStringLiteral("Windows");
const QString Options = QStringLiteral("Options");
const QString Color = QStringLiteral("Color");
const QString StackColors = QStringLiteral("StackColors");
const QString Module = QStringLiteral("Module");

// Slot numbers count from 1, so the keys run from St1 to St16, while the array index is one less:
// St1 belongs to StackColors[0].
QString stackKey(int slot)
{
    return QStringLiteral("St") + QString::number(slot);
}

// The index counts from 0 and the key from 1: mdAll gives Module01 and mdBottom Module06. The zero
// is fixed text, so the two-digit form holds up to index 8.
QString moduleKey(int index)
{
    return QStringLiteral("Module0") + QString::number(index + 1);
}

} // namespace

TMainSettings ReadMainSettings(const TIniFile &ini)
{
    TMainSettings s;
    s.Top = ini.ReadInteger(Windows, QStringLiteral("Top"), s.Top);
    s.Left = ini.ReadInteger(Windows, QStringLiteral("Left"), s.Left);
    s.spZoom = ini.ReadInteger(Options, QStringLiteral("spZoom"), s.spZoom);
    s.pnNieuweKleur = ini.ReadInteger(Color, QStringLiteral("pnNieuweKleur"), s.pnNieuweKleur);
    for (int slot = 1; slot <= 16; ++slot) {
        TGraphicsColor &c = s.StackColors[std::size_t(slot - 1)];
        // The reference is both fallback and target, so a slot without a key keeps its default
        // colour.
        c = ini.ReadInteger(StackColors, stackKey(slot), c);
    }
    s.spValue = ini.ReadInteger(Options, QStringLiteral("spValue"), s.spValue);
    s.kleurenlijst = ini.ReadString(Color, QStringLiteral("kleurenlijst"), s.kleurenlijst);
    s.ColorComboBox = ini.ReadInteger(Color, QStringLiteral("ColorComboBox"), s.ColorComboBox);
    s.lHSLperc = ini.ReadBool(Options, QStringLiteral("lHSLperc"), s.lHSLperc);
    s.CopyAs = ini.ReadInteger(Options, QStringLiteral("CopyAs"), s.CopyAs);
    // A stored number that is no notation, from an edited file for instance, becomes cnHashHex.
    // The other numbers are returned as they were read, so a caller that uses one as an index or a
    // limit has to check its range.
    if (!IsColorNotation(s.CopyAs))
        s.CopyAs = cnHashHex;
    s.lOnTop = ini.ReadBool(Options, QStringLiteral("lOnTop"), s.lOnTop);
    s.BigSmall = ini.ReadBool(Options, QStringLiteral("BigSmall"), s.BigSmall);
    s.ShowColorNames = ini.ReadBool(Options, QStringLiteral("ShowColorNames"), s.ShowColorNames);
    s.lAuto = ini.ReadBool(Options, QStringLiteral("lAuto"), s.lAuto);
    s.ShowTitleBar = ini.ReadBool(Options, QStringLiteral("ShowTitleBar"), s.ShowTitleBar);
    s.iEscapeButton = ini.ReadInteger(Options, QStringLiteral("iEscapeButton"), s.iEscapeButton);
    s.lSortColorLD = ini.ReadBool(Options, QStringLiteral("lSortColorLD"), s.lSortColorLD);
    s.cbRGB = ini.ReadInteger(Options, QStringLiteral("cbRGB"), s.cbRGB);
    s.cbHSL = ini.ReadInteger(Options, QStringLiteral("cbHSL"), s.cbHSL);
    s.cbHSV = ini.ReadInteger(Options, QStringLiteral("cbHSV"), s.cbHSV);
    s.cbCMYK = ini.ReadInteger(Options, QStringLiteral("cbCMYK"), s.cbCMYK);
    s.CCCaption = ini.ReadString(Options, QStringLiteral("CCCaption"), s.CCCaption);
    s.BCPanel = ini.ReadString(Options, QStringLiteral("BCPanel"), s.BCPanel);
    s.Modules = ReadModuleFlags(ini);
    s.MaxUndoSteps = ini.ReadInteger(Options, QStringLiteral("MaxUndoSteps"), s.MaxUndoSteps);
    return s;
}

void WriteMainSettings(TIniFile &ini, const TMainSettings &s)
{
    // The batch lives until the function returns and so spans every write below, including those
    // made by WriteModuleFlags.
    TIniBatch batch(ini);
    ini.WriteInteger(Windows, QStringLiteral("Top"), s.Top);
    ini.WriteInteger(Windows, QStringLiteral("Left"), s.Left);
    ini.WriteInteger(Options, QStringLiteral("spZoom"), s.spZoom);
    ini.WriteInteger(Color, QStringLiteral("pnNieuweKleur"), s.pnNieuweKleur);
    ini.WriteInteger(Color, QStringLiteral("ColorComboBox"), s.ColorComboBox);
    ini.WriteString(Color, QStringLiteral("kleurenlijst"), s.kleurenlijst);
    for (int slot = 1; slot <= 16; ++slot)
        ini.WriteInteger(StackColors, stackKey(slot), s.StackColors[std::size_t(slot - 1)]);
    ini.WriteInteger(Options, QStringLiteral("spValue"), s.spValue);
    ini.WriteInteger(Options, QStringLiteral("CopyAs"), s.CopyAs);
    ini.WriteBool(Options, QStringLiteral("lOnTop"), s.lOnTop);
    ini.WriteBool(Options, QStringLiteral("BigSmall"), s.BigSmall);
    // ClientHeight, CapButton and ImageIndex are only written; ReadMainSettings leaves them at
    // their defaults.
    ini.WriteInteger(Options, QStringLiteral("ClientHeight"), s.ClientHeight);
    ini.WriteString(Options, QStringLiteral("CapButton"), s.CapButton);
    ini.WriteInteger(Options, QStringLiteral("ImageIndex"), s.ImageIndex);
    ini.WriteBool(Options, QStringLiteral("ShowColorNames"), s.ShowColorNames);
    ini.WriteBool(Options, QStringLiteral("lAuto"), s.lAuto);
    ini.WriteBool(Options, QStringLiteral("ShowTitleBar"), s.ShowTitleBar);
    ini.WriteInteger(Options, QStringLiteral("iEscapeButton"), s.iEscapeButton);
    ini.WriteBool(Options, QStringLiteral("lHSLperc"), s.lHSLperc);
    ini.WriteInteger(Options, QStringLiteral("cbRGB"), s.cbRGB);
    ini.WriteInteger(Options, QStringLiteral("cbHSL"), s.cbHSL);
    ini.WriteInteger(Options, QStringLiteral("cbHSV"), s.cbHSV);
    ini.WriteInteger(Options, QStringLiteral("cbCMYK"), s.cbCMYK);
    ini.WriteString(Options, QStringLiteral("CCCaption"), s.CCCaption);
    ini.WriteString(Options, QStringLiteral("BCPanel"), s.BCPanel);
    WriteModuleFlags(ini, s.Modules);
    ini.WriteInteger(Options, QStringLiteral("MaxUndoSteps"), s.MaxUndoSteps);
}

std::array<bool, ModuleCount> ReadModuleFlags(const TIniFile &ini)
{
    // Takes the defaults from a fresh TMainSettings, so this function gives the same flags whether
    // it is called alone or through ReadMainSettings.
    std::array<bool, ModuleCount> flags = TMainSettings().Modules;
    for (int i = 0; i < ModuleCount; ++i) {
        bool &flag = flags[std::size_t(i)];
        flag = ini.ReadBool(Module, moduleKey(i), flag);
    }
    return flags;
}

void WriteModuleFlags(TIniFile &ini, const std::array<bool, ModuleCount> &flags)
{
    for (int i = 0; i < ModuleCount; ++i)
        ini.WriteBool(Module, moduleKey(i), flags[std::size_t(i)]);
}

// A missing file or key reads as false, so without a marker the program is not in portable mode.
bool ReadPortableMarker(const QString &markerFile)
{
    return IniReadBool(QStringLiteral("options"), QStringLiteral("portable"), false, markerFile);
}

// Stores true whatever the current mode is and reports no result.
void WritePortableMarkerAtStart(const QString &markerFile)
{
    IniWriteBool(QStringLiteral("Options"), QStringLiteral("portable"), true, markerFile);
}

// Success is judged by reading the value back. If the marker says true and cannot be overwritten,
// choosing false reads true again and returns false, upon which btnOptionsClick shows its error.
// Choosing false with no marker present succeeds even if nothing could be written, because a
// missing marker already means false.
bool WritePortableMarkerChoice(const QString &markerFile, bool portableMode)
{
    IniWriteBool(QStringLiteral("options"), QStringLiteral("portable"), portableMode, markerFile);
    return ReadPortableMarker(markerFile) == portableMode;
}

// Stores the mode it is given without reading it back, so the caller does not learn of a failed
// write.
void WritePortableMarkerAtExit(const QString &markerFile, bool portableMode)
{
    IniWriteBool(QStringLiteral("options"), QStringLiteral("Portable"), portableMode, markerFile);
}

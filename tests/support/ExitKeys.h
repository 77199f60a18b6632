/*
 * Fills a settings store with a fixed batch of integers, strings and booleans, so that tests and
 * the benchmark write the same data. It only writes: creating the store beforehand and saving it
 * afterwards are left to the caller.
 */
#pragma once

// The 47 keys the main window writes at exit, in that order, with values of
// the kind each holds: what the settings store's batch tests and its
// benchmark write.

#include "colour/MyIniFiles.h"

inline void writeExitKeys(TIniFile &ini)
{
    ini.WriteInteger("Windows", "Top", 120);
    ini.WriteInteger("Windows", "Left", 340);
    ini.WriteInteger("Options", "spZoom", 18);
    ini.WriteInteger("Color", "pnNieuweKleur", 0x1313E8);
    ini.WriteInteger("Color", "ColorComboBox", 3);
    ini.WriteString("Color", "kleurenlijst", "/home/user/.config/Spectrelle/tnc_colors.kll");
    // Writes St1 to St16 with the values 0xDEC4B1 to 0xDEC4C0, so no two entries of this section
    // are equal.
    for (int i = 1; i <= 16; ++i)
        ini.WriteInteger("StackColors", QStringLiteral("St%1").arg(i), 0xDEC4B0 + i);
    ini.WriteInteger("Options", "spValue", 100);
    ini.WriteInteger("Options", "CopyAs", 4);
    ini.WriteBool("Options", "lOnTop", false);
    ini.WriteBool("Options", "BigSmall", true);
    ini.WriteInteger("Options", "ClientHeight", 512);
    ini.WriteString("Options", "CapButton", "-");
    ini.WriteInteger("Options", "ImageIndex", 2);
    ini.WriteBool("Options", "ShowColorNames", true);
    ini.WriteBool("Options", "lAuto", false);
    ini.WriteBool("Options", "ShowTitleBar", true);
    ini.WriteInteger("Options", "iEscapeButton", 0);
    ini.WriteBool("Options", "lHSLperc", false);
    ini.WriteInteger("Options", "cbRGB", 1);
    ini.WriteInteger("Options", "cbHSL", 0);
    ini.WriteInteger("Options", "cbHSV", 2);
    ini.WriteInteger("Options", "cbCMYK", 0);
    ini.WriteString("Options", "CCCaption", "Current Color");
    ini.WriteString("Options", "BCPanel", "Alpha Color");
    ini.WriteBool("Module", "Module01", true);
    // The zero is fixed text in the name, giving Module02 to Module06; a number of 10 would give
    // Module010.
    for (int i = 2; i <= 6; ++i)
        ini.WriteBool("Module", QStringLiteral("Module0%1").arg(i), false);
    // Returns to the Options section after Module, so the store has to add to a section it has
    // already left.
    ini.WriteInteger("Options", "MaxUndoSteps", 250);
}

#include "colour/MyIniFiles.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The main window's exit writes 47 keys. Each write saves the whole file
// unless a batch holds the saves back to one. Saves sync to disk, so run
// this in a folder on a disk, not in memory:
//   SPECTRELLE_BENCH_DIR=<folder on disk> bench_ini
// (default: the current folder). The file starts as a realistic settings
// file of about 2 KB.

namespace {

void writeExitKeys(TIniFile &ini)
{
    ini.WriteInteger("Windows", "Top", 120);
    ini.WriteInteger("Windows", "Left", 340);
    ini.WriteInteger("Options", "spZoom", 18);
    ini.WriteInteger("Color", "pnNieuweKleur", 0x1313E8);
    ini.WriteInteger("Color", "ColorComboBox", 3);
    ini.WriteString("Color", "kleurenlijst", "/home/user/.config/Spectrelle/tnc_colors.kll");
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
    for (int i = 2; i <= 6; ++i)
        ini.WriteBool("Module", QStringLiteral("Module0%1").arg(i), false);
    ini.WriteInteger("Options", "MaxUndoSteps", 250);
}

// A settings file as a few sessions leave it: the exit keys, the other
// windows' keys and the file-dialog memory.
QString prepareSettingsFile()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        const char *env = std::getenv("SPECTRELLE_BENCH_DIR");
        const QString parent = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath();
        dir = std::make_unique<QTemporaryDir>(parent + "/bench_ini-XXXXXX");
        if (!dir->isValid()) {
            std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(parent));
            std::exit(1);
        }
        benchmark::AddCustomContext("settings folder", dir->path().toStdString());
    }
    const QString file = dir->filePath("Spectrelle.ini");
    QFile::remove(file);
    TIniFile ini(file);
    TIniBatch batch(ini);
    writeExitKeys(ini);
    ini.WriteInteger("SetWindow", "AlphaBlendValue", 255);
    ini.WriteBool("SetWindow", "AlphaBlend", false);
    ini.WriteString("Font", "FontLV", "DejaVu Sans,10,-1,5,50,0,0,0,0,0");
    for (const char *k : {"FI", "FuIs", "FIss", "FIokl", "FIgim", "FIHexF", "FISHexF", "FfIss", "FICSSa", "FIGMP", "FfIst", "FfIs", "FIs"})
        ini.WriteInteger("Files", k, 1);
    for (const char *k : {"LFNuu", "FnnIss", "FNokl", "FNgim", "FNHexF", "FNSHexF", "FNIss", "FNCSSa", "FNGMP"})
        ini.WriteString("Files", k, "some colours.kll");
    for (const char *k : {"LOP", "LOPokl", "LOPgim", "LOPHexF", "LOPCSSa", "LOPGMP"})
        ini.WriteString("Files", k, "/home/user/Documents/Colour lists/");
    return file;
}

void BM_ExitWritesSeparateSaves(benchmark::State &state)
{
    const QString file = prepareSettingsFile();
    for (auto _ : state) {
        TIniFile ini(file);
        writeExitKeys(ini);
    }
    state.SetItemsProcessed(state.iterations() * 47);
}
BENCHMARK(BM_ExitWritesSeparateSaves)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_ExitWritesBatched(benchmark::State &state)
{
    const QString file = prepareSettingsFile();
    for (auto _ : state) {
        TIniFile ini(file);
        TIniBatch batch(ini);
        writeExitKeys(ini);
    }
    state.SetItemsProcessed(state.iterations() * 47);
}
BENCHMARK(BM_ExitWritesBatched)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();

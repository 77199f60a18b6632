#include "colour/MyIniFiles.h"
#include "support/ExitKeys.h"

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

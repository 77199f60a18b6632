#pragma once

// What the benchmark programs of widgets share.

#include "BenchSupport.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

// The main of such a program: on the offscreen platform unless another is
// asked for, it runs the benchmarks the command line names.
inline int RunWidgetBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Opens the combo's drop-down and lets it paint: the seconds that took.
inline double SecondsToOpenDropDown(QComboBox *combo)
{
    const Clock::time_point start = Clock::now();
    combo->showPopup();
    QCoreApplication::processEvents();
    return Seconds(start);
}

inline void CloseDropDown(QComboBox *combo)
{
    combo->hidePopup();
    QCoreApplication::processEvents();
}

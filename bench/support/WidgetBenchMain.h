#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// The main of a benchmark program of widgets: on the offscreen platform
// unless another is asked for, it runs the benchmarks the command line names.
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

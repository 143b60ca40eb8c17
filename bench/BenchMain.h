#pragma once
// The main of a benchmark program that paints through Qt.
#include <QByteArray>

#include <benchmark/benchmark.h>

// Runs the registered benchmarks under a Qt application of type `App` (QGuiApplication, or
// QApplication where widgets are made), offscreen unless QT_QPA_PLATFORM names a platform.
template <typename App>
int RunBenchmarksUnderQt(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

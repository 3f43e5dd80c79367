// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window benchmarks: Google Benchmark inside an application prepared as the
// program prepares its own.
#include "windows/program/application.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    application::prepare(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

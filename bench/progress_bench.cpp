// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the course window. Run by hand, offscreen and on an X server:
//   QT_QPA_PLATFORM=offscreen bench/progress_bench   and   xvfb-run bench/progress_bench
// Targets: "1000 groepen" at 60 persons handled and both windows repainted within 50 ms; a
// repaint of the plot with a million groups within 16 ms; a draw click in the main window with
// the course window hidden no more than 10 % slower than window_bench's DrawClick without it.
#include "windows/main/main_window.h"
#include "windows/program/program.h"
#include "windows/verloop/verloop_plot.h"
#include "windows/verloop/verloop_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

struct Windows {
    Program program{[] { return 20261215u; }};
    TForm1& form = program.form1();
    TForm3& progress = program.form3();

    Windows(benchmark::State& state, int persons, QSize progressSize = {})
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            state.SkipWithError("the main window was never shown");
        form.findChild<QLineEdit*>(QStringLiteral("EdAantal"))->setText(QString::number(persons));
        if (progressSize.isValid()) {
            progress.resize(progressSize);
            progress.show();
            if (!QTest::qWaitForWindowExposed(&progress))
                state.SkipWithError("the course window was never shown");
        }
    }
    // Paints what changed, as the event loop would next.
    static void paint()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
    }
};

// A draw click in the main window while the course window is hidden, or shown.
void DrawClickWithCourse(benchmark::State& state)
{
    const bool shown = state.range(1) != 0;
    Windows windows(state, static_cast<int>(state.range(0)), shown ? QSize(760, 540) : QSize());
    auto* button = windows.form.findChild<QPushButton*>(QStringLiteral("BuAantGr"));
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        Windows::paint();
    }
}
BENCHMARK(DrawClickWithCourse)
    ->ArgNames({"n", "shown"})
    ->Args({25, 0})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Unit(benchmark::kMicrosecond);

// "1000 groepen", handled and both windows repainted, after a number of groups already drawn.
void Batch1000(benchmark::State& state)
{
    Windows windows(state, 60, QSize(760, 540));
    windows.form.carryOut(windows.form.controller().TrekGroepen(static_cast<int>(state.range(0))));
    Windows::paint();
    auto* button = windows.progress.findChild<QPushButton*>(QStringLiteral("Trek1000"));
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        Windows::paint();
    }
}
BENCHMARK(Batch1000)->ArgNames({"before"})->Arg(0)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A repaint of the plot alone, with that many groups, at the window's first size and full screen.
void PlotRepaint(benchmark::State& state)
{
    const QSize size(static_cast<int>(state.range(1)), static_cast<int>(state.range(1)) * 9 / 16);
    Windows windows(state, 25, size);
    windows.form.carryOut(windows.form.controller().TrekGroepen(static_cast<int>(state.range(0))));
    Windows::paint();
    auto* plot = windows.progress.findChild<VerloopPlot*>(QStringLiteral("Grafiek"));
    for (auto _ : state)
        plot->repaint();
}
BENCHMARK(PlotRepaint)
    ->ArgNames({"groups", "width"})
    ->Args({600, 1920})
    ->Args({1'500, 1920})
    ->Args({1'000'000, 760})
    ->Args({1'000'000, 1920})
    ->Args({10'000'000, 1920})
    ->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of a draw click in the main window: the click handled and the window repainted, at 60
// persons. Run by hand, offscreen and on an X server: QT_QPA_PLATFORM=offscreen bench/window_bench,
// and xvfb-run bench/window_bench. Target: at most 4 ms, well inside one frame.
#include "windows/main/main_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void DrawClick(benchmark::State& state)
{
    TForm1 form([] { return 20261215u; });
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("the window was never shown");
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("EdAantal"));
    field->setText(QString::number(state.range(0)));
    auto* button = form.findChild<QPushButton*>(QStringLiteral("BuAantGr"));
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        // Paint what the click changed, as the event loop would next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(DrawClick)->Arg(25)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The class window with a year of codes. Run by hand, offscreen: QT_QPA_PLATFORM=offscreen
// bench/klasresultaat_bench. Targets: 10,000 codes of 1000 groups of 23 checked within 5 s, the
// window answering input within 100 ms throughout (the longest stretch between two ticks of a
// 10 ms timer, "stil" below); 10,000 pasted one-group codes within 1 s; the window opened on a
// kept list of 10,000 checked codes within 0.5 s.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "windows/klasresultaat/klasresultaat_store.h"
#include "windows/klasresultaat/klasresultaat_window.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

QString codes(std::int64_t groepen, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        const auto zaad = static_cast<std::uint32_t>(i * 7919 + 1);
        text += DeelcodeTekst({23, groepen, Naspelen(23, groepen, zaad), zaad}) + "\n";
    }
    return QString::fromStdString(text);
}

// The longest stretch, in milliseconds, in which the window's event loop did not come round.
class Stillness : public QObject {
public:
    Stillness()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            longest_ = std::max(longest_, clock_.restart());
        });
        clock_.start();
        timer_.start();
    }
    qint64 longest() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// Pastes the codes and waits until every one is checked; reports the time and the stillness.
void PasteAndCheck(benchmark::State& state)
{
    const QString pasted = codes(state.range(0), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        QTemporaryDir folder;
        TForm4 klas(std::make_unique<KlasresultaatStore>(folder.filePath("klascodes.txt")));
        klas.show();
        if (!QTest::qWaitForWindowExposed(&klas))
            state.SkipWithError("the window was never shown");
        klas.findChild<QPlainTextEdit*>(QStringLiteral("Codes"))->setPlainText(pasted);
        Stillness stillness;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(klas.findChild<QPushButton*>(QStringLiteral("Toevoegen")),
                          Qt::LeftButton);
        const double click = static_cast<double>(clock.elapsed());
        if (!QTest::qWaitFor([&] { return klas.controller().AllesNagespeeld(); }, 600'000))
            state.SkipWithError("not all checked");
        state.SetIterationTime(static_cast<double>(clock.elapsed()) / 1000.0);
        state.counters["klik_ms"] = click;
        state.counters["stil_ms"] = static_cast<double>(stillness.longest());
    }
}
BENCHMARK(PasteAndCheck)
    ->ArgNames({"groepen", "codes"})
    ->Args({1000, 10'000})
    ->Args({1, 10'000})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Opens the window on a kept list of checked codes.
void OpenKeptList(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("klascodes.txt");
    {
        Klasresultaat klas;
        klas.VoegToe(codes(1000, static_cast<int>(state.range(0))).toStdString());
        klas.Naspeel(std::int64_t{1} << 40);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("no list written");
        file.write(QByteArray::fromStdString(klas.BewaarTekst()));
    }
    for (auto _ : state) {
        TForm4 klas(std::make_unique<KlasresultaatStore>(path));
        klas.show();
        if (!QTest::qWaitForWindowExposed(&klas) || !klas.controller().AllesNagespeeld())
            state.SkipWithError("the list was not shown checked");
    }
}
BENCHMARK(OpenKeptList)->ArgNames({"codes"})->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

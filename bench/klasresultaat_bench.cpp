// SPDX-License-Identifier: GPL-3.0-or-later
// The class window with a year of codes. Run by hand, offscreen: QT_QPA_PLATFORM=offscreen
// bench/klasresultaat_bench. Targets: 10,000 codes of 1000 groups of 23 checked within 5 s, the
// window answering input within 100 ms throughout (the longest stretch between two ticks of a
// 10 ms timer, "stil" below); 10,000 pasted one-group codes within 1 s; the window opened on a
// kept list of 10,000 checked codes within 0.5 s; a class of 30 pasted as one chat with every
// name found; with 20 classes, one of them of 10,000 codes, the window opened on it, its last
// code added and a switch to another class and back, each within 100 ms.
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "windows/klasresultaat/klasresultaat_store.h"
#include "windows/klasresultaat/klasresultaat_window.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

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

constexpr std::array<const char*, 30> kNamen{
    "Anouk", "Bram de Vries", "Mohammed", "Eva",   "Daan",  "Sophie", "Lucas", "Noor",
    "Sem",   "Julia",         "Finn",     "Saar",  "Liam",  "Tess",   "Milan", "Zoë",
    "Levi",  "Fenna",         "Noah",     "Emma",  "Jesse", "Lotte",  "Thijs", "Yara",
    "Ruben", "Isa",           "Gijs",     "Femke", "Stijn", "Lieke"};

// A class of 30 pasted as one chat, each code after its sender's name as WhatsApp exports it:
// the rows, the names found, and the time until every code is checked.
void ClassOfThirtyFromOneChat(benchmark::State& state)
{
    std::string chat;
    for (int i = 0; i < 30; ++i) {
        const auto zaad = static_cast<std::uint32_t>(500 + i);
        chat += "04-01-2027 10:" + std::to_string(10 + i) + " - " +
                kNamen[static_cast<std::size_t>(i)] + ": " +
                DeelcodeTekst({23, 1000, Naspelen(23, 1000, zaad), zaad}) + "\n";
    }
    for (auto _ : state) {
        QTemporaryDir folder;
        TForm4 klas(std::make_unique<KlasresultaatStore>(folder.filePath("klascodes.txt")));
        klas.show();
        if (!QTest::qWaitForWindowExposed(&klas))
            state.SkipWithError("the window was never shown");
        klas.findChild<QPlainTextEdit*>(QStringLiteral("Codes"))
            ->setPlainText(QString::fromStdString(chat));
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(klas.findChild<QPushButton*>(QStringLiteral("Toevoegen")),
                          Qt::LeftButton);
        state.counters["klik_ms"] = static_cast<double>(clock.elapsed());
        if (!QTest::qWaitFor([&] { return klas.controller().AllesNagespeeld(); }, 60'000))
            state.SkipWithError("not all checked");
        state.SetIterationTime(static_cast<double>(clock.elapsed()) / 1000.0);
        const auto& regels = klas.controller().Klas().Regels();
        state.counters["rijen"] = static_cast<double>(regels.size());
        state.counters["namen"] = static_cast<double>(std::count_if(
            regels.begin(), regels.end(), [](const auto& regel) { return !regel.naam.empty(); }));
    }
}
BENCHMARK(ClassOfThirtyFromOneChat)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 20 classes, the first of 9,999 checked codes with names, the others of 30: the window opened
// on the large class, one code added to it (its 10,000th), a switch to another class and one
// back.
void TwentyClasses(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("klascodes.txt");
    const KlasresultaatStore store(path);
    const auto keep = [&store](int lijst, const std::string& text) {
        QFile file(store.pathOf(lijst));
        return file.open(QIODevice::WriteOnly) &&
               file.write(QByteArray::fromStdString(text)) == static_cast<qint64>(text.size());
    };
    std::string classes = "Verjaardagsprobleem klassen 1\ngekozen\t1\n";
    for (int lijst = 1; lijst <= 20; ++lijst) {
        Klasresultaat klas;
        std::string chat;
        const int count = lijst == 1 ? 9'999 : 30;
        for (int i = 0; i < count; ++i) {
            const auto zaad = static_cast<std::uint32_t>(lijst * 100'000 + i);
            chat += "Leerling " + std::to_string(i + 1) + ": " +
                    DeelcodeTekst({23, 1000, Naspelen(23, 1000, zaad), zaad}) + "\n";
        }
        klas.VoegToe(chat);
        klas.Naspeel(std::int64_t{1} << 40);
        classes += std::to_string(lijst) + "\t" + std::to_string(lijst + 2) + "A\n";
        if (!keep(lijst, klas.BewaarTekst()))
            state.SkipWithError("no list written");
    }
    if (!keep(Klasopslag::kKlassen, classes))
        state.SkipWithError("no classes written");
    const std::string added = DeelcodeTekst({23, 1000, Naspelen(23, 1000, 7u), 7u});
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        TForm4 klas(std::make_unique<KlasresultaatStore>(path));
        klas.show();
        const std::size_t shown = klas.controller().Klas().Regels().size();
        if (!QTest::qWaitForWindowExposed(&klas) || !klas.controller().AllesNagespeeld() ||
            shown != 9'999)
            state.SkipWithError("the large class was not shown checked");
        state.counters["openen_ms"] = static_cast<double>(clock.elapsed());

        klas.findChild<QPlainTextEdit*>(QStringLiteral("Codes"))
            ->setPlainText(QString::fromStdString(added));
        clock.restart();
        QTest::mouseClick(klas.findChild<QPushButton*>(QStringLiteral("Toevoegen")),
                          Qt::LeftButton);
        state.counters["toevoegen_ms"] = static_cast<double>(clock.elapsed());

        auto* choice = klas.findChild<QComboBox*>(QStringLiteral("Klas"));
        choice->setFocus();
        clock.restart();
        QTest::keyClick(choice, Qt::Key_Down);
        state.counters["naar_klas_van_30_ms"] = static_cast<double>(clock.elapsed());
        clock.restart();
        QTest::keyClick(choice, Qt::Key_Up);
        state.counters["terug_ms"] = static_cast<double>(clock.elapsed());
        if (klas.controller().Klas().Regels().size() != shown + 1)
            state.SkipWithError("not back on the large class");
        state.SetIterationTime(0.001);
    }
}
BENCHMARK(TwentyClasses)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Plays any sequence of the actions of the window for the questions after the lesson: each
// choice's items by index (out of range ones too), numbers and junk typed into its fields, good
// and bad distributions and birthdays pasted (or refused by the field as too long), every button
// pressed, from any clock. After every step everything the window shows is asked for, whatever
// question and year are chosen, the plot and the histogram laid out at some size, and checked:
//  - a choice shows one of its items; a field that can be typed in, the results' captions, the
//    year's half-way answer and the plot's title (while the plot is shown) are never empty;
//  - a disabled control does nothing;
//  - an action that was refused, or that answered nothing, changes nothing but the message and
//    the refused field, which shows what was typed; a refusal is said as the message;
//  - an action that changed something says something to a screen reader;
//  - the counts agree with each other and the class's grid holds every birthday read.
//
// An input: the clock (four bytes at its end), then steps, each an action and what it takes.
// The tests run it briefly; run it long by hand in the clang sanitizer build:
//   cmake --build build/test-sanitize --target onderzoekvenster_fuzzer_long
// A crash leaves its input in the working folder; `tests/fuzz/onderzoekvenster_fuzzer FILE`
// replays it.
#include "engine/common/teksten.h"
#include "engine/onderzoek/onderzoekvenster.h"
#include "require.h"
#include "venster_fuzzing.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Uitslag = Onderzoekvenster::Uitslag;

// Groups drawn in one input at most: one batch of 10,000 and some more.
constexpr std::int64_t kMaxGroepen = 10'300;

std::string Geboorten(std::size_t dagen, std::string_view scheiding, bool metDatum)
{
    std::string tekst = metDatum ? "Datum;Geboorten\n" : "";
    for (std::size_t dag = 1; dag <= dagen; ++dag) {
        if (metDatum)
            tekst += std::to_string((dag - 1) % 31 + 1) + "-" + std::to_string((dag - 1) / 31 + 1) +
                     "-2020;";
        tekst += std::to_string(400 + (dag > 150 && dag < 250 ? 60 : 0) + dag % 7);
        tekst += scheiding;
    }
    if (metDatum)
        tekst += "Totaal;168679\n";
    return tekst;
}

std::vector<std::string> Plakvoorbeelden()
{
    std::string duizend;
    for (int i = 0; i < 1000; ++i)
        duizend += std::to_string(i % 28 + 1) + " " + std::to_string(i % 12 + 1) + "\n";
    // Longer than a field holds: refused at once, whatever it is.
    const std::string teLang(Onderzoekvenster::kMaxGeplakt + 1, '1');
    return {Geboorten(365, "\n", false),
            Geboorten(366, "\n", false),
            Geboorten(365, "", true),
            Geboorten(365, ", ", false),
            Geboorten(364, "\n", false),
            "12.345\t-3\n",
            "0\n0\n0\n",
            "5 juni\n5 jun, 05-06\n\n5/6\n1 jan\r\n29 februari",
            "5 juni\n5 jun\n31 december",
            "5 juni, 7 mei; 12-3\n\n  \n1 jan;;\r\n29 feb",
            "2011-06-05\n5/6/11\n5 juni 2011\n5-jun",
            "5 juni\n6 juni\n\n31 april, 7 juni",
            "29 februari 2011",
            "Anouk 5 juni",
            duizend,
            duizend + "1 jan",
            teLang,
            ""};
}

constexpr std::string_view kGetikt[] = {
    "23",    "1",   "0",  "-1",  "1000", "1001", "2",    "10000",     "10001",      "10.000",
    "1 000", " 7 ", "+7", "abc", "",     "12,5", "1.00", "999999999", "9999999999", "150"};

// Everything the window shows, but the message and the fields, which show a refused text.
std::string Beeld(const Onderzoekvenster& venster, const fuzzing::PlotSize& formaat,
                  std::string_view scheiding)
{
    std::string beeld =
        std::to_string(venster.VraagIndex()) + "|" + std::to_string(venster.JaarIndex()) + "|" +
        std::to_string(venster.ZelfdeIndex()) + "|" + std::to_string(venster.Personen()) + "|" +
        venster.Samenvatting() + "|" + venster.LaatsteGroep() + "|" + venster.GrafiekTitel() + "|";
    for (const Onderzoekvenster::BesturingNaam& besturing : Onderzoekvenster::kBesturingen)
        beeld += venster.Ingeschakeld(besturing.besturing) ? '1' : '0';
    for (const Onderzoekvenster::DeelNaam& deel : Onderzoekvenster::kDelen)
        beeld += venster.Zichtbaar(deel.deel) ? '1' : '0';
    for (std::size_t i = 0; i < Onderzoekvenster::kUitslagen.size(); ++i) {
        const auto uitslag = static_cast<Uitslag>(i);
        beeld += "|" + venster.UitslagBijschrift(uitslag) + "|" + venster.UitslagTekst(uitslag) +
                 "|" + venster.UitslagNaam(uitslag);
    }
    const TextTable klas = venster.KlasTabel();
    for (int rij = 0; rij < klas.rows(); ++rij)
        for (int kolom = 0; kolom < klas.columns(); ++kolom)
            beeld.append("|").append(klas.cell(kolom, rij));

    const plot::PlotRequest aanvraag = venster.GrafiekAanvraag(
        formaat.width, formaat.height, formaat.pixelRatio, std::string(scheiding));
    const plot::Plot grafiek = plot::LayOut(
        aanvraag, fuzzing::Measures(plot::FontPixels(aanvraag.width, aanvraag.height)));
    const plot::Curve curve = venster.Curve(grafiek);
    const plot::HistogramRequest histogram = venster.HistogramAanvraag(
        formaat.width, formaat.height, formaat.pixelRatio, std::string(scheiding));
    const plot::Histogram staven = plot::LayOutHistogram(
        histogram, fuzzing::Measures(plot::FontPixels(histogram.width, histogram.height)));
    beeld += "|" + aanvraag.description + "|" + histogram.description + "|" +
             std::to_string(venster.Groepen()) + "|" + std::to_string(venster.Gunstig()) + "|" +
             std::to_string(staven.bars.size()) + "|" +
             std::to_string(curve.points.size() + curve.steps.size());
    return beeld;
}

void Controleer(const Onderzoekvenster& venster)
{
    Require(venster.VraagIndex() >= 0 &&
            venster.VraagIndex() < static_cast<int>(Onderzoekvenster::kVraagItems.size()));
    Require(venster.JaarIndex() >= 0 &&
            venster.JaarIndex() < static_cast<int>(Onderzoekvenster::kJaarItems.size()));
    Require(venster.ZelfdeIndex() >= 0 &&
            venster.ZelfdeIndex() < static_cast<int>(Onderzoekvenster::kZelfdeItems.size()));
    const bool klas = venster.HuidigeVraag() == Onderzoekvenster::Vraag::OnzeKlas;
    const Jaar* jaar = venster.JaarInGebruik();

    Require(!venster.UitslagBijschrift(Uitslag::Groepen).empty());
    Require(!venster.UitslagBijschrift(Uitslag::Gunstig).empty());
    Require(!venster.UitslagBijschrift(Uitslag::Theorie).empty());
    Require(!venster.UitslagTekst(Uitslag::Helft).empty());
    for (std::size_t i = 0; i < Onderzoekvenster::kUitslagen.size(); ++i) {
        const auto uitslag = static_cast<Uitslag>(i);
        Require(venster.UitslagBijschrift(uitslag).empty() ||
                !venster.UitslagNaam(uitslag).empty());
    }
    // A field shows the number in use, or what was typed while the message says why not.
    if (venster.Ingeschakeld(Onderzoekvenster::Besturing::Dagen) && venster.Melding().empty())
        Require(!venster.DagenVeld().empty());
    if (venster.Ingeschakeld(Onderzoekvenster::Besturing::Personen) && venster.Melding().empty())
        Require(!venster.PersonenVeld().empty());
    if (venster.Zichtbaar(Onderzoekvenster::Deel::Onderzoeksgrafiek))
        Require(!venster.GrafiekTitel().empty());
    if (venster.Ingeschakeld(Onderzoekvenster::Besturing::Trek1))
        Require(jaar != nullptr && !klas);
    if (!klas && jaar)
        Require(!venster.UitslagTekst(Uitslag::Theorie).empty());
    if (!klas && venster.Groepen() > 0)
        Require(!venster.LaatsteGroep().empty());

    Require(venster.Gunstig() >= 0 && venster.Gunstig() <= venster.Groepen());
    if (venster.IsHistogram())
        Require(std::accumulate(venster.Aantallen().begin(), venster.Aantallen().end(),
                                std::int64_t{0}) == venster.Groepen());
    else
        Require(static_cast<std::int64_t>(venster.VerloopVanRun().AantGroepen()) ==
                venster.Groepen());
    Require(venster.Kans() >= 0 && venster.Kans() <= 1);

    // The class's grid: a row per birthday read, each with its date, whatever is chosen now.
    const TextTable klasTabel = venster.KlasTabel();
    for (int rij = 1; rij < klasTabel.rows(); ++rij)
        Require(!klasTabel.cell(1, rij).empty());
    if (klas) {
        Require(venster.PersonenVeld() == venster.UitslagTekst(Uitslag::Groepen));
        if (!venster.PersonenVeld().empty())
            Require(venster.PersonenVeld() == std::to_string(klasTabel.rows() - 1));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::string> plakvoorbeelden = Plakvoorbeelden();
    FuzzedDataProvider invoer(data, size);
    const std::uint32_t klok = invoer.ConsumeIntegral<std::uint32_t>();
    Onderzoekvenster venster(",", [klok] { return klok; });
    fuzzing::PlotSize formaat;
    std::string_view scheiding = ".";
    std::int64_t getrokken = 0;

    Controleer(venster);
    for (int stap = 0; stap < fuzzing::kMaxSteps && invoer.remaining_bytes() > 0; ++stap) {
        const std::string voor = Beeld(venster, formaat, scheiding);
        const std::string meldingVoor = venster.Melding();
        const std::string dagenVoor = venster.DagenVeld();
        const std::string personenVoor = venster.PersonenVeld();
        std::vector<std::string> aanVoor;
        for (const Onderzoekvenster::BesturingNaam& besturing : Onderzoekvenster::kBesturingen)
            if (venster.Ingeschakeld(besturing.besturing))
                aanVoor.emplace_back(besturing.naam);
        // The control the action belongs to, when it has one that can be disabled.
        const char* besturing = nullptr;
        std::optional<std::string> getikt; // a field's text
        const char* veld = nullptr;
        Reactie reactie;

        switch (invoer.ConsumeIntegralInRange(0, 12)) {
        case 0:
            reactie = venster.VraagChange(invoer.ConsumeIntegralInRange(-2, 5));
            break;
        case 1:
            besturing = "Jaar";
            reactie = venster.JaarChange(invoer.ConsumeIntegralInRange(-2, 8));
            break;
        case 2:
            besturing = "Zelfde";
            reactie = venster.ZelfdeChange(invoer.ConsumeIntegralInRange(-2, 5));
            break;
        case 3:
            besturing = veld = "Dagen";
            getikt = fuzzing::Typed(invoer, kGetikt);
            reactie = venster.DagenChange(*getikt);
            break;
        case 4:
            besturing = veld = "Personen";
            getikt = fuzzing::Typed(invoer, kGetikt);
            reactie = venster.PersonenChange(*getikt);
            break;
        case 5:
            besturing = "VerdelingLezen";
            reactie = venster.VerdelingLezenClick(fuzzing::Pasted(invoer, plakvoorbeelden));
            break;
        case 6:
            besturing = "VerjaardagenLezen";
            reactie = venster.VerjaardagenLezenClick(fuzzing::Pasted(invoer, plakvoorbeelden));
            break;
        case 7: {
            const Onderzoekvenster::Trek& trek =
                Onderzoekvenster::kTrekken[invoer.ConsumeIntegralInRange<std::size_t>(0, 2)];
            if (getrokken + trek.groepen > kMaxGroepen)
                continue;
            getrokken += trek.groepen;
            besturing = trek.naam.naam;
            reactie = venster.TrekClick(trek.groepen);
            break;
        }
        case 8:
            besturing = "Opnieuw";
            reactie = venster.OpnieuwClick();
            break;
        case 9:
            // The view is resized, or its locale's separator differs: nothing but the plot.
            formaat = fuzzing::ChoosePlotSize(invoer);
            scheiding = fuzzing::kGroupSeparators[invoer.ConsumeIntegralInRange<std::size_t>(
                0, std::size(fuzzing::kGroupSeparators) - 1)];
            Controleer(venster);
            continue;
        case 10:
            // A paste that the field did not take, as it would have grown too long.
            besturing = "VerdelingLezen";
            reactie = venster.VerdelingTeLang();
            break;
        case 11:
            besturing = "VerjaardagenLezen";
            reactie = venster.VerjaardagenTeLang();
            break;
        default:
            // A draw of no groups, as no button asks, answers nothing.
            reactie = venster.TrekClick(invoer.ConsumeIntegralInRange(-1, 0));
            break;
        }

        Controleer(venster);
        const std::string na = Beeld(venster, formaat, scheiding);
        if (besturing && std::find(aanVoor.begin(), aanVoor.end(), besturing) == aanVoor.end())
            Require(reactie.aankondiging.empty() && na == voor &&
                    venster.Melding() == meldingVoor && venster.DagenVeld() == dagenVoor &&
                    venster.PersonenVeld() == personenVoor);
        const bool geweigerd =
            !reactie.aankondiging.empty() && reactie.aankondiging == venster.Melding();
        if (geweigerd || reactie.aankondiging.empty())
            Require(na == voor);
        else
            Require(venster.Melding().empty());
        if (geweigerd && veld)
            Require((std::string_view(veld) == "Dagen" ? venster.DagenVeld()
                                                       : venster.PersonenVeld()) == *getikt);
        if (reactie.aankondiging.empty())
            Require(venster.Melding().empty() || venster.Melding() == meldingVoor);
        Require(reactie.melding.empty());
    }
    return 0;
}

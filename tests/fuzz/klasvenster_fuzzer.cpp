// SPDX-License-Identifier: GPL-3.0-or-later
// Plays any sequence of the teacher's actions in the class window, beside another copy of the
// program that shares its kept list: codes pasted (real ones, refused ones, junk), rows deleted
// (also rows that are not there), the list wiped, a funnel's size chosen (also one without runs),
// the tables copied, the replays handed out and their results handed back, a name beside a code
// corrected, a class chosen, added or renamed (also to a name there is, or none), the store
// failing in every way it can, and the kept list written by the other copy or damaged. After every
// step everything the window shows is asked for and its funnel laid out at some size, and checked:
//  - the funnel's description and, after the first action, the summary are never empty;
//  - the funnel shown is one of its sizes, or 0 before any run is counted;
//  - what the window shows changed only with a new Versie, so that a view redraws;
//  - a paste without a code adds no row; the rows are never more than Klasresultaat::kMaxCodes;
//  - a copy holds the table's header and one line per row copied;
//  - there is always a class, the chosen one among them, and no two share a name (upper or lower
//    case alike); a class added or renamed to a free name has it, a refused one keeps its own.
//
// An input: how the store starts, then steps, each an action and what it takes. The tests run it
// briefly; run it long by hand in the clang sanitizer build:
//   cmake --build build/test-sanitize --target klasvenster_fuzzer_long
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/deelcodes_lezen.h"
#include "engine/deelcode/naspeelrij.h"
#include "engine/deelcode/naspeling.h"
#include "engine/klasresultaat/klasvenster.h"
#include "require.h"
#include "venster_fuzzing.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using klasteksten::Opslagfout;

// A worker replays no run of more birthdays than this at once; longer ones wait for Naspeel.
constexpr std::int64_t kMaxWerk = 300'000;

// The kept lists in memory, shared by both copies, failing as the fuzzer chooses. tekst is the
// first class's list, the one a damaged disk or another program may write.
class Geheugenopslag : public Klasopslag {
public:
    std::optional<std::string> tekst;
    std::map<int, std::optional<std::string>> lijsten;
    bool toegestaan = true;
    bool onleesbaar = false;
    Opslagfout schrijffout = Opslagfout::Geen;
    bool opzijKan = true;
    bool vergrendelKan = true;
    int opzij = 0;

    // The list of classes is kept, and fails, as a list of codes does.
    std::optional<std::string> klassen;

    std::optional<std::string>& Tekst(int lijst) { return lijst == 1 ? tekst : lijsten[lijst]; }

    Gelezen Lees(int lijst) override
    {
        if (lijst == kKlassen)
            return {toegestaan, toegestaan ? klassen : std::nullopt};
        return {toegestaan, toegestaan ? Tekst(lijst) : std::nullopt, lijst == 1 && onleesbaar};
    }
    Fout Bewaar(int lijst, std::string_view nieuw) override
    {
        if (!toegestaan)
            return {Opslagfout::Geweigerd, {}};
        if (lijst == kKlassen) {
            klassen = std::string(nieuw);
            return {};
        }
        if (schrijffout != Opslagfout::Geen)
            return {schrijffout, "No space left on device"};
        Tekst(lijst) = std::string(nieuw);
        if (lijst == 1)
            onleesbaar = false;
        return {};
    }
    std::optional<std::string> ZetOpzij(int lijst, bool verplaatsen) override
    {
        if (lijst == kKlassen)
            return std::nullopt;
        if (!opzijKan || !Tekst(lijst))
            return std::nullopt;
        if (verplaatsen) {
            Tekst(lijst).reset();
            if (lijst == 1)
                onleesbaar = false;
        }
        return "klascodes-" + std::to_string(++opzij) + ".txt";
    }
    std::string Plaats(int) const override { return "geheugen"; }
    bool Vergrendel() override { return vergrendelKan; }
};

std::string Echt(std::int32_t aantal, std::int64_t groepen, std::uint32_t zaad)
{
    return DeelcodeTekst({aantal, groepen, Naspelen(aantal, groepen, zaad), zaad});
}

std::vector<std::string> Plakvoorbeelden()
{
    const std::string een = Echt(23, 100, 1u);
    const std::string chat = "[14:02] Anouk: " + Echt(23, 1000, 533u) +
                             "\n[14:03] Daan: " + Echt(23, 500, 7u) + " en " + Echt(30, 20, 9u) +
                             "\n";
    std::string veel;
    for (std::uint32_t zaad = 0; zaad < 40; ++zaad)
        veel += Echt(static_cast<std::int32_t>(zaad % 61), 1 + zaad % 7, zaad) + "\n";
    return {een,
            chat,
            veel,
            een + "\n" + een + "\n" + Echt(23, 200, 1u),
            DeelcodeTekst({23, 100, 99, 1u}),
            DeelcodeTekst({60, deelcode::kMaxGroepen, 1, 5u}),
            DeelcodeTekst({60, 100'000, 99'000, 3u}),
            Echt(0, 5, 2u) + " " + Echt(1, 3, 4u) + " " + Echt(60, 2, 6u),
            "23-1000-0-ABCDE-FGHJK 12-12-12-AAAAA-BBBBB zomaar tekst",
            "Verjaardagsprobleem klascodes 2\n" + een + "\n",
            std::string(2000, '-'),
            ""};
}

// The kept lists a store may start with or another program may leave.
std::vector<std::string> Bewaarvoorbeelden()
{
    const std::string kop = "Verjaardagsprobleem klascodes 2\n";
    return {kop + Echt(23, 100, 1u) + "\n" + Echt(30, 20, 9u) + "\n",
            kop + Echt(23, 100, 1u) + "\nonzin\n",
            kop,
            "Verjaardagsprobleem klascodes 1\n" + Echt(23, 100, 1u) + "\n",
            "Verjaardagsprobleem klascodes 99\n",
            "onzin",
            ""};
}

// Names a teacher may type for a class or beside a code.
std::vector<std::string> Naamvoorbeelden()
{
    return {"3B",           "4a",
            "4A",           "Klas 1",
            " klas 1 ",     "",
            "   ",          "Anouk de Boer",
            "a\tb\nc",      std::string(60, 'x'),
            "\xc3\xa9\xc3", "Bram"};
}

char Klein(char teken)
{
    return teken >= 'A' && teken <= 'Z' ? static_cast<char>(teken - 'A' + 'a') : teken;
}

std::string Klein(std::string naam)
{
    std::transform(naam.begin(), naam.end(), naam.begin(), [](char c) { return Klein(c); });
    return naam;
}

std::string Beeld(const Klasvenster& venster, const fuzzing::PlotSize& formaat)
{
    std::string beeld = venster.Samenvatting() + "|" + venster.Opslagmelding() + "|" +
                        venster.TrechterBeschrijving() + "|" +
                        std::to_string(venster.TrechterAantal()) + "|";
    for (const std::string& naam : venster.KlasNamen())
        beeld += naam + "|";
    beeld += std::to_string(venster.GekozenKlas()) + "|";
    for (const TextTable& tabel : {venster.KlasTabel(), venster.TotaalTabel()})
        for (int rij = 0; rij < tabel.rows(); ++rij)
            for (int kolom = 0; kolom < tabel.columns(); ++kolom)
                beeld.append(tabel.cell(kolom, rij)).append("|");
    // What the view sizes the columns by: every column has its texts.
    for (const auto tabel : {Klasvenster::Tabel::Klastabel, Klasvenster::Tabel::Totaaltabel}) {
        const auto breedste = venster.BreedsteTeksten(tabel);
        Require(
            static_cast<int>(breedste.size()) ==
            (tabel == Klasvenster::Tabel::Klastabel ? venster.KlasTabel() : venster.TotaalTabel())
                .columns());
    }
    for (std::int32_t aantal : venster.TrechterAantallen())
        beeld += std::to_string(aantal) + ",";
    const plot::PlotRequest aanvraag =
        venster.TrechterAanvraag(formaat.width, formaat.height, formaat.pixelRatio, ".");
    const plot::Plot grafiek = plot::LayOut(
        aanvraag, fuzzing::Measures(plot::FontPixels(aanvraag.width, aanvraag.height)));
    static_cast<void>(venster.TrechterGegevens());
    beeld += aanvraag.description + "|" + std::to_string(grafiek.xTicks.size());
    return beeld;
}

void Controleer(const Klasvenster& venster, bool gehandeld)
{
    Require(!venster.TrechterBeschrijving().empty());
    if (gehandeld)
        Require(!venster.Samenvatting().empty());
    const std::vector<std::int32_t> aantallen = venster.TrechterAantallen();
    const std::int32_t getoond = venster.TrechterAantal();
    Require(aantallen.empty()
                ? getoond == 0
                : std::find(aantallen.begin(), aantallen.end(), getoond) != aantallen.end());
    Require(venster.Klas().Regels().size() <= Klasresultaat::kMaxCodes);
    Require(venster.KlasTabel().rows() == static_cast<int>(venster.Klas().Regels().size()) + 1);
    const std::vector<std::string> klassen = venster.KlasNamen();
    Require(!klassen.empty() && venster.GekozenKlas() < klassen.size());
    std::set<std::string> verschillend;
    for (const std::string& klas : klassen) {
        Require(!klas.empty() && klas.size() <= Klassen::kMaxNaam);
        verschillend.insert(Klein(klas));
    }
    Require(verschillend.size() == klassen.size());
}

// A worker thread: replays what it is handed, the short runs, and hands the results back, as
// the desktop's worker does only when it has some.
Reactie Werk(Klasvenster& venster, bool alles)
{
    std::vector<Naspeelrij::Uitkomst> uitkomsten;
    for (const Deelcode& run : venster.NeemTeNaspelen()) {
        if (!alles && Naspeelrij::Werk(run) > kMaxWerk)
            continue;
        uitkomsten.push_back({run, Naspelen(run.aantal, run.groepen, run.startZaad)});
    }
    if (uitkomsten.empty())
        return {};
    return venster.Nagespeeld(uitkomsten);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::string> plakvoorbeelden = Plakvoorbeelden();
    static const std::vector<std::string> bewaarvoorbeelden = Bewaarvoorbeelden();
    static const std::vector<std::string> naamvoorbeelden = Naamvoorbeelden();
    FuzzedDataProvider invoer(data, size);

    Geheugenopslag opslag;
    if (invoer.ConsumeBool())
        opslag.tekst = fuzzing::Pasted(invoer, bewaarvoorbeelden);
    opslag.onleesbaar = invoer.ConsumeIntegralInRange(0, 7) == 0;
    opslag.toegestaan = invoer.ConsumeIntegralInRange(0, 7) != 0;
    Klasvenster venster(opslag, ",");
    Klasvenster ander(opslag, ".");
    ander.Geopend();
    fuzzing::PlotSize formaat;
    bool gehandeld = false;
    // The other copy or another program wrote the kept list, or the store refused to be read
    // (what it kept comes in at the next save).
    bool elders = !opslag.toegestaan;

    Controleer(venster, gehandeld);
    for (int stap = 0; stap < fuzzing::kMaxSteps && invoer.remaining_bytes() > 0; ++stap) {
        const std::string voor = Beeld(venster, formaat);
        const std::uint64_t versieVoor = venster.Versie();
        const std::size_t regelsVoor = venster.Klas().Regels().size();
        const bool geladenVoor = venster.Geladen();
        Reactie reactie;

        const int actie = invoer.ConsumeIntegralInRange(0, 15);
        switch (actie) {
        case 0:
            reactie = venster.Geopend();
            break;
        case 1: {
            const std::string geplakt = fuzzing::Pasted(invoer, plakvoorbeelden);
            reactie = venster.ToevoegenClick(geplakt);
            gehandeld = true;
            // Without a code nothing is added, where no kept list is read or merged in.
            const Vondsten vondsten = LeesDeelcodes(geplakt);
            const bool code = std::any_of(vondsten.lijst.begin(), vondsten.lijst.end(),
                                          [](const Vondst& vondst) { return vondst.run; });
            if (!code && vondsten.onleesbaar == 0 && geladenVoor && !elders)
                Require(venster.Klas().Regels().size() <= regelsVoor);
            break;
        }
        case 2: {
            std::vector<std::size_t> rijen;
            const int aantal = invoer.ConsumeIntegralInRange(0, 4);
            for (int i = 0; i < aantal; ++i)
                rijen.push_back(invoer.ConsumeIntegralInRange<std::size_t>(0, 60));
            reactie = venster.Verwijder(rijen);
            gehandeld = gehandeld || !reactie.aankondiging.empty();
            break;
        }
        case 3:
            if (const auto vraag = venster.AllesWissenClick()) {
                Require(!vraag->tekst.empty() && !vraag->ja.empty() && !vraag->nee.empty());
                if (invoer.ConsumeBool()) {
                    reactie = venster.AllesWissen();
                    gehandeld = true;
                    // What another copy added meanwhile, unseen here, is merged in and stays.
                    Require(venster.Klas().Regels().empty() || elders);
                }
            } else {
                Require(venster.Klas().Regels().empty());
            }
            break;
        case 4: {
            const std::vector<std::int32_t> aantallen = venster.TrechterAantallen();
            const int keuze = invoer.ConsumeIntegralInRange(-3, 63);
            venster.TrechterAantalChange(
                keuze >= 0 && static_cast<std::size_t>(keuze) < aantallen.size() &&
                        invoer.ConsumeBool()
                    ? aantallen[static_cast<std::size_t>(keuze)]
                    : keuze);
            break;
        }
        case 5: {
            // The other copy adds codes or wipes its list, then this one hears of it.
            elders = true;
            switch (invoer.ConsumeIntegralInRange(0, 3)) {
            case 0:
                ander.ToevoegenClick(fuzzing::Pasted(invoer, plakvoorbeelden));
                break;
            case 1:
                if (ander.AllesWissenClick())
                    ander.AllesWissen();
                break;
            case 2:
                ander.NieuweKlasClick(fuzzing::Pasted(invoer, naamvoorbeelden));
                break;
            default:
                ander.KlasNaamWijzigenClick(fuzzing::Pasted(invoer, naamvoorbeelden));
                break;
            }
            reactie = venster.OpslagGewijzigd();
            break;
        }
        case 6:
            // Another program, or a damaged disk, leaves some other text.
            elders = true;
            opslag.tekst = fuzzing::Pasted(invoer, bewaarvoorbeelden);
            opslag.onleesbaar = invoer.ConsumeIntegralInRange(0, 7) == 0;
            reactie = venster.OpslagGewijzigd();
            break;
        case 7:
            reactie = Werk(venster, invoer.ConsumeIntegralInRange(0, 7) == 0);
            break;
        case 8: {
            // The page's time slices, which go on while something is left to replay.
            static constexpr std::int64_t kStappen[] = {1, 1000, 100'000};
            const std::int64_t stappen = kStappen[invoer.ConsumeIntegralInRange(0, 2)];
            if (venster.AllesNagespeeld())
                continue;
            reactie = venster.Naspeel(stappen);
            break;
        }
        case 9: {
            const auto tabel = invoer.ConsumeBool() ? Klasvenster::Tabel::Klastabel
                                                    : Klasvenster::Tabel::Totaaltabel;
            std::vector<int> rijen;
            const int aantal = invoer.ConsumeIntegralInRange(0, 3);
            for (int i = 0; i < aantal; ++i)
                rijen.push_back(invoer.ConsumeIntegralInRange(-1, 60));
            reactie = venster.Kopieer(tabel, rijen);
            const TextTable getoond = tabel == Klasvenster::Tabel::Klastabel
                                          ? venster.KlasTabel()
                                          : venster.TotaalTabel();
            // The header and a line per row copied.
            std::sort(rijen.begin(), rijen.end());
            rijen.erase(std::unique(rijen.begin(), rijen.end()), rijen.end());
            const auto regels = std::count(reactie.klembord.begin(), reactie.klembord.end(), '\n');
            Require(regels >= 1);
            if (rijen.empty())
                Require(regels == getoond.rows());
            break;
        }
        case 10: {
            static constexpr Opslagfout kFouten[] = {Opslagfout::Geen, Opslagfout::Vol,
                                                     Opslagfout::GeenToegang, Opslagfout::Anders};
            opslag.schrijffout = kFouten[invoer.ConsumeIntegralInRange(0, 3)];
            opslag.opzijKan = invoer.ConsumeIntegralInRange(0, 3) != 0;
            opslag.vergrendelKan = invoer.ConsumeIntegralInRange(0, 3) != 0;
            opslag.toegestaan = invoer.ConsumeIntegralInRange(0, 7) != 0;
            elders = elders || !opslag.toegestaan;
            continue;
        }
        case 12: {
            const std::size_t rij = invoer.ConsumeIntegralInRange<std::size_t>(0, 60);
            const std::string naam = fuzzing::Pasted(invoer, naamvoorbeelden);
            reactie = venster.NaamChange(rij, naam);
            gehandeld = gehandeld || !reactie.aankondiging.empty();
            // A name changes no row's code, nor the number of rows, where nothing came in.
            if (geladenVoor && !elders)
                Require(venster.Klas().Regels().size() == regelsVoor);
            break;
        }
        case 13: {
            const std::size_t plaats = invoer.ConsumeIntegralInRange<std::size_t>(0, 7);
            const bool wissel = geladenVoor && plaats < venster.KlasNamen().size() &&
                                plaats != venster.GekozenKlas();
            reactie = venster.KlasChange(plaats);
            gehandeld = gehandeld || !reactie.aankondiging.empty();
            if (wissel)
                Require(venster.GekozenKlas() == plaats && !reactie.aankondiging.empty());
            break;
        }
        case 14:
        case 15: {
            const bool nieuw = actie == 14;
            const std::string naam = fuzzing::Pasted(invoer, naamvoorbeelden);
            const std::vector<std::string> klassenVoor = venster.KlasNamen();
            const std::size_t gekozenVoor = venster.GekozenKlas();
            const std::string schoon = Klasresultaat::SchoneNaam(naam, Klassen::kMaxNaam);
            reactie = nieuw ? venster.NieuweKlasClick(naam) : venster.KlasNaamWijzigenClick(naam);
            gehandeld = true;
            Require(!reactie.aankondiging.empty());
            const std::vector<std::string> klassen = venster.KlasNamen();
            const std::string& gekozen = klassen[venster.GekozenKlas()];
            if (schoon.empty()) {
                if (geladenVoor)
                    Require(klassen == klassenVoor && venster.GekozenKlas() == gekozenVoor);
                break;
            }
            if (nieuw) {
                // The class of that name is chosen, new or there already.
                Require(Klein(gekozen) == Klein(schoon) || elders);
                break;
            }
            bool bezet = false;
            for (std::size_t i = 0; i < klassenVoor.size(); ++i)
                bezet = bezet || (i != gekozenVoor && Klein(klassenVoor[i]) == Klein(schoon));
            if (geladenVoor && !elders) {
                Require(venster.GekozenKlas() == gekozenVoor);
                Require(gekozen == (bezet ? klassenVoor[gekozenVoor] : schoon));
            }
            break;
        }
        default:
            formaat = fuzzing::ChoosePlotSize(invoer);
            Controleer(venster, gehandeld);
            continue;
        }

        Controleer(venster, gehandeld);
        if (Beeld(venster, formaat) != voor)
            Require(venster.Versie() != versieVoor);
        Require(reactie.aankondiging.empty() || !reactie.aankondiging.ends_with(". "));
    }
    return 0;
}

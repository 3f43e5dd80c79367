// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the scripts of scripts.txt on the engine's window controllers alone, as a view that only
// carries out what they say, and prints what every control must show after each step:
//
//   parity_expected SCRIPTS
//
// {"scripts": [{"name": ..., "steps": [{"step": "click BuAantGr", "expect": {...}}, ...]}]}
//
// The steps come out as the editions play them: a code written {n groups seed} in a script is
// the real share code of that run. "expect" holds the main window's field, button and results,
// the group grid, the open message or question, the sentences said during the step and the beeps
// sounded; once the course window is open its share code and the clipboard, once the class
// window is open its summary, its notice of a failed save, both tables and the funnel's sizes;
// once the window for the questions after the lesson is open its choices and fields, which of its
// controls are enabled and which parts shown, its message, summary, results, latest group, class
// grid and plot description.
#include "engine/common/teksten.h"
#include "engine/deelcode/naspeling.h"
#include "engine/experiment/experiment.h"
#include "engine/experiment/hoofdvenster.h"
#include "engine/klasresultaat/klasvenster.h"
#include "engine/onderzoek/onderzoekvenster.h"
#include "engine/verloop/verloopvenster.h"
#include "json_writer.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// 12:34:56.789 UTC, as the page's tests fix their clock.
constexpr std::uint32_t kZaad = 45296789;

// A list kept in memory, as a fresh store holds nothing.
class Geheugenopslag : public Klasopslag {
public:
    Gelezen Lees(int lijst) override { return {true, teksten_[lijst]}; }
    Fout Bewaar(int lijst, std::string_view tekst) override
    {
        teksten_[lijst] = std::string(tekst);
        return {};
    }
    std::optional<std::string> ZetOpzij(int, bool) override { return std::nullopt; }
    std::string Plaats(int) const override { return "geheugen"; }

private:
    // The classes' list and each class's list of codes.
    std::map<int, std::optional<std::string>> teksten_;
};

std::string Ontsnapt(std::string_view tekst)
{
    std::string uit;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == '\\' && i + 1 < tekst.size()) {
            ++i;
            uit += tekst[i] == 'n' ? '\n' : tekst[i];
        } else {
            uit += tekst[i];
        }
    }
    return uit;
}

// {n groups seed} written out as the run's real code.
std::string MetCodes(std::string tekst)
{
    for (std::size_t open = tekst.find('{'); open != std::string::npos; open = tekst.find('{')) {
        const std::size_t dicht = tekst.find('}', open);
        std::istringstream delen(tekst.substr(open + 1, dicht - open - 1));
        std::int32_t aantal = 0;
        std::int64_t groepen = 0;
        std::uint32_t zaad = 0;
        delen >> aantal >> groepen >> zaad;
        tekst.replace(open, dicht - open + 1,
                      DeelcodeTekst({aantal, groepen, Naspelen(aantal, groepen, zaad), zaad}));
    }
    return tekst;
}

// What escaped text must be in the script's own notation again: the step as the editions read it.
std::string Genoteerd(std::string_view tekst)
{
    std::string uit;
    for (char teken : tekst) {
        if (teken == '\n')
            uit += "\\n";
        else if (teken == '\\')
            uit += "\\\\";
        else
            uit += teken;
    }
    return uit;
}

class Speler {
public:
    Speler()
        : hoofd_(",", [] { return kZaad; })
        , verloop_(hoofd_)
        , klas_(opslag_, ",")
        , onderzoek_(",", [] { return kZaad; })
    {
        hoofd_.FormCreate();
        Voer(hoofd_.UpDown1Getoond());
    }

    // Plays one step; its line with the codes written out.
    std::string Speel(const std::string& regel)
    {
        std::istringstream woorden(regel);
        std::string wat;
        std::string besturing;
        woorden >> wat >> besturing;
        std::string rest;
        std::getline(woorden, rest);
        if (!rest.empty() && rest.front() == ' ')
            rest.erase(0, 1);
        const std::string tekst = MetCodes(Ontsnapt(rest));
        aankondigingen_.clear();
        piepen_ = 0;

        if (wat == "type" && besturing == "Personen") {
            // The field takes its text when Return ends the typing.
            Voer(onderzoek_.PersonenChange(tekst));
        } else if (wat == "type" && besturing == "Dagen") {
            Voer(onderzoek_.DagenChange(tekst));
        } else if (wat == "type" && besturing == "KlasNaam") {
            klasNaam_ = tekst;
        } else if (wat == "type") {
            veld_.clear();
            for (std::size_t i = 0; i < tekst.size(); ++i) {
                veld_ += tekst[i];
                Voer(hoofd_.EdAantalChange(veld_));
                // The message takes the keys that follow, in every edition.
                if (!melding_.empty() && i + 1 < tekst.size()) {
                    std::cerr << "a refused key must end its step: " << regel << '\n';
                    std::exit(2);
                }
            }
        } else if (wat == "paste" && besturing == "Verdeling") {
            verdeling_ = tekst;
        } else if (wat == "paste" && besturing == "Verjaardagen") {
            verjaardagen_ = tekst;
        } else if (wat == "paste") {
            codes_ = tekst;
        } else if (wat == "key" && besturing == "EdAantal") {
            Voer(hoofd_.UpDown1Click(rest == "Up" ? 1 : -1, veld_, true));
        } else if (wat == "key" && besturing == "Klastabel" && rest == "Delete") {
            Voer(klas_.Verwijder(gekozen_));
            gekozen_.clear();
        } else if (wat == "click") {
            Klik(besturing);
        } else if (wat == "open") {
            if (besturing == "Form3")
                verloopOpen_ = true;
            else if (besturing == "Form5")
                onderzoekOpen_ = true;
            else
                klasOpen_ = true, Voer(klas_.Geopend());
        } else if (wat == "answer") {
            const std::string antwoord = besturing + (rest.empty() ? "" : " " + rest);
            if (vraag_ && antwoord == vraag_->ja) {
                vraag_.reset();
                Voer(klas_.AllesWissen());
            }
            vraag_.reset();
        } else if (wat == "dismiss") {
            melding_.clear();
        } else if (wat == "select") {
            gekozen_.clear();
            std::istringstream rijen(rest);
            for (std::string rij; std::getline(rijen, rij, ',');)
                gekozen_.push_back(static_cast<std::size_t>(std::stoul(rij)));
        } else if (wat == "choose" && besturing == "Vraag") {
            Voer(onderzoek_.VraagChange(Item(Onderzoekvenster::kVraagItems, rest)));
        } else if (wat == "choose" && besturing == "Jaar") {
            Voer(onderzoek_.JaarChange(Item(Onderzoekvenster::kJaarItems, rest)));
        } else if (wat == "choose" && besturing == "Zelfde") {
            Voer(onderzoek_.ZelfdeChange(Item(Onderzoekvenster::kZelfdeItems, rest)));
        } else if (wat == "choose" && besturing == "Klas") {
            const std::vector<std::string> namen = klas_.KlasNamen();
            const auto plaats = std::find(namen.begin(), namen.end(), rest);
            if (plaats == namen.end()) {
                std::cerr << "no class " << rest << '\n';
                std::exit(2);
            }
            Voer(klas_.KlasChange(static_cast<std::size_t>(plaats - namen.begin())));
        } else if (wat == "rename") {
            const std::size_t spatie = tekst.find(' ');
            Voer(klas_.NaamChange(std::stoul(tekst.substr(0, spatie)),
                                  spatie == std::string::npos ? "" : tekst.substr(spatie + 1)));
        } else if (wat == "choose") {
            klas_.TrechterAantalChange(std::stoi(rest));
        } else {
            std::cerr << "unknown step: " << regel << '\n';
            std::exit(2);
        }
        // Replays go on until the class's list is checked, as the editions wait for.
        while (klasOpen_ && !klas_.AllesNagespeeld())
            Voer(klas_.Naspeel(1'000'000'000));
        return wat + " " + besturing + (rest.empty() ? "" : " " + Genoteerd(tekst));
    }

    std::string Verwacht() const
    {
        json::Object verwacht;
        const Experiment& experiment = hoofd_.experiment();
        verwacht.add("EdAantal", json::text(veld_))
            .add("EdAantalAan", json::boolean(!experiment.Weergave().Vergrendeld))
            .add("BuAantGr", json::text(experiment.Weergave().KnopTekst))
            .add("Labgun", json::text(experiment.Weergave().GunstigTekst))
            .add("Labproc", json::text(experiment.Weergave().ProcentTekst))
            .add("Labkans", json::text(experiment.Weergave().KansTekst))
            .add("Gr", json::table(experiment.GroepTabel()))
            .add("melding", json::text(melding_))
            .add("vraag", json::text(vraag_ ? vraag_->tekst : std::string()))
            .add("piepen", std::to_string(piepen_));
        json::List gezegd;
        for (const std::string& zin : aankondigingen_)
            gezegd.add(json::text(zin));
        verwacht.add("aankondigingen", gezegd.str());
        if (verloopOpen_) {
            verwacht.add("Deelcode", json::text(verloop_.Deelcode()))
                .add("klembord", json::text(klembord_));
        }
        if (klasOpen_) {
            json::List aantallen;
            for (std::int32_t aantal : klas_.TrechterAantallen())
                aantallen.add(json::text(std::to_string(aantal)));
            const std::int32_t getoond = klas_.TrechterAantal();
            json::List klassen;
            for (const std::string& naam : klas_.KlasNamen())
                klassen.add(json::text(naam));
            verwacht.add("Klassen", klassen.str())
                .add("Klas", json::text(klas_.KlasNamen()[klas_.GekozenKlas()]))
                .add("KlasNaam", json::text(klasNaam_))
                .add("Samenvatting", json::text(klas_.Samenvatting()))
                .add("Opslagmelding", json::text(klas_.Opslagmelding()))
                .add("Klastabel", json::table(klas_.KlasTabel()))
                .add("Totaaltabel", json::table(klas_.TotaalTabel()))
                .add("TrechterAantallen", aantallen.str())
                .add("TrechterAantal", json::text(getoond > 0 ? std::to_string(getoond) : ""))
                .add("TrechterBeschrijving", json::text(klas_.TrechterBeschrijving()));
        }
        if (onderzoekOpen_) {
            json::List aan;
            for (const Onderzoekvenster::BesturingNaam& besturing : Onderzoekvenster::kBesturingen)
                if (onderzoek_.Ingeschakeld(besturing.besturing))
                    aan.add(json::text(besturing.naam));
            json::List getoond;
            for (const Onderzoekvenster::DeelNaam& deel : Onderzoekvenster::kDelen)
                if (onderzoek_.Zichtbaar(deel.deel))
                    getoond.add(json::text(deel.naam));
            const auto item = [](const auto& items, int index) {
                return json::text(teksten::Van(items[static_cast<std::size_t>(index)]));
            };
            verwacht.add("Vraag", item(Onderzoekvenster::kVraagItems, onderzoek_.VraagIndex()))
                .add("Jaar", item(Onderzoekvenster::kJaarItems, onderzoek_.JaarIndex()))
                .add("Zelfde", item(Onderzoekvenster::kZelfdeItems, onderzoek_.ZelfdeIndex()))
                .add("Dagen", json::text(onderzoek_.DagenVeld()))
                .add("Personen", json::text(onderzoek_.PersonenVeld()))
                .add("aan", aan.str())
                .add("getoond", getoond.str())
                .add("Samenvatting5", json::text(onderzoek_.Samenvatting()))
                .add("Melding", json::text(onderzoek_.Melding()));
            for (std::size_t i = 0; i < Onderzoekvenster::kUitslagen.size(); ++i) {
                const auto uitslag = static_cast<Onderzoekvenster::Uitslag>(i);
                const std::string naam = Onderzoekvenster::kUitslagen[i];
                verwacht.add(naam + "Label", json::text(onderzoek_.UitslagBijschrift(uitslag)))
                    .add(naam, json::text(onderzoek_.UitslagTekst(uitslag)));
            }
            verwacht.add("LaatsteGroep", json::text(onderzoek_.LaatsteGroep()))
                .add("Klasgroep", json::table(onderzoek_.KlasTabel()))
                .add("Onderzoeksgrafiek", json::text(onderzoek_.GrafiekBeschrijving()));
        }
        return verwacht.str();
    }

private:
    // The index of the item with that text.
    template <typename Items> static int Item(const Items& items, const std::string& tekst)
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (teksten::Van(items[i]) == tekst)
                return static_cast<int>(i);
        std::cerr << "no item " << tekst << '\n';
        std::exit(2);
    }

    // A button of the window for the questions after the lesson; false for none of its names.
    bool KlikOnderzoek(const std::string& naam)
    {
        for (const Onderzoekvenster::Trek& trek : Onderzoekvenster::kTrekken) {
            if (naam == trek.naam.naam) {
                Voer(onderzoek_.TrekClick(trek.groepen));
                return true;
            }
        }
        if (naam == "Opnieuw")
            Voer(onderzoek_.OpnieuwClick());
        else if (naam == "VerdelingLezen")
            Voer(onderzoek_.VerdelingLezenClick(verdeling_));
        else if (naam == "VerjaardagenLezen")
            Voer(onderzoek_.VerjaardagenLezenClick(verjaardagen_));
        else
            return false;
        return true;
    }

    // A control by its name, in the first window that has one of that name (the main window, the
    // course window, the class window, Form5), or named with its window first: Form5.Trek100.
    void Klik(const std::string& besturing)
    {
        if (besturing.starts_with("Form5.")) {
            if (!KlikOnderzoek(besturing.substr(6))) {
                std::cerr << "unknown control: " << besturing << '\n';
                std::exit(2);
            }
            return;
        }
        if (besturing == "BuAantGr") {
            Voer(hoofd_.BuAantGrClick());
        } else if (besturing == "NieuweGroep1") {
            Voer(hoofd_.NieuweGroep1Click());
        } else if (besturing == "UpDown1Op" || besturing == "UpDown1Neer") {
            Voer(hoofd_.UpDown1Click(besturing == "UpDown1Op" ? 1 : -1, veld_));
        } else if (besturing == "GeluidAan" || besturing == "GeluidUit") {
            hoofd_.GeluidClick(besturing == "GeluidAan");
        } else if (besturing == "KopieerCode") {
            Voer(verloop_.KopieerCodeClick());
        } else if (besturing == "Toevoegen") {
            Voer(klas_.ToevoegenClick(codes_));
            codes_.clear();
        } else if (besturing == "AllesWissen") {
            vraag_ = klas_.AllesWissenClick();
        } else if (besturing == "NieuweKlas") {
            Voer(klas_.NieuweKlasClick(klasNaam_));
            // The field is emptied once it held a name.
            if (!Klasresultaat::SchoneNaam(klasNaam_).empty())
                klasNaam_.clear();
        } else {
            for (const Verloopvenster::Trek& trek : Verloopvenster::kTrekken) {
                if (besturing == trek.naam.naam) {
                    Voer(verloop_.TrekClick(trek.groepen));
                    return;
                }
            }
            if (KlikOnderzoek(besturing))
                return;
            std::cerr << "unknown control: " << besturing << '\n';
            std::exit(2);
        }
    }

    void Voer(const Reactie& reactie)
    {
        if (!reactie.aankondiging.empty())
            aankondigingen_.push_back(reactie.aankondiging);
        if (!reactie.melding.empty())
            melding_ = reactie.melding;
        if (reactie.piep)
            ++piepen_;
        if (reactie.veld)
            veld_ = *reactie.veld;
        if (!reactie.klembord.empty())
            klembord_ = reactie.klembord;
    }

    Hoofdvenster hoofd_;
    Verloopvenster verloop_;
    Geheugenopslag opslag_;
    Klasvenster klas_;
    Onderzoekvenster onderzoek_;
    bool verloopOpen_ = false;
    bool klasOpen_ = false;
    bool onderzoekOpen_ = false;
    std::string verdeling_;
    std::string verjaardagen_;
    std::string veld_;
    std::string codes_;
    std::string klasNaam_;
    std::string melding_;
    std::optional<Klasvenster::Vraag> vraag_;
    std::vector<std::size_t> gekozen_;
    std::vector<std::string> aankondigingen_;
    std::string klembord_;
    int piepen_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: parity_expected SCRIPTS\n";
        return 2;
    }
    std::ifstream bestand(argv[1]);
    if (!bestand) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 2;
    }
    json::List scripts;
    std::optional<json::List> stappen;
    std::optional<Speler> speler;
    std::string naam;
    const auto sluit = [&] {
        if (stappen)
            scripts.add(json::Object().add("name", json::text(naam)).add("steps", stappen->str()).str());
    };
    for (std::string regel; std::getline(bestand, regel);) {
        if (regel.empty() || regel.front() == '#')
            continue;
        if (regel.starts_with("script ")) {
            sluit();
            naam = regel.substr(7);
            stappen.emplace();
            speler.emplace();
            continue;
        }
        const std::string stap = speler->Speel(regel);
        stappen->add(json::Object()
                         .add("step", json::text(stap))
                         .add("expect", speler->Verwacht())
                         .str());
    }
    sluit();
    std::cout << json::Object().add("scripts", scripts.str()).str() << '\n';
    return 0;
}

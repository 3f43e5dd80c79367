// SPDX-License-Identifier: GPL-3.0-or-later
// The class window's controller for the page, with the page's store behind Klasopslag: a JS
// object with Lees(lijst), Bewaar(lijst, tekst), ZetOpzij(lijst, verplaatsen) and Plaats(lijst),
// made by Klasopslag.implement({...}); lijst is Klasopslag.kKlassen() for the list of classes, or
// a class's number from 1.
//   Lees(lijst) gives {toegestaan, tekst}: tekst a string, or undefined when nothing is kept.
//   Bewaar(lijst, tekst) gives {soort, detail}: soort an Opslagfout (Opslagfout.Geen when kept).
//   ZetOpzij(lijst, verplaatsen) gives the name it was set aside under, or null.
#include "engine/klasresultaat/klasvenster.h"
#include "engine/klasresultaat/klasteksten.h"
#include "plot.h"
#include "values.h"

#include <emscripten/bind.h>

#include <string>
#include <vector>

namespace {

class PaginaOpslag : public emscripten::wrapper<Klasopslag> {
public:
    EMSCRIPTEN_WRAPPER(PaginaOpslag);

    Gelezen Lees(int lijst) override
    {
        const emscripten::val gelezen = call<emscripten::val>("Lees", lijst);
        Gelezen uit;
        uit.toegestaan = gelezen["toegestaan"].as<bool>();
        if (const emscripten::val tekst = gelezen["tekst"]; tekst.isString())
            uit.tekst = tekst.as<std::string>();
        return uit;
    }

    Fout Bewaar(int lijst, std::string_view tekst) override
    {
        const emscripten::val fout = call<emscripten::val>("Bewaar", lijst, std::string(tekst));
        return {fout["soort"].as<klasteksten::Opslagfout>(), fout["detail"].as<std::string>()};
    }

    std::optional<std::string> ZetOpzij(int lijst, bool verplaatsen) override
    {
        const emscripten::val naam = call<emscripten::val>("ZetOpzij", lijst, verplaatsen);
        if (!naam.isString())
            return std::nullopt;
        return naam.as<std::string>();
    }

    std::string Plaats(int lijst) const override { return call<std::string>("Plaats", lijst); }
};

Reactie toevoegenClick(Klasvenster& klas, const std::string& geplakt)
{
    return klas.ToevoegenClick(geplakt);
}

Reactie naamChange(Klasvenster& klas, int rij, const std::string& naam)
{
    return klas.NaamChange(static_cast<std::size_t>(rij), naam);
}

Reactie klasChange(Klasvenster& klas, int plaats)
{
    return klas.KlasChange(static_cast<std::size_t>(plaats));
}

Reactie nieuweKlasClick(Klasvenster& klas, const std::string& naam)
{
    return klas.NieuweKlasClick(naam);
}

Reactie klasNaamWijzigenClick(Klasvenster& klas, const std::string& naam)
{
    return klas.KlasNaamWijzigenClick(naam);
}

emscripten::val klasNamen(const Klasvenster& klas)
{
    return binding::listValue(klas.KlasNamen());
}

int gekozenKlas(const Klasvenster& klas)
{
    return static_cast<int>(klas.GekozenKlas());
}

int kKlassen()
{
    return Klasopslag::kKlassen;
}

int naamKolom()
{
    return Klasvenster::kNaamKolom;
}

// rijen: an array of row numbers, from 0.
Reactie verwijder(Klasvenster& klas, emscripten::val rijen)
{
    std::vector<std::size_t> nummers;
    for (int rij : emscripten::vecFromJSArray<int>(rijen))
        nummers.push_back(static_cast<std::size_t>(rij));
    return klas.Verwijder(std::move(nummers));
}

// {tekst, nee, ja}, or null when there is nothing to ask.
emscripten::val allesWissenClick(const Klasvenster& klas)
{
    const std::optional<Klasvenster::Vraag> vraag = klas.AllesWissenClick();
    if (!vraag)
        return emscripten::val::null();
    emscripten::val waarde = emscripten::val::object();
    waarde.set("tekst", vraag->tekst);
    waarde.set("nee", vraag->nee);
    waarde.set("ja", vraag->ja);
    return waarde;
}

// maxPersonen in a double, which holds every count that a page replays in one slice.
Reactie naspeel(Klasvenster& klas, double maxPersonen)
{
    return klas.Naspeel(static_cast<std::int64_t>(maxPersonen));
}

double versie(const Klasvenster& klas)
{
    return static_cast<double>(klas.Versie());
}

emscripten::val klasTabel(const Klasvenster& klas)
{
    return binding::tableValue(klas.KlasTabel());
}

emscripten::val totaalTabel(const Klasvenster& klas)
{
    return binding::tableValue(klas.TotaalTabel());
}

Reactie kopieer(const Klasvenster& klas, Klasvenster::Tabel tabel, emscripten::val rijen)
{
    return klas.Kopieer(tabel, emscripten::vecFromJSArray<int>(rijen));
}

emscripten::val trechterAantallen(const Klasvenster& klas)
{
    return binding::listValue(klas.TrechterAantallen());
}

std::string samenvatting(const Klasvenster& klas)
{
    return klas.Samenvatting();
}

std::string opslagmelding(const Klasvenster& klas)
{
    return klas.Opslagmelding();
}

// The funnel laid out as the course plot is (see verloopvenster.cpp), with its marks: runs, every
// counted run of its size; samen, the pooled result, or null before the first; tellingen, the
// counts beside the dots that several runs share.
emscripten::val trechter(const Klasvenster& klas, double breedte, double hoogte,
                         double pixelverhouding, emscripten::val maten,
                         const std::string& scheiding)
{
    const plot::Plot plot =
        plot::LayOut(klas.TrechterAanvraag(breedte, hoogte, pixelverhouding, scheiding),
                     binding::fontMeasures(maten));
    const Trechter gegevens = klas.TrechterGegevens();
    emscripten::val waarde = binding::plotValue(plot);
    waarde.set("runs", binding::marksValue(plot::RunMarks(plot, gegevens.runs)));
    waarde.set("samen", gegevens.samen
                            ? binding::marksValue(plot::PooledMark(plot, *gegevens.samen))
                            : emscripten::val::null());
    // Beside each dot that several runs share: how many, as text to set from its left end at the
    // text's middle height.
    emscripten::val tellingen = emscripten::val::array();
    for (const Telling& telling : TrechterTellingen(plot, gegevens)) {
        emscripten::val item = emscripten::val::object();
        item.set("tekst", telling.tekst);
        item.set("plaats", telling.plaats);
        tellingen.call<void>("push", item);
    }
    waarde.set("tellingen", tellingen);
    return waarde;
}

// How a screen reader reads a cell of the tables, for the rows' accessible names.
std::string klasTabelVoorleesTekst(int kolom, const std::string& cel)
{
    return KlasTabelVoorleesTekst(kolom, cel);
}

std::string totaalTabelVoorleesTekst(int kolom, const std::string& cel)
{
    return TotaalTabelVoorleesTekst(kolom, cel);
}

} // namespace

EMSCRIPTEN_BINDINGS(klasvenster)
{
    emscripten::function("KlasTabelVoorleesTekst", &klasTabelVoorleesTekst);
    emscripten::function("TotaalTabelVoorleesTekst", &totaalTabelVoorleesTekst);
    emscripten::enum_<klasteksten::Opslagfout>("Opslagfout")
        .value("Geen", klasteksten::Opslagfout::Geen)
        .value("Vol", klasteksten::Opslagfout::Vol)
        .value("GeenToegang", klasteksten::Opslagfout::GeenToegang)
        .value("Geweigerd", klasteksten::Opslagfout::Geweigerd)
        .value("Beschermd", klasteksten::Opslagfout::Beschermd)
        .value("Anders", klasteksten::Opslagfout::Anders);
    emscripten::class_<Klasopslag>("Klasopslag")
        .allow_subclass<PaginaOpslag>("PaginaOpslag")
        .class_function("kKlassen", &kKlassen);

    emscripten::enum_<Klasvenster::Tabel>("Tabel")
        .value("Klastabel", Klasvenster::Tabel::Klastabel)
        .value("Totaaltabel", Klasvenster::Tabel::Totaaltabel);
    emscripten::class_<Klasvenster>("Klasvenster")
        .constructor<Klasopslag&, std::string>()
        .function("Geopend", &Klasvenster::Geopend)
        .class_function("kNaamKolom", &naamKolom)
        .function("KlasNamen", &klasNamen)
        .function("GekozenKlas", &gekozenKlas)
        .function("GekozenLijst", &Klasvenster::GekozenLijst)
        .function("KlasChange", &klasChange)
        .function("NieuweKlasClick", &nieuweKlasClick)
        .function("KlasNaamWijzigenClick", &klasNaamWijzigenClick)
        .function("NaamChange", &naamChange)
        .function("ToevoegenClick", &toevoegenClick)
        .function("Verwijder", &verwijder)
        .function("AllesWissenClick", &allesWissenClick)
        .function("AllesWissen", &Klasvenster::AllesWissen)
        .function("TrechterAantalChange", &Klasvenster::TrechterAantalChange)
        .function("OpslagGewijzigd", &Klasvenster::OpslagGewijzigd)
        .function("Naspeel", &naspeel)
        .function("AllesNagespeeld", &Klasvenster::AllesNagespeeld)
        .function("Versie", &versie)
        .function("KlasTabel", &klasTabel)
        .function("TotaalTabel", &totaalTabel)
        .function("Kopieer", &kopieer)
        .function("TrechterAantallen", &trechterAantallen)
        .function("TrechterAantal", &Klasvenster::TrechterAantal)
        .function("TrechterBeschrijving", &Klasvenster::TrechterBeschrijving)
        .function("Uitleg", &Klasvenster::Uitleg)
        .function("Samenvatting", &samenvatting)
        .function("Opslagmelding", &opslagmelding)
        .function("Trechter", &trechter);
}

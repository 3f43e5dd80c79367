// SPDX-License-Identifier: GPL-3.0-or-later
// Klasvenster's choice of the teacher's classes: the names shown, the class chosen, a class added
// and a class renamed.
#include "engine/klasresultaat/klasvenster.h"

#include "engine/klasresultaat/klasteksten.h"

#include <algorithm>

// Turns a choice, a new name or a rename into a change of klassen_, the classes' list these
// methods share. Each of the three actions first has the kept list read if that has not happened
// yet. Choosing and adding then save through BewaarKlassen and end in ToonGekozenKlas, in that
// order, as the latter loads whatever class is chosen by then. A rename writes the classes' list
// itself and leaves the codes shown as they are.
std::vector<std::string> Klasvenster::KlasNamen() const
{
    std::vector<std::string> namen;
    for (const Klassen::Klas& klas : klassen_.lijst)
        namen.push_back(klas.naam);
    return namen;
}

std::size_t Klasvenster::GekozenKlas() const
{
    return klassen_.GekozenPlaats();
}

Reactie Klasvenster::ToonGekozenKlas(std::optional<std::string> zin)
{
    // All of this belongs to the class shown before. What was last seen and the merge base must go
    // before LeesLijst, or the new class's list would be held against another class's.
    klas_ = Klasresultaat();
    laatstGezien_.reset();
    basis_.clear();
    basisNamen_.clear();
    beschermd_ = false;
    laatste_.reset();
    overhandigd_.clear();
    gekozenAantal_.reset();
    opslagmelding_.clear();
    nieuwWerk_ = false;
    LeesLijst();
    ++versie_;
    Reactie reactie;
    if (!opslagBericht_.empty()) {
        reactie.melding = std::move(opslagBericht_);
        // A moved-from string has no guaranteed value; clearing it keeps the message from being
        // said twice.
        opslagBericht_.clear();
    }
    Vertel(reactie, zin ? std::move(*zin)
                        : klasteksten::KlasGekozen(klassen_.lijst[klassen_.GekozenPlaats()].naam,
                                                   klas_.Regels().size()));
    return reactie;
}

Reactie Klasvenster::KlasChange(std::size_t plaats)
{
    if (!geladen_) {
        Lees();
        // Counted here because the return below may end the call although reading changed what is
        // shown.
        ++versie_;
    }
    if (plaats >= klassen_.lijst.size() || plaats == klassen_.GekozenPlaats())
        return {};
    // Set before saving, so that the choice is written along and is the one shown next time.
    klassen_.gekozen = klassen_.lijst[plaats].nummer;
    BewaarKlassen({});
    return ToonGekozenKlas(std::nullopt);
}

Reactie Klasvenster::NieuweKlasClick(std::string_view naam)
{
    if (!geladen_)
        Lees();
    const std::string schoon = Klasresultaat::SchoneNaam(naam, Klassen::kMaxNaam);
    Reactie reactie;
    if (schoon.empty()) {
        ++versie_;
        Vertel(reactie, std::string(klasteksten::kGeenKlasnaam));
        return reactie;
    }
    if (const auto plaats = klassen_.Plaats(schoon)) {
        // A copy, because BewaarKlassen merges and may change the list this name stands in.
        const std::string bestaand = klassen_.lijst[*plaats].naam;
        if (*plaats == klassen_.GekozenPlaats()) {
            ++versie_;
            Vertel(reactie, klasteksten::KlasBestaatAl(bestaand));
            return reactie;
        }
        klassen_.gekozen = klassen_.lijst[*plaats].nummer;
        BewaarKlassen({});
        return ToonGekozenKlas(klasteksten::KlasBestaatAl(bestaand));
    }
    // Compared after saving: "added" is said only if the choice moved to a class with exactly the
    // typed name.
    const int voorheen = klassen_.gekozen;
    BewaarKlassen(schoon);
    const std::string& gekozen = klassen_.lijst[klassen_.GekozenPlaats()].naam;
    return ToonGekozenKlas(klassen_.gekozen != voorheen && gekozen == schoon
                               ? klasteksten::KlasToegevoegd(schoon)
                               : klasteksten::KlasBestaatAl(gekozen));
}

Reactie Klasvenster::KlasNaamWijzigenClick(std::string_view naam)
{
    if (!geladen_)
        Lees();
    const std::string schoon = Klasresultaat::SchoneNaam(naam, Klassen::kMaxNaam);
    Reactie reactie;
    ++versie_;
    if (schoon.empty()) {
        Vertel(reactie, std::string(klasteksten::kGeenNieuweKlasnaam));
        return reactie;
    }
    // Held from the read through the write, so that no copy that also takes the lock can claim the
    // name in between.
    const bool vergrendeld = opslag_.Vergrendel();
    // A name another copy gave or took meanwhile counts, so that two classes never share one.
    const Klasopslag::Gelezen gelezen = opslag_.Lees(Klasopslag::kKlassen);
    if (gelezen.tekst) {
        if (const std::optional<Klassen> daar = Klassen::LeesBewaard(*gelezen.tekst))
            klassen_.VoegSamen(*daar);
    }
    // Taken after the merge, which may move the list's elements.
    Klassen::Klas& gekozen = klassen_.lijst[klassen_.GekozenPlaats()];
    const auto bezet = klassen_.Plaats(schoon);
    std::string zin;
    if (bezet && *bezet != klassen_.GekozenPlaats()) {
        zin = klasteksten::KlasnaamBezet(klassen_.lijst[*bezet].naam);
    } else if (gekozen.naam == schoon) {
        zin = klasteksten::KlasHeetAl(schoon);
    } else {
        // Built before the assignment, while the old name is still there.
        zin = klasteksten::KlasHernoemd(gekozen.naam, schoon);
        gekozen.naam = schoon;
        const Klasopslag::Fout fout = opslag_.Bewaar(Klasopslag::kKlassen, klassen_.BewaarTekst());
        if (fout && opslagmelding_.empty())
            opslagmelding_ = klasteksten::BewaarFout(fout.soort, fout.detail);
    }
    if (vergrendeld)
        opslag_.Ontgrendel();
    Vertel(reactie, std::move(zin));
    return reactie;
}

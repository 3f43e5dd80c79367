// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/werkblad.h"

#include "engine/common/teksten.h"
#include "engine/experiment/experimentteksten.h"

#include <string_view>
#include <utility>

namespace {

// How many groups the sheet asks a student to draw at least: enough that the percentage means
// something, few enough for a lesson's clicks.
constexpr std::int32_t kMinsteGroepen = 20;

// Puts straight double quotes around a caption, so that it stands out as something to click within
// a running sentence.
std::string Tussen(std::string_view tekst)
{
    return "\"" + std::string(tekst) + "\"";
}

// This helper and the three after it fill WerkbladDeel by position, so their initialisers must
// follow its field order: soort, tekst, vakken, lijnen.
WerkbladDeel Kop(std::string tekst)
{
    return {WerkbladDeel::Soort::Kop, std::move(tekst), {}, 0};
}

WerkbladDeel Zin(std::string tekst)
{
    return {WerkbladDeel::Soort::Zin, std::move(tekst), {}, 0};
}

WerkbladDeel Vakken(std::vector<WerkbladVak> vakken)
{
    return {WerkbladDeel::Soort::Vakken, {}, std::move(vakken), 0};
}

// The only kind of part that passes on a line count; the other helpers set it to 0.
WerkbladDeel Vraag(std::string tekst, std::int32_t lijnen)
{
    return {WerkbladDeel::Soort::Vraag, std::move(tekst), {}, lijnen};
}

} // namespace

// Appends the parts in reading order, which is the order an edition lays them out in, and only
// reads the experiment.
Werkblad MaakWerkblad(const Experiment& experiment)
{
    const std::string n = std::to_string(experiment.Aantal());
    const bool getrokken = experiment.AantGroepen() > 0;
    // What the main window shows once a group is drawn; before that the boxes stay empty.
    const auto alsGetrokken = [getrokken](std::string tekst) {
        // The argument is built before this test runs, so even without groups the counts are
        // formatted and then dropped. Returning an empty string is what marks a box as one to fill
        // in by hand.
        return getrokken ? std::move(tekst) : std::string();
    };
    // These are the same strings that Hoofdvenster::UitslagTekst returns, so sheet and window
    // cannot show different roundings.
    const Weergave& weergave = experiment.Weergave();
    // The draw button's caption without its count: "Aantal groepen".
    const std::string_view knop = experimentteksten::kKnopVoorvoegsel.substr(
        0, experimentteksten::kKnopVoorvoegsel.find(" ="));

    Werkblad blad;
    blad.titel = "Werkblad: het verjaardagsprobleem";
    auto& delen = blad.delen;
    delen.push_back(Vakken({{"Naam:", {}}, {"Klas:", {}}, {"Datum:", {}}}));

    delen.push_back(Kop("1. Eerst raden"));
    delen.push_back(Zin("Hoeveel personen moeten er in een groep zijn voor meer dan 50 % kans dat "
                        "minstens twee van hen op dezelfde dag jarig zijn? Schrijf je gok op "
                        "voordat je iets trekt."));
    // The size goes into the caption and not into the value, so the box itself stays empty for the
    // guess.
    delen.push_back(Vakken({{"Mijn gok (aantal personen):", {}},
                            {"Mijn gok voor de kans bij " + n + " personen:", {}}}));

    delen.push_back(Kop("2. Zelf trekken"));
    // The limits and the button's caption come from the constants the program itself uses, so the
    // instruction follows when they change.
    delen.push_back(
        Zin("Kies een aantal personen n (tussen " + std::to_string(Experiment::kKleinsteAantal) +
            " en " + std::to_string(Experiment::kMaxPersonen) + ") en klik minstens " +
            std::to_string(kMinsteGroepen) + " keer op de knop " + Tussen(knop) +
            ". Een groep is gunstig als minstens twee personen op dezelfde dag jarig zijn."));
    // The size bypasses alsGetrokken because it is known before the first draw, while a count of 0
    // would only fill a box the student still needs.
    delen.push_back(
        Vakken({{"Aantal personen n:", n},
                {"Aantal groepen:", alsGetrokken(std::to_string(experiment.AantGroepen()))},
                {"Gunstige groepen:", alsGetrokken(std::to_string(experiment.AantGunstig()))}}));
    delen.push_back(Vakken({{"Procent gunstige groepen:", alsGetrokken(weergave.ProcentTekst)},
                            {"Theoretische kans P(n):", alsGetrokken(weergave.KansTekst)}}));
    // Needs no alsGetrokken: an empty code simply leaves the box empty.
    delen.push_back(Vakken({{"Deelcode:", DeelcodeVan(experiment)}}));
    // The captions are looked up by name, but the shortcut is literal text here and must be
    // changed by hand if the key changes.
    delen.push_back(Zin("Open " + Tussen(teksten::Van("VerloopTonen")) + " (Ctrl+G), kies " +
                        Tussen(teksten::Van("KopieerCode")) +
                        " en stuur je deelcode naar je docent."));

    delen.push_back(Kop("3. De klas samen"));
    // Names n again because the class's groups are compared with P(n) for this one size.
    delen.push_back(Zin("Je docent plakt de deelcodes van de klas in " +
                        Tussen(teksten::Van("Klasresultaat")) +
                        ". Schrijf op wat de klas samen vond voor n = " + n + "."));
    delen.push_back(Vakken(
        {{"Groepen van de klas:", {}}, {"Gunstige groepen:", {}}, {"Procent van de klas:", {}}}));
    delen.push_back(Vakken({{"Binnen de 95 %-band (ja of nee):", {}}}));
    delen.push_back(Vraag("Wat ligt dichter bij P(n): jouw eigen percentage of dat van de hele "
                          "klas? Hoe komt dat?",
                          2));

    delen.push_back(Kop("4. Verder onderzoeken"));
    // The answer is 23 · 22 / 2 = 253 pairs, each a chance of a match.
    delen.push_back(Vraag("Hoeveel paren (tweetallen) kun je maken in een groep van 23 personen? "
                          "Wat heeft dat met de kans te maken?",
                          2));
    // Here the answer is 253 others, the smallest k for which 1 − (364/365)^k reaches one half.
    delen.push_back(Vraag("Hoeveel anderen zijn er nodig voor 50 % kans dat iemand op jouw "
                          "verjaardag jarig is? Waarom zijn dat er zoveel meer dan 23?",
                          2));
    // One ruled line is enough, as the answer is a single number: 88 with 365 equally likely days.
    delen.push_back(Vraag("Vanaf hoeveel personen is de kans groter dan 50 % dat er drie op "
                          "dezelfde dag jarig zijn?",
                          1));
    delen.push_back(Vraag("Wat verandert er als je 29 februari meetelt, of als op sommige dagen "
                          "meer kinderen geboren worden?",
                          2));
    delen.push_back(Vraag("Delen twee leerlingen in jouw klas een verjaardag? Hoe groot was de "
                          "kans daarop?",
                          1));
    return blad;
}

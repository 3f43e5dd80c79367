// SPDX-License-Identifier: GPL-3.0-or-later
// Onderzoekvenster's choices (the question, the year, how many on one day), what each control
// is enabled for and each part shown for, and the theory for the settings. Its fields and pasted
// texts are in onderzoekvenster_velden.cpp, its results in onderzoekvenster_uitkomst.cpp, its draws
// and plot beside them.
#include "engine/onderzoek/onderzoekvenster.h"

#include "engine/common/teksten.h"
#include "engine/onderzoek/onderzoekteksten.h"

#include <algorithm>
#include <utility>

namespace {

// Every choice handler follows one path: turn away an index out of range or, for the year and the
// number on one day, a disabled control; clear the last refusal; return an empty reaction if the
// choice stays the same; store it; then let Herbegin zero the counts and Bereken renew the theory.
// The announcement is put together last, so that it speaks of the new theory. In OnzeKlas the
// class's fixed year and number stand in for the stored choices, which are left untouched and
// apply again under another question.
std::string Tekst(teksten::TekstNaam naam)
{
    return std::string(teksten::Van(naam));
}

// A choice's new item is said first, then what it changed: a screen reader says nothing of a
// combo box stepped with the arrow keys in Qt and in Chromium.
Reactie MetKeuze(teksten::TekstNaam item, Reactie reactie)
{
    reactie.aankondiging = Tekst(item) + ". " + reactie.aankondiging;
    return reactie;
}

} // namespace

Onderzoekvenster::Onderzoekvenster(std::string decimaalteken, Toevalsbron::Klok klok)
    : decimaalteken_(std::move(decimaalteken))
    , bron_(std::move(klok))
{
    bron_.Zaai();
    // jaar_ starts empty, and without a year Bereken stops early and KanTrekken refuses draws, so
    // it has to be filled before Herbegin.
    jaar_ = Jaar();
    Herbegin();
}

// Asked for on every redraw, so made once.
const Jaar& Onderzoekvenster::KlasJaar()
{
    static const Jaar klasJaar(kKlasJaar);
    return klasJaar;
}

// The pointer leads to the static class year or into jaar_ itself, so ask again after a change of
// year: JaarChange can replace or empty what it points to. Null means a year without a
// distribution behind it.
const Jaar* Onderzoekvenster::JaarInGebruik() const
{
    if (vraag_ == Vraag::OnzeKlas)
        return &KlasJaar();
    return jaar_ ? &*jaar_ : nullptr;
}

// Stricter than JaarInGebruik, which has a year for the class too. TrekClick relies on this check
// before it dereferences jaar_.
bool Onderzoekvenster::KanTrekken() const
{
    return vraag_ != Vraag::OnzeKlas && jaar_.has_value();
}

void Onderzoekvenster::Herbegin()
{
    groepen_ = 0;
    gunstig_ = 0;
    verloop_.Leeg();
    aantallen_.clear();
    somAantallen_ = 0;
    // Has to come before Bereken, which for a class already read puts the class's text here; the
    // other way round that text would be lost.
    laatsteGroep_.clear();
    Bereken();
}

void Onderzoekvenster::Bereken()
{
    // Emptied first because each question fills only some of these. Going from EersteGedeelde to
    // ZelfdeDag, for example, would otherwise leave the old distribution standing.
    kans_ = {};
    helft_ = 0;
    verdeling_ = {};
    if (vraag_ == Vraag::OnzeKlas) {
        const Jaar& jaar = *JaarInGebruik();
        // Needs no class, so the half point is known before any birthdays are read; the chance
        // below waits for the class's size.
        helft_ = HelftVanaf(jaar, kKlasZelfde);
        if (klasGroep_) {
            kans_ = ExacteKansZelfdeDag(jaar, static_cast<std::int32_t>(klas_.size()), kKlasZelfde);
            laatsteGroep_ = KlasTekst(*klasGroep_, jaar);
        }
        return;
    }
    if (!jaar_)
        return;
    switch (vraag_) {
    case Vraag::ZelfdeDag:
        kans_ = ExacteKansZelfdeDag(*jaar_, personen_, zelfde_);
        helft_ = HelftVanaf(*jaar_, zelfde_);
        break;
    case Vraag::MijnVerjaardag:
        kans_ = ExacteKansOpMijnVerjaardag(*jaar_, personen_);
        helft_ = HelftVanafMijnVerjaardag(*jaar_);
        break;
    case Vraag::EersteGedeelde:
        verdeling_ = EersteGedeelde(*jaar_, zelfde_);
        // The half point comes from the distribution just made, so no separate search is needed.
        // kans_ stays empty for this question.
        helft_ = verdeling_.mediaan;
        break;
    case Vraag::OnzeKlas:
        break;
    }
}

void Onderzoekvenster::Genomen()
{
    melding_.clear();
    geweigerdeDagen_.reset();
    geweigerdePersonen_.reset();
}

Reactie Onderzoekvenster::Geweigerd(std::string melding)
{
    melding_ = std::move(melding);
    Reactie reactie;
    // Copied from melding_, as the parameter has been moved from by now.
    reactie.aankondiging = melding_;
    return reactie;
}

Reactie Onderzoekvenster::TheorieGezegd() const
{
    Reactie reactie;
    const std::string theorie = UitslagTekst(Uitslag::Theorie);
    if (!theorie.empty())
        reactie.aankondiging = UitslagNaam(Uitslag::Theorie) + ". ";
    reactie.aankondiging += UitslagTekst(Uitslag::Helft);
    return reactie;
}

Reactie Onderzoekvenster::VraagChange(int index)
{
    if (index < 0 || index >= static_cast<int>(kVraagItems.size()))
        return {};
    // Before the test for an unchanged choice, so that picking the current item again also clears
    // a refused field and its message.
    Genomen();
    const auto vraag = static_cast<Vraag>(index);
    if (vraag == vraag_)
        return {};
    vraag_ = vraag;
    Herbegin();
    return MetKeuze(kVraagItems[static_cast<std::size_t>(index)], TheorieGezegd());
}

Reactie Onderzoekvenster::JaarChange(int index)
{
    if (!Ingeschakeld(Besturing::Jaar) || index < 0 || index >= static_cast<int>(kJaren.size()))
        return {};
    Genomen();
    if (index == jaarKeuze_)
        return {};
    jaarKeuze_ = index;
    switch (kJaren[static_cast<std::size_t>(index)]) {
    // Both special years are rebuilt from what was kept: the number of days last in use, or the
    // distribution last read. With no distribution read yet, jaar_ becomes empty and the theory
    // and the draws wait for one.
    case Jaar::Soort::ZelfGekozen:
        jaar_ = Jaar::ZelfGekozen(dagen_);
        break;
    case Jaar::Soort::EigenVerdeling:
        jaar_ = eigenJaar_;
        break;
    default:
        jaar_ = Jaar(kJaren[static_cast<std::size_t>(index)]);
        break;
    }
    Herbegin();
    return MetKeuze(kJaarItems[static_cast<std::size_t>(index)], TheorieGezegd());
}

Reactie Onderzoekvenster::ZelfdeChange(int index)
{
    if (!Ingeschakeld(Besturing::Zelfde) || index < 0 ||
        index >= static_cast<int>(kZelfdeItems.size()))
        return {};
    Genomen();
    // The items run upwards from kMinK in steps of one, so index 0 is kMinK itself and index 3 is
    // kMinK + 3; ZelfdeIndex does the reverse.
    const std::int32_t zelfde = onderzoek::kMinK + index;
    if (zelfde == zelfde_)
        return {};
    zelfde_ = zelfde;
    Herbegin();
    return MetKeuze(kZelfdeItems[static_cast<std::size_t>(index)], TheorieGezegd());
}

int Onderzoekvenster::JaarIndex() const
{
    // Looked up by kind, so it follows the order of kJaren; Schrikkel is third there, which gives
    // index 2.
    if (vraag_ == Vraag::OnzeKlas)
        return static_cast<int>(std::find(kJaren.begin(), kJaren.end(), kKlasJaar) -
                                kJaren.begin());
    return jaarKeuze_;
}

int Onderzoekvenster::ZelfdeIndex() const
{
    return (vraag_ == Vraag::OnzeKlas ? kKlasZelfde : zelfde_) - onderzoek::kMinK;
}

bool Onderzoekvenster::Ingeschakeld(Besturing besturing) const
{
    const bool klas = vraag_ == Vraag::OnzeKlas;
    // Goes by the year chosen, not by whether jaar_ is filled: the distribution's field must be
    // open for typing before one has been read.
    const Jaar::Soort soort = kJaren[static_cast<std::size_t>(jaarKeuze_)];
    switch (besturing) {
    case Besturing::Jaar:
        return !klas;
    case Besturing::Dagen:
        return !klas && soort == Jaar::Soort::ZelfGekozen;
    case Besturing::Verdeling:
    case Besturing::VerdelingLezen:
        return !klas && soort == Jaar::Soort::EigenVerdeling;
    case Besturing::Personen:
        return vraag_ == Vraag::ZelfdeDag || vraag_ == Vraag::MijnVerjaardag;
    case Besturing::Zelfde:
        return vraag_ == Vraag::ZelfdeDag || vraag_ == Vraag::EersteGedeelde;
    case Besturing::Verjaardagen:
    case Besturing::VerjaardagenLezen:
        return klas;
    case Besturing::Trek1:
    case Besturing::Trek100:
    case Besturing::Trek10000:
    case Besturing::Opnieuw:
        return KanTrekken();
    }
    return true;
}

bool Onderzoekvenster::Zichtbaar(Deel deel) const
{
    const bool klas = vraag_ == Vraag::OnzeKlas;
    switch (deel) {
    case Deel::Verdeling:
        return Ingeschakeld(Besturing::Verdeling);
    case Deel::Verjaardagen:
    case Deel::Klasgroep:
        return klas;
    case Deel::Onderzoeksgrafiek:
        return !klas;
    }
    return true;
}

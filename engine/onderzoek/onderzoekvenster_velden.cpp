// SPDX-License-Identifier: GPL-3.0-or-later
// Onderzoekvenster's fields and pasted texts: the numbers typed into Dagen and Personen, taken or
// refused, what those fields show, and the births per day and the class's birthdays read from
// what was pasted.
#include "engine/common/getal_lezen.h"
#include "engine/onderzoek/invoertekst.h"
#include "engine/onderzoek/onderzoekteksten.h"
#include "engine/onderzoek/onderzoekvenster.h"

#include <utility>
#include <vector>

namespace {

// The numbers of Dagen and Personen: blanks or tabs around them, a sign, and the digits, possibly
// in groups of three after a point or a blank ("10.000"); nothing beyond 9 digits.
constexpr Getalvorm kGetalvorm{.wit = " \t",
                               .groepen = true,
                               .maxCijfers = 9,
                               .kleinste = -999'999'999,
                               .grootste = 999'999'999};

} // namespace

// Takes what is typed or pasted and brings the window's state in line with it. The handlers ignore
// input for a control that is disabled; otherwise they either refuse it, leaving the values in use
// as they were, or store it, compute again and return what is to be announced. A pasted text and
// the notice that it was too long meet in one method per kind of paste, so both end in the same
// refusal or acceptance. The field getters show a refused text before any accepted number.
Reactie Onderzoekvenster::DagenChange(std::string_view veld)
{
    if (!Ingeschakeld(Besturing::Dagen))
        return {};
    const std::optional<std::int64_t> getal = LeesGetal(veld, kGetalvorm);
    // The range is tested on the 64-bit number, before the cast below narrows it. A number that
    // kGetalvorm lets through can still be far outside what a year may have.
    if (!getal || *getal < Jaar::kMinDagen || *getal > Jaar::kMaxDagen) {
        Genomen();
        // Kept exactly as typed, so that DagenVeld can give it back while dagen_ still holds the
        // last accepted number.
        geweigerdeDagen_ = std::string(veld);
        return Geweigerd(onderzoekteksten::DagenFout(veld, dagen_));
    }
    Genomen();
    // The same number written another way, such as "1.000" for 1000, is no change: the run is not
    // started again and nothing is announced.
    if (*getal == dagen_)
        return {};
    dagen_ = static_cast<std::int32_t>(*getal);
    // The year has to follow dagen_ before Herbegin and TheorieGezegd, which come after it so that
    // they find the new year in place.
    jaar_ = Jaar::ZelfGekozen(dagen_);
    Herbegin();
    return TheorieGezegd();
}

// Runs as DagenChange does, but only the number of persons changes; the year in use stays.
Reactie Onderzoekvenster::PersonenChange(std::string_view veld)
{
    if (!Ingeschakeld(Besturing::Personen))
        return {};
    const std::optional<std::int64_t> getal = LeesGetal(veld, kGetalvorm);
    if (!getal || *getal < kMinPersonen || *getal > onderzoek::kMaxPersonen) {
        Genomen();
        geweigerdePersonen_ = std::string(veld);
        return Geweigerd(onderzoekteksten::PersonenFout(veld, personen_));
    }
    Genomen();
    if (*getal == personen_)
        return {};
    personen_ = static_cast<std::int32_t>(*getal);
    Herbegin();
    return TheorieGezegd();
}

// A refused text goes first, then the chosen number while the field can be edited. Otherwise the
// field only reports the days of the year in use, and is empty when there is none.
std::string Onderzoekvenster::DagenVeld() const
{
    if (geweigerdeDagen_)
        return *geweigerdeDagen_;
    if (Ingeschakeld(Besturing::Dagen))
        return std::to_string(dagen_);
    const Jaar* jaar = JaarInGebruik();
    return jaar ? std::to_string(jaar->AantalDagen()) : std::string();
}

std::string Onderzoekvenster::PersonenVeld() const
{
    if (geweigerdePersonen_)
        return *geweigerdePersonen_;
    // For the class the field reports how many birthdays were read, not personen_, which keeps its
    // value for the other questions.
    if (vraag_ == Vraag::OnzeKlas)
        return klasGroep_ ? std::to_string(klas_.size()) : std::string();
    return std::to_string(personen_);
}

Onderzoekvenster::PersonenNamen Onderzoekvenster::PersonenTekst() const
{
    // The number typed here does not include me: TrekMijnVerjaardag draws my day and then n
    // others.
    if (vraag_ == Vraag::MijnVerjaardag)
        return {"AnderenLabel", "Anderen"};
    return {"PersonenLabel", "Personen"};
}

Reactie Onderzoekvenster::VerdelingLezenClick(std::string_view geplakt)
{
    if (!Ingeschakeld(Besturing::VerdelingLezen))
        return {};
    return VerdelingGelezen(LeesVerdeling(geplakt));
}

Reactie Onderzoekvenster::VerdelingTeLang()
{
    if (!Ingeschakeld(Besturing::VerdelingLezen))
        return {};
    // Only the fault is filled in; VerdelingGelezen returns on it before it looks at the other
    // fields.
    GelezenVerdeling gelezen;
    gelezen.fout = invoer::TeLang();
    return VerdelingGelezen(std::move(gelezen));
}

Reactie Onderzoekvenster::VerdelingGelezen(GelezenVerdeling gelezen)
{
    Genomen();
    // Returning before the assignments keeps an earlier distribution in use. The flag tells the
    // message whether there is one.
    if (gelezen.fout)
        return Geweigerd(
            onderzoekteksten::VerdelingFout(gelezen.fout->bericht, eigenJaar_.has_value()));
    eigenJaar_ = std::move(gelezen.jaar);
    samenvatting_ = std::move(gelezen.samenvatting);
    // A copy, so that eigenJaar_ still holds the pasted distribution after DagenChange has put
    // another year in jaar_.
    jaar_ = eigenJaar_;
    Herbegin();
    Reactie reactie = TheorieGezegd();
    reactie.aankondiging = samenvatting_ + ". " + reactie.aankondiging;
    return reactie;
}

Reactie Onderzoekvenster::VerjaardagenLezenClick(std::string_view geplakt)
{
    if (!Ingeschakeld(Besturing::VerjaardagenLezen))
        return {};
    return VerjaardagenGelezen(LeesVerjaardagen(geplakt));
}

Reactie Onderzoekvenster::VerjaardagenTeLang()
{
    if (!Ingeschakeld(Besturing::VerjaardagenLezen))
        return {};
    GelezenVerjaardagen gelezen;
    gelezen.fout = invoer::TeLang();
    return VerjaardagenGelezen(std::move(gelezen));
}

Reactie Onderzoekvenster::VerjaardagenGelezen(GelezenVerjaardagen gelezen)
{
    Genomen();
    // As with a distribution, a refusal leaves the class read before as it was.
    if (gelezen.fout)
        return Geweigerd(
            onderzoekteksten::VerjaardagenFout(gelezen.fout->bericht, klasGroep_.has_value()));
    klas_ = std::move(gelezen.verjaardagen);
    std::vector<std::int32_t> dagen;
    for (const Verjaardag& verjaardag : klas_)
        dagen.push_back(verjaardag.dagnummer);
    // klas_ and klasGroep_ are replaced together and in the same order, which KlasTabel needs to
    // match persons and markers.
    klasGroep_ = BekijkGroep(std::move(dagen), kKlasZelfde);
    // Has to come before the announcement, which reads laatsteGroep_ and the theory result for the
    // new class.
    Bereken();
    Reactie reactie;
    reactie.aankondiging = laatsteGroep_;
    // The theory is added only if it has a text, since UitslagNaam would otherwise add a bare
    // caption.
    if (const std::string theorie = UitslagTekst(Uitslag::Theorie); !theorie.empty())
        reactie.aankondiging += ". " + UitslagNaam(Uitslag::Theorie);
    return reactie;
}

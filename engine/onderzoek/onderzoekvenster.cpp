// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/onderzoekvenster.h"

#include "engine/common/getal_lezen.h"
#include "engine/common/teksten.h"
#include "engine/kans/probability.h"
#include "engine/onderzoek/invoertekst.h"
#include "engine/onderzoek/onderzoekteksten.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr Jaar::Soort kKlasJaar = Jaar::Soort::Schrikkel;
constexpr std::int32_t kKlasZelfde = 2;
using onderzoekteksten::kKlasKoppen;

// The numbers of Dagen and Personen: blanks or tabs around them, a sign, and the digits, possibly
// in groups of three after a point or a blank ("10.000"); nothing beyond 9 digits.
constexpr Getalvorm kGetalvorm{.wit = " \t",
                               .groepen = true,
                               .maxCijfers = 9,
                               .kleinste = -999'999'999,
                               .grootste = 999'999'999};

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

// The class's birthdays are read and named in this year, whatever year the other questions use.
const Jaar& KlasJaar()
{
    static const Jaar klasJaar(kKlasJaar);
    return klasJaar;
}

} // namespace

Onderzoekvenster::Onderzoekvenster(std::string decimaalteken, Toevalsbron::Klok klok)
    : decimaalteken_(std::move(decimaalteken))
    , bron_(std::move(klok))
{
    bron_.Zaai();
    jaar_ = Jaar();
    Herbegin();
}

const Jaar* Onderzoekvenster::JaarInGebruik() const
{
    if (vraag_ == Vraag::OnzeKlas)
        return &KlasJaar();
    return jaar_ ? &*jaar_ : nullptr;
}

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
    laatsteGroep_.clear();
    Bereken();
}

void Onderzoekvenster::Bereken()
{
    kans_ = {};
    helft_ = 0;
    verdeling_ = {};
    if (vraag_ == Vraag::OnzeKlas) {
        const Jaar& jaar = *JaarInGebruik();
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
    const std::int32_t zelfde = onderzoek::kMinK + index;
    if (zelfde == zelfde_)
        return {};
    zelfde_ = zelfde;
    Herbegin();
    return MetKeuze(kZelfdeItems[static_cast<std::size_t>(index)], TheorieGezegd());
}

Reactie Onderzoekvenster::DagenChange(std::string_view veld)
{
    if (!Ingeschakeld(Besturing::Dagen))
        return {};
    const std::optional<std::int64_t> getal = LeesGetal(veld, kGetalvorm);
    if (!getal || *getal < Jaar::kMinDagen || *getal > Jaar::kMaxDagen) {
        Genomen();
        geweigerdeDagen_ = std::string(veld);
        return Geweigerd(onderzoekteksten::DagenFout(veld, dagen_));
    }
    Genomen();
    if (*getal == dagen_)
        return {};
    dagen_ = static_cast<std::int32_t>(*getal);
    jaar_ = Jaar::ZelfGekozen(dagen_);
    Herbegin();
    return TheorieGezegd();
}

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
    GelezenVerdeling gelezen;
    gelezen.fout = invoer::TeLang();
    return VerdelingGelezen(std::move(gelezen));
}

Reactie Onderzoekvenster::VerdelingGelezen(GelezenVerdeling gelezen)
{
    Genomen();
    if (gelezen.fout)
        return Geweigerd(
            onderzoekteksten::VerdelingFout(gelezen.fout->bericht, eigenJaar_.has_value()));
    eigenJaar_ = std::move(gelezen.jaar);
    samenvatting_ = std::move(gelezen.samenvatting);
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
    if (gelezen.fout)
        return Geweigerd(
            onderzoekteksten::VerjaardagenFout(gelezen.fout->bericht, klasGroep_.has_value()));
    klas_ = std::move(gelezen.verjaardagen);
    std::vector<std::int32_t> dagen;
    for (const Verjaardag& verjaardag : klas_)
        dagen.push_back(verjaardag.dagnummer);
    klasGroep_ = BekijkGroep(std::move(dagen), kKlasZelfde);
    Bereken();
    Reactie reactie;
    reactie.aankondiging = laatsteGroep_;
    if (const std::string theorie = UitslagTekst(Uitslag::Theorie); !theorie.empty())
        reactie.aankondiging += ". " + UitslagNaam(Uitslag::Theorie);
    return reactie;
}

int Onderzoekvenster::JaarIndex() const
{
    if (vraag_ == Vraag::OnzeKlas)
        return static_cast<int>(std::find(kJaren.begin(), kJaren.end(), kKlasJaar) -
                                kJaren.begin());
    return jaarKeuze_;
}

int Onderzoekvenster::ZelfdeIndex() const
{
    return (vraag_ == Vraag::OnzeKlas ? kKlasZelfde : zelfde_) - onderzoek::kMinK;
}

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
    if (vraag_ == Vraag::OnzeKlas)
        return klasGroep_ ? std::to_string(klas_.size()) : std::string();
    return std::to_string(personen_);
}

bool Onderzoekvenster::Ingeschakeld(Besturing besturing) const
{
    const bool klas = vraag_ == Vraag::OnzeKlas;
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

std::string Onderzoekvenster::Procent() const
{
    if (groepen_ == 0)
        return {};
    return GeteldProcentTekst(gunstig_, groepen_, decimaalteken_);
}

std::string Onderzoekvenster::UitslagBijschrift(Uitslag uitslag) const
{
    static_assert(onderzoekteksten::Bijschriften().size() == kUitslagen.size());
    const auto bijschriften = [this]() -> const onderzoekteksten::Bijschriften& {
        switch (vraag_) {
        case Vraag::ZelfdeDag:
        case Vraag::MijnVerjaardag:
            break;
        case Vraag::EersteGedeelde:
            return onderzoekteksten::kEersteGedeeldeBijschriften;
        case Vraag::OnzeKlas:
            return onderzoekteksten::kKlasBijschriften;
        }
        return onderzoekteksten::kTelBijschriften;
    };
    return std::string(bijschriften()[static_cast<std::size_t>(uitslag)]);
}

std::string Onderzoekvenster::UitslagTekst(Uitslag uitslag) const
{
    const bool jaar = JaarInGebruik() != nullptr;
    switch (vraag_) {
    case Vraag::ZelfdeDag:
    case Vraag::MijnVerjaardag:
        switch (uitslag) {
        case Uitslag::Groepen:
            return std::to_string(groepen_);
        case Uitslag::Gunstig:
            return std::to_string(gunstig_);
        case Uitslag::Procent:
            return Procent();
        case Uitslag::Theorie:
            return jaar ? KansTekst(kans_, decimaalteken_) : std::string();
        case Uitslag::Helft:
            if (!jaar)
                return std::string(onderzoekteksten::kGeenVerdeling);
            return HelftVanafTekst(helft_, vraag_ == Vraag::MijnVerjaardag);
        }
        break;
    case Vraag::EersteGedeelde:
        switch (uitslag) {
        case Uitslag::Groepen:
            return std::to_string(groepen_);
        case Uitslag::Gunstig:
            if (groepen_ == 0)
                return {};
            return DecimaalTekst(static_cast<double>(somAantallen_) / static_cast<double>(groepen_),
                                 1, decimaalteken_);
        case Uitslag::Procent: {
            // The smallest number that at least half of the runs did not pass.
            std::int64_t tot = 0;
            for (std::size_t aantal = 0; groepen_ > 0 && aantal < aantallen_.size(); ++aantal) {
                tot += aantallen_[aantal];
                if (2 * tot >= groepen_)
                    return std::to_string(aantal);
            }
            return {};
        }
        case Uitslag::Theorie:
            return jaar ? DecimaalTekst(verdeling_.verwachting, 1, decimaalteken_) : std::string();
        case Uitslag::Helft:
            if (!jaar)
                return std::string(onderzoekteksten::kGeenVerdeling);
            return MediaanTekst(helft_);
        }
        break;
    case Vraag::OnzeKlas:
        switch (uitslag) {
        case Uitslag::Groepen:
            return klasGroep_ ? std::to_string(klas_.size()) : std::string();
        case Uitslag::Gunstig:
            return klasGroep_ ? std::to_string(klasGroep_->gedeeld.size()) : std::string();
        case Uitslag::Procent:
            return {};
        case Uitslag::Theorie:
            return klasGroep_ ? KansTekst(kans_, decimaalteken_) : std::string();
        case Uitslag::Helft:
            return HelftVanafTekst(helft_, false);
        }
        break;
    }
    return {};
}

std::string Onderzoekvenster::UitslagNaam(Uitslag uitslag) const
{
    std::string bijschrift = UitslagBijschrift(uitslag);
    if (!bijschrift.empty() && bijschrift.back() == ':')
        bijschrift.pop_back();
    const std::string tekst = UitslagTekst(uitslag);
    if (bijschrift.empty())
        return tekst;
    return tekst.empty() ? bijschrift : bijschrift + ": " + tekst;
}

Onderzoekvenster::PersonenNamen Onderzoekvenster::PersonenTekst() const
{
    if (vraag_ == Vraag::MijnVerjaardag)
        return {"AnderenLabel", "Anderen"};
    return {"PersonenLabel", "Personen"};
}

TextTable Onderzoekvenster::KlasTabel() const
{
    TextTable tabel{kKlasKoppen[0], kKlasKoppen[1], kKlasKoppen[2]};
    if (!klasGroep_)
        return tabel;
    // Asked for on every redraw, also while another question (whose year may be unread) is shown.
    const Jaar& jaar = KlasJaar();
    const std::vector<std::int32_t> nummers = PaarNummers(klasGroep_->dagen);
    for (std::size_t i = 0; i < klas_.size(); ++i) {
        const int rij = tabel.addRow();
        tabel.setCell(0, rij, std::to_string(i + 1));
        tabel.setCell(1, rij, jaar.DagNaam(klas_[i].dagnummer));
        if (nummers[i] > 0)
            tabel.setCell(2, rij, std::to_string(nummers[i]) + "***");
    }
    return tabel;
}

std::vector<std::vector<std::string>> Onderzoekvenster::KlasTabelBreedsteTeksten() const
{
    std::vector<std::vector<std::string>> teksten;
    for (std::string_view kop : kKlasKoppen)
        teksten.push_back({std::string(kop)});
    teksten[0].push_back(std::to_string(invoer::kMaxVerjaardagen));
    const Jaar& jaar = KlasJaar();
    for (std::int32_t dag = 1; dag <= jaar.AantalDagen(); ++dag)
        teksten[1].push_back(jaar.DagNaam(dag));
    // Pairs are numbered as the main window numbers them: as many numbers as pairs at most.
    constexpr std::size_t kParen = invoer::kMaxVerjaardagen * (invoer::kMaxVerjaardagen - 1) / 2;
    teksten[2].push_back(std::to_string(kParen) + "***");
    return teksten;
}

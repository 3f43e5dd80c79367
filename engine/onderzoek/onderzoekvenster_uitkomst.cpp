// SPDX-License-Identifier: GPL-3.0-or-later
// Onderzoekvenster's results: each result's caption and text for the question shown, its
// accessible name, and the class's birthdays as a table.
#include "engine/common/getal_schrijven.h"
#include "engine/onderzoek/invoer.h"
#include "engine/onderzoek/onderzoekteksten.h"
#include "engine/onderzoek/onderzoekvenster.h"

#include <cstddef>
#include <string_view>

namespace {

using onderzoekteksten::kKlasKoppen;

} // namespace

// Turns the window's counters, theory values and class data into the strings of its results, and
// the class's birthdays into a table. The question shown picks both the caption and the text, so
// one Uitslag stands for different figures under different questions, and the accessible name is
// joined from those same two strings. The methods are const and work from the members as they are
// at the call. An empty string means that there is nothing to show.
std::string Onderzoekvenster::Procent() const
{
    // Without groups there is no share to speak of, so the result stays empty instead of being
    // worked out from zero groups.
    if (groepen_ == 0)
        return {};
    return GeteldProcentTekst(gunstig_, groepen_, decimaalteken_);
}

std::string Onderzoekvenster::UitslagBijschrift(Uitslag uitslag) const
{
    // The captions are indexed by the value of the Uitslag, so a result added to kUitslagen
    // without a caption in the arrays stops the build here.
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
    // Only the drawn questions depend on this: without a year their Theorie is empty and their
    // Helft says that there is no distribution. OnzeKlas looks at klasGroep_ instead.
    const bool jaar = JaarInGebruik() != nullptr;
    switch (vraag_) {
    case Vraag::ZelfdeDag:
    case Vraag::MijnVerjaardag:
        switch (uitslag) {
        case Uitslag::Groepen:
            return GetalTekst(groepen_);
        case Uitslag::Gunstig:
            return GetalTekst(gunstig_);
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
            return GetalTekst(groepen_);
        case Uitslag::Gunstig:
            // Guards the division below, as 0 by 0 would give no number. A sum of 74 over 3 runs
            // is 24.67, written with one decimal; the casts keep the fraction.
            if (groepen_ == 0)
                return {};
            return DecimaalTekst(static_cast<double>(somAantallen_) / static_cast<double>(groepen_),
                                 1, decimaalteken_);
        case Uitslag::Procent: {
            // The smallest number that at least half of the runs did not pass.
            std::int64_t tot = 0;
            // Adds up the runs by the number they ended at until half is reached. With 4 runs
            // ending at 20, 23, 30 and 30, tot is 1 at 20 (2 < 4) and 2 at 23 (4 >= 4), so 23 is
            // given. Without the test on groepen_, zero runs would answer 0 at once.
            for (std::size_t aantal = 0; groepen_ > 0 && aantal < aantallen_.size(); ++aantal) {
                tot += aantallen_[aantal];
                if (2 * tot >= groepen_)
                    return GetalTekst(static_cast<std::int64_t>(aantal));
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
            // The class is one given group, not a series of draws, so there is no percentage;
            // UitslagNaam then falls back on the caption.
            return {};
        case Uitslag::Theorie:
            return klasGroep_ ? KansTekst(kans_, decimaalteken_) : std::string();
        case Uitslag::Helft:
            return HelftVanafTekst(helft_, false);
        }
        break;
    }
    // The cases above all return, so this is reached only with a value that no case names.
    return {};
}

std::string Onderzoekvenster::UitslagNaam(Uitslag uitslag) const
{
    std::string bijschrift = UitslagBijschrift(uitslag);
    // The colon is taken off here and put back only when a text follows, so that a result without
    // text is not read out with a loose colon.
    if (!bijschrift.empty() && bijschrift.back() == ':')
        bijschrift.pop_back();
    const std::string tekst = UitslagTekst(uitslag);
    if (bijschrift.empty())
        return tekst;
    return tekst.empty() ? bijschrift : bijschrift + ": " + tekst;
}

TextTable Onderzoekvenster::KlasTabel() const
{
    TextTable tabel{kKlasKoppen[0], kKlasKoppen[1], kKlasKoppen[2]};
    if (!klasGroep_)
        return tabel;
    // Asked for on every redraw, also while another question (whose year may be unread) is shown.
    const Jaar& jaar = KlasJaar();
    // The table counts on nummers[i] belonging to klas_[i]. That holds because VerjaardagenGelezen
    // fills both from the same list and BekijkGroep leaves the days in the order given.
    const std::vector<std::int32_t> nummers = PaarNummers(klasGroep_->dagen);
    for (std::size_t i = 0; i < klas_.size(); ++i) {
        const int rij = tabel.addRow();
        tabel.setCell(0, rij, std::to_string(i + 1));
        tabel.setCell(1, rij, jaar.DagNaam(klas_[i].dagnummer));
        // 0 means that the person shares no day; the cell is then left unset.
        if (nummers[i] > 0)
            tabel.setCell(2, rij, std::to_string(nummers[i]) + "***");
    }
    return tabel;
}

// Gives for each column the heading and the longest contents it can get, whatever class has been
// read, so the result does not depend on klas_.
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
    // The highest pair number occurs when all share one day: 40 persons would make 40 * 39 / 2 =
    // 780 pairs.
    teksten[2].push_back(std::to_string(kParen) + "***");
    return teksten;
}

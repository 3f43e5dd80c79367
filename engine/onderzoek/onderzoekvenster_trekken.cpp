// SPDX-License-Identifier: GPL-3.0-or-later
// Onderzoekvenster's draws: a batch of groups counted, its last group drawn with its details and
// said, and the counts put back to zero.
#include "engine/onderzoek/onderzoekteksten.h"
#include "engine/onderzoek/onderzoekvenster.h"
#include "engine/onderzoek/trekking.h"

#include <vector>

// A click adds its groups to the running totals, one by one for a favourable count or in bulk per
// number of persons for the histogram. Each group of the first kind also adds a point to verloop_,
// while the histogram leaves gunstig_ and verloop_ alone. The totals are updated before the texts
// are made, since those quote groepen_.
void Onderzoekvenster::VoegGroepToe(bool gunstig)
{
    ++groepen_;
    gunstig_ += gunstig ? 1 : 0;
    // The percentage so far, this group included, which is why both counts go up first: 2
    // favourable out of 3 gives 66.67. It also keeps the divisor at 1 or more.
    verloop_.VoegToe(
        static_cast<float>(100.0 * static_cast<double>(gunstig_) / static_cast<double>(groepen_)));
}

void Onderzoekvenster::VoegAantalToe(std::int64_t aantal, std::int64_t keer)
{
    const auto plek = static_cast<std::size_t>(aantal);
    // Grows only as far as needed, with zeros in the gap: a first result of 23 makes 24 entries.
    // Counting 23 three times adds 3 to entry 23, 69 to the sum and 3 to the groups.
    if (aantallen_.size() <= plek)
        aantallen_.resize(plek + 1, 0);
    aantallen_[plek] += keer;
    somAantallen_ += aantal * keer;
    groepen_ += keer;
}

Reactie Onderzoekvenster::TrekClick(std::int32_t groepen)
{
    if (!KanTrekken() || groepen < 1)
        return {};
    Genomen();
    const Jaar& jaar = *jaar_;
    // All but the last group only counted; the last one drawn with its details, from where the
    // counted ones left the source: the same groups as that many single draws.
    const std::int64_t geteld = groepen - 1;
    switch (vraag_) {
    case Vraag::ZelfdeDag: {
        for (const bool gunstig : GunstigPerGroep(jaar, bron_, personen_, zelfde_, geteld))
            VoegGroepToe(gunstig);
        const Groep groep = TrekGroep(jaar, bron_, personen_, zelfde_);
        VoegGroepToe(groep.Gunstig());
        laatsteGroep_ = GroepTekst(groepen_, groep, jaar);
        break;
    }
    case Vraag::MijnVerjaardag: {
        for (const bool gunstig : MijnVerjaardagPerGroep(jaar, bron_, personen_, geteld))
            VoegGroepToe(gunstig);
        const MijnVerjaardagGroep groep = TrekMijnVerjaardag(jaar, bron_, personen_);
        VoegGroepToe(groep.Gunstig());
        laatsteGroep_ = MijnVerjaardagTekst(groepen_, groep, jaar);
        break;
    }
    case Vraag::EersteGedeelde: {
        const std::vector<std::int64_t> hoeVaak = TelEersteGedeelde(jaar, bron_, zelfde_, geteld);
        for (std::size_t aantal = 0; aantal < hoeVaak.size(); ++aantal)
            if (hoeVaak[aantal] > 0)
                VoegAantalToe(static_cast<std::int64_t>(aantal), hoeVaak[aantal]);
        const EersteGedeeldeTrekking trekking = TrekTotZelfdeDag(jaar, bron_, zelfde_);
        VoegAantalToe(trekking.Aantal(), 1);
        laatsteGroep_ = EersteGedeeldeTekst(groepen_, trekking, jaar);
        break;
    }
    case Vraag::OnzeKlas:
        break;
    }

    Reactie reactie;
    if (groepen == 1) {
        reactie.aankondiging = laatsteGroep_ + ". ";
        reactie.aankondiging += IsHistogram()
                                    ? GrafiekTitel()
                                    : GroepenSamenvatting(gunstig_, groepen_, decimaalteken_);
    } else {
        reactie.aankondiging = GrafiekTitel();
    }
    return reactie;
}

Reactie Onderzoekvenster::OpnieuwClick()
{
    if (!KanTrekken())
        return {};
    Genomen();
    // The settings stay, and bron_ is not seeded again, so the next draws go on from where the
    // source stands.
    Herbegin();
    Reactie reactie;
    reactie.aankondiging = onderzoekteksten::kOpnieuw;
    return reactie;
}

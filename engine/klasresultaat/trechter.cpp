// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/klasresultaat/trechter.h"

#include "engine/common/teksten.h"
#include "engine/kans/probability.h"

Trechter TrechterVan(const Klasresultaat& klas, std::int32_t aantal)
{
    Trechter trechter;
    trechter.aantal = aantal;
    trechter.kans = BerekenKans(aantal);
    for (const Klasresultaat::Regel& regel : klas.Regels()) {
        if (regel.status != Klasresultaat::Status::Geteld || regel.run->aantal != aantal)
            continue;
        const auto groepen = static_cast<double>(regel.run->groepen);
        trechter.runs.push_back({groepen, 100.0 * static_cast<double>(regel.run->gunstig) / groepen});
    }
    for (const Klasresultaat::Totaal& totaal : klas.Totalen()) {
        if (totaal.aantal == aantal)
            trechter.samen = plot::Point{static_cast<double>(totaal.groepen), totaal.procent};
    }
    return trechter;
}

std::vector<std::int32_t> TrechterAantallen(const Klasresultaat& klas)
{
    std::vector<std::int32_t> aantallen;
    for (const Klasresultaat::Totaal& totaal : klas.Totalen())
        aantallen.push_back(totaal.aantal);
    return aantallen;
}

plot::PlotRequest TrechterAanvraag(const Trechter& trechter, double breedte, double hoogte,
                                   double pixelverhouding, std::string groepscheiding)
{
    plot::PlotRequest aanvraag;
    aanvraag.width = breedte;
    aanvraag.height = hoogte;
    aanvraag.pixelRatio = pixelverhouding;
    aanvraag.groups = trechter.samen ? static_cast<std::int64_t>(trechter.samen->x) : 0;
    // P(n) and its band only where there are runs to hold against them.
    if (trechter.samen)
        aanvraag.chance = trechter.kans;
    struct Legende {
        plot::Role rol;
        teksten::TekstNaam naam;
    };
    for (const Legende& legende :
         {Legende{plot::Role::Run, "LegendeRun"}, Legende{plot::Role::Pooled, "LegendeSamen"},
          Legende{plot::Role::Chance, "LegendeKans"}, Legende{plot::Role::Band, "LegendeBand"}})
        aanvraag.legend.emplace_back(legende.rol, std::string(teksten::Van(legende.naam)));
    aanvraag.xTitle = teksten::Van("AsGroepen");
    // Runs of ten groups and the class's thousands stand apart on a logarithmic axis, rather than
    // every student's run pressed against the pooled result's far left.
    aanvraag.logarithmic = true;
    aanvraag.groupSeparator = std::move(groepscheiding);
    return aanvraag;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/klasresultaat/trechter.h"

#include "engine/common/teksten.h"
#include "engine/kans/probability.h"
#include "engine/plot/plot_series.h"

#include <map>
#include <utility>

Trechter TrechterVan(const Klasresultaat& klas, std::int32_t aantal)
{
    Trechter trechter;
    trechter.aantal = aantal;
    trechter.kans = BerekenKans(aantal);
    // Per result (groups, favourable), where it stands in samenvallend once a second run has it.
    std::map<std::pair<std::int64_t, std::int64_t>, std::size_t> gezien;
    std::vector<std::size_t> eerste;
    for (const Klasresultaat::Regel& regel : klas.Regels()) {
        if (regel.status != Klasresultaat::Status::Geteld || regel.run->aantal != aantal)
            continue;
        const auto groepen = static_cast<double>(regel.run->groepen);
        const plot::Point punt{groepen, 100.0 * static_cast<double>(regel.run->gunstig) / groepen};
        const auto [plek, nieuw] = gezien.try_emplace({regel.run->groepen, regel.run->gunstig},
                                                      trechter.samenvallend.size());
        if (nieuw)
            trechter.samenvallend.push_back({punt, 0});
        ++trechter.samenvallend[plek->second].keer;
        trechter.runs.push_back(punt);
    }
    std::erase_if(trechter.samenvallend,
                  [](const Trechter::Samenvallend& stip) { return stip.keer < 2; });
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

std::vector<Telling> TrechterTellingen(const plot::Plot& grafiek, const Trechter& trechter)
{
    std::vector<Telling> tellingen;
    const plot::Marks stip = plot::RunMarks(grafiek, {});
    for (const Trechter::Samenvallend& samen : trechter.samenvallend) {
        const plot::Point midden = grafiek.at(samen.punt.x, samen.punt.y);
        // Just right of the dot, clear of its edge by half its radius.
        tellingen.push_back(
            {{midden.x + stip.radius * 1.5, midden.y}, std::to_string(samen.keer) + "×"});
    }
    return tellingen;
}

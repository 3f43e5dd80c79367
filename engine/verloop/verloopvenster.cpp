// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/verloop/verloopvenster.h"

#include "engine/common/teksten.h"
#include "engine/deelcode/deelcode.h"
#include "engine/experiment/voorlezen.h"
#include "engine/kans/probability.h"
#include "engine/verloop/verloopteksten.h"

Verloopvenster::Verloopvenster(Hoofdvenster& hoofd)
    : hoofd_(hoofd)
{
}

Reactie Verloopvenster::TrekClick(std::int32_t groepen)
{
    return hoofd_.TrekGroepen(groepen);
}

Reactie Verloopvenster::KopieerCodeClick() const
{
    Reactie reactie;
    reactie.klembord = Deelcode();
    if (!reactie.klembord.empty())
        reactie.aankondiging =
            std::string(verloopteksten::kGekopieerd) + GespeldeCode(reactie.klembord);
    return reactie;
}

std::string Verloopvenster::Deelcode() const
{
    return DeelcodeVan(hoofd_.experiment());
}

std::string Verloopvenster::DeelcodeGespeld() const
{
    return GespeldeCode(Deelcode());
}

std::string Verloopvenster::GrafiekTitel() const
{
    return VerloopTekst(hoofd_.experiment());
}

std::string Verloopvenster::GrafiekBeschrijving() const
{
    return VerloopTekstMetCode(hoofd_.experiment());
}

plot::PlotRequest Verloopvenster::GrafiekAanvraag(double breedte, double hoogte,
                                                  double pixelverhouding,
                                                  std::string groepscheiding) const
{
    const Experiment& experiment = hoofd_.experiment();
    plot::PlotRequest aanvraag;
    aanvraag.width = breedte;
    aanvraag.height = hoogte;
    aanvraag.pixelRatio = pixelverhouding;
    aanvraag.groups = experiment.Verloop().AantGroepen();
    aanvraag.chance = BerekenKans(experiment.Aantal());
    aanvraag.description = GrafiekTitel();
    aanvraag.legend = {{plot::Role::Curve, std::string(teksten::Van("LegendeGunstig"))},
                       {plot::Role::Chance, std::string(teksten::Van("LegendeKans"))},
                       {plot::Role::Band, std::string(teksten::Van("LegendeBand"))}};
    aanvraag.xTitle = teksten::Van("AsGroepen");
    aanvraag.groupSeparator = std::move(groepscheiding);
    return aanvraag;
}

plot::Curve Verloopvenster::Curve(const plot::Plot& grafiek) const
{
    return plot::CourseCurve(grafiek, hoofd_.experiment().Verloop());
}

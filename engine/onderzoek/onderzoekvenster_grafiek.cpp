// SPDX-License-Identifier: GPL-3.0-or-later
// Onderzoekvenster's plot: where the run stands, and what the course or the histogram asks the
// plot's geometry for.
#include "engine/common/teksten.h"
#include "engine/onderzoek/onderzoekteksten.h"
#include "engine/onderzoek/onderzoekvenster.h"
#include "engine/plot/plot_series.h"

// Turns the run's state into what the plot needs, and changes nothing in the window. The title is
// chosen by question: the class's text, a notice when there is no year, the mean against the
// expected value for the histogram, or else the favourable count against the exact chance. Both
// requests carry that same title as their description, so the picture and its spoken text agree.
// The course draws on verloop_, the histogram on aantallen_ and verdeling_.
std::string Onderzoekvenster::GrafiekTitel() const
{
    if (vraag_ == Vraag::OnzeKlas)
        return laatsteGroep_;
    if (!jaar_)
        return std::string(onderzoekteksten::kGeenVerdeling);
    if (IsHistogram()) {
        // The mean number of persons per group, with 0 before the first draw to avoid dividing by
        // zero. Three groups of 20, 23 and 27 persons sum to 70, which gives about 23.3.
        const double gemiddeld =
            groepen_ > 0 ? static_cast<double>(somAantallen_) / static_cast<double>(groepen_) : 0;
        return EersteGedeeldeVerloopTekst(groepen_, gemiddeld, verdeling_.verwachting,
                                          decimaalteken_);
    }
    return OnderzoekVerloopTekst(groepen_, gunstig_, kans_, decimaalteken_);
}

plot::PlotRequest Onderzoekvenster::GrafiekAanvraag(double breedte, double hoogte,
                                                    double pixelverhouding,
                                                    std::string groepscheiding) const
{
    plot::PlotRequest aanvraag;
    aanvraag.width = breedte;
    aanvraag.height = hoogte;
    aanvraag.pixelRatio = pixelverhouding;
    aanvraag.groups = groepen_;
    aanvraag.description = GrafiekTitel();
    // Without a year kans_ is zeroed, and passing that on would present 0 as the exact chance; the
    // request keeps its own default instead.
    if (jaar_)
        aanvraag.chance = kans_.kans;
    aanvraag.legend = {{plot::Role::Curve, std::string(teksten::Van("LegendeGunstig"))},
                       {plot::Role::Chance, std::string(teksten::Van("LegendeExact"))},
                       {plot::Role::Band, std::string(teksten::Van("LegendeBand"))}};
    aanvraag.xTitle = std::string(teksten::Van("AsGroepen"));
    aanvraag.groupSeparator = std::move(groepscheiding);
    return aanvraag;
}

plot::Curve Onderzoekvenster::Curve(const plot::Plot& grafiek) const
{
    return plot::CourseCurve(grafiek, verloop_);
}

plot::HistogramRequest Onderzoekvenster::HistogramAanvraag(double breedte, double hoogte,
                                                           double pixelverhouding,
                                                           std::string groepscheiding) const
{
    plot::HistogramRequest aanvraag;
    aanvraag.width = breedte;
    aanvraag.height = hoogte;
    aanvraag.pixelRatio = pixelverhouding;
    aanvraag.description = GrafiekTitel();
    // The index is the number of persons, so entry 23 holds how many groups needed 23; empty
    // before the first draw.
    aanvraag.counts = aantallen_;
    aanvraag.exact = verdeling_.kansen;
    aanvraag.legend = {{plot::Role::Curve, std::string(teksten::Van("LegendeGemeten"))},
                       {plot::Role::Chance, std::string(teksten::Van("LegendeVerdeling"))}};
    aanvraag.xTitle = std::string(teksten::Van("AsPersonen"));
    aanvraag.groupSeparator = std::move(groepscheiding);
    return aanvraag;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "voorlezen.h"

#include "experiment.h"
#include "verloop.h"

// Builds the Dutch sentences that are read aloud from an experiment's counts. TrekkingAankondiging
// puts the latest draw before StandSamenvatting, which adds the percentage to GunstigSamenvatting,
// so a group must be counted before it is announced.
std::string GunstigSamenvatting(std::int32_t gunstig, std::int32_t groepen)
{
    if (groepen == 0)
        return "nog geen groepen getrokken";
    return std::to_string(gunstig) +
           (gunstig == 1 ? " gunstige groep van " : " gunstige groepen van ") +
           std::to_string(groepen);
}

std::string StandSamenvatting(const Experiment& experiment)
{
    std::string samenvatting =
        GunstigSamenvatting(experiment.AantGunstig(), experiment.AantGroepen());
    // Before the first group there is no percentage to say, and the sentence stays "nog geen
    // groepen getrokken".
    if (experiment.AantGroepen() > 0)
        samenvatting += ", " + experiment.Weergave().ProcentTekst;
    return samenvatting;
}

std::string TrekkingAankondiging(const Experiment& experiment, bool gunstig)
{
    return "Groep " + std::to_string(experiment.AantGroepen()) +
           (gunstig ? ": gunstig. " : ": niet gunstig. ") + StandSamenvatting(experiment);
}

std::string VoorleesTekst(std::string_view cel)
{
    constexpr std::string_view kSterren = "***";
    // Strictly longer than the stars, so a cell of only "***" comes back as it stands; "12 mei***"
    // becomes "gelijke verjaardag 12 mei".
    if (cel.size() > kSterren.size() && cel.ends_with(kSterren))
        return std::string("gelijke verjaardag ")
            .append(cel.substr(0, cel.size() - kSterren.size()));
    return std::string(cel);
}

std::string VerloopTekst(const Experiment& experiment)
{
    return VerloopTekst(experiment.AantGroepen(), experiment.ProcGunstig(), experiment.Aantal(),
                        experiment.TheorKans(), experiment.Decimaalteken());
}

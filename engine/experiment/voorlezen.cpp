// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/voorlezen.h"

#include "engine/common/birthday.h"
#include "engine/experiment/experiment.h"
#include "engine/experiment/verloop.h"

#include <array>
#include <vector>

// Turns the state of an Experiment into Dutch sentences, reading it through const references and
// changing nothing. The counts in words feed StandSamenvatting, which in turn closes the
// announcement of a draw. That announcement takes its group number and birthdays from the
// experiment, so it must be built after the draw, with that draw's own result as gunstig.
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
    if (experiment.AantGroepen() > 0)
        samenvatting += ", " + experiment.Weergave().ProcentTekst;
    return samenvatting;
}

std::string GedeeldeVerjaardagen(const Experiment& experiment)
{
    // A large group can have half a dozen; the first three tell enough, and the rest is counted.
    constexpr int kGenoemdeDagen = 3;
    std::string tekst;
    int dagen = 0;
    // Indexed directly by day number 1 to 365, so slot 0 stays unused. Marking a day at its first
    // person keeps later persons from reporting it again.
    std::array<bool, 366> genoemd{};
    for (std::int32_t p = 1; p <= experiment.Aantal(); ++p) {
        const std::int32_t dag = experiment.Datum(p);
        if (dag < 1 || dag > 365 || genoemd[static_cast<std::size_t>(dag)])
            continue;
        genoemd[static_cast<std::size_t>(dag)] = true;
        std::vector<std::int32_t> personen{p};
        for (std::int32_t q = p + 1; q <= experiment.Aantal(); ++q)
            if (experiment.Datum(q) == dag)
                personen.push_back(q);
        // The short circuit counts a day only when at least two persons share it. With five shared
        // days dagen ends at 5, three are written out, and the tail below reports 2 more.
        if (personen.size() < 2 || ++dagen > kGenoemdeDagen)
            continue;
        tekst += tekst.empty() ? "personen " : ", ";
        for (std::size_t i = 0; i < personen.size(); ++i) {
            // Persons 4, 7 and 30 become "4, 7 en 30".
            if (i > 0)
                tekst += i + 1 == personen.size() ? " en " : ", ";
            tekst += std::to_string(personen[i]);
        }
        tekst += " op " + DagVoluit(dag);
    }
    if (const int overig = dagen - kGenoemdeDagen; overig > 0)
        tekst += " en nog " + std::to_string(overig) +
                 (overig == 1 ? " gedeelde verjaardag" : " gedeelde verjaardagen");
    return tekst;
}

std::string TrekkingAankondiging(const Experiment& experiment, bool gunstig)
{
    std::string aankondiging = "Groep " + std::to_string(experiment.AantGroepen());
    if (gunstig)
        aankondiging += ": gunstig, " + GedeeldeVerjaardagen(experiment) + ". ";
    else
        aankondiging += ": niet gunstig. ";
    return aankondiging + StandSamenvatting(experiment);
}

std::string NieuwAantalAankondiging(const Experiment& experiment)
{
    return "Tellers op nul, groepen van " + std::to_string(experiment.Aantal()) + " personen";
}

std::string VoorleesTekst(std::string_view cel)
{
    constexpr std::string_view kSterren = "***";
    // Strictly longer, so a cell of just "***" is returned unchanged instead of announcing a
    // birthday without a number.
    if (cel.size() > kSterren.size() && cel.ends_with(kSterren))
        return std::string("gelijke verjaardag ")
            .append(cel.substr(0, cel.size() - kSterren.size()));
    return std::string(cel);
}

std::string VerloopTekst(const Experiment& experiment)
{
    // Selects the five-argument overload from verloop.h, so this is no recursion. It expects the
    // percentage on a scale of 0 to 100 but the chance from 0 to 1.
    return VerloopTekst(experiment.AantGroepen(), experiment.ProcGunstig(), experiment.Aantal(),
                        experiment.TheorKans(), experiment.Decimaalteken());
}

std::string VerloopTekstMetCode(const Experiment& experiment)
{
    std::string tekst = VerloopTekst(experiment);
    // An empty code leaves the sentence without its "; deelcode " tail.
    if (const std::string code = DeelcodeVan(experiment); !code.empty())
        tekst.append("; deelcode ").append(code);
    return tekst;
}

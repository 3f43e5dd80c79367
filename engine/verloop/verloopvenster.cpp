// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/verloop/verloopvenster.h"

#include "engine/common/teksten.h"
#include "engine/deelcode/deelcode.h"
#include "engine/experiment/voorlezen.h"
#include "engine/kans/probability.h"
#include "engine/verloop/verloopteksten.h"

// Answers the course window's events and supplies its texts and its plot from the experiment that
// hoofd_ holds, read anew at each call. Clicks return a Reactie with what to copy or announce. The
// only state used besides is the copied code, the last message and the code that message belongs
// to; both codes are compared with the current one when read, so a confirmation or message lapses
// once the run's code changes.
Verloopvenster::Verloopvenster(Hoofdvenster& hoofd)
    : hoofd_(hoofd)
{
}

Reactie Verloopvenster::TrekClick(std::int32_t groepen)
{
    return hoofd_.TrekGroepen(groepen);
}

Reactie Verloopvenster::KopieerCodeClick()
{
    Reactie reactie;
    reactie.klembord = Deelcode();
    // The copy counts as done before the clipboard has answered; KlembordGeweigerd takes that
    // back.
    gekopieerd_ = reactie.klembord;
    melding_.clear();
    // Without a code nothing is announced, and the empty gekopieerd_ leaves the button's usual
    // caption.
    if (!reactie.klembord.empty())
        reactie.aankondiging =
            std::string(verloopteksten::kGekopieerd) + GespeldeCode(reactie.klembord);
    return reactie;
}

Reactie Verloopvenster::KlembordGeweigerd()
{
    gekopieerd_.clear();
    melding_ = verloopteksten::kKlembordGeweigerd;
    meldingBij_ = Deelcode();
    Reactie reactie;
    reactie.aankondiging = melding_;
    return reactie;
}

void Verloopvenster::BevestigingVoorbij()
{
    // Only the button's caption goes back; a message stays.
    gekopieerd_.clear();
}

Reactie Verloopvenster::DelenMislukt()
{
    // gekopieerd_ is left alone, so a copy confirmed just before keeps its caption.
    melding_ = verloopteksten::kDelenMislukt;
    meldingBij_ = Deelcode();
    Reactie reactie;
    reactie.aankondiging = melding_;
    return reactie;
}

// The test for empty matters: without a code, an emptied gekopieerd_ would equal it and the button
// would claim a copy.
std::string Verloopvenster::KopieerKnopTekst() const
{
    // A code drawn on since is not the one on the clipboard.
    if (!gekopieerd_.empty() && gekopieerd_ == Deelcode())
        return std::string(verloopteksten::kKnopGekopieerd);
    return std::string(teksten::Van("KopieerCode"));
}

std::vector<std::string> Verloopvenster::KopieerKnopTeksten() const
{
    return {std::string(teksten::Van("KopieerCode")), std::string(verloopteksten::kKnopGekopieerd)};
}

// A message raised while there was no code is announced but not returned here, as meldingBij_ is
// then empty.
std::string Verloopvenster::DeelcodeMelding() const
{
    // Said of that code: a run drawn on or a new one leaves it behind.
    return !meldingBij_.empty() && meldingBij_ == Deelcode() ? melding_ : std::string();
}

// Without a code the text is empty too, not the opening words alone.
std::string Verloopvenster::DeelTekst() const
{
    const std::string code = Deelcode();
    return code.empty() ? code : std::string(verloopteksten::kDeelzin) + code;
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
    // logarithmic keeps its default of false, which CourseCurve needs for its linear placing of
    // groups.
    plot::PlotRequest aanvraag;
    aanvraag.width = breedte;
    aanvraag.height = hoogte;
    aanvraag.pixelRatio = pixelverhouding;
    aanvraag.groups = experiment.Verloop().AantGroepen();
    // Set even with no groups drawn, so the chance line and the band are asked for from the start.
    aanvraag.chance = BerekenKans(experiment.Aantal());
    aanvraag.description = GrafiekTitel();
    aanvraag.legend = {{plot::Role::Curve, std::string(teksten::Van("LegendeGunstig"))},
                       {plot::Role::Chance, std::string(teksten::Van("LegendeKans"))},
                       {plot::Role::Band, std::string(teksten::Van("LegendeBand"))}};
    aanvraag.xTitle = teksten::Van("AsGroepen");
    aanvraag.groupSeparator = std::move(groepscheiding);
    return aanvraag;
}

// grafiek should be laid out for the run as it now stands: its axis end is fixed, and groups drawn
// since could fall beyond it.
plot::Curve Verloopvenster::Curve(const plot::Plot& grafiek) const
{
    return plot::CourseCurve(grafiek, hoofd_.experiment().Verloop());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/hoofdvenster.h"

#include "engine/common/teksten.h"
#include "engine/experiment/voorlezen.h"

#include <algorithm>

Hoofdvenster::Hoofdvenster(std::string decimaalteken, Toevalsbron::Klok klok)
    : experiment_(std::move(decimaalteken), std::move(klok))
{
}

void Hoofdvenster::FormCreate()
{
    experiment_.Initialiseer();
    positie_ = Experiment::kStartAantal;
    geluidAan_ = false;
}

Reactie Hoofdvenster::UpDown1Getoond()
{
    Reactie reactie = ZetAantal(std::to_string(positie_));
    reactie.veld = std::to_string(positie_);
    return reactie;
}

Reactie Hoofdvenster::EdAantalChange(std::string_view veld)
{
    return ZetAantal(veld);
}

Reactie Hoofdvenster::ZetAantal(std::string_view veld)
{
    Reactie reactie;
    try {
        experiment_.ZetAantal(veld);
    } catch (const AantalFout& fout) {
        reactie.melding = std::string(fout.what()) + '.';
        // A number the grid has no room for gives way to the size in use, selected, so that the
        // field shows what counts and the next key replaces it. A text that is no number stays
        // as typed, to be corrected.
        if (fout.soort() == AantalFout::Soort::BuitenBereik) {
            reactie.veld = std::to_string(experiment_.Aantal());
            reactie.selecteerVeld = true;
        }
    }
    return reactie;
}

Reactie Hoofdvenster::UpDown1Click(int richting, std::string_view veld, bool uitVeld)
{
    if (experiment_.Weergave().Vergrendeld)
        return {};
    positie_ = Experiment::StapAantal(veld, positie_, richting);
    const std::string tekst = std::to_string(positie_);
    Reactie reactie;
    if (tekst != veld) {
        reactie = ZetAantal(tekst);
        reactie.veld = tekst;
    }
    // A screen reader speaks the value a spin control takes, but not the field's new text.
    if (uitVeld)
        reactie.waarde = tekst;
    return reactie;
}

std::int32_t Hoofdvenster::Waarde(std::string_view veld, std::int32_t positie)
{
    // One step up and down again: the field's number kept within the range, or the position.
    return Experiment::StapAantal(veld, positie, 0);
}

Reactie Hoofdvenster::BuAantGrClick()
{
    const bool gunstig = experiment_.TrekGroep();
    Reactie reactie;
    reactie.piep = gunstig && geluidAan_;
    reactie.aankondiging = TrekkingAankondiging(experiment_, gunstig);
    return reactie;
}

Reactie Hoofdvenster::NieuweGroep1Click()
{
    experiment_.NieuwAantal();
    Reactie reactie;
    reactie.aankondiging = NieuwAantalAankondiging(experiment_);
    return reactie;
}

Reactie Hoofdvenster::TrekGroepen(std::int32_t aantal)
{
    experiment_.TrekGroepen(aantal);
    Reactie reactie;
    // One sentence for the whole batch: where the run stands, as the plot describes it.
    reactie.aankondiging = VerloopTekst(experiment_);
    return reactie;
}

std::string Hoofdvenster::KnopBeschrijving() const
{
    return StandSamenvatting(experiment_);
}

const std::string& Hoofdvenster::UitslagTekst(Uitslag uitslag) const
{
    const Weergave& weergave = experiment_.Weergave();
    switch (uitslag) {
    case Uitslag::Labgun:
        return weergave.GunstigTekst;
    case Uitslag::Labproc:
        return weergave.ProcentTekst;
    case Uitslag::Labkans:
        break;
    }
    return weergave.KansTekst;
}

std::string Hoofdvenster::UitslagNaam(Uitslag uitslag) const
{
    const teksten::TekstNaam label = uitslag == Uitslag::Labgun ? teksten::TekstNaam("LbAantgelijk")
                                     : uitslag == Uitslag::Labproc ? teksten::TekstNaam("Lbproc")
                                                                   : teksten::TekstNaam("Lbresul");
    // The caption without its colon and doubled blanks: "Theoretische kans P(n)".
    std::string bijschrift;
    for (char teken : teksten::Van(label)) {
        if (teken == ' ' && (bijschrift.empty() || bijschrift.back() == ' '))
            continue;
        bijschrift += teken;
    }
    while (!bijschrift.empty() && (bijschrift.back() == ' ' || bijschrift.back() == ':'))
        bijschrift.pop_back();
    const std::string& tekst = UitslagTekst(uitslag);
    return tekst.empty() ? bijschrift : bijschrift + ": " + tekst;
}

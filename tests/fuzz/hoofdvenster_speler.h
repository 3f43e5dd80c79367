// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's actions for the fuzz targets of the main window and of the course window,
// played as the window plays them: the size field holds what was typed until the controller
// writes it, a key of a refused text ends the typing (the message takes the keys after it), and a
// disabled field or spin control takes nothing. After every step, Controleer checks what the
// window shows; a refused size changes nothing of the experiment.
#pragma once

#include "engine/experiment/hoofdvenster.h"
#include "require.h"
#include "venster_fuzzing.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzing {

inline constexpr std::string_view kSizes[] = {"23", "25",          "0",   "60", "61", "-1",
                                              "11", "10",          "1",   "4x", "",   " 5",
                                              "+7", "99999999999", "2.5", "5 ", "１"};

class HoofdvensterSpeler {
public:
    // The main window's actions; Stap takes one of them.
    static constexpr int kActies = 10;
    // Groups one input may draw in all: a few of the course window's batches.
    static constexpr std::int64_t kMaxGroepen = 5000;

    HoofdvensterSpeler()
        : hoofd_(",", [this] { return klok_; })
    {
    }

    void Start(std::uint32_t klok)
    {
        klok_ = klok;
        hoofd_.FormCreate();
        Voer(hoofd_.UpDown1Getoond());
    }

    Hoofdvenster& hoofd() { return hoofd_; }
    const std::string& veld() const { return veld_; }
    const Reactie& laatste() const { return laatste_; }

    // May a batch of that many groups still be drawn in this input?
    bool MagTrekken(std::int64_t groepen)
    {
        if (getrokken_ + groepen > kMaxGroepen)
            return false;
        getrokken_ += groepen;
        return true;
    }

    void Stap(FuzzedDataProvider& invoer, int actie)
    {
        const bool vergrendeld = hoofd_.experiment().Weergave().Vergrendeld;
        laatste_ = {};
        switch (actie) {
        case 0:
        case 1: {
            // Typed key by key, over the whole text (select all first) or after it.
            if (vergrendeld)
                return;
            if (actie == 0)
                veld_.clear();
            for (char teken : Typed(invoer, kSizes)) {
                veld_ += teken;
                if (!Typ())
                    break;
            }
            break;
        }
        case 2:
            // A paste over the whole text, or Backspace.
            if (vergrendeld)
                return;
            if (invoer.ConsumeBool())
                veld_ = Typed(invoer, kSizes);
            else if (!veld_.empty())
                veld_.pop_back();
            Typ();
            break;
        case 3:
        case 4: {
            // The spin control's arrows, or the field's own Up and Down keys.
            const bool uitVeld = invoer.ConsumeBool();
            Voer(hoofd_.UpDown1Click(actie == 3 ? 1 : -1, veld_, uitVeld));
            if (vergrendeld)
                Require(laatste_.veld == std::nullopt && laatste_.waarde.empty());
            break;
        }
        case 5:
            if (!MagTrekken(1))
                return;
            Voer(hoofd_.BuAantGrClick());
            Require(!laatste_.aankondiging.empty());
            break;
        case 6:
            Voer(hoofd_.NieuweGroep1Click());
            Require(!laatste_.aankondiging.empty());
            break;
        case 7:
            hoofd_.GeluidClick(invoer.ConsumeBool());
            break;
        case 8:
            // The clock moves on: the next reset seeds from it.
            klok_ = invoer.ConsumeIntegral<std::uint32_t>();
            break;
        default:
            // The spin control shown again, as after a restore.
            if (!vergrendeld)
                Voer(hoofd_.UpDown1Getoond());
            break;
        }
    }

    // What the experiment shows: changed by no refused size.
    std::string Experimentbeeld() const
    {
        const Experiment& experiment = hoofd_.experiment();
        const Weergave& weergave = experiment.Weergave();
        std::string beeld =
            std::to_string(experiment.Aantal()) + "|" + std::to_string(experiment.AantGroepen()) +
            "|" + std::to_string(experiment.AantGunstig()) + "|" + weergave.KnopTekst + "|" +
            weergave.GunstigTekst + "|" + weergave.ProcentTekst + "|" + weergave.KansTekst + "|" +
            (weergave.Vergrendeld ? "1" : "0") + (weergave.Nadruk ? "1" : "0");
        const TextTable& groep = experiment.GroepTabel();
        for (int rij = 0; rij < groep.rows(); ++rij)
            for (int kolom = 0; kolom < groep.columns(); ++kolom)
                beeld.append("|").append(groep.cell(kolom, rij));
        return beeld;
    }

    void Controleer() const
    {
        const Experiment& experiment = hoofd_.experiment();
        for (auto uitslag : {Hoofdvenster::Uitslag::Labgun, Hoofdvenster::Uitslag::Labproc,
                             Hoofdvenster::Uitslag::Labkans})
            Require(!hoofd_.UitslagNaam(uitslag).empty());
        Require(!hoofd_.KnopBeschrijving().empty());
        Require(!experiment.Weergave().KnopTekst.empty());
        Require(hoofd_.Positie() >= Experiment::kKleinsteAantal &&
                hoofd_.Positie() <= Experiment::kMaxPersonen);
        const std::int32_t waarde = Hoofdvenster::Waarde(veld_, hoofd_.Positie());
        Require(waarde >= Experiment::kKleinsteAantal && waarde <= Experiment::kMaxPersonen);

        const std::int32_t aantal = experiment.Aantal();
        Require(aantal >= 0 && aantal <= Experiment::kMaxPersonen);
        Require(experiment.AantGunstig() >= 0 &&
                experiment.AantGunstig() <= experiment.AantGroepen());
        Require(experiment.Verloop().AantGroepen() == experiment.AantGroepen());
        const TextTable& groep = experiment.GroepTabel();
        for (std::int32_t p = 1; p <= Experiment::kMaxPersonen; ++p) {
            Require(groep.cell(Experiment::NummerKolom(p), Experiment::Rij(p)).empty() ==
                    (p > aantal));
            Require(groep.cell(Experiment::DatumKolom(p), Experiment::Rij(p)).empty() ==
                    (p > aantal || experiment.AantGroepen() == 0));
        }
        if (experiment.AantGroepen() > 0)
            Require(experiment.Weergave().Vergrendeld);
    }

private:
    // The field's text as typed so far goes to the controller; false when it was refused.
    bool Typ()
    {
        const std::string voor = Experimentbeeld();
        Voer(hoofd_.EdAantalChange(veld_));
        if (laatste_.melding.empty())
            return true;
        Require(Experimentbeeld() == voor);
        return false;
    }

    void Voer(const Reactie& reactie)
    {
        laatste_ = reactie;
        if (reactie.veld)
            veld_ = *reactie.veld;
    }

    std::uint32_t klok_ = 0;
    Hoofdvenster hoofd_;
    std::string veld_;
    Reactie laatste_;
    std::int64_t getrokken_ = 0;
};

} // namespace fuzzing

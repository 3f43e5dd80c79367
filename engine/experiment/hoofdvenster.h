// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window does with each of the user's actions, and what each of its controls
// shows: the size field and its spin control, the draw button, the sound option, the three
// results and the two grids. The desktop window and the page only carry it out.
#pragma once

#include "engine/common/birthday.h"
#include "engine/common/reactie.h"
#include "engine/experiment/experiment.h"

#include <cstdint>
#include <string>
#include <string_view>

class Hoofdvenster {
public:
    // The results stand between their captions and the group grid, at these layout pixels: a
    // wider text is set narrower rather than run under the grid.
    static constexpr int kUitslagLinks = 140;
    static constexpr int kUitslagRechts = 190;

    // The three results, by the name of their label.
    enum class Uitslag { Labgun, Labproc, Labkans };

    // decimaalteken: the user's; klok seeds the draws (tests hand in a fixed time).
    explicit Hoofdvenster(std::string decimaalteken = ",",
                          Toevalsbron::Klok klok = MillisecondenSindsMiddernacht);

    // The window is made: the experiment initialised, the sound off.
    void FormCreate();
    // The spin control is first on screen and writes its position into the size field.
    Reactie UpDown1Getoond();
    // The size field's text changed by the user: a key, a paste, a cut.
    Reactie EdAantalChange(std::string_view veld);
    // One step up (+1) or down (-1) from what the field holds: by an arrow of the spin control,
    // or by the field's own up and down keys (uitVeld), which also say the new size.
    Reactie UpDown1Click(int richting, std::string_view veld, bool uitVeld = false);
    Reactie BuAantGrClick();
    Reactie NieuweGroep1Click();
    // Many groups at once (the course window's batches): shown and said once, without a tone.
    Reactie TrekGroepen(std::int32_t aantal);
    void GeluidClick(bool aan) { geluidAan_ = aan; }

    const Experiment& experiment() const { return experiment_; }
    bool GeluidAan() const { return geluidAan_; }
    // The spin control's position; its value as a screen reader hears it is the size the field
    // shows, kept within 11 to 60.
    std::int32_t Positie() const { return positie_; }
    static std::int32_t Waarde(std::string_view veld, std::int32_t positie);
    // The draw button's description: where the run stands.
    std::string KnopBeschrijving() const;
    // A result's text, and its accessible name: the text with its caption,
    // "Procent gunstige groepen: 52,5 %".
    const std::string& UitslagTekst(Uitslag uitslag) const;
    std::string UitslagNaam(Uitslag uitslag) const;

private:
    Reactie ZetAantal(std::string_view veld);

    Experiment experiment_;
    std::int32_t positie_ = Experiment::kStartAantal;
    bool geluidAan_ = false;
};

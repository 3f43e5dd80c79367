// SPDX-License-Identifier: GPL-3.0-or-later
// What the course window does and shows: the plot of the run's course, the batches of 10, 100 and
// 1000 groups, which the main window draws, and the run's share code with its copy and share
// buttons, which the page also shows under the main window's results on a phone.
#pragma once

#include "engine/common/reactie.h"
#include "engine/common/teksten.h"
#include "engine/experiment/hoofdvenster.h"
#include "engine/plot/plot_geometry.h"
#include "engine/plot/plot_series.h"

#include <cstdint>
#include <string>
#include <vector>

class Verloopvenster {
public:
    // The batches, by the name of their button.
    struct Trek {
        teksten::TekstNaam naam;
        std::int32_t groepen;
    };
    static constexpr Trek kTrekken[] = {{"Trek10", 10}, {"Trek100", 100}, {"Trek1000", 1000}};

    // hoofd: the main window, whose experiment is shown and draws the batches; it outlives this.
    explicit Verloopvenster(Hoofdvenster& hoofd);

    // Trek10Click, Trek100Click, Trek1000Click.
    Reactie TrekClick(std::int32_t groepen);
    // Code kopiëren: the code for the clipboard, and the sentence to say once the clipboard has
    // taken it. The copy button then reads "Gekopieerd" until the moment has passed
    // (BevestigingVoorbij) or the code has changed; a message of an earlier refusal goes.
    Reactie KopieerCodeClick();
    // The clipboard did not take the code that KopieerCodeClick gave: said, and shown by the code.
    Reactie KlembordGeweigerd();
    // The copy button's moment of "Gekopieerd" has passed.
    void BevestigingVoorbij();
    // The share sheet did not take the code, for another reason than the user's cancel: said, and
    // shown by the code. Delen itself opens the sheet with DeelTekst.
    Reactie DelenMislukt();

    // How long the copy button reads "Gekopieerd", in milliseconds: long enough to see, short
    // enough that a second press sees it again.
    static constexpr std::int32_t kBevestigingMs = 2000;
    // The copy button's caption: "Code kopiëren", or "Gekopieerd" for the moment after a copy.
    std::string KopieerKnopTekst() const;
    // Every caption the copy button can read: a view sizes the button to the widest of them, so
    // that it keeps its width while it reads "Gekopieerd".
    std::vector<std::string> KopieerKnopTeksten() const;
    // By the code: why copying or sharing it did not work, while it is still the run's code;
    // empty: nothing to say.
    std::string DeelcodeMelding() const;
    // What the share sheet sends: a short sentence with the code; empty before the first group.
    std::string DeelTekst() const;

    // The run's share code; empty before its first group.
    std::string Deelcode() const;
    // The code as a screen reader spells it, character by character: "2 3, streepje, ...".
    std::string DeelcodeGespeld() const;
    // Where the run stands, drawn above the plot's legend.
    std::string GrafiekTitel() const;
    // The plot's description for a screen reader: where the run stands, and its code.
    std::string GrafiekBeschrijving() const;

    // What to lay out for the plot at that size (in the view's units), the screen's pixels per
    // unit and the locale's thousands separator.
    plot::PlotRequest GrafiekAanvraag(double breedte, double hoogte, double pixelverhouding,
                                      std::string groepscheiding) const;
    plot::Curve Curve(const plot::Plot& grafiek) const;

    // The window's explanation ("Uitleg") for where the run stands now.
    std::string Uitleg() const;

private:
    Hoofdvenster& hoofd_;
    // The code that the clipboard took, while its button says so; empty: none.
    std::string gekopieerd_;
    // What DeelcodeMelding says, and the code it was said of.
    std::string melding_;
    std::string meldingBij_;
};

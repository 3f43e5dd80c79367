// SPDX-License-Identifier: GPL-3.0-or-later
// What the course window does and shows: the plot of the run's course, the batches of 10, 100 and
// 1000 groups, which the main window draws, and the run's share code with its copy button.
#pragma once

#include "engine/common/reactie.h"
#include "engine/common/teksten.h"
#include "engine/experiment/hoofdvenster.h"
#include "engine/plot/plot_geometry.h"
#include "engine/plot/plot_series.h"

#include <cstdint>
#include <string>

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
    Reactie KopieerCodeClick() const;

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

private:
    Hoofdvenster& hoofd_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The funnel of a class's runs of one group size: each counted run as a point (its groups, its
// percentage), the class's pooled result as a larger point at all the groups together, P(n) and
// the 95 % band that narrows around it, on the same axes as the course of a run.
#pragma once

#include "engine/klasresultaat/klasresultaat.h"
#include "engine/plot/plot_geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Trechter {
    std::int32_t aantal = 0;
    double kans = 0.0;                // P(aantal), 0 to 1
    std::vector<plot::Point> runs;    // (groups, percent) of every counted run of this size
    std::optional<plot::Point> samen; // the pooled result; none before the first counted run

    // Runs with the same result (as many groups, as many favourable) lie on one dot: each such
    // dot, with how many runs share it, in the order of its first run.
    struct Samenvallend {
        plot::Point punt;
        std::int32_t keer = 0;
    };
    std::vector<Samenvallend> samenvallend;
};

// The count drawn beside a dot that several runs share, laid out in a plot: where its text starts
// (left end, the text's middle height) and the text, "3×". Never a student's name: only how many.
struct Telling {
    plot::Point plaats;
    std::string tekst;
};
std::vector<Telling> TrechterTellingen(const plot::Plot& grafiek, const Trechter& trechter);

Trechter TrechterVan(const Klasresultaat& klas, std::int32_t aantal);

// The sizes of which the class has counted runs, smallest first: the funnels there are to show.
std::vector<std::int32_t> TrechterAantallen(const Klasresultaat& klas);

// What to lay out for the funnel in a plot of that size: the groups on a logarithmic axis that
// reaches the pooled result; legend and axis title from the program's texts.
plot::PlotRequest TrechterAanvraag(const Trechter& trechter, double breedte, double hoogte,
                                   double pixelverhouding, std::string groepscheiding);

// SPDX-License-Identifier: GPL-3.0-or-later
// The 95 % band around an exact chance: where the counted percentage should fall after so many
// groups. The course plot, the class's totals and funnel and the further questions all use it.
#pragma once

// Where the percentage of favourable groups falls in 95 % of runs of that many groups, by the
// normal approximation: P(n) ± 1.96 · √(P(n)(1 − P(n)) / groepen), in percent and within 0 to 100.
// Without groups the band is all of 0 to 100. groepen may be fractional, so that a plot can draw
// the band as a smooth funnel.
struct Band {
    double onder;
    double boven;
};
Band Band95(double kans, double groepen);

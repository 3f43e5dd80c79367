// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of both windows. The layout was drawn in MS Sans Serif and Arial; where a machine
// lacks them, one installed stand-in takes their place, set as much narrower as it runs wider,
// so that every label keeps its designed width.
#pragma once

#include <QFont>

#include <optional>
#include <span>

class QString;

namespace fonts {

// MS Sans Serif, 11 pixels: the font of both windows and all their labels.
QFont window();
// MS Sans Serif, 15 pixels: the three result texts.
QFont result();
// MS Sans Serif, 12 pixels: the group grid, narrowed further where needed so that the widest
// date fits a cell; at a zoom, the same at that many times the size.
QFont grid(double zoom = 1);
// MS Sans Serif, 13 pixels: the explanation in the information window.
QFont memo();
// Arial at a pixel height: the formula and its caption.
QFont arial(int pixels, bool italic = false);
// The plot of the course: Arial at a pixel height that grows with the plot, for a projected
// picture.
QFont plot(int pixels);

// The given family standing in for MS Sans Serif at a pixel height: set as much narrower as a
// text of the layout runs wider in it than its designed width. The windows use the first
// installed of MS Sans Serif and its usual stand-ins.
QFont standInForMsSansSerif(const QString& family, int pixels);

// The font, set narrower where needed (down to three quarters) so that text fits the width.
QFont narrowedToFit(QFont font, const QString& text, int width);

// How narrow a stand-in is set, as measured on its installed font: for the windows' font, for the
// formula's and for the group grid's at its designed size. 0 where it needs no narrowing: then it
// is left unset, as wide as the text around it.
struct Stretches {
    int window = 100; // MS Sans Serif's stand-in, as Label4 measures it
    int arial = 100;  // Arial's stand-in, as Label10 measures it
    int grid = 100;   // the grid's 12 pixels, narrowed from the window's so that every date fits
    friend bool operator==(const Stretches&, const Stretches&) = default;
};

// Measuring a font engine per setting tried, and every date, costs start-up time; so the program
// keeps what measuring gave on the stand-ins its packages bring (Liberation Sans, DejaVu Sans), for
// the revision of the font and the Qt version they were measured with.
struct KnownStandIn {
    const char* family;
    int revision; // of every face of the family, as fontconfig reports it
    const char* qtVersion;
    Stretches stretches;
};
std::span<const KnownStandIn> knownStandIns();

// What measuring the family gives now.
Stretches measuredStretches(const QString& family);
// The family's known stretches where its installed font and Qt are those they were measured with;
// none elsewhere, where the program measures instead.
std::optional<Stretches> knownStretches(const QString& family);
// The revision every installed face of the family has, or -1 where it cannot be told (no such
// family, faces of different revisions, a system without fontconfig).
int installedRevision(const QString& family);

} // namespace fonts

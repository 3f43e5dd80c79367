// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of both windows. The layout was drawn in MS Sans Serif and Arial; where a machine
// lacks them, one installed stand-in takes their place, set as much narrower as it runs wider,
// so that every label keeps its designed width.
#pragma once

#include <QFont>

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

} // namespace fonts

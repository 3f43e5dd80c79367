// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/style/colours.h"

#include <algorithm>
#include <cmath>

namespace colours {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);
const QColor kScrollBarGrey(200, 200, 200);
const QColor kFormulaPaper(212, 208, 200);
const QColor kFormulaInk(16, 16, 16);

const QColor kPlotPaper(255, 255, 255);
const QColor kPlotInk(32, 32, 32);
const QColor kCurve(0, 114, 178);
const QColor kChance(213, 94, 0);
const QColor kBand(248, 221, 200);
const QColor kBandEdge(232, 163, 120);
const QColor kPlotGrid(222, 222, 222);

// Where a colour has to be found rather than kept, it is given some room above the least
// contrast, so that its thin strokes, softened at their edges, still read as well.
constexpr double kChosenText = 7.0;

double luminance(QColor colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor mixed(QColor from, QColor to, double share)
{
    const auto channel = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

} // namespace

double contrast(QColor a, QColor b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool isLight(const QPalette& palette)
{
    return luminance(palette.color(QPalette::Window)) >
           luminance(palette.color(QPalette::WindowText));
}

QColor standingOut(QColor colour, QColor background, double ratio)
{
    if (contrast(colour, background) >= ratio)
        return colour;
    // Towards white on a dark background and towards black on a light one, along the colour's
    // lightness: the least change that reaches the ratio.
    const bool lighter = contrast(Qt::white, background) >= contrast(Qt::black, background);
    const QColor end = lighter ? QColor(Qt::white) : QColor(Qt::black);
    if (contrast(end, background) < ratio)
        return end;
    const float hue = colour.hslHueF();
    const float saturation = colour.hslSaturationF();
    float near = colour.lightnessF();
    float far = lighter ? 1.0F : 0.0F;
    for (int step = 0; step < 24; ++step) {
        const float middle = (near + far) / 2;
        if (contrast(QColor::fromHslF(hue, saturation, middle), background) >= ratio)
            far = middle;
        else
            near = middle;
    }
    QColor found = QColor::fromHslF(hue, saturation, far);
    // Rounding to eight bits a channel may take a hair of contrast away.
    while (contrast(found, background) < ratio && found != end)
        found = mixed(found, end, 0.05);
    return found;
}

QPalette withTextOn(QPalette palette, const Pair& pair)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, pair.text);
        palette.setColor(group, QPalette::Base, pair.background);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, pair.background);
    return palette;
}

Pair cells(const QPalette& palette, QColor designedBackground)
{
    const QColor text = palette.color(QPalette::Text);
    if (isLight(palette) && contrast(text, designedBackground) >= kText)
        return {text, designedBackground};
    const QColor base = palette.color(QPalette::Base);
    return {standingOut(text, base, kText), base};
}

QColor groupGridBackground()
{
    return kSilver;
}

QColor chanceTableBackground()
{
    return kScrollBarGrey;
}

QColor emphasis(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    return contrast(kNavy, window) >= kText ? kNavy : standingOut(kNavy, window, kChosenText);
}

Pair explanation(const QPalette& palette)
{
    const QColor paper = palette.color(QPalette::ToolTipBase);
    return {contrast(kBlue, paper) >= kText ? kBlue : standingOut(kBlue, paper, kChosenText),
            paper};
}

QColor explanationOnWindow(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    return contrast(kBlue, window) >= kText ? kBlue : standingOut(kBlue, window, kChosenText);
}

Pair formula(const QPalette& palette)
{
    if (isLight(palette))
        return {kFormulaInk, kFormulaPaper};
    const QColor base = palette.color(QPalette::Base);
    return {standingOut(palette.color(QPalette::Text), base, kText), base};
}

PlotColours plot(const QPalette& palette)
{
    const bool light = isLight(palette);
    const QColor paper = light ? kPlotPaper : palette.color(QPalette::Base);
    const QColor ink = light ? kPlotInk : standingOut(palette.color(QPalette::Text), paper, kText);
    PlotColours plot;
    plot.background = paper;
    plot.ink = ink;
    plot.pooled = ink;
    // Grid lines only help the eye along; they stay faint.
    plot.grid = light ? kPlotGrid : mixed(paper, ink, 0.25);
    // The band is a pale wash of the chance's colour; the lines that run in it stand out from
    // the wash as well as from the paper.
    const QColor chanceHue = standingOut(kChance, paper, kGraphic);
    plot.band = light ? kBand : mixed(paper, chanceHue, 0.3);
    const auto standingOutOfBoth = [&](QColor colour) {
        return standingOut(standingOut(colour, paper, kGraphic), plot.band, kGraphic);
    };
    plot.bandEdge = standingOutOfBoth(kBandEdge);
    plot.curve = standingOutOfBoth(kCurve);
    plot.chance = standingOutOfBoth(chanceHue);
    plot.run = plot.curve;
    return plot;
}

PlotColours plotOnPaper()
{
    QPalette paper;
    paper.setColor(QPalette::Window, kPlotPaper);
    paper.setColor(QPalette::WindowText, kPlotInk);
    return plot(paper);
}

} // namespace colours

PlotColours PlotColours::standard()
{
    return colours::plotOnPaper();
}

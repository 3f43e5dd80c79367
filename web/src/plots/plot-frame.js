// SPDX-License-Identifier: GPL-3.0-or-later
// The strokes of what every laid-out plot has around its series: the grid, the 95 % band, P(n)'s
// line, the axes with their ticks and labels, the description above the plot and the legend. The
// plot comes laid out from the engine's window controller (web/binding/plot.h): points [x, y],
// lines [from, to], rectangles [left, top, width, height], texts {text, at}.
import {rasterLijn} from './device-pixels.js';
import {kleuren} from './plot-colours.js';

// Straight lines, [[x1, y1], [x2, y2]] each, stroked as one path.
export function lijnen(context, lijst) {
    context.beginPath();
    for (const [[x1, y1], [x2, y2]] of lijst) {
        context.moveTo(x1, y1);
        context.lineTo(x2, y2);
    }
    context.stroke();
}

export function tekst(context, {text, at}) {
    context.fillText(text, at[0], at[1]);
}

// Grid lines on whole pixels, one pixel wide.
export function tekenRaster(context, raster) {
    context.strokeStyle = kleuren.rasterlijn;
    context.lineWidth = 1;
    lijnen(context, raster.map(rasterLijn));
}

// The band: its outline is its upper edge and its lower edge backwards; the edges drawn at half
// the width of the plot's lines.
export function tekenBand(context, {bandUpper: bandBoven, bandLower: bandOnder, lineWidth: lijn}) {
    if (bandBoven.length === 0)
        return;
    const pad = (punten) => {
        for (const [x, y] of punten)
            context.lineTo(x, y);
    };
    context.beginPath();
    pad(bandBoven);
    pad(bandOnder.slice().reverse());
    context.closePath();
    context.fillStyle = kleuren.band;
    context.fill();
    context.strokeStyle = kleuren.bandRand;
    context.lineWidth = Math.max(1, lijn / 2);
    context.lineJoin = 'round';
    for (const rand of [bandBoven, bandOnder]) {
        context.beginPath();
        pad(rand);
        context.stroke();
    }
}

// P(n)'s line.
export function tekenKanslijn(context, {chanceLine: kanslijn, lineWidth: lijn}) {
    if (!kanslijn)
        return;
    context.strokeStyle = kleuren.chance;
    context.lineWidth = lijn;
    context.lineCap = 'butt';
    lijnen(context, [kanslijn]);
}

// The axes with their ticks, the ticks' numbers and the title of the x-axis.
export function tekenAssen(context, grafiek, letter) {
    const strepen = [...grafiek.yTicks, ...grafiek.xTicks];
    context.font = letter;
    context.fillStyle = kleuren.inkt;
    context.strokeStyle = kleuren.inkt;
    context.lineWidth = 1;
    context.lineCap = 'butt';
    lijnen(context, [...grafiek.axes, ...strepen.map(({mark}) => mark)]);
    context.textBaseline = 'alphabetic';
    context.textAlign = 'left';
    for (const {label} of strepen)
        tekst(context, label);
    tekst(context, grafiek.xTitle);
}

// The description in bold above the plot, on the lines the engine broke it into (the accessible
// description keeps all of it), and the legend: a sample of each role with its text.
export function tekenLegende(context, grafiek, letter, titelLetter) {
    context.font = titelLetter;
    context.fillStyle = kleuren.inkt;
    context.textAlign = 'left';
    for (const regel of grafiek.description)
        tekst(context, regel);
    context.font = letter;
    for (const {role: rol, swatch: [links, boven, breedte, hoogte], label} of grafiek.legend) {
        if (rol === 'band') {
            context.fillStyle = kleuren.band;
            context.fillRect(links, boven, breedte, hoogte);
            context.strokeStyle = kleuren.bandRand;
            context.lineWidth = 1;
            context.strokeRect(links + 0.5, boven + 0.5, breedte - 1, hoogte - 1);
        } else if (rol === 'run' || rol === 'pooled') {
            // A point as the plot's marks are: a student's run, or the class's larger one.
            context.fillStyle = kleuren[rol];
            context.beginPath();
            context.arc(links + breedte / 2, boven + hoogte / 2, hoogte / (rol === 'run' ? 2 : 1.5),
                        0, 2 * Math.PI);
            context.fill();
        } else {
            context.fillStyle = kleuren[rol];
            context.fillRect(links, boven, breedte, hoogte);
        }
        context.fillStyle = kleuren.inkt;
        tekst(context, label);
    }
}

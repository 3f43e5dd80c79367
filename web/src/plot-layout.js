// SPDX-License-Identifier: GPL-3.0-or-later
// The course plot's view model: where everything stands in a plot of a given size, and the
// curve reduced to the screen's pixel columns. Plain numbers, without a canvas: the text widths
// come from the measuring context that the caller passes in.

export const grafiekLetter = 'Arial, "Liberation Sans", Arimo, Helvetica, sans-serif';

// Where everything stands in a plot of breedte x hoogte CSS pixels with that many groups. All of
// it, text included, scales with the plot's size. context measures the text; getal formats the
// axes' numbers; teksten holds the legend's and the axis's texts.
export function grafiekIndeling(engine, context, breedte, hoogte, groepen, teksten, getal) {
    const pixels = Math.min(40, Math.max(11, Math.floor(Math.min(breedte / 45, hoogte / 26))));
    const letter = pixels + 'px ' + grafiekLetter;
    const titelLetter = 'bold ' + letter;
    context.font = titelLetter;
    const titelMaat = context.measureText('Hg');
    context.font = letter;
    const maat = context.measureText('Hg');
    const regel = maat.fontBoundingBoxAscent + maat.fontBoundingBoxDescent;
    const pad = pixels * 0.6;
    const indeling = {
        letter,
        titelLetter,
        pixels,
        regel,
        stijging: maat.fontBoundingBoxAscent,
        daling: maat.fontBoundingBoxDescent,
        lijn: Math.max(2, pixels / 7),
        streep: pixels * 0.4,
        beschrijvingOp: {x: pad, y: pad + titelMaat.fontBoundingBoxAscent},
        beschrijvingBreedte: breedte - 2 * pad,
        legende: [],
    };
    let boven = pad + titelMaat.fontBoundingBoxAscent + titelMaat.fontBoundingBoxDescent + pad * 0.4;

    // The legend runs on to a new line where the plot is too narrow for it.
    const stalenBreedte = pixels * 1.8;
    const xHoogte = context.measureText('x').actualBoundingBoxAscent;
    let x = pad;
    for (const [staal, naam] of [['curve', 'LegendeGunstig'], ['kans', 'LegendeKans'],
                                 ['band', 'LegendeBand']]) {
        const tekst = teksten[naam];
        const itemBreedte = stalenBreedte + pixels * 0.4 + context.measureText(tekst).width;
        if (x > pad && x + itemBreedte > breedte - pad) {
            x = pad;
            boven += regel;
        }
        const staalHoogte = staal === 'band' ? xHoogte * 1.4 : indeling.lijn;
        indeling.legende.push({
            staal,
            tekst,
            vak: {x, y: boven + (regel - staalHoogte) / 2, breedte: stalenBreedte, hoogte: staalHoogte},
            tekstOp: {x: x + stalenBreedte + pixels * 0.4, y: boven + maat.fontBoundingBoxAscent},
        });
        x += itemBreedte + pixels * 1.2;
    }
    boven += regel + pad;

    indeling.over = engine.asEinde(groepen);
    const groepLabel = context.measureText(getal.format(indeling.over)).width;
    const links = pad + context.measureText(getal.format(100) + ' %').width + indeling.streep +
                  pad * 0.5;
    const rechts = breedte - Math.max(pad, groepLabel / 2 + pad * 0.5);
    const onder = hoogte - (pad + 2 * regel + pad * 0.3 + indeling.streep);
    indeling.vlak = {
        links,
        boven,
        breedte: Math.max(1, rechts - links),
        hoogte: Math.max(1, onder - boven),
    };
    // Numbers at round steps, with at least two font sizes of room between them.
    const passend = Math.max(1, Math.floor(indeling.vlak.breedte / (groepLabel + 2 * pixels)));
    indeling.groepStap = engine.rondeStap(indeling.over / passend);
    const rijNodig = regel * 1.3;
    indeling.procentStap = indeling.vlak.hoogte / 10 >= rijNodig  ? 10
                           : indeling.vlak.hoogte / 5 >= rijNodig ? 20
                                                                 : 50;
    const {vlak, over} = indeling;
    indeling.x = (g) => vlak.links + (g / over) * vlak.breedte;
    indeling.y = (procent) => vlak.boven + vlak.hoogte - (procent / 100) * vlak.hoogte;
    return indeling;
}

// Whether the curve's points lie less than three of the screen's pixels apart (k of them per CSS
// pixel): then it is drawn per pixel column rather than as a line through every point.
export function perKolom(verloop, vlak, k) {
    return verloop.punten.length * 3 > vlak.breedte * k;
}

// The curve per column of the screen's pixels: for each column that holds points, its centre x,
// the lowest and highest point in it and the point where the curve leaves it. One pass over the
// points however many groups there are. A run whose store is not full yet ends at its last group.
export function curveKolommen(verloop, vlak, over, k) {
    const {punten, stap, groepen, laatste} = verloop;
    const pixelsPerGroep = vlak.breedte / over;
    const kolommen = Math.ceil(vlak.breedte * k);
    const uit = [];
    let begin = 0;
    for (let kolom = 0; kolom < kolommen && begin < punten.length; ++kolom) {
        // Points whose group lies left of the column's right edge; the last column takes the
        // rest, the point at the axis's end included.
        const rand = (kolom + 1) / k / pixelsPerGroep / stap;
        const eind = kolom === kolommen - 1
                         ? punten.length
                         : Math.min(Math.max(Math.ceil(rand) - 1, begin), punten.length);
        if (eind === begin)
            continue;
        let laagste = punten[begin];
        let hoogste = laagste;
        for (let i = begin + 1; i < eind; ++i) {
            const punt = punten[i];
            if (punt < laagste)
                laagste = punt;
            else if (punt > hoogste)
                hoogste = punt;
        }
        uit.push({x: vlak.links + (kolom + 0.5) / k, laagste, hoogste, verlatend: punten[eind - 1]});
        begin = eind;
    }
    if (punten.length * stap < groepen)
        uit.push({x: vlak.links + groepen * pixelsPerGroep, laagste: laatste, hoogste: laatste,
                  verlatend: laatste});
    return uit;
}

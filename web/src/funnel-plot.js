// SPDX-License-Identifier: GPL-3.0-or-later
// The class's funnel on its canvas: every counted run of one size as a point (groups,
// percentage), the class's pooled result as a larger mark, P(n) as a line and the 95 % band
// around it narrowing into a funnel. The engine lays all of it out (plot geometry, as plain
// numbers); this view measures the font, picks the colours and strokes what it is given. It paints
// at the screen's pixels, at most once a frame and only while it is shown.
import {grafiekLetter, kleuren, letterMaten, opSchermPixels, tekenAssen, tekenBand, tekenKanslijn,
        tekenLegende, tekenPlanning, tekenRaster} from './canvas-plot.js';
import {kopieerPlaatje} from './clipboard.js';

export function Trechter(engine, canvas, beschrijving, decimaalteken, scheidingsteken) {
    let context = null;
    let aantal = 0;

    const plan = tekenPlanning(canvas, teken);
    // Ctrl+C copies the picture, for a slide or a worksheet.
    canvas.addEventListener('keydown', (event) => {
        if ((event.ctrlKey || event.metaKey) && !event.altKey && (event.key === 'c' || event.key === 'C')) {
            event.preventDefault();
            kopieerPlaatje(canvas);
        }
    });

    function teken() {
        if (!context)
            context = canvas.getContext('2d', {alpha: false});
        const scherm = opSchermPixels(canvas, context);
        if (!scherm)
            return;
        const {breedte, hoogte, dichtheid} = scherm;
        const letter = engine.letterPixels(breedte, hoogte) + 'px ' + grafiekLetter;
        const titelLetter = 'bold ' + letter;
        const maten = {...letterMaten(context, letter, titelLetter),
                       breedte: (woord) => context.measureText(woord).width};
        const g = engine.klas.trechterGrafiek(aantal, breedte, hoogte, dichtheid, maten, scheidingsteken);

        context.fillStyle = '#fff';
        context.fillRect(0, 0, breedte, hoogte);
        tekenRaster(context, g.raster);
        if (aantal > 0) {
            tekenBand(context, g);
            tekenKanslijn(context, g);
            tekenMarkeringen(g.runs, kleuren.run);
            if (g.samen)
                tekenMarkeringen(g.samen, kleuren.samen);
        }
        tekenAssen(context, g, letter);
        tekenLegende(context, g, beschrijving.textContent, letter, titelLetter);

        // Where the plot's area stands, for whoever checks its pixels.
        const vlakTekst = g.vlak.join(' ');
        if (canvas.dataset.vlak !== vlakTekst)
            canvas.dataset.vlak = vlakTekst;
        canvas.dataset.over = String(g.over);
    }

    function tekenMarkeringen({straal, middens}, kleur) {
        context.fillStyle = kleur;
        context.beginPath();
        for (const [x, y] of middens) {
            context.moveTo(x + straal, y);
            context.arc(x, y, straal, 0, 2 * Math.PI);
        }
        context.fill();
    }

    return {
        element: canvas,
        // Shows the funnel of that size; 0 before the first counted code.
        toon(nieuwAantal) {
            aantal = nieuwAantal;
            const tekst = aantal > 0 ? engine.klas.trechterTekst(aantal, decimaalteken) : '';
            if (beschrijving.textContent !== tekst)
                beschrijving.textContent = tekst;
            plan();
        },
    };
}

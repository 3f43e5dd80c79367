// SPDX-License-Identifier: GPL-3.0-or-later
// The class's funnel on its canvas: every counted run of one size as a point (groups,
// percentage), the class's pooled result as a larger mark, P(n) as a line and the 95 % band
// around it narrowing into a funnel. The engine lays all of it out (plot geometry, as plain
// numbers); this view measures the font, picks the colours and strokes what it is given. It paints
// at the screen's pixels, at most once a frame and only while it is shown.
import {kopieerPlaatje} from './clipboard.js';
import {grafiekLetter, kleuren} from './plot.js';
import {schaalFactor} from './scale.js';

export function Trechter(engine, canvas, beschrijving, decimaalteken, scheidingsteken) {
    let context = null;
    let aantal = 0;
    let gepland = false;

    function plan() {
        if (gepland)
            return;
        gepland = true;
        requestAnimationFrame(teken);
    }
    new ResizeObserver(plan).observe(canvas);
    window.addEventListener('schaal', plan);
    // Ctrl+C copies the picture, for a slide or a worksheet.
    canvas.addEventListener('keydown', (event) => {
        if ((event.ctrlKey || event.metaKey) && !event.altKey && (event.key === 'c' || event.key === 'C')) {
            event.preventDefault();
            kopieerPlaatje(canvas);
        }
    });

    function maten(letter, titelLetter) {
        context.font = titelLetter;
        const titel = context.measureText('Hg');
        context.font = letter;
        const maat = context.measureText('Hg');
        return {
            stijging: maat.fontBoundingBoxAscent,
            daling: maat.fontBoundingBoxDescent,
            regel: maat.fontBoundingBoxAscent + maat.fontBoundingBoxDescent,
            xHoogte: context.measureText('x').actualBoundingBoxAscent,
            titelStijging: titel.fontBoundingBoxAscent,
            titelRegel: titel.fontBoundingBoxAscent + titel.fontBoundingBoxDescent,
            breedte: (tekst) => context.measureText(tekst).width,
        };
    }

    function teken() {
        gepland = false;
        const breedte = canvas.clientWidth;
        const hoogte = canvas.clientHeight;
        if (breedte === 0 || hoogte === 0)
            return;
        if (!context)
            context = canvas.getContext('2d', {alpha: false});
        const dichtheid = schaalFactor() * (window.devicePixelRatio || 1);
        const kolommen = Math.max(1, Math.round(breedte * dichtheid));
        const rijen = Math.max(1, Math.round(hoogte * dichtheid));
        if (canvas.width !== kolommen || canvas.height !== rijen) {
            canvas.width = kolommen;
            canvas.height = rijen;
        }
        context.setTransform(kolommen / breedte, 0, 0, rijen / hoogte, 0, 0);
        const letter = engine.letterPixels(breedte, hoogte) + 'px ' + grafiekLetter;
        const titelLetter = 'bold ' + letter;
        const g = engine.klas.trechterGrafiek(aantal, breedte, hoogte, dichtheid,
                                               maten(letter, titelLetter), scheidingsteken);

        context.fillStyle = '#fff';
        context.fillRect(0, 0, breedte, hoogte);
        tekenAchtergrond(g);
        if (aantal > 0) {
            tekenMarkeringen(g.runs, kleuren.run);
            if (g.samen)
                tekenMarkeringen(g.samen, kleuren.samen);
        }
        tekenVoorgrond(g, letter, titelLetter);

        // Where the plot's area stands, for whoever checks its pixels.
        const vlakTekst = g.vlak.join(' ');
        if (canvas.dataset.vlak !== vlakTekst)
            canvas.dataset.vlak = vlakTekst;
        canvas.dataset.over = String(g.over);
    }

    const lijnen = (items) => {
        for (const [van, naar] of items) {
            context.moveTo(van[0], van[1]);
            context.lineTo(naar[0], naar[1]);
        }
    };
    const pad = (punten) => {
        for (const [x, y] of punten)
            context.lineTo(x, y);
    };

    function tekenAchtergrond(g) {
        // Grid lines on whole pixels, one pixel wide.
        context.strokeStyle = kleuren.rasterlijn;
        context.lineWidth = 1;
        context.beginPath();
        for (const [van, naar] of g.raster) {
            if (van[1] === naar[1]) {
                const y = Math.round(van[1]) + 0.5;
                context.moveTo(van[0], y);
                context.lineTo(naar[0], y);
            } else {
                const x = Math.round(van[0]) + 0.5;
                context.moveTo(x, van[1]);
                context.lineTo(x, naar[1]);
            }
        }
        context.stroke();
        if (aantal === 0)
            return;
        if (g.bandBoven.length > 0) {
            context.beginPath();
            pad(g.bandBoven);
            pad([...g.bandOnder].reverse());
            context.closePath();
            context.fillStyle = kleuren.band;
            context.fill();
            context.strokeStyle = kleuren.bandRand;
            context.lineWidth = Math.max(1, g.lijn / 2);
            context.lineJoin = 'round';
            for (const rand of [g.bandBoven, g.bandOnder]) {
                context.beginPath();
                pad(rand);
                context.stroke();
            }
        }
        if (g.kanslijn) {
            context.strokeStyle = kleuren.kans;
            context.lineWidth = g.lijn;
            context.lineCap = 'butt';
            context.beginPath();
            lijnen([g.kanslijn]);
            context.stroke();
        }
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

    function tekenVoorgrond(g, letter, titelLetter) {
        context.font = letter;
        context.fillStyle = kleuren.inkt;
        context.strokeStyle = kleuren.inkt;
        context.lineWidth = 1;
        context.lineCap = 'butt';
        context.beginPath();
        lijnen(g.assen);
        for (const streep of [...g.yStrepen, ...g.xStrepen])
            lijnen([streep.streep]);
        context.stroke();
        context.textAlign = 'left';
        context.textBaseline = 'alphabetic';
        for (const {label} of [...g.yStrepen, ...g.xStrepen])
            context.fillText(label.tekst, label.op[0], label.op[1]);
        context.fillText(g.xTitel.tekst, g.xTitel.op[0], g.xTitel.op[1]);

        context.font = titelLetter;
        context.fillText(ingekort(beschrijving.textContent, g.beschrijvingBreedte),
                         g.beschrijvingOp[0], g.beschrijvingOp[1]);
        context.font = letter;
        for (const {rol, vak: [x, y, b, h], label} of g.legende) {
            if (rol === 'band') {
                context.fillStyle = kleuren.band;
                context.fillRect(x, y, b, h);
                context.strokeStyle = kleuren.bandRand;
                context.strokeRect(x + 0.5, y + 0.5, b - 1, h - 1);
            } else if (rol === 'run' || rol === 'samen') {
                context.fillStyle = rol === 'run' ? kleuren.run : kleuren.samen;
                context.beginPath();
                context.arc(x + b / 2, y + h / 2, h / (rol === 'run' ? 2 : 1.5), 0, 2 * Math.PI);
                context.fill();
            } else {
                context.fillStyle = kleuren[rol];
                context.fillRect(x, y, b, h);
            }
            context.fillStyle = kleuren.inkt;
            context.fillText(label.tekst, label.op[0], label.op[1]);
        }
    }

    // A description too long for the plot's width ends in an ellipsis there; the accessible
    // description keeps all of it.
    function ingekort(tekst, breedte) {
        if (context.measureText(tekst).width <= breedte)
            return tekst;
        let lengte = tekst.length;
        while (lengte > 0 && context.measureText(tekst.slice(0, lengte) + '…').width > breedte)
            --lengte;
        return tekst.slice(0, lengte) + '…';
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of the run's course on its canvas, drawn as the desktop's plot is: the percentage
// after each group, P(n) as a horizontal line and the 95 % band around it, axes and a legend,
// where plot-layout.js puts them. It paints at the screen's own pixels, at most once a frame and
// only while it is shown; the engine's description of where the run stands is its accessible
// description and its title.
import {getalNotatie} from './locale.js';
import {curveKolommen, grafiekIndeling, perKolom} from './plot-layout.js';
import {schaalFactor} from './scale.js';

// Colours that people with the common colour vision deficiencies tell apart (Okabe and Ito's
// palette).
const kleuren = {
    curve: 'rgb(0, 114, 178)',
    kans: 'rgb(213, 94, 0)',
    band: 'rgb(248, 221, 200)',
    bandRand: 'rgb(232, 163, 120)',
    rasterlijn: 'rgb(222, 222, 222)',
    inkt: 'rgb(32, 32, 32)',
};

export function Grafiek(engine, canvas, beschrijving) {
    const teksten = {};
    for (const naam of ['LegendeGunstig', 'LegendeKans', 'LegendeBand', 'AsGroepen'])
        teksten[naam] = engine.vasteTekst(naam);
    let context = null;
    let getal = null;
    let gepland = false;
    let omschrijving = '';

    function plan() {
        if (gepland)
            return;
        gepland = true;
        requestAnimationFrame(teken);
    }
    new ResizeObserver(plan).observe(canvas);
    window.addEventListener('schaal', plan);

    function teken() {
        gepland = false;
        const breedte = canvas.clientWidth;
        const hoogte = canvas.clientHeight;
        if (breedte === 0 || hoogte === 0)
            return;
        if (!context) {
            context = canvas.getContext('2d', {alpha: false});
            getal = getalNotatie(navigator.language);
        }
        const dichtheid = schaalFactor() * (window.devicePixelRatio || 1);
        const kolommen = Math.max(1, Math.round(breedte * dichtheid));
        const rijen = Math.max(1, Math.round(hoogte * dichtheid));
        if (canvas.width !== kolommen || canvas.height !== rijen) {
            canvas.width = kolommen;
            canvas.height = rijen;
        }
        const k = kolommen / breedte;
        context.setTransform(k, 0, 0, rijen / hoogte, 0, 0);

        const verloop = engine.verloop();
        const indeling = grafiekIndeling(engine, context, breedte, hoogte, verloop.groepen, teksten, getal);
        context.fillStyle = '#fff';
        context.fillRect(0, 0, breedte, hoogte);
        tekenRaster(indeling);
        const kans = engine.kans();
        tekenBand(indeling, kans);
        context.strokeStyle = kleuren.kans;
        context.lineWidth = indeling.lijn;
        context.lineCap = 'butt';
        context.beginPath();
        context.moveTo(indeling.vlak.links, indeling.y(100 * kans));
        context.lineTo(indeling.vlak.links + indeling.vlak.breedte, indeling.y(100 * kans));
        context.stroke();
        tekenCurve(indeling, verloop, k);
        tekenAssen(indeling);
        tekenLegende(indeling);

        // The mapping from groups and percentages to the canvas, for whoever checks its pixels.
        const {vlak} = indeling;
        const vlakTekst = [vlak.links, vlak.boven, vlak.breedte, vlak.hoogte].join(' ');
        if (canvas.dataset.vlak !== vlakTekst)
            canvas.dataset.vlak = vlakTekst;
        if (canvas.dataset.over !== String(indeling.over))
            canvas.dataset.over = String(indeling.over);
    }

    function tekenRaster(indeling) {
        const {vlak} = indeling;
        context.strokeStyle = kleuren.rasterlijn;
        context.lineWidth = 1;
        context.beginPath();
        for (let procent = 0; procent <= 100; procent += indeling.procentStap) {
            const y = Math.round(indeling.y(procent)) + 0.5;
            context.moveTo(vlak.links, y);
            context.lineTo(vlak.links + vlak.breedte, y);
        }
        for (let g = indeling.groepStap; g <= indeling.over; g += indeling.groepStap) {
            const x = Math.round(indeling.x(g)) + 0.5;
            context.moveTo(x, vlak.boven);
            context.lineTo(x, vlak.boven + vlak.hoogte);
        }
        context.stroke();
    }

    // The band is a smooth function of the groups, sampled every few pixels from the first group
    // on.
    function tekenBand(indeling, kans) {
        const {vlak} = indeling;
        const rechts = vlak.links + vlak.breedte;
        const stap = Math.max(1, indeling.pixels / 5);
        const groepenPerPixel = indeling.over / vlak.breedte;
        const bovenrand = [];
        const onderrand = [];
        for (let x = indeling.x(1);; x = Math.min(rechts, x + stap)) {
            const band = engine.band95(kans, Math.max(1, (x - vlak.links) * groepenPerPixel));
            bovenrand.push(x, indeling.y(band.boven));
            onderrand.push(x, indeling.y(band.onder));
            if (x >= rechts)
                break;
        }
        const pad = (punten, terug) => {
            const aantal = punten.length / 2;
            for (let i = 0; i < aantal; ++i) {
                const j = terug ? aantal - 1 - i : i;
                context.lineTo(punten[2 * j], punten[2 * j + 1]);
            }
        };
        context.beginPath();
        pad(bovenrand, false);
        pad(onderrand, true);
        context.closePath();
        context.fillStyle = kleuren.band;
        context.fill();
        context.strokeStyle = kleuren.bandRand;
        context.lineWidth = Math.max(1, indeling.lijn / 2);
        context.lineJoin = 'round';
        for (const rand of [bovenrand, onderrand]) {
            context.beginPath();
            pad(rand, false);
            context.stroke();
        }
    }

    function tekenCurve(indeling, verloop, k) {
        const {punten, stap, groepen, laatste} = verloop;
        if (groepen === 0)
            return;
        const {vlak, lijn, y} = indeling;
        const pixelsPerGroep = vlak.breedte / indeling.over;
        const onvolledig = punten.length * stap < groepen;
        if (perKolom(verloop, vlak, k)) {
            // Points less than three pixels apart: the curve is drawn as steps, a horizontal run
            // at the percentage where it left the last column, then a vertical run over the
            // lowest to the highest point in this column, both as wide as the line: two
            // rectangles per column of the screen's pixels.
            const half = lijn / 2;
            const pixel = (waarde) => Math.round(waarde * k) / k;
            const vak = (links, boven, rechts, onder) => {
                const x = pixel(links);
                const top = pixel(boven);
                context.rect(x, top, pixel(rechts) - x, pixel(onder) - top);
            };
            context.beginPath();
            let eerste = true;
            let vorigeX = vlak.links;
            let vorige = punten[0];
            for (const {x, laagste, hoogste, verlatend} of curveKolommen(verloop, vlak, indeling.over, k)) {
                if (!eerste)
                    vak(vorigeX - half, y(vorige) - half, x + half, y(vorige) + half);
                vak(x - half, y(Math.max(hoogste, vorige)) - half, x + half,
                    y(Math.min(laagste, vorige)) + half);
                eerste = false;
                vorigeX = x;
                vorige = verlatend;
            }
            context.fillStyle = kleuren.curve;
            context.fill();
            return;
        }
        context.beginPath();
        for (let i = 0; i < punten.length; ++i) {
            const x = vlak.links + (i + 1) * stap * pixelsPerGroep;
            if (i === 0)
                context.moveTo(x, y(punten[i]));
            else
                context.lineTo(x, y(punten[i]));
        }
        if (onvolledig)
            context.lineTo(vlak.links + groepen * pixelsPerGroep, y(laatste));
        if (punten.length === 1 && !onvolledig) {
            context.fillStyle = kleuren.curve;
            context.beginPath();
            context.arc(vlak.links + stap * pixelsPerGroep, y(punten[0]), lijn / 2, 0, 2 * Math.PI);
            context.fill();
            return;
        }
        context.strokeStyle = kleuren.curve;
        context.lineWidth = lijn;
        context.lineCap = 'round';
        context.lineJoin = 'round';
        context.stroke();
    }

    function tekenAssen(indeling) {
        const {vlak, streep} = indeling;
        const onder = vlak.boven + vlak.hoogte;
        context.font = indeling.letter;
        context.fillStyle = kleuren.inkt;
        context.strokeStyle = kleuren.inkt;
        context.lineWidth = 1;
        context.lineCap = 'butt';
        context.beginPath();
        context.moveTo(vlak.links, vlak.boven);
        context.lineTo(vlak.links, onder);
        context.lineTo(vlak.links + vlak.breedte, onder);
        for (let procent = 0; procent <= 100; procent += indeling.procentStap) {
            context.moveTo(vlak.links - streep, indeling.y(procent));
            context.lineTo(vlak.links, indeling.y(procent));
        }
        for (let g = 0; g <= indeling.over; g += indeling.groepStap) {
            context.moveTo(indeling.x(g), onder);
            context.lineTo(indeling.x(g), onder + streep);
        }
        context.stroke();

        context.textBaseline = 'alphabetic';
        context.textAlign = 'right';
        for (let procent = 0; procent <= 100; procent += indeling.procentStap) {
            context.fillText(getal.format(procent) + ' %', vlak.links - streep * 2,
                             indeling.y(procent) + (indeling.stijging - indeling.daling) / 2);
        }
        context.textAlign = 'center';
        const basislijn = onder + streep * 1.5 + indeling.stijging;
        for (let g = 0; g <= indeling.over; g += indeling.groepStap)
            context.fillText(getal.format(g), indeling.x(g), basislijn);
        context.fillText(teksten.AsGroepen, vlak.links + vlak.breedte / 2, basislijn + indeling.regel);
        context.textAlign = 'left';
    }

    function tekenLegende(indeling) {
        context.font = indeling.titelLetter;
        context.fillStyle = kleuren.inkt;
        context.textAlign = 'left';
        context.fillText(ingekort(omschrijving, indeling.beschrijvingBreedte),
                         indeling.beschrijvingOp.x, indeling.beschrijvingOp.y);
        context.font = indeling.letter;
        for (const {staal, tekst, vak, tekstOp} of indeling.legende) {
            if (staal === 'band') {
                context.fillStyle = kleuren.band;
                context.fillRect(vak.x, vak.y, vak.breedte, vak.hoogte);
                context.strokeStyle = kleuren.bandRand;
                context.lineWidth = 1;
                context.strokeRect(vak.x + 0.5, vak.y + 0.5, vak.breedte - 1, vak.hoogte - 1);
            } else {
                context.fillStyle = kleuren[staal];
                context.fillRect(vak.x, vak.y, vak.breedte, vak.hoogte);
            }
            context.fillStyle = kleuren.inkt;
            context.fillText(tekst, tekstOp.x, tekstOp.y);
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
        toon() {
            omschrijving = engine.verloopTekst();
            if (beschrijving.textContent !== omschrijving)
                beschrijving.textContent = omschrijving;
            plan();
        },
    };
}

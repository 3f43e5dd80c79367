// SPDX-License-Identifier: GPL-3.0-or-later
// The engine, through the C functions of binding.cpp: the one module that knows them. The
// compiled engine stands in the page as the script before this one (VerjaardagsEngine), its
// WebAssembly packed in the data block engineWasm.

// Starts the engine: unpacks its WebAssembly, which is small enough to compile at once.
export async function startEngine(decimaalteken) {
    const wasmBinary = await uitgepakt(document.getElementById('engineWasm').textContent);
    const engine = Engine(globalThis.VerjaardagsEngine({wasmBinary}));
    engine.start(decimaalteken);
    return engine;
}

// The bytes of a gzip file written as base64.
async function uitgepakt(base64) {
    const tekens = atob(base64.trim());
    const gepakt = new Uint8Array(tekens.length);
    for (let i = 0; i < tekens.length; ++i)
        gepakt[i] = tekens.charCodeAt(i);
    const stroom = new Blob([gepakt]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stroom).arrayBuffer();
}

export function Engine(module) {
    const tekst = (functie) => module.UTF8ToString(functie());
    // Calls functie with a text. Texts go in through the heap rather than the small stack, as a
    // pasted text can be long; what comes back lives in the binding, not in this copy.
    function metTekst(waarde, functie) {
        const lengte = module.lengthBytesUTF8(waarde) + 1;
        const adres = module._malloc(lengte);
        try {
            module.stringToUTF8(waarde, adres, lengte);
            return functie(adres);
        } finally {
            module._free(adres);
        }
    }
    const tabel = (functie) =>
        tekst(functie).slice(0, -1).split('\n').map((rij) => rij.split('\t'));

    return {
        start: (decimaalteken) => metTekst(decimaalteken, module._vp_start),
        // An empty text when the size is taken, otherwise the message to show.
        zetAantal: (invoer) => module.UTF8ToString(metTekst(invoer, module._vp_zet_aantal)),
        trekGroep: () => module._vp_trek_groep() !== 0,
        trekGroepen: (aantal) => module._vp_trek_groepen(aantal),
        nieuwAantal: () => module._vp_nieuw_aantal(),
        aantal: () => module._vp_aantal(),
        weergave: () => ({
            knop: tekst(module._vp_knop_tekst),
            gunstig: tekst(module._vp_gunstig_tekst),
            procent: tekst(module._vp_procent_tekst),
            kans: tekst(module._vp_kans_tekst),
            vergrendeld: module._vp_vergrendeld() !== 0,
            nadruk: module._vp_nadruk() !== 0,
        }),
        // The sentence a screen reader says after a draw, and the draw button's description.
        aankondiging: (gunstig) =>
            module.UTF8ToString(module._vp_trekking_aankondiging(gunstig ? 1 : 0)),
        knopSamenvatting: () => tekst(module._vp_knop_samenvatting),
        // The course of the run. The points are a view of the engine's memory, not a copy:
        // it holds until the next draw, reset or new size.
        verloop: () => {
            const begin = module._vp_verloop_punten() >> 2;
            return {
                punten: module.HEAPF32.subarray(begin, begin + module._vp_verloop_lengte()),
                stap: module._vp_verloop_stap(),
                groepen: module._vp_verloop_groepen(),
                laatste: module._vp_verloop_laatste(),
            };
        },
        verloopTekst: () => tekst(module._vp_verloop_tekst),
        // The course plot, laid out by the engine for a plot of breedte x hoogte CSS pixels at
        // verhouding screen pixels each (see vp_grafiek in binding.cpp): the plot font's size in
        // pixels, then the plot, measured by meet(tekst) in that font and the font's maten.
        letterPixels: (breedte, hoogte) => module._vp_letter_pixels(breedte, hoogte),
        grafiek(breedte, hoogte, verhouding, maten, meet, scheidingsteken) {
            module.meetTekst = meet;
            try {
                return JSON.parse(module.UTF8ToString(metTekst(scheidingsteken, (adres) =>
                    module._vp_grafiek(breedte, hoogte, verhouding, maten.stijging, maten.daling,
                                       maten.regel, maten.xHoogte, maten.titelStijging,
                                       maten.titelRegel, adres))));
            } finally {
                module.meetTekst = null;
            }
        },
        // The course's curve in the plot laid out last: its shape (0 none, 1 dot, 2 line,
        // 3 steps), its line width, and its points (x, y) or rectangles (x, y, width, height) as
        // a view of the engine's memory that holds until the next call into the engine.
        curve() {
            const begin = module._vp_grafiek_curve() >> 3;
            const heap = module.HEAPF64;
            const vorm = heap[begin];
            const lengte = heap[begin + 2] * (vorm === 3 ? 4 : 2);
            return {vorm, lijn: heap[begin + 1],
                    getallen: heap.subarray(begin + 3, begin + 3 + lengte)};
        },
        groepTabel: () => tabel(module._vp_groep_tabel),
        kansTabel: () => tabel(module._vp_kans_tabel),
        // The spin control's step from the size field's text, or from positie when it holds no
        // number: the desktop's rule.
        stapAantal: (veld, positie, richting) =>
            metTekst(veld, (adres) => module._vp_stap_aantal(adres, positie, richting)),
        kleinsteAantal: module._vp_kleinste_aantal(),
        grootsteAantal: module._vp_grootste_aantal(),
        startAantal: module._vp_start_aantal(),
        vasteTekst: (naam) => module.UTF8ToString(metTekst(naam, module._vp_vaste_tekst)),
        // What a screen reader says of the named control beyond its text: its name and its
        // description; empty where it has none.
        toegankelijkeNaam: (naam) =>
            module.UTF8ToString(metTekst(naam, module._vp_toegankelijke_naam)),
        beschrijving: (naam) => module.UTF8ToString(metTekst(naam, module._vp_beschrijving)),
        // The run's share code, empty before its first group, and the course's description
        // with it, for a screen reader.
        deelcode: () => tekst(module._vp_deelcode),
        verloopTekstMetCode: () => tekst(module._vp_verloop_tekst_met_code),
        klas: Klas(module, tekst, metTekst, tabel),
        uitleg: () =>
            Array.from({length: module._vp_uitleg_aantal()},
                       (_, alinea) => tekst(() => module._vp_uitleg(alinea))),
    };
}

// The class's pooled codes: one list, which the page keeps in its storage as bewaarTekst.
function Klas(module, tekst, metTekst, tabel) {
    const tabelMet = (functie, decimaalteken) =>
        tabel(() => metTekst(decimaalteken, functie));
    return {
        // Replaces the list by a kept one; false when the text is not one (the list is empty).
        lees: (bewaard) => metTekst(bewaard, module._vp_klas_lees) !== 0,
        bewaarTekst: () => tekst(module._vp_klas_bewaar_tekst),
        // Takes every code in the text; nareken replays them, about maxPersonen birthdays per
        // call, and is true once nothing is left.
        voegToe: (invoer) => metTekst(invoer, module._vp_klas_voeg_toe),
        nareken: (maxPersonen) => module._vp_klas_nareken(maxPersonen) !== 0,
        samenvatting: () => tekst(module._vp_klas_samenvatting),
        laatsteWacht: () => module._vp_klas_laatste_wacht() !== 0,
        verwijder: (rijen) => metTekst(rijen.join(','), module._vp_klas_verwijder),
        wis: () => module._vp_klas_wis(),
        regels: () => module._vp_klas_regels(),
        maxCodes: module._vp_klas_max_codes(),
        klasTabel: (decimaalteken) => tabelMet(module._vp_klas_tabel, decimaalteken),
        totaalTabel: (decimaalteken) => tabelMet(module._vp_totaal_tabel, decimaalteken),
        // The size the funnel shows first; 0 before the first counted code.
        grootsteAantal: () => module._vp_klas_grootste_aantal(),
        trechterTekst: (aantal, decimaalteken) =>
            module.UTF8ToString(metTekst(decimaalteken,
                                         (adres) => module._vp_trechter_tekst(aantal, adres))),
        // The funnel's geometry for a canvas of breedte x hoogte CSS pixels; maten: the plot
        // font's measures (stijging, daling, regel, xHoogte, titelStijging, titelRegel, and
        // breedte: a text's width).
        trechterGrafiek: (aantal, breedte, hoogte, verhouding, maten, scheidingsteken) => {
            module.meetTekst = maten.breedte;
            return JSON.parse(module.UTF8ToString(metTekst(scheidingsteken, (adres) =>
                module._vp_trechter_grafiek(aantal, breedte, hoogte, verhouding, maten.stijging,
                                            maten.daling, maten.regel, maten.xHoogte,
                                            maten.titelStijging, maten.titelRegel, adres))));
        },
    };
}

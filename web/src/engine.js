// SPDX-License-Identifier: GPL-3.0-or-later
// The engine, through the C functions of binding.cpp: the one module that knows them. The
// compiled engine stands in the page as the script before this one (VerjaardagsEngine).

// Starts the engine; it is small enough to compile at once, so its texts are in place before the
// browser first lays the page out.
export function startEngine(decimaalteken) {
    const engine = Engine(globalThis.VerjaardagsEngine());
    engine.start(decimaalteken);
    return engine;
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
        band95: (kans, groepen) => ({
            onder: module._vp_band_onder(kans, groepen),
            boven: module._vp_band_boven(kans, groepen),
        }),
        kans: () => module._vp_bereken_kans(),
        // The plot's scale: where the groups' axis ends, and the step between its numbers.
        asEinde: (groepen) => module._vp_as_einde(groepen),
        rondeStap: (minstens) => module._vp_ronde_stap(minstens),
        groepTabel: () => tabel(module._vp_groep_tabel),
        kansTabel: () => tabel(module._vp_kans_tabel),
        kleinsteAantal: module._vp_kleinste_aantal(),
        grootsteAantal: module._vp_grootste_aantal(),
        startAantal: module._vp_start_aantal(),
        vasteTekst: (naam) => module.UTF8ToString(metTekst(naam, module._vp_vaste_tekst)),
        uitleg: () =>
            Array.from({length: module._vp_uitleg_aantal()},
                       (_, alinea) => tekst(() => module._vp_uitleg(alinea))),
    };
}

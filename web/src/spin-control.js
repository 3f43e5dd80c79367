// SPDX-License-Identifier: GPL-3.0-or-later
// The size field's spin control: the up and down arrows beside the field and the field's own
// arrow keys. Every step writes the new number into the field as text, as typing it would, and
// hands it on to bijWijziging.
export function Draaiknop(veld, op, neer, {kleinste, grootste, start}, bijWijziging) {
    // The spin control keeps its own position and starts from a typed number, so that typing 30
    // and stepping up gives 31.
    let positie = start;
    const binnen = (waarde) => Math.min(Math.max(waarde, kleinste), grootste);
    function stap(richting) {
        if (veld.disabled)
            return;
        const getypt = /^\s*([+-]?\d+)\s*$/.exec(veld.value);
        if (getypt)
            positie = binnen(parseInt(getypt[1], 10));
        positie = binnen(positie + richting);
        const tekst = String(positie);
        if (veld.value !== tekst) {
            veld.value = tekst;
            bijWijziging();
        }
    }

    // Holding an arrow down keeps stepping, as a spin button does on the desktop.
    function herhaal(knop, richting) {
        let wacht = null;
        const stop = () => {
            clearTimeout(wacht);
            wacht = null;
        };
        knop.addEventListener('pointerdown', (event) => {
            if (event.button !== 0)
                return;
            // The field keeps the focus, and with it the arrow keys.
            event.preventDefault();
            stap(richting);
            const volgende = (vertraging) => {
                wacht = setTimeout(() => {
                    stap(richting);
                    volgende(60);
                }, vertraging);
            };
            volgende(400);
        });
        for (const einde of ['pointerup', 'pointerleave', 'pointercancel'])
            knop.addEventListener(einde, stop);
        // A click without a pointer press: a screen reader's or a keyboard's.
        knop.addEventListener('click', (event) => {
            if (event.detail === 0)
                stap(richting);
        });
    }
    herhaal(op, +1);
    herhaal(neer, -1);

    veld.addEventListener('keydown', (event) => {
        if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
            event.preventDefault();
            stap(event.key === 'ArrowUp' ? +1 : -1);
        }
    });
    veld.setAttribute('aria-valuemin', String(kleinste));
    veld.setAttribute('aria-valuemax', String(grootste));

    return {
        // The field and both arrows follow the engine's lock.
        vergrendel(vergrendeld) {
            veld.disabled = vergrendeld;
            op.disabled = vergrendeld;
            neer.disabled = vergrendeld;
        },
    };
}

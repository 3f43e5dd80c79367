// SPDX-License-Identifier: GPL-3.0-or-later
// The run's share code with its buttons, wherever the page shows it: in the course panel, and on
// a phone under the main window's results, where the student looks. "Code kopiëren" puts it on the
// clipboard; "Delen", only where the device has a share sheet, opens the sheet with the
// controller's sentence. What the rows show (the code, the copy button's caption, the message by
// the code) and say is the course window's controller's (Verloopvenster): the rows carry out what
// it answers, tell it how the clipboard and the sheet took the code, and time its moment of
// "Gekopieerd", whose end they tell it as well.
import {copyText} from '../controls/clipboard.js';
import {hasShareSheet, shareText} from '../controls/share-sheet.js';
import {voerUit} from '../reactie.js';

// zeg(tekst): says a sentence through the main window's live region. plaatsen: the rows, each by
// the prefix of its elements' ids ('' in the course panel, 'Form1.' under the results) and
// whether the row itself is only shown once there is a code.
export function DeelcodeRows(engine, verloop, zeg, plaatsen) {
    const metDelen = hasShareSheet();
    // Every caption of the copy button, one a line, which the style sheet lays under its caption
    // unseen: the button is as wide as the widest, and keeps its width while it reads "Gekopieerd".
    const opschriften = verloop.KopieerKnopTeksten().join('\n');
    const rijen = plaatsen.map(({voorvoegsel, alleenMetCode = false}) => {
        const element = (naam) => document.getElementById(voorvoegsel + naam);
        const rij = {
            veld: element('Deelcode'),
            kopieer: element('KopieerCode'),
            delen: element('Delen'),
            melding: element('DeelcodeMelding'),
        };
        rij.geheel = alleenMetCode ? rij.veld.parentElement : null;
        rij.kopieer.dataset.opschriften = opschriften;
        rij.kopieer.addEventListener('click', () => KopieerCodeClick(rij.veld));
        rij.delen.addEventListener('click', DelenClick);
        rij.delen.hidden = !metDelen;
        return rij;
    });

    function toon() {
        const code = verloop.Deelcode();
        const knop = verloop.KopieerKnopTekst();
        const melding = verloop.DeelcodeMelding();
        for (const rij of rijen) {
            if (rij.veld.value !== code)
                rij.veld.value = code;
            if (rij.kopieer.textContent !== knop)
                rij.kopieer.textContent = knop;
            if (rij.melding.textContent !== melding)
                rij.melding.textContent = melding;
            rij.melding.hidden = melding === '';
            if (rij.geheel)
                rij.geheel.hidden = code === '';
        }
    }

    let moment = 0;
    // The sentence that confirms the copy waits for the clipboard, which may refuse.
    async function KopieerCodeClick(veld) {
        const reactie = verloop.KopieerCodeClick();
        if (reactie.klembord) {
            // The old way of copying copies from the field that shows the code.
            if (await copyText(reactie.klembord, veld.value === reactie.klembord ? veld : null)) {
                clearTimeout(moment);
                moment = setTimeout(() => {
                    verloop.BevestigingVoorbij();
                    toon();
                }, engine.Verloopvenster.kBevestigingMs);
                voerUit(reactie, {zeg});
            } else {
                voerUit(verloop.KlembordGeweigerd(), {zeg});
            }
        }
        toon();
    }

    // A sheet the user closes says nothing: that is a choice, not a failure.
    async function DelenClick() {
        const tekst = verloop.DeelTekst();
        if (tekst === '')
            return;
        if (await shareText(tekst) === 'mislukt')
            voerUit(verloop.DelenMislukt(), {zeg});
        toon();
    }

    return {toon};
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's dialogs: the refusal of a size text and the information window.
import {uitlegMarkup} from './start-window.js';

// The refusal of a size text: a modal message box; the field keeps its text.
export function Foutmelding(bijSluiten) {
    const venster = document.getElementById('Foutmelding');
    const tekst = document.getElementById('FoutTekst');
    venster.addEventListener('close', bijSluiten);
    return {
        toon(bericht) {
            tekst.textContent = bericht;
            if (!venster.open)
                venster.showModal();
        },
    };
}

// A non-modal dialog has no Escape of its own: the window's own way of closing takes it, so the
// focus goes back where it belongs.
export function sluitMetEscape(venster, sluit) {
    venster.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
            event.preventDefault();
            sluit();
        }
    });
}

// The information window: shown beside the experiment, not modal; closing only hides it.
export function Informatievenster(engine, terugNaar) {
    const venster = document.getElementById('Form2');
    const memo = document.getElementById('Memo1');
    // The explanation stands in the page as it was built; the engine confirms it.
    const uitleg = uitlegMarkup(engine.uitleg());
    if (memo.innerHTML !== uitleg)
        memo.innerHTML = uitleg;
    const sluit = () => {
        if (!venster.open)
            return;
        venster.close();
        terugNaar.focus();
    };
    document.getElementById('S1').addEventListener('click', sluit);
    document.getElementById('Button1').addEventListener('click', sluit);
    sluitMetEscape(venster, sluit);
    return {
        toon() {
            if (!venster.open)
                venster.show();
            memo.focus();
        },
    };
}

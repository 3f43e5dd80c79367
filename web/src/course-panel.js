// SPDX-License-Identifier: GPL-3.0-or-later
// The course panel, Form3: the plot and the buttons that draw many groups at once. Not modal;
// shown, it follows every draw, and hidden it lets them pass by.
import {sluitMetEscape} from './dialogs.js';
import {Grafiek} from './plot.js';
import {herschaal} from './scale.js';

export function Verloopvenster(engine, trekGroepen) {
    const venster = document.getElementById('Form3');
    const grafiek = Grafiek(engine, document.getElementById('Grafiek'),
                            document.getElementById('GrafiekBeschrijving'));
    for (const [id, aantal] of [['Trek10', 10], ['Trek100', 100], ['Trek1000', 1000]])
        document.getElementById(id).addEventListener('click', () => trekGroepen(aantal));

    let terugNaar = null;
    function sluit() {
        if (!venster.open)
            return;
        venster.close();
        herschaal();
        // Back to where the user was, where that can still take the focus.
        const doel = terugNaar && terugNaar.isConnected && !terugNaar.disabled &&
                             terugNaar.checkVisibility()
                         ? terugNaar
                         : document.getElementById('VerloopTonen');
        doel.focus();
    }
    document.getElementById('Form3Sluiten').addEventListener('click', sluit);
    sluitMetEscape(venster, sluit);

    return {
        toon() {
            if (venster.open)
                grafiek.toon();
        },
        // Shows the panel, or brings the focus to it when it is shown already. vanaf: where the
        // focus goes back to when the panel closes.
        VerloopTonenClick(vanaf = document.activeElement) {
            if (!venster.open) {
                terugNaar = vanaf && vanaf !== document.body ? vanaf : null;
                venster.show();
                herschaal();
                grafiek.toon();
            }
            grafiek.element.focus();
        },
    };
}

// The ways to the course panel besides the context menu: the bar's item and Ctrl+G. Ctrl+G is
// the browser's "find next" as well; the page takes it only while it has the focus, and not while
// the refusal message waits for its OK.
export function verloopOpdrachten(VerloopTonenClick) {
    const foutmelding = document.getElementById('Foutmelding');
    document.getElementById('VerloopTonen').addEventListener('click', () => VerloopTonenClick());
    document.addEventListener('keydown', (event) => {
        if (event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey &&
            (event.key === 'g' || event.key === 'G') && !foutmelding.open) {
            event.preventDefault();
            VerloopTonenClick();
        }
    });
}

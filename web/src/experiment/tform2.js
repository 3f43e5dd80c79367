// SPDX-License-Identifier: GPL-3.0-or-later
// The information window, TForm2: shown beside the experiment, not modal; closing only hides it.
// Each time it comes up, its controller (Infovenster) has a screen reader read its whole text as
// it stands, typed text included.
import {closeOnEscape} from '../controls/dialogs.js';
import {voerUit} from '../reactie.js';
import {uitlegMarkup} from './tform1-start.js';

export function TForm2(engine, terugNaar, zeg) {
    const venster = document.getElementById('Form2');
    const memo = document.getElementById('Memo1');
    // The explanation stands in the page as it was built; the engine confirms it as the window
    // first shows, before the user can type in it.
    let bevestigd = false;
    const bevestig = () => {
        bevestigd = true;
        const uitleg = uitlegMarkup(engine.Uitleg());
        if (memo.innerHTML !== uitleg)
            memo.innerHTML = uitleg;
    };
    const sluit = () => {
        if (!venster.open)
            return;
        venster.close();
        terugNaar.focus();
    };
    document.getElementById('S1').addEventListener('click', sluit);
    document.getElementById('Button1').addEventListener('click', sluit);
    closeOnEscape(venster, sluit);
    return {
        INFO1Click() {
            if (!bevestigd)
                bevestig();
            if (!venster.open)
                venster.show();
            memo.focus();
            voerUit(engine.Infovenster.Getoond(memo.innerText), {zeg});
        },
    };
}

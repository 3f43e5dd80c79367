// SPDX-License-Identifier: GPL-3.0-or-later
// Carries out what a window's controller answers an action with (its Reactie), besides showing
// the controller's state anew: each window hands in the means it has.
//   zeg(tekst): says a sentence through the window's live region.
//   meld(tekst): shows a message in a modal box.
//   veld: the size field, for a text the program writes into it, selected where asked.
//   kopieer(tekst): puts a text on the clipboard.
//   zetRij(rij): makes a row of the focused table the current one.
import {playTone} from './controls/tone.js';

export function voerUit(reactie, {zeg, meld, veld, kopieer, zetRij} = {}) {
    if (reactie.veld !== undefined && veld) {
        veld.value = reactie.veld;
        if (reactie.selecteerVeld)
            veld.select();
    }
    if (reactie.piep)
        playTone();
    if (reactie.klembord && kopieer)
        kopieer(reactie.klembord);
    if (reactie.huidigeRij !== undefined && zetRij)
        zetRij(reactie.huidigeRij);
    if (reactie.aankondiging && zeg)
        zeg(reactie.aankondiging);
    if (reactie.melding && meld)
        meld(reactie.melding);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A window's explanation ("Uitleg"): a panel in the window beside or under its results, never
// over them, hidden until F1 or its button asks for it. It shows the text the window's controller
// gives for the state it is in (paragraphs split at an empty line), and follows that state while
// it is open (toon). The panel is a region named "Uitleg" and described by its text, and it takes
// the focus: a screen reader says its name and then the whole text (a region's name alone would
// be all that Orca says of it); Escape in it hides it and gives the focus back to where it was.
// It prints with the page when it is open.
import {canTakeFocus} from './dialogs.js';

// venster: the window (its element), where F1 works; paneel: the panel, with its text element
// (.uitleg-tekst); knop: the button; tekst(): the controller's explanation now.
export function Uitleg(venster, paneel, knop, tekst) {
    const inhoud = paneel.querySelector('.uitleg-tekst');
    if (!inhoud.id)
        inhoud.id = `${paneel.id}Tekst`;
    paneel.setAttribute('aria-describedby', inhoud.id);
    let getoond = null;
    let terugNaar = null;

    function toon() {
        if (paneel.hidden)
            return;
        const nieuw = tekst();
        if (nieuw === getoond)
            return;
        getoond = nieuw;
        inhoud.replaceChildren(...nieuw.split('\n\n').map((alinea) => {
            const p = document.createElement('p');
            p.textContent = alinea;
            return p;
        }));
    }

    function open() {
        const actief = document.activeElement;
        if (actief && actief !== paneel && actief !== document.body && venster.contains(actief))
            terugNaar = actief;
        else if (paneel.hidden)
            terugNaar = knop;
        paneel.hidden = false;
        knop.setAttribute('aria-expanded', 'true');
        toon();
        paneel.focus();
    }

    function sluit() {
        const hadFocus = paneel.contains(document.activeElement);
        paneel.hidden = true;
        knop.setAttribute('aria-expanded', 'false');
        if (hadFocus)
            (canTakeFocus(terugNaar) ? terugNaar : knop).focus();
    }

    knop.addEventListener('click', open);
    venster.addEventListener('keydown', (event) => {
        if (event.key === 'F1' && !event.ctrlKey && !event.altKey && !event.metaKey) {
            // The browser's own help stays shut.
            event.preventDefault();
            open();
        }
    });
    // Escape is the panel's own while it has the focus: the window stays open.
    paneel.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
            event.preventDefault();
            event.stopPropagation();
            sluit();
        }
    });
    return {toon, open, sluit, isOpen: () => !paneel.hidden};
}

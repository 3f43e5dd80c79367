// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the engine, its texts in every element that names one, and the views that
// show the experiment, registered in weergaven: the main window and the course panel; and the
// teacher's window.
// The page comes with its window's start already in it (start-window.js), so the browser paints
// the window before this script runs (deferred-start.js); the engine then confirms what was built
// in.
import {Klasvenster, klasOpdrachten} from './class-panel.js';
import {Contextmenu} from './context-menu.js';
import {Verloopvenster, verloopOpdrachten} from './course-panel.js';
import {startEngine} from './engine.js';
import {getalTekens} from './locale.js';
import {Hoofdvenster} from './main-window.js';
import {volgTekstruimte} from './scale.js';
import {tekstMarken} from './start-window.js';

async function start() {
    volgTekstruimte();
    const weergaven = [];
    const toonAlles = () => {
        for (const weergave of weergaven)
            weergave.toon();
    };

    const tekens = getalTekens(navigator.language);
    const engine = await startEngine(tekens.decimaal);
    const titel = engine.vasteTekst('Form1');
    if (document.title !== titel)
        document.title = titel;
    for (const {attribuut, soort, alsNaam} of tekstMarken) {
        for (const element of document.querySelectorAll(`[${attribuut}]`)) {
            const tekst = engine[soort](element.getAttribute(attribuut));
            if (alsNaam && element.getAttribute('aria-label') !== tekst)
                element.setAttribute('aria-label', tekst);
            else if (!alsNaam && element.textContent !== tekst)
                element.textContent = tekst;
        }
    }
    const form1 = Hoofdvenster(engine, toonAlles);
    const form3 = Verloopvenster(engine, form1.trekGroepen);
    weergaven.push(form1, form3);
    verloopOpdrachten(form3.VerloopTonenClick);
    const form4 = Klasvenster(engine, tekens.decimaal, tekens.groep);
    klasOpdrachten(form4.KlasresultaatClick);
    Contextmenu(form3.VerloopTonenClick, form4.KlasresultaatClick);
    form1.FormCreate();
    document.getElementById('scherm').classList.add('klaar');
    performance.mark('verjaardagsprobleem-klaar');
}

start();

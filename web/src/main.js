// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the engine, its texts in every element that names one, and the views that
// show the experiment, registered in weergaven: the main window and the course panel; and the
// teacher's window.
import {Klasvenster, klasOpdrachten} from './class-panel.js';
import {Contextmenu} from './context-menu.js';
import {Verloopvenster, verloopOpdrachten} from './course-panel.js';
import {startEngine} from './engine.js';
import {decimaalteken, scheidingsteken} from './locale.js';
import {Hoofdvenster} from './main-window.js';

const weergaven = [];
const toonAlles = () => {
    for (const weergave of weergaven)
        weergave.toon();
};

const teken = decimaalteken(navigator.language);
const engine = startEngine(teken);
document.title = engine.vasteTekst('Form1');
for (const element of document.querySelectorAll('[data-tekst]'))
    element.textContent = engine.vasteTekst(element.dataset.tekst);
for (const element of document.querySelectorAll('[data-tekst-label]'))
    element.setAttribute('aria-label', engine.vasteTekst(element.dataset.tekstLabel));
const form1 = Hoofdvenster(engine, toonAlles);
const form3 = Verloopvenster(engine, form1.trekGroepen);
weergaven.push(form1, form3);
verloopOpdrachten(form3.VerloopTonenClick);
const form4 = Klasvenster(engine, teken, scheidingsteken(navigator.language));
klasOpdrachten(form4.KlasresultaatClick);
Contextmenu(form3.VerloopTonenClick, form4.KlasresultaatClick);
form1.FormCreate();
document.getElementById('scherm').classList.add('klaar');
performance.mark('verjaardagsprobleem-klaar');

// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the engine, its texts in every element that names one, and the views that
// show the experiment, registered in weergaven: the main window and the course panel.
import {Contextmenu} from './context-menu.js';
import {Verloopvenster, verloopOpdrachten} from './course-panel.js';
import {startEngine} from './engine.js';
import {decimaalteken} from './locale.js';
import {Hoofdvenster} from './main-window.js';

const weergaven = [];
const toonAlles = () => {
    for (const weergave of weergaven)
        weergave.toon();
};

const engine = startEngine(decimaalteken(navigator.language));
document.title = engine.vasteTekst('Form1');
for (const element of document.querySelectorAll('[data-tekst]'))
    element.textContent = engine.vasteTekst(element.dataset.tekst);
for (const element of document.querySelectorAll('[data-tekst-label]'))
    element.setAttribute('aria-label', engine.vasteTekst(element.dataset.tekstLabel));
const form1 = Hoofdvenster(engine, toonAlles);
const form3 = Verloopvenster(engine, form1.trekGroepen);
weergaven.push(form1, form3);
verloopOpdrachten(form3.VerloopTonenClick);
Contextmenu(form3.VerloopTonenClick);
form1.FormCreate();
document.getElementById('scherm').classList.add('klaar');
performance.mark('verjaardagsprobleem-klaar');

// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the engine, its texts in every element that names one, and the windows, each
// over its window's controller: the main window and the course window, which show the same
// experiment (toonAlles shows it in both), the teacher's window and the window for the questions
// after the lesson.
// The page comes with its window's start already in it (experiment/tform1-start.js), so the
// browser paints the window before this script runs (deferred-start.js); the engine then confirms
// what was built in.
import {nameMacShortcuts} from './controls/command-key.js';
import {ContextMenu} from './controls/context-menu.js';
import {startEngine} from './engine.js';
import {TForm1} from './experiment/tform1.js';
import {tekstMarken} from './experiment/tform1-start.js';
import {maakInstalleerbaar} from './install/install.js';
import {klasOpdrachten, TForm4} from './klasresultaat/tform4.js';
import {getalTekensApart, paginaTaal} from './locale.js';
import {onderzoekOpdrachten, TForm5} from './onderzoek/tform5.js';
import {volgTekstruimte} from './scale.js';
import {TForm3, verloopOpdrachten} from './verloop/tform3.js';

async function start() {
    volgTekstruimte();
    nameMacShortcuts(document);
    const vensters = [];
    const toonAlles = () => {
        for (const venster of vensters)
            venster.toon();
    };

    // The separators are worked out beside the engine's start: the language's first number format
    // would hold it up.
    const taal = paginaTaal(navigator.language);
    const tekensApart = getalTekensApart(taal);
    const engine = await startEngine();
    const titel = engine.VasteTekst('Form1');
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
    const tekens = await tekensApart;
    const form1 = TForm1(engine, tekens.decimaal, toonAlles);
    const form3 = TForm3(engine, form1, tekens.groep, toonAlles);
    vensters.push(form1, form3);
    verloopOpdrachten(form3.VerloopTonenClick);
    const form4 = TForm4(engine, tekens.decimaal, tekens.groep, form1.zeg);
    klasOpdrachten(form4.KlasresultaatClick);
    const form5 = TForm5(engine, tekens.decimaal, tekens.groep);
    onderzoekOpdrachten(form5.VerderOnderzoekenClick);
    ContextMenu(form3.VerloopTonenClick, form4.KlasresultaatClick, form5.VerderOnderzoekenClick);
    form1.FormShow();
    // The date a printed page carries, in the page's language (Dutch where the browser's is no tag).
    const afdrukdatum = document.getElementById('Afdrukdatum');
    const dateer = () => {
        const nu = new Date();
        afdrukdatum.dateTime = nu.toISOString().slice(0, 10);
        afdrukdatum.textContent = nu.toLocaleDateString(taal, {dateStyle: 'long'});
    };
    dateer();
    window.addEventListener('beforeprint', dateer);
    // What the user did while the page was starting is done now (early-input.js).
    window.dispatchEvent(new Event('started'));
    document.getElementById('scherm').classList.add('klaar');
    performance.mark('verjaardagsprobleem-klaar');
    maakInstalleerbaar();
}

start();

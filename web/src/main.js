// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the engine, and the windows, each over its window's controller: the main
// window and the course window, which show the same experiment (toonAlles shows it in both), the
// teacher's window and the window for the questions after the lesson.
// The page comes with its window's start already in it (experiment/tform1-start.js), so the
// browser paints the window, with every fixed text, before this script runs (deferred-start.js);
// the engine then confirms the window's grids.
import {nameMacShortcuts} from './controls/command-key.js';
import {ContextMenu} from './controls/context-menu.js';
import {vooraf} from './deferred-start.js';
import {startEngine} from './engine.js';
import {TForm1} from './experiment/tform1.js';
import {Werkblad} from './experiment/werkblad.js';
import {maakInstalleerbaar} from './install/install.js';
import {klasOpdrachten, TForm4} from './klasresultaat/tform4.js';
import {paginaTaal} from './locale.js';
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

    const taal = paginaTaal(navigator.language);
    // The page's title and every fixed text (tekstMarken) came into the page with the build, from
    // this same engine (prerender.mjs): they are not asked again. The separators were worked out
    // beside the engine's start (deferred-start.js): the language's first number format would hold
    // it up.
    const engine = await startEngine();
    const tekens = await vooraf().tekens;
    engine.ZetDuizendtal(tekens.groep);
    const form1 = TForm1(engine, tekens.decimaal, toonAlles);
    const form3 = TForm3(engine, form1, tekens.groep, toonAlles);
    vensters.push(form1, form3);
    Werkblad(engine, form1.hoofd);
    verloopOpdrachten(form3.VerloopTonenClick);
    // The teacher's window and the one for the questions after the lesson are made when first
    // opened, as the desktop program makes them: until then the kept class list is not read.
    const eenmaal = (maak) => {
        let venster = null;
        return () => (venster ??= maak());
    };
    const form4 = eenmaal(() => TForm4(engine, tekens.decimaal, tekens.groep, form1.zeg));
    const KlasresultaatClick = (...vanaf) => form4().KlasresultaatClick(...vanaf);
    klasOpdrachten(KlasresultaatClick);
    const form5 = eenmaal(() => TForm5(engine, tekens.decimaal, tekens.groep));
    const VerderOnderzoekenClick = (...vanaf) => form5().VerderOnderzoekenClick(...vanaf);
    onderzoekOpdrachten(VerderOnderzoekenClick);
    ContextMenu(form3.VerloopTonenClick, KlasresultaatClick, VerderOnderzoekenClick);
    form1.FormShow();
    // What the user did while the page was starting is done now (early-input.js).
    window.dispatchEvent(new Event('started'));
    document.getElementById('scherm').classList.add('klaar');
    performance.mark('verjaardagsprobleem-klaar');
    // The date a printed page carries, in the page's language (Dutch where the browser's is no tag):
    // written in the task after the start, as the language's first date format takes a while, and
    // again as the page is printed.
    const afdrukdatum = document.getElementById('Afdrukdatum');
    const dateer = () => {
        const nu = new Date();
        afdrukdatum.dateTime = nu.toISOString().slice(0, 10);
        afdrukdatum.textContent = nu.toLocaleDateString(taal, {dateStyle: 'long'});
    };
    setTimeout(dateer);
    window.addEventListener('beforeprint', dateer);
    maakInstalleerbaar();
}

start();

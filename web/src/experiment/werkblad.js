// SPDX-License-Identifier: GPL-3.0-or-later
// "Werkblad afdrukken": the students' worksheet, one A4 page, from the engine's text for the
// experiment as it stands (engine/experiment/werkblad.h), with the student's own numbers in their
// boxes. It is written into a section of its own that only this print shows (page.css), in place
// of the handout that the browser's own print gives; after the print the handout is back.

// The class on the page's root while the sheet is being printed.
const afdruk = 'werkblad-afdruk';

function element(soort, klasse, tekst) {
    const nieuw = document.createElement(soort);
    if (klasse)
        nieuw.className = klasse;
    if (tekst !== undefined)
        nieuw.textContent = tekst;
    return nieuw;
}

// The sheet's parts as the page's elements: a heading, a paragraph, a row of captioned boxes, a
// question with ruled lines under it.
function deelElement(deel) {
    switch (deel.soort) {
    case 'Kop':
        return element('h2', '', deel.tekst);
    case 'Vakken': {
        const rij = element('div', 'vakken');
        for (const {label, waarde} of deel.vakken) {
            const vak = element('div', 'vak');
            vak.append(element('span', 'label', label), element('span', 'invul', waarde));
            rij.append(vak);
        }
        return rij;
    }
    case 'Vraag': {
        const vraag = element('div', 'vraag');
        vraag.append(element('p', '', deel.tekst));
        for (let lijn = 0; lijn < deel.lijnen; ++lijn)
            vraag.append(element('div', 'lijn'));
        return vraag;
    }
    default:
        return element('p', '', deel.tekst);
    }
}

export function Werkblad(engine, hoofd) {
    const blad = document.getElementById('Werkblad');

    function vul() {
        const werkblad = engine.Werkblad(hoofd);
        blad.replaceChildren(element('h1', '', werkblad.titel), ...werkblad.delen.map(deelElement));
    }

    function WerkbladAfdrukkenClick() {
        vul();
        const root = document.documentElement;
        root.classList.add(afdruk);
        // Where the browser prints after print() returns (Safari), the sheet stays until then.
        window.addEventListener('afterprint', () => root.classList.remove(afdruk), {once: true});
        window.print();
    }

    document.getElementById('WerkbladAfdrukken').addEventListener('click', WerkbladAfdrukkenClick);
    return {WerkbladAfdrukkenClick};
}

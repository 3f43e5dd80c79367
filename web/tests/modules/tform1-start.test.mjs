// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start built into the page template, without a browser: every element the
// template marks gets the engine's text, since the page no longer asks for those texts once it
// runs; a template that would leave one standing with other content fails the build.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {vulSjabloon} from '../../src/experiment/tform1-start.js';

// An engine with one text of each kind and a main window controller of two-by-two tables.
function engine() {
    const tabel = () => [['', 'n'], ['1', '']];
    class Hoofdvenster {
        static kKleinsteAantal = 2;
        static kMaxPersonen = 100;
        static Waarde = (veld) => Number(veld);
        FormCreate() {}
        UpDown1Getoond() {
            return {veld: '25'};
        }
        GroepTabel = tabel;
        KansTabel = tabel;
        Weergave() {
            return {KnopTekst: 'Trek'};
        }
        KnopBeschrijving() {
            return 'Nog geen groep';
        }
        Positie() {
            return 0;
        }
        delete() {}
    }
    const teksten = {Form1: 'Het verjaardagsprobleem', Label1: 'Aantal personen', Menu: 'Menu', Uitleg: 'Uitleg'};
    const gevonden = (naam) => teksten[naam] ?? '';
    return {Hoofdvenster, VasteTekst: gevonden, Beschrijving: gevonden, ToegankelijkeNaam: gevonden,
            Uitleg: () => ['Een alinea.']};
}

const open = '<title>@@Titel@@</title><input value="@@EdAantal@@" aria-valuenow="@@EdAantalWaarde@@" ' +
             'aria-valuemin="@@Kleinste@@" aria-valuemax="@@Grootste@@"><table><thead>@@GrKop@@</thead>' +
             '<tbody>@@GrRomp@@</tbody></table><table><thead>@@GrKansKop@@</thead><tbody>@@GrKansRomp@@</tbody>' +
             '</table><button>@@BuAantGr@@</button><span>@@BuAantGrSamenvatting@@</span><div>@@Memo1@@</div>';

test('every marked element of the template gets its engine text', () => {
    const pagina = vulSjabloon(open + '<label data-tekst="Label1"></label><p data-beschrijving="Uitleg"></p>' +
                               '<nav data-naam="Menu"></nav>', engine());
    assert.match(pagina, /<label data-tekst="Label1">Aantal personen<\/label>/);
    assert.match(pagina, /<p data-beschrijving="Uitleg">Uitleg<\/p>/);
    assert.match(pagina, /<nav data-naam="Menu" aria-label="Menu"><\/nav>/);
    assert.match(pagina, /<title>Het verjaardagsprobleem<\/title>/);
});

const holdsContent = [
    {name: 'a text of its own', markup: '<label data-tekst="Label1">Aantal</label>'},
    {name: 'an element inside it', markup: '<label data-tekst="Label1"><b></b></label>'},
    {name: 'a description with a text of its own', markup: '<p data-beschrijving="Uitleg">Oud</p>'},
];
for (const {name, markup} of holdsContent) {
    test(`a marked element holding ${name} fails the build`, () => {
        assert.throws(() => vulSjabloon(open + markup, engine()), /hold content of their own/);
    });
}

test('a name the engine has no text for fails the build', () => {
    assert.throws(() => vulSjabloon(open + '<label data-tekst="Onbekend"></label>', engine()),
                  /no VasteTekst named Onbekend/);
});

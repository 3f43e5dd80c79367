// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the engine's texts that the page asks for: every text that page.html marks
// (data-tekst, data-tekst-label, data-naam, data-beschrijving) and every name that the page's
// modules ask the engine for by a name written in them exists in the engine, and a name that does
// not exist throws rather than showing nothing. The C++ side checks its names when it is built;
// these are the page's, which only a run can check. Needs the compiled engine (VP_ENGINE: its
// path without .js or .wasm), no browser.
import assert from 'node:assert/strict';
import {readFileSync, readdirSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {tekstMarken} from '../src/experiment/tform1-start.js';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const maakModule = new Function(readFileSync(`${process.env.VP_ENGINE}.js`, 'utf8') + '\nreturn VerjaardagsEngine;')();
const engine = maakModule({wasmBinary: readFileSync(`${process.env.VP_ENGINE}.wasm`)});

// The engine's functions that give a text by its name.
const soorten = ['VasteTekst', 'ToegankelijkeNaam', 'Beschrijving'];

// The page's script files: web/src and the build's own scripts beside it.
function scripts(folder) {
    return readdirSync(folder, {withFileTypes: true}).flatMap((item) => {
        const pad = join(folder, item.name);
        if (item.isDirectory())
            return item.name === 'node_modules' || item.name === 'tests' ? [] : scripts(pad);
        return /\.m?js$/.test(item.name) ? [pad] : [];
    });
}

// Every name written in a call to one of soorten, with where it stands.
function gevraagdeNamen() {
    const oproep = new RegExp(`\\b(${soorten.join('|')})\\(\\s*(['"\`])([^'"\`]*)\\2\\s*\\)`, 'g');
    return scripts(web).flatMap((pad) =>
        Array.from(readFileSync(pad, 'utf8').matchAll(oproep),
                   ([, soort, , naam]) => ({soort, naam, waar: pad.slice(web.length + 1)})));
}

describe('the names of the texts the page asks for', () => {
    test('every element page.html marks names a text of the engine', () => {
        const pagina = readFileSync(join(web, 'src', 'page.html'), 'utf8');
        const ontbrekend = [];
        for (const {attribuut, soort} of tekstMarken) {
            for (const [, naam] of pagina.matchAll(new RegExp(`\\b${attribuut}="([^"]*)"`, 'g'))) {
                try {
                    // A description is asked for only where there is one.
                    if (engine[soort](naam) === '' && soort === 'Beschrijving')
                        ontbrekend.push(`${attribuut}="${naam}" (no description)`);
                } catch {
                    ontbrekend.push(`${attribuut}="${naam}"`);
                }
            }
        }
        assert.deepEqual(ontbrekend, []);
    });

    test('every name the page\'s modules ask for is in the engine', () => {
        const gevraagd = gevraagdeNamen();
        assert.notDeepEqual(gevraagd, [], 'no names found: the search no longer matches the calls');
        const ontbrekend = gevraagd.filter(({soort, naam}) => {
            try {
                engine[soort](naam);
                return false;
            } catch {
                return true;
            }
        }).map(({soort, naam, waar}) => `${waar}: ${soort}('${naam}')`);
        assert.deepEqual(ontbrekend, []);
    });

    for (const soort of soorten) {
        test(`${soort} of a misspelt name throws an Error that names it`, () => {
            assert.throws(() => engine[soort]('Fomr1'), (error) => error instanceof Error && /Fomr1/.test(error.message));
        });
    }

    test('the controller\'s names for Form5 throw when misspelt, as the texts do', () => {
        const onderzoek = new engine.Onderzoekvenster(',');
        try {
            for (const naam of engine.Onderzoekvenster.Besturingen())
                assert.equal(typeof onderzoek.Ingeschakeld(naam), 'boolean');
            assert.throws(() => onderzoek.Ingeschakeld('Trek1O'), /Trek1O/);
            assert.throws(() => onderzoek.Zichtbaar('Grafiek'), /Grafiek/);
        } finally {
            onderzoek.delete();
        }
    });
});

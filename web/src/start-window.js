// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it stands at start, as markup: written into the page when it is built (by
// web/prerender.mjs, from the same engine), so that the browser paints the whole window from the
// file alone, and confirmed by the page after its first frame, once the engine runs in the page.
// Uses no DOM: it runs under Node.js at build time as well as in the page.

// The two grids: the engine's empty spacer column, and for a screen reader the names of the
// columns whose header shows nothing.
export const groepRaster = {spacerKolom: 3, kopNamen: {0: 'persoon', 4: 'persoon'}};
export const kansRaster = {spacerKolom: 2, kopNamen: {}};

// Text and attribute values as the browser writes them back (innerHTML), so that the page can
// compare what it was built with to what its engine gives.
export function markupTekst(tekst) {
    return tekst.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
        .replace(/\u00a0/g, '&nbsp;');
}
export function markupWaarde(tekst) {
    return tekst.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/\u00a0/g, '&nbsp;');
}

// One of the engine's text tables (row 0 the column headers, except in the spacer column) as the
// markup of its head and body: one plain cell per text, the layout in the style sheet. As built
// into the page (alleenTekst), a body row ends at its last text: the grid draws the lines of the
// empty cells after it (page.css), so that the browser lays out and paints some two hundred fewer
// cells before its first frame; the page writes the whole table once its engine runs (grid.js).
export function rasterMarkup(cellen, {spacerKolom, kopNamen}, {alleenTekst = false} = {}) {
    const cel = (tekst, r, k) => {
        if (r > 0 || k === spacerKolom)
            return '<td>' + markupTekst(tekst) + '</td>';
        const naam = tekst === '' && kopNamen[k]
                         ? '<span class="alleen-voorlezen">' + markupTekst(kopNamen[k]) + '</span>'
                         : '';
        return '<th scope="col">' + markupTekst(tekst) + naam + '</th>';
    };
    const rij = (inhoud, r) => {
        const eind = alleenTekst && r > 0 ? inhoud.findLastIndex((tekst) => tekst !== '') + 1 : inhoud.length;
        return '<tr>' + inhoud.slice(0, eind).map((tekst, k) => cel(tekst, r, k)).join('') + '</tr>';
    };
    return {kop: rij(cellen[0], 0), romp: cellen.slice(1).map((inhoud, r) => rij(inhoud, r + 1)).join('')};
}

// The information window's explanation, one paragraph each.
export function uitlegMarkup(alineas) {
    return alineas.map((alinea) => '<p>' + markupTekst(alinea) + '</p>').join('');
}

// What the page's template leaves open (@@Naam@@), filled from a started engine whose size is
// the start size: the window's state before the first draw.
export function startInhoud(engine) {
    const groep = rasterMarkup(engine.groepTabel(), groepRaster, {alleenTekst: true});
    const kans = rasterMarkup(engine.kansTabel(), kansRaster, {alleenTekst: true});
    return {
        Titel: markupTekst(engine.vasteTekst('Form1')),
        GrKop: groep.kop,
        GrRomp: groep.romp,
        GrKansKop: kans.kop,
        GrKansRomp: kans.romp,
        BuAantGr: markupTekst(engine.weergave().knop),
        BuAantGrSamenvatting: markupTekst(engine.knopSamenvatting()),
        EdAantal: markupWaarde(String(engine.startAantal)),
        Kleinste: markupWaarde(String(engine.kleinsteAantal)),
        Grootste: markupWaarde(String(engine.grootsteAantal)),
        Memo1: uitlegMarkup(engine.uitleg()),
    };
}

// The template's marks for the engine's texts: the attribute that names a text, the kind of text
// the engine gives for that name, and whether it is the element's content or its accessible name
// (aria-label). The build fills them in (vulSjabloon); the page confirms them once its engine runs.
export const tekstMarken = [
    {attribuut: 'data-tekst', soort: 'vasteTekst', alsNaam: false},
    {attribuut: 'data-beschrijving', soort: 'beschrijving', alsNaam: false},
    {attribuut: 'data-tekst-label', soort: 'vasteTekst', alsNaam: true},
    {attribuut: 'data-naam', soort: 'toegankelijkeNaam', alsNaam: true},
];

// The template with its open places filled and every element it marks given its engine text
// (tekstMarken). Throws where the template and the engine do not agree, so that a build never
// ships a gap.
export function vulSjabloon(sjabloon, engine) {
    const inhoud = startInhoud(engine);
    let pagina = sjabloon.replace(/@@(\w+)@@/g, (_, naam) => {
        if (!(naam in inhoud))
            throw new Error(`nothing to fill in for @@${naam}@@`);
        return inhoud[naam];
    });
    for (const {attribuut, soort, alsNaam} of tekstMarken) {
        const tekst = (naam) => {
            const gevonden = engine[soort](naam);
            if (gevonden === '')
                throw new Error(`the engine has no ${soort} named ${naam}`);
            return gevonden;
        };
        pagina = alsNaam
            ? pagina.replace(new RegExp(`\\b${attribuut}="([^"]+)"`, 'g'),
                             (gevonden, naam) => `${gevonden} aria-label="${markupWaarde(tekst(naam))}"`)
            : pagina.replace(new RegExp(`(<([a-z0-9]+)\\b[^>]*\\b${attribuut}="([^"]+)"[^>]*>)(<\\/\\2>)`, 'g'),
                             (_, open, tag, naam, sluit) => open + markupTekst(tekst(naam)) + sluit);
    }
    return pagina;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, TForm1, as it stands at start, as markup: written into the page when it is
// built (by web/prerender.mjs, from the same engine and its window controller), so that the
// browser paints the whole window from the file alone; once the engine runs in the page, its grids
// are confirmed (text-grid.js). Uses no DOM: it runs under Node.js at build time as well as in the
// page.
import {gridMarkup, markupText, markupValue} from '../controls/grid-markup.js';

// The two grids: the engine's empty spacer column, and for a screen reader the names of the
// columns whose header shows nothing.
export function groepRaster(engine) {
    const persoon = engine.ToegankelijkeNaam('GrPersoon');
    return {spacerColumn: 3, headerNames: {0: persoon, 4: persoon}};
}
export const kansRaster = {spacerColumn: 2, headerNames: {}};

// The information window's explanation, one paragraph each.
export function uitlegMarkup(alineas) {
    return alineas.map((alinea) => '<p>' + markupText(alinea) + '</p>').join('');
}

// What the page's template leaves open (@@Naam@@), from the main window's controller as the window
// first shows: created, and its spin control's first write into the size field done.
export function startInhoud(engine) {
    const hoofd = new engine.Hoofdvenster(',');
    try {
        hoofd.FormCreate();
        const veld = hoofd.UpDown1Getoond().veld;
        const groep = gridMarkup(hoofd.GroepTabel(), groepRaster(engine), {textOnly: true});
        const kans = gridMarkup(hoofd.KansTabel(), kansRaster, {textOnly: true});
        return {
            Titel: markupText(engine.VasteTekst('Form1')),
            GrKop: groep.head,
            GrRomp: groep.body,
            GrKansKop: kans.head,
            GrKansRomp: kans.body,
            BuAantGr: markupText(hoofd.Weergave().KnopTekst),
            BuAantGrSamenvatting: markupText(hoofd.KnopBeschrijving()),
            EdAantal: markupValue(veld),
            EdAantalWaarde: markupValue(String(engine.Hoofdvenster.Waarde(veld, hoofd.Positie()))),
            Kleinste: markupValue(String(engine.Hoofdvenster.kKleinsteAantal)),
            Grootste: markupValue(String(engine.Hoofdvenster.kMaxPersonen)),
            Memo1: uitlegMarkup(engine.Uitleg()),
        };
    } finally {
        hoofd.delete();
    }
}

// The template's marks for the engine's texts: the attribute that names a text, the engine's
// function that gives the text for that name, and whether it is the element's content or its
// accessible name (aria-label). The build fills them in (vulSjabloon), from the engine the page
// carries, so the page does not ask for them again.
export const tekstMarken = [
    {attribuut: 'data-tekst', soort: 'VasteTekst', alsNaam: false},
    {attribuut: 'data-beschrijving', soort: 'Beschrijving', alsNaam: false},
    {attribuut: 'data-tekst-label', soort: 'VasteTekst', alsNaam: true},
    {attribuut: 'data-naam', soort: 'ToegankelijkeNaam', alsNaam: true},
];

// The template with its open places filled and every element it marks given its engine text
// (tekstMarken). Throws where the template and the engine do not agree, or where a marked element
// holds content of its own (which would stand in the page in place of the engine's text), so that
// a build never ships a gap.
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
        let gevuld = 0;
        pagina = alsNaam
            ? pagina.replace(new RegExp(`\\b${attribuut}="([^"]+)"`, 'g'),
                             (gevonden, naam) => `${gevonden} aria-label="${markupValue(tekst(naam))}"`)
            : pagina.replace(new RegExp(`(<([a-z0-9]+)\\b[^>]*\\b${attribuut}="([^"]+)"[^>]*>)(<\\/\\2>)`, 'g'),
                             (_, open, tag, naam, sluit) => {
                                 ++gevuld;
                                 return open + markupText(tekst(naam)) + sluit;
                             });
        const gemarkt = pagina.match(new RegExp(`\\b${attribuut}="`, 'g'))?.length ?? 0;
        if (!alsNaam && gevuld !== gemarkt)
            throw new Error(`${gemarkt - gevuld} of the elements marked ${attribuut} hold content of their own`);
    }
    return pagina;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The course window, TForm3: the plot of the run's course, the batches of 10, 100 and 1000
// groups, and the run's share code with its buttons (deelcode-row.js), which on a phone stand
// under the main window's results too. Not modal; shown, it follows every draw, and hidden it lets
// them pass by. It only adapts: its handlers go to its controller
// (Verloopvenster), which draws the batches through the main window's.
import {canTakeFocus, closeOnEscape, windowCommand} from '../controls/dialogs.js';
import {Uitleg} from '../controls/uitleg.js';
import {DeelcodeRows} from '../deelcode/deelcode-row.js';
import {voerUit} from '../reactie.js';
import {herschaal} from '../scale.js';
import {VerloopPlot} from './verloop-plot.js';

// form1: the main window (TForm1), whose controller this window's controller works on, whose live
// region says what this window says, and whose state changes with every batch.
export function TForm3(engine, form1, scheidingsteken, toonAlles) {
    const venster = element('Form3');
    const verloop = new engine.Verloopvenster(form1.hoofd);
    const grafiek = VerloopPlot(engine, verloop, element('Grafiek'), element('GrafiekBeschrijving'),
                                scheidingsteken);
    const uitleg = Uitleg(venster, element('Form3Uitleg'), element('Form3UitlegKnop'),
                          () => verloop.Uitleg());

    const voer = (reactie) => voerUit(reactie, {zeg: form1.zeg});
    // The run's code in this window, and on a phone under the main window's results, once drawn.
    const deelcodes = DeelcodeRows(engine, verloop, form1.zeg,
                                   [{voorvoegsel: ''}, {voorvoegsel: 'Form1.', alleenMetCode: true}]);

    // Trek10Click, Trek100Click, Trek1000Click.
    function TrekClick(groepen) {
        voer(verloop.TrekClick(groepen));
        toonAlles();
    }
    for (const {naam, groepen} of engine.Verloopvenster.Trekken())
        element(naam).addEventListener('click', () => TrekClick(groepen));

    let terugNaar = null;
    function sluit() {
        if (!venster.open)
            return;
        venster.close();
        herschaal();
        // Back to where the user was, where that can still take the focus.
        (canTakeFocus(terugNaar) ? terugNaar : element('VerloopTonen')).focus();
    }
    element('Form3Sluiten').addEventListener('click', sluit);
    closeOnEscape(venster, sluit);

    // A printed page carries the run's code, whether this window is open or not.
    window.addEventListener('beforeprint', () => {
        const code = verloop.Deelcode();
        element('AfdrukCodeWaarde').textContent = code;
        element('AfdrukCode').hidden = code === '';
    });

    function toon() {
        deelcodes.toon();
        if (!venster.open)
            return;
        grafiek.toon();
        uitleg.toon();
    }

    return {
        toon,
        // Shows the window, or brings the focus to it when it is shown already. vanaf: where the
        // focus goes back to when the window closes.
        VerloopTonenClick(vanaf = document.activeElement) {
            if (!venster.open) {
                terugNaar = vanaf && vanaf !== document.body ? vanaf : null;
                venster.show();
                herschaal();
                toon();
            }
            grafiek.element.focus();
        },
    };
}

// The ways to the course window besides the context menu: the bar's item and Ctrl+G (on a Mac
// Cmd+G too), from every window of the page. Ctrl+G is the browser's "find next" as well.
export function verloopOpdrachten(VerloopTonenClick) {
    windowCommand(element('VerloopTonen'), 'g', VerloopTonenClick, {modal: false});
}

function element(id) {
    return document.getElementById(id);
}

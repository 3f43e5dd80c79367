// SPDX-License-Identifier: GPL-3.0-or-later
// A table over one of the engine's text tables (header row first), as the teacher's window shows
// the class's codes and totals. Rows are kept and only cells whose text changed are rewritten.
// With kiesbaar, rows can be selected as in a desktop list: click, Ctrl+click, Shift+click, the
// arrows with or without Shift or Ctrl, Space, Ctrl+A; a screen reader follows the current row.
// Ctrl+C and Delete go to the window with the selected rows (numbers from 0, none selected: an
// empty list): bijKopieren(rijen), bijVerwijderen(rijen). Without kiesbaar the arrows still move
// the current row, which a screen reader reads. Each row is named by its cells as a screen reader
// reads them, voorlezen(kolom, tekst) the engine's sentence for a cell: so the row that is current,
// and that Delete would remove, is heard whole in every browser.
export function SelectableTable(tabel, {kiesbaar = false, bijVerwijderen = null, bijKopieren = null,
                                        voorlezen = (kolom, tekst) => tekst} = {}) {
    const kop = tabel.querySelector('thead');
    const romp = tabel.querySelector('tbody');
    let cellen = [[]];
    const gekozen = new Set();
    let huidig = -1;
    let anker = -1;
    const rijAantal = () => cellen.length - 1;

    function zetKop(koppen) {
        if (cellen[0].join('\t') === koppen.join('\t'))
            return;
        const tr = document.createElement('tr');
        for (const tekst of koppen) {
            const th = document.createElement('th');
            th.scope = 'col';
            th.textContent = tekst;
            tr.append(th);
        }
        kop.replaceChildren(tr);
    }

    const naam = (teksten) => teksten.map((tekst, k) => voorlezen(k, tekst)).filter(Boolean).join(', ');

    function toon(nieuw) {
        zetKop(nieuw[0]);
        const rijen = romp.rows;
        for (let r = 1; r < nieuw.length; ++r) {
            let tr = rijen[r - 1];
            if (!tr) {
                tr = document.createElement('tr');
                tr.id = `${tabel.id}-rij-${r - 1}`;
                // Named as a row: Firefox takes aria-selected only from an element with a role.
                tr.setAttribute('role', 'row');
                for (const tekst of nieuw[r]) {
                    const td = document.createElement('td');
                    td.textContent = tekst;
                    tr.append(td);
                }
                tr.setAttribute('aria-label', naam(nieuw[r]));
                romp.append(tr);
                continue;
            }
            const oud = cellen[r] || [];
            let anders = false;
            for (let k = 0; k < nieuw[r].length; ++k) {
                if (oud[k] !== nieuw[r][k]) {
                    tr.cells[k].textContent = nieuw[r][k];
                    anders = true;
                }
            }
            if (anders)
                tr.setAttribute('aria-label', naam(nieuw[r]));
        }
        while (rijen.length > nieuw.length - 1)
            rijen[rijen.length - 1].remove();
        cellen = nieuw;
        for (const rij of [...gekozen]) {
            if (rij >= rijAantal())
                gekozen.delete(rij);
        }
        huidig = Math.min(huidig, rijAantal() - 1);
        toonKeuze();
        zetHuidig(huidig, false);
    }

    function toonKeuze() {
        const rijen = romp.rows;
        for (let r = 0; r < rijen.length; ++r) {
            if (kiesbaar) {
                const waarde = gekozen.has(r) ? 'true' : 'false';
                if (rijen[r].getAttribute('aria-selected') !== waarde)
                    rijen[r].setAttribute('aria-selected', waarde);
            }
            rijen[r].classList.toggle('huidig', r === huidig);
        }
    }

    function zetHuidig(rij, scroll = true) {
        huidig = rij;
        if (huidig >= 0) {
            tabel.setAttribute('aria-activedescendant', romp.rows[huidig].id);
            if (scroll)
                romp.rows[huidig].scrollIntoView({block: 'nearest'});
        } else {
            tabel.removeAttribute('aria-activedescendant');
        }
    }

    function kies(rij, {extra = false, bereik = false} = {}) {
        if (rij < 0 || rij >= rijAantal())
            return;
        if (bereik && anker >= 0) {
            if (!extra)
                gekozen.clear();
            for (let r = Math.min(anker, rij); r <= Math.max(anker, rij); ++r)
                gekozen.add(r);
        } else if (extra) {
            if (gekozen.has(rij))
                gekozen.delete(rij);
            else
                gekozen.add(rij);
            anker = rij;
        } else {
            gekozen.clear();
            gekozen.add(rij);
            anker = rij;
        }
        // The row is selected before it becomes the active one: a screen reader reads its state
        // as the active row changes.
        huidig = rij;
        toonKeuze();
        zetHuidig(rij);
    }

    const gekozenRijen = () => [...gekozen].sort((a, b) => a - b);

    tabel.addEventListener('keydown', (event) => {
        const ctrl = event.ctrlKey || event.metaKey;
        if (ctrl && !event.altKey && (event.key === 'c' || event.key === 'C')) {
            event.preventDefault();
            bijKopieren?.(gekozenRijen());
            return;
        }
        if (event.altKey)
            return;
        const stap = {ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10}[event.key];
        if (stap !== undefined || event.key === 'Home' || event.key === 'End') {
            event.preventDefault();
            if (rijAantal() === 0)
                return;
            let doel = event.key === 'Home' ? 0
                     : event.key === 'End'  ? rijAantal() - 1
                                            : Math.max(0, Math.min(rijAantal() - 1,
                                                                   (huidig < 0 ? -1 : huidig) + stap));
            if (huidig < 0 && stap !== undefined && stap < 0)
                doel = 0;
            if (!kiesbaar || (ctrl && !event.shiftKey)) {
                zetHuidig(doel);
                toonKeuze();
            } else {
                kies(doel, {bereik: event.shiftKey, extra: ctrl});
            }
        } else if (!kiesbaar) {
            return;
        } else if (event.key === ' ') {
            event.preventDefault();
            kies(Math.max(huidig, 0), {extra: true});
        } else if (ctrl && (event.key === 'a' || event.key === 'A')) {
            event.preventDefault();
            for (let r = 0; r < rijAantal(); ++r)
                gekozen.add(r);
            toonKeuze();
        } else if (event.key === 'Delete' && bijVerwijderen) {
            event.preventDefault();
            if (gekozen.size > 0)
                bijVerwijderen(gekozenRijen());
        }
    });
    if (kiesbaar) {
        tabel.addEventListener('click', (event) => {
            const tr = event.target.closest('tbody tr');
            if (!tr)
                return;
            kies(tr.sectionRowIndex, {extra: event.ctrlKey || event.metaKey, bereik: event.shiftKey});
        });
    }
    tabel.addEventListener('focus', () => {
        if (huidig < 0 && rijAantal() > 0)
            zetHuidig(0);
        toonKeuze();
    });

    return {
        toon,
        // The row the window's controller makes the current one, as after a removal: it alone
        // selected.
        zetHuidigeRij(rij) {
            gekozen.clear();
            anker = -1;
            if (rij >= 0 && rij < rijAantal())
                kies(rij);
            else
                zetHuidig(-1);
        },
    };
}

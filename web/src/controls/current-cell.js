// SPDX-License-Identifier: GPL-3.0-or-later
// A table as one Tab stop with a current cell, as the desktop's table views have: the arrow keys,
// Home, End, Page Up and Page Down move it, and the table shows it while it has the focus. Row 0
// holds the column headers; the current cell moves over the rows below. The table is a grid
// (role=grid in the page) whose active descendant is the current cell, so a screen reader follows
// the cell as it moves and reads it with its column header. A cell gets its id when it first
// becomes the current one.
export function CurrentCell(table, naam) {
    const rijen = Array.from(table.querySelectorAll('tbody tr'), (tr) => Array.from(tr.cells));
    let rij = 0;
    let kolom = 0;
    const binnen = (waarde, hoogste) => Math.min(Math.max(waarde, 0), hoogste);
    function zet(nieuweRij, nieuweKolom, zichtbaar = true) {
        rijen[rij][kolom].classList.remove('huidig');
        rij = binnen(nieuweRij, rijen.length - 1);
        kolom = binnen(nieuweKolom, rijen[rij].length - 1);
        const cel = rijen[rij][kolom];
        if (!cel.id)
            cel.id = `${naam}-${rij + 1}-${kolom}`;
        cel.classList.add('huidig');
        table.setAttribute('aria-activedescendant', cel.id);
        if (zichtbaar)
            cel.scrollIntoView({block: 'nearest', inline: 'nearest'});
    }
    zet(0, 0, false);

    const pagina = 10;
    const stappen = {
        ArrowUp: () => [rij - 1, kolom],
        ArrowDown: () => [rij + 1, kolom],
        ArrowLeft: () => [rij, kolom - 1],
        ArrowRight: () => [rij, kolom + 1],
        PageUp: () => [rij - pagina, kolom],
        PageDown: () => [rij + pagina, kolom],
        Home: (event) => (event.ctrlKey ? [0, 0] : [rij, 0]),
        End: (event) => (event.ctrlKey ? [rijen.length - 1, Infinity] : [rij, Infinity]),
    };
    table.addEventListener('keydown', (event) => {
        const stap = stappen[event.key];
        if (!stap || event.altKey || event.metaKey)
            return;
        event.preventDefault();
        zet(...stap(event));
    });
    table.addEventListener('click', (event) => {
        const cel = event.target.closest('td');
        if (!cel)
            return;
        for (const [r, cellen] of rijen.entries()) {
            const k = cellen.indexOf(cel);
            if (k >= 0)
                zet(r, k);
        }
    });
    return {
        huidig: () => ({rij: rij + 1, kolom}),
    };
}

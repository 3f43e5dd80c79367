// SPDX-License-Identifier: GPL-3.0-or-later
// A table on screen over one of the engine's text tables, whose row 0 holds the column headers
// except in the empty spacer column. The page is built with the table's start (tform1-start.js),
// its rows without their empty cells at the end; the engine's own table is written in once, where
// it differs from that (those cells, or a language with another decimal separator). After that a
// change rewrites only the cells whose text differs, as a draw changes a few of its hundreds.
import {gridMarkup} from './grid-markup.js';

export function TextGrid(element, cells, form) {
    const head = element.querySelector('thead');
    const body = element.querySelector('tbody');
    const markup = gridMarkup(cells, form);
    if (head.innerHTML !== markup.head)
        head.innerHTML = markup.head;
    if (body.innerHTML !== markup.body)
        body.innerHTML = markup.body;
    const shown = cells.map((row) => row.slice());
    const boxes = Array.from(body.rows, (tr) => Array.from(tr.cells));
    // One text node per cell, rewritten in place: cheaper than a new node per change. An empty
    // cell gets its node at its first text.
    function write(box, text) {
        const first = box.firstChild;
        if (first)
            first.data = text;
        else
            box.append(text);
    }
    return {
        show(next) {
            for (let r = 1; r < next.length; ++r) {
                const row = next[r];
                const old = shown[r];
                for (let k = 0; k < row.length; ++k) {
                    if (row[k] !== old[k]) {
                        old[k] = row[k];
                        write(boxes[r - 1][k], row[k]);
                    }
                }
            }
        },
    };
}

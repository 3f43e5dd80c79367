// SPDX-License-Identifier: GPL-3.0-or-later
// A table on screen over one of the engine's text tables, whose row 0 holds the column headers
// except in the empty spacer column. The page is built with the table's start (tform1-start.js),
// its rows without their empty cells at the end; the engine's own table is checked against the
// texts the page holds, and the empty cells are added. Where it differs from them (a language
// with another decimal separator), it is written in whole. After that a change rewrites only the
// cells whose text differs, as a draw changes a few of its hundreds.
import {gridMarkup} from './grid-markup.js';

// Whether the body's rows hold the table's texts, each row up to its last text at least.
function holdsTexts(body, cells) {
    if (body.rows.length !== cells.length - 1)
        return false;
    for (let r = 1; r < cells.length; ++r) {
        const boxes = body.rows[r - 1].cells;
        const row = cells[r];
        if (boxes.length > row.length)
            return false;
        for (let k = 0; k < row.length; ++k) {
            if (k < boxes.length ? boxes[k].textContent !== row[k] : row[k] !== '')
                return false;
        }
    }
    return true;
}

export function TextGrid(element, cells, form) {
    const head = element.querySelector('thead');
    const body = element.querySelector('tbody');
    // The head is one short row, its markup compared as a whole; the body by its texts.
    const markup = gridMarkup([cells[0]], form);
    if (head.innerHTML !== markup.head)
        head.innerHTML = markup.head;
    if (holdsTexts(body, cells)) {
        for (let r = 1; r < cells.length; ++r) {
            const tr = body.rows[r - 1];
            const missing = cells[r].length - tr.cells.length;
            if (missing > 0)
                tr.insertAdjacentHTML('beforeend', '<td></td>'.repeat(missing));
        }
    } else {
        body.innerHTML = gridMarkup(cells, form).body;
    }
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

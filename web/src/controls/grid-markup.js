// SPDX-License-Identifier: GPL-3.0-or-later
// The markup of a grid over one of the engine's text tables, the same when the page is built
// (under Node.js, web/prerender.mjs) and when the page confirms its grids: no DOM.

// Text and attribute values as the browser writes them back (innerHTML), so that the page can
// compare what it was built with to what its engine gives.
export function markupText(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
        .replace(/\u00a0/g, '&nbsp;');
}
export function markupValue(text) {
    return text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/\u00a0/g, '&nbsp;');
}

// One of the engine's text tables (row 0 the column headers, except in the spacer column) as the
// markup of its head and body: one plain cell per text, the layout in the style sheet. headerNames:
// for a screen reader, the names of the columns whose header shows nothing, by column. As built
// into the page (textOnly), a body row ends at its last text: the grid draws the lines of the
// empty cells after it (page.css), so that the browser lays out and paints some two hundred fewer
// cells before its first frame; the page writes the whole table once its engine runs (text-grid.js).
export function gridMarkup(cells, {spacerColumn, headerNames}, {textOnly = false} = {}) {
    const cell = (text, r, k) => {
        if (r > 0 || k === spacerColumn)
            return '<td>' + markupText(text) + '</td>';
        const name = text === '' && headerNames[k]
                         ? '<span class="alleen-voorlezen">' + markupText(headerNames[k]) + '</span>'
                         : '';
        return '<th scope="col">' + markupText(text) + name + '</th>';
    };
    const row = (content, r) => {
        const end = textOnly && r > 0 ? content.findLastIndex((text) => text !== '') + 1 : content.length;
        return '<tr>' + content.slice(0, end).map((text, k) => cell(text, r, k)).join('') + '</tr>';
    };
    return {head: row(cells[0], 0), body: cells.slice(1).map((content, r) => row(content, r + 1)).join('')};
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's language as the page uses it: the decimal separator the engine writes its
// numbers with, as the desktop program takes its locale's, and the plot's thousands separator.

export function decimaalteken(taal) {
    try {
        const deel = new Intl.NumberFormat(taal).formatToParts(1.5).find((d) => d.type === 'decimal');
        return deel ? deel.value : '.';
    } catch (e) {
        return '.';
    }
}

// The separator between the thousands of the plot's numbers, as the language writes a million.
export function scheidingsteken(taal) {
    const groep = (notatie) => notatie.formatToParts(1000000).find((d) => d.type === 'group');
    let deel;
    try {
        deel = groep(new Intl.NumberFormat(taal));
    } catch (e) {
        deel = groep(new Intl.NumberFormat());
    }
    return deel ? deel.value : '';
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's language as the page uses it: the decimal separator the engine writes its
// numbers with, as the desktop program takes its locale's, and the plot's whole numbers.

export function decimaalteken(taal) {
    try {
        const deel = new Intl.NumberFormat(taal).formatToParts(1.5).find((d) => d.type === 'decimal');
        return deel ? deel.value : '.';
    } catch (e) {
        return '.';
    }
}

// Whole numbers with the language's grouping, as the plot's axes show them.
export function getalNotatie(taal) {
    try {
        return new Intl.NumberFormat(taal, {maximumFractionDigits: 0});
    } catch (e) {
        return new Intl.NumberFormat();
    }
}

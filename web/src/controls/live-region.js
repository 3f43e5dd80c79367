// SPDX-License-Identifier: GPL-3.0-or-later
// A live region (role=status) through which a screen reader says a sentence wherever the focus
// is. The same sentence twice is a change too, so that it is said again.
export function say(region, sentence) {
    region.textContent = region.textContent === sentence ? sentence + '\u00a0' : sentence;
}

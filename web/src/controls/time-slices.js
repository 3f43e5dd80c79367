// SPDX-License-Identifier: GPL-3.0-or-later
// Long work in the page's time slices: about one frame's work at a time, then the page's turn
// (its input, its other tasks, a paint when one is due), then on from there.

// About this long at a time: with the page's own paint it fits a frame, and a tap waits no longer.
export const sliceMilliseconds = 8;

// The page's turn is a message the page posts itself, handled as a task of its own after what
// waits already. Not a chained setTimeout(0): browsers make each wait at least 4 ms from the fifth
// in a chain on, more than a slice of quick work takes. Not scheduler.yield either: its
// continuation goes before the page's other tasks, which would then wait for the whole batch.
let channel = null;
const waiting = [];

// Resolves in a task of its own, once the page has had its turn.
export function nextTurn() {
    if (!channel) {
        channel = new MessageChannel();
        channel.port1.onmessage = () => waiting.shift()();
    }
    return new Promise((resolve) => {
        waiting.push(resolve);
        channel.port2.postMessage(null);
    });
}

// How many items (groups, birthdays) the next call should take to end with the slice. left: the
// milliseconds left of the slice; done and took: the items done in this batch so far and the
// milliseconds they took; last: the items of the call before (0 for none); first: a first call's.
// A clock too coarse to have measured a millisecond yet says little: the calls grow fourfold until
// it has. No call grows more than fourfold, so work that suddenly slows cannot keep the page
// waiting long.
export function itemsForSlice({left, done, took, last, first}) {
    if (last === 0)
        return first;
    if (took < 1)
        return last * 4;
    const fitting = Math.floor(left * done / took);
    return Math.max(1, Math.min(last * 4, fitting));
}

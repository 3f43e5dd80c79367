// SPDX-License-Identifier: GPL-3.0-or-later
// What runs in the page's head, before the body is laid out: the window's scale; and the start of
// the page's scripts after the first frame, and what the user does before they run; or, in a
// browser that cannot run the page, the notice that says so.
import {scheidingstekens, startNaEersteBeeld} from './deferred-start.js';
import {keepEarlyInput} from './early-input.js';
import {volgVenster} from './scale.js';
import {lacksWhatPageNeeds, showUnsupported} from './unsupported-browser.js';

volgVenster();
if (lacksWhatPageNeeds()) {
    showUnsupported();
} else {
    keepEarlyInput();
    scheidingstekens();
    startNaEersteBeeld(['pageScript']);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps the desktop layout's pixel positions and is scaled as a whole to the viewport,
// from the first frame on: a laptop, a projector and a tablet each see all of it.
(function () {
    'use strict';
    const breedte = 727;
    const hoogte = 578;
    function schaal() {
        const factor = Math.min(window.innerWidth / breedte, window.innerHeight / hoogte);
        if (factor > 0)
            document.documentElement.style.setProperty('--schaal', String(factor));
    }
    schaal();
    window.addEventListener('resize', schaal);
})();

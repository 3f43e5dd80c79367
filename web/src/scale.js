// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps the desktop layout's pixel positions and is scaled as a whole to the viewport,
// from the first frame on: a laptop, a projector and a tablet each see all of it. With the course
// panel shown, the panel stands beside the window or under it, whichever lets both be larger.
(function () {
    'use strict';
    const tussenruimte = 8;
    const venster = {breedte: 727, hoogte: 578};
    const schikkingen = {
        alleen: venster,
        naast: {breedte: venster.breedte + tussenruimte + 560, hoogte: venster.hoogte},
        onder: {breedte: venster.breedte, hoogte: venster.hoogte + tussenruimte + 360},
    };
    let metVerloop = false;
    let factor = 1;

    function schaal() {
        let beste = null;
        for (const naam of metVerloop ? ['naast', 'onder'] : ['alleen']) {
            const {breedte, hoogte} = schikkingen[naam];
            const kandidaat = Math.min(window.innerWidth / breedte, window.innerHeight / hoogte);
            if (!beste || kandidaat > beste.factor)
                beste = {naam, factor: kandidaat};
        }
        if (!(beste.factor > 0))
            return;
        factor = beste.factor;
        const root = document.documentElement;
        const {breedte, hoogte} = schikkingen[beste.naam];
        root.style.setProperty('--schaal', String(factor));
        root.style.setProperty('--breedte', breedte + 'px');
        root.style.setProperty('--hoogte', hoogte + 'px');
        root.dataset.schikking = beste.naam;
        // The plot paints at the screen's pixels, which a new scale changes.
        window.dispatchEvent(new Event('schaal'));
    }
    schaal();
    window.addEventListener('resize', schaal);

    window.paginaSchaal = {
        // Shows the window with or without the course panel.
        metVerloop(getoond) {
            metVerloop = getoond;
            schaal();
        },
        factor: () => factor,
    };
})();

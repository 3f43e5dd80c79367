// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu of the window's client area, as on the desktop: right click, Shift+F10 or the
// menu key, at the pointer or, from the keyboard, under the focused control. Its items open the
// course panel, the teacher's window and the window for the questions after the lesson. The size
// field and the information window keep the browser's own menu, with copy and paste.
import {schaalFactor} from '../scale.js';

export function ContextMenu(VerloopTonenClick, KlasresultaatClick, VerderOnderzoekenClick) {
    const gebied = document.getElementById('Form1');
    const menu = document.getElementById('VerloopMenu');
    const item = document.getElementById('VerloopMenuItem');
    const items = [item, document.getElementById('KlasMenuItem'), document.getElementById('OnderzoekMenuItem')];
    let terugNaar = null;
    let metMuis = false;
    const sluit = (focusTerug) => {
        if (menu.hidden)
            return;
        menu.hidden = true;
        if (focusTerug && terugNaar && terugNaar.isConnected)
            terugNaar.focus();
    };
    gebied.addEventListener('pointerdown', (event) => {
        metMuis = event.button === 2;
    });
    gebied.addEventListener('contextmenu', (event) => {
        if (event.target.closest('input, #Form2'))
            return;
        event.preventDefault();
        const vanMuis = metMuis;
        metMuis = false;
        terugNaar = document.activeElement;
        const factor = schaalFactor();
        const rand = gebied.getBoundingClientRect();
        let x = event.clientX;
        let y = event.clientY;
        if (!vanMuis) {
            const plaats = event.target.getBoundingClientRect();
            x = plaats.left;
            y = plaats.bottom;
        }
        menu.hidden = false;
        const links = Math.min((x - rand.left) / factor, gebied.offsetWidth - menu.offsetWidth);
        const boven = Math.min((y - rand.top) / factor, gebied.offsetHeight - menu.offsetHeight);
        menu.style.left = Math.max(0, links) + 'px';
        menu.style.top = Math.max(0, boven) + 'px';
        item.focus();
    });
    item.addEventListener('click', () => {
        sluit(false);
        VerloopTonenClick(terugNaar);
    });
    items[1].addEventListener('click', () => {
        sluit(false);
        KlasresultaatClick(terugNaar);
    });
    items[2].addEventListener('click', () => {
        sluit(false);
        VerderOnderzoekenClick(terugNaar);
    });
    menu.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
            event.preventDefault();
            sluit(true);
        } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown' || event.key === 'Home' ||
                   event.key === 'End') {
            event.preventDefault();
            const nu = items.indexOf(document.activeElement);
            const volgende = event.key === 'Home'      ? 0
                             : event.key === 'End'     ? items.length - 1
                             : event.key === 'ArrowUp' ? (nu + items.length - 1) % items.length
                                                       : (nu + 1) % items.length;
            items[volgende].focus();
        } else if (event.key === 'Tab') {
            event.preventDefault();
            sluit(true);
        }
    });
    menu.addEventListener('focusout', (event) => {
        if (!menu.contains(event.relatedTarget))
            sluit(false);
    });
    document.addEventListener('pointerdown', (event) => {
        if (!menu.contains(event.target))
            sluit(false);
    }, true);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The size field's spin control: the up and down arrows beside the field and the field's own
// arrow keys. Each step goes to step(direction, fromField) (+1 up, -1 down; fromField for the
// field's own keys), which hands it to the window's controller: the controller keeps the
// position, writes the field and says what a screen reader is to hear.
export function SpinControl(field, up, down, step) {
    // Holding an arrow down keeps stepping, as a spin button does on the desktop.
    function repeat(button, direction) {
        let waiting = null;
        const stop = () => {
            clearTimeout(waiting);
            waiting = null;
        };
        button.addEventListener('pointerdown', (event) => {
            if (event.button !== 0)
                return;
            // The field keeps the focus, and with it the arrow keys.
            event.preventDefault();
            step(direction, false);
            const next = (delay) => {
                waiting = setTimeout(() => {
                    step(direction, false);
                    next(60);
                }, delay);
            };
            next(400);
        });
        for (const end of ['pointerup', 'pointerleave', 'pointercancel'])
            button.addEventListener(end, stop);
        // A click without a pointer press: a screen reader's or a keyboard's.
        button.addEventListener('click', (event) => {
            if (event.detail === 0)
                step(direction, false);
        });
    }
    repeat(up, +1);
    repeat(down, -1);

    field.addEventListener('keydown', (event) => {
        if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
            event.preventDefault();
            step(event.key === 'ArrowUp' ? +1 : -1, true);
        }
    });

    return {
        // The field and both arrows follow the controller's lock.
        lock(locked) {
            field.disabled = locked;
            up.disabled = locked;
            down.disabled = locked;
        },
    };
}

// SPDX-License-Identifier: GPL-3.0-or-later
// One short tone per favourable group. The context is made at the first tone, inside the click
// that asks for it, as browsers allow sound only after a user's gesture.
let context = null;

export function playTone() {
    const AudioContext = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!AudioContext)
        return;
    if (!context)
        context = new AudioContext();
    if (context.state === 'suspended')
        context.resume();
    const nu = context.currentTime;
    const toon = context.createOscillator();
    const sterkte = context.createGain();
    toon.frequency.value = 880;
    sterkte.gain.setValueAtTime(0.25, nu);
    sterkte.gain.exponentialRampToValueAtTime(0.001, nu + 0.15);
    toon.connect(sterkte).connect(context.destination);
    toon.start(nu);
    toon.stop(nu + 0.16);
}

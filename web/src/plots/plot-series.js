// SPDX-License-Identifier: GPL-3.0-or-later
// The strokes of a plot's series as the engine laid them out: the run's curve in the shape the
// engine chose, and bars (a histogram's, or a curve per pixel column) on whole pixels.
import {pixelRechthoek} from './device-pixels.js';
import {kleuren} from './plot-colours.js';

// Rectangles [left, top, width, height] one after another, on whole pixels of the screen (k
// pixels to the unit), filled in the curve's colour as one path.
export function tekenBalken(context, rechthoeken, k) {
    context.beginPath();
    for (let i = 0; i < rechthoeken.length; i += 4)
        context.rect(...pixelRechthoek(rechthoeken, i, k));
    context.fillStyle = kleuren.curve;
    context.fill();
}

// The run's curve: a line through its points, one dot, or per pixel column from its lowest to its
// highest point (steps).
export function tekenCurve(context, {shape, lineWidth, numbers}, k) {
    if (shape === 'steps') {
        tekenBalken(context, numbers, k);
    } else if (shape === 'dot') {
        context.fillStyle = kleuren.curve;
        context.beginPath();
        context.arc(numbers[0], numbers[1], lineWidth / 2, 0, 2 * Math.PI);
        context.fill();
    } else if (shape === 'polyline') {
        context.beginPath();
        for (let i = 0; i < numbers.length; i += 2)
            context.lineTo(numbers[i], numbers[i + 1]);
        context.strokeStyle = kleuren.curve;
        context.lineWidth = lineWidth;
        context.lineCap = 'round';
        context.lineJoin = 'round';
        context.stroke();
    }
}

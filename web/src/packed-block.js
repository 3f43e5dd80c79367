// SPDX-License-Identifier: GPL-3.0-or-later
// The page carries its larger parts packed, as gzip written in base64 in a data block of its own
// (the build's pack step), so that the one file stays small; a block is unpacked where it is used.
// The browser's own decoders do it where it has them; a browser without DecompressionStream (Safari
// before 16.4) inflates with fflate, bundled into the page.
import {gunzipSync} from 'fflate';

/*! fflate, which the page carries for that (its licence, MIT, asks that it go with every copy):

   MIT License

   Copyright (c) 2026 Arjun Barrett

   Permission is hereby granted, free of charge, to any person obtaining a copy
   of this software and associated documentation files (the "Software"), to deal
   in the Software without restriction, including without limitation the rights
   to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
   copies of the Software, and to permit persons to whom the Software is
   furnished to do so, subject to the following conditions:

   The above copyright notice and this permission notice shall be included in all
   copies or substantial portions of the Software.

   THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
   IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
   FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
   AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
   LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
   OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
   SOFTWARE.
*/

// The packed bytes of a base64 text: decoded natively by Uint8Array.fromBase64 where the browser
// has it (a tenth of a millisecond for the page's blocks, on a laptop slowed four times); else
// from atob's characters, which measured faster there than the browser's reading of a data URL.
function packedBytes(base64) {
    if (typeof Uint8Array.fromBase64 === 'function')
        return Uint8Array.fromBase64(base64);
    const characters = atob(base64);
    const packed = new Uint8Array(characters.length);
    for (let i = 0; i < characters.length; ++i)
        packed[i] = characters.charCodeAt(i);
    return packed;
}

// The bytes of the packed block with this id.
export async function unpackBlock(id) {
    const packed = packedBytes(document.getElementById(id).textContent.trim());
    if (typeof DecompressionStream !== 'function')
        return gunzipSync(packed).buffer;
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer();
}

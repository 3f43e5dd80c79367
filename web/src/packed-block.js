// SPDX-License-Identifier: GPL-3.0-or-later
// The page carries its larger parts packed, as gzip written in base64 in a data block of its own
// (the build's pack step), so that the one file stays small; a block is unpacked where it is used.
// The browser's own decoders do it where it has them; a browser without DecompressionStream (Safari
// before 16.4) inflates with fflate, bundled into the page (inflate.js) and loaded only there: its
// module builds its tables as it loads, which in every other browser only held the first paint up.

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
    if (typeof DecompressionStream !== 'function') {
        const {gunzipSync} = await import('./inflate.js');
        return gunzipSync(packed).buffer;
    }
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The page carries its larger parts packed, as gzip written in base64 in a data block of its own
// (the build's pack step), so that the one file stays small; a block is unpacked where it is used.

// The bytes of the packed block with this id.
export async function unpackBlock(id) {
    const characters = atob(document.getElementById(id).textContent.trim());
    const packed = new Uint8Array(characters.length);
    for (let i = 0; i < characters.length; ++i)
        packed[i] = characters.charCodeAt(i);
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The engine in the page: the compiled engine stands in the page as the script before this one
// (VerjaardagsEngine), its WebAssembly packed in the data block engineWasm. What it gives are the
// engine's window controllers as classes (Hoofdvenster, Infovenster, Verloopvenster, Klasvenster,
// through the bindings in web/binding/), their answers (a Reactie) as plain objects, and the
// windows' fixed texts.

// Starts the engine: unpacks its WebAssembly, which is small enough to compile at once.
export async function startEngine() {
    const wasmBinary = await uitgepakt(document.getElementById('engineWasm').textContent);
    return globalThis.VerjaardagsEngine({wasmBinary});
}

// The bytes of a gzip file written as base64.
async function uitgepakt(base64) {
    const tekens = atob(base64.trim());
    const gepakt = new Uint8Array(tekens.length);
    for (let i = 0; i < tekens.length; ++i)
        gepakt[i] = tekens.charCodeAt(i);
    const stroom = new Blob([gepakt]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stroom).arrayBuffer();
}

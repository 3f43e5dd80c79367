// SPDX-License-Identifier: GPL-3.0-or-later
// The engine in the page: the compiled engine stands in the page packed, its script in the data
// block engineScript (it defines VerjaardagsEngine) and its WebAssembly in engineWasm. What it
// gives are the engine's window controllers as classes (Hoofdvenster, Infovenster, Verloopvenster,
// Klasvenster, Onderzoekvenster, through the bindings in web/binding/), their answers (a Reactie) as plain objects,
// and the windows' fixed texts.

// Starts the engine: unpacks its script and runs it, and unpacks its WebAssembly, which is small
// enough to compile at once.
export async function startEngine() {
    const [script, wasmBinary] = await Promise.all(
        ['engineScript', 'engineWasm'].map((id) => uitgepakt(document.getElementById(id).textContent)));
    const element = document.createElement('script');
    element.textContent = new TextDecoder().decode(script);
    document.body.append(element);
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The engine in the page: the compiled engine stands in the page packed, its script in the data
// block engineScript (it defines VerjaardagsEngine) and its WebAssembly in engineWasm. What it
// gives are the engine's window controllers as classes (Hoofdvenster, Infovenster, Verloopvenster,
// Klasvenster, Onderzoekvenster, through the bindings in web/binding/), their answers (a Reactie) as plain objects,
// and the windows' fixed texts.

import {unpackBlock} from './packed-block.js';
import {showUnsupported, unsupported} from './unsupported-browser.js';

// Starts unpacking the engine's script and its WebAssembly, once: the page's start does so as it
// begins (deferred-start.js, in the head's script), and startEngine takes what it started. The
// head's script and the body's are bundled apart, each with its own copy of this module, so the
// unpacking is kept on the window.
export function unpackEngine() {
    globalThis.verjaardagsEngineBlocks ??= Promise.all(['engineScript', 'engineWasm'].map(unpackBlock));
    return globalThis.verjaardagsEngineBlocks;
}

// Starts the engine: runs its script and compiles its WebAssembly, which is small enough to
// compile at once.
export async function startEngine() {
    const [script, wasmBinary] = await unpackEngine();
    const element = document.createElement('script');
    element.textContent = new TextDecoder().decode(script);
    document.body.append(element);
    try {
        return await globalThis.VerjaardagsEngine({wasmBinary});
    } catch (error) {
        // A browser whose WebAssembly lacks what the engine was compiled with (Safari before 15.2
        // has no exceptions in it) says so, and the page waits for nothing more.
        if (!unsupported(error))
            throw error;
        showUnsupported();
        return new Promise(() => {});
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What the page cannot start without, and what it shows in a browser that lacks it, in place of a
// window that never answers. The engine is WebAssembly (with its exceptions: Safari from 15.2;
// switched off altogether in an iPhone's or iPad's lockdown mode), and the page's windows are
// dialogs (Safari from 15.4). The notice is the element #TeOud, its text written into the page by
// the build from the engine's texts, as every fixed text of the window is.

// Whether this browser lacks something the page cannot do without; what the engine's WebAssembly
// needs besides is found when it compiles (unsupported below).
export function lacksWhatPageNeeds() {
    return typeof WebAssembly !== 'object' || typeof WebAssembly.Module !== 'function' ||
           typeof HTMLDialogElement !== 'function' ||
           typeof HTMLDialogElement.prototype.showModal !== 'function';
}

// Whether an error of the engine's start says that this browser cannot run its WebAssembly.
export function unsupported(error) {
    return typeof WebAssembly === 'object' &&
           (error instanceof WebAssembly.CompileError || error instanceof WebAssembly.LinkError);
}

// Shows the notice that this browser cannot run the page, once the body is there, and drops the
// pointer that says the page is starting.
export function showUnsupported() {
    const show = () => {
        document.getElementById('TeOud').hidden = false;
        document.documentElement.removeAttribute('data-starting');
        document.documentElement.toggleAttribute('data-te-oud', true);
    };
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', show);
    else
        show();
}

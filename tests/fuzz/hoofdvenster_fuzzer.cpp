// SPDX-License-Identifier: GPL-3.0-or-later
// Plays any sequence of the main window's actions: sizes and junk typed key by key, pasted and
// erased, the spin control's arrows and the field's Up and Down keys, draws, a new size, the sound
// option, the clock moving on between resets. After every step what the window shows is checked:
// the results' names and the draw button's description are never empty, the spin control stays
// within 11 to 60, the group grid holds a number for every person of the size and a date for each
// once a group is drawn, and a refused size changes nothing of the experiment.
//
// An input: the clock (four bytes at its end), then steps, each an action and what it takes.
// The tests run it briefly; run it long by hand in the clang sanitizer build:
//   cmake --build build/test-sanitize --target hoofdvenster_fuzzer_long
#include "hoofdvenster_speler.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider invoer(data, size);
    fuzzing::HoofdvensterSpeler speler;
    speler.Start(invoer.ConsumeIntegral<std::uint32_t>());
    speler.Controleer();
    for (int stap = 0; stap < fuzzing::kMaxSteps && invoer.remaining_bytes() > 0; ++stap) {
        speler.Stap(invoer,
                    invoer.ConsumeIntegralInRange(0, fuzzing::HoofdvensterSpeler::kActies - 1));
        speler.Controleer();
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What a fuzz target checks: a broken property ends the run where it broke, which the fuzzer
// reports with the input that broke it.
#pragma once

#include <cstdlib>

inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

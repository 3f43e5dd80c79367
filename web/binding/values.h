// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's values as the page's script takes them, for the bindings of every window: a text
// table as an array of rows (each an array of its cells' texts, the header row first), a list as
// an array, an optional value as the value or undefined.
#pragma once

#include "engine/common/text_table.h"

#include <emscripten/val.h>

#include <optional>
#include <vector>

namespace binding {

emscripten::val tableValue(const TextTable& table);

template <typename T> emscripten::val listValue(const std::vector<T>& items)
{
    emscripten::val array = emscripten::val::array();
    for (const T& item : items)
        array.call<void>("push", item);
    return array;
}

template <typename T> emscripten::val optionalValue(const std::optional<T>& value)
{
    return value ? emscripten::val(*value) : emscripten::val::undefined();
}

} // namespace binding

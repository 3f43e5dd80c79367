// SPDX-License-Identifier: GPL-3.0-or-later
#include "values.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <string>

namespace {

// The table's cells as one text, each cell ended by the unit separator (which no cell holds), cut
// into its rows by the page's script: one crossing into the script per table rather than one per
// cell, which at start (both of the main window's grids, some 400 cells) cost more than building
// the tables.
// clang-format off
EM_JS(emscripten::EM_VAL, textTableValue, (const char* text, int rows, int columns), {
    const cells = UTF8ToString(text).split(String.fromCharCode(31));
    const table = [];
    for (let row = 0; row < rows; ++row)
        table.push(cells.slice(row * columns, (row + 1) * columns));
    return Emval.toHandle(table);
});
// clang-format on

} // namespace

namespace binding {

emscripten::val tableValue(const TextTable& table)
{
    std::string text;
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            text += table.cell(column, row);
            text += '\x1f';
        }
    }
    return emscripten::val::take_ownership(
        textTableValue(text.c_str(), table.rows(), table.columns()));
}

} // namespace binding

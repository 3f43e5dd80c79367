// SPDX-License-Identifier: GPL-3.0-or-later
#include "values.h"

#include <string>

namespace binding {

// Copies the table cell by cell into nested script arrays, outer index the row; note that the
// engine's cell() takes the column first.
emscripten::val tableValue(const TextTable& table)
{
    emscripten::val rows = emscripten::val::array();
    for (int row = 0; row < table.rows(); ++row) {
        emscripten::val cells = emscripten::val::array();
        for (int column = 0; column < table.columns(); ++column)
            cells.set(column, std::string(table.cell(column, row)));
        rows.set(row, cells);
    }
    return rows;
}

} // namespace binding

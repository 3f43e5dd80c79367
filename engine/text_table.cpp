// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_table.h"

// Makes one empty cell for each pair of column and row.
TextTable::TextTable(int columns, int rows)
    : columns_(columns)
    , rows_(rows)
    , cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
{
    assert(columns > 0 && rows > 0);
}

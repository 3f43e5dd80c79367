#include "text_table.h"

#include <algorithm>
#include <cassert>

TextTable::TextTable(int columns, int rows)
    : columns_(columns)
    , rows_(rows)
    , cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
    assert(columns > 0 && rows > 0);
}

std::string_view TextTable::cell(int column, int row) const {
    const Cell& c = cells_[index(column, row)];
    return {c.text.data(), c.length};
}

void TextTable::setCell(int column, int row, std::string_view text) {
    assert(text.size() <= kCellCapacity);
    Cell& c = cells_[index(column, row)];
    const std::size_t length = std::min(text.size(), kCellCapacity);
    std::copy_n(text.data(), length, c.text.data());
    c.length = static_cast<std::uint8_t>(length);
}

std::size_t TextTable::index(int column, int row) const {
    assert(column >= 0 && column < columns_ && row >= 0 && row < rows_);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
}

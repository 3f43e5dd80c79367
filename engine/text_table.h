// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed grid of short texts, addressed as (column, row) counted from 0.
//
// Every text the experiment shows in a grid is a few characters long, so a cell keeps its text
// inline: drawing a group rewrites up to 180 cells and must not allocate.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>
#include <vector>

// The text of one cell. Small enough to copy whole, which is how prepared texts such as date
// labels go into a table.
struct CellText {
    static constexpr std::size_t kCapacity = 15;

    std::array<char, kCapacity> chars{};
    std::uint8_t length = 0;

    // Texts longer than kCapacity are cut.
    static constexpr CellText from(std::string_view text)
    {
        CellText cell;
        cell.length = static_cast<std::uint8_t>(std::min(text.size(), kCapacity));
        std::copy_n(text.data(), cell.length, cell.chars.data());
        return cell;
    }
    constexpr std::string_view view() const { return {chars.data(), length}; }
};

class TextTable {
public:
    TextTable(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Precondition for all of these: 0 <= column < columns(), 0 <= row < rows().
    std::string_view cell(int column, int row) const { return cells_[index(column, row)].view(); }
    void setCell(int column, int row, const CellText& text) { cells_[index(column, row)] = text; }
    void setCell(int column, int row, std::string_view text)
    {
        assert(text.size() <= CellText::kCapacity);
        setCell(column, row, CellText::from(text));
    }
    void clearCell(int column, int row) { cells_[index(column, row)].length = 0; }

private:
    std::size_t index(int column, int row) const
    {
        assert(column >= 0 && column < columns_ && row >= 0 && row < rows_);
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int columns_;
    int rows_;
    std::vector<CellText> cells_;
};

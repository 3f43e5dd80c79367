// A fixed grid of short texts, addressed as (column, row) counted from 0.
//
// Every text the experiment shows in a grid is a few characters long, so a cell keeps its text
// inline: drawing a group rewrites up to 180 cells and must not allocate.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class TextTable {
public:
    // Longest text a cell holds; longer texts are cut at this length.
    static constexpr std::size_t kCellCapacity = 15;

    TextTable(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Precondition for all three: 0 <= column < columns(), 0 <= row < rows().
    std::string_view cell(int column, int row) const;
    void setCell(int column, int row, std::string_view text);
    void clearCell(int column, int row) { cells_[index(column, row)].length = 0; }

private:
    struct Cell {
        std::array<char, kCellCapacity> text{};
        std::uint8_t length = 0;
    };

    std::size_t index(int column, int row) const;

    int columns_;
    int rows_;
    std::vector<Cell> cells_;
};

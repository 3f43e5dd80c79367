// SPDX-License-Identifier: GPL-3.0-or-later
// A table of texts, addressed as (column, row) counted from 0; row 0 holds the column headers.
// Every table a window shows is one: the group grid, the probability table, the class's codes
// and its totals.
//
// A cell keeps its text in a string of its own. The texts of the grids are a few characters long,
// which a string keeps inline, so redrawing a group rewrites up to 180 cells without allocating.
#pragma once

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TextTable {
public:
    TextTable() = default;
    // columns x rows empty cells.
    TextTable(int columns, int rows);
    // The header row; rows are added after it.
    explicit TextTable(std::initializer_list<std::string_view> headers);

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Precondition for all of these: 0 <= column < columns(), 0 <= row < rows().
    std::string_view cell(int column, int row) const { return cells_[index(column, row)]; }
    void setCell(int column, int row, std::string_view text) { cells_[index(column, row)] = text; }
    void clearCell(int column, int row) { cells_[index(column, row)].clear(); }

    // A row at the end, with empty cells; its number.
    int addRow();
    // A row at the end with these texts, at most columns() of them.
    void addRow(std::initializer_list<std::string_view> texts);

    friend bool operator==(const TextTable&, const TextTable&) = default;

private:
    std::size_t index(int column, int row) const
    {
        assert(column >= 0 && column < columns_ && row >= 0 && row < rows_);
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::string> cells_;
};

// The header row, then the rows with these numbers (1 and up; every row when none are given):
// cells separated by tabs and rows ended by line feeds, as a spreadsheet pastes them.
std::string TabGescheiden(const TextTable& tabel, const std::vector<int>& rijen = {});

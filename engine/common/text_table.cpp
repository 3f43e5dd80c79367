// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/text_table.h"

// Keeps the cells row after row in one vector, so a new row lengthens it without changing any
// cell's index. Rows are added empty, then filled through setCell; the tab-separated export reads
// them back through cell.
TextTable::TextTable(int columns, int rows)
    : columns_(columns)
    , rows_(rows)
    , cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
{
    assert(columns >= 0 && rows >= 0);
}

TextTable::TextTable(std::initializer_list<std::string_view> headers)
    : columns_(static_cast<int>(headers.size()))
{
    addRow(headers);
}

int TextTable::addRow()
{
    cells_.resize(cells_.size() + static_cast<std::size_t>(columns_));
    // The old count is the new row's number: with 3 rows it returns 3.
    return rows_++;
}

void TextTable::addRow(std::initializer_list<std::string_view> texts)
{
    assert(texts.size() <= static_cast<std::size_t>(columns_));
    const int row = addRow();
    int column = 0;
    for (std::string_view text : texts)
        setCell(column++, row, text);
}

std::string TabGescheiden(const TextTable& tabel, const std::vector<int>& rijen)
{
    std::string tekst;
    const auto voegRijToe = [&](int rij) {
        for (int kolom = 0; kolom < tabel.columns(); ++kolom) {
            if (kolom > 0)
                tekst += '\t';
            tekst += tabel.cell(kolom, rij);
        }
        tekst += '\n';
    };
    // Without rows, reading header row 0 would break cell's precondition.
    if (tabel.rows() == 0)
        return tekst;
    voegRijToe(0);
    if (rijen.empty()) {
        for (int rij = 1; rij < tabel.rows(); ++rij)
            voegRijToe(rij);
    } else {
        for (int rij : rijen) {
            // Row 0 is already written. Order and duplicates are kept: with three rows, {2, 0, 2}
            // adds row 2 twice.
            if (rij >= 1 && rij < tabel.rows())
                voegRijToe(rij);
        }
    }
    return tekst;
}

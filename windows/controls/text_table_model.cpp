// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/controls/text_table_model.h"

#include "windows/texts/texts.h"

#include <algorithm>

namespace {

// Counts and percentages: "1000", "50,7 %"; not a code, which holds dashes.
bool isNumber(std::string_view text)
{
    // The empty test comes first because front() needs a character. Only a leading digit and the
    // absence of dashes count: "50,7 %" passes, "3-1" and "-5" do not.
    return !text.empty() && text.front() >= '0' && text.front() <= '9' &&
           std::none_of(text.begin(), text.end(), [](char c) { return c == '-'; });
}

} // namespace

TextTableModel::TextTableModel(TextTableOptions options, QObject* parent)
    : QAbstractTableModel(parent)
    , options_(std::move(options))
{
}

void TextTableModel::setTable(const TextTable& table)
{
    // The cell by cell path below needs both tables to have the same shape. A reset makes views
    // drop their selection and current cell, so it is kept for a change of size.
    if (table.rows() != table_.rows() || table.columns() != table_.columns()) {
        beginResetModel();
        table_ = table;
        endResetModel();
        return;
    }
    // The header row, where it changed (a table made before its headers were written).
    int firstHeader = table.columns();
    // First and last start as an empty range, so without a change nothing is emitted. Changes in
    // columns 1 and 3 give the one range 1 to 3, which takes in column 2 as well.
    int lastHeader = -1;
    for (int column = 0; column < table.columns(); ++column) {
        if (table.cell(column, 0) != table_.cell(column, 0)) {
            firstHeader = std::min(firstHeader, column);
            lastHeader = column;
            table_.setCell(column, 0, table.cell(column, 0));
        }
    }
    if (firstHeader <= lastHeader)
        emit headerDataChanged(Qt::Horizontal, firstHeader, lastHeader);
    // Each changed item on its own: a view repaints a single item's rectangle, but the whole of
    // itself for a range of several, and a draw changes some cells of every row.
    for (int row = 1; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            if (table.cell(column, row) == table_.cell(column, row))
                continue;
            // Stored before the signal, since a view may call data() while it handles dataChanged.
            table_.setCell(column, row, table.cell(column, row));
            // Items leave out the header, so table row 1 is item row 0.
            const QModelIndex item = index(row - 1, column);
            emit dataChanged(item, item,
                             {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::TextAlignmentRole});
        }
    }
}

int TextTableModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children, hence 0 under a valid parent. A table without rows would give -1,
    // which max turns into 0.
    return parent.isValid() ? 0 : std::max(table_.rows() - 1, 0);
}

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.columns();
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    // Turns away invalid and out-of-range indexes before they reach the table.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const std::string_view cell = table_.cell(index.column(), index.row() + 1);
    switch (role) {
    case Qt::DisplayRole:
        return texts::fromEngine(cell);
    case Qt::AccessibleTextRole:
        if (options_.spoken)
            return texts::fromEngine(options_.spoken(index.column(), cell));
        // With no value here, Qt's accessibility falls back on the display text.
        return {};
    case Qt::TextAlignmentRole:
        if (options_.numbersRight)
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (isNumber(cell) ? Qt::AlignRight : Qt::AlignLeft));
        return {};
    default:
        return {};
    }
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The bounds are checked here because text() passes its column on unchecked.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return text(section, 0);
}

// tableRow counts the header as row 0, unlike the row of a model index.
QString TextTableModel::text(int column, int tableRow) const
{
    return texts::fromEngine(table_.cell(column, tableRow));
}

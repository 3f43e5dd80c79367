// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_table_model.h"

#include <algorithm>

namespace {

QString fromEngine(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Decides the alignment by the first character and the absence of a dash: "1000" goes right, while
// "10-20" and an empty cell go left.
bool isNumber(const std::string& text)
{
    // Counts and percentages: "1000", "50,7 %".
    return !text.empty() && text.front() >= '0' && text.front() <= '9' &&
           std::none_of(text.begin(), text.end(), [](char c) { return c == '-'; });
}

} // namespace

ClassTableModel::ClassTableModel(Teksttabel table, QObject* parent)
    : QAbstractTableModel(parent)
    , table_(std::move(table))
{
}

void ClassTableModel::setTable(Teksttabel table)
{
    // Only the number of rows is compared, so a table with as many rows must also keep its columns
    // and headings: views are told of changed cells alone.
    if (table.size() == table_.size()) {
        table_ = std::move(table);
        // A table of just headings has no cell (0, 0) to report.
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                             {Qt::DisplayRole, Qt::TextAlignmentRole});
        return;
    }
    // Views must hear of the reset before the rows change, as their indexes into the old table end
    // here.
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int ClassTableModel::rowCount(const QModelIndex& parent) const
{
    // The heading row is not counted: four rows in the table make three items. An empty table must
    // give 0 rather than -1, and a valid parent gives 0 because cells have no children.
    return parent.isValid() || table_.empty() ? 0 : static_cast<int>(table_.size()) - 1;
}

int ClassTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || table_.empty() ? 0 : static_cast<int>(table_.front().size());
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // Item row 0 is table row 1, after the headings. The column was checked against the heading
    // row, so every row must be at least as long as that one.
    const std::string& text =
        table_[static_cast<std::size_t>(index.row()) + 1][static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return fromEngine(text);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (isNumber(text) ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // For an empty table columnCount is 0, so each section is turned away before front() is
    // reached.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return fromEngine(table_.front()[static_cast<std::size_t>(section)]);
}

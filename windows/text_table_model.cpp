// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_table_model.h"

#include "text_table.h"

// Answers a view's questions straight from a table that it refers to and does not copy. Item rows
// are shifted by one: model row 0 is table row 1, so a table of 24 rows gives 23 items, while
// table row 0 is served by headerData. As no text is cached, refresh and reload only have to make
// the views ask again.
TextTableModel::TextTableModel(const TextTable& table, Spoken spoken, QObject* parent)
    : QAbstractTableModel(parent)
    , table_(table)
    , spoken_(std::move(spoken))
{
}

int TextTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.rows() - 1;
}

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.columns();
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.column(), index.row() + 1);
    case Qt::AccessibleTextRole:
        if (spoken_)
            return QString::fromStdString(spoken_(table_.cell(index.column(), index.row() + 1)));
        // Given no text here, Qt's accessibility support falls back on the display text.
        return {};
    default:
        return {};
    }
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= table_.columns())
        return {};
    return text(section, 0);
}

void TextTableModel::refresh()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                     {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void TextTableModel::reload()
{
    // A reset also drops the views' selection and current cell, which refresh leaves alone.
    beginResetModel();
    endResetModel();
}

QString TextTableModel::text(int column, int tableRow) const
{
    const std::string_view cell = table_.cell(column, tableRow);
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

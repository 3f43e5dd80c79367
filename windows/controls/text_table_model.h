// SPDX-License-Identifier: GPL-3.0-or-later
// Presents one of the engine's text tables to a table view: the table's row 0 holds the column
// headers, its other rows the items. The model keeps its own copy, and a new table signals only
// the cells that changed, so a view keeps its selection and current cell while the texts change.
#pragma once

#include "engine/common/text_table.h"

#include <QAbstractTableModel>

#include <functional>
#include <string>
#include <string_view>

struct TextTableOptions {
    // How a screen reader reads a cell, where that differs from its text.
    std::function<std::string(int column, std::string_view text)> spoken;
    // Counts and percentages stand right-aligned, as in a spreadsheet.
    bool numbersRight = false;
};

class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TextTableModel(TextTableOptions options, QObject* parent = nullptr);

    // The table anew: with as many rows and columns as before each changed cell is signalled on
    // its own, so that a view repaints only those; otherwise the views read everything again.
    void setTable(const TextTable& table);
    const TextTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString text(int column, int tableRow) const;

    TextTable table_;
    TextTableOptions options_;
};

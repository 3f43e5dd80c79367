// SPDX-License-Identifier: GPL-3.0-or-later
// Presents one of the experiment's text tables to a table view: the table's row 0 holds the
// column headers, its other rows the items.
#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <string>
#include <string_view>

class TextTable;

class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // How a screen reader reads a cell's text, where that differs from the text.
    using Spoken = std::function<std::string(std::string_view)>;

    // The table must outlive the model; its size never changes.
    explicit TextTableModel(const TextTable& table, Spoken spoken = {}, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Tells the views that the items' texts may have changed.
    void refresh();
    // Tells the views to read everything again, headers included.
    void reload();

private:
    QString text(int column, int tableRow) const;

    const TextTable& table_;
    Spoken spoken_;
};

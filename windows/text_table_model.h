// SPDX-License-Identifier: GPL-3.0-or-later
// Presents one of the experiment's text tables to a QTableView. Row 0 is the table's header and
// looks and behaves as a fixed row: button-face background, never selectable.
#pragma once

#include <QAbstractTableModel>

class TextTable;

class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The table must outlive the model; its size never changes.
    explicit TextTableModel(const TextTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Tells the views that the table's texts may have changed.
    void refresh();

private:
    const TextTable& table_;
};

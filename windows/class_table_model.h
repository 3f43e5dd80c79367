// SPDX-License-Identifier: GPL-3.0-or-later
// Presents one of the class result's text tables (the codes, the totals) to a table view. The
// table's first row holds the column headers, the others the items; numbers stand right-aligned.
#pragma once

#include "klasresultaat.h"

#include <QAbstractTableModel>

class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ClassTableModel(Teksttabel table, QObject* parent = nullptr);

    // The table anew. With as many rows as before only the texts change, so a view keeps its
    // selection and current cell; otherwise the views read everything again.
    void setTable(Teksttabel table);
    const Teksttabel& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    Teksttabel table_;
};

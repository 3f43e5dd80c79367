// SPDX-License-Identifier: GPL-3.0-or-later
// A table laid out in two halves side by side, such as sizes 11 to 35 on the left and 36 to 60
// on the right, read by a screen reader as the one list it is. Screen readers read a whole table
// row when the row changes; read as shown, that row would join two unrelated items. So the
// accessible table has the columns of one half, and the right half's rows follow the left's.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QModelIndex>

class QTableView;

// Where each item of the shown table stands in the list it is read as.
struct FoldedLayout {
    int halfColumns = 0; // columns of each half; the right half ends the model's columns
    int modelColumns = 0;
    int modelRows = 0;

    int rows() const { return 2 * modelRows; }
    int columns() const { return halfColumns; }
    int rightStart() const { return modelColumns - halfColumns; }
    // The list's row and column of a model cell; row -1 for a cell of neither half (a spacer).
    std::pair<int, int> cellOf(const QModelIndex& index) const;
    // The model cell at the list's row and column.
    std::pair<int, int> modelCellAt(int row, int column) const;
};

class FoldedTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    FoldedTableAccessible(QTableView* view, int halfColumns);
    ~FoldedTableAccessible() override;

    // Tells screen readers that the view's current cell moved, or that its selection changed.
    static void notifyCurrent(QTableView* view, const QModelIndex& current);
    static void notifySelection(QTableView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return layout().columns(); }
    int rowCount() const override { return layout().rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QTableView* view() const;
    FoldedLayout layout() const;
    // The interface of a column header (row -1) or a cell, made once and kept.
    QAccessibleInterface* cellInterface(int row, int column) const;

private:
    int halfColumns_;
    mutable QHash<int, QAccessible::Id> cells_;
};

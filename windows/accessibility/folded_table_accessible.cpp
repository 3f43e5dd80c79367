// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/accessibility/folded_table_accessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

// Presents a wide table whose columns repeat in two halves to screen readers as one long list, the
// right half's rows following the left half's. FoldedLayout converts between model cells and list
// cells; the table interface makes a FoldedCell for a list position when first asked and keeps its
// id for later calls. Cells hold no text: they go back through the layout to the view's model on
// each query. The static notify functions send focus and selection changes of the view as events
// on the table, with the cell given as a child index.
std::pair<int, int> FoldedLayout::cellOf(const QModelIndex& index) const
{
    if (index.column() < halfColumns)
        return {index.row(), index.column()};
    if (index.column() >= rightStart())
        return {modelRows + index.row(), index.column() - rightStart()};
    return {-1, -1};
}

// Inverse of cellOf for list positions. With 10 model rows, halfColumns 3 and rightStart() 4,
// model cell (2, 5) is list cell (12, 1), and (12, 1) gives back row 12 - 10 = 2, column 4 + 1 =
// 5. The row and column are not checked here; cellInterface does that before a cell is made.
std::pair<int, int> FoldedLayout::modelCellAt(int row, int column) const
{
    if (row < modelRows)
        return {row, column};
    return {row - modelRows, rightStart() + column};
}

namespace {

// One cell of the list, or with row -1 the header of one of its columns. It holds no pointer to
// the view: a screen reader may keep it after the view is gone, and then it is invalid.
class FoldedCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    FoldedCell(QTableView* view, int row, int column)
        : view_(view)
        , row_(row)
        , column_(column)
    {
    }

    bool isValid() const override { return !view_.isNull(); }
    // A cell is no QObject, so Qt cannot find its interface through an object; the table registers
    // it by hand and finds it again by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table() ? table()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // A header offers no cell interface, which is why indexOfChild has to tell headers apart
        // by role before it asks for a row and column.
        if (type == QAccessible::TableCellInterface && !isHeader())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    QAccessible::Role role() const override
    {
        return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        if (isHeader())
            return folded()->columnDescription(column_);
        const QModelIndex index = modelIndex();
        // A text the model supplies for screen readers goes before the one displayed; without it
        // the displayed text is the name.
        const QVariant spoken = index.data(Qt::AccessibleTextRole);
        return spoken.isValid() ? spoken.toString() : index.data().toString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        if (isHeader()) {
            const QHeaderView* header = view_->horizontalHeader();
            // A list column stands for one column in each half; row 0 lies in the left half when
            // the model has rows, so the header's place on screen is that of the left one.
            const int column = folded()->layout().modelCellAt(0, column_).second;
            const QRect section(header->sectionViewportPosition(column), 0,
                                header->sectionSize(column), header->height());
            return section.translated(header->viewport()->mapToGlobal(QPoint()));
        }
        // visualRect is relative to the viewport while screen readers expect screen coordinates,
        // so the viewport's top left corner on screen is added.
        return view_->visualRect(modelIndex()).translated(view_->viewport()->mapToGlobal(QPoint()));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (isHeader())
            return state;
        state.focusable = true;
        state.selectable = true;
        state.selected = isSelected();
        // The current cell counts as focused only while the view has the keyboard focus; otherwise
        // two controls could claim it at once.
        state.focused = view_->hasFocus() && view_->currentIndex() == modelIndex();
        const QRect shown = view_->viewport()->rect();
        // A cell scrolled wholly out of the viewport stays in the list but is marked invisible.
        state.invisible = !shown.intersects(view_->visualRect(modelIndex()));
        return state;
    }

    bool isSelected() const override
    {
        return isValid() && view_->selectionModel() &&
               view_->selectionModel()->isSelected(modelIndex());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        return {folded()->cellInterface(-1, column_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override
    {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }

private:
    bool isHeader() const { return row_ < 0; }
    FoldedTableAccessible* folded() const
    {
        // The unchecked cast relies on the factory having made a FoldedTableAccessible for this
        // view; a cell is created nowhere else than in that class.
        return view_ ? static_cast<FoldedTableAccessible*>(
                           QAccessible::queryAccessibleInterface(view_.data()))
                     : nullptr;
    }
    QModelIndex modelIndex() const
    {
        const auto [row, column] = folded()->layout().modelCellAt(row_, column_);
        return view_->model()->index(row, column);
    }

    QPointer<QTableView> view_;
    int row_;
    int column_;
};

} // namespace

FoldedTableAccessible::FoldedTableAccessible(QTableView* view, int halfColumns)
    : QAccessibleWidget(view, QAccessible::Table)
    , halfColumns_(halfColumns)
{
}

FoldedTableAccessible::~FoldedTableAccessible()
{
    // The cells are registered under ids of their own, not tied to a QObject, so nothing else
    // removes them when the table's interface goes.
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

QTableView* FoldedTableAccessible::view() const
{
    return static_cast<QTableView*>(widget());
}

// Worked out anew on each call, so that a changed or replaced model is followed; without a model
// both counts are 0.
FoldedLayout FoldedTableAccessible::layout() const
{
    const QAbstractItemModel* model = view()->model();
    return {halfColumns_, model ? model->columnCount() : 0, model ? model->rowCount() : 0};
}

void* FoldedTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Gives the one interface for a list position, or null outside the list. Row -1 is accepted and
// means the header row. Repeated calls return the same object, which indexOfChild relies on when
// it compares header pointers.
QAccessibleInterface* FoldedTableAccessible::cellInterface(int row, int column) const
{
    const FoldedLayout shape = layout();
    if (column < 0 || column >= shape.columns() || row < -1 || row >= shape.rows())
        return nullptr;
    // Numbers the headers first, then the cells, just as the child indexes run: with 3 columns,
    // header 2 has key 2 and cell (0, 0) has key (0 + 1) * 3 + 0 = 3.
    const int key = (row + 1) * shape.columns() + column;
    if (const auto found = cells_.constFind(key); found != cells_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* cell = new FoldedCell(view(), row, column);
    // Registering hands ownership to Qt's cache; just the id is kept here, and the destructor uses
    // it to delete the cell.
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

// The children are the column headers, then the cells row by row.
int FoldedTableAccessible::childCount() const
{
    const FoldedLayout shape = layout();
    return shape.columns() * (shape.rows() + 1);
}

QAccessibleInterface* FoldedTableAccessible::child(int index) const
{
    const int columns = layout().columns();
    if (index < 0 || columns == 0)
        return nullptr;
    // Undoes the numbering of cellInterface: with 3 columns, index 7 gives row 7 / 3 - 1 = 1 and
    // column 1. An index past the end gives a row that cellInterface refuses.
    return cellInterface(index / columns - 1, index % columns);
}

int FoldedTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || child->parent() != this)
        return -1;
    const int columns = layout().columns();
    if (child->role() == QAccessible::ColumnHeader) {
        for (int column = 0; column < columns; ++column) {
            if (cellInterface(-1, column) == child)
                return column;
        }
        return -1;
    }
    // tableCellInterface() is not a const method, hence the cast; the cell is not changed.
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? (cell->rowIndex() + 1) * columns + cell->columnIndex() : -1;
}

QAccessibleInterface* FoldedTableAccessible::childAt(int x, int y) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    // A point beside the cells gives an invalid index with row and column -1, which cellOf passes
    // on as row -1; a column between the halves ends the same way.
    const auto [row, column] = layout().cellOf(view()->indexAt(local));
    return row < 0 ? nullptr : cellInterface(row, column);
}

QAccessibleInterface* FoldedTableAccessible::focusChild() const
{
    const auto [row, column] = layout().cellOf(view()->currentIndex());
    return row < 0 ? nullptr : cellInterface(row, column);
}

QAccessibleInterface* FoldedTableAccessible::cellAt(int row, int column) const
{
    // Row -1 would reach a header through cellInterface, but a caller asking for a table cell must
    // not get one.
    return row < 0 ? nullptr : cellInterface(row, column);
}

int FoldedTableAccessible::selectedCellCount() const
{
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> FoldedTableAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    if (!view()->selectionModel())
        return cells;
    const FoldedLayout shape = layout();
    for (const QModelIndex& index : view()->selectionModel()->selectedIndexes()) {
        const auto [row, column] = shape.cellOf(index);
        // Selected cells between the two halves have no place in the list and are left out, and so
        // out of selectedCellCount too.
        if (row >= 0)
            cells << cellInterface(row, column);
    }
    return cells;
}

QString FoldedTableAccessible::columnDescription(int column) const
{
    const QAbstractItemModel* model = view()->model();
    // The list's column number serves directly as the model's, so the names come from the left
    // half's headers.
    return model ? model->headerData(column, Qt::Horizontal).toString() : QString();
}

void FoldedTableAccessible::notifyCurrent(QTableView* view, const QModelIndex& current)
{
    if (!QAccessible::isActive() || !current.isValid())
        return;
    // The cast is checked here, as a view may have another kind of interface or none; nothing is
    // told then.
    auto* table = dynamic_cast<FoldedTableAccessible*>(QAccessible::queryAccessibleInterface(view));
    if (!table)
        return;
    const auto [row, column] = table->layout().cellOf(current);
    if (row < 0)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    // The event names the view and points to the cell by child index, headers counted: with 3
    // columns, list cell (0, 0) is child 3.
    event.setChild(table->indexOfChild(table->cellInterface(row, column)));
    QAccessible::updateAccessibility(&event);
}

void FoldedTableAccessible::notifySelection(QTableView* view)
{
    if (!QAccessible::isActive())
        return;
    // Says that the selection inside the table changed without saying which cells; a screen reader
    // can ask the table for those.
    QAccessibleEvent event(view, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
}

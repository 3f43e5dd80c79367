// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/controls/text_grid.h"

#include "windows/accessibility/folded_table_accessible.h"
#include "windows/style/colours.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

constexpr int kGridLine = 1;

// A string grid starts a cell's text 2 pixels in. The style's item views leave a wider margin,
// which would cut texts such as "30 maa" in a 40-pixel cell.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        constexpr int kTextMargin = 2;
        const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
        const int styleMargin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        option->rect.adjust(kTextMargin - styleMargin, 0, 0, 0);
    }
};

// The column header stands at the fixed height the grid gives it. The toolkit's own size hint
// would measure every section's text in bold first, setting up a bold face the grid never shows.
class FixedHeightHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override { return {length(), minimumHeight()}; }
};

} // namespace

TextGrid::TextGrid(QAbstractItemModel* model, QSize cellSize, QColor background, QWidget* parent)
    : QTableView(parent)
    , cellSize_(cellSize)
    , background_(background)
{
    setHorizontalHeader(new FixedHeightHeader(Qt::Horizontal, this));
    // Hidden before the model comes, which would have it measure its sections for nothing.
    verticalHeader()->hide();
    setModel(model);
    setItemDelegate(new CellDelegate(this));
    showColours();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    // Tab moves on to the next control, as everywhere else in the window.
    setTabKeyNavigation(false);

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QHeaderView* sections : {header, verticalHeader()}) {
        sections->setMinimumSectionSize(1);
        sections->setSectionResizeMode(QHeaderView::Fixed);
    }
    setZoom(1);
    // A reset model gives the views their default sections again.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { setZoom(zoom_); });
}

void TextGrid::setZoom(double zoom)
{
    zoom_ = zoom;
    // The frame is drawn as thick as the zoom makes it; the grid lines stay a pixel wide.
    setLineWidth(std::max(1, static_cast<int>(std::lround(zoom))));
    // Each line of cells ends where its zoomed designed edge falls, so that the rows and columns
    // add up to the zoomed table however the pixels round.
    const auto edge = [zoom](int pitch, int index) {
        return static_cast<int>(std::lround(pitch * index * zoom));
    };
    const int columnPitch = cellSize_.width() + kGridLine;
    const int rowPitch = cellSize_.height() + kGridLine;
    QHeaderView* header = horizontalHeader();
    header->setFixedHeight(edge(rowPitch, 1));
    header->setDefaultSectionSize(edge(columnPitch, 1));
    verticalHeader()->setDefaultSectionSize(edge(rowPitch, 1));
    if (!model())
        return;
    for (int column = 0; column < model()->columnCount(); ++column)
        setColumnWidth(column, edge(columnPitch, column + 1) - edge(columnPitch, column));
    // Row 0 of the table is the header.
    for (int row = 0; row < model()->rowCount(); ++row)
        setRowHeight(row, edge(rowPitch, row + 2) - edge(rowPitch, row + 1));
}

void TextGrid::showColours()
{
    // From the palette the grid inherits, not its own, which holds the colours set before.
    const QPalette inherited =
        parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    setPalette(colours::withTextOn(palette(), colours::cells(inherited, background_)));
}

void TextGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // A new theme, or the window's palette changed: the cells choose their colours anew. Setting
    // the same colours again changes nothing, so this ends there.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        showColours();
}

QString TextGrid::copiedText() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return currentIndex().data().toString();
    const auto [top, bottom] = std::minmax_element(
        selected.begin(), selected.end(), [](auto a, auto b) { return a.row() < b.row(); });
    const auto [left, right] = std::minmax_element(
        selected.begin(), selected.end(), [](auto a, auto b) { return a.column() < b.column(); });
    QString text;
    for (int row = top->row(); row <= bottom->row(); ++row) {
        for (int column = left->column(); column <= right->column(); ++column) {
            const QModelIndex cell = model()->index(row, column);
            if (selectionModel()->isSelected(cell))
                text += cell.data().toString();
            text += column < right->column() ? u'\t' : u'\n';
        }
    }
    return text;
}

void TextGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        // An empty cell leaves the clipboard as it was rather than wipe it.
        if (const QString text = copiedText(); !text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// In a grid read as one list, the arrow keys step over the spacer columns between its halves,
// which hold no item.
QModelIndex TextGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex moved = QTableView::moveCursor(action, modifiers);
    const int rightStart = model()->columnCount() - halfColumns_;
    if (halfColumns_ == 0 || !moved.isValid() || moved.column() < halfColumns_ ||
        moved.column() >= rightStart)
        return moved;
    const bool leftwards = action == MoveLeft || action == MovePrevious;
    return model()->index(moved.row(), leftwards ? halfColumns_ - 1 : rightStart);
}

// A grid read as one list tells screen readers of its cells in the list's terms; the table
// view's own events would name the cells as shown.
void TextGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (halfColumns_ == 0) {
        QTableView::currentChanged(current, previous);
        return;
    }
    QAbstractItemView::currentChanged(current, previous);
    FoldedTableAccessible::notifyCurrent(this, current);
}

void TextGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (halfColumns_ == 0) {
        QTableView::selectionChanged(selected, deselected);
        return;
    }
    QAbstractItemView::selectionChanged(selected, deselected);
    FoldedTableAccessible::notifySelection(this);
}

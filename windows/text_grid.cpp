#include "text_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Cells are 40 pixels wide and hold texts such as "30 maa": the style's usual text margins would
// cut them, so a cell's text starts 2 pixels in, as in a plain string grid.
class TightCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const bool selected = cell.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (selected)
            painter->fillRect(cell.rect, cell.palette.brush(group, QPalette::Highlight));
        else if (cell.backgroundBrush.style() != Qt::NoBrush)
            painter->fillRect(cell.rect, cell.backgroundBrush);

        QColor ink =
            cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (!selected && foreground.canConvert<QColor>())
            ink = foreground.value<QColor>();
        painter->save();
        painter->setPen(ink);
        painter->setFont(cell.font);
        painter->drawText(cell.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          cell.text);
        painter->restore();
    }
};

} // namespace

TextGrid::TextGrid(QAbstractItemModel* model, int columnWidth, int rowHeight, QColor background,
                   QWidget* parent)
    : QTableView(parent)
{
    setModel(model);
    setItemDelegate(new TightCellDelegate(this));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    // Tab moves on to the next control, as in every other part of the window.
    setTabKeyNavigation(false);
}

QString TextGrid::selectedText() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    const auto [minRow, maxRow] = std::minmax_element(
        selected.begin(), selected.end(), [](auto a, auto b) { return a.row() < b.row(); });
    const auto [minColumn, maxColumn] = std::minmax_element(
        selected.begin(), selected.end(), [](auto a, auto b) { return a.column() < b.column(); });
    QStringList lines;
    for (int row = minRow->row(); row <= maxRow->row(); ++row) {
        QStringList cells;
        for (int column = minColumn->column(); column <= maxColumn->column(); ++column) {
            const QModelIndex cell = model()->index(row, column);
            cells << (selectionModel()->isSelected(cell) ? cell.data().toString() : QString());
        }
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void TextGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) && selectionMode() != NoSelection) {
        QGuiApplication::clipboard()->setText(selectedText());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

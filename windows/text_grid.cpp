// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// Sets up a table view with fixed row and column sizes and copies its cells as text. The
// constructor attaches the model first, which also creates the selection model that copying reads
// later. Each section is one pixel larger than its cell, because the view draws the grid line
// inside the section. The delegate adjusts where a cell's text starts, and the copy key gathers
// the selected cells through the model.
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
        // Qt's common style pads an item's text by this metric plus one. With a metric of 2 the
        // padding is 3, so the left edge moves by 2 - 3 = -1 and the text starts 2 pixels in; the
        // right edge stays.
        const int styleMargin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        option->rect.adjust(kTextMargin - styleMargin, 0, 0, 0);
    }
};

} // namespace

TextGrid::TextGrid(QAbstractItemModel* model, QSize cellSize, QColor background, QWidget* parent)
    : QTableView(parent)
{
    setModel(model);
    // A view does not take ownership of its delegate; the parent is what deletes it.
    setItemDelegate(new CellDelegate(this));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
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

    verticalHeader()->hide();
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(cellSize.height() + kGridLine);
    for (QHeaderView* sections : {header, verticalHeader()}) {
        // The style's own minimum could exceed a small cell and enlarge it.
        sections->setMinimumSectionSize(1);
        sections->setSectionResizeMode(QHeaderView::Fixed);
    }
    header->setDefaultSectionSize(cellSize.width() + kGridLine);
    verticalHeader()->setDefaultSectionSize(cellSize.height() + kGridLine);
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
    // Walks the rectangle around the selection and leaves unselected cells blank, so that columns
    // stay aligned. With a at row 0, column 1 and b at row 1, column 2, the result is a, tab,
    // newline, tab, b, newline.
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
    // Handled before the base class, whose own copy takes the current cell alone.
    if (event->matches(QKeySequence::Copy)) {
        // An empty cell leaves the clipboard as it was rather than wipe it.
        if (const QString text = copiedText(); !text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

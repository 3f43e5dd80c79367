// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <QPainter>
#include <QProxyStyle>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Cells are 40 pixels wide and hold texts such as "30 maa": the style's usual text margins would
// cut them, so a cell's text starts 2 pixels in, as in a plain string grid.
class TightCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Reads only the roles the model gives, rather than the dozen a full style option
    // collects: a draw repaints some two hundred cells.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        QColor ink = option.palette.color(group, QPalette::Text);
        if (selected) {
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
            ink = option.palette.color(group, QPalette::HighlightedText);
        } else {
            const QVariant background = index.data(Qt::BackgroundRole);
            if (background.isValid())
                painter->fillRect(option.rect, background.value<QColor>());
            const QVariant foreground = index.data(Qt::ForegroundRole);
            if (foreground.isValid())
                ink = foreground.value<QColor>();
        }
        painter->save();
        painter->setPen(ink);
        painter->setFont(option.font);
        // A grid shows the same few hundred short texts again and again (days, numbers,
        // markers), so each is laid out once and then drawn from its prepared glyphs.
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            const QStaticText& prepared = Prepared(text, option.font);
            const int top =
                option.rect.top() + (option.rect.height() - option.fontMetrics.height()) / 2;
            painter->drawStaticText(QPoint(option.rect.left() + 2, top), prepared);
        }
        painter->restore();
    }

private:
    const QStaticText& Prepared(const QString& text, const QFont& font) const
    {
        constexpr qsizetype kMostTexts = 4096;
        if (font != preparedFont_ || prepared_.size() > kMostTexts) {
            prepared_.clear();
            preparedFont_ = font;
        }
        auto found = prepared_.find(text);
        if (found == prepared_.end()) {
            QStaticText staticText(text);
            staticText.setTextFormat(Qt::PlainText);
            staticText.prepare(QTransform(), font);
            found = prepared_.insert(text, staticText);
        }
        return *found;
    }

    mutable QFont preparedFont_;
    mutable QHash<QString, QStaticText> prepared_;
};

// The style's per-cell row panel and its translucent grid lines cost more than the cells'
// texts; the cells here paint their own backgrounds, and the lines are drawn opaque.
class GridStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelItemViewRow)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Table_GridLineColor && widget)
            return static_cast<int>(widget->palette().color(QPalette::Mid).rgb());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TextGrid::TextGrid(QAbstractItemModel* model, int columnWidth, int rowHeight, QColor background,
                   QWidget* parent)
    : QTableView(parent)
{
    setModel(model);
    setItemDelegate(new TightCellDelegate(this));
    auto* style = new GridStyle;
    style->setParent(this);
    setStyle(style);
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

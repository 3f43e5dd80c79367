// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/controls/text_grid.h"
#include "windows/controls/text_table_model.h"
#include "windows/main/main_window.h"

#include "window_test_support.h"

#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include <utility>

using Cell = std::pair<int, int>; // column, item row (the table's row minus its header)
// The data columns and QFETCH carry this list through Qt's meta-type system, which has to know the
// type.
Q_DECLARE_METATYPE(QList<Cell>)

namespace {

// A table of the group grid's shape: 7 columns, the header row and 30 items.
TextTable groupShaped()
{
    TextTable table(7, 31);
    for (int column = 0; column < table.columns(); ++column)
        table.setCell(column, 0, "kop");
    for (int row = 1; row < table.rows(); ++row)
        table.setCell(0, row, std::to_string(row));
    return table;
}

// Works on its own copy, so the caller's table stays as it was. The item row is one less than the
// table's row: {1, 0} writes column 1 of table row 1, just below the header. In a table from
// groupShaped the new text differs from what each item cell held, so every listed cell really
// changes.
TextTable withChanged(TextTable table, const QList<Cell>& cells)
{
    for (const auto& [column, item] : cells)
        table.setCell(column, item + 1, "1 jan");
    return table;
}

// Spreads each signal's rectangle into its cells. The set drops repeats while signalledCount keeps
// them: two signals that both cover {1, 4} give one cell in the set but a count of 2.
QSet<Cell> signalledCells(const QSignalSpy& changed, int& signalledCount)
{
    QSet<Cell> cells;
    signalledCount = 0;
    for (const QList<QVariant>& signal : changed) {
        const QModelIndex topLeft = signal[0].toModelIndex();
        const QModelIndex bottomRight = signal[1].toModelIndex();
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
                cells.insert({column, row});
                ++signalledCount;
            }
        }
    }
    return cells;
}

// Counts the cells a view paints.
class CountingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Notes the cell, then paints it as usual. The function is const in the base class, so the
    // list it appends to has to be mutable.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        painted.append({index.column(), index.row()});
        QStyledItemDelegate::paint(painter, option, index);
    }
    mutable QList<Cell> painted;
};

// Repeats are lost here, so the tests compare the list's size as well to catch a cell painted
// twice.
QSet<Cell> asSet(const QList<Cell>& cells)
{
    return {cells.begin(), cells.end()};
}

} // namespace

class TextTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void signalsExactlyTheChangedCells_data();
    void signalsExactlyTheChangedCells();
    void gridRepaintsOnlyTheChangedCells_data();
    void gridRepaintsOnlyTheChangedCells();
    void drawRepaintsOnlyTheChangedCellsOfTheGroupGrid();
};

void TextTableModelTest::signalsExactlyTheChangedCells_data()
{
    QTest::addColumn<QList<Cell>>("changed");
    QTest::addRow("nothing") << QList<Cell>{};
    QTest::addRow("one date") << QList<Cell>{{1, 0}};
    // Columns 2 to 4 between them keep their text, so one rectangle from column 1 to 5 would tell
    // of five cells instead of two.
    QTest::addRow("dates in both halves of a row") << QList<Cell>{{1, 4}, {5, 4}};
    QTest::addRow("a date and its marker") << QList<Cell>{{1, 7}, {2, 7}};
    // Opposite corners: a single rectangle around both would cover all 7 x 30 = 210 cells.
    QTest::addRow("the first and the last item") << QList<Cell>{{0, 0}, {6, 29}};
    QList<Cell> column;
    for (int item = 0; item < 30; ++item)
        column.append({1, item});
    QTest::addRow("a whole column") << column;
}

void TextTableModelTest::signalsExactlyTheChangedCells()
{
    QFETCH(QList<Cell>, changed);
    TextTableModel model({});
    model.setTable(groupShaped());
    // Attached after the first table is set, so that only the signals of the second one are
    // counted.
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    model.setTable(withChanged(groupShaped(), changed));
    int signalledCount = 0;
    QCOMPARE(signalledCells(spy, signalledCount), asSet(changed));
    // No cell told twice, and none that kept its text.
    QCOMPARE(signalledCount, changed.size());
    for (const auto& [column, item] : changed)
        QCOMPARE(model.index(item, column).data().toString(), QStringLiteral("1 jan"));
}

void TextTableModelTest::gridRepaintsOnlyTheChangedCells_data()
{
    signalsExactlyTheChangedCells_data();
}

void TextTableModelTest::gridRepaintsOnlyTheChangedCells()
{
    QFETCH(QList<Cell>, changed);
    // The wait for a first painted cell further down would run out if no cell changed.
    if (changed.isEmpty())
        QSKIP("nothing changes, so nothing is painted to count");
    TextTableModel model({});
    model.setTable(groupShaped());
    TextGrid grid(&model, {40, 16}, Qt::lightGray);
    // A view does not take ownership of its delegate, so the grid is made its parent to delete it.
    auto* counting = new CountingDelegate(&grid);
    grid.setItemDelegate(counting);
    // A view paints only what lies in its viewport, so all 7 columns and 30 items have to fit, or
    // a changed cell out of sight would be missing from the painted ones.
    grid.resize(290, 530);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTRY_VERIFY(!counting->painted.isEmpty());
    // Drops the cells of the first full paint.
    counting->painted.clear();
    model.setTable(withChanged(groupShaped(), changed));
    QTRY_VERIFY(!counting->painted.isEmpty());
    QCOMPARE(asSet(counting->painted), asSet(changed));
    QCOMPARE(counting->painted.size(), changed.size());
}

void TextTableModelTest::drawRepaintsOnlyTheChangedCellsOfTheGroupGrid()
{
    TForm1 form([] { return 0; });
    form.show();
    // Active, so that no repaint for becoming active joins a draw's.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* grid = windowTest::child<TextGrid>(&form, "Gr");
    auto* counting = new CountingDelegate(grid);
    grid->setItemDelegate(counting);
    QTRY_VERIFY(!counting->painted.isEmpty());
    // Settled: the window's placement after its first frame may repaint it whole.
    do {
        counting->painted.clear();
        QApplication::processEvents();
    } while (!counting->painted.isEmpty());
    for (int draw = 0; draw < 3; ++draw) {
        // Reads row by row, so a text's place in the list gives its cell: with 7 columns, text 16
        // is column 16 % 7 = 2, row 16 / 7 = 2.
        const auto texts = [grid] {
            QStringList texts;
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                for (int column = 0; column < grid->model()->columnCount(); ++column)
                    texts << grid->model()->index(row, column).data().toString();
            return texts;
        };
        const QStringList before = texts();
        counting->painted.clear();
        QTest::mouseClick(windowTest::child<QPushButton>(&form, "BuAantGr"), Qt::LeftButton);
        const QStringList after = texts();
        // A cell that is drawn the same text again counts as unchanged, and so must not be
        // repainted.
        QSet<Cell> changed;
        for (int i = 0; i < after.size(); ++i)
            if (after[i] != before[i])
                changed.insert(
                    {i % grid->model()->columnCount(), i / grid->model()->columnCount()});
        QVERIFY(!changed.isEmpty());
        QTRY_VERIFY(!counting->painted.isEmpty());
        QCOMPARE(asSet(counting->painted), changed);
        QCOMPARE(counting->painted.size(), changed.size());
    }
}

QTEST_MAIN(TextTableModelTest)
#include "text_table_model_test.moc"

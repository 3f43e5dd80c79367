// SPDX-License-Identifier: GPL-3.0-or-later
// A grid of short texts as a string grid shows them: cells of a fixed size with grid lines
// between them, a header row, a thin frame and no scrolling. Ctrl+C copies the selected range, or
// else the current cell, as tab-separated text.
#pragma once

#include <QTableView>

class TextGrid : public QTableView {
    Q_OBJECT
public:
    // cellSize: a cell without its grid line. background: of the cells as designed, kept where
    // the theme's text stands out on it.
    TextGrid(QAbstractItemModel* model, QSize cellSize, QColor background,
             QWidget* parent = nullptr);

    // Cells, header and grid lines at the zoom of the window; 1 is the designed size.
    void setZoom(double zoom);

    // The grid shows one list in two halves side by side, each halfColumns wide, with spacer
    // columns between them; screen readers read it as that list.
    void readAsOneList(int halfColumns) { halfColumns_ = halfColumns; }
    int halfColumns() const { return halfColumns_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    QString copiedText() const;
    void showColours();

    QSize cellSize_;
    double zoom_ = 1;
    QColor background_;
    int halfColumns_ = 0;
};

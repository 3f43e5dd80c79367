// SPDX-License-Identifier: GPL-3.0-or-later
// A grid of short texts with fixed cell sizes, no headers of its own (the model's row 0 is the
// header) and no scrolling. Ctrl+C copies the selected range as tab-separated text.
#pragma once

#include <QTableView>

class TextGrid : public QTableView {
    Q_OBJECT
public:
    // background: of the cells and of the area below and beside them.
    TextGrid(QAbstractItemModel* model, int columnWidth, int rowHeight, QColor background,
             QWidget* parent = nullptr);

    // The selected range as text: cells separated by tabs, rows by line breaks.
    QString selectedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

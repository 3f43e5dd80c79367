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

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString copiedText() const;
    void showColours();

    QSize cellSize_;
    double zoom_ = 1;
    QColor background_;
};

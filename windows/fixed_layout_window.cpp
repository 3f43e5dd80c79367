// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixed_layout_window.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

FixedLayoutWindow::FixedLayoutWindow(QSize clientSize, QPoint designedPosition, QWidget* parent)
    : QMainWindow(parent)
    , client_(new QWidget(this))
{
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(clientSize);
    setCentralWidget(client_);
    move(designedPosition);
}

QPoint FixedLayoutWindow::placedWithin(QRect frame, QRect available)
{
    const auto fit = [](int start, int length, int first, int last) {
        return std::max(first, std::min(start, last - length + 1));
    };
    return {fit(frame.left(), frame.width(), available.left(), available.right()),
            fit(frame.top(), frame.height(), available.top(), available.bottom())};
}

bool FixedLayoutWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show && !framed_) {
        keepOnScreen();
        // Framing moves the frame's corner, not the client area's.
        shownAt_ = geometry().topLeft();
    } else if (event->type() == QEvent::Paint && !framed_) {
        // A window manager frames a window when it maps it, so only by its first paint is the
        // frame's size known. From then on the window stays wherever it is put.
        framed_ = true;
        QTimer::singleShot(0, this, [this] {
            if (geometry().topLeft() == shownAt_)
                keepOnScreen();
        });
    }
    return handled;
}

void FixedLayoutWindow::keepOnScreen()
{
    if (const QScreen* screen = this->screen()) {
        const QRect frame = frameGeometry();
        const QPoint placed = placedWithin(frame, screen->availableGeometry());
        if (placed != frame.topLeft())
            move(placed);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/scale/window_placement.h"

#include "windows/scale/zoom.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

WindowPlacement::WindowPlacement(QWidget* window, std::optional<QPoint> designedFrame,
                                 Zooming zooming)
    : QObject(window)
    , window_(window)
    , frameAt_(designedFrame)
    , zooming_(std::move(zooming))
{
    if (frameAt_)
        window_->move(*frameAt_);
    window_->installEventFilter(this);
}

WindowPlacement* WindowPlacement::followingTheZoom(QWidget* window,
                                                   std::optional<QPoint> designedFrame,
                                                   Zooming zooming, TooLarge tooLarge)
{
    Zoom::addCommands(window, zooming.shown);
    const std::function<void(double)> show = zooming.show;
    auto* placement = new WindowPlacement(window, designedFrame, std::move(zooming));
    QObject::connect(&Zoom::program(), &Zoom::changed, placement,
                     [window, placement, show, tooLarge](double factor) {
                         show(factor);
                         if (!window->isVisible())
                             return;
                         if (tooLarge == TooLarge::ZoomedToFit)
                             placement->fit();
                         else
                             placement->keepOnScreen();
                     });
    return placement;
}

QPoint WindowPlacement::placedWithin(QRect frame, QRect available)
{
    const auto fit = [](int start, int length, int first, int last) {
        return std::max(first, std::min(start, last - length + 1));
    };
    return {fit(frame.left(), frame.width(), available.left(), available.right()),
            fit(frame.top(), frame.height(), available.top(), available.bottom())};
}

double WindowPlacement::fittingZoom(QSize window, double shown, QSize frame, QSize available,
                                    double wanted)
{
    // The window's size grows with its zoom; its frame, drawn by the window system, does not.
    const double across = static_cast<double>(available.width() - frame.width()) / window.width();
    const double down = static_cast<double>(available.height() - frame.height()) / window.height();
    const double fitting = std::floor(shown * std::min(across, down) * 1000) / 1000;
    return std::clamp(std::min(wanted, fitting), Zoom::kSmallest, Zoom::kLargest);
}

WindowPlacement::Arrangement WindowPlacement::besideMain(QRect mainFrame, QSize companionFrame,
                                                         QRect available)
{
    const auto keptWithin = [&](QPoint at) {
        return placedWithin(QRect(at, companionFrame), available);
    };
    const int width = companionFrame.width();
    if (mainFrame.width() + width > available.width() ||
        companionFrame.height() > available.height())
        return {mainFrame.topLeft(), keptWithin(mainFrame.topLeft()), false};
    QRect main = mainFrame;
    const int roomRight = available.right() - mainFrame.right();
    const int roomLeft = mainFrame.left() - available.left();
    bool atRight = roomRight >= width;
    if (!atRight && roomLeft < width) {
        // The main window goes aside as far as it takes, towards the side with less room.
        atRight = roomRight >= roomLeft;
        main.moveLeft(atRight ? available.right() + 1 - width - main.width()
                              : available.left() + width);
    }
    const int x = atRight ? main.right() + 1 : main.left() - width;
    return {main.topLeft(), keptWithin(QPoint(x, main.top())), true};
}

double WindowPlacement::sideBySideZoom(QSize main, QSize mainMargins, QSize companion,
                                       QSize companionMargins, QSize available)
{
    const auto room = [](int available, int margins, int length) {
        return static_cast<double>(available - margins) / length;
    };
    double zoom = std::min(room(available.width(), mainMargins.width(), main.width()),
                           room(available.height(), mainMargins.height(), main.height()));
    if (!companion.isEmpty()) {
        zoom = std::min({zoom,
                         room(available.width(), mainMargins.width() + companionMargins.width(),
                              main.width() + companion.width()),
                         room(available.height(), companionMargins.height(), companion.height())});
    }
    // Whole percent, as the zoom's steps are; a hair's rounding error does not cost a percent.
    const double percent = std::floor(zoom * 100 + 1e-6) / 100;
    return std::clamp(percent, Zoom::kSmallest, Zoom::kLargest);
}

void WindowPlacement::setFirstPlace(std::function<std::optional<QPoint>()> place)
{
    firstPlace_ = std::move(place);
}

void WindowPlacement::fit()
{
    const QScreen* screen = window_->screen();
    if (!screen)
        return;
    const QSize available = screen->availableGeometry().size();
    // The sizes of menus and frames do not follow the zoom exactly, so a second look may take a
    // little more off.
    for (int look = 0; look < 4; ++look) {
        // The whole layout, also where the window was cut to an earlier screen and scrolls.
        const QSize whole = window_->size().expandedTo(window_->sizeHint());
        const QSize margins = window_->frameGeometry().size() - window_->size();
        const QSize frame = whole + margins;
        if (frame.width() <= available.width() && frame.height() <= available.height())
            break;
        const double shown = zooming_.shown();
        const double zoom = fittingZoom(whole, shown, margins, available, shown);
        if (std::abs(zoom - shown) < 0.002)
            break;
        zooming_.show(zoom);
    }
    keepOnScreen();
}

void WindowPlacement::keepOnScreen()
{
    const QScreen* screen = window_->screen();
    if (!screen)
        return;
    // Larger than the screen, the window is cut to it and scrolls.
    const QSize frameMargins = window_->frameGeometry().size() - window_->size();
    const QSize room = screen->availableGeometry().size() - frameMargins;
    const QSize limited = window_->size().boundedTo(room).expandedTo(window_->minimumSizeHint());
    if (limited != window_->size())
        window_->resize(limited);
    const QRect frame = window_->frameGeometry();
    const QPoint wanted = frameAt_.value_or(frame.topLeft());
    const QPoint placed = placedWithin(QRect(wanted, frame.size()), screen->availableGeometry());
    if (placed != frame.topLeft())
        window_->move(placed);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (!watchingScreen_ && window_->windowHandle()) {
            watchingScreen_ = true;
            connect(window_->windowHandle(), &QWindow::screenChanged, this, [this] {
                // Only the zoom: the user is moving the window, which stays where it is put.
                // On the new screen it takes the program's zoom again, or as much less as fits.
                frameAt_.reset();
                if (std::abs(zooming_.shown() - Zoom::program().factor()) > 0.002)
                    zooming_.show(Zoom::program().factor());
                fit();
            });
        }
        framed_ = false;
        ++showings_;
        if (shown_) {
            // Back where it was, as the user left it.
            if (frameAt_ && window_->frameGeometry().topLeft() != *frameAt_)
                window_->move(*frameAt_);
        } else {
            // At the program's zoom, or as much less as fits the screen.
            if (std::abs(zooming_.shown() - Zoom::program().factor()) > 0.002)
                zooming_.show(Zoom::program().factor());
            fit();
            if (firstPlace_) {
                frameAt_ = firstPlace_();
                keepOnScreen();
            }
        }
        break;
    case QEvent::Paint:
        // A window manager frames a window when it maps it, so only by its first paint is the
        // frame's size known.
        if (!framed_) {
            framed_ = true;
            QTimer::singleShot(0, this, [this, first = !shown_, showing = showings_] {
                // Framing may have moved the client area instead of the frame, and the frame's
                // size is known only now.
                if (first) {
                    fit();
                    // Unless it was hidden and shown again meanwhile, where it is put.
                    if (firstPlace_ && showing == showings_) {
                        if (const std::optional<QPoint> place = firstPlace_()) {
                            frameAt_ = place;
                            keepOnScreen();
                        }
                    }
                } else if (frameAt_ && window_->frameGeometry().topLeft() != *frameAt_)
                    window_->move(*frameAt_);
                // From now on the window stays wherever it is put.
                frameAt_.reset();
            });
            shown_ = true;
        }
        break;
    case QEvent::Hide:
        if (!window_->isMinimized())
            frameAt_ = window_->frameGeometry().topLeft();
        break;
    default:
        break;
    }
    return false;
}

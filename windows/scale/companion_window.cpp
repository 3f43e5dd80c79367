// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/scale/companion_window.h"

#include "windows/controls/window_commands.h"
#include "windows/scale/fixed_layout_window.h"
#include "windows/scale/window_placement.h"
#include "windows/scale/zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

CompanionWindow::CompanionWindow(QSize designedSize, const QFont& designedFont, QWidget* parent)
    : QDialog(parent)
    , designedSize_(designedSize)
    , designedFont_(designedFont)
{
    setFont(designedFont_);
    // Only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A window of its own beside the main window, which can be minimised and maximised.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    windowCommands::addCompanionCommands(this,
                                         [this](const QString& name) { emit windowRequested(name); });
    zoomedSize_ = designedSize_;
    resize(designedSize_);
    // Its controls can need more room than the designed size times the zoom: where that does not
    // fit the screen, the window is shown at as much less as fits, rather than cut.
    WindowPlacement* placement = WindowPlacement::followingTheZoom(
        this, std::nullopt, {[this] { return zoom_; }, [this](double z) { showZoomed(z); }},
        WindowPlacement::TooLarge::ZoomedToFit);
    placement->setFirstPlace([this]() -> std::optional<QPoint> {
        const std::optional<WindowPlacement::Arrangement> arrangement = besideMain();
        if (!arrangement)
            return std::nullopt;
        return arrangement->companion;
    });
}

std::optional<WindowPlacement::Arrangement> CompanionWindow::besideMain()
{
    if (!main_ || !main_->isVisible() || !main_->screen())
        return std::nullopt;
    const QRect mainFrame = main_->frameGeometry();
    const WindowPlacement::Arrangement arrangement = WindowPlacement::besideMain(
        mainFrame, frameGeometry().size(), main_->screen()->availableGeometry());
    if (arrangement.main != mainFrame.topLeft())
        main_->move(arrangement.main);
    return arrangement;
}

bool CompanionWindow::placeBeside()
{
    const std::optional<WindowPlacement::Arrangement> arrangement = besideMain();
    if (!arrangement)
        return false;
    move(arrangement->companion);
    return arrangement->beside;
}

QList<CompanionWindow*> CompanionWindow::shownCompanions()
{
    QList<CompanionWindow*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* companion = qobject_cast<CompanionWindow*>(window);
        if (companion && companion->isVisible() && !companion->isMinimized())
            shown << companion;
    }
    return shown;
}

void CompanionWindow::zoomToStandBeside(FixedLayoutWindow* main)
{
    const QScreen* screen = main->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QList<CompanionWindow*> companions = shownCompanions();
    QSize companion;
    QSize companionMargins;
    for (const CompanionWindow* shown : companions) {
        companion = companion.expandedTo(shown->designedSize_);
        companionMargins =
            companionMargins.expandedTo(shown->frameGeometry().size() - shown->size());
    }
    const QSize designedMain(static_cast<int>(std::ceil(main->width() / main->zoom())),
                             static_cast<int>(std::ceil(main->height() / main->zoom())));
    const auto fitsAt = [&](int percent) {
        Zoom::program().showAt(percent / 100.0);
        bool fits = available.contains(main->frameGeometry());
        for (CompanionWindow* shown : companions) {
            shown->openBeside(main);
            // At the zoom asked for, not at less as it would take where it does not fit.
            fits = shown->placeBeside() && available.contains(shown->frameGeometry()) &&
                   std::abs(shown->zoom_ - percent / 100.0) < 0.005 && fits;
        }
        return fits;
    };
    // At their designed sizes the windows would fit up to about this zoom: a layout's least size
    // can make a companion larger than that, and a menu bar does not follow the zoom exactly.
    const int most = static_cast<int>(std::lround(
        100 * WindowPlacement::sideBySideZoom(designedMain,
                                              main->frameGeometry().size() - main->size(),
                                              companion, companionMargins, available.size())));
    const int largest = static_cast<int>(std::lround(100 * Zoom::kLargest));
    if (fitsAt(most)) {
        int fitting = most;
        while (fitting < largest && fitsAt(fitting + 1))
            ++fitting;
        // The last look was one percent too many.
        if (fitting < largest)
            fitsAt(fitting);
        return;
    }
    // The largest zoom below it that fits, halving the range; the smallest where none does.
    const int smallest = static_cast<int>(std::lround(100 * Zoom::kSmallest));
    int low = smallest;
    int high = most - 1;
    int tried = most;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        tried = middle;
        if (fitsAt(middle))
            low = middle;
        else
            high = middle - 1;
    }
    if (tried != low)
        fitsAt(low);
}

void CompanionWindow::showZoomed(double zoom)
{
    // The layout may grow the window to the new text's least size on the way, which is no
    // resizing by the user.
    zooming_ = true;
    setTextZoom(zoom);
    // The layout's least size follows the new text before the window takes its size.
    if (layout())
        layout()->activate();
    resize(Zoom::scaled(designedSize_.width(), zoom), Zoom::scaled(designedSize_.height(), zoom));
    zooming_ = false;
    // As the screen allowed it.
    zoomedSize_ = size();
}

void CompanionWindow::setTextZoom(double zoom)
{
    if (std::abs(zoom - zoom_) < 1e-9)
        return;
    zoom_ = zoom;
    setFont(Zoom::scaled(designedFont_, zoom_));
    zoomChanged();
}

void CompanionWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Made larger or smaller by the user: the text follows, as far as the window grew both ways.
    if (zooming_ || event->size() == zoomedSize_ || !isVisible())
        return;
    const double grown =
        std::min(event->size().width() / static_cast<double>(designedSize_.width()),
                 event->size().height() / static_cast<double>(designedSize_.height()));
    setTextZoom(std::clamp(grown, Zoom::kSmallest, Zoom::kLargest));
}

void CompanionWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->animateClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

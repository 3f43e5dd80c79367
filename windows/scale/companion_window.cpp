// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/scale/companion_window.h"

#include "windows/controls/window_commands.h"
#include "windows/scale/window_placement.h"
#include "windows/scale/zoom.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>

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
    WindowPlacement::followingTheZoom(
        this, std::nullopt, {[this] { return zoom_; }, [this](double z) { showZoomed(z); }});
}

void CompanionWindow::showZoomed(double zoom)
{
    setTextZoom(zoom);
    // The layout's least size follows the new text before the window takes its size.
    if (layout())
        layout()->activate();
    zooming_ = true;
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

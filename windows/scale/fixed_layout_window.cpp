// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/scale/fixed_layout_window.h"

#include "windows/controls/text_grid.h"
#include "windows/controls/window_commands.h"
#include "windows/scale/window_placement.h"
#include "windows/scale/zoom.h"
#include "windows/style/fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include <cmath>

namespace {

// Holds the client area. On a screen too small for the window even at the smallest zoom, the
// window is made smaller than its layout and scrolls; otherwise it is as large as the layout and
// shows no scroll bars.
class ClientScroller : public QScrollArea {
public:
    explicit ClientScroller(QWidget* parent)
        : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("clientScroller"));
        setFrameShape(QFrame::NoFrame);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setWidgetResizable(false);
        // Tab goes to the controls, which the area scrolls into view.
        setFocusPolicy(Qt::NoFocus);
        setBackgroundRole(QPalette::Window);
        viewport()->setBackgroundRole(QPalette::Window);
    }

    QSize sizeHint() const override { return widget() ? widget()->size() : QSize(); }
};

} // namespace

// The style's radio and check indicators are drawn at a size of their own, which would stay as
// it is at every zoom and leave a zoomed-down item no room for its text: this style zooms them,
// with the spacing to their text, as the rest of the layout.
class FixedLayoutWindow::ZoomedIndicators : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void setZoom(double zoom) { zoom_ = zoom; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        const int designed = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return std::max(1, Zoom::scaled(designed, zoom_));
        default:
            return designed;
        }
    }

private:
    double zoom_ = 1;
};

FixedLayoutWindow::FixedLayoutWindow(QSize clientSize, QPoint designedPosition, QWidget* parent)
    : QMainWindow(parent)
    , client_(new QWidget(this))
    , clientSize_(clientSize)
{
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(clientSize);
    auto* scroller = new ClientScroller(this);
    scroller->setWidget(client_);
    setCentralWidget(scroller);
    WindowPlacement::followingTheZoom(this, designedPosition,
                                      {[this] { return zoom_; }, [this](double z) { setZoom(z); }});
    companionCommands_ = windowCommands::addCompanionCommands(
        this, [this](const QString& name) { emit windowRequested(name); });
}

void FixedLayoutWindow::setVisible(bool visible)
{
    // Shown for the first time, the window takes its whole layout. The toolkit would size a window
    // that can scroll to at most two thirds of the screen, and show scroll bars where the layout
    // fits the screen; the window is cut to the screen only where it does not fit even at the
    // smallest zoom.
    if (visible && !testAttribute(Qt::WA_Resized))
        resize(sizeHint());
    QMainWindow::setVisible(visible);
}

void FixedLayoutWindow::recordDesign()
{
    // The controls as the window built them: the client's own, and the items of its groups.
    recorded_ = true;
    windowFont_ = font();
    std::vector<QWidget*> controls;
    for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.push_back(control);
        if (qobject_cast<QGroupBox*>(control)) {
            for (QWidget* item : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                controls.push_back(item);
        }
    }
    for (QWidget* control : controls) {
        if (qobject_cast<QAbstractButton*>(control) && !qobject_cast<QPushButton*>(control)) {
            if (!indicators_) {
                indicators_ = new ZoomedIndicators;
                indicators_->setParent(this);
            }
            control->setStyle(indicators_);
        }
        const auto* label = qobject_cast<QLabel*>(control);
        designed_.push_back({control, control->geometry(), control->font(),
                             label && control->size() == control->sizeHint()});
    }
}

void FixedLayoutWindow::setZoom(double zoom)
{
    if (!recorded_)
        recordDesign();
    if (std::abs(zoom - zoom_) < 1e-9)
        return;
    zoom_ = zoom;
    if (indicators_)
        indicators_->setZoom(zoom);
    const auto scaled = [zoom](int length) { return Zoom::scaled(length, zoom); };
    setFont(Zoom::scaled(windowFont_, zoom));
    for (const Designed& designed : designed_) {
        QWidget* control = designed.control;
        if (!control)
            continue;
        control->setFont(Zoom::scaled(designed.font, zoom));
        const QRect& at = designed.geometry;
        // Both edges zoomed, so that neighbours stay as far apart as designed.
        const QRect zoomed(QPoint(scaled(at.left()), scaled(at.top())),
                           QPoint(scaled(at.right() + 1) - 1, scaled(at.bottom() + 1) - 1));
        control->setGeometry(zoomed);
        // Small text does not shrink quite in step with the layout: set a little narrower where
        // it would run wider than the label.
        if (designed.sizedToText) {
            const auto* label = static_cast<QLabel*>(control);
            control->setFont(fonts::narrowedToFit(control->font(), label->text(), zoomed.width()));
        }
        // So too an item of an option, beside its indicator.
        if (auto* item = qobject_cast<QRadioButton*>(control)) {
            const int besideText =
                item->sizeHint().width() - item->fontMetrics().horizontalAdvance(item->text());
            item->setFont(
                fonts::narrowedToFit(item->font(), item->text(), zoomed.width() - besideText));
        }
        if (auto* grid = qobject_cast<TextGrid*>(control))
            grid->setZoom(zoom);
    }
    client_->setFixedSize(scaled(clientSize_.width()), scaled(clientSize_.height()));
    zoomChanged();
    if (layout())
        layout()->activate();
    resize(sizeHint());
}

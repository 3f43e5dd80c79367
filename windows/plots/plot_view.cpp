// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/plots/plot_view.h"

#include "windows/style/colours.h"

#include <QEvent>
#include <QPainter>

// Leaves the drawing to the derived class's paint(), which serves both the screen and picture();
// paintEvent adds the focus frame afterwards, so the picture lacks it. Colours come from the
// palette, and a palette change replaces whatever setColours was given. As the widget is marked
// opaque, Qt does not clear it first, so paint() must cover the whole rectangle.
PlotView::PlotView(const QString& name, const QString& accessibleName, QSize designed,
                   QWidget* parent)
    : QWidget(parent)
    , designed_(designed)
    , colours_(colours::plot(palette()))
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PlotView::minimumSizeHint() const
{
    return {320, 220};
}

void PlotView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Drawn in the theme's colours, which may change while the program runs.
    if (event->type() == QEvent::PaletteChange)
        setColours(colours::plot(palette()));
}

void PlotView::setColours(const PlotColours& colours)
{
    colours_ = colours;
    update();
}

void PlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // Moving the frame in by 1 keeps both pixels of its pen inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

QImage PlotView::picture() const
{
    const qreal ratio = devicePixelRatioF();
    // At ratio 1.5 a 400 by 300 widget gives 600 by 450 pixels.
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/controls/spin_button.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace {

// Turns arrow clicks and up and down keys into requests for a step, without changing the value
// itself. Whoever receives stepRequested decides on the new value and reports it back through
// setValue, which tells screen readers and then listeners. A value entered by a screen reader goes
// into the line edit instead, so that edit must live as long as the pair is used.
constexpr int kFocusRim = 1;

QToolButton* makeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // An arrow held down repeats its clicked signal, so it keeps asking for steps.
    button->setAutoRepeat(true);
    // The pair takes the focus as one control.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SpinButton::SpinButton(QLineEdit* buddy, int minimum, int maximum, int value, QWidget* parent)
    : QWidget(parent)
    , buddy_(buddy)
    , up_(makeArrow(Qt::UpArrow, this))
    , down_(makeArrow(Qt::DownArrow, this))
    , minimum_(minimum)
    , maximum_(maximum)
    , value_(std::clamp(value, minimum, maximum))
{
    up_->setObjectName(QStringLiteral("UpDown1Op"));
    down_->setObjectName(QStringLiteral("UpDown1Neer"));
    setFocusPolicy(Qt::TabFocus);
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    // Lets eventFilter see the field's keys before the field does.
    buddy_->installEventFilter(this);
}

void SpinButton::setValue(int value)
{
    value = std::clamp(value, minimum_, maximum_);
    // An unchanged value, also one that clamping made equal, is not announced again.
    if (value == value_)
        return;
    // Stored before anyone is told, so a listener that asks for the value gets the new one.
    value_ = value;
    QAccessibleValueChangeEvent told(this, value_);
    QAccessible::updateAccessibility(&told);
    emit valueChanged(value_);
}

void SpinButton::enterValue(int value)
{
    // Leaves value_ as it is; that changes only through setValue.
    buddy_->setText(QString::number(std::clamp(value, minimum_, maximum_)));
}

void SpinButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows, after the window was hidden, must not emit the signal again.
    if (!shown_) {
        shown_ = true;
        emit firstShown();
    }
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            emit stepRequested(key == Qt::Key_Up ? +1 : -1, true);
            // The key press ends here and doesn't reach the field; when the pair is disabled it
            // passes through.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        step(event->key() == Qt::Key_Up ? +1 : -1);
    else
        QWidget::keyPressEvent(event);
}

void SpinButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The arrows stand inside a rim that shows the focus.
    const QRect inside = rect().adjusted(kFocusRim, kFocusRim, -kFocusRim, -kFocusRim);
    // An odd height gives its spare pixel to the lower arrow: 23 becomes 11 and 12, leaving no
    // gap.
    const int upperHeight = inside.height() / 2;
    up_->setGeometry(inside.x(), inside.y(), inside.width(), upperHeight);
    down_->setGeometry(inside.x(), inside.y() + upperHeight, inside.width(),
                       inside.height() - upperHeight);
}

void SpinButton::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    // A one-pixel pen draws a pixel beyond the given width and height, so without the -1 the right
    // and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "spin_button.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

namespace {
constexpr int kFirstRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 60;
} // namespace

SpinButton::SpinButton(QLineEdit* buddy, int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent)
    , buddy_(buddy)
    , minimum_(minimum)
    , maximum_(maximum)
    , position_(std::clamp(position, minimum, maximum))
    , repeat_(new QTimer(this))
{
    setFocusPolicy(Qt::TabFocus);
    buddy_->installEventFilter(this);
    // Holding an arrow down keeps stepping, as a spin button does everywhere.
    connect(repeat_, &QTimer::timeout, this, [this] {
        repeat_->setInterval(kRepeatIntervalMs);
        step(pressed_ == Arrow::Up ? +1 : -1);
    });
}

void SpinButton::step(int direction)
{
    // Start from the number the user typed, if there is one, so that typing 30 and pressing up
    // gives 31.
    bool isNumber = false;
    const int typed = buddy_->text().trimmed().toInt(&isNumber);
    if (isNumber)
        position_ = std::clamp(typed, minimum_, maximum_);
    position_ = std::clamp(position_ + direction, minimum_, maximum_);
    writePosition(false);
}

void SpinButton::writePosition(bool evenIfUnchanged)
{
    const QString text = QString::number(position_);
    if (buddy_->text() == text) {
        if (!evenIfUnchanged)
            return;
        // A line edit reports no change when given its own text; clearing it quietly first
        // makes the write count as the change it is.
        const QSignalBlocker quiet(buddy_);
        buddy_->clear();
    }
    buddy_->setText(text);
}

void SpinButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first time it is on screen, the spin button hands its position to the field.
    if (!written_) {
        written_ = true;
        writePosition(true);
    }
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepUp();
        break;
    case Qt::Key_Down:
        stepDown();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressed_ = arrowAt(event->position().toPoint());
    if (pressed_ == Arrow::None)
        return;
    step(pressed_ == Arrow::Up ? +1 : -1);
    repeat_->start(kFirstRepeatDelayMs);
    update();
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        repeat_->stop();
        pressed_ = Arrow::None;
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

void SpinButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        repeat_->stop();
        pressed_ = Arrow::None;
    }
    QWidget::changeEvent(event);
}

SpinButton::Arrow SpinButton::arrowAt(QPoint point) const
{
    if (arrowRect(Arrow::Up).contains(point))
        return Arrow::Up;
    if (arrowRect(Arrow::Down).contains(point))
        return Arrow::Down;
    return Arrow::None;
}

QRect SpinButton::arrowRect(Arrow arrow) const
{
    const int upperHeight = height() / 2;
    return arrow == Arrow::Up ? QRect(0, 0, width(), upperHeight)
                              : QRect(0, upperHeight, width(), height() - upperHeight);
}

void SpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = arrowRect(arrow);
        button.state &= ~QStyle::State_HasFocus;
        button.state |= pressed_ == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);

        QStyleOption indicator = button;
        indicator.rect = button.rect.adjusted(3, 2, -3, -2);
        style()->drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp
                                                  : QStyle::PE_IndicatorArrowDown,
                               &indicator, &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "spin_button.h"

#include "experiment.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace {

constexpr int kFocusRim = 1;

// Surrounding spaces are ignored; empty text, other characters or a number too large for an int
// give nullopt.
std::optional<int> numberIn(const QLineEdit* field)
{
    bool isNumber = false;
    const int number = field->text().trimmed().toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

QToolButton* makeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding an arrow down repeats clicked, and so step().
    button->setAutoRepeat(true);
    // The pair takes the focus as one control.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// shownValue_ is initialised from the clamped position_, so position_ must stay declared before it
// in the class.
SpinButton::SpinButton(QLineEdit* buddy, int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent)
    , buddy_(buddy)
    , up_(makeArrow(Qt::UpArrow, this))
    , down_(makeArrow(Qt::DownArrow, this))
    , minimum_(minimum)
    , maximum_(maximum)
    , position_(std::clamp(position, minimum, maximum))
    , shownValue_(position_)
{
    setFocusPolicy(Qt::TabFocus);
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    buddy_->installEventFilter(this);
    connect(buddy_, &QLineEdit::textChanged, this, &SpinButton::followField);
}

// The field's text decides while it holds a number, and position_ stands in otherwise. With a
// range of 1 to 10 and position 4, "25" gives 10 and "abc" gives 4.
int SpinButton::value() const
{
    return std::clamp(numberIn(buddy_).value_or(position_), minimum_, maximum_);
}

// Typing in the field leaves position_ as it was; it moves only here. Listeners hear of it through
// the field: its textChanged runs followField().
void SpinButton::setValue(int value)
{
    position_ = std::clamp(value, minimum_, maximum_);
    writePosition();
}

void SpinButton::step(int direction)
{
    setValue(Experiment::StapAantal(buddy_->text().toStdString(), position_, direction));
}

void SpinButton::followField()
{
    // Texts with the same value, such as "5" and "05", announce nothing. shownValue_ is stored
    // before the signal, so a slot that changes the field again is compared with the new value.
    if (const int shown = value(); shown != shownValue_) {
        shownValue_ = shown;
        QAccessibleValueChangeEvent told(this, shown);
        QAccessible::updateAccessibility(&told);
        emit valueChanged(shown);
    }
}

void SpinButton::writePosition()
{
    const QString text = QString::number(position_);
    // Setting the same text again would still move the cursor and drop the undo history.
    if (buddy_->text() == text)
        return;
    buddy_->setText(text);
}

void SpinButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first time it is on screen, the spin button hands its position to the field, which
    // counts as a change even when the field already shows that number.
    if (!written_) {
        written_ = true;
        const QString text = QString::number(position_);
        if (buddy_->text() == text) {
            // Hides the emptying from listeners; the block ends with this scope, so the setText()
            // below does signal.
            const QSignalBlocker quiet(buddy_);
            buddy_->clear();
        }
        buddy_->setText(text);
    }
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            // Sent after the step, even where a limit kept the value the same.
            emit fieldStepped(value());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Steps as the field's keys do, but without fieldStepped.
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
    // An odd height leaves the spare pixel to the lower arrow: 19 splits into 9 and 10.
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
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/accessibility/accessibility.h"

#include "windows/accessibility/announcer.h"
#include "windows/accessibility/folded_table_accessible.h"
#include "windows/controls/spin_button.h"
#include "windows/controls/text_grid.h"
#include "windows/plots/plot_view.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

#if defined(VP_LINE_EDIT_WORKAROUND)
#include "windows/accessibility/line_edit_accessible.h"
#endif

namespace accessibility {

namespace {

// Marks a label read as a status bar.
constexpr char kStatusProperty[] = "readAsStatus";

// The pair of arrows beside the size field, as a spin box: a value between 11 and 60 that its
// actions step.
class SpinButtonAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinButtonAccessible(SpinButton* spin)
        : QAccessibleWidget(spin, QAccessible::SpinBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(spin()->value());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return spin()->value(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (spin()->isEnabled())
            spin()->enterValue(value.toInt());
    }
    QVariant maximumValue() const override { return spin()->maximum(); }
    QVariant minimumValue() const override { return spin()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    // Besides taking the focus, a spin box steps up and down.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (spin()->isEnabled())
            names << increaseAction() << decreaseAction();
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == increaseAction() || name == decreaseAction()) {
            if (spin()->isEnabled())
                spin()->step(name == increaseAction() ? +1 : -1);
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    SpinButton* spin() const { return static_cast<SpinButton*>(widget()); }
};

// A choice from a list (a combo box that cannot be typed in), as Qt's own, with its current item
// as its value and also as its text. Orca reads a combo box's value from its text, or from a
// selection that Qt 6.4 does not offer for a combo box; without either it says only the label
// and "keuzevak". The name is the one the program gave it, else the current item, as in Qt.
class ChoiceAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Its one child is the list that drops down.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value ||
            (kind == QAccessible::Name && combo()->accessibleName().isEmpty()))
            return combo()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // Besides taking the focus, the list drops down.
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction()) {
            if (combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The current item, as a text that is read but not edited.
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = combo()->currentText();
        if (endOffset < 0 || endOffset > shown.size())
            endOffset = static_cast<int>(shown.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(combo()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// A line that says what the latest action did; its name is its text.
class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// The current cell of the view told as focused, after the view itself: Qt tells of the view
// once the focus has moved in.
void sayCurrentRow(QAbstractItemView* view)
{
    if (!view->hasFocus() || !view->model() || view->model()->rowCount() == 0)
        return;
    const QModelIndex current = view->currentIndex();
    if (!current.isValid()) {
        // The view tells of its new current cell itself.
        view->selectionModel()->setCurrentIndex(view->model()->index(0, 0),
                                                QItemSelectionModel::NoUpdate);
        return;
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focused(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

class CurrentRowOnEntry : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A click makes the cell under it current, which Qt tells.
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
            auto* view = static_cast<QAbstractItemView*>(watched);
            QTimer::singleShot(0, view, [view] { sayCurrentRow(view); });
        }
        return false;
    }
};

// A line edit that the keyboard enters selects its whole text, and one it leaves drops its
// selection, while the focus is on its way: Qt tells both before it tells the new focus, so that
// Orca said "23 geselecteerd" as the selection, then the field with "23 geselecteerd" again, and
// "Tekst niet geselecteerd" of the field left. The focus itself says what is selected: the
// selection changes of line edits are not told between the focus leaving one control and Qt
// telling of the next.
class FocusMove : public QObject {
public:
    using QObject::QObject;
    static inline bool moving = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::FocusAboutToChange || event->type() == QEvent::FocusIn) &&
            watched->isWidgetType()) {
            moving = true;
            // Qt tells of every new focus but a menu's; a move it does not tell ends here.
            QTimer::singleShot(0, this, [] { moving = false; });
        }
        return false;
    }
};

QAccessible::UpdateHandler toldBefore = nullptr;

void tell(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        FocusMove::moving = false;
    else if (FocusMove::moving && event->type() == QAccessible::TextSelectionChanged &&
             qobject_cast<QLineEdit*>(event->object()))
        return;
    if (toldBefore) {
        toldBefore(event);
        return;
    }
    // Qt tells the platform only where no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&tell);
}

QAccessibleInterface* makeInterface(const QString&, QObject* object)
{
    if (auto* spin = qobject_cast<SpinButton*>(object))
        return new SpinButtonAccessible(spin);
#if defined(VP_LINE_EDIT_WORKAROUND)
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return lineEditAccessible(edit);
#endif
    if (auto* grid = qobject_cast<TextGrid*>(object); grid && grid->halfColumns() > 0)
        return new FoldedTableAccessible(grid, grid->halfColumns());
    if (auto* combo = qobject_cast<QComboBox*>(object); combo && !combo->isEditable())
        return new ChoiceAccessible(combo);
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->property(kStatusProperty).toBool())
        return new StatusAccessible(label);
    if (auto* plot = qobject_cast<PlotView*>(object))
        return new QAccessibleWidget(plot, QAccessible::Graphic);
    // A window of its own beside the main window (Qt::Window, not a message's Qt::Dialog) is read
    // as a window: Orca reads a dialog whole, every label in it, each time a sentence of it is
    // announced, and before every sentence the window's results again.
    if (auto* dialog = qobject_cast<QDialog*>(object); dialog && dialog->windowType() == Qt::Window)
        return new QAccessibleWidget(dialog, QAccessible::Window);
    if (Announcer::kIsNotification) {
        if (auto* announcer = qobject_cast<Announcer*>(object))
            return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

void installFactory()
{
    QAccessible::installFactory(&makeInterface);
    static bool focusMovesWatched = false;
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
        application && !focusMovesWatched) {
        focusMovesWatched = true;
        application->installEventFilter(new FocusMove(application));
        toldBefore = QAccessible::installUpdateHandler(&tell);
    }
}

void readAsStatus(QLabel* label)
{
    label->setProperty(kStatusProperty, true);
}

void sayCurrentRowOnEntry(QAbstractItemView* view)
{
    view->installEventFilter(new CurrentRowOnEntry(view));
}

} // namespace accessibility

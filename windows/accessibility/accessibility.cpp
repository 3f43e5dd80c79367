// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/accessibility.h"

#include "accessibility/announcer.h"
#include "accessibility/folded_table_accessible.h"
#include "plots/plot_view.h"
#include "controls/spin_button.h"
#include "controls/text_grid.h"

#include <QAccessibleWidget>

#if defined(VP_LINE_EDIT_WORKAROUND)
#include "accessibility/line_edit_accessible.h"

#include <QLineEdit>
#endif

namespace accessibility {

namespace {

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
    if (auto* plot = qobject_cast<PlotView*>(object))
        return new QAccessibleWidget(plot, QAccessible::Graphic);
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
}

} // namespace accessibility

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/controls/window_commands.h"

#include "windows/texts/texts.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>
#include <QWidget>

namespace windowCommands {

namespace {

// A text field claims some keys before a window's shortcuts see them: on X11 Qt's QLineEdit and
// QTextEdit take Ctrl+E as "end of line" (which End does too), so Ctrl+E did nothing from the size
// field. A window's command wins over the control that has the focus, except for the editing
// keys every platform gives a text field (copy, paste, undo, ...).
class CommandsFirst final : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the application, this sees each widget's events before the widget does.
    // ShortcutOverride is the moment at which a focused control can claim a key; returning true
    // keeps the event from the control, returning false lets it decide as usual.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // The widget test also guards the cast to QWidget below, as an application-wide filter
        // meets objects of other kinds too.
        if (event->type() != QEvent::ShortcutOverride || !receiver->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Tested before the commands, so an editing key stays with the control even if a command
        // has the same shortcut.
        for (const QKeySequence::StandardKey editing :
             {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
              QKeySequence::Redo, QKeySequence::SelectAll, QKeySequence::Delete}) {
            if (key->matches(editing))
                return false;
        }
        // The whole sequence has to be equal, so a shortcut of several chords is not matched by
        // its first one.
        const QKeySequence pressed(key->keyCombination());
        const QWidget* window = static_cast<QWidget*>(receiver)->window();
        // Only actions added to the top-level window itself are found, which is why addCommand
        // calls addAction on it.
        for (const QAction* command : window->actions()) {
            // A disabled command leaves its key to the control. A WidgetShortcut action is passed
            // over because it works only while its own widget has the focus.
            if (command->isEnabled() && command->shortcutContext() != Qt::WidgetShortcut &&
                command->shortcuts().contains(pressed)) {
                // Left unaccepted, the key goes to the window's shortcuts.
                event->ignore();
                return true;
            }
        }
        return false;
    }
};

void putCommandsFirst()
{
    // CommandsFirst has no Q_OBJECT, so findChild would accept any QObject child of the
    // application; the name is what identifies the filter. However many commands are added, one
    // filter is installed.
    const QString name = QStringLiteral("WindowCommandsFirst");
    if (qApp->findChild<CommandsFirst*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new CommandsFirst(qApp);
    filter->setObjectName(name);
    qApp->installEventFilter(filter);
}

} // namespace

void bringForward(QWidget* window)
{
    if (!window)
        return;
    // Clears only the minimised flag, so a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

QAction* addCommand(QWidget* window, const QString& objectName, const QString& text,
                    const QKeySequence& shortcut, std::function<void()> run)
{
    auto* command = new QAction(text, window);
    command->setObjectName(objectName);
    command->setShortcut(shortcut);
    // With the window as context, the connection ends when the window is destroyed, so run is not
    // called after that.
    QObject::connect(command, &QAction::triggered, window, std::move(run));
    // Being the action's parent is not enough: its shortcut works only once it is added to a
    // widget.
    window->addAction(command);
    putCommandsFirst();
    return command;
}

QMenu* addContextMenu(QWidget* area, const QString& objectName, const QList<QAction*>& commands)
{
    auto* menu = new QMenu(area);
    menu->setObjectName(objectName);
    // The menu shows the actions without owning them; the same ones can also stand in a menu bar.
    menu->addActions(commands);
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(area, &QWidget::customContextMenuRequested, menu, [area, menu](QPoint at) {
        // The requested point is in the area's coordinates, while popup wants screen coordinates.
        // popup returns at once, so the next line runs with the menu open.
        menu->popup(area->mapToGlobal(at));
        // constFirst needs a menu that holds at least one action.
        menu->setActiveAction(menu->actions().constFirst());
    });
    return menu;
}

QList<QAction*> addCompanionCommands(QWidget* window,
                                     const std::function<void(const QString&)>& request)
{
    QList<QAction*> commands;
    for (const CompanionCommand& command : kCompanionCommands) {
        const QString target = QString::fromLatin1(command.window);
        // The lambda copies request and target, because it runs long after this call and its
        // arguments are gone.
        commands << addCommand(window, QString::fromLatin1(command.name.naam),
                               texts::fixedText(command.name), QKeySequence(command.shortcut),
                               [request, target] { request(target); });
    }
    return commands;
}

void addToMenuBar(QMenuBar* bar, const QList<QAction*>& commands)
{
    for (QAction* command : commands) {
        // Replaces the tip Qt would derive from the command's text; the hovered handler below
        // reads it back.
        command->setToolTip(command->shortcut().toString(QKeySequence::NativeText));
        bar->addAction(command);
    }
    QObject::connect(bar, &QMenuBar::hovered, bar, [bar, commands](QAction* command) {
        // The bar also reports items that were there before; for those, a tip left from a command
        // is taken away.
        if (!commands.contains(command)) {
            QToolTip::hideText();
            return;
        }
        const QRect item = bar->actionGeometry(command);
        // Given the item's rectangle, the tip disappears once the pointer leaves that item.
        QToolTip::showText(bar->mapToGlobal(item.bottomLeft()), command->toolTip(), bar, item);
    });
}

void addContextMenuKey(QWidget* window)
{
    auto* contextMenuKey = new QAction(window);
    contextMenuKey->setObjectName(QStringLiteral("ContextMenuKey"));
    contextMenuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    QObject::connect(contextMenuKey, &QAction::triggered, window, [window] {
        QWidget* focused = QApplication::focusWidget();
        // The focus widget is that of the whole application, so it may be missing or belong to
        // another window.
        if (!focused || focused->window() != window)
            return;
        // Where the Menu key puts it: at the text cursor, or in the middle of the control.
        const QRect cursor = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // A control without a text cursor gives an empty, invalid rectangle. A button of 100 by 30
        // then gets the point (49, 14).
        const QPoint at = cursor.isValid() ? cursor.center() : focused->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
        // Sent as a real context menu event, so it follows the control's own policy, and an area
        // set up by addContextMenu answers with its menu. sendEvent returns after delivery, so the
        // event can live on the stack.
        QApplication::sendEvent(focused, &request);
    });
    window->addAction(contextMenuKey);
}

} // namespace windowCommands
